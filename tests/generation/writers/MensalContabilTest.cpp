// The monthly accounting files PCT (chart of accounts) and LNC (journal entries), byte for byte on
// small fixtures, and LNC's detail reference and account types as tables of cases.
#include "generation/writers/MensalContabil.h"
#include "generation/writers/MensalFixture.h"

namespace {

class MensalContabilTest : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        Exec("UPDATE TABUNIDADE SET CODTCE = '01' WHERE PK_TABUNIDADE = 1");
        Exec("UPDATE DESDIS SET CODLO = '01001' WHERE PK_DESDIS = 1");
    }
    // A run of the given files that takes the accounting movement in (the fixtures number their
    // journals).
    bool Gera(TDmArqs_2026 &g, const QStringList &arquivos, const QString &mes = QStringLiteral("03 - MARÇO"),
              const QString &entidades = QStringLiteral("1"), bool ignorar = false) {
        QStringList lista;
        for (const QString &a : arquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        return g.Gera_arquivos("MENSAL", entidades, Pasta(), mes, false, ignorar, lista);
    }
    void Conta(const QString &balco, const QString &titulo, const char *tipo, const char *dc,
               const QVariant &ident, const QStringList &niveis = {}) {
        QVariantMap r{{"DB", 1},      {"BALCO", balco}, {"TITCO", titulo},
                      {"TIPO", tipo}, {"D_C", dc},      {"IDENTIFICADOR_SUP_FINAN", ident}};
        for (int k = 0; k < niveis.size(); ++k)
            r.insert(QStringLiteral("N%1").arg(k + 1), niveis[k]);
        Insere(QStringLiteral("CONPLA_TCE"), r);
    }
    // A revenue of 25 on 6 March 2026 (journal 60, type 08) passed on to entity 2 (the council, type 2,
    // its register row written by database `bancoDestino`) through the extra-budget item 700 of ledger
    // 323710, whose stored court columns are `extra` (none: the subtype and split are computed).
    void ReceitaRepassada(int bancoDestino, const QString &extra = {}) {
        Conta("111110100", QStringLiteral("Caixa"), "A", "D", "F");
        Exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (%1, 2, "
                            "'CAMARA MUNICIPAL', 2, 2)")
                 .arg(bancoDestino));
        Exec("INSERT INTO TRANSFENTIDADE (DB, TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO) VALUES (1, 3, 1, 2)");
        Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 50, 50, 1, 'S', "
             "700)");
        Exec(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, TIPO_TCE, DESCRICAO%1) "
                            "VALUES (1, 700, 1, 700, '323710', 1, 'REPASSE A CAMARA'%2)")
                 .arg(extra.isEmpty() ? QString() : QStringLiteral(", SUBTIPO_TCE, SEQ_TCE"),
                      extra.isEmpty() ? QString() : QStringLiteral(", ") + extra));
        Exec("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC, TRANSFENTIDADE) VALUES (1, 81, 50, '2026-03-06', "
             "25, 3)");
        Lanca(60, "2026-03-06", 5, "111110100", "25", "0",
              {{"EVTCE", "08"}, {"UO", "2"}, {"NDOC_TIPO", "1"}, {"RECEIT", 81}, {"FICHA_REC", 50}});
    }
    // A bank transfer of 30 on 7 March 2026 (journal 70, type 15) from account CTA7 of unit 01001 to
    // account CTA8 of unit `unidadeDestino`, whose register's source is 1/500/00 (its detail's 1/869/000).
    void TransferenciaBancaria(const QString &unidadeDestino) {
        Conta("111110100", QStringLiteral("Caixa"), "A", "D", "F");
        ContaBancaria(7, QStringLiteral("CTA7"), 2026, {{"CODLOCC", "01001"}});
        DetalheContaBancaria(71, 7, QStringLiteral("CTA7"), 1, QStringLiteral("12345"));
        ContaBancaria(8, QStringLiteral("CTA8"), 2026,
                      {{"CODLOCC", unidadeDestino},
                       {"CONTA_XML", "67890"},
                       {"FONGRUPO", "1"},
                       {"FONCODIGO", "500"},
                       {"VINGRUPO", "00"}});
        DetalheContaBancaria(81, 8, QStringLiteral("CTA8"), 1, QStringLiteral("67890"));
        Exec("INSERT INTO TRANSFERENCIA (DB, PK_TRANSFERENCIA, NTRANSF, DTLAN, VALOR, CONTAORIGEM, CONTADORIGEM, "
             "CONTADESTINO, CONTADDESTINO) VALUES (1, 1, 7, '2026-03-07', 30, 'CTA7', 1, 'CTA8', 1)");
        Lanca(70, "2026-03-07", 5, "111110100", "30", "0", {{"EVTCE", "15"}, {"UO", "2"}, {"CHAVE", "7"}});
    }
    int m_pk = 100;
    void Lanca(int seq, const QString &data, int ie, const QString &balco, const char *debito,
               const char *credito, const QVariantMap &extra = {}, int ug = 1) {
        QVariantMap r{{"DB", 1},       {"PK_CONDIA_TCE", ++m_pk},
                      {"UG", ug},      {"SEQ_SAGRES", seq},
                      {"IE", ie},      {"DATAE", QDate::fromString(data, Qt::ISODate)},
                      {"BALCO", balco}};
        Insere(QStringLiteral("CONDIA_TCE"), r, extra, {{"DEBIT", debito}, {"CREDI", credito}});
    }
};

// ---------------------------------------------------------------- PCT

QString Pct10(const char *tipo, int seq) {
    return Reg({"10", tipo, "0", Brancos(174), N(seq, 6)});
}

QStringList Pct11(const char *tipo, int &seq) {
    QStringList l;
    const int digitos[] = {1, 1, 1, 1, 1, 2, 2};
    for (int k = 1; k <= 7; ++k)
        l << Reg({"11", tipo, N(k, 2), N(digitos[k - 1], 2), Brancos(171), N(seq++, 6)});
    return l;
}

TEST_F(MensalContabilTest, PctInJanuarySendsTheChartUnderEveryUnitTypeOfTheManagers) {
    // a second unit of type 02 whose budget line belongs to the entity
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (2, 1, '01', '002', '01', '01002', 'FUNDO', 2, '02')");
    Exec(
        "INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, CODLO) VALUES (2, 1, 2, 1, 'N', '01002')");
    Responsavel(1, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2026-01-10", "2026-12-31");
    Conta("100000000", QStringLiteral("ATIVO"), "S", "C", QVariant(), {"100000000"});
    Conta("111110100", QStringLiteral("Caixa e\r\nEquivalentes de Caixa em Moeda Única"), "A", "D", "X",
          {"100000000", "110000000", "111000000", "111100000", "111110000", "111110100"});
    Conta("210000000", QStringLiteral("PASSIVO CIRCULANTE"), "S", "D", "F", {"200000000", "210000000"});
    Conta("311000000", QString(120, u'T'), "A", "D", "X"); // no level matches
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"PCT"}, QStringLiteral("01 - JANEIRO")));
    QStringList esperado;
    int seq = 1;
    for (const char *tipo : {"01", "02"}) {
        esperado << Pct10(tipo, seq++);
        esperado << Pct11(tipo, seq);
        const QString z30 = Zeros(30);
        esperado << Reg({"12", tipo, "1" + Zeros(29), "0", z30, "01", S("ATIVO", 100), "D", "S", "100000000",
                         "0", N(seq++, 6)});
        // the 'X' account as financial, then as permanent
        for (const char *ind : {"1", "2"})
            esperado << Reg({"12", tipo, "111110100" + Zeros(21), ind, "111110000" + Zeros(21), "06",
                             S("Caixa e Equivalentes de Caixa em Moeda Unica", 100), "D", "A", "111110100",
                             ind, N(seq++, 6)});
        esperado << Reg({"12", tipo, "21" + Zeros(28), "0", "2" + Zeros(29), "02",
                         S("PASSIVO CIRCULANTE", 100), "C", "S", "210000000", "1", N(seq++, 6)});
        for (int k = 0; k < 2; ++k)
            esperado << Reg({"12", tipo, "311" + Zeros(27), "0", z30, "00", QString(100, u'T'), "D", "A",
                             "311000000", "0", N(seq++, 6)});
    }
    esperado << Trailer(177, seq);
    EXPECT_EQ(Saida("PCT0126.txt"), Arquivo(esperado));
    for (const QString &l : Linhas("PCT0126.txt"))
        EXPECT_EQ(l.size(), 185);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The accounts come by their code, whatever order they were registered in or their titles give.
TEST_F(MensalContabilTest, PctListsTheAccountsByTheirCode) {
    Responsavel(1, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2026-01-10", "2026-12-31");
    Conta("900000000", QStringLiteral("ALFA"), "S", "C", QVariant(), {"900000000"});
    Conta("100000000", QStringLiteral("ZETA"), "S", "C", QVariant(), {"100000000"});
    Conta("500000000", QStringLiteral("BETA"), "S", "C", QVariant(), {"500000000"});
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"PCT"}, QStringLiteral("01 - JANEIRO")));
    EXPECT_EQ(PartesDosRegistros("PCT0126.txt", "12", {{4, 9}, {67, 4}}),
              QStringList({"100000000/ZETA", "500000000/BETA", "900000000/ALFA"}));
}

// The unit types of PCT are those of the run's entity's budget sheets (flag 'N'), and only when a manager
// of that entity starts in January: an extra-budget sheet's unit, or one whose flag is unset, and a
// unit of the council's sheet give no record "10"; the council's own January manager sends nothing for
// the city hall.
TEST_F(MensalContabilTest, PctTakesTheUnitTypesOfTheRunsBudgetSheetsUnderItsOwnManager) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    const struct {
        int pk, empresa;
        const char *extra, *tipo;
    } fichas[] = {{2, 1, "S", "03"}, {3, 1, nullptr, "04"}, {4, 2, "N", "05"}};
    for (const auto &f : fichas) {
        Insere(QStringLiteral("TABUNIDADE"), {{"DB", 1},
                                              {"PK_TABUNIDADE", f.pk},
                                              {"PODER", "01"},
                                              {"ORGAO", "001"},
                                              {"UNIDADE", QStringLiteral("%1").arg(f.pk, 2, 10, QChar(u'0'))},
                                              {"CODLO", QStringLiteral("0100%1").arg(f.pk)},
                                              {"NOME", QStringLiteral("UNIDADE %1").arg(f.pk)},
                                              {"CODTCE", QLatin1String(f.tipo)}});
        Insere(QStringLiteral("DESDIS"), {{"DB", 1},
                                          {"PK_DESDIS", f.pk},
                                          {"FICHA", f.pk},
                                          {"EMPRESA", f.empresa},
                                          {"EXTRA", f.extra ? QVariant(f.extra) : QVariant()},
                                          {"CODLO", QStringLiteral("0100%1").arg(f.pk)}});
    }
    Conta("100000000", QStringLiteral("ATIVO"), "S", "D", QVariant(), {"100000000"});
    Responsavel(1, QStringLiteral("2 - Gestor"), "2026-01-02", "2026-12-31", {{"EMPRESA", 2}});
    ASSERT_TRUE(Gera(*NovoMensal(), {"PCT"}, QStringLiteral("01 - JANEIRO")));
    EXPECT_EQ(Saida("PCT0126.txt"), Arquivo({Trailer(177, 1)})) << "the council's manager alone";
    Responsavel(2, QStringLiteral("2 - Gestor"), "2026-01-02", "2026-12-31");
    ASSERT_TRUE(Gera(*NovoMensal(), {"PCT"}, QStringLiteral("01 - JANEIRO")));
    QStringList tipos;
    for (const QString &l : Linhas("PCT0126.txt"))
        if (l.startsWith(u"10"))
            tipos << l.mid(2, 2);
    EXPECT_EQ(tipos, QStringList{"01"});
}

TEST_F(MensalContabilTest, PctHoldsItsTrailerAloneOutsideJanuaryOrWithoutAManagerStartingInJanuary) {
    Conta("100000000", QStringLiteral("ATIVO"), "S", "D", QVariant(), {"100000000"});
    const QByteArray trailer = Arquivo({Trailer(177, 1)});
    Responsavel(1, QStringLiteral("3 - Controle Interno"), "2026-01-01", "2026-12-31");
    Responsavel(2, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2025-01-01", "2026-12-31");
    Responsavel(3, QStringLiteral("2 - Gestor"), "2026-03-01", "2026-12-31");
    ASSERT_TRUE(Gera(*NovoMensal(), {"PCT"}, QStringLiteral("01 - JANEIRO")));
    EXPECT_EQ(Saida("PCT0126.txt"), trailer) << "no manager whose term starts in January 2026";
    // a manager starting in March: March sends nothing, the chart goes in January only
    ASSERT_TRUE(Gera(*NovoMensal(), {"PCT"}));
    EXPECT_EQ(Saida("PCT0326.txt"), trailer);
    Responsavel(4, QStringLiteral("2 - Gestor"), "2026-01-31", "2026-12-31");
    ASSERT_TRUE(Gera(*NovoMensal(), {"PCT"}, QStringLiteral("01 - JANEIRO")));
    EXPECT_EQ(Linhas("PCT0126.txt").size(), 1 + 7 + 1 + 1);
}

TEST_F(MensalContabilTest, WithoutTheAccountingMovementPctAndLncAreATrailerAndReadNoJournal) {
    Responsavel(1, QStringLiteral("1 - Gestor/Ordenador Despesa"), "2026-01-10", "2026-12-31");
    // a query of the chart or the journal would now fail the run
    Exec("DROP TABLE CONPLA_TCE");
    Exec("DROP TABLE CONDIA_TCE");
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"PCT", "LNC"}, QStringLiteral("01 - JANEIRO"), "1", true));
    EXPECT_EQ(Saida("PCT0126.txt"), QByteArray("99") + QByteArray(177, ' ') + "000001\r\n");
    EXPECT_EQ(Saida("LNC0126.txt"), QByteArray("99") + QByteArray(1034, ' ') + "000001\r\n");
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// ---------------------------------------------------------------- LNC

QString Lnc10(const char *tipo, qint64 controle, const char *mes, const char *data, const char *kind,
              int seq) {
    return Reg({"10", tipo, N(controle, 13), mes, data, kind, data,
                S(QStringLiteral("Lançamento Contábil"), 1000), N(seq, 6)});
}

QString Lnc11(const char *tipo, qint64 controle, const QString &balco, const char *isf, const char *nat,
              const QString &valor, const char *evento, const QString &referencia, int seq) {
    return Reg({"11", tipo, N(controle, 13), balco.leftJustified(30, u'0'), isf, nat, valor, evento,
                referencia.rightJustified(150, u'0'), Brancos(819), N(seq, 6)});
}

TEST_F(MensalContabilTest, LncEntryHeaderIsOneRecordOfTheCourtWidthInWindows1252) {
    Lanca(4711, "2026-03-05", 0, "999999999", "10", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QByteArray b = Saida("LNC0326.txt");
    const QByteArray primeira = b.left(b.indexOf("\r\n"));
    ASSERT_EQ(primeira.size(), 1042);
    EXPECT_EQ(primeira.left(36), QByteArray("10"
                                            "01"
                                            "0000000004711"
                                            "03"
                                            "05032026"
                                            "1"
                                            "05032026"));
    EXPECT_EQ(primeira.mid(36, 19), QByteArray("Lan\xE7"
                                               "amento Cont\xE1"
                                               "bil"));
    EXPECT_EQ(primeira.mid(55), QByteArray(981, ' ') + "000001");
    // the account is not in the court chart: no movement records
    EXPECT_EQ(b, Arquivo({Lnc10("01", 4711, "03", "05032026", "1", 1), Trailer(1034, 2)}));
}

TEST_F(MensalContabilTest, LncWritesEachEntryWithItsAccountSumsCreditsFirstAndTheirReferences) {
    Conta("111110100", QStringLiteral("Caixa"), "A", "D", "F");
    Conta("218810101", QStringLiteral("INSS"), "A", "C", "P");
    Conta("621310100", QStringLiteral("Resultado"), "A", "D", QVariant());
    Conta("411000000", QStringLiteral("Receita"), "A", "C", "F");
    const QVariantMap contrato{
        {"EVTCE", "13"}, {"UO", "2"}, {"CONTRATO", "0123456"}, {"ANO_CONTRATO", "2026"}};
    // entry 4711: a contract on two accounts, the debit in two rows summed; a row outside the court chart
    // left out
    Lanca(4711, "2026-03-05", 0, "111110100", "60", "0", contrato);
    // a row of another history code: still one pair, so the sums are written once
    QVariantMap outroHistorico = contrato;
    outroHistorico.insert("HISTO", "7");
    Lanca(4711, "2026-03-05", 0, "111110100", "40.5", "0", outroHistorico);
    Lanca(4711, "2026-03-05", 0, "218810101", "0", "100.5", contrato);
    Lanca(4711, "2026-03-05", 0, "218810101", "0.004", "0", contrato); // stored as 0.00: no debit record
    Lanca(4711, "2026-03-05", 0, "777777777", "5", "0", contrato);
    // entry 4712: two dates and an event without type, then a revenue of type 01 on another account
    Lanca(4712, "2026-03-10", 5, "621310100", "7", "0");
    Lanca(4712, "2026-03-11", 5, "411000000", "0", "7", {{"EVTCE", "01"}, {"UO", "3"}, {"CODRE", "112101"}});
    // entry 4713 is a closing entry, out of March; entry 4714 belongs to another month
    Lanca(4713, "2026-03-31", 30, "621310100", "1", "0");
    Lanca(4714, "2026-04-01", 5, "621310100", "1", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QString ref13 = QStringLiteral("0102") + QStringLiteral("0123").rightJustified(20, u'0') + "20261";
    const QString ref01 = QStringLiteral("0103000112101");
    const QString entrada4712[] = {
        // the event without type (on the 10th), its reference all zeros; the revenue (on the 11th)
        Lnc11("01", 4712, "621310100", "0", "D", "0000000000007,00", "00", QString(), 0),
        Lnc11("01", 4712, "411000000", "0", "C", "0000000000007,00", "01", ref01, 0),
    };
    auto comSeq = [](QString l, int seq) { return l.left(1036) + N(seq, 6); };
    EXPECT_EQ(Saida("LNC0326.txt"),
              Arquivo({Lnc10("01", 4711, "03", "05032026", "1", 1),
                       Lnc11("01", 4711, "218810101", "2", "C", "0000000000100,50", "13", ref13, 2),
                       Lnc11("01", 4711, "111110100", "1", "D", "0000000000100,50", "13", ref13, 3),
                       // each date's header carries the sums of that date's lines only
                       Lnc10("01", 4712, "03", "10032026", "2", 4), comSeq(entrada4712[0], 5),
                       Lnc10("01", 4712, "03", "11032026", "2", 6), comSeq(entrada4712[1], 7),
                       Trailer(1034, 8)}));
    for (const QString &l : Linhas("LNC0326.txt"))
        EXPECT_EQ(l.size(), 1042);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Outside December the entries of kind 0 to 29 alone: kind -1 and kind 30 stay out; 0 is of type 1 and
// 29 of type 2.
TEST_F(MensalContabilTest, LncOutsideDecemberTakesTheEntriesOfKindZeroToTwentyNine) {
    Conta("621310100", QStringLiteral("Resultado"), "A", "D", QVariant());
    const struct {
        int seq, ie;
    } lancamentos[] = {{31, -1}, {32, 0}, {33, 29}, {34, 30}};
    for (const auto &l : lancamentos)
        Lanca(l.seq, "2026-03-12", l.ie, "621310100", "1", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    EXPECT_EQ(PartesDosRegistros("LNC0326.txt", "10", {{4, 13}, {27, 1}}),
              QStringList({"0000000000032/1", "0000000000033/2"}));
}

TEST_F(MensalContabilTest, LncInDecemberTakesTheClosingEntriesIn) {
    Conta("621310100", QStringLiteral("Resultado"), "A", "D", QVariant());
    Lanca(20, "2026-12-30", 31, "621310100", "3", "0");
    Lanca(21, "2026-12-30", 1, "621310100", "2", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}, QStringLiteral("12 - DEZEMBRO")));
    // the fixture's closing entry 1 (IE 33, no account) keeps its header alone
    EXPECT_EQ(Saida("LNC1226.txt"),
              Arquivo({Lnc10("01", 1, "12", "31122026", "3", 1), Lnc10("01", 20, "12", "30122026", "3", 2),
                       Lnc11("01", 20, "621310100", "0", "D", "0000000000003,00", "00", QString(), 3),
                       Lnc10("01", 21, "12", "30122026", "1", 4),
                       Lnc11("01", 21, "621310100", "0", "D", "0000000000002,00", "00", QString(), 5),
                       Trailer(1034, 6)}));
}

TEST_F(MensalContabilTest, LncUnitTypeCrossesNineAndEightAndNamesTheFundsInAnyCase) {
    Conta("621310100", QStringLiteral("Resultado"), "A", "D", QVariant());
    Exec(
        "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'Fundo do fundeb', 2, 4)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'INSTITUTO', 3, 9)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 4, 'PREVIDENCIA', 4, 8)");
    for (int ug : {2, 3, 4})
        Lanca(ug * 10, "2026-03-02", 5, "621310100", "1", "0", {}, ug);
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("2, 3, 4")));
    const QString um = QStringLiteral("0000000000001,00");
    EXPECT_EQ(Saida("LNC0326.txt"),
              Arquivo({Lnc10("03", 20, "03", "02032026", "2", 1),
                       Lnc11("03", 20, "621310100", "0", "D", um, "00", QString(), 2),
                       Lnc10("08", 30, "03", "02032026", "2", 3),
                       Lnc11("08", 30, "621310100", "0", "D", um, "00", QString(), 4),
                       Lnc10("09", 40, "03", "02032026", "2", 5),
                       Lnc11("09", 40, "621310100", "0", "D", um, "00", QString(), 6), Trailer(1034, 7)}));
}

TEST_F(MensalContabilTest, LncLogsAnIncompleteDetailOncePerRecordAndWritesItAllTheSame) {
    Conta("111110100", QStringLiteral("Caixa"), "A", "D", "F");
    Conta("218810101", QStringLiteral("INSS"), "A", "C", "P");
    const QVariantMap orcamento{{"EVTCE", "03"},        {"UO", "2"},
                                {"CDPROGRAMA", "0001"}, {"CDFUNCAO", " "},
                                {"CDSUBFUNCAO", "122"}, {"CDPROJATIV", "2001"}};
    Lanca(50, "2026-03-09", 5, "111110100", "9", "0", orcamento);
    Lanca(50, "2026-03-09", 5, "218810101", "0", "9", orcamento);
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QString ref = QStringLiteral("0001") + "01" + "02" + "00" + "122" + "2001";
    EXPECT_EQ(Saida("LNC0326.txt"),
              Arquivo({Lnc10("01", 50, "03", "09032026", "2", 1),
                       Lnc11("01", 50, "218810101", "2", "C", "0000000000009,00", "03", ref, 2),
                       Lnc11("01", 50, "111110100", "1", "D", "0000000000009,00", "03", ref, 3),
                       Trailer(1034, 4)}));
    const QString linha = QStringLiteral("M.LNC.0003|E|LNC0326.txt|%1|Detalhamento Contábil (03) Incompleto|"
                                         "Verifique os eventos contábeis para o lançamento 50");
    EXPECT_EQ(Log(*g, true), QStringList({linha.arg(2), linha.arg(3)}));
}

// Each entry's event types (over its lines on the court chart) come in the order of their least event
// code, then of their least group, then of the type; a null comes before any text, and texts compare as
// the database orders them: trailing blanks left out, byte by byte in Windows-1252, a text before the
// longer ones it begins.
TEST_F(MensalContabilTest, LncWritesAnEntrysEventTypesInTheOrderOfTheirLeastEventAndGroupThenType) {
    struct TLinha {
        const char *tipo; // EVTCE; nullptr: none (type "00")
        const char *evento;
        const char *grupo;
        bool noPlano = true;
    };
    struct TCaso {
        const char *nome;
        std::vector<TLinha> linhas;
        QStringList tipos;
    };
    const TCaso casos[] = {
        {"the least event before the type", {{"01", "E2", nullptr}, {"02", "E1", nullptr}}, {"02", "01"}},
        {"a type without an event first", {{"01", "E1", nullptr}, {nullptr, nullptr, nullptr}}, {"00", "01"}},
        {"the least of the type's lines", {{"01", "E3", nullptr}, {"01", "E1", nullptr}, {"02", "E2", nullptr}},
         {"01", "02"}},
        {"equal events: the least group", {{"01", "E1", "G2"}, {"02", "E1", "G1"}}, {"02", "01"}},
        {"equal events: a type without a group first", {{"02", "E1", "A"}, {"01", "E1", nullptr}}, {"01", "02"}},
        {"equal events and groups: the type", {{"02", "E1", "G1"}, {"01", "E1", "G1"}}, {"01", "02"}},
        {"a line off the court chart counts for nothing",
         {{"01", "E2", nullptr}, {"02", "E3", nullptr}, {"02", "E1", nullptr, false}, {nullptr, "E0", nullptr, false}},
         {"01", "02"}},
        {"a text before its longer ones", {{"01", "E1", nullptr}, {"02", "E1\t", nullptr}}, {"01", "02"}},
        {"trailing blanks count for nothing", {{"01", "E1 ", "G1"}, {"02", "E1", "G2"}}, {"01", "02"}},
        {"the least of a type's lines in that order too",
         {{"01", "E1\t", nullptr}, {"01", "E1", nullptr}, {"02", "E1\b", nullptr}}, {"01", "02"}},
        {"bytes of Windows-1252, not code points", {{"01", "\xC3\xBF", nullptr}, {"02", "\xE2\x82\xAC", nullptr}},
         {"02", "01"}},
    };
    Conta("621310100", QStringLiteral("Resultado"), "A", "D", QVariant());
    int numero = 9000;
    for (const TCaso &c : casos) {
        ++numero;
        for (const TLinha &l : c.linhas) {
            QVariantMap extra{{"UO", "3"}, {"CODRE", "112101"}};
            if (l.tipo)
                extra.insert("EVTCE", l.tipo);
            if (l.evento)
                extra.insert("EVENTO", QString::fromUtf8(l.evento));
            if (l.grupo)
                extra.insert("GRUPO", l.grupo);
            Lanca(numero, "2026-03-05", 0, l.noPlano ? "621310100" : "777777777", "1", "0", extra);
        }
    }
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    // the types of each entry's records "11", in the file's order
    QMap<int, QStringList> tipos;
    for (const QString &l : Linhas("LNC0326.txt"))
        if (l.startsWith(u"11"))
            tipos[l.mid(4, 13).toInt()] << l.mid(65, 2);
    numero = 9000;
    for (const TCaso &c : casos)
        EXPECT_EQ(tipos.value(++numero), c.tipos) << c.nome;
}

// The sums tie to every header of their number, date and class: entities that share a number share its
// sums, and the types of their lines come in one order across the entities.
TEST_F(MensalContabilTest, LncEntitiesSharingAnEntrysNumberEachCarryAllItsSumsInOneOrderOfTypes) {
    Conta("621310100", QStringLiteral("Resultado"), "A", "D", QVariant());
    Exec(
        "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'Fundo do fundeb', 2, 4)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'INSTITUTO', 3, 9)");
    // entity 2 alone would take its type 01 (event E3) before its type 00 (E4); entity 3's type 00 (E1)
    // brings that type first for both
    Lanca(5, "2026-03-02", 5, "621310100", "1", "0", {{"EVTCE", "01"}, {"EVENTO", "E3"}, {"UO", "3"}, {"CODRE", "112101"}},
          2);
    Lanca(5, "2026-03-02", 5, "621310100", "2", "0", {{"EVENTO", "E4"}}, 2);
    Lanca(5, "2026-03-02", 5, "621310100", "4", "0", {{"EVENTO", "E1"}}, 3);
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("2, 3")));
    const QString ref01 = QStringLiteral("02") + "03" + "000112101";
    QStringList esperado;
    int seq = 0;
    for (const char *tipo : {"03", "08"}) {
        esperado << Lnc10(tipo, 5, "03", "02032026", "2", ++seq);
        esperado << Lnc11(tipo, 5, "621310100", "0", "D", "0000000000002,00", "00", QString(), ++seq);
        esperado << Lnc11(tipo, 5, "621310100", "0", "D", "0000000000004,00", "00", QString(), ++seq);
        esperado << Lnc11(tipo, 5, "621310100", "0", "D", "0000000000001,00", "01", ref01, ++seq);
    }
    esperado << Trailer(1034, ++seq);
    EXPECT_EQ(Saida("LNC0326.txt"), Arquivo(esperado));
}

// Where the header carries the text of the entry's first line, entities of one unit type sharing a
// number, date and class have a header for each text (the engine's order between them), those of the
// same text one; the types of every line of the number are written under each, in one order.
TEST_F(MensalContabilTest, LncWithTheLinesHistoryGivesAHeaderForEachTextOfANumberEachWithAllItsSums) {
    Conta("621310100", QStringLiteral("Resultado"), "A", "D", QVariant());
    Conta("411000000", QStringLiteral("Receita"), "A", "C", "F");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 1)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'AUTARQUIA', 3, 1)");
    // entity 1's revenue line (event E1) comes before its line of type 00 (E2)
    Lanca(7, "2026-03-04", 5, "621310100", "1", "0", {{"DISCRI", "Zeta"}, {"EVENTO", "E2"}}, 1);
    Lanca(7, "2026-03-04", 5, "411000000", "0", "2",
          {{"DISCRI", "Outra"}, {"EVTCE", "01"}, {"EVENTO", "E1"}, {"UO", "3"}, {"CODRE", "112101"}}, 1);
    Lanca(7, "2026-03-04", 5, "777777777", "9", "0", {{"DISCRI", "Alfa"}}, 2);
    Lanca(7, "2026-03-04", 5, "777777777", "9", "0", {{"DISCRI", "Alfa"}}, 3);
    TOpcoesLNC o;
    o.HistoricoDaLinha = true;
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, "LNC", [&](const QString &mes) { GeraMensalLNC(*g, mes, o); });
    ASSERT_TRUE(Gera(*g, {"LNC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1, 2, 3")));
    // each header with its records, the sequence left out
    auto bloco = [](const char *historico) {
        const QString ref01 = QStringLiteral("01") + "03" + "000112101";
        return QStringList{Reg({"10", "01", N(7, 13), "03", "04032026", "2", "04032026",
                                S(QString::fromLatin1(historico), 1000)}),
                           Lnc11("01", 7, "411000000", "0", "C", "0000000000002,00", "01", ref01, 0).chopped(6),
                           Lnc11("01", 7, "621310100", "0", "D", "0000000000001,00", "00", QString(), 0).chopped(6)}
            .join(u'|');
    };
    const QStringList linhas = Linhas("LNC0326.txt");
    ASSERT_EQ(linhas.size(), 7);
    QStringList blocos;
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(linhas[k].right(6), N(k + 1, 6));
        if (k % 3 == 0)
            blocos << QString();
        blocos.last() += (k % 3 ? QStringLiteral("|") : QString()) + linhas[k].chopped(6);
    }
    blocos.sort();
    EXPECT_EQ(blocos, QStringList({bloco("Alfa"), bloco("Zeta")}));
    EXPECT_EQ(linhas[6], Trailer(1034, 7));
}

// A line stored under another database than its entity's is no line of the entity: neither its header
// nor its sums are written, whichever statement gives the headers; an entity without its register row
// has no entries; the lines of the entity's own database are all there.
TEST_F(MensalContabilTest, LncTakesAnEntitysLinesOnlyUnderItsOwnDatabase) {
    Conta("621310100", QStringLiteral("Resultado"), "A", "D", QVariant());
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (2, 2, 'CAMARA', 2, 1)");
    Insere(QStringLiteral("CONPLA_TCE"), {{"DB", 2}, {"BALCO", "621310100"}, {"TITCO", "Resultado"}, {"TIPO", "A"},
                                          {"D_C", "D"}, {"IDENTIFICADOR_SUP_FINAN", QVariant()}});
    auto lancaDoBanco = [&](int seq, int db, int ug) {
        Lanca(seq, "2026-03-04", 5, "621310100", "3", "0", {{"DB", db}, {"DISCRI", "Linha"}}, ug);
    };
    lancaDoBanco(21, 1, 1); // entity 1 is registered under database 1
    lancaDoBanco(21, 2, 1); // a line of the same number under another database adds nothing to its sums
    lancaDoBanco(22, 2, 1);
    lancaDoBanco(23, 2, 2); // entity 2 under database 2
    lancaDoBanco(24, 1, 2);
    lancaDoBanco(25, 1, 9); // no register row for entity 9
    for (const bool historico : {false, true}) {
        SCOPED_TRACE(historico ? "header from the line's text" : "header from the grouped lines");
        TOpcoesLNC o;
        o.HistoricoDaLinha = historico;
        auto g = NovoMensal();
        g->RegistraEscritor(TiposGeracao::Mensal, "LNC", [&](const QString &mes) { GeraMensalLNC(*g, mes, o); });
        ASSERT_TRUE(Gera(*g, {"LNC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1, 2, 9")));
        QStringList numeros;
        for (const QString &l : Linhas("LNC0326.txt"))
            if (l.startsWith(u"10"))
                numeros << QStringLiteral("10:") + l.mid(4, 13);
            else if (l.startsWith(u"11"))
                numeros << QStringLiteral("11:") + l.mid(4, 13) + u':' + l.mid(49, 16);
        EXPECT_EQ(numeros, QStringList({"10:0000000000021", "11:0000000000021:0000000000003,00", "10:0000000000023",
                                        "11:0000000000023:0000000000003,00"}));
    }
}

// A transfer line (type 15) names its transfer by the number its key holds. A key typed with a letter
// names no transfer: its entry is written as one whose key names no transfer, with the same log rows,
// and the file goes on instead of stopping with a conversion error.
TEST_F(MensalContabilTest, LncATransferKeyThatIsNoNumberNamesNoTransfer) {
    Conta("621310100", QStringLiteral("Resultado"), "A", "D", QVariant());
    // a transfer of the month, of another number than both keys
    Exec("INSERT INTO TRANSFERENCIA (DB, PK_TRANSFERENCIA, NTRANSF, DTLAN, VALOR) VALUES (1, 1, 7, '2026-03-04', 3)");
    Lanca(31, "2026-03-04", 5, "621310100", "3", "0", {{"EVTCE", "15"}, {"UO", "2"}, {"CHAVE", "99"}});
    Lanca(32, "2026-03-04", 5, "621310100", "3", "0", {{"EVTCE", "15"}, {"UO", "2"}, {"CHAVE", "TR-7"}});
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    QStringList entradas;
    for (const QString &l : Linhas("LNC0326.txt"))
        if (l.startsWith(u"11"))
            entradas << l.mid(4, 13) + u':' + l.mid(17, l.size() - 17 - 6);
    ASSERT_EQ(entradas.size(), 2) << entradas.join(u'\n').toStdString();
    EXPECT_TRUE(entradas[0].startsWith(u"0000000000031:"));
    EXPECT_TRUE(entradas[1].startsWith(u"0000000000032:"));
    EXPECT_EQ(entradas[0].mid(14), entradas[1].mid(14));
    QStringList de31, de32;
    for (const QString &l : Log(*g, true)) {
        if (l.endsWith(u" 31"))
            de31 << l.chopped(3).section(u'|', 0, 1) + u'|' + l.chopped(3).section(u'|', 4);
        else if (l.endsWith(u" 32"))
            de32 << l.chopped(3).section(u'|', 0, 1) + u'|' + l.chopped(3).section(u'|', 4);
    }
    EXPECT_FALSE(de31.isEmpty());
    EXPECT_EQ(de32, de31);
}

// A bank entry (type 14) names its account by the court columns of the account's detail (bank, agency,
// number, check digit and account type, as the bank-account repair leaves them), not by the columns of
// the account register.
TEST_F(MensalContabilTest, LncABankEntryNamesItsAccountByTheCourtColumnsOfItsDetail) {
    Conta("111110100", QStringLiteral("Caixa"), "A", "D", "F");
    // the register: bank 001, agency 0012, account 12345, digit 1; its detail's court columns differ in
    // each of them
    ContaBancaria(7, QStringLiteral("CTA7"), 2026);
    DetalheContaBancaria(71, 7, QStringLiteral("CTA7"), 1, QStringLiteral("99887"),
                         {{"BANCO_TCE", "104"},
                          {"AGENCIA_TCE", "0777"},
                          {"DVCONTA_TCE", "5"},
                          {"TIPOCONTA_TCE", "02"}});
    Lanca(60, "2026-03-06", 5, "111110100", "25", "0",
          {{"EVTCE", "14"}, {"UO", "2"}, {"CONTA", "CTA7"}, {"CONTAD", 1}});
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QString ref = QStringLiteral("01") + "02" + "104" + "0777" + "000000099887" + "5" + "02";
    EXPECT_EQ(Saida("LNC0326.txt"),
              Arquivo({Lnc10("01", 60, "03", "06032026", "2", 1),
                       Lnc11("01", 60, "111110100", "1", "D", "0000000000025,00", "14", ref, 2),
                       Trailer(1034, 3)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A bank entry (type 14) reads its financial mark in any letter case: the chart's "f" (the line has none)
// is financial, the line's own "p" permanent.
TEST_F(MensalContabilTest, LncABankEntryReadsItsFinancialMarkInAnyLetterCase) {
    const struct {
        const char *marcaDoPlano;
        QVariant marcaDaLinha;
        const char *isf;
    } casos[] = {{"f", QVariant(QMetaType(QMetaType::QString)), "1"}, {"F", QStringLiteral("p"), "2"}};
    ContaBancaria(7, QStringLiteral("CTA7"), 2026);
    DetalheContaBancaria(71, 7, QStringLiteral("CTA7"), 1, QStringLiteral("12345"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.isf);
        Exec("DELETE FROM CONDIA_TCE");
        Exec("DELETE FROM CONPLA_TCE");
        Conta("111110100", QStringLiteral("Caixa"), "A", "D", QLatin1String(c.marcaDoPlano));
        Lanca(60, "2026-03-06", 5, "111110100", "25", "0",
              {{"EVTCE", "14"}, {"UO", "2"}, {"CONTA", "CTA7"}, {"CONTAD", 1}, {"ISF", c.marcaDaLinha}});
        auto g = NovoMensal();
        ASSERT_TRUE(Gera(*g, {"LNC"}));
        const QStringList l = Linhas("LNC0326.txt");
        ASSERT_EQ(l.size(), 3) << l.join("\n").toStdString();
        EXPECT_EQ(l[1].mid(2 + 2 + 13 + 30, 1), QLatin1String(c.isf));
    }
}

// The journal file of the revenue passed on (type 08) and of the bank transfer (type 15) above, with the
// line's detail reference `ref`.
QByteArray LncRepasse(const QString &ref) {
    return Arquivo({Lnc10("01", 60, "03", "06032026", "2", 1),
                    Lnc11("01", 60, "111110100", "1", "D", "0000000000025,00", "08", ref, 2), Trailer(1034, 3)});
}
QByteArray LncTransferencia(const QString &ref) {
    return Arquivo({Lnc10("01", 70, "03", "07032026", "2", 1),
                    Lnc11("01", 70, "111110100", "1", "D", "0000000000030,00", "15", ref, 2), Trailer(1034, 3)});
}

// An extra-budget transfer to another entity (type 08, account of ledger 3237) takes the subtype and split
// its extra-budget item stores (5 and 7) before those of the destination entity's type (the council's
// "001" and "001").
TEST_F(MensalContabilTest, LncATransferBetweenEntitiesKeepsItsStoredSubtypeAndSplit) {
    ReceitaRepassada(1, QStringLiteral("5, '7'"));
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    EXPECT_EQ(Saida("LNC0326.txt"), LncRepasse(QStringLiteral("01") + "02" + "1" + "04" + "005" + "007" + "000081"));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Without a subtype and split of its own, the transfer takes those of the destination entity's type (the
// council's "001" and "001"). The entity is found by its number alone, as the entities are one register
// of the whole file: a destination whose row another client database wrote is the same council.
class LncDestinoTest : public MensalContabilTest, public ::testing::WithParamInterface<int> {};

TEST_P(LncDestinoTest, ATransferWithoutItsOwnSubtypeTakesTheDestinationEntitysWhicheverDatabaseWroteIt) {
    ReceitaRepassada(GetParam());
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    EXPECT_EQ(Saida("LNC0326.txt"), LncRepasse(QStringLiteral("01") + "02" + "1" + "04" + "001" + "001" + "000081"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, LncDestinoTest, ::testing::Values(1, 2));

// A bank transfer (type 15) tells the source of funds of the destination account's register, not that of
// the destination detail (both accounts of unit 01001, court code 1).
TEST_F(MensalContabilTest, LncATransferTellsTheSourceOfTheDestinationAccountsRegister) {
    TransferenciaBancaria(QStringLiteral("01001"));
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    EXPECT_EQ(Saida("LNC0326.txt"),
              LncTransferencia(QStringLiteral("02") + "01" + "001" + "0012" + "000000012345" + "1" + "01" + "150000" +
                               "01" + "001" + "0012" + "000000067890" + "1" + "01"));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A bank transfer's destination unit is found by its code alone, as the units are one register of the
// whole file: the unit 01003 of the destination account, whichever client database wrote its row, gives
// its court code 3.
class LncUnidadeTransferenciaTest : public MensalContabilTest, public ::testing::WithParamInterface<int> {};

TEST_P(LncUnidadeTransferenciaTest, ATransferTakesTheDestinationAccountsUnitWhicheverDatabaseWroteIt) {
    Exec(QStringLiteral("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
                        "VALUES (13, %1, '01', '001', '03', '01003', 'GABINETE', 3)")
             .arg(GetParam()));
    TransferenciaBancaria(QStringLiteral("01003"));
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    EXPECT_EQ(Saida("LNC0326.txt"),
              LncTransferencia(QStringLiteral("02") + "01" + "001" + "0012" + "000000012345" + "1" + "01" + "150000" +
                               "03" + "001" + "0012" + "000000067890" + "1" + "01"));
}

INSTANTIATE_TEST_SUITE_P(Bancos, LncUnidadeTransferenciaTest, ::testing::Values(1, 2));

// The entries of the grouped rows of the month (one per entry and event type): the first row of each,
// in the order of unit type, number, date and class, a null first, whatever order the rows come in.
TEST(EntradasLNCTest, EachEntryOnceByItsFirstRowInTheOrderOfUnitTypeNumberDateAndClass) {
    struct TLinha {
        QVariant tipoUnidade, numero, dia, classe;
    };
    const QVariant nulo;
    auto dia = [](int d) { return QVariant(QDate(2026, 3, d)); };
    struct TCaso {
        const char *nome;
        std::vector<TLinha> linhas;
        std::vector<int> esperado;
    };
    const TCaso casos[] = {
        {"in order, the rows of an entry together",
         {{"01", 5, dia(2), 2}, {"01", 5, dia(2), 2}, {"01", 5, dia(3), 2}, {"08", 1, dia(1), 1}},
         {1, 3, 4}},
        {"out of order, an entry's rows apart",
         {{"08", 5, dia(2), 2},
          {"01", 7, dia(4), 2},
          {nulo, 9, dia(1), 1},
          {"01", 7, dia(4), 2},
          {"01", 7, dia(3), 2},
          {"01", 7, dia(3), nulo},
          {"01", nulo, dia(5), 1}},
         {3, 7, 6, 5, 2, 1}},
        {"a unit type before the longer ones it begins, trailing blanks left out",
         {{"1", 2, dia(1), 1}, {"1 ", 1, dia(1), 1}, {"1\t", 1, dia(1), 1}, {"1", 1, dia(1), 1}},
         {2, 1, 3}},
    };
    for (const TCaso &c : casos) {
        TClientDataSet d;
        d.AddFieldDef(QStringLiteral("TIPOUNIDADE"), TFieldType::ftString, 2);
        d.AddFieldDef(QStringLiteral("NUMCONTROLE"), TFieldType::ftInteger);
        d.AddFieldDef(QStringLiteral("DATAE"), TFieldType::ftDate);
        d.AddFieldDef(QStringLiteral("TIPOLANCAMENTO"), TFieldType::ftInteger);
        d.CreateDataSet();
        for (const TLinha &l : c.linhas) {
            d.Append();
            d.FieldByName(QStringLiteral("TIPOUNIDADE")).SetValue(l.tipoUnidade);
            d.FieldByName(QStringLiteral("NUMCONTROLE")).SetValue(l.numero);
            d.FieldByName(QStringLiteral("DATAE")).SetValue(l.dia);
            d.FieldByName(QStringLiteral("TIPOLANCAMENTO")).SetValue(l.classe);
            d.Post();
        }
        EXPECT_EQ(EntradasLNC(&d), c.esperado) << c.nome;
    }
}

// The account-sum row of an event type with every column the references read, as the statement
// gives them.
class ReferenciaLNCTest : public MensalContabilTest {
protected:
    std::unique_ptr<TClientDataSet> Linha() {
        auto d = std::make_unique<TClientDataSet>();
        QVariantMap v{{"CODORGAO", "1"},
                      {"CODUNIDADE", "2"},
                      {"CODRE", "112101"},
                      {"CDPROGRAMA", "0001"},
                      {"CDFUNCAO", "04"},
                      {"CDSUBFUNCAO", "122"},
                      {"CDPROJATIV", "2001"},
                      {"CDCATEC", "33903900"},
                      {"NDOC", "15"},
                      {"DATAE", QDate(2026, 3, 5)},
                      {"DTREF", QDate(2026, 2, 28)},
                      {"NUMLIQ", 7},
                      {"DATA_XML", QDate(2026, 3, 4)},
                      {"NUMLIQA", 3},
                      {"NDOC_TIPO", "1"},
                      {"TIPOLANCAMENTO", "04"},
                      {"SUBTIPO", "001"},
                      {"DESDOBRASUBTIPO", "002"},
                      {"NREXTRA", 321},
                      {"ORDPGSEQ", 44},
                      {"NOME_CREDOR", "FORNECEDOR ALFA LTDA"},
                      {"CONTRATO", "0123"},
                      {"ANO_CONTRATO", "2026"},
                      {"BANCO", "001"},
                      {"AGENCIA", "0012"},
                      {"CONTA_XML", "45678"},
                      {"DVCONTA_XML", "9"},
                      {"CONTA_TIPO", "01"},
                      {"CODUNIDADEORIGEM", "11"},
                      {"BANCOORIGEM", "1"},
                      {"AGENCIAORIGEM", "12"},
                      {"CONTAORIGEM", "45678"},
                      {"DVCONTAORIGEM", "9"},
                      {"CONTATIPOORIGEM", "01"},
                      {"FONGRUPO", "1"},
                      {"FONCODIGO", "869"},
                      {"VINGRUPO", "100"},
                      {"CODUNIDADEDESTINO", "12"},
                      {"BANCODESTINO", "104"},
                      {"AGENCIADESTINO", "0034"},
                      {"CONTADESTINO", "98765"},
                      {"DVCONTADESTINO", "X"},
                      {"CONTATIPODESTINO", "03"}};
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            d->AddFieldDef(it.key(),
                           it.value().typeId() == QMetaType::QDate ? TFieldType::ftDate
                           : it.value().typeId() == QMetaType::Int ? TFieldType::ftInteger
                                                                   : TFieldType::ftString,
                           60);
        d->CreateDataSet();
        d->Append();
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            d->FieldByName(it.key()).SetValue(it.value());
        d->Post();
        return d;
    }
    QString Referencia(TDmArqsBase &g, const QString &tipo, TClientDataSet *d) {
        return g.FormataCampo("N", ReferenciaDetalheLNC(g, tipo, d, QStringLiteral("77")), 150);
    }
};

TEST_F(ReferenciaLNCTest, EachEventTypeJoinsItsDocumentsFieldsAndTheRecordKeepsTheirDigits) {
    const QString orc = QStringLiteral("0001") + "01" + "02" + "04" + "122" + "2001";
    const QString emp = orc + "33903900" + "000015";
    const QString liq =
        orc + "33903900" + "000015" + "28022026" + "000007" + "04032026"; // 21 blanks drop out
    const QString pag = orc + "33903900" + Zeros(21) + "000015" + "000044";
    const QString ext = QStringLiteral("01") + "02" + "1" + "04" + "001" + "002" + "000321";
    const struct {
        const char *tipo;
        QString digitos;
    } casos[] = {
        {"01", "0102000112101"},
        {"02", "0102000112101"},
        {"03", orc},
        {"04", emp},
        {"05", emp + "05032026" + "001"},
        {"06", liq},
        {"07", liq + "000003" + "05032026"},
        {"08", ext},
        {"09", ext + "05032026"},
        {"10", pag},
        {"11", pag + "05032026" + "001"},
        // the 21 zeros stay, the creditor's name adds nothing
        {"12", QStringLiteral("01") + Zeros(21) + "0001" + "02" + "04" + "122" + "2001" + "33903900" +
                   "000015" + "04032026"},
        {"13", QStringLiteral("0102") + Zeros(16) + "0123" + "2026" + "1"},
        {"14", QStringLiteral("0102") + "001" + "0012" + "000000045678" + "9" + "01"},
        // source 1/869/100 is written 1, 00, 100; the destination's check letter drops out
        {"15", QStringLiteral("01") + "11" + "001" + "0012" + "000000045678" + "9" + "01" + "100100" + "12" +
                   "104" + "0034" + "000000098765" + "03"},
        {"00", QString()},
        {"16", QString()},
    };
    auto g = NovoMensal();
    auto d = Linha();
    for (const auto &c : casos)
        EXPECT_EQ(Referencia(*g, QLatin1String(c.tipo), d.get()), c.digitos.rightJustified(150, u'0'))
            << c.tipo;
    EXPECT_EQ(ReferenciaDetalheLNC(*g, QStringLiteral("00"), d.get(), QStringLiteral("77")), Brancos(150));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A transfer's source group is read as a number: a group stored with a leading zero keeps the source a
// code of six digits (joined as texts it would take seven and lose its last one in the reference).
TEST_F(ReferenciaLNCTest, ATransfersSourceGroupIsReadAsANumber) {
    const struct {
        const char *grupo, *codigo, *vinculo, *fonte;
    } casos[] = {{"01", "500", "00", "150000"}, {"1", "500", "00", "150000"}, {"01", "869", "100", "100100"}};
    auto g = NovoMensal();
    auto d = Linha();
    for (const auto &c : casos) {
        d->Edit();
        d->FieldByName("FONGRUPO").SetValue(QLatin1String(c.grupo));
        d->FieldByName("FONCODIGO").SetValue(QLatin1String(c.codigo));
        d->FieldByName("VINGRUPO").SetValue(QLatin1String(c.vinculo));
        d->Post();
        EXPECT_EQ(Referencia(*g, QStringLiteral("15"), d.get()),
                  (QStringLiteral("01") + "11" + "001" + "0012" + "000000045678" + "9" + "01" + c.fonte + "12" +
                   "104" + "0034" + "000000098765" + "03")
                      .rightJustified(150, u'0'))
            << c.grupo << "/" << c.codigo;
    }
}

TEST_F(ReferenciaLNCTest, UnderTheOlderRulesNoSequenceFollowsTheDateAndTheTransfersSourceIsAsStored) {
    TOpcoesLNC o;
    o.SequenciaAposData = false;
    o.FonteComoGravada = true;
    const QString orc = QStringLiteral("0001") + "01" + "02" + "04" + "122" + "2001";
    auto g = NovoMensal();
    auto d = Linha();
    auto referencia = [&](const char *tipo) {
        return g->FormataCampo("N", ReferenciaDetalheLNC(*g, QLatin1String(tipo), d.get(), "77", o), 150);
    };
    EXPECT_EQ(referencia("05"), (orc + "33903900" + "000015" + "05032026").rightJustified(150, u'0'));
    EXPECT_EQ(referencia("11"), (orc + "33903900" + Zeros(21) + "000015" + "000044" + "05032026")
                                    .rightJustified(150, u'0'));
    // 1 / 05 / 100 joined as stored
    d->Edit();
    d->FieldByName("FONCODIGO").SetValue(QStringLiteral("05"));
    d->FieldByName("FONGRUPO").SetValue(QStringLiteral("01"));
    d->FieldByName("VINGRUPO").SetValue(QStringLiteral("10"));
    d->Post();
    EXPECT_EQ(referencia("15"), (QStringLiteral("01") + "11" + "001" + "0012" + "000000045678" + "9" + "01" +
                                 "010510" + "12" + "104" + "0034" + "000000098765" + "03")
                                    .rightJustified(150, u'0'));
    EXPECT_EQ(g->codFontRecursos, "010510");
    // the code 869 is kept: the newer rule would write the group as a number and "00"
    d->Edit();
    d->FieldByName("FONCODIGO").SetValue(QStringLiteral("869"));
    d->FieldByName("VINGRUPO").SetValue(QStringLiteral("1"));
    d->Post();
    referencia("15");
    EXPECT_EQ(g->codFontRecursos, "018691");
}

TEST_F(ReferenciaLNCTest, AMissingFieldOfTheTypeLogsItsCodeOnceAndTheTransfersShareFourteen) {
    const struct {
        const char *tipo, *campo, *codigo;
        bool registra;
    } casos[] = {
        {"01", "CODRE", "01", true},
        {"03", "CDFUNCAO", "03", true},
        {"04", "NDOC", "04", true},
        {"05", "DATAE", "05", false},
        {"06", "DATA_XML", "06", true},
        {"07", "NUMLIQA", "07", true},
        {"08", "NREXTRA", "08", true},
        {"09", "DATAE", "09", false},
        {"10", "ORDPGSEQ", "10", true},
        {"11", "CDCATEC", "11", true},
        {"12", "NOME_CREDOR", "12", true},
        {"13", "ANO_CONTRATO", "13", true},
        {"14", "DVCONTA_XML", "14", false},
        {"14", "CONTA_TIPO", "14", true},
        {"15", "DVCONTAORIGEM", "14", false},
        {"15", "VINGRUPO", "14", true},
        {"15", "CONTATIPODESTINO", "14", true},
        {"02", "CDFUNCAO", "02", false},
    };
    for (const auto &c : casos) {
        auto g = NovoMensal();
        auto d = Linha();
        d->Edit();
        d->FieldByName(QLatin1String(c.campo)).Clear();
        d->Post();
        g->Seq = 12;
        g->Arq = QStringLiteral("LNC0326.txt");
        ReferenciaDetalheLNC(*g, QLatin1String(c.tipo), d.get(), QStringLiteral("4711"));
        const QStringList esperado =
            c.registra ? QStringList{QStringLiteral(
                                         "M.LNC.00%1|E|LNC0326.txt|12|Detalhamento Contábil (%1) "
                                         "Incompleto|Verifique os eventos contábeis para o lançamento 4711")
                                         .arg(QLatin1String(c.codigo))}
                       : QStringList{};
        EXPECT_EQ(Log(*g, true), esperado) << c.tipo << " " << c.campo;
    }
}

TEST_F(MensalContabilTest, AccountTypeOfALedgerCodeIsItsFirstMatchingPrefixInCodeAndInSql) {
    const struct {
        const char *balco, *tipo;
    } casos[] = {
        {"111110101", "03"}, {"111115001", "04"}, {"111115003", "05"}, {"111115002", "02"},
        {"111115099", "02"}, {"114110901", "04"}, {"114110902", "04"}, {"114111201", "04"},
        {"114111301", "04"}, {"114110903", "02"}, {"114110904", "05"}, {"114110905", "05"},
        {"114110906", "05"}, {"114110907", "05"}, {"114110908", "05"}, {"114110999", "02"},
        {"114111000", "05"}, {"114111101", "05"}, {"114111102", "01"}, {"114111401", "02"},
        {"114111202", "01"}, {"111111", "01"},    {"", "01"},          {"1111101", "03"},
        {"111110", "01"},
    };
    const QString sql = QStringLiteral("SELECT %1 FROM RDB$DATABASE")
                            .arg(SqlTipoContaLNC(QStringLiteral("CAST(:B AS VARCHAR(30))")));
    for (const auto &c : casos) {
        EXPECT_EQ(TipoContaLNC(QLatin1String(c.balco)), QLatin1String(c.tipo)) << c.balco;
        EXPECT_EQ(conn->ExecSQLScalar(sql, {{"B", QLatin1String(c.balco)}}).toString(), QLatin1String(c.tipo))
            << c.balco;
    }
}

TEST_F(MensalContabilTest, LncUnderTheOlderRulesKeepsTheSumsOfEachGroupOfLinesApart) {
    Conta("111110100", QStringLiteral("Caixa"), "A", "D", "F");
    Conta("218810101", QStringLiteral("INSS"), "A", "C", "P");
    // the same account in two groups of the entry: two sums, in the order of the groups
    Lanca(4711, "2026-03-05", 0, "111110100", "60", "0", {{"GRUPO", "2"}});
    Lanca(4711, "2026-03-05", 0, "111110100", "40", "0", {{"GRUPO", "1"}});
    Lanca(4711, "2026-03-05", 0, "218810101", "0", "100", {{"GRUPO", "1"}});
    TOpcoesLNC o;
    o.SomasPorGrupo = true;
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, "LNC", [&](const QString &mes) { GeraMensalLNC(*g, mes, o); });
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    EXPECT_EQ(Saida("LNC0326.txt"),
              Arquivo({Lnc10("01", 4711, "03", "05032026", "1", 1),
                       Lnc11("01", 4711, "218810101", "2", "C", "0000000000100,00", "00", QString(), 2),
                       Lnc11("01", 4711, "111110100", "1", "D", "0000000000040,00", "00", QString(), 3),
                       Lnc11("01", 4711, "111110100", "1", "D", "0000000000060,00", "00", QString(), 4),
                       Trailer(1034, 5)}));
    // the newer rule sums the account's lines whatever their group
    auto g2 = NovoMensal();
    ASSERT_TRUE(Gera(*g2, {"LNC"}));
    EXPECT_EQ(Linhas("LNC0326.txt").size(), 4);
}

// In December every kind of entry comes, each header with its class: 1 for IE 0 and 1, 2 from 2 to 29,
// 3 from 30 on, and none (written 0) for a negative IE.
TEST_F(MensalContabilTest, LncInDecemberClassesEachKindOfEntry) {
    Conta("621310100", QStringLiteral("Resultado"), "A", "D", QVariant());
    const struct {
        int seq, ie;
    } lancamentos[] = {{41, 0}, {42, 1}, {43, 2}, {44, 29}, {45, 30}, {46, -1}};
    for (const auto &l : lancamentos)
        Lanca(l.seq, "2026-12-14", l.ie, "621310100", "1", "0");
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}, QStringLiteral("12 - DEZEMBRO")));
    // (the fixture's closing entry 1 first)
    EXPECT_EQ(PartesDosRegistros("LNC1226.txt", "10", {{4, 13}, {27, 1}}),
              QStringList({"0000000000001/3", "0000000000041/1", "0000000000042/1", "0000000000043/2",
                           "0000000000044/2", "0000000000045/3", "0000000000046/0"}));
}

// A bank transfer (type 15) names its origin by the origin account's register and its destination by the
// destination's: two accounts of different units, banks, agencies, numbers and ledger types.
TEST_F(MensalContabilTest, LncATransferNamesEachSideByItsOwnAccount) {
    Conta("111110100", QStringLiteral("Caixa"), "A", "D", "F");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (9, 1, '01', '001', '03', '01003', 'SAUDE', 3)");
    ContaBancaria(7, QStringLiteral("CTA7"), 2026, {{"CODLOCC", "01001"}});
    DetalheContaBancaria(71, 7, QStringLiteral("CTA7"), 1, QStringLiteral("12345"));
    ContaBancaria(8, QStringLiteral("CTA8"), 2026,
                  {{"CODLOCC", "01003"},
                   {"BANCO", "104"},
                   {"AGENCIA_XML", "0034"},
                   {"CONTA_XML", "67890"},
                   {"DV_CONTA_XML", "2"},
                   {"FONGRUPO", "1"},
                   {"FONCODIGO", "500"},
                   {"VINGRUPO", "00"}});
    DetalheContaBancaria(81, 8, QStringLiteral("CTA8"), 1, QStringLiteral("67890"), {{"BALCO_TCE", "111110100"}});
    Exec("INSERT INTO TRANSFERENCIA (DB, PK_TRANSFERENCIA, NTRANSF, DTLAN, VALOR, CONTAORIGEM, CONTADORIGEM, "
         "CONTADESTINO, CONTADDESTINO) VALUES (1, 1, 7, '2026-03-07', 30, 'CTA7', 1, 'CTA8', 1)");
    Lanca(70, "2026-03-07", 5, "111110100", "30", "0", {{"EVTCE", "15"}, {"UO", "2"}, {"CHAVE", "7"}});
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    // origin: unit 01, bank 001, agency 0012, account 12345-1, type 01 (ledger 1111201...); the source of
    // the destination; destination: unit 03, bank 104, agency 0034, account 67890-2, type 03 (1111101...)
    const QString ref = QStringLiteral("02") + "01" + "001" + "0012" + "000000012345" + "1" + "01" + "150000" +
                        "03" + "104" + "0034" + "000000067890" + "2" + "03";
    EXPECT_EQ(Saida("LNC0326.txt"),
              Arquivo({Lnc10("01", 70, "03", "07032026", "2", 1),
                       Lnc11("01", 70, "111110100", "1", "D", "0000000000030,00", "15", ref, 2),
                       Trailer(1034, 3)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// An extra-budget entry (type 08) takes the item of its own entity: another entity's item of the same
// number (another court type, subtype and split) is not joined to it.
TEST_F(MensalContabilTest, LncAnExtraBudgetEntryTakesItsOwnEntitysItem) {
    Conta("111110100", QStringLiteral("Caixa"), "A", "D", "F");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 50, 50, 1, 'S', 700)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, TIPO_TCE, SUBTIPO_TCE, SEQ_TCE, DESCRICAO) "
         "VALUES (1, 700, 1, 700, '218810', 1, 5, '7', 'CONSIGNACOES')");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, BALCO, TIPO_TCE, SUBTIPO_TCE, SEQ_TCE, DESCRICAO) "
         "VALUES (1, 701, 2, 700, '218820', 2, 6, '8', 'CONSIGNACOES DA CAMARA')");
    Lanca(60, "2026-03-06", 5, "111110100", "25", "0",
          {{"EVTCE", "08"}, {"UO", "2"}, {"NDOC_TIPO", "1"}, {"RECEIT", 81}, {"FICHA_REC", 50}});
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QString ref = QStringLiteral("01") + "02" + "1" + "01" + "005" + "007" + "000081";
    EXPECT_EQ(Saida("LNC0326.txt"),
              Arquivo({Lnc10("01", 60, "03", "06032026", "2", 1),
                       Lnc11("01", 60, "111110100", "1", "D", "0000000000025,00", "08", ref, 2),
                       Trailer(1034, 3)}));
}

// A bank entry (type 14) whose detail has no account register row still gets its record, named by the
// detail's court columns.
TEST_F(MensalContabilTest, LncABankEntryOfADetailWithoutItsRegisterKeepsItsRecord) {
    Conta("111110100", QStringLiteral("Caixa"), "A", "D", "F");
    DetalheContaBancaria(71, 7, QStringLiteral("CTA7"), 1, QStringLiteral("99887"));
    Lanca(60, "2026-03-06", 5, "111110100", "25", "0",
          {{"EVTCE", "14"}, {"UO", "2"}, {"CONTA", "CTA7"}, {"CONTAD", 1}});
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QString ref = QStringLiteral("01") + "02" + "001" + "0012" + "000000099887" + "1" + "01";
    EXPECT_EQ(Saida("LNC0326.txt"),
              Arquivo({Lnc10("01", 60, "03", "06032026", "2", 1),
                       Lnc11("01", 60, "111110100", "1", "D", "0000000000025,00", "14", ref, 2),
                       Trailer(1034, 3)}));
}

// A commitment-creditor entry (type 12) finds its creditor by the code alone, whichever database wrote
// the creditor's row: the detail is complete (the name is required) and nothing is logged.
TEST_F(MensalContabilTest, LncACreditorEntryFindsItsCreditorWhicheverDatabaseWroteItsRow) {
    Conta("111110100", QStringLiteral("Caixa"), "A", "D", "F");
    Insere(QStringLiteral("DESFOR"), {{"DB", 2}, {"PK_DESFOR", 77}, {"CODIF", 77}, {"NOME", "CREDOR DA OUTRA BASE"}});
    Lanca(61, "2026-03-06", 5, "111110100", "25", "0",
          {{"EVTCE", "12"},
           {"UO", "2"},
           {"CDPROGRAMA", "0001"},
           {"CDFUNCAO", "04"},
           {"CDSUBFUNCAO", "122"},
           {"CDPROJATIV", "2001"},
           {"CDCATEC", "33903900"},
           {"NDOC", "15"},
           {"DATA_XML", QDate(2026, 3, 4)},
           {"CODIF", 77}});
    auto g = NovoMensal();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QString ref = QStringLiteral("01") + Zeros(21) + "0001" + "02" + "04" + "122" + "2001" + "33903900" +
                        "000015" + "04032026";
    EXPECT_EQ(Saida("LNC0326.txt"),
              Arquivo({Lnc10("01", 61, "03", "06032026", "2", 1),
                       Lnc11("01", 61, "111110100", "1", "D", "0000000000025,00", "12", ref, 2),
                       Trailer(1034, 3)}));
    EXPECT_TRUE(Log(*g, true).isEmpty()) << Log(*g, true).join(u'\n').toStdString();
}

// The chart's rules of an account record: a summary account's nature by its group (D for 1, 3, 5 and 7,
// C for the others, whatever its own), an analytic account's its own; the indicators 0 for the groups 3
// to 8, else by the mark (F 1, P 2, X both in turn), a summary account's own indicator 0.
TEST(RegrasPCTTest, NatureAndIndicatorsOfAnAccountByItsGroup) {
    const struct {
        const char *balco, *tipo, *dc, *natureza;
    } naturezas[] = {{"100000000", "S", "C", "D"}, {"200000000", "S", "D", "C"}, {"300000000", "S", "C", "D"},
                     {"400000000", "S", "D", "C"}, {"500000000", "S", "C", "D"}, {"600000000", "S", "D", "C"},
                     {"700000000", "S", "C", "D"}, {"800000000", "S", "D", "C"}, {"700000000", "A", "C", "C"}};
    for (const auto &c : naturezas)
        EXPECT_EQ(NaturezaContaPCT(QLatin1String(c.balco), QLatin1String(c.tipo), QLatin1String(c.dc)),
                  QLatin1String(c.natureza))
            << c.balco << c.tipo;
    const struct {
        const char *balco, *tipo;
        QVariant marca;
        QStringList indicadores; // own and chart's, per record
    } indicadores[] = {
        {"111110100", "A", "F", {"11"}},         {"211110100", "A", "P", {"22"}},
        {"111110100", "A", "X", {"11", "22"}},   {"111110100", "S", "F", {"01"}},
        {"311110100", "A", "F", {"00"}},         {"811110100", "A", "P", {"00"}},
        {"811110100", "A", "X", {"00", "00"}},   {"911110100", "A", "F", {"11"}},
        {"111110100", "A", QVariant(), {"00"}},  {"211110100", "A", "Z", {"00"}},
    };
    for (const auto &c : indicadores) {
        QStringList obtidos;
        for (const TIndicadoresPCT &i : IndicadoresPCT(QLatin1String(c.balco), QLatin1String(c.tipo), c.marca))
            obtidos << i.Conta + i.Plano;
        EXPECT_EQ(obtidos, c.indicadores) << c.balco << c.tipo << c.marca.toString().toStdString();
    }
}

} // namespace
