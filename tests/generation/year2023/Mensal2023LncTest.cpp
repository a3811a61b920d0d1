// The 2023 journal file LNC: the history of a line of the entry, the bank columns of type "14" computed
// from the detail's court ledger account, a transfer's source group read as a number, no completeness
// check of bank accounts and transfers; and, for every year, an entry spanning two dates or classes has
// one header per date and class, each over its own lines. Also the responsible persons of the month
// found by whole dates (UOC) under 2023.
#include "generation/year2023/Fixture2023.h"

#include "foundation/data/ClientDataSet.h"
#include "generation/writers/MensalContabil.h"

namespace {

class Lnc2023Test : public Teste2023Base {
protected:
    void SetUp() override {
        Teste2023Base::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    }
    int m_pk = 100;
    void Lanca(int seq, const QDate &data, int ie, const char *balco, const char *debito, const char *credito,
               const QVariantMap &extra = {}) {
        Insere("CONDIA_TCE",
               {{"DB", 1},
                {"PK_CONDIA_TCE", ++m_pk},
                {"UG", 1},
                {"SEQ_SAGRES", seq},
                {"IE", ie},
                {"DATAE", data},
                {"BALCO", balco}},
               extra, {{"DEBIT", debito}, {"CREDI", credito}});
    }
    static QString Lnc10(qint64 controle, const char *data, const char *classe, const QString &historico,
                         int seq) {
        return Reg({"10", "01", N(controle, 13), "03", data, classe, data, S(historico, 1000), N(seq, 6)});
    }
    static QString Lnc11(qint64 controle, const char *balco, const char *nat, const char *valor,
                         const char *evento, const QString &detalhe, int seq) {
        return Reg({"11", "01", N(controle, 13), QString::fromLatin1(balco).leftJustified(30, u'0'), "1", nat,
                    valor, evento, detalhe.rightJustified(150, u'0'), Brancos(819), N(seq, 6)});
    }
};

TEST_F(Lnc2023Test, BankDetailComesFromTheDetailsCourtLedgerAccount) {
    // cash on a ledger of 1111101, an investment of list 05 without court detail
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345", {{"BALCO_TCE", "111110101"}});
    ContaBancaria(20, "20", 2023);
    DetalheContaBancaria(201, 20, "20", 1, "12345", {{"BALCO_TCE", "114410102"}, {"DETALHE_TCE", ""}});
    ContaPlano("111110101");
    ContaPlano("114410102");
    const QDate dia(2023, 3, 5);
    Lanca(800, dia, 0, "111110101", "50", "0",
          {{"EVTCE", "14"}, {"UO", "2"}, {"CONTA", "10"}, {"CONTAD", 1}, {"DISCRI", "APLICACAO FINANCEIRA"}});
    Lanca(800, dia, 0, "114410102", "0", "50",
          {{"EVTCE", "14"}, {"UO", "2"}, {"CONTA", "20"}, {"CONTAD", 1}});
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QString caixa = Zeros(124) + "0102" + QString(20, u'9') + "03";
    const QString aplicacao = QStringLiteral("01") + "02" + "777" + "7777" + "000114410102" + "7" + "05";
    EXPECT_EQ(Saida("LNC0323.txt"),
              Arquivo({Lnc10(800, "05032023", "1", QStringLiteral("APLICACAO FINANCEIRA"), 1),
                       Lnc11(800, "114410102", "C", "0000000000050,00", "14", aplicacao, 2),
                       Lnc11(800, "111110101", "D", "0000000000050,00", "14", caixa, 3), Trailer(1034, 4)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    // 2024 reads the detail's repaired court columns and writes the constant history
    ASSERT_TRUE(Gera(*Novo2024(), {"LNC"}));
    const QStringList l2024 = Linhas("LNC0323.txt");
    ASSERT_EQ(l2024.size(), 4);
    EXPECT_EQ(l2024[0].mid(36, 1000), S(QStringLiteral("Lançamento Contábil"), 1000));
    EXPECT_EQ(l2024[1].mid(67, 150),
              (QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01")
                  .rightJustified(150, u'0'));
}

TEST_F(Lnc2023Test, TransferTakesTheDestinationsSourceGroupAsANumberAndNoFieldIsRequired) {
    ContaBancaria(10, "10", 2023);
    ContaBancaria(20, "20", 2023,
                  {{"CONTA_XML", "999"}, {"FONGRUPO", QVariant()}, {"FONCODIGO", "05"}, {"VINGRUPO", "101"}});
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    DetalheContaBancaria(201, 20, "20", 1, "999", {{"BALCO_TCE", "111120200"}});
    Transferencia(1, QDate(2023, 3, 5), "80",
                  {{"CONTAORIGEM", "10"}, {"CONTADORIGEM", 1}, {"CONTADESTINO", "20"}, {"CONTADDESTINO", 1}});
    ContaPlano("111120100");
    ContaPlano("111120200");
    const QDate dia(2023, 3, 5);
    Lanca(555, dia, 0, "111120200", "80", "0", {{"EVTCE", "15"}, {"UO", "1"}, {"CHAVE", "1"}});
    Lanca(555, dia, 0, "111120100", "0", "80", {{"EVTCE", "15"}, {"UO", "1"}, {"CHAVE", "1"}});
    // a transfer whose destination is unknown: its detail is zeros where the account is missing
    Transferencia(2, dia, "5", {{"CONTAORIGEM", "10"}, {"CONTADORIGEM", 1}});
    Lanca(556, dia, 0, "111120100", "0", "5", {{"EVTCE", "15"}, {"UO", "1"}, {"CHAVE", "2"}});
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QString origem = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QString completa = origem + "005101" + "02" + "001" + "0012" + "000000000999" + "1" + "01";
    const QString semDestino = origem + "000000" + "00" + "000" + "0000" + "000000000000" + "01";
    EXPECT_EQ(
        Saida("LNC0323.txt"),
        Arquivo({Lnc10(555, "05032023", "1", QString(), 1),
                 Lnc11(555, "111120100", "C", "0000000000080,00", "15", completa, 2),
                 Lnc11(555, "111120200", "D", "0000000000080,00", "15", completa, 3),
                 Lnc10(556, "05032023", "1", QString(), 4),
                 Lnc11(556, "111120100", "C", "0000000000005,00", "15", semDestino, 5), Trailer(1034, 6)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    auto g2024 = Novo2024();
    ASSERT_TRUE(Gera(*g2024, {"LNC"}));
    EXPECT_EQ(Log(*g2024).filter(QStringLiteral("M.LNC.0014|E|LNC0323.txt|5|")).size(), 1)
        << Log(*g2024).join("\n").toStdString();
}

// 2024 checks a bank account's detail (type "14") for every court column but its check digit: the first
// empty one logs one row, and the record is written all the same.
TEST_F(Lnc2023Test, BankDetailOf2024NeedsEveryCourtColumnButTheCheckDigit) {
    const QString falta = QStringLiteral("M.LNC.0014|E|LNC0323.txt|2|Detalhamento Contábil (14) Incompleto|"
                                         "Verifique os eventos contábeis para o lançamento 800");
    const struct {
        const char *nome;
        QVariantMap detalhe;
        QStringList log;
    } casos[] = {
        {"every column", {}, {}},
        {"no check digit", {{"DVCONTA_TCE", ""}}, {}},
        {"no account number", {{"CONTA_TCE", "  "}}, {falta}},
        {"no bank", {{"BANCO_TCE", QVariant()}}, {falta}},
        {"no agency nor account type: one row", {{"AGENCIA_TCE", ""}, {"TIPOCONTA_TCE", ""}}, {falta}},
    };
    const QDate dia(2023, 3, 5);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("DELETE FROM CONDIA_TCE");
        Exec("DELETE FROM DESCON_DETALHE");
        Exec("DELETE FROM DESCON");
        Exec("DELETE FROM CONPLA_TCE");
        ContaBancaria(10, "10", 2023);
        DetalheContaBancaria(101, 10, "10", 1, "12345", c.detalhe);
        ContaPlano("111120100");
        Lanca(800, dia, 0, "111120100", "50", "0", {{"EVTCE", "14"}, {"UO", "2"}, {"CONTA", "10"}, {"CONTAD", 1}});
        auto g = Novo2024();
        ASSERT_TRUE(Gera(*g, {"LNC"}));
        const QStringList l = Linhas("LNC0323.txt");
        ASSERT_EQ(l.size(), 3);
        EXPECT_TRUE(l[1].startsWith(QStringLiteral("11"))) << l[1].toStdString();
        EXPECT_EQ(Log(*g, true).filter(QStringLiteral("M.LNC")), c.log) << Log(*g).join("\n").toStdString();
    }
}

TEST(FonteTransferenciaLNC2023, ANullGroupCountsAsZero) {
    auto d = std::make_unique<TClientDataSet>();
    for (const char *c : {"FONGRUPO", "FONCODIGO", "VINGRUPO"})
        d->AddFieldDef(QLatin1String(c), TFieldType::ftString, 10);
    d->CreateDataSet();
    d->Append();
    d->FieldByName("FONGRUPO").SetValue(QVariant(QMetaType(QMetaType::QString)));
    d->FieldByName("FONCODIGO").SetValue(QStringLiteral("05"));
    d->FieldByName("VINGRUPO").SetValue(QStringLiteral("101"));
    d->Post();
    TOpcoesLNC o2024;
    o2024.GrupoDaFonteComoTexto = true;
    EXPECT_EQ(FonteTransferenciaLNC(d.get(), TOpcoesLNC()), "005101");
    EXPECT_EQ(FonteTransferenciaLNC(d.get(), o2024), "05101");
}

TEST_F(Lnc2023Test, AnEntryOverTwoDatesAndClassesGetsAHeaderForEachOverItsOwnLines) {
    ContaPlano("111110100");
    ContaPlano("218810101", "P");
    Lanca(700, QDate(2023, 3, 5), 0, "111110100", "100", "0", {{"DISCRI", "ABERTURA DO MES"}});
    Lanca(700, QDate(2023, 3, 5), 0, "218810101", "0", "100");
    // the same entry the next day, as an other entry (class 2), and again on the 6th as an ordinary one
    Lanca(700, QDate(2023, 3, 6), 5, "111110100", "40", "0");
    Lanca(700, QDate(2023, 3, 6), 5, "218810101", "0", "40");
    Lanca(700, QDate(2023, 3, 6), 1, "111110100", "7", "0");
    Lanca(700, QDate(2023, 3, 6), 1, "218810101", "0", "7");
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QString historico = QStringLiteral("ABERTURA DO MES");
    auto passivo = [](const char *valor, int seq) {
        return Reg({"11", "01", N(700, 13), QStringLiteral("218810101").leftJustified(30, u'0'), "2", "C",
                    valor, "00", Zeros(150), Brancos(819), N(seq, 6)});
    };
    EXPECT_EQ(
        Saida("LNC0323.txt"),
        Arquivo({Lnc10(700, "05032023", "1", historico, 1), passivo("0000000000100,00", 2),
                 Lnc11(700, "111110100", "D", "0000000000100,00", "00", QString(), 3),
                 Lnc10(700, "06032023", "1", historico, 4), passivo("0000000000007,00", 5),
                 Lnc11(700, "111110100", "D", "0000000000007,00", "00", QString(), 6),
                 Lnc10(700, "06032023", "2", historico, 7), passivo("0000000000040,00", 8),
                 Lnc11(700, "111110100", "D", "0000000000040,00", "00", QString(), 9), Trailer(1034, 10)}));
}

// Under 2024 every header carries the constant history, whatever its lines' texts, and an entry whose
// lines all lack an account of the court chart has its header alone; the next entry has its own sums.
TEST_F(Lnc2023Test, In2024AnEntryWithoutChartAccountsIsItsHeaderAloneUnderTheConstantHistory) {
    ContaPlano("111110100");
    ContaPlano("218810101", "P");
    const QDate dia(2023, 3, 5);
    Lanca(700, dia, 0, "999999999", "50", "0", {{"DISCRI", "PAGAMENTO DE FORNECEDOR"}});
    Lanca(700, dia, 0, "888888888", "0", "50", {{"DISCRI", "PAGAMENTO DE FORNECEDOR"}});
    Lanca(800, dia, 0, "111110100", "7", "0", {{"DISCRI", "RECEBIMENTO"}});
    Lanca(800, dia, 0, "218810101", "0", "7");
    auto g = Novo2024();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QString historico = QStringLiteral("Lançamento Contábil");
    EXPECT_EQ(Saida("LNC0323.txt"),
              Arquivo({Lnc10(700, "05032023", "1", historico, 1), Lnc10(800, "05032023", "1", historico, 2),
                       Reg({"11", "01", N(800, 13), QStringLiteral("218810101").leftJustified(30, u'0'), "2", "C",
                            "0000000000007,00", "00", Zeros(150), Brancos(819), N(3, 6)}),
                       Lnc11(800, "111110100", "D", "0000000000007,00", "00", QString(), 4),
                       Trailer(1034, 5)}));
    EXPECT_TRUE(Log(*g).filter(QStringLiteral("M.LNC")).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Under 2024 a transfer (type "15") whose destination is unknown lacks its destination's unit, bank and
// source: one row under the bank accounts' code and text, and its record "11" is written all the same.
TEST_F(Lnc2023Test, In2024ATransferWithoutDestinationLogsTheBankTextOnceAndKeepsItsRecord) {
    ContaBancaria(10, "10", 2023);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    ContaPlano("111120100");
    const QDate dia(2023, 3, 5);
    Transferencia(2, dia, "5", {{"CONTAORIGEM", "10"}, {"CONTADORIGEM", 1}});
    Lanca(556, dia, 0, "111120100", "0", "5", {{"EVTCE", "15"}, {"UO", "1"}, {"CHAVE", "2"}});
    auto g = Novo2024();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QStringList l = Linhas("LNC0323.txt");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], Lnc10(556, "05032023", "1", QStringLiteral("Lançamento Contábil"), 1));
    EXPECT_EQ(l[1].left(67), Reg({"11", "01", N(556, 13), QStringLiteral("111120100").leftJustified(30, u'0'), "1",
                                  "C", "0000000000005,00", "15"}));
    EXPECT_EQ(l[1].size(), 1042);
    EXPECT_EQ(l[1].right(6), "000002");
    EXPECT_EQ(l[2], Trailer(1034, 3));
    EXPECT_EQ(Log(*g, true).filter(QStringLiteral("M.LNC")),
              QStringList({"M.LNC.0014|E|LNC0323.txt|2|Detalhamento Contábil (14) Incompleto|"
                           "Verifique os eventos contábeis para o lançamento 556"}));
}

// The classes of the month's entries: outside December a closing entry (IE 30 and over) and a line of a
// negative class stay out of the file; in December both are written, the closing entry as class 3 and the
// negative one without a class (0), each with its sums.
TEST_F(Lnc2023Test, DecemberAloneTakesTheClosingEntriesAndTheLinesOfANegativeClass) {
    ContaPlano("111110100");
    for (const int mes : {3, 12}) {
        Lanca(mes * 100 + 1, QDate(2023, mes, 10), -1, "111110100", "5", "0");
        Lanca(mes * 100 + 2, QDate(2023, mes, 10), 30, "111110100", "6", "0");
        Lanca(mes * 100 + 3, QDate(2023, mes, 10), 2, "111110100", "7", "0");
    }
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    EXPECT_EQ(
        Saida("LNC0323.txt"),
        Arquivo({Lnc10(303, "10032023", "2", QString(), 1),
                 Lnc11(303, "111110100", "D", "0000000000007,00", "00", QString(), 2), Trailer(1034, 3)}));

    auto dezembro = [](qint64 controle, const char *data, const char *classe, int seq) {
        return Reg({"10", "01", N(controle, 13), "12", data, classe, data, Brancos(1000), N(seq, 6)});
    };
    auto g12 = Novo2023();
    ASSERT_TRUE(Gera(*g12, {"LNC"}, QStringLiteral("12 - DEZEMBRO")));
    // the fixture's closing entry 1 of 31 December has no account of the court chart: its header alone
    EXPECT_EQ(
        Saida("LNC1223.txt"),
        Arquivo({dezembro(1, "31122023", "3", 1), dezembro(1201, "10122023", "0", 2),
                 Lnc11(1201, "111110100", "D", "0000000000005,00", "00", QString(), 3),
                 dezembro(1202, "10122023", "3", 4),
                 Lnc11(1202, "111110100", "D", "0000000000006,00", "00", QString(), 5),
                 dezembro(1203, "10122023", "2", 6),
                 Lnc11(1203, "111110100", "D", "0000000000007,00", "00", QString(), 7), Trailer(1034, 8)}));
}

// ---------------------------------------------------------------- responsible persons

TEST_F(Lnc2023Test, UocFindsAMandateFromNovemberOfThePreviousYearToMidMarch) {
    Exec(
        "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 2, 2, 1, 'N', '01002')");
    Exec("UPDATE TABUNIDADE SET CODTCE = '2'");
    // month and year compared apart would miss it (November > March)
    Responsavel(1, "1 - Gestor", "2022-11-15", "2023-03-10");
    Responsavel(2, "1 - Gestor", "2023-03-11", "2024-12-31");
    Responsavel(3, "1 - Gestor", "2023-04-01", "2024-12-31"); // from April: not in March
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"UOC"}));
    QStringList cpfs;
    for (const QString &l : Linhas("UOC0323.txt"))
        if (l.startsWith(QStringLiteral("11")))
            cpfs << l.mid(6, 11);
    // the unit with the entity's two managers of March
    EXPECT_EQ(cpfs, QStringList({"00000000001", "00000000002"}));
}

} // namespace

namespace {

// The entity-type code of a header and of its sums: a name holding FUNDEB or FUNDEF (in any letter case)
// is "03" whatever the type; types 9 and 8 swap into "08" and "09", 12 to 16 become "10" to "14"; a type
// the table lacks (3, 10, 11) gives "00".
TEST_F(Lnc2023Test, TheEntityTypeCodeOfEachRecordFollowsTheEntitysTypeAndName) {
    ContaPlano("111110100");
    Lanca(900, QDate(2023, 3, 5), 0, "111110100", "10", "0");
    const struct {
        int tipo;
        const char *nome, *codigo;
    } casos[] = {{1, "PREFEITURA", "01"},       {2, "CAMARA", "02"},      {9, "AUTARQUIA", "08"},
                 {8, "FUNDACAO", "09"},         {12, "CONSORCIO", "10"},  {16, "EMPRESA", "14"},
                 {3, "INSTITUTO", "00"},        {10, "FUNDO", "00"},      {11, "OUTRA", "00"},
                 {3, "fundeb municipal", "03"}, {1, "Fundo Fundef", "03"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.nome);
        Exec(QStringLiteral("UPDATE TABEMPRESA SET TIPO = %1, NOME = :N WHERE EMPRESA = 1").arg(c.tipo),
             {{"N", QLatin1String(c.nome)}});
        ASSERT_TRUE(Gera(*Novo2023(), {"LNC"}));
        const QStringList l = Linhas("LNC0323.txt");
        ASSERT_EQ(l.size(), 3);
        EXPECT_EQ(l[0].left(4), "10" + QLatin1String(c.codigo));
        EXPECT_EQ(l[1].left(4), "11" + QLatin1String(c.codigo));
    }
}

// A contract entry (type "13") whose contract code is longer than four characters is told by its first
// four, as a number of 20 digits, after the organ and unit and before the contract's year and the "1".
TEST_F(Lnc2023Test, AContractCodeLongerThanFourCharactersGivesItsFirstFourToTheDetail) {
    ContaPlano("811110100");
    Lanca(910, QDate(2023, 3, 5), 0, "811110100", "30", "0",
          {{"EVTCE", "13"}, {"UO", "2"}, {"CONTRATO", "0456/23"}, {"ANO_CONTRATO", "2022"}});
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QStringList l = Linhas("LNC0323.txt");
    ASSERT_EQ(l.size(), 3);
    // an account of class 8 carries no financial-surplus indicator ("0")
    EXPECT_EQ(l[1], Reg({"11", "01", N(910, 13), QStringLiteral("811110100").leftJustified(30, u'0'), "0",
                         "D", "0000000000030,00", "13",
                         (QStringLiteral("01") + "02" + N(456, 20) + "2022" + "1").rightJustified(150, u'0'),
                         Brancos(819), N(2, 6)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The history of 2023 is a line's text as a text field: a CR LF pair goes without a trace, a lone LF
// becomes one blank.
TEST_F(Lnc2023Test, TheHistoryOfALineLosesItsCarriageReturnsAndTurnsALineFeedIntoABlank) {
    ContaPlano("111110100");
    Lanca(920, QDate(2023, 3, 5), 0, "111110100", "10", "0",
          {{"DISCRI", QStringLiteral("PAGAMENTO\r\nDE FORNECEDOR\nREF. MARCO")}});
    auto g = Novo2023();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QStringList l = Linhas("LNC0323.txt");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], Lnc10(920, "05032023", "1", QStringLiteral("PAGAMENTODE FORNECEDOR REF. MARCO"), 1));
}

} // namespace
