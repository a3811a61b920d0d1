// The balance writers' options of the older exercises, each on the same data with the option off (the
// 2026 rule) and on: REC's source as stored, AFD's court account computed from the ledger, AFR's
// opening kinds of the sources, APB's assets of a patrimonial unit without budget unit, PFR's
// trailer-only run when the accounting movement is ignored, its two-character unit, its end balances by
// part and its commitments without a registered creditor, the debt register's movements in PPD, BLP
// and REP, and BLP's guidance with the note on the control accounts.
#include "generation/writers/BalancoComum.h"
#include "generation/writers/BalancoFixture.h"

namespace {

class BalancoOpcoesTest : public BalancoTestBase {
protected:
    // Registers `escritor` over the 2026 writer of `codigo` on a new generator.
    template <class F>
    std::unique_ptr<TDmArqs_2026> Com(const char *codigo, F escritor) {
        auto g = NovoBalanco();
        TDmArqs_2026 *p = g.get();
        g->RegistraEscritor(QStringLiteral("BALANÇO"), QLatin1String(codigo),
                            [p, escritor](const QString &) { escritor(*p); });
        return g;
    }
};

// ---- REC

class BalancoOpcoesRecTest : public BalancoOpcoesTest {
protected:
    void SetUp() override {
        BalancoOpcoesTest::SetUp();
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
             "'11125001')");
    }
    // A revenue allocation of source group 1 and code `codigo` as stored, with `arrecadado` collected
    // in the exercise.
    void Receita(int ficha, const char *codigo, const char *previsto, const char *arrecadado) {
        Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                            "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '11125001', 1, 'N', %2, '1', '%3', '100')")
                 .arg(ficha)
                 .arg(QLatin1String(previsto), QLatin1String(codigo)));
        Exec(QStringLiteral(
                 "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %1, '2026-03-10', %2)")
                 .arg(ficha)
                 .arg(QLatin1String(arrecadado)));
    }
    QByteArray Rec(bool comoGravada) {
        auto g = Com("REC", [comoGravada](TDmArqsBase &d) {
            TOpcoesBalancoREC o;
            o.FonteComoGravada = comoGravada;
            GeraBalancoREC(d, o);
        });
        EXPECT_TRUE(GeraBalanco(*g, {"REC"}));
        return Saida("REC2026.txt");
    }
    static QByteArray Esperado(const char *fonte, const char *prev, const char *arr) {
        return Arquivo({Reg({"10", "01", "011125001", S("IPTU", 100), V(prev), V(prev), V(arr), "000001"}),
                        Reg({"11", "01", "011125001", fonte, V(prev), V(prev), V(arr), Brancos(97), "000002"}),
                        Reg({"12", "01", "011125001", fonte, "100", V(arr), Brancos(120), "000003"}),
                        Trailer(150, 4)});
    }
};

TEST_F(BalancoOpcoesRecTest, TheSourceAsStoredKeepsTheCodeOfOneDigit) {
    Receita(10, "0", "1000.00", "300.00");
    EXPECT_EQ(Rec(true), Esperado("010", "1000,00", "300,00"));
    EXPECT_EQ(Rec(false), Esperado("100", "1000,00", "300,00"));
}

TEST_F(BalancoOpcoesRecTest, TheSourceAsStoredWithTwoDigitsIsTheUsualCode) {
    Receita(10, "00", "1000.00", "300.00");
    EXPECT_EQ(Rec(true), Esperado("100", "1000,00", "300,00"));
}

TEST_F(BalancoOpcoesRecTest, OneSourceSpeltTwoWaysIsOneRecordInTheLongerSpelling) {
    Receita(10, "0", "1000.00", "300.00");
    Receita(11, "00", "500.00", "150.00");
    EXPECT_EQ(Rec(true), Esperado("100", "1500,00", "450,00"));
}

// The sources come in the order of their codes as the rows spell them, a source spelt two ways in the
// place of its lowest spelling: the code 5, spelt "5" and "05", comes before "20" (as "05"), not after it.
TEST_F(BalancoOpcoesRecTest, ASourceSpeltTwoWaysTakesThePlaceOfItsLowestSpelling) {
    Receita(10, "5", "100.00", "10.00");
    Receita(11, "05", "200.00", "20.00");
    Receita(12, "20", "400.00", "40.00");
    Rec(true);
    QStringList fontes;
    for (const QString &l : Linhas("REC2026.txt"))
        if (l.startsWith(u"11"))
            fontes << l.mid(13, 3) + u'|' + l.mid(16, 13);
    EXPECT_EQ(fontes, QStringList({"105|" + V("300,00"), "120|" + V("400,00")}));
}

// ---- AFR

TEST_F(BalancoOpcoesTest, AfrSourcesTakeTheOpeningKindsOfTheirAccountWhenAsked) {
    Conta("113110101", "CREDITOS", "F");
    // opening 100 (kind 1) and 10 (kind 2), both without source; 50 inscribed with source 2.07.150
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES (1, 11, 1, 1, "
         "'2026-01-01', '113110101', 100.00, 0)");
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI) VALUES (1, 12, 1, 2, "
         "'2026-01-01', '113110101', 10.00, 0)");
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, FONGRUPO, FONCODIGO, "
         "VINGRUPO) VALUES (1, 13, 1, 4, '2026-05-01', '113110101', 50.00, 0, '2', '07', '150')");
    const QString conta = Reg({"01", "01", "2026", S("CREDITOS", 200), "901"});
    const QString z = V("0,00");
    for (const bool mesmos : {false, true}) {
        SCOPED_TRACE(mesmos ? "same kinds" : "2026 rule");
        auto g = Com("AFR", [mesmos](TDmArqsBase &d) {
            TOpcoesBalancoAFR o;
            o.AberturaDasFontesComoConta = mesmos;
            GeraBalancoAFR(d, o);
        });
        ASSERT_TRUE(GeraBalanco(*g, {"AFR"}));
        EXPECT_EQ(Saida("AFR2026.txt"),
                  Arquivo({Reg({"10", conta, V("110,00"), V("50,00"), z, z, z, V("160,00"), Brancos(6),
                                "000001"}),
                           // the kind-2 opening of 10,00 counts in the source's opening only when asked
                           Reg({"11", conta, "100000", V(mesmos ? "110,00" : "100,00"), z, z, z, z,
                                V("110,00"), "000002"}),
                           Reg({"11", conta, "207150", z, V("50,00"), z, z, z, V("50,00"), "000003"}),
                           Trailer(295, 4)}));
    }
}

// ---- AFD

// With only the chosen entities' rows too, an account closed before the exercise or on its first day is
// left out, one closed on the second day reported.
TEST_F(BalancoOpcoesTest, AfdOfTheChosenEntitiesRowsLeavesOutAnAccountClosedUpToTheFirstDay) {
    const struct {
        int pk;
        const char *encerra;
    } casos[] = {{1, "2025-12-31"}, {2, "2026-01-01"}, {3, "2026-01-02"}};
    for (const auto &c : casos) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, DATA_ENCERRA) VALUES (1, %1, "
                            "'%1', 1, '%2')")
                 .arg(c.pk)
                 .arg(QLatin1String(c.encerra)));
        Exec(QStringLiteral(
                 "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, ORGAO_TCE, BANCO_TCE, "
                 "AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, FONGRUPO, FONCODIGO, VINGRUPO) VALUES "
                 "(1, %1, %1, '1', '104', '7', '5%1', '1', '02', '2', '5', '150')")
                 .arg(c.pk));
    }
    auto g = Com("AFD", [](TDmArqsBase &d) { GeraBalancoAFD(d, TOpcoesBalancoAFD{}); });
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    QStringList contas;
    for (const QString &l : Linhas("AFD2026.txt"))
        if (l.startsWith(u"10"))
            contas << l.mid(2 + 2 + 3 + 6, 12);
    EXPECT_EQ(contas, QStringList{"000000000053"});
}

TEST_F(BalancoOpcoesTest, AfdComputesTheCourtAccountFromTheLedgerWhenAsked) {
    // Cash and an ordinary bank account; the stored court columns say something else.
    const char *contas[][3] = {{"1", "111110100", "10.00"}, {"2", "111115001", "20.00"}};
    int pk = 0;
    for (const auto &c : contas) {
        ++pk;
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, BANCO, AGENCIA_XML, CONTA_XML, "
                            "DV_CONTA_XML) VALUES (1, %1, '%2', 1, '001', '0012', '12345', '1')")
                 .arg(pk)
                 .arg(QLatin1String(c[0])));
        Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                            "BALCO_TCE, ORGAO_TCE, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, "
                            "FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, %1, '%2', 1, '%3', '7', "
                            "'104', '7', '55', '2', '01', '1', '5', '100', %4)")
                 .arg(pk)
                 .arg(QLatin1String(c[0]), QLatin1String(c[1]), QLatin1String(c[2])));
    }
    const QString z = V("0,00");
    auto registros = [&](const QString &conta, const char *saldo, int seq) {
        const QString valores = Reg({V(saldo), z, z, z});
        return QStringList{Reg({"10", conta, valores, Brancos(26), N(seq, 6)}),
                           Reg({"11", conta, "105100", valores, Brancos(20), N(seq + 1, 6)})};
    };
    {
        auto g = Com("AFD", [](TDmArqsBase &d) {
            TOpcoesBalancoAFD o;
            o.BancoPelosFragmentos = true;
            GeraBalancoAFD(d, o);
        });
        ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
        // organ from the entity; the ordinary account from its register (type 02), cash from the fixed
        // codes (type 03)
        EXPECT_EQ(Saida("AFD2026.txt"),
                  Arquivo(registros(Reg({"01", "001", "000012", "000000012345", "1", "02"}), "20,00", 1) +
                          registros(Reg({"01", "999", "009999", "999999999999", "9", "03"}), "10,00", 3) +
                          QStringList{Trailer(104, 5)}));
    }
    {
        // the stored columns: both accounts are the same court account
        auto g = NovoBalanco();
        ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
        EXPECT_EQ(Saida("AFD2026.txt"),
                  Arquivo(registros(Reg({"07", "104", "000007", "000000000055", "2", "01"}), "30,00", 1) +
                          QStringList{Trailer(104, 3)}));
    }
}

// ---- APB

TEST_F(BalancoOpcoesTest, ApbLeavesOutTheAssetsOfAUnitWithoutBudgetUnitWhenAsked) {
    Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
         "VALUES (1, 1, 'ALMOXARIFADO', 1, '01', '001', '01')");
    Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES) VALUES (1, 2, 'DEPOSITO', 1)");
    for (int u : {1, 2}) {
        Exec(QStringLiteral("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (1, %1, "
                            "%1, 1)")
                 .arg(u));
        const int bem = 900 + u;
        Exec(QStringLiteral("INSERT INTO PT_CADPAT (DB, CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT, CODIGO_SET_PAT, "
                            "DATAE_PAT, DT_CONTABIL, VALAQU_PAT, ORIG_PAT, DISCR_PAT) VALUES (1, %1, 1, "
                            "'123110101', %2, '2026-03-15', '2026-03-15', 100, 'C', 'MESA')")
                 .arg(bem)
                 .arg(u));
        Exec(QStringLiteral("INSERT INTO PT_MOVBEM (DB, CODIGO_PAT_MOV, CODIGO_CPL_MOV, TIPO_MOV, INCORPORA_MOV, "
                            "VALOR_MOV, VALOR_VENDA_MOV, DATA_MOV, DT_CONTABIL) VALUES (1, %1, '123110101', "
                            "'A', 'N', 100, 0, '2026-03-15', '2026-03-15')")
                 .arg(bem));
    }
    for (const bool soOrcamentaria : {false, true}) {
        SCOPED_TRACE(soOrcamentaria ? "budget unit required" : "2026 rule");
        auto g = Com("APB", [soOrcamentaria](TDmArqsBase &d) {
            TOpcoesBalancoAPB o;
            o.SoComUnidadePatrimonial = true;
            o.SoComUnidadeOrcamentaria = soOrcamentaria;
            GeraBalancoAPB(d, o);
        });
        ASSERT_TRUE(GeraBalanco(*g, {"APB"}));
        QStringList bens;
        for (const QString &l : Linhas("APB2026.txt"))
            if (l.startsWith(QStringLiteral("10")))
                bens << l.mid(216, 10).trimmed();
        EXPECT_EQ(bens, soOrcamentaria ? QStringList({"901"}) : QStringList({"901", "902"}));
        ConfereLarguras("APB2026.txt", 358);
        // the unit is reported either way, before the records
        const QStringList log = Log(*g);
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].startsWith("B.APB.00001|E|APB2026.txt|0|")) << log[0].toStdString();
    }
}

// ---- PFR

class BalancoOpcoesPfrTest : public BalancoOpcoesTest {
protected:
    void SetUp() override {
        BalancoOpcoesTest::SetUp();
        Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (2, 1, 2, 1, "
             "'S', '321100000', 'N')");
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
        // Carried in from 2025 on an unprocessed sheet: 500 committed; in 2026 300 settled, 200 paid.
        Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, "
             "CATEC_ANT, CFPRO_ANT, CODLO_ANT, ANO_RESTO, CODIF) VALUES (1, 20, 20, 2, 1, 2, 77, "
             "'2025-05-01', 500.00, '3.2.90.21.00', '04.122.0002.2001', '01001', '2025', 1)");
        Exec("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 2, 20, '2026-06-01', "
             "300.00)");
        Exec("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, DTPAG, VAPAG) VALUES (1, 2, 20, '2026-06-10', "
             "200.00)");
    }
    std::unique_ptr<TDmArqs_2026> Pfr(const TOpcoesBalancoPFR &o) {
        return Com("PFR", [o](TDmArqsBase &d) { GeraBalancoPFR(d, o); });
    }
    bool GeraPfr(TDmArqs_2026 &g, bool ignorarMovContabil) {
        return g.Gera_arquivos(QStringLiteral("BALANÇO"), QStringLiteral("1"), Pasta(), QString(), false,
                               ignorarMovContabil, QStringList{QStringLiteral("PFR - ARQUIVO")});
    }
};

TEST_F(BalancoOpcoesPfrTest, IgnoringTheAccountingMovementLeavesTheTrailerAloneWhenAsked) {
    TOpcoesBalancoPFR so;
    so.SoTrailerAoIgnorarMovContabil = true;
    {
        auto g = Pfr(so);
        ASSERT_TRUE(GeraPfr(*g, true));
        const QByteArray esperado = "99" + QByteArray(309, ' ') + "000001\r\n";
        EXPECT_EQ(esperado.size(), 317 + 2);
        EXPECT_EQ(Saida("PFR2026.txt"), esperado);
    }
    {
        // the same writer without the choice writes its commitment
        auto g = Pfr(so);
        ASSERT_TRUE(GeraPfr(*g, false));
        EXPECT_EQ(Linhas("PFR2026.txt").size(), 2);
    }
    {
        // without the option the choice changes nothing
        auto g = Pfr(TOpcoesBalancoPFR{});
        ASSERT_TRUE(GeraPfr(*g, true));
        EXPECT_EQ(Linhas("PFR2026.txt").size(), 2);
    }
}

TEST_F(BalancoOpcoesPfrTest, TheUnitCodeOfTheBudgetLine) {
    const struct {
        const char *codigo;
        bool doisCaracteres;
        const char *inicio; // program and unit of the budget line
    } casos[] = {{"5", false, "000205"},  {"5", true, "000205"},    {"123", false, "0002123"},
                 {"123", true, "000212"}, {"12", true, "000212"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + (c.doisCaracteres ? " cut" : " whole"));
        Exec(QStringLiteral("UPDATE TABUNIDADE SET CODAUDESP = %1 WHERE CODLO = '01001'")
                 .arg(QLatin1String(c.codigo)));
        TOpcoesBalancoPFR o;
        o.UnidadeEmDoisCaracteres = c.doisCaracteres;
        auto g = Pfr(o);
        ASSERT_TRUE(GeraPfr(*g, false));
        const QString linha = Linhas("PFR2026.txt").value(0);
        const QString inicio = QLatin1String(c.inicio);
        // record type, organ, 21 zeros, then the budget line
        EXPECT_EQ(linha.mid(25, inicio.size()), inicio);
        EXPECT_EQ(linha.mid(25 + inicio.size(), 9), "041222001");
    }
}

TEST_F(BalancoOpcoesPfrTest, EndBalancesByPartFollowTheCommitmentNotItsSheet) {
    // At 31 December: 100 settled and unpaid (processed), 200 not settled; the sheet says unprocessed.
    const QString z = V("0,00");
    for (const bool porParcela : {false, true}) {
        SCOPED_TRACE(porParcela ? "by part" : "by sheet");
        TOpcoesBalancoPFR o;
        o.SaldosFinaisPorParcela = porParcela;
        auto g = Pfr(o);
        ASSERT_TRUE(GeraPfr(*g, false));
        const QString linha = Linhas("PFR2026.txt").value(0);
        ASSERT_EQ(linha.size(), 317);
        // the last two amounts before the sequence: processed and unprocessed balances
        EXPECT_EQ(linha.mid(285, 13), V(porParcela ? "100,00" : "0,00"));
        EXPECT_EQ(linha.mid(298, 13), V(porParcela ? "200,00" : "300,00"));
        // the opening balance (all unprocessed) and the payment stay as they are
        EXPECT_EQ(linha.mid(127, 13), z);
        EXPECT_EQ(linha.mid(140, 13), V("500,00"));
        EXPECT_EQ(linha.mid(192, 13), V("200,00"));
    }
}

TEST_F(BalancoOpcoesPfrTest, ACommitmentWithoutCreditorInTheRegisterIsWrittenWithABlankNameWhenAsked) {
    Exec("UPDATE DESPES SET FK_DESFOR = 99 WHERE PK_DESPES = 20");
    for (const bool opcional : {false, true}) {
        SCOPED_TRACE(opcional ? "optional" : "required");
        TOpcoesBalancoPFR o;
        o.CredorOpcional = opcional;
        auto g = Pfr(o);
        ASSERT_TRUE(GeraPfr(*g, false));
        const QStringList l = Linhas("PFR2026.txt");
        ASSERT_EQ(l.size(), opcional ? 2 : 1);
        if (opcional) {
            EXPECT_EQ(l[0].mid(48, 64), "000077" "01052025" + Brancos(50));
        }
    }
}

// ---- the debt register's movements

class BalancoOpcoesDividaTest : public BalancoOpcoesTest {
protected:
    void SetUp() override {
        BalancoOpcoesTest::SetUp();
        // Stored amounts that the movements contradict: amortisation 999 stored, none moved.
        Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, DTLEI, "
             "VLSALDOANT, VLCONTRATO, VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO, VLATUALIZACAO, "
             "VLSALDOATUAL) VALUES (1, 50, 7, 'EMPRESTIMO BB', 1, '01', 123, '2020-05-10', 1000.00, 200.00, "
             "999.00, 0, 0, 0, 201.00)");
        // movements: two amortisations, a cancellation, a take-over, a correction
        const char *movimentos[][3] = {
            {"01", "100.00", "01"}, {"01", "50.00", "06"}, {"02", "20.00", "07"}, {"03", "5.00", "08"},
            {"04", "3.00", "12"}};
        int pk = 0;
        for (const auto &m : movimentos)
            Exec(QStringLiteral("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, "
                                "MESREF, TPDETALHE, VLRDETALHE) VALUES (1, %1, 7, 50, '%2', '%3', %4)")
                     .arg(++pk)
                     .arg(QLatin1String(m[2]), QLatin1String(m[0]), QLatin1String(m[1])));
    }
    template <class F>
    QByteArray Gera(const char *codigo, bool movimentos, F escritor) {
        auto g = Com(codigo, [movimentos, escritor](TDmArqsBase &d) {
            TOpcoesDividaFundada o;
            o.ValoresDosMovimentos = movimentos;
            escritor(d, o);
        });
        EXPECT_TRUE(GeraBalanco(*g, {QLatin1String(codigo)}));
        return Saida(QLatin1String(codigo) + QStringLiteral("2026.txt"));
    }
};

TEST_F(BalancoOpcoesDividaTest, PpdTakesTheYearsValuesFromTheMovementsWhenAsked) {
    const auto linha = [](const char *amort, const char *cancel, const char *encamp, const char *correcao,
                          const char *atual) {
        return Arquivo({Reg({"10", "01", "01", "2026", S("EMPRESTIMO BB", 200), "01", "0000000123", "10052020",
                             V16("1000,00"), V16("200,00"), V16(amort), V16(cancel), V16(encamp), V16(correcao),
                             V16(atual), "000001"}),
                        Trailer(340, 2)});
    };
    // 1000 + 200 - 150 - 20 + 5 + 3 = 1038
    EXPECT_EQ(Gera("PPD", true, [](TDmArqsBase &d, const TOpcoesDividaFundada &o) { GeraBalancoPPD(d, o); }),
              linha("150,00", "20,00", "5,00", "3,00", "1038,00"));
    EXPECT_EQ(Gera("PPD", false, [](TDmArqsBase &d, const TOpcoesDividaFundada &o) { GeraBalancoPPD(d, o); }),
              linha("999,00", "0,00", "0,00", "0,00", "201,00"));
}

TEST_F(BalancoOpcoesDividaTest, TheBalanceSheetsInternalDebtFollowsTheSameValues) {
    for (const bool movimentos : {false, true}) {
        SCOPED_TRACE(movimentos ? "movements" : "stored");
        const QByteArray blp =
            Gera("BLP", movimentos, [](TDmArqsBase &d, const TOpcoesDividaFundada &o) {
                TOpcoesBalancoBLP b;
                b.Divida = o;
                GeraBalancoBLP(d, b);
            });
        // the debt's pair ("02", "06"): 1000 before, the current balance after
        const QString esperado = Reg({"10", "02", "06", V16("1000,00"), V16(movimentos ? "1038,00" : "201,00")});
        bool achou = false;
        for (const QString &l : Linhas("BLP2026.txt"))
            if (l.startsWith(QStringLiteral("100206"))) {
                achou = true;
                EXPECT_EQ(l.left(esperado.size()), esperado);
            }
        EXPECT_TRUE(achou) << blp.toStdString();
    }
}

TEST_F(BalancoOpcoesDividaTest, RepTakesTheDebtOfTheBalanceSheetWithTheSameOption) {
    // Nothing but the debt: the net position is minus the debt, before and after.
    for (const bool movimentos : {false, true}) {
        SCOPED_TRACE(movimentos ? "movements" : "stored");
        Gera("REP", movimentos, [](TDmArqsBase &d, const TOpcoesDividaFundada &o) { GeraBalancoREP(d, o); });
        const QString l = Linhas("REP2026.txt").value(0);
        ASSERT_EQ(l.size(), 68);
        EXPECT_EQ(l.mid(26, 18), "02" + V16("1000,00"));
        EXPECT_EQ(l.mid(44, 18), "02" + V16(movimentos ? "1038,00" : "201,00"));
    }
}

TEST(BalancoOpcoesBlp, TheGuidanceWithTheNoteOnTheControlAccounts) {
    const QString nota = TextoRegrasTipoContaBLP(true);
    EXPECT_TRUE(nota.startsWith(TextoRegrasTipoContaBLP()));
    EXPECT_EQ(TextoRegrasTipoContaBLP(false), TextoRegrasTipoContaBLP());
    // 22 lines: the 19 of the rules, an empty one, the two of the note (the last without line break)
    const QStringList linhas = nota.split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 22);
    EXPECT_EQ(linhas[18], "Tipo Lançamento 02, Tipo Conta 09 ==> <Sem Filtro>");
    EXPECT_EQ(linhas[19], "");
    EXPECT_EQ(linhas[20], "(*) É descontado da conta \"237110100\" o saldo da conta \"631710000\" ");
    EXPECT_EQ(linhas[21], "     É descontado da conta \"237110200\" o saldo da conta \"631100000\" ");
}

} // namespace
