// The 2021 monthly differences on small fixtures, byte for byte from their rules and beside what the
// same rows give under the 2020 rules: the court bank-account codes (the sub-account's court detail,
// the FUNDEB subtype by name), TFR between accounts of one executing unit, LNC's financial indicator
// of the 2371 accounts and its type "14", the trailer-only PCT and LNC under the flag, DIC's update of
// kind 8 and CVC's latest readings.
#include "generation/writers/RegrasContasTCE.h"
#include "generation/writers/DfrFixture.h"
#include "generation/writers/MensalComum.h"
#include "generation/year2021/ContasTCE2021.h"
#include "generation/year2021/Fixture2021.h"

#include <QRegularExpression>

namespace {

class Mensal2021Test : public Teste2021Base {
protected:
    void SetUp() override {
        Teste2021Base::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) VALUES (3, 1, '01', '001', '03', '01003', 'OBRAS', 3, '01')");
    }
    // A detail of account `descon` under the chart code `balco`, source 1/`codigo`/000, court detail
    // `detalhe`; its stored court columns (bank 5, account 55555, type 05) are never read.
    void Detalhe(int pk, int descon, const QVariant &balco, const QVariant &detalhe = QVariant(),
                 const char *codigo = "00") {
        DetalheContaBancaria(pk, descon, QString::number(descon), pk % 100, "55555",
                             {{"BALCO_TCE", balco},
                              {"FONCODIGO", codigo},
                              {"BANCO_TCE", "5"},
                              {"TIPOCONTA_TCE", "05"},
                              {"DETALHE_TCE", detalhe}});
    }
    void Transferencia(int pk, int origem, int destino, const QDate &data, const char *valor) {
        Teste2021Base::Transferencia(
            pk, data, valor,
            {{"FK_FK_TRANSFERENCIA_CONTADORIG", origem}, {"FK_FK_TRANSFERENCIA_CONTADDEST", destino}});
    }
    // bank|agency|account|digit|type of detail `pk` under the 2021 rules, fallbacks '0', '0', '-1'.
    QString Codigos(int pk) {
        const TRegrasContasTCE r = RegrasContasTCE2021();
        const QString c = QStringLiteral("C"), d = QStringLiteral("D");
        const QString sql =
            QStringLiteral("SELECT COALESCE(%1, 'null') || '|' || %2 || '|' || %3 || '|' || %4 || '|' || %5 "
                           "FROM DESCON_DETALHE D JOIN DESCON C ON C.PK_DESCON = D.FK_DESCON WHERE "
                           "D.PK_DESCON_DETALHE = %6")
                .arg(SqlBancoTCE(c, d, "", "", r), SqlAgenciaTCE(c, d, "", "'0'", r),
                     SqlContaTCE(c, d, "", "'0'", r), SqlDvContaTCE(c, d, "", "'-1'", r),
                     SqlTipoContaTCE(d, "", r))
                .arg(pk);
        return conn->ExecSQLScalar(sql).toString();
    }
    // One journal line of entry `seq` of detail type `evtce` debiting `balco` by `valor`.
    void Linha(int pk, int seq, const QDate &data, const char *balco, const QVariant &evtce, const char *valor,
               const QVariantMap &extra = {}) {
        LinhaDiario(pk, seq, data, QLatin1String(balco), evtce, valor, "0", extra);
    }
    void Plano(const char *balco, const char *isf) {
        Insere("CONPLA_TCE",
               {{"DB", 1}, {"BALCO", balco}, {"TITCO", "CONTA"}, {"TIPO", "A"}, {"IDENTIFICADOR_SUP_FINAN", isf}});
    }
    // The records "11" of a written LNC.
    QStringList Contas(const QString &arquivo) const {
        return Linhas(arquivo).filter(QRegularExpression("^11"));
    }
};

TEST(ContasTCE2021, TheRulesOf2020WithTheCourtDetailAndTheFundebName) {
    const TRegrasContasTCE r = RegrasContasTCE2021();
    EXPECT_TRUE(r.MarcadoresPeloDetalheTCE);
    EXPECT_TRUE(r.SubtipoFundebPeloNome);
    const QString conta = SqlContaTCE("CON", "CONDET", "CONTA_XML", "'0'", r);
    EXPECT_TRUE(conta.contains("COALESCE(NULLIF(CONDET.DETALHE_TCE, ''), CONDET.BALCO_TCE)")) << conta.toStdString();
}

TEST_F(Mensal2021Test, BuildersNumberThe888And777DetailsByTheirCourtDetail) {
    ContaBancaria(10, "10", 2021);
    const struct {
        int pk;
        QVariant balco, detalhe;
        const char *esperado;
    } casos[] = {
        {1, "114110901", "12345", "888|8888|12345|8|04"},
        {2, "114110901", "", "888|8888|114110901|8|04"},
        {3, "114110901", QVariant(), "888|8888|114110901|8|04"},
        {4, "111115001", "4321", "888|8888|4321|8|04"},
        {5, "114110999", "777", "777|7777|777|7|02"},
        {6, "111115003", "6543", "777|7777|6543|7|05"},
        // cash and the other accounts do not read the court detail
        {7, "111110105", "55", "999|9999|999999999999|9|03"},
        {8, "111120100", "66", "001|0012|12345|1|01"},
    };
    for (const auto &c : casos)
        Detalhe(c.pk, 10, c.balco, c.detalhe);
    for (const auto &c : casos)
        EXPECT_EQ(Codigos(c.pk), c.esperado) << c.pk;
}

TEST_F(Mensal2021Test, AType4EntityIsAFundebOneOnlyByItsName) {
    const TRegrasContasTCE r = RegrasContasTCE2021();
    auto calcula = [&](int tipo, const char *nome) {
        const QString sql =
            QStringLiteral("SELECT %1 FROM (SELECT CAST(%2 AS INTEGER) AS TIPO, CAST('%3' AS VARCHAR(60)) AS "
                           "NOME FROM RDB$DATABASE) K, (SELECT CAST(NULL AS VARCHAR(3)) AS SUBTIPO_TCE, "
                           "CAST(NULL AS VARCHAR(3)) AS SEQ_TCE FROM RDB$DATABASE) X")
                .arg(SqlSubtipoTCE("K", "X", "5", "", r))
                .arg(tipo)
                .arg(QLatin1String(nome));
        return conn->ExecSQLScalar(sql).toString();
    };
    EXPECT_EQ(calcula(4, "Fundo Fundeb"), "002");
    EXPECT_EQ(calcula(4, "FUNDO DE SAUDE"), "905");
    EXPECT_EQ(calcula(2, "CAMARA"), "001");
    EXPECT_EQ(calcula(12, "FUNDO"), "003");
}

TEST_F(Mensal2021Test, TfrLeavesOutATransferBetweenExecutingUnits) {
    ContaBancaria(10, "10", 2021, {{"DV_CONTA_XML", QVariant()}});
    // the same court account in another executing unit
    ContaBancaria(30, "30", 2021, {{"DV_CONTA_XML", QVariant()}, {"CODLOCC", "01003"}, {"FK_TABUNIDADE", 3}});
    Detalhe(101, 10, "111120100");
    Detalhe(102, 10, "111120100", QVariant(), "01");
    Detalhe(301, 30, "111120100", QVariant(), "02");
    Transferencia(1, 101, 102, QDate(2021, 3, 5), "80");
    Transferencia(2, 101, 301, QDate(2021, 3, 6), "7");
    auto g = Novo2021();
    ASSERT_TRUE(Gera(*g, {"TFR"}));
    // the missing check digit as read, "-"
    const QString conta = QStringLiteral("01") + "02" + "001" + "0012" + "000000012345" + "-" + "01";
    EXPECT_EQ(Saida("TFR0321.txt"),
              Arquivo({Reg({"10", conta, "100000", "0000000080,00", Brancos(6), "000001"}),
                       Reg({"11", conta, "100000", "101000", "0000000080,00", "000002"}), Trailer(51, 3)}));
    // 2020 takes the transfer to the other unit too
    auto g2020 = Novo2020Em2021();
    ASSERT_TRUE(Gera(*g2020, {"TFR"}));
    EXPECT_TRUE(QString::fromLatin1(Saida("TFR0321.txt")).contains("0000000007,00"));
}

// A move between two sources inside account 10, whose register names no executing unit: the same
// executing unit on both sides is asked by the units' codes, which a missing one never equals, so 2021
// writes no TFR record for it; 2020 asks nothing of the units and writes it.
TEST_F(Mensal2021Test, TfrLeavesOutAMoveInsideAnAccountWithoutExecutingUnit) {
    ContaBancaria(10, "10", 2021, {{"CODLOCC", QVariant()}, {"FK_TABUNIDADE", QVariant()}});
    Detalhe(101, 10, "111120100");
    Detalhe(102, 10, "111120100", QVariant(), "01");
    Transferencia(1, 101, 102, QDate(2021, 3, 5), "80");
    auto g = Novo2021();
    ASSERT_TRUE(Gera(*g, {"TFR"}));
    EXPECT_EQ(Saida("TFR0321.txt"), Arquivo({Trailer(51, 1)}));
    auto g2020 = Novo2020Em2021();
    ASSERT_TRUE(Gera(*g2020, {"TFR"}));
    EXPECT_TRUE(QString::fromLatin1(Saida("TFR0321.txt")).contains("0000000080,00"));
}

// Three sub-accounts of one register account, all under the chart code 114110901: two hold the court
// account 1111, one 2222. In 2021 the court account is the sub-account's own number, so the move from
// 1111 to 2222 is one between two court accounts (no TFR record) and the move inside 1111 is written
// under 1111; in 2020 all three are account 114110901 and both moves are inside it.
TEST_F(Mensal2021Test, TfrTellsAMoveInsideOneCourtAccountByTheSubAccountsOwnNumber) {
    ContaBancaria(10, "10", 2021);
    Detalhe(101, 10, "114110901", "1111");
    Detalhe(102, 10, "114110901", "2222", "01");
    Detalhe(103, 10, "114110901", "1111", "02");
    Transferencia(1, 101, 102, QDate(2021, 3, 5), "80");
    Transferencia(2, 101, 103, QDate(2021, 3, 6), "7");
    auto g = Novo2021();
    ASSERT_TRUE(Gera(*g, {"TFR"}));
    const QString conta = QStringLiteral("01") + "02" + "888" + "8888" + "000000001111" + "8" + "04";
    EXPECT_EQ(Saida("TFR0321.txt"),
              Arquivo({Reg({"10", conta, "100000", "0000000007,00", Brancos(6), "000001"}),
                       Reg({"11", conta, "100000", "102000", "0000000007,00", "000002"}), Trailer(51, 3)}));
    auto g2020 = Novo2020Em2021();
    ASSERT_TRUE(Gera(*g2020, {"TFR"}));
    const QString conta2020 = QStringLiteral("01") + "02" + "888" + "8888" + "000114110901" + "8" + "04";
    EXPECT_EQ(Saida("TFR0321.txt"),
              Arquivo({Reg({"10", conta2020, "100000", "0000000087,00", Brancos(6), "000001"}),
                       Reg({"11", conta2020, "100000", "101000", "0000000080,00", "000002"}),
                       Reg({"11", conta2020, "100000", "102000", "0000000007,00", "000003"}), Trailer(51, 4)}));
}

// A cash-book entry and a transfer that name their details by the account and sub-account codes alone
// (no keys): CTB and TRB of 2021 and of 2020 find them by those codes.
TEST_F(Mensal2021Test, CtbAndTrbFindTheDetailsOfEntriesAndTransfersByTheirAccountCodes) {
    ContaBancaria(10, "10", 2021);
    ContaBancaria(20, "20", 2021, {{"CONTA_XML", "999"}});
    Detalhe(101, 10, "111120100");
    Detalhe(201, 20, "111120100");
    Insere("ORDCAI", {{"DB", 1}, {"REG", 1}, {"CONTA", "10"}, {"CONTAD", 1}, {"DTLAN", QDate(2021, 3, 5)}}, {},
           {{"CREDI", "40"}, {"DEBIT", "0"}});
    Teste2021Base::Transferencia(1, QDate(2021, 3, 6), "30",
                                 {{"CONTAORIGEM", "10"}, {"CONTADORIGEM", 1}, {"CONTADESTINO", "20"},
                                  {"CONTADDESTINO", 1}});
    for (const bool de2020 : {false, true}) {
        SCOPED_TRACE(de2020);
        std::unique_ptr<TDmArqs_2020> g = de2020 ? Novo2020Em2021() : Novo2021();
        ASSERT_TRUE(Gera(*g, {"CTB", "TRB"}));
        // account 12345: nothing before March, 40.00 in, nothing out, 40.00 at the end
        const QStringList contas = QString::fromLatin1(Saida("CTB0321.txt")).split(QStringLiteral("\r\n"))
                                       .filter(QRegularExpression(QStringLiteral("^10.{11}000000012345")));
        ASSERT_EQ(contas.size(), 1) << Saida("CTB0321.txt").toStdString();
        EXPECT_EQ(contas[0].mid(28, 52), QStringLiteral("0000000000,00") + "0000000040,00" + "0000000000,00" +
                                             "0000000040,00");
        // the transfer of 30.00 from account 12345 to 999
        const QStringList trb = QString::fromLatin1(Saida("TRB0321.txt")).split(QStringLiteral("\r\n"));
        ASSERT_GE(trb.size(), 3) << Saida("TRB0321.txt").toStdString();
        EXPECT_TRUE(trb[0].startsWith(u"10")) << trb[0].toStdString();
        EXPECT_EQ(trb[0].mid(34, 13), QStringLiteral("0000000030,00")) << trb[0].toStdString();
        EXPECT_EQ(trb[1].mid(43, 12), QStringLiteral("000000000999")) << trb[1].toStdString();
    }
}

TEST_F(Mensal2021Test, AMonthWithoutTransfersWritesTheTfrTrailerAlone) {
    auto g = Novo2021();
    ASSERT_TRUE(Gera(*g, {"TFR"}));
    EXPECT_EQ(Saida("TFR0321.txt"), Arquivo({"99" + Brancos(51) + "000001"}));
}

TEST_F(Mensal2021Test, UnderTheFlagPctAndLncHoldTheirTrailerAloneAndLogNothing) {
    Plano("411110100", "F");
    Linha(11, 10, QDate(2021, 1, 5), "411110100", "01", "100", {{"UO", "2"}, {"CODRE", "123"}});
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"PCT", "LNC"}, QStringLiteral("01 - JANEIRO")));
    EXPECT_EQ(Saida("PCT0121.txt"), Arquivo({"99" + Brancos(177) + "000001"}));
    EXPECT_EQ(Saida("LNC0121.txt"), Arquivo({"99" + Brancos(1034) + "000001"}));
    EXPECT_EQ(g->GetQuantidadeErros(), 0);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

TEST_F(Mensal2021Test, LncGivesThe2371AccountsIndicator0AndNumbersAType14ByItsCourtDetail) {
    Plano("237110100", "F");
    Plano("237010100", "F");
    Plano("111115001", "F");
    Linha(11, 10, QDate(2021, 3, 5), "237110100", "01", "100", {{"UO", "2"}, {"CODRE", "123"}});
    Linha(12, 11, QDate(2021, 3, 6), "237010100", "01", "50", {{"UO", "2"}, {"CODRE", "123"}});
    ContaBancaria(20, "20", 2021);
    Detalhe(201, 20, "111115001", "98765");
    Linha(13, 12, QDate(2021, 3, 7), "111115001", "14", "40", {{"UO", "2"}, {"CONTA", "20"}, {"CONTAD", 1}});
    auto g = Novo2021();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    const QStringList contas = Contas("LNC0321.txt");
    ASSERT_EQ(contas.size(), 3) << Linhas("LNC0321.txt").join("\n").toStdString();
    for (const QString &l : Linhas("LNC0321.txt"))
        EXPECT_EQ(l.size(), 1042);
    // the financial indicator at position 48, after the chart code
    EXPECT_EQ(contas[0].mid(17, 30), "237110100" + Zeros(21));
    EXPECT_EQ(contas[0].mid(47, 1), "0");
    EXPECT_EQ(contas[1].mid(17, 30), "237010100" + Zeros(21));
    EXPECT_EQ(contas[1].mid(47, 1), "1");
    // type 14: organ and unit, then 888 / 8888 / the court detail / 8 / 04
    EXPECT_TRUE(contas[2].contains(QStringLiteral("01") + "02" + "888" + "8888" + "000000098765" + "8" + "04"))
        << contas[2].toStdString();
    // in 2020 the 2371 account keeps the query's indicator, and the detail is numbered by its chart code
    auto g2020 = Novo2020Em2021();
    ASSERT_TRUE(Gera(*g2020, {"LNC"}));
    const QStringList de2020 = Contas("LNC0321.txt");
    ASSERT_EQ(de2020.size(), 3);
    EXPECT_EQ(de2020[0].mid(47, 1), "1");
    EXPECT_TRUE(de2020[2].contains(QStringLiteral("888") + "8888" + "000111115001" + "8" + "04"))
        << de2020[2].toStdString();
}

// The indicator 0 of the 2371 accounts belongs to the exercise 2021: the same generator over a client
// record of another exercise writes the indicator the journal gives.
TEST_F(Mensal2021Test, LncGivesThe2371AccountsIndicator0OnlyInTheExercise2021) {
    Plano("237110100", "F");
    Linha(11, 10, QDate(2021, 3, 5), "237110100", "01", "100", {{"UO", "2"}, {"CODRE", "123"}});
    for (const char *exercicio : {"2021", "2022"}) {
        Exec(QStringLiteral("UPDATE CADCLI SET MEXER = '%1'").arg(QLatin1String(exercicio)));
        auto g = Novo2021();
        ASSERT_TRUE(Gera(*g, {"LNC"})) << exercicio;
        const QString nome = QStringLiteral("LNC03%1.txt").arg(QLatin1String(exercicio + 2));
        const QStringList contas = Contas(nome);
        ASSERT_EQ(contas.size(), 1) << exercicio << Linhas(nome).join("\n").toStdString();
        EXPECT_EQ(contas[0].mid(17, 30), "237110100" + Zeros(21)) << exercicio;
        EXPECT_EQ(contas[0].mid(47, 1), QLatin1String(qstrcmp(exercicio, "2021") == 0 ? "0" : "1")) << exercicio;
    }
}

// The indicator 0 replaces the permanent one (2) of a 2371 account as well; a permanent account of 237
// outside 2371 keeps its 2.
TEST_F(Mensal2021Test, LncGivesThe2371AccountsIndicator0WhateverTheQueryGives) {
    Plano("237110100", "P");
    Plano("237210100", "P");
    Linha(11, 10, QDate(2021, 3, 5), "237110100", "01", "100", {{"UO", "2"}, {"CODRE", "123"}});
    Linha(12, 11, QDate(2021, 3, 6), "237210100", "01", "50", {{"UO", "2"}, {"CODRE", "123"}});
    auto g = Novo2021();
    ASSERT_TRUE(Gera(*g, {"LNC"}));
    QMap<QString, QString> indicadores;
    for (const QString &l : Contas("LNC0321.txt"))
        indicadores.insert(l.mid(17, 9), l.mid(47, 1));
    EXPECT_EQ(indicadores, (QMap<QString, QString>{{"237110100", "0"}, {"237210100", "2"}}));
}

TEST_F(Mensal2021Test, DicCountsKind8AsTheMonthsUpdate) {
    Divida(1, {{"ORIGEM", 1}, {"NATUREZA", 2}, {"GRUPO", 1}});
    MovimentoDivida(1, 1, QDate(2021, 1, 15), "1000");
    MovimentoDivida(1, 2, QDate(2021, 3, 5), "30");
    MovimentoDivida(1, 8, QDate(2021, 3, 6), "20");
    MovimentoDivida(1, 11, QDate(2021, 3, 7), "5");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    const QString r = Linhas("DIC0321.txt").value(0);
    ASSERT_EQ(r.size(), 216) << r.toStdString();
    // update 30 + 20 + 5; 1055 + 20 at the month's end
    EXPECT_EQ(r.mid(184, 13), "0000000055,00");
    auto g2020 = Novo2020Em2021();
    ASSERT_TRUE(GeraMensal(*g2020, {"DIC"}));
    EXPECT_EQ(Linhas("DIC0321.txt").value(0).mid(184, 13), "0000000035,00");
}

// The update sums the movements of the month alone: the last day of February and the first of April
// are not March's, the last day of March is.
TEST_F(Mensal2021Test, DicSumsTheUpdatesDatedInTheMonthAlone) {
    Divida(1, {{"ORIGEM", 1}, {"NATUREZA", 2}, {"GRUPO", 1}});
    MovimentoDivida(1, 1, QDate(2021, 1, 15), "1000");
    MovimentoDivida(1, 8, QDate(2021, 2, 28), "40");
    MovimentoDivida(1, 8, QDate(2021, 3, 31), "20");
    MovimentoDivida(1, 2, QDate(2021, 4, 1), "30");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    const QString r = Linhas("DIC0321.txt").value(0);
    ASSERT_EQ(r.size(), 216) << r.toStdString();
    EXPECT_EQ(r.mid(184, 13), "0000000020,00");
}

class Cvc2021Test : public Mensal2021Test {
protected:
    void SetUp() override {
        Mensal2021Test::SetUp();
        Insere("CADEST", {{"DB", 1}, {"CADPRO", "G01"}, {"DISC1", "GASOLINA"}, {"TIPOPRO", "C"}, {"TIPOCOMB", "G"}});
        Insere("VEICULO", {{"DB", 1},
                           {"SEQUENCIA", 1},
                           {"PLACA", "ABC1D23"},
                           {"MODELO", "CAMINHAO"},
                           {"ANO", "2018"},
                           {"VINCULO", QStringLiteral("PRÓPRIO")},
                           {"HORIMETRO", "N"}},
               {}, {{"KMINICIAL", "100"}, {"KMATUAL", "99999"}});
    }
    void Abastece(int id, const QDate &data, const QString &km) {
        Insere("REQUI", {{"DB", 1}, {"ID_REQUI", id}, {"DTPAG", data}, {"SAID", "S"}});
        Insere("ICADREQ", {{"DB", 1}, {"ID_REQUI", id}, {"PLACA", "ABC1D23"}, {"CADPRO", "G01"},
                           {"EMPRESA", 1}, {"VIROUKM", "N"}},
               {}, {{"KM", km}, {"QUAN2", "10"}});
    }
    // initial and final readings of the vehicle's record
    static QString Leituras(const QString &r) { return r.mid(236, 12); }
};

TEST_F(Cvc2021Test, TakesTheLatestReadingsOfThePreviousMonthAndOfTheMonth) {
    Abastece(1, QDate(2021, 1, 20), "300");
    Abastece(2, QDate(2021, 2, 3), "900");
    Abastece(3, QDate(2021, 2, 20), "700");
    Abastece(4, QDate(2021, 3, 2), "54000");
    Abastece(5, QDate(2021, 3, 25), "45000");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    EXPECT_EQ(Leituras(Linhas("CVC0321.txt").value(0)), "000700" "045000");
    auto g2020 = Novo2020Em2021();
    ASSERT_TRUE(GeraMensal(*g2020, {"CVC"}));
    EXPECT_EQ(Leituras(Linhas("CVC0321.txt").value(0)), "000900" "054000");
}

// January has no previous month in the exercise: December's reading of the year before is not its
// initial one, the register's is. The month's last day is in the month, the next month's first is not.
TEST_F(Cvc2021Test, JanuaryStartsFromTheRegisterAndEndsOnItsLastDay) {
    Abastece(1, QDate(2020, 12, 20), "500");
    Abastece(2, QDate(2021, 1, 31), "800");
    Abastece(3, QDate(2021, 2, 1), "900");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}, QStringLiteral("01 - JANEIRO")));
    EXPECT_EQ(Leituras(Linhas("CVC0121.txt").value(0)), "000100" "000800");
}

TEST_F(Cvc2021Test, OnTheSameLatestDateTheHigherReadingAndAnEmptyPreviousMonthTakesTheRegister) {
    Abastece(1, QDate(2021, 3, 25), "45000");
    Abastece(2, QDate(2021, 3, 25), "46000");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    EXPECT_EQ(Leituras(Linhas("CVC0321.txt").value(0)), "000100" "046000");
}

// The initial reading is the latest of the previous month alone: a reading of January is not March's
// initial one, which falls back on the register when February has none.
TEST_F(Cvc2021Test, AReadingBeforeThePreviousMonthIsNotTheInitialOne) {
    Abastece(1, QDate(2021, 1, 20), "300");
    Abastece(2, QDate(2021, 3, 10), "800");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"CVC"}));
    EXPECT_EQ(Leituras(Linhas("CVC0321.txt").value(0)), "000100" "000800");
}

using Dfr2021Test = TDfrFixture<Teste2021Base>;

// A group of 500 or more moved in the month is new unless the entity's accounts moved it with an amount
// before the month, whatever the year of that movement: one of December of the previous exercise makes
// group 502 known, group 501 moved in the month alone is listed.
TEST_F(Dfr2021Test, AGroupMovedWithAnAmountInThePreviousExerciseIsNotNew) {
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, '1', 1)");
    int pk = 0;
    for (const char *grupo : {"501", "502"})
        Insere("VINGRUPO", {{"DB", 1},
                            {"PK_VINGRUPO", ++pk},
                            {"VINGRUPO", grupo},
                            {"VINGRUPONOME", QStringLiteral("GRUPO ") + QLatin1String(grupo)}});
    MovimentoComValor(1, "501", QDate(2021, 3, 10), 1, "5", "0");
    MovimentoComValor(2, "502", QDate(2021, 3, 10), 1, "5", "0");
    MovimentoComValor(3, "502", QDate(2020, 12, 20), 1, "10", "0");
    auto g = Novo2021();
    ASSERT_TRUE(GeraMensal(*g, {"DFR"}));
    EXPECT_EQ(Linhas("DFR0321.txt"),
              QStringList({Reg({"10", "01", "501", S("GRUPO 501", 200), N(1, 6)}), Trailer(205, 2)}));
}

} // namespace
