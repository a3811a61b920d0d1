// The 2020 court bank-account codes (their expression texts and what the database makes of them on
// register rows) and the bank files CTB, TRB and TFR of 2020, byte for byte from their rules.
#include "generation/year2020/ContasTCE2020.h"
#include "generation/support/ReceitasFixture.h"
#include "generation/year2020/Fixture2020.h"

#include <QRegularExpression>

namespace {

// Blanks and line breaks between the pieces carry no meaning: one blank each.
QString Pecas(const QString &s) {
    return s.simplified();
}

TEST(ContasTCE2020, BankExpressionsTestCashThenFiveExactCodesThenTheInvestmentPrefixes) {
    const TRegrasContasTCE r = RegrasContasTCE2020();
    const QString lista =
        QStringLiteral("IN ('114110901', '114110902', '114111201', '114111301', '111115001')");
    const QString invest =
        QStringLiteral("(D.BALCO_TCE STARTING WITH '114' OR D.BALCO_TCE STARTING WITH '111115003')");
    EXPECT_EQ(Pecas(SqlBancoTCE("C", "D", "BANCO", "", r)),
              "CASE WHEN D.BALCO_TCE STARTING WITH '1111101' THEN '999' WHEN D.BALCO_TCE " + lista +
                  " THEN '888' WHEN " + invest + " THEN '777' ELSE C.BANCO END AS BANCO");
    // a fallback wraps the register column; the 888 and 777 accounts are numbered by their chart code
    EXPECT_EQ(Pecas(SqlContaTCE("C", "D", "CONTA", "'0'", r)),
              "CASE WHEN D.BALCO_TCE STARTING WITH '1111101' THEN '999999999999' WHEN D.BALCO_TCE " + lista +
                  " THEN D.BALCO_TCE WHEN " + invest + " THEN D.BALCO_TCE ELSE COALESCE(C.CONTA_XML, '0') END "
                  "AS CONTA");
    // blanks only: no alias, no fallback (the GROUP BY copy)
    const QString dv = SqlDvContaTCE("C", "D", "   ", "  ", r);
    EXPECT_TRUE(dv.endsWith("ELSE C.DV_CONTA_XML END ")) << dv.toStdString();
    EXPECT_FALSE(dv.contains(" AS ")) << dv.toStdString();
    EXPECT_EQ(Pecas(SqlAgenciaTCE("C", "D", "AGENCIA", "", r)).count("'8888'"), 1);
    const QString tipo = Pecas(SqlTipoContaTCE("D", "TIPOCONTA", r));
    EXPECT_TRUE(tipo.startsWith("CASE WHEN D.BALCO_TCE STARTING WITH '1111101' THEN '03' WHEN D.BALCO_TCE "
                                "STARTING WITH '111115001' THEN '04'"))
        << tipo.toStdString();
    EXPECT_EQ(tipo.count(" WHEN "), 17);
    EXPECT_TRUE(tipo.endsWith("WHEN D.BALCO_TCE STARTING WITH '1111150' THEN '02' ELSE '01' END AS TIPOCONTA"))
        << tipo.toStdString();
    // the subtype of type 4 is no longer told by the FUNDEB name
    EXPECT_FALSE(SqlSubtipoTCE("K", "X", "J.ENTIDADEDESTINO", "SUBTIPO", r).contains("FUNDEB"));
    EXPECT_TRUE(SqlSubtipoTCE("K", "X", "J.ENTIDADEDESTINO", "SUBTIPO").contains("FUNDEB"));
}

TEST(ContasTCE2020, TransferSourcesAreCompatibleOnlyInTheirFivePairs) {
    const struct {
        const char *origem, *destino;
        bool aceita;
    } casos[] = {{"1.00", "1.01", true},  {"1.00", "1.02", true},  {"1.01", "1.00", true},
                 {"1.01", "1.02", true},  {"1.02", "1.00", true},  {"1.02", "1.01", true},
                 {"1.18", "1.19", true},  {"1.19", "1.18", true},  {"1.00", "1.00", false},
                 {"1.00", "1.07", false}, {"1.18", "1.00", false}, {"1.19", "1.19", false},
                 {"2.00", "2.01", false}, {"", "", false}};
    for (const auto &c : casos)
        EXPECT_EQ(FontesCompativeis(c.origem, c.destino), c.aceita) << c.origem << " -> " << c.destino;
}

class Mensal2020BTest : public Teste2020Base {
protected:
    void SetUp() override {
        Teste2020Base::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
    }
    // A detail of account `descon` under the chart code `balco`, source 1/`codigo`/000; its stored court
    // columns (bank 5, account 55555, type 05) are what 2020 never reads.
    void Detalhe(int pk, int descon, const QVariant &balco, const char *codigo = "00") {
        DetalheContaBancaria(pk, descon, QString::number(descon), pk % 100, "55555",
                             {{"BALCO_TCE", balco}, {"FONCODIGO", codigo}, {"BANCO_TCE", "5"}, {"TIPOCONTA_TCE", "05"}});
    }
    void Transferencia(int pk, int origem, int destino, const QDate &data, const char *valor) {
        Teste2020Base::Transferencia(
            pk, data, valor,
            {{"FK_FK_TRANSFERENCIA_CONTADORIG", origem}, {"FK_FK_TRANSFERENCIA_CONTADDEST", destino}});
    }
    // bank|agency|account|digit|type of detail `pk` as the 2020 builders compute them (fallbacks
    // '0', '0', '-1' when `padrao`).
    QString Codigos(int pk, bool padrao = true) {
        const TRegrasContasTCE r = RegrasContasTCE2020();
        const QString c = QStringLiteral("C"), d = QStringLiteral("D");
        auto p = [&](const char *v) { return padrao ? QString::fromLatin1(v) : QString(); };
        const QString sql =
            QStringLiteral("SELECT COALESCE(%1, 'null') || '|' || COALESCE(%2, 'null') || '|' || COALESCE(%3, "
                           "'null') || '|' || COALESCE(%4, 'null') || '|' || %5 FROM DESCON_DETALHE D JOIN "
                           "DESCON C ON C.PK_DESCON = D.FK_DESCON WHERE D.PK_DESCON_DETALHE = %6")
                .arg(SqlBancoTCE(c, d, "", p(""), r), SqlAgenciaTCE(c, d, "", p("'0'"), r),
                     SqlContaTCE(c, d, "", p("'0'"), r), SqlDvContaTCE(c, d, "", p("'-1'"), r),
                     SqlTipoContaTCE(d, "", r))
                .arg(pk);
        return conn->ExecSQLScalar(sql).toString();
    }
};

TEST_F(Mensal2020BTest, BuildersGiveTheCourtCodesOfEachKindOfDetail) {
    ContaBancaria(10, "10", 2020);
    ContaBancaria(20, "20", 2020, {{"AGENCIA_XML", QVariant()}, {"DV_CONTA_XML", QVariant()}});
    const struct {
        int pk, conta;
        QVariant balco;
        const char *esperado;
    } casos[] = {
        {1, 10, "111115001", "888|8888|111115001|8|04"},
        {2, 10, "114110901", "888|8888|114110901|8|04"},
        // longer than one of the five exact codes: a 777 by the 114 prefix, typed by its prefix
        {3, 10, "1141109015", "777|7777|1141109015|7|04"},
        {4, 10, "114110999", "777|7777|114110999|7|02"},
        {5, 10, "111115003", "777|7777|111115003|7|05"},
        {6, 10, "111115020", "001|0012|12345|1|02"},
        {7, 10, "111110105", "999|9999|999999999999|9|03"},
        {8, 10, QVariant(), "001|0012|12345|1|01"},
        {9, 10, "111120100", "001|0012|12345|1|01"},
        // a null agency and digit take the fallbacks
        {10, 20, "111120100", "001|0|12345|-1|01"},
    };
    for (const auto &c : casos)
        Detalhe(c.pk, c.conta, c.balco);
    for (const auto &c : casos)
        EXPECT_EQ(Codigos(c.pk), c.esperado) << c.pk;
    // without a fallback the null agency stays null
    EXPECT_EQ(Codigos(10, false), "001|null|12345|null|01");
}

// Every prefix of the account-type table against a register row: the type by the first prefix the
// court code begins with, the bank codes by the five exact codes, else by the investment prefixes.
TEST_F(Mensal2020BTest, EveryKindOfCourtAccountIsTypedByTheFirstPrefixItBeginsWith) {
    ContaBancaria(10, "10", 2020);
    const struct {
        int pk;
        const char *balco, *esperado;
    } casos[] = {
        {1, "114110902", "888|8888|114110902|8|04"},
        {2, "114111201", "888|8888|114111201|8|04"},
        {3, "114111301", "888|8888|114111301|8|04"},
        // the longer prefixes of 1141109 before it
        {4, "1141109040", "777|7777|1141109040|7|05"},
        {5, "114110905", "777|7777|114110905|7|05"},
        {6, "114110906", "777|7777|114110906|7|05"},
        {7, "114110907", "777|7777|114110907|7|05"},
        {8, "114110908", "777|7777|114110908|7|05"},
        {9, "114110903", "777|7777|114110903|7|02"},
        {10, "114111000", "777|7777|114111000|7|05"},
        {11, "114111101", "777|7777|114111101|7|05"},
        {12, "114111102", "777|7777|114111102|7|01"},
        {13, "114111401", "777|7777|114111401|7|02"},
        // an investment prefix of no type
        {14, "114210100", "777|7777|114210100|7|01"},
        // typed by its prefix, but not one of the five exact codes nor of the investment prefixes: the
        // account's own bank data
        {15, "1111150019", "001|0012|12345|1|04"},
        // longer than 111115003, still of its investment prefix
        {16, "1111150039", "777|7777|1111150039|7|05"},
        {17, "111110101", "999|9999|999999999999|9|03"},
    };
    for (const auto &c : casos)
        Detalhe(c.pk, 10, c.balco);
    for (const auto &c : casos)
        EXPECT_EQ(Codigos(c.pk), c.esperado) << c.balco;
}

TEST_F(Mensal2020BTest, SubtypeAndSequenceOfAnExtraBudgetTransfer) {
    const TRegrasContasTCE r = RegrasContasTCE2020();
    // entity type and stored subtype / sequence of a sheet, the other entity numbered 7
    auto calcula = [&](int tipo, const char *subtipo, const char *seq) {
        const QString sql =
            QStringLiteral("SELECT %1 || '|' || %2 FROM (SELECT CAST(%3 AS INTEGER) AS TIPO FROM RDB$DATABASE) K, "
                           "(SELECT CAST(%4 AS VARCHAR(3)) AS SUBTIPO_TCE, CAST(%5 AS VARCHAR(3)) AS SEQ_TCE FROM "
                           "RDB$DATABASE) X")
                .arg(SqlSubtipoTCE("K", "X", "7", "", r), SqlSeqTCE("K", "X", ""))
                .arg(tipo)
                .arg(subtipo ? QStringLiteral("'%1'").arg(QLatin1String(subtipo)) : QStringLiteral("NULL"),
                     seq ? QStringLiteral("'%1'").arg(QLatin1String(seq)) : QStringLiteral("NULL"));
        return conn->ExecSQLScalar(sql).toString();
    };
    EXPECT_EQ(calcula(2, nullptr, nullptr), "001|001");
    EXPECT_EQ(calcula(4, nullptr, nullptr), "002|000");
    EXPECT_EQ(calcula(12, nullptr, nullptr), "003|002");
    EXPECT_EQ(calcula(3, nullptr, nullptr), "907|000");
    EXPECT_EQ(calcula(3, "005", "004"), "005|004");
}

// The subtype of another kind of entity is 9 and its number padded to two characters: a longer number is
// cut to its first two (123 gives 912), a one-digit one padded (5 gives 905).
TEST_F(Mensal2020BTest, SubtypeOfAnotherEntityKindTakesTheFirstTwoCharactersOfItsNumber) {
    const TRegrasContasTCE r = RegrasContasTCE2020();
    for (const auto &[numero, esperado] : {std::pair{"123", "912"}, std::pair{"5", "905"}}) {
        const QString sql =
            QStringLiteral("SELECT %1 FROM (SELECT CAST(11 AS INTEGER) AS TIPO FROM RDB$DATABASE) K, (SELECT "
                           "CAST(NULL AS VARCHAR(3)) AS SUBTIPO_TCE FROM RDB$DATABASE) X")
                .arg(SqlSubtipoTCE("K", "X", QStringLiteral("CAST(%1 AS INTEGER)").arg(QLatin1String(numero)), "", r));
        EXPECT_EQ(conn->ExecSQLScalar(sql).toString(), QLatin1String(esperado)) << numero;
    }
}

TEST_F(Mensal2020BTest, BankFilesOfAMonthWithoutAccountsHoldTheirTrailerAlone) {
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB", "TRB", "TFR"}));
    EXPECT_EQ(Saida("CTB0320.txt"), Arquivo({"99" + Brancos(88) + "000001"}));
    EXPECT_EQ(Saida("TRB0320.txt"), Arquivo({"99" + Brancos(69) + "000001"}));
    EXPECT_EQ(Saida("TFR0320.txt"), Arquivo({"99" + Brancos(51) + "000001"}));
}

TEST_F(Mensal2020BTest, CtbComputesTheCodesAndLeavesClosedAndUnitlessAccountsToTheBalances) {
    // 10: an ordinary account; 20 and 25: cash of one unit (one court account); 30: closed on the
    // month's last day; 40: no executing unit
    ContaBancaria(10, "10", 2020);
    ContaBancaria(20, "20", 2020);
    ContaBancaria(25, "25", 2020);
    ContaBancaria(30, "30", 2020, {{"CONTA_XML", "777"}, {"DATA_ENCERRA", QDate(2020, 3, 31)}});
    ContaBancaria(40, "40", 2020, {{"CONTA_XML", "4444"}, {"CODLOCC", " "}, {"FK_TABUNIDADE", QVariant()}});
    Detalhe(101, 10, "111120100");
    Detalhe(201, 20, "111110101");
    Detalhe(251, 25, "111110102");
    Detalhe(301, 30, "111120100");
    Detalhe(401, 40, "111120100");
    MovimentoBanco(1, 101, QDate(2020, 1, 1), "500", "0");
    MovimentoBanco(2, 101, QDate(2020, 3, 10), "300.50", "0");
    MovimentoBanco(3, 101, QDate(2020, 3, 11), "0", "50");
    MovimentoBanco(4, 201, QDate(2020, 3, 5), "100", "0");
    MovimentoBanco(5, 251, QDate(2020, 3, 6), "20", "0");
    MovimentoBanco(6, 301, QDate(2020, 3, 2), "10", "0");
    MovimentoBanco(7, 401, QDate(2020, 3, 3), "5", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QString caixa = QStringLiteral("01") + "02" + "999" + "9999" + "999999999999" + "9" + "03";
    EXPECT_EQ(Saida("CTB0320.txt"),
              Arquivo({Reg({"10", conta, "0000000500,00", "0000000300,50", "0000000050,00", "0000000750,50",
                            Brancos(10), "000001"}),
                       Reg({"11", conta, "100000", "0000000500,00", "0000000300,50", "0000000050,00",
                            "00000000000750,50", "000002"}),
                       Reg({"10", caixa, zero, "0000000120,00", zero, "0000000120,00", Brancos(10), "000003"}),
                       Reg({"11", caixa, "100000", zero, "0000000120,00", zero, "00000000000120,00", "000004"}),
                       // the unitless account under unit 0; the closed one in its unit's balances
                       Reg({"90", "01", "00", zero, zero, zero, zero, "0000000005,00", zero, Brancos(6), "000005"}),
                       Reg({"91", "01", "00", "100000", zero, zero, zero, zero, "0000000005,00", zero, "000006"}),
                       Reg({"90", "01", "02", zero, "0000000500,00", zero, "0000000120,00", "0000000760,50", zero,
                            Brancos(6), "000007"}),
                       Reg({"91", "01", "02", "100000", zero, "0000000500,00", zero, "0000000120,00",
                            "0000000760,50", zero, "000008"}),
                       Trailer(88, 9)}));
    for (const QString &l : Linhas("CTB0320.txt"))
        EXPECT_EQ(l.size(), 96);
    EXPECT_EQ(Log(*g), QStringList({"M.CTB.0004|E|CTB0320.txt|1|Campo \"Unidade Executora\" da Conta Bancária "
                                    "40 não pode ser vazio"}));
}

// CTB of account 10 (bank 001, agency 0012, account 12345-1, type 01) in unit 02 with the 300,00 of the
// month on source 100000, and its body's and unit's balances.
QStringList CtbDaConta10Com300NaUnidade02() {
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    return QStringList(
        {Reg({"10", conta, zero, "0000000300,00", zero, "0000000300,00", Brancos(10), "000001"}),
         Reg({"11", conta, "100000", zero, "0000000300,00", zero, "00000000000300,00", "000002"}),
         Reg({"90", "01", "02", zero, zero, zero, zero, "0000000300,00", zero, Brancos(6), "000003"}),
         Reg({"91", "01", "02", "100000", zero, zero, zero, zero, "0000000300,00", zero, "000004"}),
         Trailer(88, 5)});
}

// An account's unit is the one its executing unit's code (CODLOCC) names, not its unit key: account 10
// keeps the key of unit 01 (code 1) but the executing unit 01002, so its records and its body's balances
// are all of unit 02.
TEST_F(Mensal2020BTest, CtbFindsTheUnitOfAnAccountByItsExecutingUnitCode) {
    ContaBancaria(10, "10", 2020, {{"FK_TABUNIDADE", 1}});
    Detalhe(101, 10, "111120100");
    MovimentoBanco(1, 101, QDate(2020, 3, 10), "300", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    EXPECT_EQ(Linhas("CTB0320.txt"), CtbDaConta10Com300NaUnidade02());
}

// Found by their codes, a detail's entries are those of its own database: the second database holds
// entries under the same account and sub-account codes, 40.00 under those of detail 101 and 7.00 under
// those of detail 102. Neither counts for account 10, and detail 102, of binding group 500 without an
// entry of its own, stays out of the sources.
TEST_F(Mensal2020BTest, CtbFindsTheEntriesOfADetailByItsCodesInItsOwnDatabase) {
    ContaBancaria(10, "10", 2020);
    Detalhe(101, 10, "111120100");
    Detalhe(102, 10, "111120100");
    Exec("UPDATE DESCON_DETALHE SET VINGRUPO = '500' WHERE PK_DESCON_DETALHE = 102");
    MovimentoBanco(1, 101, QDate(2020, 3, 10), "300", "0");
    Exec("INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (2, 2, '10', 1, '2020-03-12', 40, 0)");
    Exec("INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (2, 3, '10', 2, '2020-03-12', 7, 0)");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    EXPECT_EQ(Linhas("CTB0320.txt"), CtbDaConta10Com300NaUnidade02());
}

// The investment details are numbered by their chart code whatever court detail (DETALHE_TCE) they hold:
// 114110901, one of the five exact codes (888, type 04), and 114110999, of the 114 group otherwise (777,
// typed 02 by its prefix 1141109), both with the court detail 987654, in their records "10" and "11".
TEST_F(Mensal2020BTest, CtbNumbersAnInvestmentDetailByItsChartCodeWhateverItsCourtDetail) {
    ContaBancaria(40, "40", 2020);
    ContaBancaria(50, "50", 2020);
    Detalhe(401, 40, "114110901");
    Detalhe(501, 50, "114110999");
    Exec("UPDATE DESCON_DETALHE SET DETALHE_TCE = '987654' WHERE PK_DESCON_DETALHE IN (401, 501)");
    MovimentoBanco(1, 401, QDate(2020, 3, 10), "10", "0");
    MovimentoBanco(2, 501, QDate(2020, 3, 11), "20", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    QStringList contas; // record type and bank to account type of each "10" and "11"
    for (const QString &l : Linhas("CTB0320.txt"))
        if (l.startsWith(u"10") || l.startsWith(u"11"))
            contas << l.left(2) + u'|' + l.mid(6, 22);
    contas.sort();
    const QString c777 = QStringLiteral("777") + "7777" + "000114110999" + "7" + "02";
    const QString c888 = QStringLiteral("888") + "8888" + "000114110901" + "8" + "04";
    EXPECT_EQ(contas, QStringList({"10|" + c777, "10|" + c888, "11|" + c777, "11|" + c888}));
}

TEST_F(Mensal2020BTest, CtbListsAccountsWithoutEntriesAndTellsDiscountsByCaseOnlyInTheAccountRecord) {
    // account 10: detail 101 of source 1/00/000 and 102 of binding group 500, which never moved;
    // account 50: a detail without entries
    ContaBancaria(10, "10", 2020);
    ContaBancaria(50, "50", 2020, {{"CONTA_XML", "5555"}});
    Detalhe(101, 10, "111120100");
    Detalhe(102, 10, "111120100");
    Exec("UPDATE DESCON_DETALHE SET VINGRUPO = '500' WHERE PK_DESCON_DETALHE = 102");
    Detalhe(501, 50, "111120100");
    MovimentoBanco(1, 101, QDate(2020, 3, 2), "200", "0");
    // a discount's document in small letters: the account record reads it upper-cased
    MovimentoBanco(2, 101, QDate(2020, 3, 3), "40", "0");
    Exec("UPDATE ORDCAI SET CHEQN = 'desconto 7' WHERE REG = 2");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta10 = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QString conta50 = QStringLiteral("01") + "02" + "001" + "0012" + "000000005555" + "1" + "01";
    EXPECT_EQ(Linhas("CTB0320.txt"),
              QStringList({Reg({"10", conta10, zero, "0000000200,00", zero, "0000000200,00", Brancos(10), "000001"}),
                           Reg({"11", conta10, "100000", zero, "0000000240,00", zero, "00000000000240,00",
                                "000002"}),
                           Reg({"10", conta50, zero, zero, zero, zero, Brancos(10), "000003"}),
                           Reg({"11", conta50, "100000", zero, zero, zero, "00000000000000,00", "000004"}),
                           Reg({"90", "01", "02", zero, zero, zero, zero, "0000000240,00", zero, Brancos(6),
                                "000005"}),
                           Reg({"91", "01", "02", "100000", zero, zero, zero, zero, "0000000240,00", zero,
                                "000006"}),
                           Trailer(88, 7)}));
}

// A transfer between two details of one court account and source is a movement like any other: the
// 100.00 that leaves detail 101 for detail 102 is an exit and an entry of the account and of its source.
TEST_F(Mensal2020BTest, CtbCountsATransferInsideOneCourtAccountAndSource) {
    ContaBancaria(10, "10", 2020);
    Detalhe(101, 10, "111120100");
    Detalhe(102, 10, "111120100");
    MovimentoBanco(1, 101, QDate(2020, 3, 2), "500", "0");
    Transferencia(1, 101, 102, QDate(2020, 3, 5), "100");
    MovimentoBanco(2, 101, QDate(2020, 3, 5), "0", "100", 1);
    MovimentoBanco(3, 102, QDate(2020, 3, 5), "100", "0", 1);
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta10 = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Linhas("CTB0320.txt"),
              QStringList({Reg({"10", conta10, zero, "0000000600,00", "0000000100,00", "0000000500,00", Brancos(10),
                                "000001"}),
                           Reg({"11", conta10, "100000", zero, "0000000600,00", "0000000100,00",
                                "00000000000500,00", "000002"}),
                           Reg({"90", "01", "02", zero, zero, zero, zero, "0000000500,00", zero, Brancos(6),
                                "000003"}),
                           Reg({"91", "01", "02", "100000", zero, zero, zero, zero, "0000000500,00", zero,
                                "000004"}),
                           Trailer(88, 5)}));
}

// An account registered after the month (on 5 April) is listed in March all the same, and its detail
// whose only movement is the empty balance carried over on 1 January keeps its source record: neither
// the register's date nor an empty movement takes an account or a source out.
TEST_F(Mensal2020BTest, CtbListsAnAccountRegisteredAfterTheMonthAndASourceWithAnEmptyBalanceCarriedOver) {
    ContaBancaria(60, "60", 2020, {{"CONTA_XML", "6666"}, {"DTLAN", QDate(2020, 4, 5)}});
    Detalhe(601, 60, "111120100");
    MovimentoBanco(1, 601, QDate(2020, 1, 1), "0", "0");
    Exec("UPDATE ORDCAI SET NOME = 'Saldo de Balanco' WHERE REG = 1");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta60 = QStringLiteral("01") + "02" + "001" + "0012" + "000000006666" + "1" + "01";
    EXPECT_EQ(Linhas("CTB0320.txt"),
              QStringList({Reg({"10", conta60, zero, zero, zero, zero, Brancos(10), "000001"}),
                           Reg({"11", conta60, "100000", zero, zero, zero, "00000000000000,00", "000002"}),
                           Reg({"90", "01", "02", zero, zero, zero, zero, zero, zero, Brancos(6), "000003"}),
                           Reg({"91", "01", "02", "100000", zero, zero, zero, zero, zero, zero, "000004"}),
                           Trailer(88, 5)}));
}

// The source of "11" and "91" is the detail's group, code and binding group joined as stored: the code
// 869 gives "1869000", too long for the six digits, whose first six are written (the core logs each cut).
TEST_F(Mensal2020BTest, CtbWritesTheSourceAsStoredAndCutsTheCode869ToItsFirstSixDigits) {
    ContaBancaria(10, "10", 2020);
    Detalhe(101, 10, "111120100", "869");
    MovimentoBanco(1, 101, QDate(2020, 3, 10), "10", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QStringList l = Linhas("CTB0320.txt");
    ASSERT_EQ(l.size(), 5) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[1].left(2) + l[1].mid(28, 6), "11186900");
    EXPECT_EQ(l[3].left(2) + l[3].mid(6, 6), "91186900");
    EXPECT_EQ(Log(*g).filter(QStringLiteral("TAM.CTB")).size(), 2) << Log(*g).join(u'\n').toStdString();
}

// A detail finds its register account by the account code and its movements by the account and
// sub-account codes: a detail that lost its key to the register, with a movement that lost its key to
// the detail, is still the account's, with its movement.
TEST_F(Mensal2020BTest, CtbFindsTheAccountAndTheMovementsOfADetailByTheirCodes) {
    ContaBancaria(10, "10", 2020);
    Detalhe(101, 10, "111120100");
    MovimentoBanco(1, 101, QDate(2020, 3, 2), "200", "0");
    Exec("UPDATE DESCON_DETALHE SET FK_DESCON = NULL WHERE PK_DESCON_DETALHE = 101");
    Exec("UPDATE ORDCAI SET FK_DESCON_DETALHE = NULL WHERE REG = 1");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta10 = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Linhas("CTB0320.txt"),
              QStringList({Reg({"10", conta10, zero, "0000000200,00", zero, "0000000200,00", Brancos(10), "000001"}),
                           Reg({"11", conta10, "100000", zero, "0000000200,00", zero, "00000000000200,00",
                                "000002"}),
                           Reg({"90", "01", "02", zero, zero, zero, zero, "0000000200,00", zero, Brancos(6),
                                "000003"}),
                           Reg({"91", "01", "02", "100000", zero, zero, zero, zero, "0000000200,00", zero,
                                "000004"}),
                           Trailer(88, 5)}));
}

// A cash account closed on the month's last day has no share in its court account's "10", but the
// details by source take no closing date: its source is listed under the open cash account of the same
// court codes, with its movements, and the balances of the body and unit count it.
TEST_F(Mensal2020BTest, CtbListsTheSourceOfAClosedAccountUnderTheOpenAccountOfItsCodes) {
    ContaBancaria(20, "20", 2020);
    ContaBancaria(25, "25", 2020, {{"DATA_ENCERRA", QDate(2020, 3, 31)}});
    Detalhe(201, 20, "111110101");
    Detalhe(251, 25, "111110102", "05");
    MovimentoBanco(1, 201, QDate(2020, 3, 5), "100", "0");
    MovimentoBanco(2, 251, QDate(2020, 2, 7), "5", "0");
    MovimentoBanco(3, 251, QDate(2020, 3, 6), "20", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString caixa = QStringLiteral("01") + "02" + "999" + "9999" + "999999999999" + "9" + "03";
    QStringList l = Linhas("CTB0320.txt");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", caixa, zero, "0000000100,00", zero, "0000000100,00", Brancos(10), "000001"}));
    QStringList fontes = {l[1].left(90), l[2].left(90)};
    fontes.sort();
    EXPECT_EQ(fontes, QStringList({Reg({"11", caixa, "100000", zero, "0000000100,00", zero, "00000000000100,00"}),
                                   Reg({"11", caixa, "105000", "0000000005,00", "0000000020,00", zero,
                                        "00000000000025,00"})}));
    EXPECT_EQ(l[3], Reg({"90", "01", "02", zero, zero, zero, "0000000125,00", zero, zero, Brancos(6), "000004"}));
    EXPECT_EQ(l[6], Trailer(88, 7));
}

// February of the leap year: its 29th day is in the month, the first of March is not; the entry of
// the exercise's first day opens the balance of every month after January and is no inflow; an account
// closed on the 29th is closed for February, one closed on the first of March is still open.
TEST_F(Mensal2020BTest, CtbFebruaryEndsOnItsTwentyNinthDay) {
    ContaBancaria(10, "10", 2020);
    ContaBancaria(30, "30", 2020, {{"CONTA_XML", "777"}, {"DATA_ENCERRA", QDate(2020, 2, 29)}});
    ContaBancaria(35, "35", 2020, {{"CONTA_XML", "888"}, {"DATA_ENCERRA", QDate(2020, 3, 1)}});
    Detalhe(101, 10, "111120100");
    Detalhe(301, 30, "111120100");
    Detalhe(351, 35, "111120100");
    Exec("UPDATE DESCON_DETALHE SET SALDOINICIAL = 999");
    MovimentoBanco(1, 101, QDate(2020, 1, 1), "500", "0");
    MovimentoBanco(2, 101, QDate(2020, 1, 31), "100", "0");
    MovimentoBanco(3, 101, QDate(2020, 2, 29), "40", "0");
    MovimentoBanco(4, 101, QDate(2020, 2, 29), "0", "10");
    MovimentoBanco(5, 101, QDate(2020, 3, 1), "7", "0");
    MovimentoBanco(6, 301, QDate(2020, 2, 3), "11", "0");
    MovimentoBanco(7, 351, QDate(2020, 2, 29), "13", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}, QStringLiteral("02 - FEVEREIRO")));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta10 = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QString conta35 = QStringLiteral("01") + "02" + "001" + "0012" + "000000000888" + "1" + "01";
    EXPECT_EQ(Linhas("CTB0220.txt"),
              QStringList(
                  {Reg({"10", conta10, "0000000600,00", "0000000040,00", "0000000010,00", "0000000630,00",
                        Brancos(10), "000001"}),
                   Reg({"11", conta10, "100000", "0000000600,00", "0000000040,00", "0000000010,00",
                        "00000000000630,00", "000002"}),
                   Reg({"10", conta35, zero, "0000000013,00", zero, "0000000013,00", Brancos(10), "000003"}),
                   Reg({"11", conta35, "100000", zero, "0000000013,00", zero, "00000000000013,00", "000004"}),
                   // the balances: the first day's 500; at the month's end every account's
                   Reg({"90", "01", "02", zero, "0000000500,00", zero, zero, "0000000654,00", zero,
                        Brancos(6), "000005"}),
                   Reg({"91", "01", "02", "100000", zero, "0000000500,00", zero, zero, "0000000654,00", zero,
                        "000006"}),
                   Trailer(88, 7)}));
}

// A negative amount in the cash book's credit column is money out of the account and a negative debit
// money into it: 100 in and 40 out, a credit of -15 and a debit of -7 give 107 in, 55 out and 52 at the
// month's end.
TEST_F(Mensal2020BTest, CtbANegativeCreditIsAnOutflowAndANegativeDebitAnInflow) {
    ContaBancaria(10, "10", 2020);
    Detalhe(101, 10, "111120100");
    MovimentoBanco(1, 101, QDate(2020, 3, 2), "100", "0");
    MovimentoBanco(2, 101, QDate(2020, 3, 3), "0", "40");
    MovimentoBanco(3, 101, QDate(2020, 3, 4), "-15", "0");
    MovimentoBanco(4, 101, QDate(2020, 3, 5), "0", "-7");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QStringList l = Linhas("CTB0320.txt");
    ASSERT_GE(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", conta, zero, "0000000107,00", "0000000055,00", "0000000052,00", Brancos(10),
                         "000001"}));
    EXPECT_EQ(l[1], Reg({"11", conta, "100000", zero, "0000000107,00", "0000000055,00", "00000000000052,00",
                         "000002"}));
}

// A register account without any of its bank data is told field by field before any record, each at
// line 1; an account of ledger "3111" is not checked.
TEST_F(Mensal2020BTest, CtbTellsEachMissingBankFieldOfARegisterAccountBeforeTheRecords) {
    const QVariantMap vazia{{"AGENCIA_XML", " "}, {"CONTA_XML", QVariant()}, {"DV_CONTA_XML", ""},
                            {"CODLOCC", " "}, {"FK_TABUNIDADE", QVariant()}};
    ContaBancaria(10, "10", 2020, vazia);
    QVariantMap controle = vazia;
    controle.insert(QStringLiteral("BALCO"), QStringLiteral("311110000"));
    ContaBancaria(11, "11", 2020, controle);
    ContaBancaria(20, "20", 2020);
    Detalhe(201, 20, "111120100");
    MovimentoBanco(1, 201, QDate(2020, 3, 5), "100", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString sol = QStringLiteral("|Entre no Vazadu Zorodi > Menu Conta Corrente > 1 - Manutenção e informe");
    const QStringList log = Log(*g, true);
    EXPECT_EQ(log, QStringList({"M.CTB.0001|E|CTB0320.txt|1|Campo \"Agência\" do ZUV não pode ser vazio para a "
                                "Conta Bancária 10" + sol,
                                "M.CTB.0002|E|CTB0320.txt|1|Campo \"Conta Corrente\" do ZUV não pode ser vazio "
                                "para a Conta Bancária 10" + sol,
                                "M.CTB.0003|E|CTB0320.txt|1|Campo \"Digito da Conta Corrente\" do ZUV não pode "
                                "ser vazio para a Conta Bancária 10" + sol,
                                "M.CTB.0004|E|CTB0320.txt|1|Campo \"Unidade Executora\" da Conta Bancária 10 não "
                                "pode ser vazio" + sol}))
        << log.join(u'\n').toStdString();
    EXPECT_TRUE(Linhas("CTB0320.txt").value(0).startsWith(QLatin1String("10"))) << Linhas("CTB0320.txt").join(u'\n').toStdString();
}

// The fund 41 shares the city hall's court code 1: its account 60 on unit 01002 computes the court account
// of the city hall's account 10, its account 70 another one of the same body and unit.
TEST_F(Mensal2020BTest, CtbSumsTheDetailsOfEveryEntityOfTheSameCodesUnderTheRunsAccounts) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    ContaBancaria(10, "10", 2020);
    ContaBancaria(60, "60", 2020, {{"EMPRESA", 41}});
    ContaBancaria(70, "70", 2020, {{"EMPRESA", 41}, {"CONTA_XML", "9999"}});
    for (int conta : {10, 60, 70})
        Detalhe(conta * 10 + 1, conta, "111120100");
    // detail, day of 2020, amount in, amount out
    const struct {
        int detalhe;
        QDate data;
        const char *credito, *debito;
    } movimentos[] = {{101, QDate(2020, 2, 3), "100", "0"},  {101, QDate(2020, 3, 10), "300", "0"},
                      {601, QDate(2020, 2, 5), "40", "0"},   {601, QDate(2020, 3, 12), "60", "0"},
                      {601, QDate(2020, 3, 13), "0", "10"},  {701, QDate(2020, 3, 15), "77", "0"}};
    int reg = 0;
    for (const auto &m : movimentos)
        MovimentoBanco(++reg, m.detalhe, m.data, m.credito, m.debito);
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Linhas("CTB0320.txt"),
              QStringList({// opening 100 + 40, in 300 + 60, out 10; account 70 is none of the city hall's
                           Reg({"10", conta, "0000000140,00", "0000000360,00", "0000000010,00", "0000000490,00",
                                Brancos(10), "000001"}),
                           Reg({"11", conta, "100000", "0000000140,00", "0000000360,00", "0000000010,00",
                                "00000000000490,00", "000002"}),
                           // the body and unit with every bank detail of theirs, account 70's too
                           Reg({"90", "01", "02", zero, zero, zero, zero, "0000000567,00", zero, Brancos(6),
                                "000003"}),
                           Reg({"91", "01", "02", "100000", zero, zero, zero, zero, "0000000567,00", zero,
                                "000004"}),
                           Trailer(88, 5)}));
}

// January: account 30 of the same court account as account 10 closed on the month's last day.
TEST_F(Mensal2020BTest, CtbOpensJanuarysAccountWithItsOpenDetailsAndItsSourcesWithEveryDetail) {
    ContaBancaria(10, "10", 2020);
    ContaBancaria(30, "30", 2020, {{"DATA_ENCERRA", QDate(2020, 1, 31)}});
    Detalhe(101, 10, "111120100");
    Detalhe(301, 30, "111120100");
    Exec("UPDATE DESCON_DETALHE SET SALDOINICIAL = 500 WHERE PK_DESCON_DETALHE = 101");
    Exec("UPDATE DESCON_DETALHE SET SALDOINICIAL = 200 WHERE PK_DESCON_DETALHE = 301");
    MovimentoBanco(1, 101, QDate(2020, 1, 10), "50", "0");
    MovimentoBanco(2, 301, QDate(2020, 1, 5), "20", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QStringList l = Linhas("CTB0120.txt");
    ASSERT_GE(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", conta, "0000000500,00", "0000000050,00", zero, "0000000050,00", Brancos(10),
                         "000001"}));
    EXPECT_EQ(l[1], Reg({"11", conta, "100000", "0000000700,00", "0000000070,00", zero, "00000000000070,00",
                         "000002"}));
}

// January opens a court account with the registered opening balances of the run's own details: the
// fund 41, of the city hall's court code, holds a detail of the same court account whose 50.00 is not
// the city hall's.
TEST_F(Mensal2020BTest, CtbOpensJanuaryWithTheOpeningBalancesOfTheRunsOwnDetails) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    ContaBancaria(10, "10", 2020);
    ContaBancaria(60, "60", 2020, {{"EMPRESA", 41}});
    Detalhe(101, 10, "111120100");
    Detalhe(601, 60, "111120100");
    Exec("UPDATE DESCON_DETALHE SET SALDOINICIAL = 300 WHERE PK_DESCON_DETALHE = 101");
    Exec("UPDATE DESCON_DETALHE SET SALDOINICIAL = 50 WHERE PK_DESCON_DETALHE = 601");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
    const QStringList l = Linhas("CTB0120.txt");
    ASSERT_GE(l.size(), 2) << l.join(u'\n').toStdString();
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(l[0].left(41), "10" + conta + "0000000300,00") << l[0].toStdString();
    EXPECT_EQ(l[1].left(47), "11" + conta + "100000" + "0000000300,00") << l[1].toStdString();
}

// January: account 10's only detail is of binding group 500 and never moved, with an opening balance of
// 100.00. The account's record "10" opens with it; the detail forms no source row, so the account has no
// "11", and that is no finding of the file; the body and unit have their "90" (of no entries) but no "91".
TEST_F(Mensal2020BTest, CtbWritesAnAccountWhoseOnlySourceNeverMovedWithoutItsSourceAndWithoutFinding) {
    ContaBancaria(10, "10", 2020);
    Detalhe(101, 10, "111120100");
    Exec("UPDATE DESCON_DETALHE SET VINGRUPO = '500', SALDOINICIAL = 100 WHERE PK_DESCON_DETALHE = 101");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Linhas("CTB0120.txt"),
              QStringList({Reg({"10", conta, "0000000100,00", zero, zero, zero, Brancos(10), "000001"}),
                           Reg({"90", "01", "02", zero, zero, zero, zero, zero, zero, Brancos(6), "000002"}),
                           Trailer(88, 3)}));
    EXPECT_EQ(Log(*g), QStringList());
}

// A detail without chart code (BALCO_TCE null) is a bank detail in the balances of "90" and "91": it is
// neither cash nor investment, and its balance is not left out of the three classes; its account is the
// register's of type 01.
TEST_F(Mensal2020BTest, CtbCountsADetailWithoutChartCodeAmongTheBankBalances) {
    ContaBancaria(10, "10", 2020);
    Detalhe(101, 10, QVariant());
    MovimentoBanco(1, 101, QDate(2020, 3, 2), "50", "0");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Linhas("CTB0320.txt"),
              QStringList({Reg({"10", conta, zero, "0000000050,00", zero, "0000000050,00", Brancos(10), "000001"}),
                           Reg({"11", conta, "100000", zero, "0000000050,00", zero, "00000000000050,00",
                                "000002"}),
                           Reg({"90", "01", "02", zero, zero, zero, zero, "0000000050,00", zero, Brancos(6),
                                "000003"}),
                           Reg({"91", "01", "02", "100000", zero, zero, zero, zero, "0000000050,00", zero,
                                "000004"}),
                           Trailer(88, 5)}));
}

// January: an account without check digit, opening its detail of source 1 with -30 and paying 20 out.
// The digit is written blank; the register check names the register's account, the balance checks the
// court account with the digit as read ("-1"), those of the account under its "10", those of the source
// under its "11".
TEST_F(Mensal2020BTest, CtbChecksTheBalancesOfAnAccountWithoutCheckDigitUnderItsRecords) {
    ContaBancaria(10, "10", 2020, {{"DV_CONTA_XML", QVariant()}});
    Detalhe(101, 10, "111120100");
    Exec("UPDATE DESCON_DETALHE SET SALDOINICIAL = -30 WHERE PK_DESCON_DETALHE = 101");
    MovimentoBanco(1, 101, QDate(2020, 1, 10), "0", "20");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"CTB"}, QStringLiteral("01 - JANEIRO")));
    const QString zero = QStringLiteral("0000000000,00");
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + " " + "01";
    const QStringList l = Linhas("CTB0120.txt");
    ASSERT_GE(l.size(), 2) << l.join(u'\n').toStdString();
    EXPECT_EQ(l[0], Reg({"10", conta, "-000000030,00", zero, "0000000020,00", "-000000020,00", Brancos(10),
                         "000001"}));
    EXPECT_EQ(l[1], Reg({"11", conta, "100000", "-000000030,00", zero, "0000000020,00", "-0000000000020,00",
                         "000002"}));
    const QString arq = QStringLiteral("|E|CTB0120.txt|");
    const QString fonte = QStringLiteral("12345--1 fonte: 1.00.000");
    EXPECT_EQ(Log(*g),
              QStringList({"M.CTB.0003" + arq + "1|Campo \"Digito da Conta Corrente\" do ZUV não pode ser vazio "
                                                "para a Conta Bancária 10",
                           "M.CTB.0005" + arq + "1|Campo \"Saldo Inicial\" não pode ser negativo/vazio para a "
                                                "Conta Bancária 12345--1",
                           "M.CTB.0006" + arq + "1|Campo \"Saldo Final\" não pode ser negativo/vazio para a "
                                                "Conta Bancária 12345--1",
                           "M.CTB.0007" + arq + "2|Não pode haver Saldo Inicial para a fonte diferente de \"2\" - "
                                                "Conta Bancária " + fonte,
                           "M.CTB.0008" + arq + "2|Saldo Inicial não pode ser negativo - Conta Bancária " + fonte,
                           "M.CTB.0009" + arq + "2|Saldo Final não pode ser negativo - Conta Bancária " + fonte}));
}

TEST_F(Mensal2020BTest, TrbChecksTheSourcesOfATransferBetweenAccounts) {
    ContaBancaria(10, "10", 2020);
    ContaBancaria(20, "20", 2020, {{"CONTA_XML", "999"}});
    Detalhe(101, 10, "111120100");
    Detalhe(201, 20, "111120100", "07");
    Transferencia(1, 101, 201, QDate(2020, 3, 6), "30");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"TRB", "TFR"}));
    const QString origem = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01" + "100000";
    EXPECT_EQ(Saida("TRB0320.txt"),
              Arquivo({Reg({"10", origem, "0000000030,00", Brancos(24), "000001"}),
                       Reg({"11", origem, "02", "001", "0012", "000000000999", "1", "01", "0000000030,00", "000002"}),
                       Trailer(69, 3)}));
    EXPECT_EQ(Saida("TFR0320.txt"), Arquivo({Trailer(51, 1)}));
    EXPECT_EQ(Log(*g),
              QStringList({"M.TRB.0001|E|TRB0320.txt|2|A transferência da Conta Bancária 12345 para a Conta "
                           "Bancária 999 está em Fonte diferente ",
                           "M.TRB.0002|E|TRB0320.txt|2|Transferência entre contas diferentes e fontes diferentes, "
                           "não são permitidas. \r\nConta Origem 12345 Fonte 100000\r\nConta Destino 999 Fonte "
                           "107000"}));
}

// The account has no check digit: read as "-1", both files write its "-".
TEST_F(Mensal2020BTest, TransfersInsideOneAccountGoToTrbByChartCodeAndToTfrBySourceWithTheDigitAsRead) {
    ContaBancaria(10, "10", 2020, {{"DV_CONTA_XML", QVariant()}});
    Detalhe(101, 10, "111120100");
    Detalhe(102, 10, "111120100", "01");
    Detalhe(103, 10, "111120200");
    // to another source under one chart code (TFR), to the same source under another chart code (TRB)
    Transferencia(1, 101, 102, QDate(2020, 3, 5), "80");
    Transferencia(2, 101, 103, QDate(2020, 3, 7), "10");
    // another month
    Transferencia(3, 101, 102, QDate(2020, 4, 1), "5");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"TRB", "TFR"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "-" + "01";
    EXPECT_EQ(Saida("TRB0320.txt"),
              Arquivo({Reg({"10", conta, "100000", "0000000010,00", Brancos(24), "000001"}),
                       Reg({"11", conta, "100000", "02", "001", "0012", "000000012345", "-", "01", "0000000010,00",
                            "000002"}),
                       Trailer(69, 3)}));
    EXPECT_EQ(Saida("TFR0320.txt"),
              Arquivo({Reg({"10", conta, "100000", "0000000080,00", Brancos(6), "000001"}),
                       Reg({"11", conta, "100000", "101000", "0000000080,00", "000002"}), Trailer(51, 3)}));
    // same source: nothing to tell
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Inside one account, a source column left empty on both details is the same source, and one left empty
// on one side only is another source: no transfer inside the account falls out of both files.
TEST_F(Mensal2020BTest, InsideOneAccountAnEmptySourceColumnComparesAsAValue) {
    ContaBancaria(10, "10", 2020);
    const struct {
        const char *caso;
        QVariantMap destino; // over the origin's detail: 111120100, source 1/00/000, the rest empty
        bool trb, tfr;
    } casos[] = {
        {"same source and chart code, their usage, binding code and national source empty", {}, false, true},
        // the usage, source and binding group alike under other chart codes (TRB), another national source (TFR)
        {"same source, its national source on the destination only, another chart code",
         {{"FONTE_STN", "1500000"}, {"BALCO_TCE", "111120200"}}, true, true},
        {"same source, its usage empty on both, another chart code", {{"BALCO_TCE", "111120200"}}, true, false},
        {"the usage on the destination only, another chart code", {{"FONINDUSO", "0"}, {"BALCO_TCE", "111120200"}},
         false, true},
    };
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Exec("DELETE FROM TRANSFERENCIA WHERE PK_TRANSFERENCIA = 1");
        Exec("DELETE FROM DESCON_DETALHE WHERE PK_DESCON_DETALHE IN (101, 102)");
        Detalhe(101, 10, "111120100");
        Detalhe(102, 10, "111120100");
        for (auto it = c.destino.cbegin(); it != c.destino.cend(); ++it)
            Exec(QStringLiteral("UPDATE DESCON_DETALHE SET %1 = '%2' WHERE PK_DESCON_DETALHE = 102")
                     .arg(it.key(), it.value().toString()));
        Transferencia(1, 101, 102, QDate(2020, 3, 5), "40");
        auto g = Novo2020();
        ASSERT_TRUE(Gera(*g, {"TRB", "TFR"}));
        EXPECT_EQ(Saida("TRB0320.txt"),
                  c.trb ? Arquivo({Reg({"10", conta, "100000", "0000000040,00", Brancos(24), "000001"}),
                                   Reg({"11", conta, "100000", conta.mid(2), "0000000040,00", "000002"}),
                                   Trailer(69, 3)})
                        : Arquivo({Trailer(69, 1)}));
        EXPECT_EQ(Saida("TFR0320.txt"),
                  c.tfr ? Arquivo({Reg({"10", conta, "100000", "0000000040,00", Brancos(6), "000001"}),
                                   Reg({"11", conta, "100000", "100000", "0000000040,00", "000002"}),
                                   Trailer(51, 3)})
                        : Arquivo({Trailer(51, 1)}));
    }
}

// Two origin accounts whose court codes differ in their check digit alone are two accounts: each record
// "10" is followed by its own destinations only, so that every transfer is written once and the "11" of an
// origin sum to its "10".
TEST_F(Mensal2020BTest, TrbOriginsDifferingInTheirCheckDigitAloneListTheirOwnDestinations) {
    ContaBancaria(10, "10", 2020);
    ContaBancaria(30, "30", 2020, {{"DV_CONTA_XML", "2"}});
    ContaBancaria(20, "20", 2020, {{"CONTA_XML", "999"}});
    Detalhe(101, 10, "111120100");
    Detalhe(301, 30, "111120100");
    Detalhe(201, 20, "111120100");
    Transferencia(1, 101, 201, QDate(2020, 3, 2), "50");
    Transferencia(2, 301, 201, QDate(2020, 3, 3), "30");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"TRB"}));
    auto origem = [](const char *digito) {
        return QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + digito + "01" + "100000";
    };
    const QString destino = QStringLiteral("02") + "001" + "0012" + "000000000999" + "1" + "01";
    EXPECT_EQ(Saida("TRB0320.txt"),
              Arquivo({Reg({"10", origem("1"), "0000000050,00", Brancos(24), "000001"}),
                       Reg({"11", origem("1"), destino, "0000000050,00", "000002"}),
                       Reg({"10", origem("2"), "0000000030,00", Brancos(24), "000003"}),
                       Reg({"11", origem("2"), destino, "0000000030,00", "000004"}), Trailer(69, 5)}));
}

// The source of funds of TRB is the detail's group, code and binding group joined as stored: the code
// 869 gives "1869000", whose first six digits are written in both records (the group read as a number
// with "00" in the code's place would give 100000).
TEST_F(Mensal2020BTest, TrbWritesTheSourceAsStoredAndCutsTheCode869ToItsFirstSixDigits) {
    ContaBancaria(10, "10", 2020);
    ContaBancaria(20, "20", 2020, {{"CONTA_XML", "999"}});
    Detalhe(101, 10, "111120100", "869");
    Detalhe(201, 20, "111120100", "869");
    Transferencia(1, 101, 201, QDate(2020, 3, 2), "50");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"TRB"}));
    const QString origem = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01" + "186900";
    const QString destino = QStringLiteral("02") + "001" + "0012" + "000000000999" + "1" + "01";
    EXPECT_EQ(Linhas("TRB0320.txt"),
              QStringList({Reg({"10", origem, "0000000050,00", Brancos(24), "000001"}),
                           Reg({"11", origem, destino, "0000000050,00", "000002"}), Trailer(69, 3)}));
}

// Accounts of two executing units (10 of unit 01002, 25 of unit 01001) with the same court codes are one
// court account: a transfer between them to another source moves money inside it, in TFR under the
// origin's unit, and is no transfer between accounts of TRB.
TEST_F(Mensal2020BTest, ATransferBetweenAccountsOfTwoUnitsWithTheSameCourtCodesIsInTfrAlone) {
    ContaBancaria(10, "10", 2020);
    ContaBancaria(25, "25", 2020, {{"CODLOCC", "01001"}, {"FK_TABUNIDADE", 1}});
    Detalhe(101, 10, "111120100");
    Detalhe(251, 25, "111120100", "01");
    Transferencia(1, 101, 251, QDate(2020, 3, 4), "80");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"TRB", "TFR"}));
    const QString origem = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Linhas("TRB0320.txt"), QStringList({Trailer(69, 1)}));
    EXPECT_EQ(Linhas("TFR0320.txt"),
              QStringList({Reg({"10", origem, "100000", "0000000080,00", Brancos(6), "000001"}),
                           Reg({"11", origem, "100000", "101000", "0000000080,00", "000002"}), Trailer(51, 3)}));
}

// TRB and TFR find the unit of each account by its code in the account's own database (DB): another
// database's unit of the same code (court code 7) neither repeats a transfer nor names its accounts.
TEST_F(Mensal2020BTest, TransfersFindTheUnitOfAnAccountInItsOwnDatabase) {
    ContaBancaria(10, "10", 2020);
    ContaBancaria(20, "20", 2020, {{"CONTA_XML", "999"}});
    Detalhe(101, 10, "111120100");
    Detalhe(102, 10, "111120100", "01");
    Detalhe(201, 20, "111120100");
    Transferencia(1, 101, 201, QDate(2020, 3, 6), "30");
    Transferencia(2, 101, 102, QDate(2020, 3, 9), "80");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (900, 2, '09', '009', '09', '01002', 'OUTRA BASE', 7)");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"TRB", "TFR"}));
    const QString origem = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    const QString destino = QStringLiteral("02") + "001" + "0012" + "000000000999" + "1" + "01";
    EXPECT_EQ(Linhas("TRB0320.txt"),
              QStringList({Reg({"10", origem, "100000", "0000000030,00", Brancos(24), "000001"}),
                           Reg({"11", origem, "100000", destino, "0000000030,00", "000002"}), Trailer(69, 3)}));
    EXPECT_EQ(Linhas("TFR0320.txt"),
              QStringList({Reg({"10", origem, "100000", "0000000080,00", Brancos(6), "000001"}),
                           Reg({"11", origem, "100000", "101000", "0000000080,00", "000002"}), Trailer(51, 3)}));
}

// The investment details keep their chart code as account number whatever court detail (DETALHE_TCE)
// they hold (987654 on all three): a transfer to 114110901 (888, type 04) is in TRB under those codes,
// one inside account 50 between two sources of 114110999 (777, typed 02 by its prefix 1141109) in TFR.
TEST_F(Mensal2020BTest, TransfersToAndInsideInvestmentDetailsKeepTheirChartCodes) {
    ContaBancaria(10, "10", 2020);
    ContaBancaria(40, "40", 2020);
    ContaBancaria(50, "50", 2020);
    Detalhe(101, 10, "111120100");
    Detalhe(401, 40, "114110901");
    Detalhe(501, 50, "114110999");
    Detalhe(502, 50, "114110999", "01");
    Exec("UPDATE DESCON_DETALHE SET DETALHE_TCE = '987654' WHERE PK_DESCON_DETALHE IN (401, 501, 502)");
    Transferencia(1, 101, 401, QDate(2020, 3, 6), "30");
    Transferencia(2, 501, 502, QDate(2020, 3, 9), "80");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"TRB", "TFR"}));
    const QString origem = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01" + "100000";
    const QString destino = QStringLiteral("02") + "888" + "8888" + "000114110901" + "8" + "04";
    EXPECT_EQ(Linhas("TRB0320.txt"),
              QStringList({Reg({"10", origem, "0000000030,00", Brancos(24), "000001"}),
                           Reg({"11", origem, destino, "0000000030,00", "000002"}), Trailer(69, 3)}));
    const QString conta = QStringLiteral("01") + "02" + "777" + "7777" + "000114110999" + "7" + "02";
    EXPECT_EQ(Linhas("TFR0320.txt"),
              QStringList({Reg({"10", conta, "100000", "0000000080,00", Brancos(6), "000001"}),
                           Reg({"11", conta, "100000", "101000", "0000000080,00", "000002"}), Trailer(51, 3)}));
}

// A transfer finds its details by their account and sub-account codes, and their register accounts by
// the account code: one whose keys to the details are lost is still a transfer between the accounts.
TEST_F(Mensal2020BTest, TrbFindsTheDetailsOfATransferByTheirCodes) {
    ContaBancaria(10, "10", 2020);
    ContaBancaria(20, "20", 2020, {{"CONTA_XML", "999"}});
    Detalhe(101, 10, "111120100");
    Detalhe(201, 20, "111120100");
    Transferencia(1, 101, 201, QDate(2020, 3, 2), "50");
    Exec("UPDATE TRANSFERENCIA SET FK_FK_TRANSFERENCIA_CONTADORIG = NULL, FK_FK_TRANSFERENCIA_CONTADDEST = NULL");
    Exec("UPDATE DESCON_DETALHE SET FK_DESCON = NULL");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"TRB"}));
    const QString origem = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01" + "100000";
    const QString destino = QStringLiteral("02") + "001" + "0012" + "000000000999" + "1" + "01";
    EXPECT_EQ(Linhas("TRB0320.txt"),
              QStringList({Reg({"10", origem, "0000000050,00", Brancos(24), "000001"}),
                           Reg({"11", origem, destino, "0000000050,00", "000002"}), Trailer(69, 3)}));
}

// Found by its codes, a transfer's destination detail is the one of the transfer's own database: the
// second database holds a detail of the same account and sub-account codes (its account numbered 888),
// which is no destination of the transfer.
TEST_F(Mensal2020BTest, TrbFindsTheDestinationDetailByItsCodesInTheTransfersOwnDatabase) {
    ContaBancaria(10, "10", 2020);
    ContaBancaria(20, "20", 2020, {{"CONTA_XML", "999"}});
    ContaBancaria(21, "20", 2020, {{"DB", 2}, {"CONTA_XML", "888"}});
    Detalhe(101, 10, "111120100");
    Detalhe(201, 20, "111120100");
    DetalheContaBancaria(2201, 21, "20", 1, "55555",
                         {{"DB", 2}, {"BALCO_TCE", "111120100"}, {"FONCODIGO", "00"}, {"BANCO_TCE", "5"},
                          {"TIPOCONTA_TCE", "05"}});
    Transferencia(1, 101, 201, QDate(2020, 3, 2), "50");
    Exec("UPDATE TRANSFERENCIA SET FK_FK_TRANSFERENCIA_CONTADORIG = NULL, FK_FK_TRANSFERENCIA_CONTADDEST = NULL");
    Exec("UPDATE DESCON_DETALHE SET FK_DESCON = NULL");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"TRB"}));
    const QString origem = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01" + "100000";
    const QString destino = QStringLiteral("02") + "001" + "0012" + "000000000999" + "1" + "01";
    EXPECT_EQ(Linhas("TRB0320.txt"),
              QStringList({Reg({"10", origem, "0000000050,00", Brancos(24), "000001"}),
                           Reg({"11", origem, destino, "0000000050,00", "000002"}), Trailer(69, 3)}));
}

// The checks of a transfer between two accounts, case by case: a compatible pair of sources is still
// told as two different sources; sources that differ only in their binding group are the same short
// source; transfers of one origin and destination are one "11" and all of an origin its "10"; an origin
// account of an entity not chosen leaves its transfer out, whatever the destination's entity.
TEST_F(Mensal2020BTest, TrbChecksSumsAndEntitiesOfTransfersBetweenAccounts) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    const QString origem = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01" + "100000";
    auto destino = [](const char *conta) {
        return QStringLiteral("02") + "001" + "0012" + QStringLiteral("%1").arg(QLatin1String(conta), 12, u'0') +
               "1" + "01";
    };
    auto fontes = [](const char *conta, const char *fonte) {
        return QStringLiteral("M.TRB.0002|E|TRB0320.txt|2|Transferência entre contas diferentes e fontes "
                              "diferentes, não são permitidas. \r\nConta Origem 12345 Fonte 100000\r\nConta "
                              "Destino %1 Fonte %2")
            .arg(QLatin1String(conta), QLatin1String(fonte));
    };
    const struct {
        const char *caso;
        std::function<void()> prepara;
        QStringList registros, log;
    } casos[] = {
        {"1.00 para 1.01 de outra conta",
         [this] {
             Detalhe(201, 20, "111120100", "01");
             Transferencia(1, 101, 201, QDate(2020, 3, 6), "30");
         },
         {Reg({"10", origem, "0000000030,00", Brancos(24), "000001"}),
          Reg({"11", origem, destino("999"), "0000000030,00", "000002"}), Trailer(69, 3)},
         {fontes("999", "101000")}},
        {"fontes que diferem só no grupo de vinculação",
         [this] {
             Detalhe(201, 20, "111120100");
             Exec("UPDATE DESCON_DETALHE SET VINGRUPO = '100' WHERE PK_DESCON_DETALHE = 201");
             Transferencia(1, 101, 201, QDate(2020, 3, 6), "30");
         },
         {Reg({"10", origem, "0000000030,00", Brancos(24), "000001"}),
          Reg({"11", origem, destino("999"), "0000000030,00", "000002"}), Trailer(69, 3)},
         {fontes("999", "100100")}},
        {"somas por origem e destino",
         [this] {
             ContaBancaria(30, "30", 2020, {{"CONTA_XML", "888"}});
             Detalhe(201, 20, "111120100");
             Detalhe(301, 30, "111120100");
             Transferencia(1, 101, 201, QDate(2020, 3, 6), "30");
             Transferencia(2, 101, 201, QDate(2020, 3, 20), "20.50");
             Transferencia(3, 101, 301, QDate(2020, 3, 7), "10");
         },
         {Reg({"10", origem, "0000000060,50", Brancos(24), "000001"}),
          Reg({"11", origem, destino("888"), "0000000010,00", "000002"}),
          Reg({"11", origem, destino("999"), "0000000050,50", "000003"}), Trailer(69, 4)},
         {}},
        {"origem de entidade não escolhida",
         [this] {
             Exec("UPDATE DESCON SET EMPRESA = 2 WHERE PK_DESCON = 10");
             Detalhe(201, 20, "111120100");
             Transferencia(1, 101, 201, QDate(2020, 3, 6), "30");
         },
         {Trailer(69, 1)},
         {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Exec("DELETE FROM TRANSFERENCIA");
        Exec("DELETE FROM DESCON_DETALHE");
        Exec("DELETE FROM DESCON");
        ContaBancaria(10, "10", 2020);
        ContaBancaria(20, "20", 2020, {{"CONTA_XML", "999"}});
        Detalhe(101, 10, "111120100");
        c.prepara();
        auto g = Novo2020();
        ASSERT_TRUE(Gera(*g, {"TRB"}));
        EXPECT_EQ(Saida("TRB0320.txt"), Arquivo(c.registros)) << Linhas("TRB0320.txt").join(u'\n').toStdString();
        EXPECT_EQ(Log(*g), c.log) << Log(*g).join(u'\n').toStdString();
    }
}

// The transfers of the month by the month of their date alone: March of another year is of the month too.
TEST_F(Mensal2020BTest, TransfersOfTheSameMonthOfAnotherYearAreOfTheMonth) {
    ContaBancaria(10, "10", 2020);
    ContaBancaria(20, "20", 2020, {{"CONTA_XML", "999"}});
    Detalhe(101, 10, "111120100");
    Detalhe(102, 10, "111120100", "01");
    Detalhe(201, 20, "111120100");
    // between accounts (TRB) and between sources of one account (TFR), in March 2019 and March 2021
    int pk = 0;
    for (const int ano : {2019, 2021}) {
        Transferencia(++pk, 101, 201, QDate(ano, 3, 6), "30");
        Transferencia(++pk, 101, 102, QDate(ano, 3, 6), "80");
    }
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"TRB", "TFR"}));
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Saida("TRB0320.txt"),
              Arquivo({Reg({"10", conta, "100000", "0000000060,00", Brancos(24), "000001"}),
                       Reg({"11", conta, "100000", "02", "001", "0012", "000000000999", "1", "01", "0000000060,00",
                            "000002"}),
                       Trailer(69, 3)}));
    EXPECT_EQ(Saida("TFR0320.txt"),
              Arquivo({Reg({"10", conta, "100000", "0000000160,00", Brancos(6), "000001"}),
                       Reg({"11", conta, "100000", "101000", "0000000160,00", "000002"}), Trailer(51, 3)}));
}

TEST_F(Mensal2020BTest, ExtraBudgetReceiptsAndTheirAnnulmentsCarryTheComputedCodesOfTheirAccounts) {
    FichaExtra(5);
    ContaBancaria(20, "20", 2020);
    Detalhe(201, 20, "111110101");
    for (const auto &[nlanc, valor] : {std::pair{1, "50"}, std::pair{2, "-20"}})
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", 5},
                {"DTLAN", QDate(2020, 3, 10)},
                {"CONTA", "20"},
                {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 201}},
               {}, {{"VAREC", QLatin1String(valor)}});
    // the unit of the account's register, then cash's placeholder codes (the stored bank 5 unread), in the
    // bank and source records of each file; the register found by the detail's account code, also when the
    // detail has lost its key to it
    const QString caixa = QStringLiteral("02") + "999" + "9999" + "999999999999" + "9" + "03";
    for (const bool semChave : {false, true}) {
        SCOPED_TRACE(semChave);
        if (semChave)
            Exec("UPDATE DESCON_DETALHE SET FK_DESCON = NULL WHERE PK_DESCON_DETALHE = 201");
        auto g = Novo2020();
        ASSERT_TRUE(Gera(*g, {"EXT", "AEX"}));
        for (const char *arquivo : {"EXT0320.txt", "AEX0320.txt"}) {
            const QStringList l = Linhas(QLatin1String(arquivo));
            QStringList tipos;
            for (const QString &r : l)
                tipos << r.left(2);
            EXPECT_EQ(tipos, QStringList({"10", "11", "12", "99"})) << arquivo;
            EXPECT_EQ(l.filter(caixa).size(), 2) << arquivo << "\n" << l.join("\n").toStdString();
        }
    }
}

// The source of funds of a receipt's "12" (EXT) and of its annulment's (AEX) is the account detail's
// group, code and binding group joined as stored, then zero-filled to six: group 1, code 869 and binding
// group 000 give "1869000", whose first six digits are written (no "00" in place of 869).
TEST_F(Mensal2020BTest, ExtraBudgetSourcesAreTheDetailsGroupCodeAndBindingGroupJoinedAsStored) {
    FichaExtra(5);
    ContaBancaria(20, "20", 2020);
    Detalhe(201, 20, "111110101", "869");
    for (const auto &[nlanc, valor] : {std::pair{1, "50"}, std::pair{2, "-20"}})
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", 5},
                {"DTLAN", QDate(2020, 3, 10)},
                {"CONTA", "20"},
                {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 201}},
               {}, {{"VAREC", QLatin1String(valor)}});
    const QString caixa = QStringLiteral("02") + "999" + "9999" + "999999999999" + "9" + "03";
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"EXT", "AEX"}));
    for (const char *arquivo : {"EXT0320.txt", "AEX0320.txt"}) {
        QStringList fontes;
        for (const QString &r : Linhas(QLatin1String(arquivo)))
            if (r.startsWith(u"12") && r.contains(caixa))
                fontes << r.mid(r.indexOf(caixa) + caixa.size(), 6);
        EXPECT_EQ(fontes, QStringList({"186900"})) << arquivo;
    }
}

// The movements come by the unit of their sheet, then by the split of its subtype as a text ("10" before
// "9"), whatever the order of the entries; each "10" followed by its own account and source.
TEST_F(Mensal2020BTest, ExtraBudgetMovementsComeByUnitThenBySubtypeSplit) {
    FichaExtra(5); // sheet 700 of unit 02, split 000
    ContaBancaria(20, "20", 2020);
    Detalhe(201, 20, "111110101");
    // sheets 701 and 702 of unit 01, splits 9 and 10
    for (const auto &[extra, seq] : {std::pair{701, "9"}, std::pair{702, "10"}}) {
        Exec(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, "
                            "SUBTIPO_TCE, SEQ_TCE) VALUES (1, %1, 1, %1, '01001', 'CONSIGNACAO', '1', '001', '%2')")
                 .arg(extra)
                 .arg(QLatin1String(seq)));
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", extra},
                          {"FICHA", extra},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", extra},
                          {"BALCO", "211100"}});
    }
    for (const auto &[nlanc, ficha] : {std::pair{1, 5}, std::pair{2, 701}, std::pair{3, 702}})
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", ficha},
                {"DTLAN", QDate(2020, 3, 10)},
                {"CONTA", "20"},
                {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 201}},
               {}, {{"VAREC", "10"}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"EXT"}));
    // type, unit, split and number of each record
    QStringList registros;
    for (const QString &r : Linhas("EXT0320.txt"))
        if (!r.startsWith(QLatin1String("99")))
            registros << r.left(2) + u'|' + r.mid(4, 2) + u'|' + r.mid(12, 3) + u'|' + r.mid(15, 6);
    EXPECT_EQ(registros, QStringList({"10|01|010|000003", "11|01|010|000003", "12|01|010|000003",
                                      "10|01|009|000002", "11|01|009|000002", "12|01|009|000002",
                                      "10|02|000|000001", "11|02|000|000001", "12|02|000|000001"}));
}

// An amount withheld from a payment (a receipt tied to a commitment) is a record "10" alone in EXT, and
// its annulment one in AEX; a payment on a ledger record of earlier exercises is in neither file, nor is
// its annulment; the source of funds is its three texts joined, the whole filled to six digits.
TEST_F(Mensal2020BTest, WithholdingsHaveNoAccountRecordsAndCarriedOverPaymentsAreNoExtraBudgetMovement) {
    FichaExtra(5);
    ContaBancaria(20, "20", 2020);
    Detalhe(201, 20, "111110101", "5");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) VALUES (1, 60, 60, 1, "
         "'S', 700, '321100000')");
    Insere("DESPES", {{"DB", 1}, {"PK_DESPES", 61}, {"PKEMP", 61}, {"FICHA", 60}, {"NEMPG", 61},
                      {"DATAE", QDate(2019, 5, 2)}, {"TPEM", "OR"}, {"CODIF", 1}},
           {}, {{"VADEM", "500"}});
    const struct {
        int nlanc;
        const char *valor;
        QVariant pkemp;
    } receitas[] = {{1, "30", 61}, {2, "40", QVariant()}, {3, "-10", 61}};
    for (const auto &r : receitas)
        Insere("RECEIT",
               {{"DB", 1}, {"NLANC", r.nlanc}, {"FICHA", 5}, {"DTLAN", QDate(2020, 3, 10)}, {"CONTA", "20"},
                {"CONTAD", 1}, {"FK_DESCON_DETALHE", 201}, {"PKEMP", r.pkemp}, {"NUMSUB", 1}},
               {}, {{"VAREC", QLatin1String(r.valor)}});
    for (const auto &[pk, valor] : {std::pair{1, "50"}, std::pair{2, "-50"}})
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", pk}, {"ORDPG", 900 + pk}, {"ORDPGSEQ", 40 + pk}, {"EMPRESA", 1},
                {"PKEMP", 61}, {"NUMSUB", 1}, {"NEMPG", 61}, {"DTLAN", QDate(2020, 3, 12)}, {"CONTA", "20"},
                {"CONTAD", 1}, {"CHEQN", "CH"}},
               {}, {{"VALOR", QLatin1String(valor)}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"EXT", "AEX"}));
    const QString classe = QStringLiteral("01") + "02" + "0" + "01" + "001" + "000";
    const QString caixa = QStringLiteral("02") + "999" + "9999" + "999999999999" + "9" + "03";
    EXPECT_EQ(Linhas("EXT0320.txt"),
              QStringList({Reg({"10", classe, "000001", S("INSS RETIDO", 50), "0000000030,00", "000001"}),
                           Reg({"10", classe, "000002", S("INSS RETIDO", 50), "0000000040,00", "000002"}),
                           Reg({"11", classe, "000002", caixa, "0000000040,00", Brancos(26), "000003"}),
                           Reg({"12", classe, "000002", caixa, "015000", "0000000040,00", Brancos(20), "000004"}),
                           Trailer(82, 5)}));
    EXPECT_EQ(Linhas("AEX0320.txt"),
              QStringList({Reg({"10", classe, "000003", "10032020", "0000000010,00", Brancos(30), "000001"}),
                           Trailer(70, 2)}));
}

// The movement record "10" writes the sheet's description as the account record has it: the whole text
// loses its line breaks, and then its first 50 characters are written (a description cut to 50 before
// the breaks come out would lose as many characters as it had breaks). Under 2020's rules and under
// 2022's alike.
TEST_F(Mensal2020BTest, AMovementsDescriptionLosesItsLineBreaksBeforeItIsCutToFifty) {
    FichaExtra(5);
    ContaBancaria(20, "20", 2020);
    Detalhe(201, 20, "111110101");
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 1}, {"FICHA", 5}, {"DTLAN", QDate(2020, 3, 10)}, {"CONTA", "20"},
            {"CONTAD", 1}, {"FK_DESCON_DETALHE", 201}},
           {}, {{"VAREC", "30"}});
    const QString resto = QStringLiteral("SERVIDORES DA PREFEITURA MUNICIPAL DO EXEMPLO");
    const struct {
        QString descricao, escrita;
    } casos[] = {
        // a break pair, two carriage returns, a lone carriage return, all within the first 50
        {QStringLiteral("INSS RETIDO\r\n") + resto, QStringLiteral("INSS RETIDO") + resto},
        {QStringLiteral("INSS\r\rRETIDO ") + resto, QStringLiteral("INSSRETIDO ") + resto},
        {QStringLiteral("INSS RETIDO\r") + resto, QStringLiteral("INSS RETIDO") + resto},
        // no break: the first 50 characters of a longer text
        {QStringLiteral("INSS RETIDO ") + resto, QStringLiteral("INSS RETIDO ") + resto},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.escrita.toStdString());
        ASSERT_GT(c.escrita.size(), 50);
        Exec(QStringLiteral("UPDATE EXTRA SET DESCRICAO = :D WHERE EXTRA = 700"), {{"D", c.descricao}});
        auto g2020 = Novo2020();
        auto g2022 = Novo2022Em2020();
        for (TDmArqsBase *g : {static_cast<TDmArqsBase *>(g2020.get()), static_cast<TDmArqsBase *>(g2022.get())}) {
            ASSERT_TRUE(Gera(*g, {"EXT"}));
            const QStringList l = Linhas("EXT0320.txt");
            ASSERT_EQ(l.size(), 4) << l.join("\n").toStdString();
            EXPECT_EQ(l[0].size(), 90);
            EXPECT_EQ(l[0].mid(21, 50), c.escrita.left(50));
        }
    }
}

// The apportionments of one payment order on one extra-budget account are one movement, their sum down
// to the source; a receipt of the same number is a movement of its own (a receipt, not a payment).
TEST_F(Mensal2020BTest, AnOrdersPaymentsOnOneAccountAreOneMovementApartFromAReceiptOfItsNumber) {
    FichaExtra(5);
    ContaBancaria(20, "20", 2020);
    Detalhe(201, 20, "111110101", "5");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) VALUES (1, 40, 40, 1, "
         "'S', 700, '211100')");
    for (int pkemp : {41, 42})
        Insere("DESPES", {{"DB", 1}, {"PK_DESPES", pkemp}, {"PKEMP", pkemp}, {"FICHA", 40}, {"NEMPG", pkemp},
                          {"DATAE", QDate(2020, 3, 2)}, {"TPEM", "OR"}, {"CODIF", 1}},
               {}, {{"VADEM", "500"}});
    for (const auto &[pkemp, valor] : {std::pair{41, "20"}, std::pair{42, "30"}})
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", pkemp}, {"ORDPG", 901}, {"ORDPGSEQ", 41}, {"EMPRESA", 1},
                {"PKEMP", pkemp}, {"NUMSUB", 1}, {"NEMPG", pkemp}, {"DTLAN", QDate(2020, 3, 12)}, {"CONTA", "20"},
                {"CONTAD", 1}, {"CHEQN", "CH"}},
               {}, {{"VALOR", QLatin1String(valor)}});
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 41}, {"FICHA", 5}, {"DTLAN", QDate(2020, 3, 10)}, {"CONTA", "20"}, {"CONTAD", 1},
            {"FK_DESCON_DETALHE", 201}},
           {}, {{"VAREC", "15"}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"EXT"}));
    const QString caixa = QStringLiteral("02") + "999" + "9999" + "999999999999" + "9" + "03";
    QStringList l = Linhas("EXT0320.txt");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    // the movements without their sequence numbers, receipts (category 0) first
    QStringList movimentos;
    for (const QString &r : l.mid(0, 6))
        movimentos << r.left(84);
    movimentos.sort();
    const QString receita = QStringLiteral("01") + "02" + "0" + "01" + "001" + "000" + "000041";
    const QString pagamento = QStringLiteral("01") + "02" + "1" + "01" + "001" + "000" + "000041";
    EXPECT_EQ(movimentos, QStringList({Reg({"10", receita, S("INSS RETIDO", 50), "0000000015,00"}),
                                       Reg({"10", pagamento, S("INSS RETIDO", 50), "0000000050,00"}),
                                       Reg({"11", receita, caixa, "0000000015,00", Brancos(26)}),
                                       Reg({"11", pagamento, caixa, "0000000050,00", Brancos(26)}),
                                       Reg({"12", receita, caixa, "015000", "0000000015,00", Brancos(20)}),
                                       Reg({"12", pagamento, caixa, "015000", "0000000050,00", Brancos(20)})}));
}

// A receipt of a transfer between entities (ledger 3237) is in EXT whatever its sign: a positive one of
// category 0, a negative one of category 1 with its value made positive; type 04, subtype and split from
// the destination entity (a chamber: 001 and 001). Neither is in AEX.
TEST_F(Mensal2020BTest, ATransferReceiptIsInExtWhateverItsSignAndANegativeOneIsAPayment) {
    ContaBancaria(20, "20", 2020);
    Detalhe(201, 20, "111110101");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO) VALUES (1, 710, 1, 710, '01002', "
         "'DUODECIMO')");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 109}, {"FICHA", 9}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 710}, {"BALCO", "323710000"}});
    Insere("TRANSFENTIDADE", {{"DB", 1}, {"TRANSFENTIDADE", 1}, {"ENTIDADEORIGEM", 1}, {"ENTIDADEDESTINO", 2}});
    for (const auto &[nlanc, valor] : {std::pair{7, "-30"}, std::pair{8, "50"}})
        Insere("RECEIT",
               {{"DB", 1}, {"NLANC", nlanc}, {"FICHA", 9}, {"DTLAN", QDate(2020, 3, 10)}, {"CONTA", "20"},
                {"CONTAD", 1}, {"FK_DESCON_DETALHE", 201}, {"TRANSFENTIDADE", 1}},
               {}, {{"VAREC", QLatin1String(valor)}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"EXT", "AEX"}));
    const QStringList l = Linhas("EXT0320.txt");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    QStringList movimentos;
    for (const QString &r : l.mid(0, 6))
        movimentos << (r.startsWith(u"10")   ? r.left(84)
                       : r.startsWith(u"11") ? r.left(21) + u'|' + r.mid(45, 13)
                                             : r.left(21) + u'|' + r.mid(51, 13));
    movimentos.sort();
    const QString pagamento = QStringLiteral("01") + "02" + "1" + "04" + "001" + "001" + "000007";
    const QString receita = QStringLiteral("01") + "02" + "0" + "04" + "001" + "001" + "000008";
    EXPECT_EQ(movimentos, QStringList({Reg({"10", receita, S("DUODECIMO", 50), "0000000050,00"}),
                                       Reg({"10", pagamento, S("DUODECIMO", 50), "0000000030,00"}),
                                       "11" + receita + "|0000000050,00", "11" + pagamento + "|0000000030,00",
                                       "12" + receita + "|0000000050,00", "12" + pagamento + "|0000000030,00"}));
    EXPECT_EQ(Linhas("AEX0320.txt"), QStringList({Trailer(70, 1)}));
}

// A transfer receipt to an entity of type 4 is of subtype 002 and split 000 whatever its name (no FUNDEB
// in it), and its investment detail (114110901, one of the five exact codes) is numbered by its chart
// code whatever its court detail (DETALHE_TCE 987654): bank 888, branch 8888, digit 8, type 04.
TEST_F(Mensal2020BTest, ATransferToAnEntityOfTypeFourIsOfSubtype002AndItsInvestmentDetailKeepsItsChartCode) {
    ContaBancaria(40, "40", 2020);
    Detalhe(401, 40, "114110901");
    Exec("UPDATE DESCON_DETALHE SET DETALHE_TCE = '987654' WHERE PK_DESCON_DETALHE = 401");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'SERVICO AUTONOMO DE AGUA', "
         "3, 4)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO) VALUES (1, 710, 1, 710, '01002', "
         "'DUODECIMO')");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 109}, {"FICHA", 9}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 710}, {"BALCO", "323710000"}});
    Insere("TRANSFENTIDADE", {{"DB", 1}, {"TRANSFENTIDADE", 1}, {"ENTIDADEORIGEM", 1}, {"ENTIDADEDESTINO", 2}});
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 8}, {"FICHA", 9}, {"DTLAN", QDate(2020, 3, 10)}, {"CONTA", "40"}, {"CONTAD", 1},
            {"FK_DESCON_DETALHE", 401}, {"TRANSFENTIDADE", 1}},
           {}, {{"VAREC", "50"}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"EXT"}));
    const QString receita = QStringLiteral("01") + "02" + "0" + "04" + "002" + "000" + "000008";
    const QString conta = QStringLiteral("02") + "888" + "8888" + "000114110901" + "8" + "04";
    const QStringList l = Linhas("EXT0320.txt");
    ASSERT_EQ(l.size(), 4) << l.join(u'\n').toStdString();
    EXPECT_EQ(l.mid(0, 3),
              QStringList({Reg({"10", receita, S("DUODECIMO", 50), "0000000050,00", "000001"}),
                           Reg({"11", receita, conta, "0000000050,00", Brancos(26), "000002"}),
                           Reg({"12", receita, conta, "100000", "0000000050,00", Brancos(20), "000003"})}));
}

// A movement is reported whatever is missing around it that its records do not read: a receipt on an
// extra-budget revenue line without ledger account is an ordinary receipt (EXT) and its annulment an
// annulment (AEX), a payment on an extra-budget expense line without ledger account an ordinary payment,
// not movements of no file; a transfer receipt whose origin entity is not registered is still a transfer
// (the records read the destination entity alone).
TEST_F(Mensal2020BTest, AMovementWithoutLedgerAccountOrRegisteredOriginEntityIsStillReported) {
    ContaBancaria(20, "20", 2020);
    Detalhe(201, 20, "111110101");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
         "SEQ_TCE) VALUES (1, 720, 1, 720, '01002', 'CAUCAO', '1', '001', '000')");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 112}, {"FICHA", 12}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 720}, {"BALCO", QVariant()}});
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, 2)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO) VALUES (1, 710, 1, 710, '01002', "
         "'DUODECIMO')");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 109}, {"FICHA", 9}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 710}, {"BALCO", "323710000"}});
    // entity 9 is no registered entity
    Insere("TRANSFENTIDADE", {{"DB", 1}, {"TRANSFENTIDADE", 1}, {"ENTIDADEORIGEM", 9}, {"ENTIDADEDESTINO", 2}});
    const struct {
        int nlanc, ficha;
        const char *valor;
        QVariant transferencia;
    } receitas[] = {{11, 12, "40", QVariant()}, {12, 12, "-15", QVariant()}, {8, 9, "50", 1}};
    for (const auto &r : receitas)
        Insere("RECEIT",
               {{"DB", 1}, {"NLANC", r.nlanc}, {"FICHA", r.ficha}, {"DTLAN", QDate(2020, 3, 10)}, {"CONTA", "20"},
                {"CONTAD", 1}, {"FK_DESCON_DETALHE", 201}, {"TRANSFENTIDADE", r.transferencia}},
               {}, {{"VAREC", QLatin1String(r.valor)}});
    // order 55 pays 25.00 of commitment 63 on expense line 62 of the same account, without ledger account
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) VALUES (1, 62, 62, 1, "
         "'S', 720, NULL)");
    Insere("DESPES", {{"DB", 1}, {"PK_DESPES", 63}, {"PKEMP", 63}, {"FICHA", 62}, {"NEMPG", 63},
                      {"DATAE", QDate(2020, 3, 2)}, {"TPEM", "OR"}, {"CODIF", 1}},
           {}, {{"VADEM", "25"}});
    Insere("RATEIO_PAGAMENTO",
           {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", 1}, {"ORDPG", 950}, {"ORDPGSEQ", 55}, {"EMPRESA", 1}, {"PKEMP", 63},
            {"NUMSUB", 1}, {"NEMPG", 63}, {"DTLAN", QDate(2020, 3, 12)}, {"CONTA", "20"}, {"CONTAD", 1},
            {"CHEQN", "CH"}},
           {}, {{"VALOR", "25"}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"EXT", "AEX"}));
    const QString caixa = QStringLiteral("02") + "999" + "9999" + "999999999999" + "9" + "03";
    // organ 01, the sheets' unit 02: the receipt (0) and the payment (1) of the line's type 01/001/000,
    // then the transfer receipt (0) of 04/001/001
    const QString caucao = QStringLiteral("01") + "02" + "0" + "01" + "001" + "000" + "000011";
    const QString pagamento = QStringLiteral("01") + "02" + "1" + "01" + "001" + "000" + "000055";
    const QString duodecimo = QStringLiteral("01") + "02" + "0" + "04" + "001" + "001" + "000008";
    const QStringList ext = Linhas("EXT0320.txt");
    ASSERT_EQ(ext.size(), 10) << ext.join(u'\n').toStdString();
    EXPECT_EQ(ext[0], Reg({"10", caucao, S("CAUCAO", 50), "0000000040,00", "000001"}));
    EXPECT_EQ(ext[1], Reg({"11", caucao, caixa, "0000000040,00", Brancos(26), "000002"}));
    EXPECT_EQ(ext[2], Reg({"12", caucao, caixa, "100000", "0000000040,00", Brancos(20), "000003"}));
    EXPECT_EQ(ext[3], Reg({"10", pagamento, S("CAUCAO", 50), "0000000025,00", "000004"}));
    EXPECT_EQ(ext[4], Reg({"11", pagamento, caixa, "0000000025,00", Brancos(26), "000005"}));
    EXPECT_EQ(ext[5], Reg({"12", pagamento, caixa, "100000", "0000000025,00", Brancos(20), "000006"}));
    EXPECT_EQ(ext[6], Reg({"10", duodecimo, S("DUODECIMO", 50), "0000000050,00", "000007"}));
    EXPECT_EQ(ext[7], Reg({"11", duodecimo, caixa, "0000000050,00", Brancos(26), "000008"}));
    EXPECT_EQ(ext[8], Reg({"12", duodecimo, caixa, "100000", "0000000050,00", Brancos(20), "000009"}));
    const QString anulada = QStringLiteral("01") + "02" + "0" + "01" + "001" + "000" + "000012" + "10032020";
    EXPECT_EQ(Linhas("AEX0320.txt"),
              QStringList({Reg({"10", anulada, "0000000015,00", Brancos(30), "000001"}),
                           Reg({"11", anulada, caixa, "0000000015,00", Brancos(6), "000002"}),
                           Reg({"12", anulada, caixa, "100000", "0000000015,00", "000003"}), Trailer(70, 4)}));
}

// The yes/no flags are read upper-cased: a payment on an extra-budget expense line flagged 's' is an
// extra-budget payment as one on a line flagged 'S', written in EXT, and its annulment in AEX.
TEST_F(Mensal2020BTest, APaymentOnAnExpenseLineFlaggedInSmallLettersIsExtraBudget) {
    FichaExtra(5);
    ContaBancaria(20, "20", 2020);
    Detalhe(201, 20, "111110101");
    // order 55 pays 25.00 of commitment 63 on expense line 62 of sheet 700; order 56 annuls 10.00 of it
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) VALUES (1, 62, 62, 1, "
         "'s', 700, '211100')");
    Insere("DESPES", {{"DB", 1}, {"PK_DESPES", 63}, {"PKEMP", 63}, {"FICHA", 62}, {"NEMPG", 63},
                      {"DATAE", QDate(2020, 3, 2)}, {"TPEM", "OR"}, {"CODIF", 1}},
           {}, {{"VADEM", "25"}});
    for (const auto &[pk, valor] : {std::pair{1, "25"}, std::pair{2, "-10"}})
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", pk}, {"ORDPG", 949 + pk}, {"ORDPGSEQ", 54 + pk}, {"EMPRESA", 1},
                {"PKEMP", 63}, {"NUMSUB", pk}, {"NEMPG", 63}, {"DTLAN", QDate(2020, 3, 10 + pk)}, {"CONTA", "20"},
                {"CONTAD", 1}, {"CHEQN", "CH"}},
               {}, {{"VALOR", QLatin1String(valor)}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"EXT", "AEX"}));
    const QString pagamento = QStringLiteral("01") + "02" + "1" + "01" + "001" + "000";
    const QStringList ext = Linhas("EXT0320.txt");
    ASSERT_EQ(ext.size(), 4) << ext.join(u'\n').toStdString();
    EXPECT_EQ(ext[0], Reg({"10", pagamento, "000055", S("INSS RETIDO", 50), "0000000025,00", "000001"}));
    const QStringList aex = Linhas("AEX0320.txt");
    ASSERT_GE(aex.size(), 2) << aex.join(u'\n').toStdString();
    EXPECT_TRUE(aex[0].startsWith(QStringLiteral("10") + pagamento)) << aex[0].toStdString();
    EXPECT_TRUE(aex[0].contains(QStringLiteral("12032020") + "0000000010,00")) << aex[0].toStdString();
}

// The number of an annulled withholding without NLANC_ANULA is that of the receipt, on the same revenue
// line, of the parcel that annuls its parcel (parcel 3 annuls parcel 2: its receipt 55); without such a
// parcel it is the annulment's own entry number.
TEST_F(Mensal2020BTest, AexNumbersAnAnnulledWithholdingByTheReceiptOfTheAnnullingParcel) {
    FichaExtra(5);
    ContaBancaria(20, "20", 2020);
    Detalhe(201, 20, "111110101");
    Insere("DESSUB", {{"DB", 1}, {"PK_DESSUB", 1}, {"PKEMP", 61}, {"NUMSUB", 3}, {"NUMSUBA", 2}});
    const struct {
        int nlanc, numsub;
        const char *valor;
    } receitas[] = {{55, 3, "12"}, {60, 2, "-12"}, {70, 4, "-8"}};
    for (const auto &r : receitas)
        Insere("RECEIT",
               {{"DB", 1}, {"NLANC", r.nlanc}, {"FICHA", 5}, {"DTLAN", QDate(2020, 3, 10)}, {"CONTA", "20"},
                {"CONTAD", 1}, {"FK_DESCON_DETALHE", 201}, {"PKEMP", 61}, {"NUMSUB", r.numsub}},
               {}, {{"VAREC", QLatin1String(r.valor)}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"AEX"}));
    const QString classe = QStringLiteral("01") + "02" + "0" + "01" + "001" + "000";
    QStringList l = Linhas("AEX0320.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    QStringList registros = {l[0].chopped(6), l[1].chopped(6)};
    registros.sort();
    EXPECT_EQ(registros, QStringList({Reg({"10", classe, "000055", "10032020", "0000000012,00", Brancos(30)}),
                                      Reg({"10", classe, "000070", "10032020", "0000000008,00", Brancos(30)})}));
}

TEST_F(Mensal2020BTest, AexWritesEachAnnulmentOnItsOwnUnderTheEntityAndTheSheetsUnit) {
    FichaExtra(5);
    ContaBancaria(20, "20", 2020);
    Detalhe(201, 20, "111110101");
    // entry 1 and two annulments of it on one day
    const struct {
        int nlanc;
        const char *valor;
        QVariant anula;
    } entradas[] = {{1, "50", QVariant()}, {2, "-20", 1}, {3, "-5", 1}};
    for (const auto &e : entradas)
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", e.nlanc},
                {"NLANC_ANULA", e.anula},
                {"FICHA", 5},
                {"DTLAN", QDate(2020, 3, 10)},
                {"CONTA", "20"},
                {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 201}},
               {}, {{"VAREC", QLatin1String(e.valor)}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"AEX"}));
    const QStringList l = Linhas("AEX0320.txt");
    ASSERT_EQ(l.size(), 7) << l.join(u'\n').toStdString();
    // organ 01, the sheet's unit 02, a receipt (0) of type 01/001/000, entry 1 annulled on 10/03
    const QString classe = QStringLiteral("01") + "02" + "0" + "01" + "001" + "000" + "000001" + "10032020";
    const QString caixa = QStringLiteral("02") + "999" + "9999" + "999999999999" + "9" + "03";
    EXPECT_EQ(l[0], Reg({"10", classe, "0000000005,00", Brancos(30), "000001"}));
    EXPECT_EQ(l[1], Reg({"11", classe, caixa, "0000000005,00", Brancos(6), "000002"}));
    EXPECT_TRUE(l[2].startsWith("12" + classe + caixa)) << l[2].toStdString();
    EXPECT_EQ(l[3], Reg({"10", classe, "0000000020,00", Brancos(30), "000004"}));
    EXPECT_EQ(QStringList({l[4].left(2), l[5].left(2)}), QStringList({"11", "12"}));
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 78) << r.toStdString();
    // 2022: the entry's annulments of the day summed, under the detail's own court organ and unit
    auto g2022 = Novo2022Em2020();
    ASSERT_TRUE(Gera(*g2022, {"AEX"}));
    const QStringList l2022 = Linhas("AEX0320.txt");
    ASSERT_EQ(l2022.size(), 4) << l2022.join(u'\n').toStdString();
    EXPECT_EQ(l2022[0].mid(29, 13), "0000000025,00");
}

// ---------------------------------------------------------------- revenue (REC, ARE)

class Rec2020Test : public TReceitasMes<Mensal2020BTest> {
protected:
    void SetUp() override {
        TReceitasMes<Mensal2020BTest>::SetUp();
        ReceitasDoMes(2020);
        // a cash account of the revenue's unit, and an ordinary one of another unit whose stored court
        // columns (unit 1, bank 5) are stale
        ContaBancaria(20, "20", 2020);
        Detalhe(201, 20, "111110101");
        ContaBancaria(30, "30", 2020, {{"CODLOCC", "01001"}});
        DetalheContaBancaria(301, 30, "30", 1, "55555",
                             {{"BALCO_TCE", "111120100"}, {"UNIDADE_TCE", "1"}, {"BANCO_TCE", "5"}});
        Coleta(1, 1, "20", "100");
        Coleta(2, 1, "30", "5");
        Coleta(3, 1, "30", "7");
        Coleta(4, 2, "20", "-8", 50);
        Coleta(5, 1, "20", "-10");
    }
};

TEST_F(Rec2020Test, RevenueAndDeductionWithComputedAccountsTheCourtNameAndOneCheckPerEntry) {
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"REC", "ARE"}));
    // the revenue named by its code's origin
    // (the other account's detail keeps the source 1.869.000, written as stored)
    EXPECT_EQ(Saida("REC0320.txt"), RecEsperado(QStringLiteral("IMPOSTO PREDIAL URBANO"), QStringLiteral("186900")));
    EXPECT_EQ(Log(*g).filter("M.REC"),
              ProblemasUnidade(QStringLiteral("REC0320.txt")) << FonteCortada(QStringLiteral("REC0320.txt"), 3));
    EXPECT_EQ(Saida("ARE0320.txt"), AreEsperado());
}

// The unit check compares the unit of an entry's account with its revenue line's where both have one,
// whatever the line's flag: the extra-budgetary line 5 of unit 01002, collected (entry 9) on account 30
// of unit 01001, is reported; the revenue line left without unit is compared for none of its entries.
TEST_F(Rec2020Test, TheUnitCheckComparesTheFilledUnitsOfEveryLine) {
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 5}, {"FICHA", 5}, {"CODRE", "11125001"}, {"EMPRESA", 1},
                      {"EXTRA", "S"}, {"CODLOREC", "01002"}});
    Coleta(9, 5, "30", "4");
    Exec("UPDATE RECDIS SET CODLOREC = NULL WHERE FICHA = 1");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"REC"}));
    const QString problema = ProblemasUnidade(QStringLiteral("REC0320.txt"))[0].chopped(1);
    EXPECT_EQ(Log(*g).filter("M.REC"), QStringList({problema + u'9'}));
}

// Two more accounts of the revenue's unit, of the court's investment ledger accounts: 114110901, one of
// the five named accounts (bank 888, the ledger account as account number, type 04), and 114110999, of
// the 114 group otherwise (bank 777, typed 02 by its prefix 1141109).
TEST_F(Rec2020Test, InvestmentLedgerAccountsTakeTheCourtsPlaceholderBanksAndTheirTypes) {
    ContaBancaria(40, "40", 2020);
    Detalhe(401, 40, "114110901");
    ContaBancaria(50, "50", 2020);
    Detalhe(501, 50, "114110999");
    Coleta(6, 1, "40", "3");
    Coleta(7, 1, "50", "4");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"REC"}));
    const QString rub = QStringLiteral("111250010");
    QStringList contas;
    for (const QString &l : Linhas("REC0320.txt"))
        if (l.startsWith(QStringLiteral("11") + "01" + "02" + rub))
            contas << l.mid(15, 22) + u' ' + l.mid(37, 13);
    contas.sort();
    EXPECT_EQ(contas, QStringList({kOutraConta + " 0000000012,00",
                                   QStringLiteral("777") + "7777" + "000114110999" + "7" + "02" + " 0000000004,00",
                                   QStringLiteral("888") + "8888" + "000114110901" + "8" + "04" + " 0000000003,00",
                                   kCaixa + " 0000000100,00"}));
}

// The investment details keep their chart code as account number whatever court detail (DETALHE_TCE)
// they hold: 114110901 (888) and 114110999 (777), both with the court detail 987654, in the revenue's
// records "11" and "12".
TEST_F(Rec2020Test, AnInvestmentDetailIsNumberedByItsChartCodeWhateverItsCourtDetail) {
    ContaBancaria(40, "40", 2020);
    Detalhe(401, 40, "114110901");
    ContaBancaria(50, "50", 2020);
    Detalhe(501, 50, "114110999");
    Exec("UPDATE DESCON_DETALHE SET DETALHE_TCE = '987654' WHERE PK_DESCON_DETALHE IN (401, 501)");
    Coleta(6, 1, "40", "3");
    Coleta(7, 1, "50", "4");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"REC"}));
    const QString rub = QStringLiteral("111250010");
    QStringList contas;
    for (const QString &l : Linhas("REC0320.txt"))
        if (QRegularExpression(QStringLiteral("^1[12]0102") + rub + "[78]{3}").match(l).hasMatch())
            contas << l.mid(15, 22);
    contas.sort();
    const QString c777 = QStringLiteral("777") + "7777" + "000114110999" + "7" + "02";
    const QString c888 = QStringLiteral("888") + "8888" + "000114110901" + "8" + "04";
    EXPECT_EQ(contas, QStringList({c777, c777, c888, c888}));
}

// An account detail finds its bank register by the account code it carries, not by its key to a
// register: detail 301 of account 30, keyed to the cash account's register 20 (given bank 104, branch
// 4321, account 98765-7), still writes register 30's bank data in the revenue's records "11" and "12".
TEST_F(Rec2020Test, AnAccountDetailFindsItsRegisterByItsAccountCode) {
    Exec("UPDATE DESCON SET BANCO = '104', AGENCIA_XML = '4321', CONTA_XML = '98765', DV_CONTA_XML = '7' "
         "WHERE PK_DESCON = 20");
    Exec("UPDATE DESCON_DETALHE SET FK_DESCON = 20 WHERE PK_DESCON_DETALHE = 301");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"REC"}));
    const QStringList l = Linhas("REC0320.txt");
    const QString rub = QStringLiteral("111250010");
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^1[12]0102") + rub + kOutraConta)).size(), 2)
        << l.join(u'\n').toStdString();
    EXPECT_EQ(l.filter(QStringLiteral("1044321")), QStringList());
}

TEST_F(Rec2020Test, ADeductionCodeOutsideTheCourtTableHasABlankName) {
    Exec("UPDATE RECORC_DEDUCOES SET COD_TCE = '99999.99.9.9'");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"REC"}));
    const QStringList l = Linhas("REC0320.txt").filter(QRegularExpression("^100102999999999"));
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].mid(15, 100), Brancos(100));
}

// A deduction's record "10" is headed by its whole court code, its account rows by the code's first 12
// characters: a code of 13 ('91718.01.2.10') is no name of the court's table (a blank name) and meets
// no account row, so its record "10" (the first nine digits, those of 91718.01.2.1) has no "11" or "12".
TEST_F(Rec2020Test, ADeductionCodeLongerThanTwelveCharactersHasNoNameAndNoAccountRecords) {
    Exec("UPDATE RECORC_DEDUCOES SET COD_TCE = '91718.01.2.10'");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"REC"}));
    const QStringList l = Linhas("REC0320.txt");
    const QStringList deducao = l.filter(QRegularExpression("^100102917180121"));
    ASSERT_EQ(deducao.size(), 1) << l.join(u'\n').toStdString();
    EXPECT_EQ(deducao[0].mid(15, 100), Brancos(100));
    EXPECT_EQ(l.filter(QRegularExpression("^1[12]0102917180121")), QStringList());
    // the revenue keeps its account records
    EXPECT_FALSE(l.filter(QRegularExpression("^110102111250010")).isEmpty());
}

// A deduction counts only when its own revenue code is in the revenue table: with the code unknown, the
// deduction line is not written (the revenue line is).
TEST_F(Rec2020Test, ADeductionWhoseOwnCodeIsNotInTheRevenueTableIsLeftOut) {
    for (const auto &[codigo, escrita] : {std::pair{"11125001", true}, std::pair{"77777777", false}}) {
        SCOPED_TRACE(codigo);
        Exec(QStringLiteral("UPDATE RECORC_DEDUCOES SET CODRE = '%1'").arg(QLatin1String(codigo)));
        auto g = Novo2020();
        ASSERT_TRUE(Gera(*g, {"REC"}));
        const QStringList l = Linhas("REC0320.txt");
        EXPECT_EQ(l.filter(QRegularExpression("^100102917180121")).size(), escrita ? 1 : 0);
        EXPECT_EQ(l.filter(QRegularExpression("^100102111250010")).size(), 1);
    }
}

// The headings of the revenues come first, then the deductions', each part in the order of its codes: a
// deduction whose court code sorts before the revenue's heading still follows it, and one under the
// revenue's very heading is a record of its own, not summed into the revenue's.
TEST_F(Rec2020Test, TheDeductionsHeadingsFollowTheRevenuesEachARecordOfItsOwn) {
    const struct {
        const char *codigoTce;
        QStringList rubricas;
    } casos[] = {{"11118.01.1.1", {"111250010", "111180111"}}, {"11125.00.1.0", {"111250010", "111250010"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigoTce);
        Exec(QStringLiteral("UPDATE RECORC_DEDUCOES SET COD_TCE = '%1'").arg(QLatin1String(c.codigoTce)));
        auto g = Novo2020();
        ASSERT_TRUE(Gera(*g, {"REC"}));
        QStringList rubricas;
        for (const QString &l : Linhas("REC0320.txt"))
            if (l.startsWith(QStringLiteral("10") + "01" + "02"))
                rubricas << l.mid(6, 9);
        EXPECT_EQ(rubricas, c.rubricas);
    }
}

// A revenue line collected in the month is reported under its code's origin (of whatever type) and its
// name; one whose origin is not in the revenue table under that origin and its own code's name, and one
// without origin under its own code, as its annulments are headed: none of the month's collections is
// left out of REC while ARE reports its reversal.
TEST_F(Rec2020Test, ARevenueLineIsHeadedByItsCodesOriginOfWhateverTypeOrByItsOwnCodeAsItsAnnulments) {
    // line 3: a code without origin; line 4: a code whose origin is a synthetic one; line 5: a code whose
    // origin is not in the table
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO) VALUES (1, '11125002', 'SEM ORIGEM', "
         "'SEM ORIGEM', 'A')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125003', "
         "'TAXA PROPRIA', 'TAXA', 'A', '1112500300')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO) VALUES (1, '1112500300', 'TAXA SINTETICA', "
         "'TAXA S', 'S')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125004', "
         "'TAXA AVULSA', 'AVULSA', 'A', '1112500400')");
    const char *codigos[] = {"11125002", "11125003", "11125004"};
    for (int f : {3, 4, 5})
        Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", f}, {"FICHA", f}, {"CODRE", codigos[f - 3]}, {"EMPRESA", 1},
                          {"EXTRA", "N"}, {"CODLOREC", "01002"}});
    Coleta(6, 3, "20", "30");
    Coleta(7, 4, "20", "40");
    Coleta(8, 5, "20", "50");
    // reversals of lines 3 and 5
    Coleta(9, 3, "20", "-6");
    Coleta(10, 5, "20", "-9");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"REC", "ARE"}));
    const QStringList l = Linhas("REC0320.txt");
    QStringList titulos;
    for (const QString &r : l)
        if (r.startsWith("10"))
            titulos << r.mid(6, 9) + " " + r.mid(15, 100).trimmed();
    EXPECT_EQ(titulos, QStringList({"111250010 IMPOSTO PREDIAL URBANO", "011125002 SEM ORIGEM",
                                    "111250030 TAXA SINTETICA", "111250040 TAXA AVULSA",
                                    "917180121 Dedução da Cota-Parte do Fundo de Participação dos "
                                    "Municípios - Cota Mensal - Principal"}));
    // each line with its cash account and source, no forecast, its collection of the month and of the
    // year with its reversals
    const QString caixa = QStringLiteral("999") + "9999" + "999999999999" + "9" + "03";
    const auto V = [](const char *valor) { return QString::fromLatin1(valor).rightJustified(13, u'0'); };
    const struct {
        const char *rubrica, *mes, *acumulado;
    } linhas[] = {{"011125002", "30,00", "24,00"}, {"111250030", "40,00", "40,00"}, {"111250040", "50,00", "41,00"}};
    for (const auto &c : linhas) {
        SCOPED_TRACE(c.rubrica);
        const QStringList r = l.filter(QRegularExpression(QStringLiteral("^1[012]0102") + c.rubrica));
        ASSERT_EQ(r.size(), 3) << l.join(u'\n').toStdString();
        EXPECT_EQ(r[0].mid(115, 39), V("0,00") + V(c.mes) + V(c.acumulado));
        EXPECT_EQ(r[1].left(154), Reg({"11", "01", "02", c.rubrica, caixa, V(c.mes), Brancos(104)}));
        EXPECT_EQ(r[2].left(15 + 22 + 6 + 13),
                  QStringLiteral("12" "01" "02") + c.rubrica + caixa + "100000" + V(c.mes));
    }
    // the reversals under the same headings
    QStringList anuladas;
    for (const QString &r : Linhas("ARE0320.txt"))
        if (r.startsWith("10"))
            anuladas << r.mid(6, 9) + " " + r.mid(15, 13);
    anuladas.sort();
    EXPECT_EQ(anuladas, QStringList({"011125002 " + V("6,00"), "111250010 " + V("10,00"), "111250040 " + V("9,00")}));
}

// An annulled revenue line is read under the origin of its own code whatever that code's type: the
// reversal of 4 on a line of a synthetic code whose origin is the IPTU's joins the IPTU's reversal of 10
// in the heading, in its cash account and in its source alike.
TEST_F(Rec2020Test, AnAnnulmentOfALineOfASyntheticCodeIsHeadedByItsOriginWithItsAccountAndSource) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125005', "
         "'IPTU SINTETICO', 'IPTU S', 'S', '1112500100')");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 6}, {"FICHA", 6}, {"CODRE", "11125005"}, {"EMPRESA", 1},
                      {"EXTRA", "N"}, {"CODLOREC", "01002"}});
    Coleta(6, 6, "20", "20");
    Coleta(7, 6, "20", "-4");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"ARE"}));
    const QString rub = QStringLiteral("111250010");
    EXPECT_EQ(Saida("ARE0320.txt"),
              Arquivo({
                  Reg({"10", "01", "02", rub, "0000000014,00", S("ANULAÇÃO DE RECEITA", 255), "000001"}),
                  Reg({"11", "01", "02", rub, kCaixa, "0000000014,00", Brancos(233), "000002"}),
                  Reg({"12", "01", "02", rub, kCaixa, "100000", "0000000014,00", Brancos(227), "000003"}),
                  Trailer(281, 4),
              }));
}

// A reversed deduction (a positive entry on a deduction line) is an annulment: ARE writes it under the
// deduction's whole court code, REC keeps the month's deduction as collected (its negative entries
// alone) while the year's accumulated deduction nets both.
TEST_F(Rec2020Test, AReversedDeductionIsAnnulledUnderItsCourtCodeAndNetsTheYearsDeduction) {
    Coleta(6, 2, "20", "3", 50);
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"REC", "ARE"}));
    const QString ded = QStringLiteral("917180121");
    const QStringList rec = Linhas("REC0320.txt").filter(QRegularExpression("^100102" + ded));
    ASSERT_EQ(rec.size(), 1);
    // forecast -40, the month's 8 deducted, the year's 8 less the 3 reversed
    EXPECT_EQ(rec[0].mid(115, 39), QStringLiteral("-000000040,00") + "0000000008,00" + "0000000005,00");
    const QStringList are = Linhas("ARE0320.txt").filter(QRegularExpression("^1[012]0102" + ded));
    ASSERT_EQ(are.size(), 3) << Linhas("ARE0320.txt").join(u'\n').toStdString();
    EXPECT_EQ(are[0], Reg({"10", "01", "02", ded, "0000000003,00", S("ANULAÇÃO DE RECEITA", 255), are[0].right(6)}));
    EXPECT_EQ(are[1].left(15 + 22 + 13), QStringLiteral("110102") + ded + kCaixa + "0000000003,00");
    EXPECT_EQ(are[2].left(15 + 22 + 6 + 13), QStringLiteral("120102") + ded + kCaixa + "100000" + "0000000003,00");
}

// The periods of a heading: its forecast takes the changes dated up to the month's last day, its
// collection of the month the month's positive entries alone, its collection up to the month every
// entry of any sign up to that day (February's 29th in), nothing of the next month; a deduction's
// forecast and collections alike, their signs turned.
// A heading takes the forecast changes and the collections of every entity of its court organ and unit,
// its forecast the chosen entity's alone; its account records the chosen entity's collections alone. The
// fund (court organ 1, as the city hall) has a line of the same heading and unit (forecast 500, changed
// by 25 in February, 30 collected), the council (organ 42) 1000 collected on it; the fund also deducts 6
// on its line of the deduction and collects 9 on a heading of its own.
TEST_F(Rec2020Test, AHeadingSumsTheChangesAndCollectionsOfEveryEntityOfItsCourtOrgan) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 42, 'CAMARA MUNICIPAL', 42, 2)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '17180121', 'FPM', 'A')");
    const struct {
        int ficha, empresa;
        const char *codre, *previsto;
    } linhas[] = {{7, 41, "11125001", "500"}, {8, 42, "11125001", "0"}, {9, 41, "9111250010", "0"},
                  {10, 41, "17180121", "0"}};
    for (const auto &l : linhas)
        Insere("RECDIS",
               {{"DB", 1}, {"PK_RECDIS", l.ficha}, {"FICHA", l.ficha}, {"CODRE", QLatin1String(l.codre)},
                {"EMPRESA", l.empresa}, {"EXTRA", "N"}, {"CODLOREC", "01002"}},
               {}, {{"TOTOR", QLatin1String(l.previsto)}});
    Insere("RECALP", {{"DB", 1}, {"FICHA", 7}, {"DTLAN", QDate(2020, 2, 10)}}, {}, {{"VALOR", "25"}});
    Coleta(6, 7, "20", "30");
    Coleta(7, 8, "20", "1000");
    Coleta(8, 9, "20", "-6", 50);
    Coleta(9, 10, "20", "9");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"REC"}));
    const QStringList l = Linhas("REC0320.txt");
    // heading, forecast, collected in the month and up to it (with the reversal of 10): the city hall's
    // 112 and the fund's 30; the deduction the city hall's 8 and the fund's 6
    QStringList cabecalhos;
    for (const QString &x : l.filter(QRegularExpression("^10")))
        cabecalhos << x.mid(6, 9) + u' ' + x.mid(115, 39);
    EXPECT_EQ(cabecalhos, (QStringList{"111250010 " + V("125,00") + V("142,00") + V("132,00"),
                                       "917180121 -000000040,00" + V("14,00") + V("14,00")}));
    // the account records of each heading: the city hall's collections alone
    QMap<QString, Currency> contas;
    for (const QString &x : l.filter(QRegularExpression("^11")))
        contas[x.mid(6, 9)] += *Currency::Parse(x.mid(37, 13).replace(u',', u'.'));
    EXPECT_EQ(contas.value("111250010"), *Currency::Parse("112"));
    EXPECT_EQ(contas.value("917180121"), *Currency::Parse("8"));
}

TEST_F(Rec2020Test, AHeadingsForecastAndCollectionUpToTheMonthStopAtItsLastDay) {
    Coletas({{11, 1, QDate(2020, 2, 29), "20", {}},
             {12, 1, QDate(2020, 2, 10), "-3", {}},
             {13, 1, QDate(2020, 4, 1), "50", {}},
             {14, 2, QDate(2020, 2, 29), "-2", 50},
             {15, 2, QDate(2020, 4, 1), "-9", 50}});
    AlteracoesPrevisao({{1, 1, QDate(2020, 2, 29), "15", {}},
                        {2, 1, QDate(2020, 4, 1), "40", {}},
                        {3, 2, QDate(2020, 3, 31), "5", 50},
                        {4, 2, QDate(2020, 4, 1), "7", 50}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"REC"}));
    // the revenue: 100 and 15; March's 112; the year's 102, 20 and -3; the deduction: -40 and -5; March's
    // 8; the year's 8 and 2
    EXPECT_EQ(
        ValoresDasRubricas(QStringLiteral("REC0320.txt")),
        QStringList({QStringLiteral("111250010 ") + "0000000115,00" + "0000000112,00" + "0000000119,00",
                     QStringLiteral("917180121 ") + "-000000045,00" + "0000000008,00" + "0000000010,00"}));
}

// A line with only a reversal in the month collected nothing in it: REC has no record of it, ARE has
// its reversal.
TEST_F(Rec2020Test, ALineOnlyReversedInTheMonthIsNotInRecButInAre) {
    Exec("DELETE FROM RECEIT");
    Coleta(1, 1, "20", "-10");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"REC", "ARE"}));
    EXPECT_EQ(Saida("REC0320.txt"), Arquivo({Trailer(152, 1)}));
    EXPECT_EQ(Saida("ARE0320.txt"), AreEsperado());
}

// ARE annuls only the lines whose own code is in the revenue table: line 6, of a code the table lacks,
// reversed by 6,00 in the month, adds nothing to the file (its heading would be no court code).
TEST_F(Rec2020Test, AreLeavesOutAReversalOfALineWhoseCodeTheRevenueTableLacks) {
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 6}, {"FICHA", 6}, {"CODRE", "77777777"}, {"EMPRESA", 1},
                      {"EXTRA", "N"}, {"CODLOREC", "01002"}});
    Coleta(9, 6, "20", "-6");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"ARE"}));
    EXPECT_EQ(Saida("ARE0320.txt"), AreEsperado());
}

// ---------------------------------------------------------------- the journal (LNC)

class Lnc2020Test : public Mensal2020BTest {
protected:
    void SetUp() override {
        Mensal2020BTest::SetUp();
        Insere("CONPLA_TCE", {{"DB", 1}, {"BALCO", "411110100"}, {"TITCO", "RECEITA"}, {"TIPO", "A"}});
        Insere("CONPLA_TCE", {{"DB", 1},
                              {"BALCO", "111110101"},
                              {"TITCO", "CAIXA"},
                              {"TIPO", "A"},
                              {"IDENTIFICADOR_SUP_FINAN", "F"}});
    }
    // One journal line of entry `seq` of detail type `evtce` (null: none) debiting `balco` by `valor`.
    void Linha(int pk, int seq, int ie, const QDate &data, const char *balco, const QVariant &evtce,
               const char *valor, const QVariantMap &extra = {}) {
        Insere("CONDIA_TCE",
               {{"DB", 1},
                {"PK_CONDIA_TCE", pk},
                {"UG", 1},
                {"SEQ_SAGRES", seq},
                {"IE", ie},
                {"DATAE", data},
                {"BALCO", QLatin1String(balco)},
                {"EVTCE", evtce},
                {"DISCRI", QStringLiteral("LANCAMENTO %1").arg(seq)}},
               extra, {{"DEBIT", QLatin1String(valor)}, {"CREDI", "0"}});
    }
    static QString Cabecalho(int seq, const char *mes, const char *data, const char *tipo, const QString &historico,
                             int linha) {
        return Reg({"10", "01", N(seq, 13), mes, data, tipo, data, S(historico, 1000), N(linha, 6)});
    }
    static QString Conta(int seq, const char *balco, const char *isf, const char *valor, const char *tipo,
                         const QString &bloco, int linha) {
        return Reg({"11", "01", N(seq, 13), QLatin1String(balco) + Zeros(30 - int(qstrlen(balco))), isf, "D",
                    QLatin1String(valor), tipo, bloco, Brancos(819), N(linha, 6)});
    }
};

TEST_F(Lnc2020Test, MarchWritesTheDetailBlocksOfRevenueAndCashAndTellsAnIncompleteTransferByItsOwnCode) {
    // revenue 123 of organ 1 and unit 2
    Linha(11, 10, 0, QDate(2020, 3, 5), "411110100", "01", "100", {{"UO", "2"}, {"CODRE", "123"}});
    // the cash detail of a bank entry: its placeholder codes
    ContaBancaria(20, "20", 2020);
    Detalhe(201, 20, "111110101");
    Linha(12, 11, 0, QDate(2020, 3, 6), "111110101", "14", "40", {{"UO", "2"}, {"CONTA", "20"}, {"CONTAD", 1}});
    // a transfer whose bank accounts cannot be found
    Linha(13, 12, 0, QDate(2020, 3, 7), "411110100", "15", "5", {{"UO", "2"}, {"CHAVE", "999"}});
    // a closing entry stays out outside December
    Linha(14, 13, 30, QDate(2020, 3, 20), "411110100", QVariant(), "9");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QString caixa = QStringLiteral("01") + "02" + "999" + "9999" + "999999999999" + "9" + "03";
    EXPECT_EQ(Linhas("LNC0320.txt"),
              QStringList({Cabecalho(10, "03", "05032020", "1", "LANCAMENTO 10", 1),
                           Conta(10, "411110100", "0", "0000000000100,00", "01",
                                 Zeros(137) + "01" + "02" + "000000123", 2),
                           Cabecalho(11, "03", "06032020", "1", "LANCAMENTO 11", 3),
                           Conta(11, "111110101", "1", "0000000000040,00", "14", Zeros(150 - 26) + caixa, 4),
                           Cabecalho(12, "03", "07032020", "1", "LANCAMENTO 12", 5),
                           // no bank account found: the organ and the court types of two unknown
                           // chart codes ("01")
                           Conta(12, "411110100", "0", "0000000000005,00", "15",
                                 Zeros(96) + "02" + Zeros(21) + "01" + Zeros(27) + "01", 6),
                           Trailer(1034, 7)}));
    for (const QString &l : Linhas("LNC0320.txt"))
        EXPECT_EQ(l.size(), 1042);
    EXPECT_EQ(Log(*g), QStringList({"M.LNC.0015|E|LNC0320.txt|6|Detalhamento Contábil (15) Incompleto"}));
}

// An entry whose lines fall on two days has a header for each day, and each header carries the sums of
// its own day's lines alone: the entry's sums are not repeated, nor mixed, under both headers.
TEST_F(Lnc2020Test, AnEntryOverTwoDaysHasEachDaysSumsUnderItsOwnHeader) {
    Linha(11, 20, 0, QDate(2020, 3, 5), "411110100", QVariant(), "7");
    Linha(12, 20, 0, QDate(2020, 3, 6), "111110101", QVariant(), "3");
    Linha(13, 20, 0, QDate(2020, 3, 6), "111110101", QVariant(), "1.5");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    EXPECT_EQ(Linhas("LNC0320.txt"),
              QStringList({Cabecalho(20, "03", "05032020", "1", "LANCAMENTO 20", 1),
                           Conta(20, "411110100", "0", "0000000000007,00", "00", Zeros(150), 2),
                           Cabecalho(20, "03", "06032020", "1", "LANCAMENTO 20", 3),
                           Conta(20, "111110101", "1", "0000000000004,50", "00", Zeros(150), 4),
                           Trailer(1034, 5)}));
}

// The lines of one account in two groups of an entry are two sums, in the order of their groups.
TEST_F(Lnc2020Test, AnAccountsLinesOfTwoGroupsAreTwoSumsInTheOrderOfTheGroups) {
    Linha(11, 30, 0, QDate(2020, 3, 5), "411110100", QVariant(), "60", {{"GRUPO", "2"}});
    Linha(12, 30, 0, QDate(2020, 3, 5), "411110100", QVariant(), "40", {{"GRUPO", "1"}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    EXPECT_EQ(Linhas("LNC0320.txt"),
              QStringList({Cabecalho(30, "03", "05032020", "1", "LANCAMENTO 30", 1),
                           Conta(30, "411110100", "0", "0000000000040,00", "00", Zeros(150), 2),
                           Conta(30, "411110100", "0", "0000000000060,00", "00", Zeros(150), 3),
                           Trailer(1034, 4)}));
}

// The source of a transfer's detail (type "15") is the destination account's group, code and binding
// group joined as stored: the code 869 gives "1869000", whose first six digits stand in the block.
TEST_F(Lnc2020Test, ATransfersSourceIsTheDestinationsAsStored) {
    ContaBancaria(10, "10", 2020);
    ContaBancaria(20, "20", 2020, {{"CONTA_XML", "999"}, {"FONGRUPO", "1"}, {"FONCODIGO", "869"}, {"VINGRUPO", "000"}});
    Detalhe(101, 10, "111120100");
    Detalhe(201, 20, "111120100");
    Transferencia(7, 101, 201, QDate(2020, 3, 7), "5");
    Linha(11, 12, 0, QDate(2020, 3, 7), "411110100", "15", "5", {{"UO", "2"}, {"CHAVE", "7"}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QStringList l = Linhas("LNC0320.txt");
    ASSERT_EQ(l.size(), 3) << l.join(u'\n').toStdString();
    // organ; the origin's unit, bank, agency, account, digit and type; the source; the destination's
    const QString bloco = QStringLiteral("02") + "02" + "001" + "0012" + "000000012345" + "1" + "01" + "186900" +
                          "02" + "001" + "0012" + "000000000999" + "1" + "01";
    EXPECT_EQ(l[1].mid(65, 2) + u'|' + l[1].mid(67, 150), QStringLiteral("15|") + bloco.rightJustified(150, u'0'));
}

TEST_F(Lnc2020Test, DecemberTakesTheClosingEntriesAsKindThree) {
    Linha(11, 13, 30, QDate(2020, 12, 31), "411110100", QVariant(), "7");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"LNC"}, QStringLiteral("12 - DEZEMBRO")));
    // the fixture's own closing line (entry 1, on no chart account) has a header and no sums
    EXPECT_EQ(Linhas("LNC1220.txt"),
              QStringList({Cabecalho(1, "12", "31122020", "3", QString(), 1),
                           Cabecalho(13, "12", "31122020", "3", "LANCAMENTO 13", 2),
                           Conta(13, "411110100", "0", "0000000000007,00", "00", Zeros(150), 3),
                           Trailer(1034, 4)}));
}

// The entries come in the order of their unit type first: the city hall's entry 9 (type 01) before
// the chamber's entry 5 (type 02), each header followed by its own sums.
TEST_F(Lnc2020Test, EntriesComeByTheUnitTypeOfTheirEntityBeforeTheirNumber) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Linha(11, 5, 0, QDate(2020, 3, 4), "411110100", QVariant(), "3", {{"UG", 2}});
    Linha(12, 9, 0, QDate(2020, 3, 5), "411110100", QVariant(), "7");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1, 2")));
    auto tipo = [](QString r, const char *tipoUnidade) { return r.replace(2, 2, QLatin1String(tipoUnidade)); };
    EXPECT_EQ(Linhas("LNC0320.txt"),
              QStringList({Cabecalho(9, "03", "05032020", "1", "LANCAMENTO 9", 1),
                           Conta(9, "411110100", "0", "0000000000007,00", "00", Zeros(150), 2),
                           tipo(Cabecalho(5, "03", "04032020", "1", "LANCAMENTO 5", 3), "02"),
                           tipo(Conta(5, "411110100", "0", "0000000000003,00", "00", Zeros(150), 4), "02"),
                           Trailer(1034, 5)}));
}

// The detail block of each type over one journal line whose columns are all filled: its sub-fields'
// digits alone, in their order, zero-filled on the left to 150 (the blanks of type 06 and 07 vanish, the
// zeros of 10 and 11 stay; a contract is its first four characters). No check fires.
TEST_F(Lnc2020Test, EachDetailTypeWritesTheDigitsOfItsSubFieldsInOrder) {
    FichaExtra(5);
    const QVariantMap colunas = {{"UO", "2"},
                                 {"CDPROGRAMA", "0012"},
                                 {"CDFUNCAO", "04"},
                                 {"CDSUBFUNCAO", "122"},
                                 {"CDPROJATIV", "2001"},
                                 {"CDCATEC", "33903001"},
                                 {"NDOC", "45"},
                                 {"DTREF", QDate(2020, 3, 1)},
                                 {"NUMLIQ", 3},
                                 {"NUMLIQA", 2},
                                 {"DATA_XML", QDate(2020, 3, 2)},
                                 {"ORDPGSEQ", 77},
                                 {"CONTRATO", "1234567"},
                                 {"ANO_CONTRATO", "2020"},
                                 {"NDOC_TIPO", "1"},
                                 {"RECEIT", 33},
                                 {"FICHA_REC", 5}};
    const QString acao = QStringLiteral("0012") + "01" + "02" + "04" + "122" + "2001";
    const QString data = QStringLiteral("05032020");
    const QString extra = QStringLiteral("01") + "02" + "1" + "01" + "001" + "000" + "000033";
    const struct {
        const char *tipo;
        QString bloco;
    } casos[] = {
        {"03", acao},
        {"04", acao + "33903001" + "000045"},
        {"05", acao + "33903001" + "000045" + data + "001"},
        {"06", acao + "33903001" + "000045" + "01032020" + "000003" + "02032020"},
        {"07", acao + "33903001" + "000045" + "01032020" + "000003" + "02032020" + "000002" + data},
        {"08", extra},
        {"09", extra + data},
        {"10", acao + "33903001" + Zeros(21) + "000045" + "000077"},
        {"11", acao + "33903001" + Zeros(21) + "000045" + "000077" + data + "001"},
        {"13", QStringLiteral("01") + "02" + N(1234, 20) + "2020" + "1"},
    };
    int seq = 20;
    for (const auto &c : casos)
        Linha(seq, seq, 0, QDate(2020, 3, 5), "411110100", QLatin1String(c.tipo), "10", colunas), ++seq;
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    QMap<int, QString> blocos;
    for (const QString &r : Linhas("LNC0320.txt"))
        if (r.startsWith(u"11"))
            blocos.insert(r.mid(4, 13).toInt(), r.mid(65, 2) + u'|' + r.mid(67, 150));
    seq = 20;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(blocos.value(seq++), QLatin1String(c.tipo) + u'|' + c.bloco.rightJustified(150, u'0'));
    }
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join(u'\n').toStdString();
}

// A detail with one of its type's fields empty (or blanks only) logs one row of its type's own code on
// its record "11", which is written all the same; a complete one and a missing check digit log nothing.
TEST_F(Lnc2020Test, AnIncompleteDetailLogsOneRowOfItsTypeOnItsRecord) {
    const QVariantMap colunas = {{"UO", "2"},          {"CDPROGRAMA", "0012"},         {"CDFUNCAO", "04"},
                                 {"CDSUBFUNCAO", "122"}, {"CDPROJATIV", "2001"},       {"CDCATEC", "33903001"},
                                 {"NDOC", "45"},       {"DTREF", QDate(2020, 3, 1)},   {"NUMLIQ", 3},
                                 {"NUMLIQA", 2},       {"DATA_XML", QDate(2020, 3, 2)}, {"ORDPGSEQ", 77},
                                 {"CONTRATO", "1234567"}, {"ANO_CONTRATO", "2020"}};
    const struct {
        const char *tipo;
        const char *vazio;
        QVariant valor;
        bool logado;
    } casos[] = {{"03", "CDPROJATIV", "2001", false}, {"04", "NDOC", "  ", true},
                 {"06", "DTREF", QVariant(), true},   {"07", "NUMLIQA", QVariant(), true},
                 {"10", "CDFUNCAO", QVariant(), true}, {"13", "ANO_CONTRATO", " ", true},
                 {"14", "DVCONTA_XML", QVariant(), false}};
    ContaBancaria(20, "20", 2020, {{"DV_CONTA_XML", QVariant()}});
    Detalhe(201, 20, "111120100");
    int seq = 30;
    for (const auto &c : casos) {
        QVariantMap v = colunas;
        v.insert(QLatin1String(c.vazio), c.valor);
        if (QLatin1String(c.tipo) == u"14") {
            v.insert(QStringLiteral("CONTA"), "20");
            v.insert(QStringLiteral("CONTAD"), 1);
        }
        Linha(seq, seq, 0, QDate(2020, 3, 5), "411110100", QLatin1String(c.tipo), "10", v);
        ++seq;
    }
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QStringList l = Linhas("LNC0320.txt");
    QMap<int, int> linhaDoDetalhe;
    for (int i = 0; i < l.size(); ++i)
        if (l[i].startsWith(u"11"))
            linhaDoDetalhe.insert(l[i].mid(4, 13).toInt(), i + 1);
    ASSERT_EQ(linhaDoDetalhe.size(), int(std::size(casos)));
    QStringList esperado;
    seq = 30;
    for (const auto &c : casos) {
        if (c.logado)
            esperado << QStringLiteral("M.LNC.00%1|E|LNC0320.txt|%2|Detalhamento Contábil (%1) Incompleto|Verifique "
                                       "os eventos contábeis para o lançamento %3")
                            .arg(QLatin1String(c.tipo))
                            .arg(linhaDoDetalhe.value(seq))
                            .arg(seq);
        ++seq;
    }
    QStringList log = Log(*g, true);
    log.sort();
    esperado.sort();
    EXPECT_EQ(log, esperado);
}

// An entity of type 3 without FUNDEB or FUNDEF in its name has no unit type: "00", and its entry comes
// first (a null sorts first). One group with debit and credit above zero gives a record for each side; a
// group whose debits net to zero and which has no credit gives none; a negative IE stays out outside
// December.
TEST_F(Lnc2020Test, AnUntypedEntityIsUnitTypeZeroAndEachSideAboveZeroIsARecord) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'AUTARQUIA MUNICIPAL', 3, 3)");
    Linha(11, 7, 0, QDate(2020, 3, 4), "411110100", QVariant(), "4", {{"UG", 3}});
    Insere("CONDIA_TCE",
           {{"DB", 1}, {"PK_CONDIA_TCE", 12}, {"UG", 1}, {"SEQ_SAGRES", 9}, {"IE", 0}, {"DATAE", QDate(2020, 3, 5)},
            {"BALCO", "411110100"}, {"DISCRI", "LANCAMENTO 9"}},
           {}, {{"DEBIT", "10"}, {"CREDI", "6"}});
    Linha(13, 9, 0, QDate(2020, 3, 5), "111110101", QVariant(), "5");
    Linha(14, 9, 0, QDate(2020, 3, 5), "111110101", QVariant(), "-5");
    Linha(15, 8, -1, QDate(2020, 3, 6), "411110100", QVariant(), "3");
    auto g = Novo2020();
    ASSERT_TRUE(GeraMensal(*g, {"LNC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1, 3")));
    auto tipo = [](QString r, const char *tipoUnidade) { return r.replace(2, 2, QLatin1String(tipoUnidade)); };
    auto credito = [](QString r) { return r.replace(48, 1, u'C'); };
    const QStringList l = Linhas("LNC0320.txt");
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l.mid(0, 3),
              QStringList({tipo(Cabecalho(7, "03", "04032020", "1", "LANCAMENTO 7", 1), "00"),
                           tipo(Conta(7, "411110100", "0", "0000000000004,00", "00", Zeros(150), 2), "00"),
                           Cabecalho(9, "03", "05032020", "1", "LANCAMENTO 9", 3)}));
    // the two sides of the group, in whichever order the database gives them
    const QStringList lados = {Conta(9, "411110100", "0", "0000000000010,00", "00", Zeros(150), 4),
                               credito(Conta(9, "411110100", "0", "0000000000006,00", "00", Zeros(150), 4))};
    QStringList escritos = {l[3].left(1036) + N(4, 6), l[4].left(1036) + N(4, 6)};
    escritos.sort();
    QStringList esperados = lados;
    esperados.sort();
    EXPECT_EQ(escritos, esperados);
    EXPECT_EQ(l[3].right(6), N(4, 6));
    EXPECT_EQ(l[4].right(6), N(5, 6));
    EXPECT_EQ(l[5], Trailer(1034, 6));
    EXPECT_TRUE(Log(*g).isEmpty());
}

// In December every IE is read: a negative one is entry kind "0", 29 is kind 2, 30 kind 3.
TEST_F(Lnc2020Test, DecemberTakesANegativeIeAsKindZero) {
    Linha(11, 14, -2, QDate(2020, 12, 10), "411110100", QVariant(), "2");
    Linha(12, 15, 29, QDate(2020, 12, 11), "411110100", QVariant(), "3");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"LNC"}, QStringLiteral("12 - DEZEMBRO")));
    EXPECT_EQ(Linhas("LNC1220.txt"),
              QStringList({Cabecalho(1, "12", "31122020", "3", QString(), 1),
                           Cabecalho(14, "12", "10122020", "0", "LANCAMENTO 14", 2),
                           Conta(14, "411110100", "0", "0000000000002,00", "00", Zeros(150), 3),
                           Cabecalho(15, "12", "11122020", "2", "LANCAMENTO 15", 4),
                           Conta(15, "411110100", "0", "0000000000003,00", "00", Zeros(150), 5),
                           Trailer(1034, 6)}));
}

// A line on an account the court chart lacks still brings its entry a header, but no account record: an
// entry of such lines alone is its header alone, and beside a line of the chart it adds nothing to the
// chart line's sum.
TEST_F(Lnc2020Test, ALineOffTheCourtChartGivesItsEntryAHeaderButNoAccountRecord) {
    Linha(11, 30, 0, QDate(2020, 3, 5), "999999999", QVariant(), "8");
    Linha(12, 31, 0, QDate(2020, 3, 6), "999999999", QVariant(), "9");
    Linha(13, 31, 0, QDate(2020, 3, 6), "411110100", QVariant(), "2");
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    EXPECT_EQ(Linhas("LNC0320.txt"),
              QStringList({Cabecalho(30, "03", "05032020", "1", "LANCAMENTO 30", 1),
                           Cabecalho(31, "03", "06032020", "1", "LANCAMENTO 31", 2),
                           Conta(31, "411110100", "0", "0000000000002,00", "00", Zeros(150), 3),
                           Trailer(1034, 4)}));
    EXPECT_TRUE(Log(*g).isEmpty());
}

// A bank detail (type 14) on an investment detail is numbered by its chart code whatever court detail
// (DETALHE_TCE 987654) it holds: 114110901, bank 888, branch 8888, digit 8, type 04. An extra-budget
// detail (type 08) of a transfer to an entity of type 4 is of subtype 002 and split 000 whatever the
// entity's name (no FUNDEB in it).
TEST_F(Lnc2020Test, AnInvestmentDetailKeepsItsChartCodeAndATransferToAnEntityOfTypeFourIsOfSubtype002) {
    ContaBancaria(40, "40", 2020);
    Detalhe(401, 40, "114110901");
    Exec("UPDATE DESCON_DETALHE SET DETALHE_TCE = '987654' WHERE PK_DESCON_DETALHE = 401");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'SERVICO AUTONOMO DE AGUA', "
         "3, 4)");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, BALCO) VALUES (1, 710, 1, 710, "
         "'01002', 'DUODECIMO', '323710')");
    Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 109}, {"FICHA", 9}, {"EMPRESA", 1}, {"EXTRA", "S"},
                      {"FICHA_EXTRA", 710}, {"BALCO", "323710000"}});
    Insere("TRANSFENTIDADE", {{"DB", 1}, {"TRANSFENTIDADE", 1}, {"ENTIDADEORIGEM", 1}, {"ENTIDADEDESTINO", 2}});
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 33}, {"FICHA", 9}, {"DTLAN", QDate(2020, 3, 5)}, {"CONTA", "40"}, {"CONTAD", 1},
            {"FK_DESCON_DETALHE", 401}, {"TRANSFENTIDADE", 1}},
           {}, {{"VAREC", "10"}});
    Linha(21, 20, 0, QDate(2020, 3, 5), "411110100", "14", "10", {{"UO", "2"}, {"CONTA", "40"}, {"CONTAD", 1}});
    Linha(22, 21, 0, QDate(2020, 3, 5), "411110100", "08", "10",
          {{"UO", "2"}, {"NDOC_TIPO", "1"}, {"RECEIT", 33}, {"FICHA_REC", 9}});
    auto g = Novo2020();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    QMap<int, QString> blocos;
    for (const QString &r : Linhas("LNC0320.txt"))
        if (r.startsWith(u"11"))
            blocos.insert(r.mid(4, 13).toInt(), r.mid(65, 2) + u'|' + r.mid(67, 150));
    const QString conta = QStringLiteral("01") + "02" + "888" + "8888" + "000114110901" + "8" + "04";
    const QString extra = QStringLiteral("01") + "02" + "1" + "04" + "002" + "000" + "000033";
    EXPECT_EQ(blocos.value(20), "14|" + conta.rightJustified(150, u'0'));
    EXPECT_EQ(blocos.value(21), "08|" + extra.rightJustified(150, u'0'));
}

} // namespace
