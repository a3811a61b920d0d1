// The 2022 monthly files of the first group on small fixtures, byte for byte from the 2022 rules, most
// beside what the same rows give under the rules of 2023: the table-definition check of EMP and OPS,
// the laws and decrees of AOC with their companion files, a deduction's long court code in REC, the
// cancellation numbers of RSP, the system version of ISI, the empty EMP, the numbering of ANL and AOP's
// annulment numbers stored in SUBORD.
#include "generation/support/CasosFundamentoEmpenho.h"
#include "generation/support/CasosModalidadeEmpenho.h"
#include "generation/year2022/Fixture2022.h"

#include <QDir>
#include <QFileInfo>

namespace {

class Mensal2022Test : public Teste2022Base {
protected:
    bool Existe(const QString &nome) const { return QFileInfo::exists(Pasta() + nome); }
    // A budget line of the city hall's unit 01 (program 0001, 04.122, action 2001, element 339039,
    // source 1 + 00).
    void Linha(int ficha, const QString &dotac, const QString &credito) {
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                 "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                 "VINGRUPO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, 'N', '01001', '0001', '04', '122', "
                 "'2001', '3', '3', '90', '39', '1', '00', '100', %2, :CRED)")
                 .arg(ficha)
                 .arg(dotac),
             {{"CRED", credito}});
    }
    void Decreto(int decreto, const QString &numero, const QDate &data, const QString &lei,
                 const QDate &dtLei) {
        Insere("CADDECRETO", {{"DB", 1},
                              {"DECRETO", decreto},
                              {"DECRETONUM", numero},
                              {"DTLAN", data},
                              {"LEI", lei},
                              {"DTLEI", dtLei},
                              {"TIPOMOV", "S"}});
    }
    void Alteracao(int nlanc, int ficha, const QDate &data, const QString &valor, int ie, int decreto) {
        Insere("DESALD",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", ficha},
                {"DTLAN", data},
                {"IE", ie},
                {"DECRETO", decreto}},
               {}, {{"VALOR", valor}});
    }
    void Autorizacao(int pk, const QString &lei, const QDate &dtLei, const QVariantMap &extra = {}) {
        Insere("AUTORCAM", {{"DB", 1}, {"PK_AUTORCAM", pk}, {"LEI", lei}, {"DTLEI", dtLei}}, extra);
    }
    // A carried-over commitment `nempg` of 2021 on sheet 30 (nature 3.3.90.30.01) and its cancellation
    // of `data`.
    void RestoCancelado(int pkemp, int nempg, const QDate &data) {
        RestoAPagar(pkemp, nempg, QDate(2021, 5, 20));
        CancelamentoResto(pkemp + 1, pkemp, data, "-10");
    }
    void Restos() {
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
             "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
        Exec(
            "INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
            "'12345678000190', '02')");
    }
};

const QString kChave = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001";
// A bank-account detail of source 1.00.000, as the 2022 registers spell their sources (the code 869, a
// source code of its own there, is shown by RecAreAndExtWriteTheSourceOfADetailAsStored).
const QVariantMap kFonte2022{{"FONCODIGO", "00"}};

TEST_F(Mensal2022Test, WithoutTableDefinitionsEmpAndOpsAreWrittenIn2022Only) {
    Exec("DELETE FROM VERSAO");
    auto g2023 = Novo2023Em2022();
    ASSERT_TRUE(GeraMensal(*g2023, {"EMP", "OPS"}));
    EXPECT_FALSE(Existe("EMP0322.txt"));
    EXPECT_FALSE(Existe("OPS0322.txt"));
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EMP", "OPS"}));
    // a month without commitments or payments: each file its trailer alone
    EXPECT_EQ(Saida("EMP0322.txt"), QByteArray("99") + QByteArray(971, ' ') + "000001\r\n");
    EXPECT_EQ(Saida("OPS0322.txt"), QByteArray("99") + QByteArray(435, ' ') + "000001\r\n");
}

TEST_F(Mensal2022Test, AocLaw45Of2022AndDecree7WithTheirCompanionFiles) {
    Linha(10, "1000", "OR");
    Decreto(1, "7", QDate(2022, 3, 5), "45", QDate(2022, 2, 10));
    Autorizacao(1, "45", QDate(2022, 2, 10), {{"AUTPERC", 10}});
    Insere("DESORC", {{"DB", 1}, {"PK_DESORC", 1}, {"FICHA", 10}, {"DOTAC", 5000}});
    Alteracao(1, 10, QDate(2022, 3, 5), "200", 3, 1);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Saida("AOC0322.txt"),
              Arquivo({
                  Reg({"10", kChave, "0000001000,00", "0000001200,00", Brancos(35), "000001"}),
                  Reg({"11", kChave, "339039", "05032022", "001", "01", "0000000200,00", "0000001000,00",
                       "0000001200,00", Brancos(3), "000002"}),
                  Reg({"12", kChave, "339039", "05032022", "001", "01", "100", "0000000200,00",
                       "0000001000,00", "0000001200,00", "000003"}),
                  // law 45 zero-filled to four, 22 of its year; 10% of the budget's 5000
                  Reg({"90", "004522", "10022022", "0000000500,00", Brancos(51), "000004"}),
                  // decree 7 + 22; its positive alterations; an ordinary credit
                  Reg({"94", "000722", "05032022", "0000000200,00", "1", Brancos(50), "000005"}),
                  Trailer(78, 6),
              }));
    for (const char *doc : {"SUP004522.DOC", "DEC000722.DOC"}) {
        EXPECT_TRUE(Existe(QLatin1String(doc))) << doc;
        EXPECT_TRUE(Saida(QLatin1String(doc)).isEmpty()) << doc;
    }
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The source of a record "12" is the line's group followed by its code, as stored: group 1 and code 869
// join to "1869", of which the three-digit field keeps "186" (no "00" in place of 869); group 1 and code
// 00 give "100".
TEST_F(Mensal2022Test, AocWritesTheSourceGroupAndCodeOfARecord12AsStored) {
    Linha(10, "1000", "OR");
    Linha(11, "500", "OR");
    Exec("UPDATE DESDIS SET FONCODIGO = '869' WHERE FICHA = 11");
    Decreto(1, "7", QDate(2022, 3, 5), "45", QDate(2022, 2, 10));
    Alteracao(1, 10, QDate(2022, 3, 5), "200", 3, 1);
    Alteracao(2, 11, QDate(2022, 3, 5), "50", 3, 1);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList fontes;
    for (const QString &r : Linhas("AOC0322.txt"))
        if (r.startsWith(u"12"))
            fontes << r.mid(2 + kChave.size() + 6 + 8 + 3 + 2, 3);
    fontes.sort();
    EXPECT_EQ(fontes, QStringList({"100", "186"}));
}

// The city hall's month without alterations: the trailer alone and no companion files, whatever the
// laws and decrees of the months before.
TEST_F(Mensal2022Test, AocOfAMonthWithoutAlterationsIsTheTrailerAlone) {
    Linha(10, "1000", "OR");
    Decreto(1, "7", QDate(2022, 2, 5), "45", QDate(2022, 2, 1));
    Autorizacao(1, "45", QDate(2022, 2, 1), {{"AUTPERC", 10}});
    Alteracao(1, 10, QDate(2022, 2, 5), "200", 3, 1);
    Alteracao(2, 10, QDate(2022, 2, 6), "-50", 9, 1);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Saida("AOC0322.txt"), Arquivo({Trailer(78, 1)}));
    for (const char *doc : {"SUP004522.DOC", "DEC000722.DOC"})
        EXPECT_FALSE(Existe(QLatin1String(doc))) << doc;
}

// The laws and decrees are told by every alteration of their decrees, on any line (an extra-budgetary
// one too); a decree's credit kind by its alterations of any month; a line of no dotation without a
// credit kind is no ordinary credit for them.
TEST_F(Mensal2022Test, AocLawsAndDecreesAreToldByEveryAlterationOfTheirDecrees) {
    Linha(10, "0", "ES");
    Linha(20, "1000", "OR");
    Exec("UPDATE DESDIS SET EXTRA = 'S' WHERE FICHA = 20");
    Linha(30, "500", "OR");
    Linha(40, "0", "OR");
    Exec("UPDATE DESDIS SET CREDITO = NULL WHERE FICHA = 40");
    Insere("DESORC", {{"DB", 1}, {"PK_DESORC", 1}, {"FICHA", 30}, {"DOTAC", 5000}});
    // decree 7 of law 12: a supplementation of February on line 30, of March on the extra-budgetary line
    // and a special credit of March on line 10
    Decreto(1, "7", QDate(2022, 2, 5), "12", QDate(2022, 2, 10));
    Alteracao(1, 30, QDate(2022, 2, 5), "100", 3, 1);
    Alteracao(2, 20, QDate(2022, 3, 5), "300", 3, 1);
    Alteracao(3, 10, QDate(2022, 3, 6), "200", 3, 1);
    // decree 8 of law 13 (10% authorised): the extra-budgetary line alone
    Decreto(2, "8", QDate(2022, 3, 7), "13", QDate(2022, 3, 1));
    Autorizacao(1, "13", QDate(2022, 3, 1), {{"AUTPERC", 10}});
    Alteracao(4, 20, QDate(2022, 3, 7), "50", 3, 2);
    // decree 9 of law 14 (10% authorised): line 40, of no dotation and no credit kind
    Decreto(3, "9", QDate(2022, 3, 8), "14", QDate(2022, 3, 2));
    Autorizacao(2, "14", QDate(2022, 3, 2), {{"AUTPERC", 10}});
    Alteracao(5, 40, QDate(2022, 3, 8), "70", 3, 3);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList atos;
    for (const QString &r : Linhas("AOC0322.txt"))
        if (r.startsWith(u'9') && !r.startsWith(QLatin1String("99")))
            atos << r.left(r.size() - 6);
    EXPECT_EQ(atos, QStringList({
                        // law 13 by the extra-budgetary line (10% of 5000); law 12 supplemented in
                        // February already, its special credit of March; law 14 by no ordinary line
                        Reg({"90", "001322", "01032022", "0000000500,00", Brancos(51)}),
                        Reg({"91", "001222", "10022022", "0000000200,00", QString(51, u'0')}),
                        // decree 7: ordinary by its February alteration; 100 + 300 + 200
                        Reg({"94", "000722", "05022022", "0000000600,00", "1", Brancos(50)}),
                        // decree 8: no alteration of a budgetary line; decree 9: neither ordinary,
                        // special nor extraordinary
                        Reg({"94", "000822", "07032022", "0000000050,00", "0", Brancos(50)}),
                        Reg({"94", "000922", "08032022", "0000000070,00", "0", Brancos(50)}),
                    }));
}

// The alterations with records "11" and "12" and the decrees' credit kinds are those of lines flagged 'N'
// as stored: a line flagged 'n' in small letters counts in the element's balances, but its alterations
// have no records of their own and do not make a decree's credit kind.
TEST_F(Mensal2022Test, AocAlterationsOfALineFlaggedInSmallLettersHaveNoRecordsOfTheirOwn) {
    Linha(10, "1000", "OR");
    Linha(11, "500", "OR");
    Exec("UPDATE DESDIS SET EXTRA = 'n', FONCODIGO = '01' WHERE FICHA = 11");
    Decreto(1, "7", QDate(2022, 3, 5), "12", QDate(2022, 2, 10));
    Decreto(2, "8", QDate(2022, 3, 10), "12", QDate(2022, 2, 10));
    Alteracao(1, 10, QDate(2022, 3, 5), "200", 3, 1);
    Alteracao(2, 11, QDate(2022, 3, 5), "100", 3, 1);
    Alteracao(3, 11, QDate(2022, 3, 10), "50", 3, 2);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QStringList l = Linhas("AOC0322.txt");
    ASSERT_EQ(l.size(), 6) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("10") + kChave)) << l[0].toStdString();
    EXPECT_EQ(l.mid(1), QStringList({
                            // the element's balances take both lines (1000 + 500), the source's the line
                            // of source 100 alone
                            Reg({"11", kChave, "339039", "05032022", "001", "01", "0000000200,00",
                                 "0000001500,00", "0000001700,00", Brancos(3), "000002"}),
                            Reg({"12", kChave, "339039", "05032022", "001", "01", "100", "0000000200,00",
                                 "0000001000,00", "0000001200,00", "000003"}),
                            // decree 7 adds 300, on an ordinary line flagged 'N' too; decree 8's 50 is on
                            // the small-letter line alone
                            Reg({"94", "000722", "05032022", "0000000300,00", "1", Brancos(50), "000004"}),
                            Reg({"94", "000822", "10032022", "0000000050,00", "0", Brancos(50), "000005"}),
                            Trailer(78, 6),
                        }));
}

TEST_F(Mensal2022Test, AocStoredLawNumberWithASlashMakesNoFileOutsideTheFolder) {
    Linha(10, "1000", "OR");
    Decreto(1, "7", QDate(2022, 3, 5), "12/45", QDate(2022, 2, 10));
    Autorizacao(1, "12/45", QDate(2022, 2, 10));
    Alteracao(1, 10, QDate(2022, 3, 5), "200", 3, 1);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    // the digits alone name the law in its record and its file, inside the output folder
    EXPECT_EQ(Linhas("AOC0322.txt").value(3).left(16), "90124522"
                                                       "10022022");
    EXPECT_TRUE(Existe("SUP124522.DOC"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "SUP0012"));
    QStringList docs = QDir(Pasta()).entryList({"*.DOC"}, QDir::Files, QDir::Name);
    EXPECT_EQ(docs, QStringList({"DEC000722.DOC", "SUP124522.DOC"}));
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1) << log.join("\n").toStdString();
    EXPECT_TRUE(log[0].startsWith("NUM.AOC|A|AOC0322.txt|4|")) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains("\"12/45\"")) << log[0].toStdString();
}

TEST_F(Mensal2022Test, AocReallocationLawsAreTheMarkedOnesAndLaw172) {
    Linha(10, "1000", "OR");
    Autorizacao(1, "20", QDate(2022, 1, 5), {{"LEI_REMANEJAMENTO", "s"}});
    Autorizacao(2, "172", QDate(2020, 4, 15));
    Autorizacao(3, "33", QDate(2022, 1, 20));
    // the month's reallocation is under a decree of law 33, not marked
    Decreto(2, "8", QDate(2022, 3, 9), "33", QDate(2022, 1, 20));
    Alteracao(2, 10, QDate(2022, 3, 9), "70", 9, 2);
    auto leis = [&](TDmArqsBase &g) {
        EXPECT_TRUE(
            g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, true, QStringList{"AOC - ARQUIVO"}));
        QStringList l;
        for (const QString &r : Linhas("AOC0322.txt"))
            if (r.startsWith(QStringLiteral("92")))
                l << r.left(16);
        return l;
    };
    auto g2023 = Novo2023Em2022();
    EXPECT_EQ(leis(*g2023), QStringList({"92003322"
                                         "20012022"}));
    auto g = Novo2022();
    EXPECT_EQ(leis(*g), QStringList({"92017220"
                                     "15042020",
                                     "92002022"
                                     "05012022"}));
    EXPECT_TRUE(Existe("REA017220.DOC"));
    EXPECT_TRUE(Existe("REA002022.DOC"));
}

// A month of reallocations is one with a reallocation (kind 9) under any decree: the month's only ones
// are under decree 9, which has no row, and under none; the marked law 20 is reported all the same.
TEST_F(Mensal2022Test, AocReportsTheReallocationLawInAMonthWhoseReallocationsDecreeHasNoRow) {
    Linha(10, "1000", "OR");
    Autorizacao(1, "20", QDate(2022, 1, 5), {{"LEI_REMANEJAMENTO", "S"}});
    Alteracao(1, 10, QDate(2022, 3, 9), "70", 9, 9);
    Insere("DESALD", {{"DB", 1}, {"NLANC", 2}, {"FICHA", 10}, {"DTLAN", QDate(2022, 3, 10)}, {"IE", 9}}, {},
           {{"VALOR", "-70"}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList leis = Registros("AOC0322.txt", "92");
    for (QString &r : leis)
        r.chop(6);
    EXPECT_EQ(leis, QStringList({Reg({"92", "002022", "05012022", "0000000000,00", Brancos(51)})}));
    EXPECT_TRUE(Existe("REA002022.DOC"));
}

// The reallocation law 20 (marked) authorised three times on 5 January: twice for 10 % of the budget's
// 5000, once for 20 %; the month has a reallocation. Each authorising row of the law is a record "92",
// one per law, date and authorised value (the two equal rows give one): 500,00 and 1000,00.
TEST_F(Mensal2022Test, AocReallocationLawIsOneRecordPerAuthorisedValue) {
    Linha(10, "1000", "OR");
    Insere("DESORC", {{"DB", 1}, {"PK_DESORC", 1}, {"FICHA", 10}, {"DOTAC", 5000}});
    for (const auto &[pk, perc] : {std::pair{1, 10}, std::pair{2, 20}, std::pair{3, 10}})
        Autorizacao(pk, "20", QDate(2022, 1, 5), {{"LEI_REMANEJAMENTO", "S"}, {"AUTPERC", perc}});
    Decreto(2, "8", QDate(2022, 3, 9), "20", QDate(2022, 1, 5));
    Alteracao(2, 10, QDate(2022, 3, 9), "70", 9, 2);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList leis = Registros("AOC0322.txt", "92");
    for (QString &r : leis)
        r.chop(6);
    leis.sort();
    EXPECT_EQ(leis, QStringList({Reg({"92", "002022", "05012022", "0000000500,00", Brancos(51)}),
                                 Reg({"92", "002022", "05012022", "0000001000,00", Brancos(51)})}));
    EXPECT_TRUE(Existe("REA002022.DOC"));
}

// The laws of "90" and "92" are distinct by law, date and authorised value, and come in that order: a
// law and date authorised twice, for 20 % of the budget's 5000 first and then for 10 %, gives its
// 500,00 before its 1000,00. Law 45 (supplementary credits, decree 7) and law 20 (reallocations, marked,
// decree 8) are each authorised so.
TEST_F(Mensal2022Test, AocLawsOfOneNumberAndDateComeInTheOrderOfTheirAuthorisedValues) {
    Linha(10, "1000", "OR");
    Insere("DESORC", {{"DB", 1}, {"PK_DESORC", 1}, {"FICHA", 10}, {"DOTAC", 5000}});
    Autorizacao(1, "45", QDate(2022, 1, 10), {{"AUTPERC", 20}});
    Autorizacao(2, "45", QDate(2022, 1, 10), {{"AUTPERC", 10}});
    Autorizacao(3, "20", QDate(2022, 1, 5), {{"LEI_REMANEJAMENTO", "S"}, {"AUTPERC", 20}});
    Autorizacao(4, "20", QDate(2022, 1, 5), {{"LEI_REMANEJAMENTO", "S"}, {"AUTPERC", 10}});
    Decreto(1, "7", QDate(2022, 3, 5), "45", QDate(2022, 1, 10));
    Alteracao(1, 10, QDate(2022, 3, 5), "200", 3, 1);
    Decreto(2, "8", QDate(2022, 3, 9), "20", QDate(2022, 1, 5));
    Alteracao(2, 10, QDate(2022, 3, 9), "70", 9, 2);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList leis = Registros("AOC0322.txt", "90") + Registros("AOC0322.txt", "92");
    for (QString &r : leis)
        r = r.left(2 + 6 + 8 + 13);
    EXPECT_EQ(leis, QStringList({Reg({"90", "004522", "10012022", "0000000500,00"}),
                                 Reg({"90", "004522", "10012022", "0000001000,00"}),
                                 Reg({"92", "002022", "05012022", "0000000500,00"}),
                                 Reg({"92", "002022", "05012022", "0000001000,00"})}));
}

TEST_F(Mensal2022Test, RecDeductionWithACourtCodeLongerThanTwelveHasNoAccountRecords) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO', 'A')");
    // the deductions' own revenue code, registered
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '11125001', 'IPTU', 'A')");
    Insere("RECDIS", {{"DB", 1},
                      {"PK_RECDIS", 2},
                      {"FICHA", 2},
                      {"CODRE", "9111250010"},
                      {"EMPRESA", 1},
                      {"EXTRA", "N"},
                      {"CODLOREC", "01002"}});
    // deduction 50 with a court code of 13 characters, deduction 51 with one of 12
    for (const auto &[ficha, codigo] : {std::pair{50, "9511125001011"}, std::pair{51, "951112500102"}})
        Insere("RECORC_DEDUCOES",
               {{"DB", 1},
                {"FICHA", ficha},
                {"CODRE", "11125001"},
                {"CODRE_REF", "9111250010"},
                {"COD_TCE", QLatin1String(codigo)},
                {"NOMRE_TCE", QStringLiteral("DEDUCAO %1").arg(ficha)}},
               {}, {{"VALOR", "40"}});
    ContaBancaria(10, "10", 2022);
    DetalheContaBancaria(101, 10, "10", 1, "12345", kFonte2022);
    int nlanc = 20;
    for (int ficha : {50, 51})
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc++},
                {"FICHA", 2},
                {"DTLAN", QDate(2022, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1},
                {"FICHADEDUZ", ficha}},
               {}, {{"VAREC", "-8"}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    const QString conta =
        QStringLiteral("01") + "02" + "951112500" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Saida("REC0322.txt"),
              Arquivo({
                  // the long code: its record "10" alone (the accounts carry its first 12 characters)
                  Reg({"10", "01", "02", "951112500", S("DEDUCAO 50", 100), "-000000040,00", "0000000008,00",
                       "0000000008,00", "000001"}),
                  Reg({"10", "01", "02", "951112500", S("DEDUCAO 51", 100), "-000000040,00", "0000000008,00",
                       "0000000008,00", "000002"}),
                  Reg({"11", conta, "0000000008,00", Brancos(104), "000003"}),
                  Reg({"12", conta, "100000", "0000000008,00", Brancos(98), "000004"}),
                  Trailer(152, 5),
              }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// REC and ARE report each revenue under the court columns of its bank account's detail. A detail whose
// court columns were never filled (an account opened in the month) has them filled before REC reads
// them, as CTB would fill them later in the run: the month's first REC and ARE are the files that the
// same month gives when generated again, never an account record lost or an organ 00.
TEST_F(Mensal2022Test, RecAndAreOfAnAccountNotYetRepairedGiveTheFilesOfTheMonthGeneratedAgain) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO', 'A')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '11125001', 'IPTU', 'A')");
    Insere("RECDIS", {{"DB", 1},
                      {"PK_RECDIS", 2},
                      {"FICHA", 2},
                      {"CODRE", "9111250010"},
                      {"EMPRESA", 1},
                      {"EXTRA", "N"},
                      {"CODLOREC", "01002"}});
    Insere("RECORC_DEDUCOES",
           {{"DB", 1},
            {"FICHA", 51},
            {"CODRE", "11125001"},
            {"CODRE_REF", "9111250010"},
            {"COD_TCE", "951112500102"},
            {"NOMRE_TCE", "DEDUCAO 51"}},
           {}, {{"VALOR", "40"}});
    ContaBancaria(10, "10", 2022);
    // the detail as the register leaves it: ledger account and source, no court column
    DetalheContaBancaria(101, 10, "10", 1, "12345",
                         {{"FONCODIGO", "00"},
                          {"TIPOCONTA_TCE", QVariant()},
                          {"BANCO_TCE", QVariant()},
                          {"AGENCIA_TCE", QVariant()},
                          {"CONTA_TCE", QVariant()},
                          {"DVCONTA_TCE", QVariant()},
                          {"ORGAO_TCE", QVariant()},
                          {"UNIDADE_TCE", QVariant()}});
    // a deduction of 8 and its annulment of 3 in March
    int nlanc = 20;
    for (const char *valor : {"-8", "3"})
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc++},
                {"FICHA", 2},
                {"DTLAN", QDate(2022, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1},
                {"FICHADEDUZ", 51}},
               {}, {{"VAREC", QLatin1String(valor)}});
    // the account's court columns: organ and unit of its entity and unit, bank, agency, number and digit
    // of the register, type 01 of its ledger account 111120100
    const QString conta =
        QStringLiteral("01") + "02" + "951112500" + "001" + "0012" + "000000012345" + "1" + "01";
    const QByteArray rec = Arquivo({
        Reg({"10", "01", "02", "951112500", S("DEDUCAO 51", 100), "-000000040,00", "0000000008,00",
             "0000000008,00", "000001"}),
        Reg({"11", conta, "0000000008,00", Brancos(104), "000002"}),
        Reg({"12", conta, "100000", "0000000008,00", Brancos(98), "000003"}),
        Trailer(152, 4),
    });
    const QByteArray are = Arquivo({
        Reg({"10", "01", "02", "951112500", "0000000003,00", S(QString::fromUtf8("ANULAÇÃO DE RECEITA"), 255),
             "000001"}),
        Reg({"11", conta, "0000000003,00", Brancos(233), "000002"}),
        Reg({"12", conta, "100000", "0000000003,00", Brancos(227), "000003"}),
        Trailer(281, 4),
    });
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE"}));
        EXPECT_EQ(Saida("REC0322.txt"), rec);
        EXPECT_EQ(Saida("ARE0322.txt"), are);
    }
}

// ARE's main rows are the annulled revenues' and the annulled deductions' selections united with their
// repeated rows kept, each grouped on its own: the file gives the revenues' headings first, then the
// deductions', whatever the units of their bank details. The reversal of 10 of IPTU received on a
// detail of court unit 3 comes before the annulment of 3 of its deduction received on a detail of unit
// 2, each followed by its account and source.
TEST_F(Mensal2022Test, AreWritesTheAnnulledRevenuesBeforeTheAnnulledDeductionsWhateverTheirUnits) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', 'A', "
         "'11125001')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO', 'A')");
    for (const auto &[ficha, codre] : {std::pair{61, "11125001"}, std::pair{62, "9111250010"}})
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", ficha},
                          {"FICHA", ficha},
                          {"CODRE", codre},
                          {"EMPRESA", 1},
                          {"EXTRA", "N"},
                          {"CODLOREC", "01001"}});
    Insere("RECORC_DEDUCOES",
           {{"DB", 1},
            {"FICHA", 51},
            {"CODRE", "11125001"},
            {"CODRE_REF", "9111250010"},
            {"COD_TCE", "951112500102"},
            {"NOMRE_TCE", "DEDUCAO 51"}},
           {}, {{"VALOR", "40"}});
    ContaBancaria(10, "10", 2022);
    DetalheContaBancaria(101, 10, "10", 1, "12345", {{"UNIDADE_TCE", "3"}, {"FONCODIGO", "00"}});
    DetalheContaBancaria(102, 10, "10", 2, "12345", kFonte2022);
    const struct {
        int nlanc, ficha, contad;
        const char *valor;
        QVariant deduz;
    } coletas[] = {{20, 61, 1, "-10", QVariant()}, {21, 62, 2, "3", 51}};
    for (const auto &c : coletas)
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", c.nlanc},
                {"FICHA", c.ficha},
                {"DTLAN", QDate(2022, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", c.contad},
                {"FICHADEDUZ", c.deduz}},
               {}, {{"VAREC", QLatin1String(c.valor)}});
    // organ 1, the detail's unit and the heading; then bank, agency, number, digit and type 01
    const QString receita = QStringLiteral("01") + "03" + "011125001", deducao = QStringLiteral("01") + "02" + "951112500";
    const QString conta = QStringLiteral("001") + "0012" + "000000012345" + "1" + "01";
    const QString anulacao = S(QString::fromUtf8("ANULAÇÃO DE RECEITA"), 255);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"ARE"}));
    EXPECT_EQ(Saida("ARE0322.txt"),
              Arquivo({Reg({"10", receita, "0000000010,00", anulacao, "000001"}),
                       Reg({"11", receita, conta, "0000000010,00", Brancos(233), "000002"}),
                       Reg({"12", receita, conta, "100000", "0000000010,00", Brancos(227), "000003"}),
                       Reg({"10", deducao, "0000000003,00", anulacao, "000004"}),
                       Reg({"11", deducao, conta, "0000000003,00", Brancos(233), "000005"}),
                       Reg({"12", deducao, conta, "100000", "0000000003,00", Brancos(227), "000006"}),
                       Trailer(281, 7)}));
}

TEST_F(Mensal2022Test, RspNumbersTheCancellationsOfEachCommitmentOnTheirOwn) {
    Restos();
    RestoCancelado(10, 77, QDate(2022, 3, 10));
    RestoCancelado(20, 78, QDate(2022, 3, 10));
    auto numeros = [&](TDmArqsBase &g) {
        EXPECT_TRUE(
            g.Gera_arquivos("MENSAL", "1", Pasta(), "03 - MARÇO", false, true, QStringList{"RSP - ARQUIVO"}));
        QStringList l;
        for (const QString &r : Linhas("RSP0322.txt"))
            if (r.startsWith(QStringLiteral("11")))
                l << r.mid(48, 6) + u'/' + r.mid(112, 8) + u'/' + r.mid(120, 3);
        return l;
    };
    auto g = Novo2022();
    EXPECT_EQ(numeros(*g), QStringList({"000077/10032022/001", "000078/10032022/001"}));
    auto g2023 = Novo2023Em2022();
    EXPECT_EQ(numeros(*g2023), QStringList({"000077/10032022/001", "000078/10032022/001"}));
}

// RSP of March: the carried-over commitment 77 (100,00 carried over) with the payments of March net of
// the reversal of that month (30 on 31 March less 4 on 15 March), not those of 28 February nor of
// 1 April; and its cancellations of 1 and 31 March, each the first of its date, not those of February
// nor of April.
TEST_F(Mensal2022Test, RspTakesTheMonthsPaymentsNetOfTheirReversalsAndTheMonthsCancellations) {
    Restos();
    RestoAPagar(10, 77, QDate(2021, 5, 20));
    const std::pair<QDate, const char *> cancelamentos[] = {{QDate(2022, 2, 28), "-10"},
                                                            {QDate(2022, 3, 1), "-5"},
                                                            {QDate(2022, 3, 31), "-7"},
                                                            {QDate(2022, 4, 1), "-3"}};
    int pk = 10;
    for (const auto &[dia, valor] : cancelamentos)
        CancelamentoResto(++pk, 10, dia, QLatin1String(valor));
    const std::pair<QDate, const char *> pagamentos[] = {{QDate(2022, 2, 28), "20"},
                                                         {QDate(2022, 3, 31), "30"},
                                                         {QDate(2022, 4, 1), "40"},
                                                         {QDate(2022, 3, 15), "-4"}};
    pk = 0;
    for (const auto &[dia, valor] : pagamentos)
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", ++pk}, {"PKEMP", 10}, {"NEMPG", 77}, {"EMPRESA", 1},
                {"DTLAN", dia}},
               {}, {{"VALOR", QLatin1String(valor)}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    // organ, the empty 2001 line, program 0001, unit 01, 04.122.2001, nature 3.3.90.30.01, number, date
    const QString empenho = Reg({"01", Zeros(21), "0001", "01", "04", "122", "2001", "33903001", "000077",
                                 "20052021", S("FORNECEDOR A", 50)});
    EXPECT_EQ(Saida("RSP0322.txt"),
              Arquivo({Reg({"10", empenho, "0000000100,00", "0000000100,00", "0000000026,00", "000001"}),
                       Reg({"11", empenho, "01032022", "001", "0000000005,00", Brancos(15), "000002"}),
                       Reg({"11", empenho, "31032022", "001", "0000000007,00", Brancos(15), "000003"}),
                       Trailer(149, 4)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

TEST_F(Mensal2022Test, IsiCarriesTheProgramVersionAsItsDigits) {
    auto g = Novo2022();
    g->VersaoPrograma = [] { return QStringLiteral("1.0.12.345"); };
    Exec("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = 'https://transparencia.example' WHERE EMPRESA = 1");
    ASSERT_TRUE(GeraMensal(*g, {"ISI"}));
    const QStringList l = Linhas("ISI0322.txt");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].size(), 638);
    EXPECT_EQ(l[0].mid(518, 10), "1012345   ");
    EXPECT_EQ(l[0].mid(528, 1), "1");
    EXPECT_EQ(l[1], Trailer(630, 2));
}

// The monthly IDE: one record "10" of 28 characters and no trailer, the municipality's code cut to its
// first four digits, the entity's court type by its name (FUNDEB or FUNDEF, as written) before its type
// number (9 and 8 crossed), "00" for a type the mapping does not know, the exercise, the month and the
// day of the run. A second client row gives no second identification of the same municipality.
TEST_F(Mensal2022Test, IdeTypesTheEntityByItsNameBeforeItsTypeAndIdentifiesTheMunicipalityOnce) {
    const struct {
        const char *nome;
        int tipo;
        const char *codigo;
    } casos[] = {{"FUNDO MUNICIPAL DO FUNDEB", 16, "03"}, {"FUNDEF RESIDUAL", 1, "03"},
                 {"PREFEITURA MUNICIPAL", 1, "01"},      {"CAMARA MUNICIPAL", 2, "02"},
                 {"INSTITUTO DE PREVIDENCIA", 9, "08"},  {"CONSORCIO", 8, "09"},
                 {"AUTARQUIA", 12, "10"},                {"FUNDO DE SAUDE", 16, "14"},
                 {"fundeb em minusculas", 1, "01"},      {"EMPRESA PUBLICA", 3, "00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = '%1', TIPO = %2 WHERE EMPRESA = 1")
                 .arg(QLatin1String(c.nome))
                 .arg(c.tipo));
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"IDE"}));
        EXPECT_EQ(Linhas("IDE.TXT"),
                  QStringList{QStringLiteral("10") + "5208" + QLatin1String(c.codigo) + "2022" + "03" +
                              "15032022" + "000001"});
    }
    Exec("INSERT INTO CADCLI (DB, EMPRESA, MEXER, EST, COD_MUNIC) VALUES (2, 1, '2022', 'GO', '52087')");
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"IDE"}));
    EXPECT_EQ(Linhas("IDE.TXT"), QStringList{QStringLiteral("10") + "5208" + "00" + "2022" + "03" + "15032022" + "000001"});
}

// ORGAO of February 2022: each manager in office for the whole month is a record of its own, the
// period from the 1st to the 28th (2022 is no leap year); a manager from the 10th is not in office for
// the month.
TEST_F(Mensal2022Test, OrgaoOfFebruaryWritesEachManagerInOfficeForTheMonth) {
    Responsavel(1, "1 - Gestor", "2022-01-01", "2022-12-31");
    Responsavel(2, "2 - Ordenador", "2022-02-01", "2022-02-28");
    Responsavel(3, "1 - Gestor", "2022-02-10", "2022-12-31");
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO"}, QStringLiteral("02 - FEVEREIRO")));
    const QStringList l = Linhas("ORGAO.TXT");
    ASSERT_EQ(l.size(), 3);
    QStringList gestores;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(l[i].size(), 413);
        EXPECT_EQ(l[i].mid(15, 16), "0102202228022022");
        gestores << l[i].mid(4, 11) + u'|' + l[i].mid(97, 50).trimmed();
        EXPECT_EQ(l[i].right(6), N(i + 1, 6));
    }
    gestores.sort();
    EXPECT_EQ(gestores, QStringList({"00000000001|PESSOA 1", "00000000002|PESSOA 2"}));
    EXPECT_EQ(l[2], Trailer(405, 3));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join('\n').toStdString();
}

// ISI asks for the entity's transparency-portal address: a missing, empty or blank one is logged
// (a blank address is none; the record is written all the same, as for an empty one).
TEST_F(Mensal2022Test, IsiLogsAMissingEmptyOrBlankPortalAddress) {
    const struct {
        QVariant link;
        bool logado;
    } casos[] = {{QVariant(), true},
                 {QStringLiteral(""), true},
                 {QStringLiteral("   "), true},
                 {QStringLiteral("https://transparencia.example"), false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.link.toString().toStdString());
        Exec("UPDATE TABEMPRESA SET LINK_PORTALTRANSP = :L WHERE EMPRESA = 1", {{"L", c.link}});
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"ISI"}));
        EXPECT_EQ(Linhas("ISI0322.txt").size(), 2);
        EXPECT_EQ(Log(*g).filter("M.ISI"),
                  c.logado ? QStringList{"M.ISI.0001|E|ISI0322.txt|1|Campo \"Link Portal Transparência\" não pode "
                                         "ser vazio"}
                           : QStringList{});
    }
}

// UOC consolidates a unit of court type 4 of an entity whose court type is 01 (its code + 50); an entity
// of type 1 whose name holds "FUNDEB" is of court type 03, so its unit of type 4 is not consolidated
// ("00"). Without a responsible person in office a unit is its record "10" alone.
TEST_F(Mensal2022Test, UocConsolidatesTheCityHallsUnitOfType4AndNotAFundebFundsOfType1) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, "
         "'FUNDO MUNICIPAL DO FUNDEB', 3, 1)");
    Exec("UPDATE TABUNIDADE SET CODTCE = '4' WHERE CODLO = '01001'");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (3, 1, '03', '001', '01', '03001', 'EDUCACAO BASICA', 5, '4')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 2, 2, 1, 'N', '01001')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 3, 3, 3, 'N', '03001')");
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"UOC"}, QStringLiteral("03 - MARÇO"), QStringLiteral("1,3")));
    EXPECT_EQ(Saida("UOC0322.txt"),
              Arquivo({Reg({"10", "01", "01", S("GABINETE", 50), "51", Brancos(326), "000001"}),
                       Reg({"10", "03", "05", S("EDUCACAO BASICA", 50), "00", Brancos(326), "000002"}),
                       Trailer(382, 3)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Commitments of sheet 20 (program 0001, 04.122, action 2001) to creditor 1, nature 3.3.90.<elemento>.
class Empenhos2022Test : public Mensal2022Test {
protected:
    void SetUp() override {
        Mensal2022Test::SetUp();
        Exec("INSERT INTO VERSAO (DB, NROSCRIPT) VALUES (1, 18648)");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
             "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 20, 20, 1, 'N', '01001', '0001', '04', "
             "'122', '2001', '1', '00', '100')");
        Exec(
            "INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
            "'12.345.678/0001-90', '02')");
        // one mandate from November of the year before to June
        Responsavel(1, "1 - Gestor", "2021-11-01", "2022-06-30", {{"RESP_EMP", "S"}, {"RESP_LIQ", "S"}});
    }
    void Empenho(int pkemp, const QString &grupo, const QString &elemento, const QString &desdobro,
                 const QString &tpem, const QString &valor, const QVariantMap &extra = {}) {
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"FICHA", 20},
                {"NEMPG", pkemp},
                {"DATAE", QDate(2022, 3, 10)},
                {"TPEM", tpem},
                {"CATEGORIA", "3"},
                {"GRUPO", grupo},
                {"MODALIDADE", "90"},
                {"ELEMENTO", elemento},
                {"DESDOBRO", desdobro},
                {"CATEC", QStringLiteral("3.%1.90.%2.%3").arg(grupo, elemento, desdobro)},
                {"CODIF", 1},
                {"VINGRUPO", "100"},
                {"PRODU", QStringLiteral("MATERIAL %1").arg(pkemp)}},
               extra, {{"VADEM", valor}});
    }
    static QString Classif(const QString &elemento8, int nempg) {
        return Reg({"0001", "01", "01", "04", "122", "2001", elemento8, N(nempg, 6)});
    }
};

TEST_F(Empenhos2022Test, AContractLinkedCommitmentHasTheFixedProcurementFields) {
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL, "
         "ASSUNTO) VALUES (1, 1, 'C1', '15', '2022', '01001', 777, 'LEI 8666', '05')");
    Empenho(1, "3", "30", "01", "OR", "1500.50", {{"CONTRATO", "C1"}, {"LICIT", "PREGÃO"}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0322.txt");
    ASSERT_EQ(l.size(), 4) << l.join("\n").toStdString();
    // fields 10 to 18: "00", "00", 213 and 282 blanks, "00000000", "0000", 20 blanks, "000", "99"
    EXPECT_EQ(l[0].mid(0, 33 + 2 + 2 + 213 + 282 + 8 + 4 + 20 + 3 + 2),
              Reg({"10", Classif("33903001", 1), "00", "00", Brancos(213), Brancos(282), Zeros(8), Zeros(4),
                   Brancos(20), "000", "99"}));
    // the manager of the mandate from November signs it
    EXPECT_EQ(l[0].mid(979 - 6 - 15 - 35 - 11, 11 + 35), "00000000001" + S("PESSOA 1", 35));
    EXPECT_EQ(l[1].left(2), "11");
    EXPECT_EQ(l[2], Reg({"13", Classif("33903001", 1), "01", N(15, 20), "2022", "1", "0000001500,50",
                         N(777, 15), Brancos(885), "000003"}));
    EXPECT_EQ(l[3], Trailer(971, 4));
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 979);
}

// An auction and a trading session are told only by their words, with or without the tilde and in any
// letter case; another character before the O (an accent typed wrongly too) names no modality, which is
// logged on the commitment's record "10" and written "00".
TEST_F(Empenhos2022Test, EmpReadsAnAuctionAndATradingSessionOnlyFromTheirWords) {
    const QList<TCasoModalidadeEmpenho> casos = {
        {"LEILAO", "09"}, {"Leilão público", "09"}, {"LEIL-O", "00"}, {"LEILÕO", "00"}, {"PREGÃO", "13"},
        {"pregao eletrônico", "13"}, {"PREGÁO", "00"}, {"PREG O", "00"}, {"PREGXO PRESENCIAL", "00"}};
    int pk = 0;
    for (const auto &c : casos)
        // no procurement record: the commitment's own text names the modality; element 14 needs no contract
        Empenho(++pk, "3", "14", "01", "OR", "100", {{"LICIT", QString::fromUtf8(c.licit)}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    ConfereModalidadesDoEmpenho(Linhas("EMP0322.txt"), Log(*g), casos, "EMP0322.txt", 33);
}

// A dispensation's own legal basis counts whenever it is stored, empty or blank too (then it has no code
// and no text); only a null one leaves the code to the procurement's inciso.
TEST_F(Empenhos2022Test, EmpTakesTheCommitmentsOwnLegalBasisWheneverItIsNotNull) {
    InsereDispensaInciso2([this](const QString &t, const QVariantMap &v) { Insere(t, v); });
    const QList<TCasoFundamentoEmpenho> casos = CasosFundamentoDoEmpenho();
    int pk = 0;
    for (const auto &c : casos)
        Empenho(++pk, "3", "14", "01", "OR", "100",
                {{"LICIT", "DISPENSA"}, {"NUMLIC", 1}, {"PROC", "15"}, {"TIPO_FUNDMT", c.tipoFundmt}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    ConfereFundamentosDoEmpenho(Linhas("EMP0322.txt"), casos);
    // a missing legal basis is no check of 2022
    EXPECT_EQ(Log(*g), QStringList());
}

// A dispensation's own legal basis that the table of texts does not hold (99, 0, or a code of three
// digits, which 2022 does not know) has blank texts and its code by its first two characters,
// zero-filled; a commitment of another modality has blank texts whatever its legal basis.
TEST_F(Empenhos2022Test, EmpWritesALegalBasisOutsideTheTableWithBlankTextsAndItsFirstTwoCharacters) {
    InsereDispensaInciso2([this](const QString &t, const QVariantMap &v) { Insere(t, v); });
    const QList<TCasoFundamentoEmpenho> casos = {{QStringLiteral("99"), "99", QString()},
                                                 {QStringLiteral("0"), "00", QString()},
                                                 {QStringLiteral("300"), "30", QString()}};
    int pk = 0;
    for (const auto &c : casos)
        Empenho(++pk, "3", "14", "01", "OR", "100",
                {{"LICIT", "DISPENSA"}, {"NUMLIC", 1}, {"PROC", "15"}, {"TIPO_FUNDMT", c.tipoFundmt}});
    Empenho(++pk, "3", "14", "01", "OR", "100", {{"LICIT", "OUTROS"}, {"TIPO_FUNDMT", "8"}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0322.txt");
    ConfereFundamentosDoEmpenho(l.mid(0, 6) + l.mid(l.size() - 1), casos);
    // the fourth commitment: no modality ("00"), its legal basis without text
    ASSERT_EQ(l.size(), 9);
    EXPECT_EQ(l[6].mid(33, 2), "00");
    EXPECT_EQ(l[6].mid(37, 213 + 282), Brancos(213 + 282));
}

// A contract link's Colare id is the contract's, else the commitment's own, never its purchase order's,
// and every contracted element asks for one (43, 45 and 36.66 too); the rules of 2023 beside them.
TEST_F(Empenhos2022Test, TheContractsColareIdIsNeverThePurchaseOrdersAndEveryContractedElementAsksForIt) {
    Exec("INSERT INTO CADPED (DB, PK_CADPED, ID_CADPED, COD_TCE) VALUES (1, 9, 9, '4321')");
    Empenho(1, "3", "30", "01", "OR", "100", {{"LICIT", "OUTROS"}, {"ID_CADPED", 9}});
    Empenho(2, "3", "43", "01", "OR", "100", {{"LICIT", "OUTROS"}});
    Empenho(3, "3", "45", "01", "OR", "100", {{"LICIT", "OUTROS"}});
    Empenho(4, "3", "36", "66", "OR", "100", {{"LICIT", "OUTROS"}});
    const struct {
        bool de2022;
        const char *idDoPedido;
        QStringList exigidos; // the commitments whose missing id is logged
    } casos[] = {{true, "000000000000000", {"1", "2", "3", "4"}}, {false, "000000000004321", {}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.de2022 ? "2022" : "2023");
        std::unique_ptr<TDmArqs_2023> g;
        if (c.de2022)
            g = Novo2022();
        else
            g = Novo2023Em2022();
        ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
        QString idDoPedido;
        for (const QString &l : Linhas("EMP0322.txt"))
            if (l.startsWith(u"13") && l.mid(27, 6) == u"000001")
                idDoPedido = l.mid(33 + 2 + 20 + 4 + 1 + 13, 15);
        EXPECT_EQ(idDoPedido, QLatin1String(c.idDoPedido));
        QStringList exigidos;
        for (const QString &r : Log(*g, true))
            if (r.startsWith(u"M.EMP00007|"))
                exigidos << r.section(u' ', -5, -5);
        EXPECT_EQ(exigidos, c.exigidos);
    }
}

// The works and contract-unit checks of 2022, each on the line of the record it stands before, the
// record written all the same: element 51 without a work (no record "12"); a work whose executing unit
// is not registered ("00" in its record "12"); a contracted element without contract on a sheet whose
// unit has no court code (the check "M.EMP" without number, naming no contract); and a work without
// unit named by an element other than 51, which gives "00" without a check.
TEST_F(Empenhos2022Test, EmpTellsAWorkWithoutUnitAndAContractLinkWithoutUnitOnTheirRecords) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '002', '02', '02002', 'SEM CODIGO', NULL)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 21, 21, 1, 'N', '02002', '0001', '04', "
         "'122', '2001', '1', '00', '100')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) VALUES "
         "(1, 70, 7, '2021', 1, '99999', 'OBRA SEM UNIDADE')");
    Empenho(1, "4", "51", "01", "OR", "100", {{"LICIT", "OUTROS"}, {"COD_TCE", "88"}});
    Empenho(2, "4", "51", "01", "OR", "200", {{"LICIT", "OUTROS"}, {"COD_TCE", "88"}, {"CODOBRA", 7}});
    Empenho(3, "3", "30", "01", "OR", "300", {{"LICIT", "OUTROS"}, {"COD_TCE", "88"}, {"FICHA", 21}});
    Empenho(4, "3", "14", "01", "OR", "400", {{"LICIT", "OUTROS"}, {"CODOBRA", 7}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0322.txt");
    QStringList tipos;
    for (const QString &r : l)
        tipos << r.left(2) + u'/' + r.right(6).mid(3);
    EXPECT_EQ(tipos, QStringList({"10/001", "11/002", "13/003", "10/004", "11/005", "12/006", "13/007",
                                  "10/008", "11/009", "13/010", "10/011", "11/012", "12/013", "99/014"}));
    // the works records: unit "00", the work's number and year, the commitment's value
    EXPECT_EQ(l[5], Reg({"12", Classif("34905101", 2), "00", "0007", "2021", "0000000200,00", Brancos(917),
                         "000006"}));
    EXPECT_EQ(l[12].mid(33, 10), "0000072021");
    // the contract link of the sheet without court unit: unit "00", number "00", the commitment's year
    EXPECT_EQ(l[9].left(33 + 2 + 20 + 4 + 1), Reg({"13", Reg({"0001", "01", "00", "04", "122", "2001",
                                                             "33903001", "000003"}),
                                                  "00", N(0, 20), "2022", "1"}));
    const QString obra = QStringLiteral("Entre no Vazadu Zorodi > Cadastros Auxiliares > 15 - Cadastro de Obras e "
                                        "informe a Unidade Executora da Obra nº ");
    EXPECT_EQ(Log(*g, true),
              QStringList(
                  {"M.EMP.0005|E|EMP0322.txt|3|Não foi informado o código da Obra quando o Elemento de despesa é "
                   "igual a 51|Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe o n.º da Obra para o "
                   "Empenho 1",
                   "M.EMP.0006|E|EMP0322.txt|6|Não foi informado o código da Unidade Executora da Obra.|" + obra +
                       "7",
                   "M.EMP|E|EMP0322.txt|10|Campo \"Unidade do Contrato\" não pode ser vazio|Entre no Vazadu "
                   "Zorodi > Cadastros Auxiliares > 11 - Contratos e informe a Unidade para o contrato "}));
}

TEST_F(Empenhos2022Test, AnnulmentsOfOneCommitmentAreNumberedByTheirDate) {
    Empenho(1, "3", "39", "36", "OR", "1000", {{"LICIT", "OUTROS"}});
    Empenho(11, "3", "39", "36", "AN", "-100", {{"PKEMPA", 1}, {"DATAE", QDate(2022, 3, 15)}});
    Empenho(12, "3", "39", "36", "AN", "-50", {{"PKEMPA", 1}, {"DATAE", QDate(2022, 3, 15)}});
    Empenho(13, "3", "39", "36", "AN", "-25", {{"PKEMPA", 1}, {"DATAE", QDate(2022, 3, 20)}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    QStringList numeros;
    for (const QString &r : Linhas("ANL0322.txt")) {
        EXPECT_EQ(r.size(), 349);
        if (r.startsWith(QStringLiteral("10")))
            numeros << r.mid(33, 8) + u'/' + r.mid(41, 3);
    }
    EXPECT_EQ(numeros, QStringList({"15032022/001", "15032022/002", "20032022/001"}));
}

// The annulments come in the order of their date, then of their commitment's number (whatever the order
// in which they were registered), and each date and commitment numbers its own from 001.
TEST_F(Empenhos2022Test, AnnulmentsComeInTheOrderOfTheirDateAndCommitmentNumber) {
    Empenho(1, "3", "39", "36", "OR", "1000", {{"LICIT", "OUTROS"}});
    Empenho(2, "3", "39", "36", "OR", "1000", {{"LICIT", "OUTROS"}});
    const struct {
        int pk, anulado, dia;
    } anulacoes[] = {{21, 2, 15}, {22, 1, 15}, {23, 1, 12}, {24, 1, 15}};
    for (const auto &a : anulacoes)
        Empenho(a.pk, "3", "39", "36", "AN", "-10",
                {{"PKEMPA", a.anulado}, {"NEMPG", a.anulado}, {"DATAE", QDate(2022, 3, a.dia)}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    QStringList anuladas;
    for (const QString &r : Linhas("ANL0322.txt"))
        if (r.startsWith(QStringLiteral("10")))
            anuladas << r.mid(33, 8) + u'|' + r.mid(27, 6) + u'|' + r.mid(41, 3);
    EXPECT_EQ(anuladas, QStringList({"12032022|000001|001", "15032022|000001|001", "15032022|000001|002",
                                     "15032022|000002|001"}));
}

// An annulment belongs to the month of its own date, whatever the annulled commitment's: the last day of
// March in March, the first of April in April. It tells the commitment's date and its value as
// registered (not net of the earlier annulments), and the annulled amount positive in both records.
TEST_F(Empenhos2022Test, AnAnnulmentIsOfTheMonthOfItsOwnDateWithTheCommitmentsRegisteredValue) {
    Empenho(1, "3", "30", "01", "OR", "1000", {{"LICIT", "OUTROS"}, {"DATAE", QDate(2022, 3, 1)}});
    Empenho(11, "3", "30", "01", "AN", "-100", {{"PKEMPA", 1}, {"DATAE", QDate(2022, 3, 31)}});
    Empenho(12, "3", "30", "01", "AN", "-250.5", {{"PKEMPA", 1}, {"DATAE", QDate(2022, 4, 1)}});
    Empenho(13, "3", "30", "01", "AN", "-7", {{"PKEMPA", 1}, {"DATAE", QDate(2022, 2, 28)}});
    const struct {
        QString mes;
        QStringList anl10, anl11;
    } casos[] = {
        {"03 - MARÇO",
         {"000001/31032022/001/01032022/0000001000,00/0000000100,00"},
         {"31032022/001/100100/0000001000,00/0000000100,00"}},
        {"04 - ABRIL",
         {"000001/01042022/001/01032022/0000001000,00/0000000250,50"},
         {"01042022/001/100100/0000001000,00/0000000250,50"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mes.toStdString());
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"ANL"}, c.mes));
        const QString anl = "ANL" + c.mes.left(2) + "22.txt";
        EXPECT_EQ(PartesDosRegistros(anl, "10", {{27, 6}, {33, 8}, {41, 3}, {44, 8}, {52, 13}, {65, 13}}),
                  c.anl10);
        EXPECT_EQ(PartesDosRegistros(anl, "11", {{33, 8}, {41, 3}, {44, 6}, {50, 13}, {63, 13}}), c.anl11);
    }
}

// ANL of 2022 reads the month's negative rows on the run's entities' lines flagged 'N' as stored whose
// annulled commitment exists and is of the kind OR, GL, ES or AD as stored; the annulment row's own kind
// is not asked. Each annulment below has its own value, the record "10" telling it.
TEST_F(Empenhos2022Test, AnlTakesTheAnnulmentsOfTheFourKindsOnTheRunsLinesFlaggedNAsStored) {
    // sheet 21: sheet 20 flagged in small letters; sheet 22: the same of entity 2, outside the run
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 21, 21, 1, 'n', '01001', '0001', '04', "
         "'122', '2001', '1', '00', '100')");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 22, 22, 2, 'N', '01001', '0001', '04', "
         "'122', '2001', '1', '00', '100')");
    const struct {
        int pkemp;
        QVariant tpem;
    } empenhos[] = {{1, "OR"}, {2, "GL"}, {3, "ES"}, {4, "AD"}, {5, "DA"}, {6, "or"}, {7, QVariant()}};
    for (const auto &e : empenhos)
        Empenho(e.pkemp, "3", "30", "01", "OR", "1000", {{"TPEM", e.tpem}, {"LICIT", "OUTROS"}});
    const struct {
        int pk, anulado;
        QVariantMap extra;
        bool anl;
    } casos[] = {
        {101, 1, {}, true},
        {102, 2, {}, true},
        {103, 3, {}, true},
        {104, 4, {}, true},
        {105, 5, {}, false},                                 // of an addendum
        {106, 6, {}, false},                                 // of a kind in small letters
        {107, 7, {}, false},                                 // of a commitment without kind
        {108, 1, {{"FICHA", 21}}, false},                    // on the line flagged 'n'
        {109, 1, {{"FICHA", 22}}, false},                    // another entity's line
        {110, 1, {{"DATAE", QDate(2022, 4, 1)}}, false},     // of the next month
        {111, 99, {}, false},                                // of no registered commitment
        {112, 1, {{"TPEM", QVariant()}}, true},              // without a kind of its own
    };
    for (const auto &c : casos) {
        QVariantMap extra = c.extra;
        extra.insert(QStringLiteral("PKEMPA"), c.anulado);
        Empenho(c.pk, "3", "30", "01", "AN", QStringLiteral("-%1").arg(c.pk - 100), extra);
    }
    // a row of value zero is no annulment
    Empenho(113, "3", "30", "01", "AN", "0", {{"PKEMPA", 1}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    QStringList esperados;
    for (const auto &c : casos)
        if (c.anl)
            esperados << N(c.anulado, 6) + u'/' + N(c.pk - 100, 10) + QStringLiteral(",00");
    EXPECT_EQ(PartesDosRegistros("ANL0322.txt", "10", {{27, 6}, {65, 13}}), esperados);
}

// Without a contract, an annulment is linked (record "13") by the annulled commitment's element alone, not
// its own: the sixteen contracted elements but 36.07, 36.45, 36.46 and 39.66; 39.36, which EMP leaves
// out, is linked in ANL. None names a work, so none has a record "12".
TEST_F(Empenhos2022Test, AnlLinksTheAnnulmentOfAContractedElementWithoutContractAnd3936Too) {
    const struct {
        const char *elemento, *desdobro;
        bool vinculado;
    } casos[] = {{"30", "01", true},  {"39", "36", true},  {"39", "66", false}, {"39", "01", true},
                 {"36", "07", false}, {"36", "45", false}, {"36", "46", false}, {"36", "01", true},
                 {"51", "00", true},  {"62", "00", true},  {"44", "00", false}, {"31", "00", false}};
    QStringList esperados;
    int i = 0;
    for (const auto &c : casos) {
        ++i;
        Empenho(i, "3", QLatin1String(c.elemento), QLatin1String(c.desdobro), "OR", "1000", {{"LICIT", "OUTROS"}});
        // the annulment row's own element is off the list
        Empenho(100 + i, "3", "44", "00", "AN", QStringLiteral("-%1").arg(i), {{"PKEMPA", i}});
        if (c.vinculado)
            esperados << N(i, 6);
    }
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    ASSERT_EQ(PartesDosRegistros("ANL0322.txt", "10", {{27, 6}}).size(), i);
    EXPECT_EQ(PartesDosRegistros("ANL0322.txt", "13", {{27, 6}}), esperados);
    EXPECT_TRUE(PartesDosRegistros("ANL0322.txt", "12", {{27, 6}}).isEmpty());
}

// The annulled commitment's kind is read in the annulment's own database: the annulment of an addendum
// (DA) is no annulment of ANL although another database kept in the same file has a commitment of kind
// OR under the same key.
TEST_F(Empenhos2022Test, AnlReadsTheAnnulledCommitmentsKindInTheAnnulmentsOwnDatabase) {
    Empenho(5, "3", "30", "01", "DA", "1000", {{"LICIT", "OUTROS"}});
    Empenho(6, "3", "30", "01", "OR", "1000", {{"LICIT", "OUTROS"}});
    Empenho(105, "3", "30", "01", "AN", "-5", {{"PKEMPA", 5}});
    Empenho(106, "3", "30", "01", "AN", "-6", {{"PKEMPA", 6}});
    Empenho(1005, "3", "30", "01", "OR", "1000", {{"DB", 2}, {"PK_DESPES", 1005}, {"PKEMP", 5}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"ANL"}));
    EXPECT_EQ(PartesDosRegistros("ANL0322.txt", "10", {{27, 6}, {65, 13}}), QStringList({"000006/0000000006,00"}));
}

TEST_F(Empenhos2022Test, APayrollSettlementWithoutDocumentsIsItsOwnDocumentOfKind05) {
    Empenho(123, "1", "11", "01", "OR", "10000");
    Insere("VIEWLIQ",
           {{"DB", 1},
            {"PK_VIEWLIQ", 1},
            {"PKEMP", 123},
            {"NUMSUB", 4},
            {"DATAE", QDate(2022, 3, 10)},
            {"PRODU", "FOLHA MARCO"}},
           {}, {{"VADEM", "2500.75"}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    const QStringList l = Linhas("LQD0322.txt");
    ASSERT_EQ(l.size(), 4) << l.join("\n").toStdString();
    const QString chave = Reg({"0001", "01", "01", "04", "122", "2001", "31901101", Zeros(21), "000123",
                               "10032022", "000004", "10032022"});
    // kind 05, commitment 000123 and settlement 004, series "A", its date, 44 zeros of access key
    EXPECT_EQ(l[2].left(2 + 74 + 2 + 10 + 8 + 8 + 44),
              Reg({"12", chave, "05", "0000123004", S("A", 8), "10032022", Zeros(44)}));
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 357);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A settlement's documents carry at most the first eight characters of their series, and "A" where the
// series is missing, empty or blank: the invoices (numbered by characters 3 to 14 of their number) and
// the other fiscal documents alike. The settlement is of no payroll, so each document is a record "12".
// The series columns are widened here, as a database of a later version holds them.
TEST_F(Empenhos2022Test, LqdCutsADocumentsSeriesToEightAndWritesAForAMissingOne) {
    Exec("ALTER TABLE NOTA ALTER COLUMN SERIE TYPE VARCHAR(20)");
    Exec("ALTER TABLE VIEWLIQ_DOCFISCAL ALTER COLUMN SERIE TYPE VARCHAR(20)");
    Empenho(124, "3", "30", "01", "OR", "10000");
    Insere("VIEWLIQ", {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", 124}, {"NUMSUB", 5}, {"DATAE", QDate(2022, 3, 10)}},
           {}, {{"VADEM", "600"}});
    const QVariant nula(QMetaType(QMetaType::QString));
    const struct {
        const char *numero;
        QVariant serie;
        const char *esperado;
    } notas[] = {{"AB0001", nula, "0000000001/A       "},
                 {"AB0002", "", "0000000002/A       "},
                 {"AB0003", "   ", "0000000003/A       "},
                 {"AB0004", "ABCDEFGHIJ", "0000000004/ABCDEFGH"},
                 {"AB0005", "UNICA", "0000000005/UNICA   "}},
      outros[] = {{"77", "SERIE-LONGA", "0000000077/SERIE-LO"}, {"78", nula, "0000000078/A       "}};
    QStringList esperados;
    int pk = 0;
    for (const auto &n : notas) {
        Insere("NOTA",
               {{"DB", 1},
                {"PK_NOTA", ++pk},
                {"PKEMP", 124},
                {"NUMSUB", 5},
                {"DTLAN", QDate(2022, 3, 8)},
                {"TIPO_PB", "1"},
                {"NOTA", n.numero},
                {"SERIE", n.serie}},
               {}, {{"VALOR", "50"}});
        esperados << QLatin1String(n.esperado);
    }
    for (const auto &o : outros) {
        Insere("VIEWLIQ_DOCFISCAL",
               {{"DB", 1},
                {"PK_VIEWLIQ_DOCFISCAL", ++pk},
                {"PKEMP", 124},
                {"NUMSUB", 5},
                {"TIPODOC", "1"},
                {"NUMDOC", o.numero},
                {"SERIE", o.serie},
                {"DATADOC", QDate(2022, 3, 9)}},
               {}, {{"VALORDOC", "25"}});
        esperados << QLatin1String(o.esperado);
    }
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"LQD"}));
    // after the type and the 74 characters of the key: kind (2), number (10), series (8)
    QStringList lidos = PartesDosRegistros("LQD0322.txt", "12", {{78, 10}, {88, 8}});
    lidos.sort();
    EXPECT_EQ(lidos, esperados);
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Each settlement and each annulment belongs to the month of its own date: the last day of March is in
// March, the first of April in April. An annulment tells the settlement it annuls with that settlement's
// date and first value (VAORIGINAL, else its value), and its payroll document on the settlement's date
// with the annulled amount; a settlement tells its value as it stands.
TEST_F(Empenhos2022Test, SettlementsAndAnnulmentsAreOfTheMonthOfTheirOwnDate) {
    Empenho(123, "1", "11", "01", "OR", "10000", {{"DATAE", QDate(2022, 2, 1)}});
    const struct {
        int numsub;
        QDate data;
        const char *valor;
        QVariantMap extra;
    } linhas[] = {
        {1, QDate(2022, 2, 28), "100", {}},
        {2, QDate(2022, 3, 31), "800", {{"VAORIGINAL", 1000}}},
        {3, QDate(2022, 4, 1), "50", {}},
        {4, QDate(2022, 4, 1), "-250", {{"NUMSUBA", 2}}},
        {5, QDate(2022, 3, 31), "-30", {{"NUMSUBA", 1}}},
    };
    for (const auto &l : linhas) {
        QVariantMap extra = l.extra;
        extra.insert("PRODU", "FOLHA");
        Insere("VIEWLIQ",
               {{"DB", 1}, {"PK_VIEWLIQ", l.numsub}, {"PKEMP", 123}, {"NUMSUB", l.numsub}, {"DATAE", l.data}},
               extra, {{"VADEM", l.valor}});
    }
    const struct {
        QString mes;
        QStringList lqd10, lqd12, alq10, alq12;
    } casos[] = {
        {"03 - MARÇO",
         {"000002/31032022/0000000800,00"},
         {"05/0000123002/31032022/0000000800,00"},
         {"000001/28022022/000005/31032022/1/0000000100,00/0000000030,00"},
         {"05/0000123001/28022022/0000000030,00"}},
        {"04 - ABRIL",
         {"000003/01042022/0000000050,00"},
         {"05/0000123003/01042022/0000000050,00"},
         {"000002/31032022/000004/01042022/1/0000001000,00/0000000250,00"},
         {"05/0000123002/31032022/0000000250,00"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mes.toStdString());
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"LQD", "ALQ"}, c.mes));
        const QString mm = c.mes.left(2);
        const QString lqd = "LQD" + mm + "22.txt", alq = "ALQ" + mm + "22.txt";
        EXPECT_EQ(PartesDosRegistros(lqd, "10", {{62, 6}, {68, 8}, {77, 13}}), c.lqd10);
        EXPECT_EQ(PartesDosRegistros(lqd, "12", {{76, 2}, {78, 10}, {96, 8}, {161, 13}}), c.lqd12);
        EXPECT_EQ(PartesDosRegistros(alq, "10", {{62, 6}, {68, 8}, {76, 6}, {82, 8}, {90, 1}, {91, 13}, {104, 13}}),
                  c.alq10);
        EXPECT_EQ(PartesDosRegistros(alq, "12", {{90, 2}, {92, 10}, {110, 8}, {118, 13}}), c.alq12);
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// A commitment is a payroll commitment when its element is one of the six codes 01, 03, 04, 05, 08 and
// 11 as stored: without the payroll integration its identifier is its own FOLHA_CTRL_ID, and a payroll
// commitment without one is logged (M.EMP00009, at the line of its record "10") and carries fifteen
// zeros. An element stored as "1" is not "01": no payroll commitment, no log row; another element never
// asks for an identifier.
TEST_F(Empenhos2022Test, APayrollCommitmentIsOneOfTheSixElementsAsStored) {
    const struct {
        int pkemp;
        const char *grupo, *elemento;
        QVariant folha;
        const char *id;
        bool loga;
    } casos[] = {
        {1, "1", "01", {}, "000000000000000", true},
        {2, "1", "1", {}, "000000000000000", false},
        {3, "1", "11", 4321, "000000000004321", false},
        {4, "3", "14", 4321, "000000000000000", false},
    };
    for (const auto &c : casos)
        Empenho(c.pkemp, QLatin1String(c.grupo), QLatin1String(c.elemento), "00", "OR", "100",
                {{"FOLHA_CTRL_ID", c.folha}, {"LICIT", "OUTROS"}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList dez = Registros("EMP0322.txt", "10");
    ASSERT_EQ(dez.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(casos[i].elemento);
        EXPECT_EQ(dez[i].mid(27, 6), N(casos[i].pkemp, 6));
        EXPECT_EQ(dez[i].mid(979 - 6 - 15, 15), QLatin1String(casos[i].id));
    }
    // commitment 1 is the first record "10" of the file
    EXPECT_EQ(Log(*g),
              QStringList({QStringLiteral(
                  "M.EMP00009|E|EMP0322.txt|1|O ID COLARE  informado não é válido por algum dos seguintes "
                  "motivos: não existe OU pertence a outro município OU não se refere a um envio de Folha de "
                  "Pagamento do Sistema COLARE. Para o elemento de despesa 01 é obrigatório informar um ID "
                  "válido de Folha de Pagamento enviada no Sistema COLARE.")}));
}

// EOC of 2022: a commitment naming a work (by the work's register key) is written with its older
// classification CATEC_ANT2, points removed, as its element when that holds more than blanks; an empty,
// blank or missing one gives way to the commitment's own classification. The month without such
// commitments is the trailer alone.
TEST_F(Empenhos2022Test, EocTakesAFilledOlderClassificationAsTheElementAndTheOwnOtherwise) {
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) "
         "VALUES (1, 80, 8, '2021', 1, '01001', 'PONTE')");
    const struct {
        int pkemp;
        QVariant anterior;
        const char *elemento;
    } casos[] = {{1, QStringLiteral("3.3.90.39.99"), "33903999"},
                 {2, QStringLiteral("   "), "33903001"},
                 {3, QStringLiteral(""), "33903001"},
                 {4, QVariant(QMetaType(QMetaType::QString)), "33903001"}};
    for (const auto &c : casos)
        Empenho(c.pkemp, "3", "30", "01", "OR", "100", {{"CODOBRA", 80}, {"CATEC_ANT2", c.anterior}});
    auto abril = Novo2022();
    ASSERT_TRUE(GeraMensal(*abril, {"EOC"}, QStringLiteral("04 - ABRIL")));
    EXPECT_EQ(Saida("EOC0422.txt"), Arquivo({Trailer(69, 1)}));
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EOC"}));
    QStringList esperado;
    int seq = 1;
    for (const auto &c : casos) {
        const QString classif = Classif(QLatin1String(c.elemento), c.pkemp);
        esperado << Reg({"10", classif, Brancos(38), N(seq++, 6)})
                 << Reg({"11", classif, "01", "0080", "2021", "0000000100,00", Brancos(15), N(seq++, 6)});
    }
    esperado << Trailer(69, seq);
    EXPECT_EQ(Linhas("EOC0322.txt"), esperado);
}

// EMP and EOC of 2022 read the month's commitments under rules of their own: EMP the kinds OR, GL, ES
// and AD of a line flagged 'N' as stored, reinforcements included; EOC every kind of a line flagged 'N'
// in any letter case that names a work, reinforcements left out. A negative row is in neither.
TEST_F(Empenhos2022Test, EmpAndEocEachTakeTheMonthsCommitmentsByTheirOwnRule) {
    // sheet 21: the classification of sheet 20 on a line flagged in small letters
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 21, 21, 1, 'n', '01001', '0001', '04', "
         "'122', '2001', '1', '00', '100')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO) "
         "VALUES (1, 80, 8, '2021', 1, '01001', 'PONTE')");
    const struct {
        int pkemp;
        const char *tpem, *valor;
        QVariantMap extra;
        bool emp, eoc;
    } casos[] = {
        {1, "OR", "100", {}, true, true},
        {2, "DA", "100", {}, false, true},                                   // a kind EMP does not list
        {3, "OR", "100", {{"REFORCO", "S"}, {"PKEMPA", 1}}, true, false},    // a reinforcement of 1
        {4, "GL", "100", {{"FICHA", 21}}, false, true},                      // the line flagged 'n'
        {5, "AN", "-40", {{"PKEMPA", 1}}, false, false},                     // an annulment of 1
    };
    for (const auto &c : casos) {
        QVariantMap extra = c.extra;
        extra.insert(QStringLiteral("CODOBRA"), 80);
        extra.insert(QStringLiteral("LICIT"), QStringLiteral("OUTROS"));
        Empenho(c.pkemp, "3", "30", "01", QLatin1String(c.tpem), QLatin1String(c.valor), extra);
    }
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EMP", "EOC"}));
    for (const bool emp : {true, false}) {
        SCOPED_TRACE(emp ? "EMP" : "EOC");
        QStringList esperados, numeros;
        for (const auto &c : casos)
            if (emp ? c.emp : c.eoc)
                esperados << N(c.pkemp, 6);
        for (const QString &r : Registros(emp ? QStringLiteral("EMP0322.txt") : QStringLiteral("EOC0322.txt"), "10"))
            numeros << r.mid(27, 6);
        EXPECT_EQ(numeros, esperados);
    }
}

// CON of 2022 is the trailer alone in any month, whatever contracts and commitments of contracts the
// database holds, and logs nothing.
TEST_F(Empenhos2022Test, ConIsItsTrailerAloneWhateverTheContracts) {
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL, "
         "ASSUNTO) VALUES (1, 1, 'C1', '15', '2022', '01001', 777, 'LEI 8666', '05')");
    Empenho(1, "3", "30", "01", "OR", "1500.50", {{"CONTRATO", "C1"}, {"LICIT", "PREGÃO"}});
    for (const char *mes : {"01 - JANEIRO", "03 - MARÇO"}) {
        SCOPED_TRACE(mes);
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"CON"}, QLatin1String(mes)));
        EXPECT_EQ(Saida(QStringLiteral("CON") + QLatin1String(mes).left(2) + QStringLiteral("22.txt")),
                  Arquivo({Trailer(931, 1)}));
        EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
    }
}

// EMP of 2022 writes the creditor's kind "1" for CODTIP 02, "2" for 01, "3" for a foreign creditor (its
// foreign document) and "0" for any other, and the creditor's tax number by its digits alone.
TEST_F(Empenhos2022Test, EmpWritesTheCreditorsKindOrZeroAndItsTaxNumberByItsDigits) {
    const struct {
        QVariant codtip, estrangeiro;
        const char *tipo, *documento;
    } casos[] = {{"02", {}, "1", "12345678000190"},
                 {"01", {}, "2", "12345678000190"},
                 {"03", {}, "0", "12345678000190"},
                 {QVariant(QMetaType(QMetaType::QString)), {}, "0", "12345678000190"},
                 {"02", "S", "3", "00000000098765"}};
    Exec("UPDATE DESFOR SET ESTRANGEIRO_DOC = '98.765'");
    Empenho(1, "3", "14", "01", "OR", "100", {{"LICIT", "OUTROS"}});
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        Exec("UPDATE DESFOR SET CODTIP = :C, ESTRANGEIRO = :E", {{"C", c.codtip}, {"E", c.estrangeiro}});
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
        const QStringList dez = Registros("EMP0322.txt", "10");
        ASSERT_EQ(dez.size(), 1);
        // after the value (13 from position 579) the creditor's name S 50, its kind N 1, its number N 14
        EXPECT_EQ(dez[0].mid(592, 50 + 1 + 14),
                  S("FORNECEDOR A", 50) + QLatin1String(c.tipo) + QLatin1String(c.documento));
    }
}

// Another database kept in the same file holds a contract, a procurement and a work under the same
// codes as the run's: a commitment and its annulment read their contract, procurement and work in their
// own database alone, so each is written once, with its own contract's number, year and Colare id, its
// own procurement's modality and its own work's year.
TEST_F(Empenhos2022Test, EmpAndAnlReadTheContractProcurementAndWorkOfTheirOwnDatabase) {
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL, "
         "ASSUNTO) VALUES (1, 1, 'C1', '15', '2022', '01001', 777, 'LEI 8666', '05')");
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL, "
         "ASSUNTO) VALUES (2, 2, 'C1', '16', '2021', '01001', 888, 'LEI 8666', '07')");
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'CONVITE')");
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (2, 2, 2, 'TOMADA DE PRECOS')");
    Exec("INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC, OBRA) VALUES (1, 1, 5, 7, 'N')");
    Exec("INSERT INTO CADLICITACAO (DB, PK_CADLICITACAO, NLICITACAO, NUMLIC, OBRA) VALUES (2, 2, 5, 7, 'S')");
    Exec("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD) VALUES (1, 1, 7, 1)");
    Exec("INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, CODMOD) VALUES (2, 2, 7, 2)");
    // work number 9 in both databases
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO) VALUES (1, 1, 9, '2022', 1, '01001')");
    Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO) VALUES (2, 2, 9, '2019', 1, '01001')");
    Empenho(1, "3", "30", "01", "OR", "1500.50", {{"CONTRATO", "C1"}, {"CODOBRA", 9}});
    // element 14 needs no contract: its record "10" carries the modality of its procurement
    Empenho(2, "3", "14", "01", "OR", "100", {{"NUMLIC", 5}});
    Empenho(11, "3", "30", "01", "AN", "-100",
            {{"PKEMPA", 1}, {"NEMPG", 11}, {"CODOBRA", 9}, {"DATAE", QDate(2022, 3, 15)}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EMP", "ANL"}));
    QStringList emp;
    for (const QString &r : Linhas("EMP0322.txt"))
        emp << r.left(2) + u'/' + r.mid(27, 6);
    EXPECT_EQ(emp, QStringList({"10/000001", "11/000001", "12/000001", "13/000001", "10/000002", "11/000002",
                                "99/      "}));
    EXPECT_EQ(PartesDosRegistros("EMP0322.txt", "12", {{33, 2}, {35, 4}, {39, 4}}), QStringList({"01/0009/2022"}));
    // the contract-linked commitment's subject field stays "99"; the other's modality is the invitation's
    EXPECT_EQ(PartesDosRegistros("EMP0322.txt", "10", {{27, 6}, {33, 2}}), QStringList({"000001/00", "000002/03"}));
    EXPECT_EQ(Registros("EMP0322.txt", "13"),
              QStringList({Reg({"13", Classif("33903001", 1), "01", N(15, 20), "2022", "1", "0000001500,50",
                                N(777, 15), Brancos(885), "000004"})}));
    EXPECT_EQ(Registros("ANL0322.txt", "10").size(), 1);
    EXPECT_EQ(Registros("ANL0322.txt", "11").size(), 1);
    EXPECT_EQ(PartesDosRegistros("ANL0322.txt", "12", {{44, 2}, {46, 4}, {50, 4}, {54, 13}}),
              QStringList({"01/0009/2022/0000000100,00"}));
    EXPECT_EQ(PartesDosRegistros("ANL0322.txt", "13", {{44, 2}, {46, 20}, {66, 4}, {70, 1}, {71, 13}}),
              QStringList({"01/" + N(15, 20) + "/2022/1/0000000100,00"}));
}

// Payment orders of March 2022 and their annulments, on account 0001 of the city hall.
class Pagamentos2022Test : public Empenhos2022Test {
protected:
    void SetUp() override {
        Empenhos2022Test::SetUp();
        Responsavel(2, "2 - Tesoureiro", "2021-11-01", "2022-06-30", {{"RESP_PAG", "S"}});
        // sheet 40: the payment side of extra-budget account 700
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
             "VALUES (1, 40, 40, 1, 'S', 700, '211100')");
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
             "VALUES (1, 700, 1, 700, '01001', 'INSS RETIDO', 1)");
        Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC) VALUES (1, 1, '0001', 1, '01001')");
        Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD, BANCO_TCE, AGENCIA_TCE, "
             "CONTA_TCE, DVCONTA_TCE, TIPOCONTA_TCE, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 1, '0001', 1, "
             "'001', '1234', '56789', '0', '01', '1', '00', '100')");
        Exec("INSERT INTO TIPO_DOC_FINANCEIRO (DB, CODIGO, DESCR) VALUES (1, 1, 'CHEQUE')");
    }
    void Ordem(int ordpg, int seq, const QString &produ, const QDate &pago) {
        Insere("ORDPAG", {{"DB", 1},
                          {"PK_ORDPAG", ordpg},
                          {"ORDPG", ordpg},
                          {"ORDPGSEQ", seq},
                          {"EMPRESA", 1},
                          {"CODIF", 1},
                          {"DTPAG", pago},
                          {"PRODU", produ}});
    }
    // Installment `numsub` of `pkemp` (an annulment's `anula` names the installment it annuls).
    void Parcela(int pk, int pkemp, int numsub, const QString &valor, int anula = 0) {
        QVariantMap extra;
        if (anula)
            extra.insert("NUMSUBA", anula);
        Insere("DESSUB", {{"DB", 1}, {"PK_DESSUB", pk}, {"PKEMP", pkemp}, {"NUMSUB", numsub}, {"NUMLIQ", 4}},
               extra, {{"VADEM", valor}, {"DESCO", "0"}});
    }
    void Subord(int ordpg, int pkemp, int numsub) {
        Insere("SUBORD", {{"DB", 1}, {"ORDPG", ordpg}, {"PKEMP", pkemp}, {"NUMSUB", numsub}});
    }
    // A payment row of order `ordpg` (row sequence `seq`) on account 0001 by cheque `cheque`, its
    // document number `cheqn` (null when empty).
    void Rateio(int pk, int ordpg, int seq, int pkemp, int numsub, const QDate &data, const QString &valor,
                int cheque, const QString &cheqn) {
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1},
                {"PK_RATEIO_PAGAMENTO", pk},
                {"ORDPG", ordpg},
                {"ORDPGSEQ", seq},
                {"EMPRESA", 1},
                {"PKEMP", pkemp},
                {"NUMSUB", numsub},
                {"NEMPG", pkemp},
                {"DTLAN", data},
                {"CONTA", "0001"},
                {"CONTAD", 1},
                {"CHEQORDR", cheque},
                {"CHEQN", cheqn.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(cheqn)},
                {"TIPODOCFINAN", 1}},
               {}, {{"VALOR", valor}});
        Exec(QStringLiteral(
                 "UPDATE OR INSERT INTO CHEQORD (DB, CHEQORD, VALOR) VALUES (1, %1, %2) MATCHING (DB, "
                 "CHEQORD)")
                 .arg(cheque)
                 .arg(valor));
    }
    // Commitment `pkemp` of `valor` settled on 8 March (settlement 4), its installment 1 paid whole on
    // `pago` by order `ordpg` (number `seq`) with cheque `cheque` of text `cheqn`.
    void Pago(int pkemp, int ordpg, int seq, const QString &valor, int cheque, const QString &cheqn,
              const QString &produ, const QDate &pago) {
        Empenho(pkemp, "3", "30", "01", "OR", valor);
        Insere("VIEWLIQ",
               {{"DB", 1}, {"PK_VIEWLIQ", 1}, {"PKEMP", pkemp}, {"NUMSUB", 4}, {"DATAE", QDate(2022, 3, 8)}},
               {}, {{"VADEM", valor}});
        Ordem(ordpg, seq, produ, pago);
        Parcela(1, pkemp, 1, valor);
        Subord(ordpg, pkemp, 1);
        Rateio(1, ordpg, seq, pkemp, 1, pago, valor, cheque, cheqn);
    }
    // The extra-budget commitment 3001 of sheet 40, its installment 1 of 10,00 paid on 5 March by order
    // 950 (number 60) with cheque 90.
    void PagoExtra() {
        Ordem(950, 60, QStringLiteral("RETENCOES"), QDate(2022, 3, 5));
        Insere("DESPES",
               {{"DB", 1}, {"PK_DESPES", 3001}, {"PKEMP", 3001}, {"FICHA", 40}, {"NEMPG", 3001},
                {"DATAE", QDate(2022, 3, 1)}, {"TPEM", "OR"}, {"CODIF", 1}},
               {}, {{"VADEM", "10"}});
        Parcela(3001, 3001, 1, "10");
        Subord(950, 3001, 1);
        Rateio(3001, 950, 60, 3001, 1, QDate(2022, 3, 5), "10", 90, QStringLiteral("90"));
    }
    // A deposit of 50,00 received on account 0001 on 12 March (receipt 5 of sheet 70, extra-budget
    // line of entry 700 whose ledger account is `balco`, null when empty).
    void Deposito(const QString &balco) {
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", 70},
                          {"FICHA", 70},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", 700},
                          {"BALCO", balco.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(balco)}});
        Insere("RECEIT", {{"DB", 1},
                          {"NLANC", 5},
                          {"FICHA", 70},
                          {"DTLAN", QDate(2022, 3, 12)},
                          {"CONTA", "0001"},
                          {"CONTAD", 1}},
               {}, {{"VAREC", "50"}});
    }
    QStringList Ordpgtce() {
        QStringList out;
        conn->ForEachRow(
            "SELECT ORDPG, PKEMP, NUMSUB, ORDPGTCE FROM SUBORD ORDER BY ORDPG, PKEMP, NUMSUB", {},
            [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                out << QStringLiteral("%1/%2/%3=%4")
                           .arg(r[0].toString(), r[1].toString(), r[2].toString(),
                                r[3].isNull() ? QStringLiteral("null") : r[3].toString());
            });
        return out;
    }
};

TEST_F(Pagamentos2022Test, AopNumbersTwoAnnulmentsOfOneOrderAndDateAndStoresTheNumber) {
    Pago(123, 901, 46, "1000", 77, QStringLiteral("77"), QStringLiteral("PAGAMENTO DE MATERIAL"), QDate(2022, 3, 10));
    // two annulments of the order on 20 March
    Parcela(2, 123, 2, "-300", 1);
    Rateio(2, 901, 1, 123, 2, QDate(2022, 3, 20), "-300", 88, QStringLiteral("77"));
    Parcela(3, 123, 3, "-200", 1);
    Rateio(3, 901, 2, 123, 3, QDate(2022, 3, 20), "-200", 89, QStringLiteral("77"));
    // another commitment of the order keeps its number
    Subord(901, 999, 1);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0322.txt");
    QStringList anulacoes;
    for (const QString &r : l) {
        EXPECT_EQ(r.size(), 391);
        // budget line and DotOrigP2001 (46), commitment, order, date and number of the annulment
        if (r.startsWith(u"10"))
            anulacoes << r.mid(2, 46) + u'|' + r.mid(48, 6) + u'|' + r.mid(54, 6) + u'|' + r.mid(60, 8) +
                             u'|' + r.mid(68, 3);
    }
    const QString dotacao = Reg({"0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21)});
    EXPECT_EQ(anulacoes, QStringList({dotacao + "|000123|000046|20032022|001",
                                      dotacao + "|000123|000046|20032022|002"}));
    EXPECT_EQ(l.last(), Trailer(383, l.size()));
    EXPECT_EQ(Ordpgtce(), QStringList({"901/123/1=2", "901/999/1=null"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// March's payment files by the month of the payment rows: the 1,000.00 of commitment 123 (of 1 February)
// paid on 28 February is in no OPS of March, but its annulment of 300.00 on 1 March is in March's AOP with
// the payment's own date and the whole amount the annulled order paid; the 500.00 of commitment 124 paid
// on 31 March is in OPS with the withholding of that day (20.00), not with the one of 1 April (30.00).
TEST_F(Pagamentos2022Test, PaymentsAndAnnulmentsAreOfTheMonthOfTheirRowsWithThePaymentsOwnDateAndAmount) {
    Pago(123, 901, 46, "1000", 77, QStringLiteral("77"), QStringLiteral("PAGAMENTO DE FEVEREIRO"),
         QDate(2022, 2, 28));
    Exec("UPDATE DESPES SET DATAE = '2022-02-01' WHERE PKEMP = 123");
    Exec("UPDATE VIEWLIQ SET DATAE = '2022-02-08' WHERE PKEMP = 123");
    Parcela(2, 123, 2, "-300", 1);
    Rateio(2, 901, 1, 123, 2, QDate(2022, 3, 1), "-300", 88, QStringLiteral("77"));
    Empenho(124, "3", "30", "01", "OR", "500");
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 2}, {"PKEMP", 124}, {"NUMSUB", 4}, {"DATAE", QDate(2022, 3, 8)}}, {},
           {{"VADEM", "500"}});
    Ordem(902, 47, QStringLiteral("PAGAMENTO DE MARCO"), QDate(2022, 3, 31));
    Parcela(10, 124, 1, "500");
    Subord(902, 124, 1);
    Rateio(10, 902, 47, 124, 1, QDate(2022, 3, 31), "500", 79, QStringLiteral("79"));
    Deposito(QStringLiteral("211100"));
    for (const auto &[nlanc, dia, valor] : {std::tuple{6, QDate(2022, 3, 31), "20"}, {7, QDate(2022, 4, 1), "30"}})
        Insere("RECEIT",
               {{"DB", 1}, {"NLANC", nlanc}, {"FICHA", 70}, {"DTLAN", dia}, {"CONTA", "0001"}, {"CONTAD", 1},
                {"PKEMP", 124}, {"NUMSUB", 1}},
               {}, {{"VAREC", QLatin1String(valor)}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"OPS", "AOP"}));
    const QString dotacao = Reg({"0001", "01", "01", "04", "122", "2001", "33903001", Zeros(21)});
    const QStringList ops = Linhas("OPS0322.txt");
    QStringList tipos;
    for (const QString &r : ops)
        tipos << r.left(2);
    ASSERT_EQ(tipos, QStringList({"10", "11", "12", "13", "14", "99"}));
    // order 47 of commitment 124: kind 2, its commitment's date, the day paid, the amount paid
    EXPECT_EQ(ops[0].left(2 + 46 + 12 + 1 + 8 + 8 + 13),
              Reg({"10", dotacao, "000124", "000047", "2", "10032022", "31032022", "0000000500,00"}));
    // the withholding of 31 March: type 01, receipt 6, 20.00
    EXPECT_EQ(ops[4].left(2 + 46 + 12 + 2 + 6), Reg({"14", dotacao, "000124", "000047", "01", "000006"}));
    EXPECT_EQ(ops[4].mid(2 + 46 + 12 + 2 + 6 + 50, 13), "0000000020,00");
    const QStringList aop = Linhas("AOP0322.txt");
    ASSERT_EQ(aop.size(), 5) << aop.join("\n").toStdString();
    // annulled on 1 March (number 001) of order 46 paid on 28 February: the 1,000.00 paid, 300.00 annulled
    EXPECT_EQ(aop[0].left(2 + 46 + 12 + 8 + 3 + 1 + 8 + 8 + 13 + 13),
              Reg({"10", dotacao, "000123", "000046", "01032022", "001", "2", "01022022", "28022022",
                   "0000001000,00", "0000000300,00"}));
    // the settlement of 8 February, and the paying document of 28 February
    EXPECT_EQ(aop[1].mid(2 + 46 + 12 + 8 + 3, 6 + 8 + 13), Reg({"000004", "08022022", "0000000300,00"}));
    EXPECT_TRUE(aop[2].contains(Reg({"0000000300,00", "28022022", "0000000300,00"}))) << aop[2].toStdString();
}

TEST_F(Pagamentos2022Test, AopStoresTheNumberOnEveryExtraBudgetCommitmentAlsoWithoutADocumentNumber) {
    // Extra-budget commitments 3001 and 3002 paid by order 950 on 5 March and annulled on 25 March, the
    // payment rows without a document number (CHEQN null, whose list of commitments the older rule
    // left empty); 3003 paid and not annulled; another order's installment of 3001.
    Ordem(950, 60, QStringLiteral("RETENCOES"), QDate(2022, 3, 5));
    for (int i = 1; i <= 3; ++i) {
        const int pkemp = 3000 + i;
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"FICHA", 40},
                {"NEMPG", pkemp},
                {"DATAE", QDate(2022, 3, 1)},
                {"TPEM", "OR"},
                {"CODIF", 1}},
               {}, {{"VADEM", "10"}});
        Parcela(pkemp, pkemp, 1, "10");
        Subord(950, pkemp, 1);
        Rateio(pkemp, 950, 60, pkemp, 1, QDate(2022, 3, 5), "10", 90, QString());
        if (i <= 2) {
            Parcela(6000 + i, pkemp, 2, "-10", 1);
            Rateio(6000 + i, 950, 61, pkemp, 2, QDate(2022, 3, 25), "-10", 91, QString());
        }
    }
    Subord(951, 3001, 1);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    const QStringList l = Linhas("AOP0322.txt");
    ASSERT_FALSE(l.isEmpty());
    EXPECT_TRUE(l[0].startsWith(u"10")) << l[0].toStdString();
    // one extra-budget annulment (kind 9) of 20,00 of the 30,00 paid, number 001
    EXPECT_EQ(l[0].mid(48, 6 + 6 + 8 + 3 + 1), "000000000060250320220019");
    EXPECT_EQ(Ordpgtce(),
              QStringList({"950/3001/1=1", "950/3002/1=1", "950/3003/1=null", "951/3001/1=null"}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}


// The court bank-account codes of EXT, OPS and AOP come from the court ledger account of the detail
// that moved, whatever its stored court columns say: fixed codes for cash and for the two lists of
// accounts without a real bank account, the court detail (else the ledger account) as the number of
// every account of the 114 group, the register's values otherwise; the type "02" only for the ledger
// accounts beginning with 114419901 or 1111150.
TEST_F(Pagamentos2022Test, ExtOpsAndAopComputeTheBankCodesFromTheDetailsLedgerAccount) {
    // the register's values of account 0001, and stored court columns that are not to be read
    Exec("UPDATE DESCON SET BANCO = '001', AGENCIA_XML = '0012', CONTA_XML = '12345', DV_CONTA_XML = '1'");
    Exec("UPDATE DESCON_DETALHE SET FK_DESCON = 1, BANCO_TCE = '341', AGENCIA_TCE = '5555', CONTA_TCE = "
         "'99999', DVCONTA_TCE = '5', TIPOCONTA_TCE = '01'");
    // a payment of 1000,00 on 10 March and its annulment of 300,00 on 20 March
    Pago(123, 901, 46, "1000", 77, QStringLiteral("77"), QStringLiteral("PAGAMENTO DE MATERIAL"), QDate(2022, 3, 10));
    Parcela(2, 123, 2, "-300", 1);
    Rateio(2, 901, 1, 123, 2, QDate(2022, 3, 20), "-300", 88, QStringLiteral("77"));
    // a deposit of 50,00 received on account 0001 on sheet 700
    Exec("UPDATE EXTRA SET TIPO_TCE = '01', SEQ_TCE = '001' WHERE EXTRA = 700");
    Deposito(QStringLiteral("218810000"));
    struct TCaso {
        const char *balco, *detalhe, *banco;
    };
    // the unit of the account (01), bank, agency, account number, digit and type
    const TCaso casos[] = {
        {"111110101", "445566", "01" "999" "9999" "999999999999" "9" "03"},
        {"114110200", "445566", "01" "888" "8888" "000000445566" "8" "04"},
        {"114110200", nullptr, "01" "888" "8888" "000114110200" "8" "04"},
        {"114410102", "445566", "01" "777" "7777" "000000445566" "7" "05"},
        {"114419901", "445566", "01" "001" "0012" "000000445566" "1" "02"},
        {"114419902", "445566", "01" "001" "0012" "000000445566" "1" "01"},
        {"111115001", "445566", "01" "001" "0012" "000000012345" "1" "02"},
        {"111115101", nullptr, "01" "001" "0012" "000000012345" "1" "01"},
        {"111120100", nullptr, "01" "001" "0012" "000000012345" "1" "01"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.balco) + (c.detalhe ? " with its court detail" : ""));
        Exec("UPDATE DESCON_DETALHE SET BALCO_TCE = :B, DETALHE_TCE = :D",
             {{"B", QLatin1String(c.balco)},
              {"D", c.detalhe ? QVariant(QLatin1String(c.detalhe)) : QVariant(QMetaType(QMetaType::QString))}});
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"EXT", "OPS", "AOP"}));
        const QString banco = QLatin1String(c.banco);
        // EXT: the account record and the source record after the entry's classification
        EXPECT_EQ(Registros("EXT0322.txt", "11").value(0).mid(21, 24), banco);
        EXPECT_EQ(Registros("EXT0322.txt", "12").value(0).mid(21, 24), banco);
        // OPS: the document and its source after the budget line, commitment and order
        EXPECT_EQ(Registros("OPS0322.txt", "12").value(0).mid(60, 24), banco);
        EXPECT_EQ(Registros("OPS0322.txt", "13").value(0).mid(60, 24), banco);
        // AOP: the same after the annulment's date and number
        EXPECT_EQ(Registros("AOP0322.txt", "12").value(0).mid(71, 24), banco);
        EXPECT_EQ(Registros("AOP0322.txt", "13").value(0).mid(71, 24), banco);
    }
}

// EXT sums the receipts of one entry in its entry and account records but writes each receipt as a
// source record of its own: receipt 5 of the same sheet, account and source in two databases of the
// entity (50,00 and 30,00) gives one "10" and one "11" of 80,00 and two "12".
TEST_F(Pagamentos2022Test, ExtWritesTwoReceiptsOfOneEntryAccountAndSourceAsTwoSourceRecords) {
    Exec("UPDATE EXTRA SET TIPO_TCE = '01', SEQ_TCE = '001' WHERE EXTRA = 700");
    Exec("UPDATE DESCON_DETALHE SET FK_DESCON = 1, BALCO_TCE = '111120100'");
    Exec("UPDATE DESCON SET BANCO = '001', AGENCIA_XML = '0012', CONTA_XML = '12345', DV_CONTA_XML = '1'");
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
         "SEQ_TCE) VALUES (2, 701, 1, 700, '01001', 'INSS RETIDO', '01', 1, '001')");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, "
         "DV_CONTA_XML) VALUES (2, 2, '0001', 1, '01001', '001', '0012', '12345', '1')");
    Exec("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, BALCO_TCE, FONGRUPO, "
         "FONCODIGO, VINGRUPO) VALUES (2, 2, 2, '0001', 1, '111120100', '1', '00', '100')");
    for (const auto &[db, valor] : {std::pair{1, "50"}, std::pair{2, "30"}}) {
        Insere("RECDIS", {{"DB", db},
                          {"PK_RECDIS", 70 + db},
                          {"FICHA", 70},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", 700},
                          {"BALCO", "218810000"}});
        Insere("RECEIT", {{"DB", db},
                          {"NLANC", 5},
                          {"FICHA", 70},
                          {"DTLAN", QDate(2022, 3, 12)},
                          {"CONTA", "0001"},
                          {"CONTAD", 1}},
               {}, {{"VAREC", QLatin1String(valor)}});
    }
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    // organ 01, unit 01, receipt (0) of type 01, subtype 001, split 001, entry 000005
    const QString classe = QStringLiteral("01") + "01" + "0" + "01" + "001" + "001" + "000005";
    const QString conta = QStringLiteral("01") + "001" + "0012" + "000000012345" + "1" + "01";
    QStringList l = Linhas("EXT0322.txt");
    ASSERT_EQ(l.size(), 5) << l.join("\n").toStdString();
    EXPECT_EQ(l[0], Reg({"10", classe, S("INSS RETIDO", 50), "0000000080,00", "000001"}));
    EXPECT_EQ(l[1], Reg({"11", classe, conta, "0000000080,00", Brancos(26), "000002"}));
    // the two source records in no particular order of their own
    QStringList doze{l[2].chopped(6), l[3].chopped(6)};
    doze.sort();
    EXPECT_EQ(doze, QStringList({Reg({"12", classe, conta, "100100", "0000000030,00", Brancos(20)}),
                                 Reg({"12", classe, conta, "100100", "0000000050,00", Brancos(20)})}));
    EXPECT_EQ(l[4], Trailer(82, 5));
}

// The entries come in the order of their unit, then of their subtype split, whatever their numbers: the
// receipts 7 (unit 01, split 002) and 5 (unit 01, split 003), then 6 (unit 02, split 001).
TEST_F(Pagamentos2022Test, ExtWritesTheEntriesByUnitAndSubtypeSplit) {
    Exec("UPDATE DESCON_DETALHE SET FK_DESCON = 1, BALCO_TCE = '111120100'");
    Exec("UPDATE DESCON SET BANCO = '001', AGENCIA_XML = '0012', CONTA_XML = '12345', DV_CONTA_XML = '1'");
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
         "(1, 21, '01', '001', '02', '01002', 'OUTRA UNIDADE', 2)");
    Exec("UPDATE EXTRA SET TIPO_TCE = '01', SEQ_TCE = '003' WHERE EXTRA = 700");
    const struct {
        int extra, nlanc;
        const char *unidade, *desdobra;
    } entradas[] = {{800, 6, "01002", "001"}, {900, 7, "01001", "002"}};
    for (const auto &e : entradas)
        Exec(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, "
                            "SUBTIPO_TCE, SEQ_TCE) VALUES (1, %1, 1, %1, '%2', 'RETENCAO %1', '01', 1, '%3')")
                 .arg(e.extra)
                 .arg(QLatin1String(e.unidade), QLatin1String(e.desdobra)));
    for (const auto &[extra, nlanc] : {std::pair{700, 5}, std::pair{800, 6}, std::pair{900, 7}}) {
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", extra},
                          {"FICHA", extra},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", extra},
                          {"BALCO", "218810000"}});
        Insere("RECEIT", {{"DB", 1},
                          {"NLANC", nlanc},
                          {"FICHA", extra},
                          {"DTLAN", QDate(2022, 3, 12)},
                          {"CONTA", "0001"},
                          {"CONTAD", 1}},
               {}, {{"VAREC", "10"}});
    }
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    // unit, subtype split and entry number of each record "10"
    QStringList entradasDoArquivo;
    for (const QString &r : Registros("EXT0322.txt", "10"))
        entradasDoArquivo << r.mid(4, 2) + u'|' + r.mid(12, 3) + u'|' + r.mid(15, 6);
    EXPECT_EQ(entradasDoArquivo, QStringList({"01|002|000007", "01|003|000005", "02|001|000006"}));
}

// A receipt of 50,00 on 12 March (sheet 70) and a payment of 40,00 on 15 March by order 902, number 46
// (commitment 124 of sheet 40), both on extra-budget lines of entry 700 whose ledger account is not
// filled in. Neither line is a transfer between entities nor a carried-over commitment, so both
// movements are the month's extra-budget receipt and payment, each with its account and source
// (a condition on the missing account that left them out would drop real money from the file).
TEST_F(Pagamentos2022Test, ExtReportsTheMovementsOfLinesWithoutLedgerAccount) {
    Exec("UPDATE EXTRA SET TIPO_TCE = '01', SEQ_TCE = '001' WHERE EXTRA = 700");
    Exec("UPDATE DESCON_DETALHE SET FK_DESCON = 1, BALCO_TCE = '111120100'");
    Exec("UPDATE DESCON SET BANCO = '001', AGENCIA_XML = '0012', CONTA_XML = '12345', DV_CONTA_XML = '1'");
    Exec("UPDATE DESDIS SET BALCO = NULL WHERE FICHA = 40");
    Deposito(QString());
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, TPEM, CODIF, VADEM) "
         "VALUES (1, 124, 124, 40, 124, '2022-03-10', 'OR', 1, 40)");
    Rateio(1, 902, 46, 124, 1, QDate(2022, 3, 15), "40", 78, QStringLiteral("78"));

    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    // organ 01, unit 01, the category, type 01, subtype 001, split 001 and the entry's number
    auto classe = [](const char *categoria, const char *numero) {
        return QStringLiteral("01") + "01" + QLatin1String(categoria) + "01" + "001" + "001" +
               QLatin1String(numero);
    };
    const QString conta = QStringLiteral("01") + "001" + "0012" + "000000012345" + "1" + "01";
    QStringList registros; // without their sequence numbers, in no order of their own
    for (const QString &r : Linhas("EXT0322.txt"))
        if (!r.startsWith(u"99"))
            registros << r.chopped(6);
    registros.sort();
    EXPECT_EQ(registros,
              QStringList({Reg({"10", classe("0", "000005"), S("INSS RETIDO", 50), "0000000050,00"}),
                           Reg({"10", classe("1", "000046"), S("INSS RETIDO", 50), "0000000040,00"}),
                           Reg({"11", classe("0", "000005"), conta, "0000000050,00", Brancos(26)}),
                           Reg({"11", classe("1", "000046"), conta, "0000000040,00", Brancos(26)}),
                           Reg({"12", classe("0", "000005"), conta, "100100", "0000000050,00", Brancos(20)}),
                           Reg({"12", classe("1", "000046"), conta, "100100", "0000000040,00", Brancos(20)})}));
}

// A payment's line is extra-budgetary by its flag 'S' in any letter case, as a receipt's is: the payment of
// 40,00 on 15 March by order 46 from sheet 40 flagged 's' in small letters is the month's extra-budget
// payment, with its account and source.
TEST_F(Pagamentos2022Test, ExtTakesAPaymentsLineFlaggedInSmallLettersAsExtraBudgetary) {
    Exec("UPDATE EXTRA SET TIPO_TCE = '01', SEQ_TCE = '001' WHERE EXTRA = 700");
    Exec("UPDATE DESCON_DETALHE SET FK_DESCON = 1, BALCO_TCE = '111120100'");
    Exec("UPDATE DESCON SET BANCO = '001', AGENCIA_XML = '0012', CONTA_XML = '12345', DV_CONTA_XML = '1'");
    Exec("UPDATE DESDIS SET EXTRA = 's' WHERE FICHA = 40");
    Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, NEMPG, DATAE, TPEM, CODIF, VADEM) "
         "VALUES (1, 124, 124, 40, 124, '2022-03-10', 'OR', 1, 40)");
    Rateio(1, 902, 46, 124, 1, QDate(2022, 3, 15), "40", 78, QStringLiteral("78"));
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    const QString classe = QStringLiteral("01") + "01" + "1" + "01" + "001" + "001" + "000046";
    const QString conta = QStringLiteral("01") + "001" + "0012" + "000000012345" + "1" + "01";
    QStringList registros; // without their sequence numbers
    for (const QString &r : Linhas("EXT0322.txt"))
        if (!r.startsWith(u"99"))
            registros << r.chopped(6);
    EXPECT_EQ(registros, QStringList({Reg({"10", classe, S("INSS RETIDO", 50), "0000000040,00"}),
                                      Reg({"11", classe, conta, "0000000040,00", Brancos(26)}),
                                      Reg({"12", classe, conta, "100100", "0000000040,00", Brancos(20)})}));
}

// An entry whose court type, subtype or subtype split is missing (a split of blanks too) is told on the
// line of its record "10", one row for each missing value, and is written all the same.
TEST_F(Pagamentos2022Test, ExtTellsAnEntryWithoutCourtTypeSubtypeOrSplit) {
    Exec("UPDATE DESCON_DETALHE SET FK_DESCON = 1, BALCO_TCE = '111120100'");
    Exec("UPDATE DESCON SET BANCO = '001', AGENCIA_XML = '0012', CONTA_XML = '12345', DV_CONTA_XML = '1'");
    Deposito(QString());
    const QVariant nulo(QMetaType(QMetaType::QString));
    const struct {
        QVariant tipo, subtipo, desdobra;
        QStringList codigos;
    } casos[] = {{1, 1, "001", {}},
                 {nulo, 1, "001", {"M.EXT.0002"}},
                 {1, nulo, "001", {"M.EXT.0003"}},
                 {1, 1, nulo, {"M.EXT.0004"}},
                 {1, 1, "   ", {"M.EXT.0004"}},
                 {nulo, nulo, "", {"M.EXT.0002", "M.EXT.0003", "M.EXT.0004"}}};
    const QMap<QString, QString> problemas{{"M.EXT.0002", "Campo \"Tipo de Lançamento\" não pode ser vazio"},
                                           {"M.EXT.0003", "Campo \"SubTipo\" não pode ser vazio"},
                                           {"M.EXT.0004", "Campo \"Desdobro do SubTipo\" não pode ser vazio"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigos.join(u' ').toStdString() + " " + c.desdobra.toString().toStdString());
        Exec("UPDATE EXTRA SET TIPO_TCE = :T, SUBTIPO_TCE = :S, SEQ_TCE = :D WHERE EXTRA = 700",
             {{"T", c.tipo}, {"S", c.subtipo}, {"D", c.desdobra}});
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
        QStringList esperado;
        for (const QString &codigo : c.codigos)
            esperado << codigo + "|E|EXT0322.txt|1|" + problemas.value(codigo) +
                            "|Entre no Devuve Vezudiv ARO > Menu Configurações > Aba \"Tipo Extra Orçamentário\" e "
                            "informe";
        EXPECT_EQ(Log(*g, true), esperado);
        const QStringList l = Linhas("EXT0322.txt");
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l[0].left(4) + l[0].right(6), "1001000001");
        EXPECT_EQ(l[0].mid(15, 6), "000005");
    }
}

// EXT and AEX find the account register of a movement's detail by the detail's account code: a detail
// whose key to its register is missing, or names another register, still gives its records, with the
// bank of the register of its own account.
TEST_F(Pagamentos2022Test, ExtAndAexTakeTheRegisterOfTheDetailsAccountCode) {
    Exec("UPDATE EXTRA SET TIPO_TCE = '01', SEQ_TCE = '001' WHERE EXTRA = 700");
    Exec("UPDATE DESCON SET BANCO = '001', AGENCIA_XML = '0012', CONTA_XML = '12345', DV_CONTA_XML = '1'");
    Exec("UPDATE DESCON_DETALHE SET BALCO_TCE = '111120100'");
    Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, "
         "DV_CONTA_XML) VALUES (1, 3, '0003', 1, '01001', '104', '0999', '77777', '2')");
    Exec("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO) "
         "VALUES (1, 70, 70, 1, 'S', 700, '218810000')");
    // the detail of account 0001 without its key, and that of account 0003 keyed to register 1
    const struct {
        const char *fk, *conta, *banco;
    } casos[] = {{nullptr, "0001", "001" "0012" "000000012345" "1"},
                 {"1", "0003", "104" "0999" "000000077777" "2"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string("account ") + c.conta);
        Exec("DELETE FROM RECEIT");
        Exec(QStringLiteral("UPDATE DESCON_DETALHE SET FK_DESCON = %1, CONTA = '%2'")
                 .arg(c.fk ? QLatin1String(c.fk) : QLatin1String("NULL"), QLatin1String(c.conta)));
        // a receipt of 50,00 on 12 March and the annulment of 20,00 of another on 14 March
        Insere("RECEIT", {{"DB", 1},
                          {"NLANC", 5},
                          {"FICHA", 70},
                          {"DTLAN", QDate(2022, 3, 12)},
                          {"CONTA", QLatin1String(c.conta)},
                          {"CONTAD", 1}},
               {}, {{"VAREC", "50"}});
        Insere("RECEIT", {{"DB", 1},
                          {"NLANC", 6},
                          {"FICHA", 70},
                          {"DTLAN", QDate(2022, 3, 14)},
                          {"CONTA", QLatin1String(c.conta)},
                          {"CONTAD", 1},
                          {"FK_DESCON_DETALHE", 1}},
               {}, {{"VAREC", "-20"}});
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
        // organ 01, unit 01, bank, agency, account, digit, type 01
        const QString conta = QStringLiteral("01") + QLatin1String(c.banco) + "01";
        EXPECT_EQ(Registros("EXT0322.txt", "10").size(), 1);
        EXPECT_EQ(Registros("EXT0322.txt", "11").value(0).mid(21, 24), conta);
        EXPECT_EQ(Registros("EXT0322.txt", "12").value(0).mid(21, 24), conta);
        EXPECT_EQ(Registros("AEX0322.txt", "10").size(), 1);
        EXPECT_EQ(Registros("AEX0322.txt", "11").size(), 1);
    }
}

// EXT tells, before any record, every extra-budget entry of the chosen entities that has no unit, but
// for the carried-over commitments' entries (ledger 3211...): each chosen entity's, also when the run
// has more than one.
TEST_F(Pagamentos2022Test, ExtTellsTheEntriesWithoutUnitOfEveryChosenEntity) {
    const struct {
        int pk, empresa, extra;
        const char *balco;
    } fichas[] = {{710, 1, 710, "218810"}, {711, 1, 711, "321100"}, {720, 2, 720, "218810"}};
    for (const auto &f : fichas)
        Insere("EXTRA", {{"DB", 1},
                         {"PK_EXTRA", f.pk},
                         {"EMPRESA", f.empresa},
                         {"EXTRA", f.extra},
                         {"DESCRICAO", "SEM UNIDADE"},
                         {"BALCO", QLatin1String(f.balco)}});
    const struct {
        const char *entidades;
        QStringList fichas;
    } casos[] = {{"1", {"710"}}, {"1, 2", {"710", "720"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entidades);
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"EXT"}, QStringLiteral("03 - MARÇO"), QLatin1String(c.entidades)));
        QStringList fichasDoLog;
        for (const QString &l : Log(*g, true).filter("M.EXT.0001")) {
            EXPECT_EQ(l.section(u'|', 1, 4), "E|EXT0322.txt|1|Campo \"Código da Unidade\" não pode ser vazio");
            fichasDoLog << l.section(u'|', 5).section(u' ', -1);
        }
        EXPECT_EQ(fichasDoLog, c.fichas);
    }
}

// OPS: a payment made by discount (its document text holds DESCON) is written as a document of no
// associated value when the installment's value less its discount and its annulled part is zero; else it
// has no document record.
// An extra-budget order whose account has no unit is told by M.OPS.0001 as any order without unit;
// its records carry the unit "00" and its document and source records are still written.
TEST_F(Pagamentos2022Test, OpsTellsAnExtraBudgetOrderWithoutUnit) {
    PagoExtra();
    const QString problema = QStringLiteral(
        "M.OPS.0001|E|OPS0322.txt|1|Código da Unidade não informado. Ordem de pagamento número 60");
    const struct {
        const char *unidade, *codigo;
        QStringList log;
    } casos[] = {{"01001", "01", {}}, {"09999", "00", {problema}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.unidade);
        Exec(QStringLiteral("UPDATE EXTRA SET CODLO_EX = '%1' WHERE EXTRA = 700").arg(QLatin1String(c.unidade)));
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        QStringList tipos;
        for (const QString &l : Linhas("OPS0322.txt"))
            tipos << l.left(2) + u' ' + l.mid(8, 2);
        EXPECT_EQ(tipos, (QStringList{QStringLiteral("10 ") + c.codigo, QStringLiteral("12 ") + c.codigo,
                                      QStringLiteral("13 ") + c.codigo, QStringLiteral("99   ")}));
        QStringList log;
        for (const QString &l : Log(*g).filter("M.OPS.0001"))
            log << l.section(u'|', 0, 4);
        EXPECT_EQ(log, c.log);
    }
}

// Two orders: 60 (10,00 on 5 March) from the extra-budget sheet 40 and 46 (1000,00 on 10 March) from
// the budget sheet 20, both to creditor 1 (CODTIP "02", with a foreign document too). The order query
// tells an extra-budget sheet by EXTRA = 'S' and a foreign creditor by ESTRANGEIRO = 'S' as the flags are
// stored (only the budget sheet's 'N' is compared upper-cased): with both flags "s" in small letters
// order 60 is no order of the file and the creditor is a natural person ("1", its INSMF); with "S"
// order 60 is an extra-budget one ("9") and the creditor foreign ("3", its foreign document). AOP reads
// the annulment of order 60 (on 25 March) by the same rule.
TEST_F(Pagamentos2022Test, OpsAndAopTellAnExtraBudgetSheetAndAForeignCreditorByTheirFlagsAsStored) {
    Exec("UPDATE DESFOR SET ESTRANGEIRO_DOC = '98765'");
    Pago(123, 901, 46, "1000", 77, QStringLiteral("77"), QStringLiteral("PAGAMENTO DE MATERIAL"),
         QDate(2022, 3, 10));
    PagoExtra();
    Parcela(3002, 3001, 2, "-10", 1);
    Rateio(3002, 950, 61, 3001, 2, QDate(2022, 3, 25), "-10", 91, QStringLiteral("90"));
    const struct {
        const char *flag;
        QStringList ordens;     // OPS: order number, its type, the creditor's type and document of each "10"
        int anulacoesExtra;     // AOP: records "10" of kind 9
    } casos[] = {
        {"s", {"000046|2|1|12345678000190"}, 0},
        {"S", {"000046|2|3|00000000098765", "000060|9|3|00000000098765"}, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.flag);
        Exec(QStringLiteral("UPDATE DESDIS SET EXTRA = '%1' WHERE FICHA = 40").arg(QLatin1String(c.flag)));
        Exec(QStringLiteral("UPDATE DESFOR SET ESTRANGEIRO = '%1'").arg(QLatin1String(c.flag)));
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"OPS", "AOP"}));
        QStringList ordens;
        for (const QString &r : Registros("OPS0322.txt", "10"))
            ordens << r.mid(54, 6) + u'|' + r.mid(60, 1) + u'|' + r.mid(140, 1) + u'|' + r.mid(141, 14);
        ordens.sort();
        EXPECT_EQ(ordens, c.ordens);
        int extras = 0;
        for (const QString &r : Registros("AOP0322.txt", "10"))
            extras += r.mid(71, 1) == u"9" ? 1 : 0;
        EXPECT_EQ(extras, c.anulacoesExtra);
    }
}

// The order's description: OPS writes it with its accented letters made plain and its commas, quotes
// and ordinal signs replaced (a dash it keeps), AOP writes the same description as stored.
TEST_F(Pagamentos2022Test, OpsTakesTheAccentsAndSignsOutOfTheDescriptionAndAopKeepsThem) {
    const QString produ = QString::fromUtf8("PAGAMENTO DE SERVIÇOS, NF \"12\" – Nº 5 ª");
    Pago(123, 901, 46, "1000", 77, QStringLiteral("77"), produ, QDate(2022, 3, 10));
    Parcela(2, 123, 2, "-300", 1);
    Rateio(2, 901, 1, 123, 2, QDate(2022, 3, 20), "-300", 88, QStringLiteral("77"));
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"OPS", "AOP"}));
    const QStringList ops = Linhas("OPS0322.txt");
    ASSERT_FALSE(ops.isEmpty());
    ASSERT_TRUE(ops[0].startsWith(u"10"));
    // record "10" of OPS: the description from position 156, 200 wide
    EXPECT_EQ(ops[0].mid(155, 200), S(QString::fromUtf8("PAGAMENTO DE SERVICOS  NF  12  – No 5 a"), 200));
    const QStringList aop = Linhas("AOP0322.txt");
    ASSERT_FALSE(aop.isEmpty());
    ASSERT_TRUE(aop[0].startsWith(u"10"));
    // record "10" of AOP: the description from position 180, 200 wide
    EXPECT_EQ(aop[0].mid(179, 200), S(produ, 200));
}

// A description longer than its field is cut to its first 200 characters, by OPS after the accents are
// made plain, by AOP with them; a creditor of no kind is of kind "0" in both.
TEST_F(Pagamentos2022Test, OpsAndAopCutALongDescriptionTo200AndWriteACreditorOfNoKindAs0) {
    Exec("UPDATE DESFOR SET CODTIP = NULL");
    const QString resto(200, u'X');
    Pago(123, 901, 46, "1000", 77, QStringLiteral("77"), QString::fromUtf8("SERVIÇO ") + resto, QDate(2022, 3, 10));
    Parcela(2, 123, 2, "-300", 1);
    Rateio(2, 901, 1, 123, 2, QDate(2022, 3, 20), "-300", 88, QStringLiteral("77"));
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"OPS", "AOP"}));
    const QStringList ops = Registros("OPS0322.txt", "10"), aop = Registros("AOP0322.txt", "10");
    ASSERT_EQ(ops.size(), 1);
    ASSERT_EQ(aop.size(), 1);
    // OPS: the creditor's kind at position 141, the description from 156; AOP: from 165 and 180
    EXPECT_EQ(ops[0].mid(140, 1), "0");
    EXPECT_EQ(ops[0].mid(155, 200), QStringLiteral("SERVICO ") + resto.left(192));
    EXPECT_EQ(ops[0].size(), 443);
    EXPECT_EQ(aop[0].mid(164, 1), "0");
    EXPECT_EQ(aop[0].mid(179, 200), QString::fromUtf8("SERVIÇO ") + resto.left(192));
    EXPECT_EQ(aop[0].size(), 391);
}

TEST_F(Pagamentos2022Test, OpsDiscountDocumentWhenValueLessDiscountAndAnnulledPartIsZero) {
    Pago(124, 902, 47, "100", 78, QStringLiteral("DESCONTO"), QStringLiteral("PAGAMENTO POR DESCONTO"), QDate(2022, 3, 11));
    struct TCaso {
        const char *desconto, *anulado;
        bool documento;
    };
    // an installment never annulled (no annulled part stored) has nothing annulled
    const TCaso casos[] = {{"80", "20", true},  {"100", "0", true},   {"80", "0", false},
                           {"70", "20", false}, {"100", "NULL", true}, {"80", "NULL", false}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string("discount ") + c.desconto + ", annulled " + c.anulado);
        Exec(QStringLiteral("UPDATE DESSUB SET DESCO = %1, ANULA = %2")
                 .arg(QLatin1String(c.desconto), QLatin1String(c.anulado)));
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        ASSERT_EQ(Registros("OPS0322.txt", "10").size(), 1);
        const QStringList doze = Registros("OPS0322.txt", "12");
        if (!c.documento) {
            EXPECT_TRUE(doze.isEmpty()) << doze.join("\n").toStdString();
            continue;
        }
        ASSERT_EQ(doze.size(), 1);
        // document 78 of kind 01 (a cheque) worth 100,00 on 11 March, none of it associated
        EXPECT_EQ(doze[0].mid(84, 15 + 2 + 13 + 8 + 13),
                  Reg({N(78, 15), "01", "0000000100,00", "11032022", "0000000000,00"}));
        EXPECT_EQ(Registros("OPS0322.txt", "13").size(), 1);
    }
}

// AOP: the annulment of a payment made by discount (document text DESCONTO, the installment's value
// all discount) has its annulment and settlement records but no document: the document branches leave
// every payment whose text holds DESCON out.
TEST_F(Pagamentos2022Test, AopAnnulmentOfADiscountPaymentHasNoDocumentRecords) {
    Pago(125, 903, 48, "100", 79, QStringLiteral("DESCONTO"), QStringLiteral("PAGAMENTO POR DESCONTO"), QDate(2022, 3, 11));
    Parcela(2, 125, 2, "-100", 1);
    Rateio(2, 903, 2, 125, 2, QDate(2022, 3, 21), "-100", 80, QStringLiteral("DESCONTO"));
    Exec("UPDATE DESSUB SET DESCO = VADEM");
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    QStringList tipos;
    for (const QString &l : Linhas("AOP0322.txt"))
        tipos << l.left(2);
    EXPECT_EQ(tipos, QStringList({"10", "11", "99"}));
    // the annulment of 100,00 of the order 48 paid on 11 March, annulled on 21 March
    const QStringList dez = Registros("AOP0322.txt", "10");
    ASSERT_EQ(dez.size(), 1);
    EXPECT_EQ(dez[0].mid(48, 6 + 6 + 8 + 3 + 1 + 8 + 8 + 13 + 13),
              Reg({"000125", "000048", "21032022", "001", "2", "10032022", "11032022", "0000000100,00",
                   "0000000100,00"}));
}

// OPS names the person responsible for payments (RESP_PAG 'S', in any letter case) whose term has a day
// in the month, the dates compared as dates: a term from November of the year before into June counts in
// March (its start month, 11, being later than March does not leave it out), one from the month's last
// day too; one that begins after the month or ends before it names nobody.
TEST_F(Pagamentos2022Test, OpsNamesThePersonResponsibleForPaymentsWhoseTermHasADayInTheMonth) {
    Pago(123, 901, 46, "1000", 77, QStringLiteral("77"), QStringLiteral("PAGAMENTO DE MATERIAL"),
         QDate(2022, 3, 10));
    const QString pessoa = QStringLiteral("00000000002") + S("PESSOA 2", 50);
    const QString ninguem = Zeros(11) + Brancos(50);
    const struct {
        const char *inicio, *fim, *marca;
        QString esperado;
    } casos[] = {{"2021-11-01", "2022-06-30", "S", pessoa},
                 {"2021-11-01", "2022-06-30", "s", pessoa},
                 {"2022-03-31", "2022-12-31", "S", pessoa},
                 {"2022-04-01", "2022-12-31", "S", ninguem},
                 {"2021-01-01", "2022-02-28", "S", ninguem}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + ".." + c.fim + " " + c.marca);
        Exec("UPDATE RESPONSAVEIS SET DATA_INICIO = :I, DATA_FIM = :F, RESP_PAG = :M WHERE CODIGO = 2",
             {{"I", QDate::fromString(QLatin1String(c.inicio), Qt::ISODate)},
              {"F", QDate::fromString(QLatin1String(c.fim), Qt::ISODate)},
              {"M", QLatin1String(c.marca)}});
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        const QStringList dez = Registros("OPS0322.txt", "10");
        ASSERT_EQ(dez.size(), 1);
        // after the description (200 from position 155): the CPF (N 11) and the name (S 50)
        EXPECT_EQ(dez[0].mid(355, 11 + 50), c.esperado);
    }
}

// OPS reads a payroll payment the same way: the element as stored, one of the six codes; without the
// payroll integration the identifier is the order's own FOLHA_ID_COLARE, and a payroll payment without
// one is logged (M.OPS00007, at the line of its record "10") and carries fifteen zeros in field 23.
TEST_F(Pagamentos2022Test, APayrollPaymentIsOneOfTheSixElementsAsStored) {
    const struct {
        int pkemp;
        const char *grupo, *elemento, *colare, *id;
    } casos[] = {
        {201, "1", "01", "", "000000000000000"},
        {202, "1", "1", "", "000000000000000"},
        {203, "1", "11", "202203000004321", "202203000004321"},
    };
    int i = 0;
    for (const auto &c : casos) {
        Empenho(c.pkemp, QLatin1String(c.grupo), QLatin1String(c.elemento), "00", "OR", "100");
        Insere("VIEWLIQ", {{"DB", 1}, {"PK_VIEWLIQ", c.pkemp}, {"PKEMP", c.pkemp}, {"NUMSUB", 4},
                           {"DATAE", QDate(2022, 3, 8)}},
               {}, {{"VADEM", "100"}});
        Ordem(900 + i, 50 + i, QStringLiteral("FOLHA"), QDate(2022, 3, 10));
        if (*c.colare)
            Exec(QStringLiteral("UPDATE ORDPAG SET FOLHA_ID_COLARE = '%1' WHERE ORDPG = %2")
                     .arg(QLatin1String(c.colare))
                     .arg(900 + i));
        Parcela(c.pkemp, c.pkemp, 1, "100");
        Subord(900 + i, c.pkemp, 1);
        Rateio(c.pkemp, 900 + i, 50 + i, c.pkemp, 1, QDate(2022, 3, 10), "100", 70 + i,
               QString::number(70 + i));
        ++i;
    }
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    const QStringList dez = Registros("OPS0322.txt", "10");
    ASSERT_EQ(dez.size(), 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(casos[k].elemento);
        EXPECT_EQ(dez[k].mid(443 - 21, 15), QLatin1String(casos[k].id));
    }
    const QStringList log = Log(*g);
    ASSERT_EQ(log.size(), 1) << log.join("\n").toStdString();
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("M.OPS00007|E|OPS0322.txt|1|O ID COLARE  informado não é "
                                                 "válido")))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(QStringLiteral("Para o elemento de despesa 01 é obrigatório"))) << log[0].toStdString();
}

// An order is reported by the sum of its payment rows of one date: one paid on 10 March and reversed on
// the same day in full adds up to nothing and gives no record at all, the file holding its trailer
// alone; reversed in part it is reported by what is left.
TEST_F(Pagamentos2022Test, AnOrderReversedInFullOnItsDayHasNoRecordAndInPartItsRest) {
    const struct {
        const char *estorno;
        QStringList valores;
    } casos[] = {{"-1000", {}}, {"-300", {"0000000700,00"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.estorno);
        Exec("DELETE FROM RATEIO_PAGAMENTO");
        Exec("DELETE FROM CHEQORD");
        Exec("DELETE FROM SUBORD");
        Exec("DELETE FROM DESSUB");
        Exec("DELETE FROM ORDPAG");
        Exec("DELETE FROM VIEWLIQ");
        Exec("DELETE FROM DESPES");
        Pago(123, 901, 46, "1000", 77, QStringLiteral("77"), QStringLiteral("PAGAMENTO DE MATERIAL"),
             QDate(2022, 3, 10));
        Rateio(2, 901, 46, 123, 1, QDate(2022, 3, 10), QLatin1String(c.estorno), 78, QStringLiteral("78"));
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        QStringList valores;
        for (const QString &r : Registros("OPS0322.txt", "10"))
            valores << r.mid(77, 13);
        EXPECT_EQ(valores, c.valores);
        if (c.valores.isEmpty()) {
            EXPECT_EQ(Saida("OPS0322.txt"), Arquivo({Trailer(435, 1)}));
        }
    }
}

// AEX of 2022 takes the organ and unit of the bank account's detail row, "00" and "00" when the detail
// has none, and its bank columns as stored; the annulment of a receipt retained from a payment (a
// receipt naming a commitment) is its record "10" alone.
TEST_F(Pagamentos2022Test, AexWritesADetailWithoutCourtOrganUnder00AndARetainedReceiptAsItsRecord10) {
    Deposito(QStringLiteral("211100"));
    Insere("RECEIT", {{"DB", 1}, {"NLANC", 6}, {"NLANC_ANULA", 5}, {"FICHA", 70}, {"DTLAN", QDate(2022, 3, 15)},
                      {"CONTA", "0001"}, {"CONTAD", 1}, {"FK_DESCON_DETALHE", 1}},
           {}, {{"VAREC", "-20"}});
    Insere("RECEIT", {{"DB", 1}, {"NLANC", 7}, {"NLANC_ANULA", 4}, {"FICHA", 70}, {"DTLAN", QDate(2022, 3, 16)},
                      {"CONTA", "0001"}, {"CONTAD", 1}, {"FK_DESCON_DETALHE", 1}, {"PKEMP", 123}, {"NUMSUB", 1}},
           {}, {{"VAREC", "-3"}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    // organ and unit 00 00, receipt, entry type without code, subtype 1, no detail, the annulled receipt
    const QString anulacao = QStringLiteral("00") + "00" + "0" + "00" + "001" + "000" + "000005" + "15032022";
    const QString retencao = QStringLiteral("00") + "00" + "0" + "00" + "001" + "000" + "000004" + "16032022";
    // the account's unit 01, bank 001, agency 1234, account 56789, digit 0, type 01
    const QString conta = QStringLiteral("01") + "001" + "1234" + "000000056789" + "0" + "01";
    EXPECT_EQ(Saida("AEX0322.txt"),
              Arquivo({Reg({"10", anulacao, "0000000020,00", Brancos(30), "000001"}),
                       Reg({"11", anulacao, conta, "0000000020,00", Brancos(6), "000002"}),
                       Reg({"12", anulacao, conta, "100100", "0000000020,00", "000003"}),
                       Reg({"10", retencao, "0000000003,00", Brancos(30), "000004"}), Trailer(70, 5)}));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// A bank account opened in the month, its detail without any court column yet: the month's first run
// writes its revenue (REC), its annulled revenue (ARE) and its annulled extra-budget receipt (AEX) under
// the court account that CTB of the same run gives it: the organ and unit of its entity and unit, the
// bank, agency, number and digit of its register, type 01 by its ledger account. The court joins the
// revenue to its bank account by that key.
TEST_F(Pagamentos2022Test, ANewAccountIsOneCourtAccountInTheRevenueAnnulmentAndBankFilesOfOneRun) {
    Receitas();
    Insere("RECDIS", {{"DB", 1},
                      {"PK_RECDIS", 80},
                      {"FICHA", 80},
                      {"CODRE", "11125001"},
                      {"EMPRESA", 1},
                      {"EXTRA", "N"},
                      {"CODLOREC", "01001"}});
    ContaBancaria(2, "0002", 2022,
                  {{"CODLOCC", "01001"},
                   {"FK_TABUNIDADE", 1},
                   {"BANCO", "104"},
                   {"AGENCIA_XML", "0456"},
                   {"CONTA_XML", "7788"},
                   {"DV_CONTA_XML", "3"}});
    Insere("DESCON_DETALHE", {{"DB", 1},
                              {"PK_DESCON_DETALHE", 2},
                              {"FK_DESCON", 2},
                              {"CONTA", "0002"},
                              {"CONTAD", 1},
                              {"BALCO_TCE", "111120100"},
                              {"FONGRUPO", "1"},
                              {"FONCODIGO", "00"},
                              {"VINGRUPO", "100"}});
    auto receita = [&](int nlanc, int ficha, const QDate &data, const char *valor, const QVariantMap &extra = {}) {
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", ficha},
                {"DTLAN", data},
                {"CONTA", "0002"},
                {"CONTAD", 1},
                {"FK_DESCON_DETALHE", 2}},
               extra, {{"VAREC", QLatin1String(valor)}});
    };
    receita(30, 80, QDate(2022, 3, 10), "100");
    receita(31, 80, QDate(2022, 3, 11), "-10");
    // the annulment of an extra-budget receipt of sheet 70
    Deposito(QStringLiteral("211100"));
    receita(32, 70, QDate(2022, 3, 14), "-20", {{"NLANC_ANULA", 5}});
    MovimentoBanco(1, 2, QDate(2022, 3, 10), "100", "0");
    MovimentoBanco(2, 2, QDate(2022, 3, 11), "0", "10");
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE", "AEX", "CTB"}));
    const QString orgaoUnidade = QStringLiteral("01") + "01";
    const QString conta = QStringLiteral("104") + "0456" + "000000007788" + "3" + "01";
    const QStringList ctb = Registros("CTB0322.txt", "10");
    ASSERT_EQ(ctb.size(), 1) << Linhas("CTB0322.txt").join("\n").toStdString();
    EXPECT_EQ(ctb[0].mid(2, 26), orgaoUnidade + conta);
    const struct {
        const char *arquivo;
        int inicioConta; // where the bank comes in its record "11"
    } arquivos[] = {{"REC0322.txt", 15}, {"ARE0322.txt", 15}, {"AEX0322.txt", 31}};
    for (const auto &a : arquivos) {
        SCOPED_TRACE(a.arquivo);
        const QString nome = QLatin1String(a.arquivo);
        const QStringList dez = Registros(nome, "10"), onze = Registros(nome, "11");
        ASSERT_EQ(dez.size(), 1) << Linhas(nome).join("\n").toStdString();
        ASSERT_EQ(onze.size(), 1) << Linhas(nome).join("\n").toStdString();
        EXPECT_EQ(dez[0].mid(2, 4), orgaoUnidade);
        EXPECT_EQ(onze[0].mid(2, 4), orgaoUnidade);
        EXPECT_EQ(onze[0].mid(a.inicioConta, 22), conta);
    }
    EXPECT_TRUE(Log(*g).filter(QStringLiteral(".TCE|")).isEmpty()) << Log(*g).join("\n").toStdString();
}

// Which annulled receipts AEX of 2022 reads: the month's negative receipts on a revenue sheet flagged
// 'S' in any letter case, of an extra-budget entry of the sheet's own entity among the chosen ones, off
// the transfer ledger (3237...; a sheet without ledger account is none of it), whose detail its key names
// and whose own account code is registered. Each annulment has its own number and value.
TEST_F(Pagamentos2022Test, AexReadsTheMonthsAnnulledReceiptsOfTheChosenEntitiesExtraBudgetSheets) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA', 2, 2)");
    // the council's entry of the same number 700
    Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, SUBTIPO_TCE) "
         "VALUES (1, 701, 2, 700, '01001', 'INSS RETIDO CAMARA', 1)");
    const QVariant nulo(QMetaType(QMetaType::QString));
    const struct {
        QVariant extra, balco;
        int empresa;
        const char *conta;
        bool comDetalhe;
        QDate data;
        bool aex;
    } casos[] = {
        {"S", "218810000", 1, "0001", true, QDate(2022, 3, 14), true},
        {"s", "218810000", 1, "0001", true, QDate(2022, 3, 14), true},   // flagged in small letters
        {"S", nulo, 1, "0001", true, QDate(2022, 3, 14), true},          // without ledger account
        {nulo, "218810000", 1, "0001", true, QDate(2022, 3, 14), false}, // without flag
        {"N", "218810000", 1, "0001", true, QDate(2022, 3, 14), false},  // a budget sheet
        {"S", "323710000", 1, "0001", true, QDate(2022, 3, 14), false},  // a transfer between entities
        {"S", "218810000", 2, "0001", true, QDate(2022, 3, 14), false},  // the council's sheet
        {"S", "218810000", 1, "9999", true, QDate(2022, 3, 14), false},  // an unregistered account code
        {"S", "218810000", 1, "0001", false, QDate(2022, 3, 14), false}, // no detail named
        {"S", "218810000", 1, "0001", true, QDate(2022, 4, 1), false},   // of the next month
    };
    QStringList esperados;
    int i = 0;
    for (const auto &c : casos) {
        ++i;
        const int ficha = 70 + i, nlanc = 10 + i;
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", ficha},
                          {"FICHA", ficha},
                          {"EMPRESA", c.empresa},
                          {"EXTRA", c.extra},
                          {"FICHA_EXTRA", 700},
                          {"BALCO", c.balco}});
        QVariantMap receita{{"DB", 1},
                            {"NLANC", nlanc},
                            {"FICHA", ficha},
                            {"DTLAN", c.data},
                            {"CONTA", QLatin1String(c.conta)},
                            {"CONTAD", 1}};
        if (c.comDetalhe)
            receita.insert(QStringLiteral("FK_DESCON_DETALHE"), 1);
        Insere("RECEIT", receita, {}, {{"VAREC", QStringLiteral("-%1").arg(i)}});
        if (c.aex)
            esperados << N(nlanc, 6) + u'/' + N(i, 10) + QStringLiteral(",00");
    }
    // a receipt of the month is no annulment
    Insere("RECEIT", {{"DB", 1}, {"NLANC", 40}, {"FICHA", 71}, {"DTLAN", QDate(2022, 3, 14)}, {"CONTA", "0001"},
                      {"CONTAD", 1}, {"FK_DESCON_DETALHE", 1}},
           {}, {{"VAREC", "50"}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AEX"}));
    QStringList lidos = PartesDosRegistros("AEX0322.txt", "10", {{15, 6}, {29, 13}});
    lidos.sort();
    EXPECT_EQ(lidos, esperados);
}

// A month without extra-budgetary movements: EXT and AEX are their trailers alone, and EXT still tells,
// before it, the entry without unit (line 1).
TEST_F(Pagamentos2022Test, ExtAndAexOfAMonthWithoutMovementsAreTheirTrailersAndExtStillTellsAnEntryWithoutUnit) {
    Insere("EXTRA", {{"DB", 1}, {"PK_EXTRA", 710}, {"EMPRESA", 1}, {"EXTRA", 710}, {"DESCRICAO", "SEM UNIDADE"},
                     {"BALCO", "218810"}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
    EXPECT_EQ(Saida("EXT0322.txt"), Arquivo({Trailer(82, 1)}));
    EXPECT_EQ(Saida("AEX0322.txt"), Arquivo({Trailer(70, 1)}));
    EXPECT_EQ(Log(*g, true),
              QStringList({"M.EXT.0001|E|EXT0322.txt|1|Campo \"Código da Unidade\" não pode ser vazio|Entre no "
                           "Vazadu Zorodi > Menu Despesa > 5 - Fichas da Despesa > 3 - Ficha Extra e informe "
                           "para a Ficha Extra 710"}));
}

// A deduction counts only when its own revenue code is in the revenue table: of the deductions 50 (own
// code 11125001, registered) and 51 (own code 11125009, not registered), each with a collection of 8,00 in
// March, REC reports 50 alone, with its account and source.
TEST_F(Mensal2022Test, RecCountsADeductionOnlyWhenItsOwnRevenueCodeIsInTheRevenueTable) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO', 'A')");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '11125001', 'IPTU', 'A')");
    Insere("RECDIS", {{"DB", 1},
                      {"PK_RECDIS", 2},
                      {"FICHA", 2},
                      {"CODRE", "9111250010"},
                      {"EMPRESA", 1},
                      {"EXTRA", "N"},
                      {"CODLOREC", "01002"}});
    const struct {
        int ficha;
        const char *codre, *codigo;
    } deducoes[] = {{50, "11125001", "951112500101"}, {51, "11125009", "951112500102"}};
    int nlanc = 20;
    for (const auto &d : deducoes) {
        Insere("RECORC_DEDUCOES",
               {{"DB", 1},
                {"FICHA", d.ficha},
                {"CODRE", QLatin1String(d.codre)},
                {"CODRE_REF", "9111250010"},
                {"COD_TCE", QLatin1String(d.codigo)},
                {"NOMRE_TCE", QStringLiteral("DEDUCAO %1").arg(d.ficha)}},
               {}, {{"VALOR", "40"}});
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc++},
                {"FICHA", 2},
                {"DTLAN", QDate(2022, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1},
                {"FICHADEDUZ", d.ficha}},
               {}, {{"VAREC", "-8"}});
    }
    ContaBancaria(10, "10", 2022);
    DetalheContaBancaria(101, 10, "10", 1, "12345", kFonte2022);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"REC"}));
    const QString conta =
        QStringLiteral("01") + "02" + "951112500" + "001" + "0012" + "000000012345" + "1" + "01";
    EXPECT_EQ(Saida("REC0322.txt"),
              Arquivo({
                  Reg({"10", "01", "02", "951112500", S("DEDUCAO 50", 100), "-000000040,00", "0000000008,00",
                       "0000000008,00", "000001"}),
                  Reg({"11", conta, "0000000008,00", Brancos(104), "000002"}),
                  Reg({"12", conta, "100000", "0000000008,00", Brancos(98), "000003"}),
                  Trailer(152, 4),
              }));
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The unit check takes the entries of the lines not flagged extra-budgetary by 'S', a line without flag
// left out: of two collections of March on account 10 (unit 01002) of revenue lines of unit 01001, the
// one of line 3 (flag 'N') is reported by M.REC.0001, the one of line 4 (no flag) is not.
TEST_F(Mensal2022Test, RecUnitCheckLeavesOutTheEntriesOfALineWithoutExtraBudgetFlag) {
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '11125001', 'IPTU', 'A')");
    ContaBancaria(10, "10", 2022);
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    const struct {
        int ficha, nlanc;
        QVariant extra;
    } linhas[] = {{3, 30, QStringLiteral("N")}, {4, 31, QVariant()}};
    for (const auto &l : linhas) {
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", l.ficha},
                          {"FICHA", l.ficha},
                          {"CODRE", "11125001"},
                          {"EMPRESA", 1},
                          {"EXTRA", l.extra},
                          {"CODLOREC", "01001"}});
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", l.nlanc},
                {"FICHA", l.ficha},
                {"DTLAN", QDate(2022, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1}},
               {}, {{"VAREC", "8"}});
    }
    auto g = Novo2022();
    GeraMensal(*g, {"REC"});
    const QStringList unidade = Log(*g).filter(QStringLiteral("M.REC.0001"));
    ASSERT_EQ(unidade.size(), 1) << Log(*g).join("\n").toStdString();
    EXPECT_TRUE(unidade[0].endsWith(QStringLiteral("lançamento de Receita 30"))) << unidade[0].toStdString();
}

// A revenue heading takes the collections of every entity of the chosen entity's court organ on the same
// unit and heading, its initial forecast the chosen entity's alone: the fund (entity 2, of the city
// hall's court code) collects 5,00 in March on its own IPTU line of unit 01001, the city hall 8,00 on
// its line (forecast 100,00), and the city hall's heading has 13,00 collected.
TEST_F(Mensal2022Test, RecTakesTheCollectionsOfEveryEntityOfTheCourtOrgan) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) SELECT 1, 2, 'FUNDO', CODAUDESP, 5 FROM "
         "TABEMPRESA WHERE EMPRESA = 1");
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '11125001', 'IPTU', 'A')");
    ContaBancaria(10, "10", 2022, {{"CODLOCC", "01001"}, {"FK_TABUNIDADE", 1}});
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    const struct {
        int ficha, empresa, nlanc;
        const char *previsto, *valor;
    } linhas[] = {{3, 1, 30, "100", "8"}, {4, 2, 31, "500", "5"}};
    for (const auto &l : linhas) {
        Insere("RECDIS",
               {{"DB", 1},
                {"PK_RECDIS", l.ficha},
                {"FICHA", l.ficha},
                {"CODRE", "11125001"},
                {"EMPRESA", l.empresa},
                {"EXTRA", "N"},
                {"CODLOREC", "01001"}},
               {}, {{"TOTOR", QLatin1String(l.previsto)}});
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", l.nlanc},
                {"FICHA", l.ficha},
                {"DTLAN", QDate(2022, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1}},
               {}, {{"VAREC", QLatin1String(l.valor)}});
    }
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"REC"})) << Log(*g).join("\n").toStdString();
    const QStringList rubricas = Registros("REC0322.txt", "10");
    ASSERT_EQ(rubricas.size(), 1);
    // forecast, collected in the month and up to the month, after the organ, unit, heading and name
    EXPECT_EQ(rubricas[0].mid(115, 39), QStringLiteral("0000000100,00") + "0000000013,00" + "0000000013,00");
}

// A heading is in REC by its collection of the month: ISS, with a forecast and a collection in February
// alone, has no record; ITBI, collected in March on an account code without a detail, has its record
// "10" without account records; IPTU, collected on a detail of its organ and unit, has its account and
// its source.
TEST_F(Mensal2022Test, RecLeavesOutAHeadingWithoutCollectionInTheMonthAndWritesOneWithoutAccountAlone) {
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2)");
    ContaBancaria(10, "10", 2022, {{"CODLOCC", "01002"}, {"FK_TABUNIDADE", 2}});
    DetalheContaBancaria(101, 10, "10", 1, "12345");
    const struct {
        int ficha;
        const char *codre, *nome, *conta;
        QDate data;
    } linhas[] = {{3, "11125001", "IPTU", "10", QDate(2022, 3, 12)},
                  {4, "11130311", "ISS", "10", QDate(2022, 2, 12)},
                  {5, "11125301", "ITBI", "99", QDate(2022, 3, 14)}};
    for (const auto &l : linhas) {
        Insere("RECTAB", {{"DB", 1}, {"CODRE", l.codre}, {"NOMREC", l.nome}, {"TIPO", "A"}});
        Insere("RECDIS",
               {{"DB", 1},
                {"PK_RECDIS", l.ficha},
                {"FICHA", l.ficha},
                {"CODRE", l.codre},
                {"EMPRESA", 1},
                {"EXTRA", "N"},
                {"CODLOREC", "01002"}},
               {}, {{"TOTOR", "200"}});
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", 30 + l.ficha},
                {"FICHA", l.ficha},
                {"DTLAN", l.data},
                {"CONTA", l.conta},
                {"CONTAD", 1}},
               {}, {{"VAREC", "8"}});
    }
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"REC"})) << Log(*g).join("\n").toStdString();
    QStringList registros; // the record and its heading
    for (const QString &l : Linhas("REC0322.txt"))
        registros << l.left(2) + u'|' + (l.startsWith(u"99") ? QString() : l.mid(6, 9));
    EXPECT_EQ(registros, QStringList({"10|011125001", "11|011125001", "12|011125001", "10|011125301", "99|"}));
}

// The unit of a carried-over commitment's allocation of origin is the last two digits of its former
// unit's court code: commitment 77 of the former unit 01003 (court code 123), paid 30,00 on 10 March, has
// unit 23 in its record "10", not the code's first two digits.
TEST_F(Mensal2022Test, RspWritesTheLastTwoDigitsOfTheFormerUnitsCourtCode) {
    Restos();
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (3, 1, '01', '001', '03', '01003', 'OBRAS', 123)");
    RestoAPagar(10, 77, QDate(2021, 5, 20));
    Exec("UPDATE DESPES SET CODLO_ANT = '01003' WHERE PKEMP = 10");
    Insere("RATEIO_PAGAMENTO",
           {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", 1}, {"PKEMP", 10}, {"NEMPG", 77}, {"EMPRESA", 1},
            {"DTLAN", QDate(2022, 3, 10)}},
           {}, {{"VALOR", "30"}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    const QStringList r = Registros("RSP0322.txt", "10");
    ASSERT_EQ(r.size(), 1);
    // the former allocation (program 0001, unit 23, 04.122.2001, 3.3.90.30.01) and the number
    EXPECT_EQ(r[0].mid(25, 29), QStringLiteral("0001") + "23" + "04" + "122" + "2001" + "33903001" + "000077");
}

// The month's payments count only where the paid commitment's former unit is registered: commitment 77
// (former unit 09999, not registered) paid 30,00 on 10 March has nothing paid in its record "10" (unit
// 00 in its former allocation).
TEST_F(Mensal2022Test, RspCountsThePaymentsOnlyOfACommitmentWhoseFormerUnitIsRegistered) {
    Restos();
    RestoAPagar(10, 77, QDate(2021, 5, 20));
    Exec("UPDATE DESPES SET CODLO_ANT = '09999' WHERE PKEMP = 10");
    Insere("RATEIO_PAGAMENTO",
           {{"DB", 1}, {"PK_RATEIO_PAGAMENTO", 1}, {"PKEMP", 10}, {"NEMPG", 77}, {"EMPRESA", 1},
            {"DTLAN", QDate(2022, 3, 10)}},
           {}, {{"VALOR", "30"}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"RSP"}));
    const QStringList r = Registros("RSP0322.txt", "10");
    ASSERT_EQ(r.size(), 1);
    // the former allocation and the number, then the amount paid
    EXPECT_EQ(r[0].mid(25, 29) + u'|' + r[0].mid(138, 13),
              QStringLiteral("0001") + "00" + "04" + "122" + "2001" + "33903001" + "000077" + "|0000000000,00");
}

// A withholding's entry number is 0 when the commitment it is withheld from is of an extra-budget sheet
// (its flag 'S' read in any letter case, its ledger account not of 3211...), else the receipt's number.
// Commitment 124, of the same number and classification as commitment 123 that order 46 pays, has 20,00
// withheld by receipt 6 from its installment on that order: the withholding under the order's record
// "10" is written without entry number when the sheet of 124 is flagged 's', with 000006 when 'N'.
TEST_F(Pagamentos2022Test, OpsWritesAWithholdingOfASheetFlaggedSInAnyLetterCaseWithoutEntryNumber) {
    Pago(123, 901, 46, "1000", 77, QStringLiteral("77"), QStringLiteral("PAGAMENTO DE MATERIAL"),
         QDate(2022, 3, 10));
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 21, 21, 1, 'N', '01001', '0001', '04', "
         "'122', '2001', '1', '00', '100')");
    Empenho(124, "3", "30", "01", "OR", "200", {{"FICHA", 21}, {"NEMPG", 123}});
    Parcela(20, 124, 1, "200");
    Subord(901, 124, 1);
    Deposito(QStringLiteral("211100"));
    Insere("RECEIT",
           {{"DB", 1}, {"NLANC", 6}, {"FICHA", 70}, {"DTLAN", QDate(2022, 3, 10)}, {"CONTA", "0001"},
            {"CONTAD", 1}, {"PKEMP", 124}, {"NUMSUB", 1}},
           {}, {{"VAREC", "20"}});
    const struct {
        const char *flag;
        const char *numero; // the withholding's entry number
    } casos[] = {{"N", "000006"}, {"s", "000000"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.flag);
        Exec(QStringLiteral("UPDATE DESDIS SET EXTRA = '%1' WHERE FICHA = 21").arg(QLatin1String(c.flag)));
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
        const QStringList r = Registros("OPS0322.txt", "14");
        ASSERT_EQ(r.size(), 1);
        // commitment 123, order 46, kind 01, then the entry number
        EXPECT_EQ(r[0].mid(2 + 46, 12 + 2 + 6), QStringLiteral("000123") + "000046" + "01" + c.numero);
        EXPECT_EQ(r[0].mid(2 + 46 + 12 + 2 + 6 + 50, 13), "0000000020,00");
    }
}

// The document text tells a payment by discount (one naming DESCON) from the others, and a payment line
// without text (CHEQN null) is neither: order 46 and the annulment of 300,00 of its payment keep their
// records "10" and "11" but have no bank document nor source, where lines of text "77" have both.
TEST_F(Pagamentos2022Test, OpsAndAopReportNoDocumentOfAPaymentLineWithoutDocumentText) {
    Pago(123, 901, 46, "1000", 77, QStringLiteral("77"), QStringLiteral("PAGAMENTO DE MATERIAL"),
         QDate(2022, 3, 10));
    Parcela(2, 123, 2, "-300", 1);
    Rateio(2, 901, 1, 123, 2, QDate(2022, 3, 20), "-300", 88, QStringLiteral("77"));
    const struct {
        const char *texto; // null: no text
        QStringList tipos; // the record types of OPS and of AOP
    } casos[] = {{"77", {"10", "11", "12", "13", "99"}}, {nullptr, {"10", "11", "99"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto ? c.texto : "null");
        Exec(c.texto ? QStringLiteral("UPDATE RATEIO_PAGAMENTO SET CHEQN = '%1'").arg(QLatin1String(c.texto))
                     : QStringLiteral("UPDATE RATEIO_PAGAMENTO SET CHEQN = NULL"));
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"OPS", "AOP"}));
        for (const char *arquivo : {"OPS0322.txt", "AOP0322.txt"}) {
            SCOPED_TRACE(arquivo);
            QStringList tipos;
            for (const QString &r : Linhas(QLatin1String(arquivo)))
                tipos << r.left(2);
            EXPECT_EQ(tipos, c.tipos);
        }
    }
}

// The entry's description is written as the record reads it: its line breaks out, then its first 50
// characters. The description of entry 700, "RETENCAO", a line break and 45 letters X, shows 42 of them
// in the deposit's record "10" (the statement takes the description whole, the breaks are taken out
// before it is cut).
TEST_F(Pagamentos2022Test, ExtWritesTheEntrysDescriptionWithoutItsLineBreaksThenItsFirst50Characters) {
    Exec("UPDATE EXTRA SET TIPO_TCE = '01', SEQ_TCE = '001', DESCRICAO = :D WHERE EXTRA = 700",
         {{"D", QStringLiteral("RETENCAO\r\n") + QString(45, u'X')}});
    Deposito(QStringLiteral("211100"));
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EXT"}));
    const QStringList r = Registros("EXT0322.txt", "10");
    ASSERT_EQ(r.size(), 1);
    // after type, organ, unit, category, kind, subtype, split and number
    EXPECT_EQ(r[0].mid(21, 50), QStringLiteral("RETENCAO") + QString(42, u'X'));
}

// A deposit line and a transfer line of each side, every flag stored "s" in small letters, with a
// receipt, a payment, a transfer received and a transfer paid in March and an annulment of the receipt
// and of the payment: EXT and AEX read every line's extra-budgetary flag in any letter case, so each
// movement has its record "10" (category 0 for the receipts, 1 for the payments; their numbers).
TEST_F(Mensal2022Test, ExtAndAexReadEveryLinesExtraBudgetFlagInAnyLetterCase) {
    LinhasExtraEmMinusculas(2022);
    // the category and number of each record "10"
    auto movimentos = [&](const QString &arquivo) {
        QStringList l;
        for (const QString &r : Registros(arquivo, "10"))
            l << r.mid(6, 1) + u'/' + r.mid(15, 6);
        l.sort();
        return l;
    };
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EXT", "AEX"}));
    EXPECT_EQ(movimentos("EXT0322.txt"), QStringList({"0/000005", "0/000006", "1/000081", "1/000083"}));
    EXPECT_EQ(movimentos("AEX0322.txt"), QStringList({"0/000007", "1/000082"}));
}

// A direct procurement without a legal basis of its own takes its code from the procurement's article:
// a dispensation's by the inciso it names, matched on the whole numeral (XIII and VI are no listed
// numerals, so no code, though they begin with XI and V); a non-competitive one's by the article's
// ending in "inciso I" (71) or "inciso II" (72), its naming "inciso III" (73) or "caput" (79).
TEST_F(Empenhos2022Test, EmpReadsADispensationsIncisoByItsWholeNumeralAndANonCompetitiveOnesByItsEnding) {
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 1, 1, 'DISPENSA')");
    Exec("INSERT INTO MODLIC (DB, PK_MODLIC, CODMOD, DESCMODLEI) VALUES (1, 2, 2, 'INEXIGIBILIDADE DE LICITACAO')");
    const struct {
        const char *licit;
        int codmod;
        const char *artigo;
        const char *campos; // the modality and the legal-basis code of the record "10"
    } casos[] = {
        {"DISPENSA", 1, "Art. 24, inciso II", "1002"},
        {"DISPENSA", 1, "Art. 24, inciso XIII", "1000"},
        {"DISPENSA", 1, "Art. 24, inciso VI", "1000"},
        {"INEXIGIBILIDADE", 2, "art. 25, inciso I", "1171"},
        {"INEXIGIBILIDADE", 2, "art. 25, inciso I da Lei 8.666/93", "1100"},
        {"INEXIGIBILIDADE", 2, "art. 25, inciso II, caput", "1179"},
    };
    int pk = 0;
    for (const auto &c : casos) {
        ++pk;
        Insere("CADLIC", {{"DB", 1},
                          {"PK_CADLIC", pk},
                          {"NUMLIC", pk},
                          {"CODMOD", c.codmod},
                          {"ARTIGO_INCISO", QLatin1String(c.artigo)}});
        Insere("CADLICITACAO", {{"DB", 1}, {"PK_CADLICITACAO", pk}, {"NLICITACAO", pk}, {"NUMLIC", pk}});
        Empenho(pk, "3", "14", "01", "OR", "100",
                {{"LICIT", QLatin1String(c.licit)}, {"NUMLIC", pk}, {"PROC", "15"}});
    }
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList r = Registros("EMP0322.txt", "10");
    ASSERT_EQ(r.size(), std::size(casos));
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].artigo);
        // commitment i + 1 (its number closes the classification), then the two fields
        EXPECT_EQ(r[i].mid(27, 6), N(static_cast<int>(i) + 1, 6));
        EXPECT_EQ(r[i].mid(33, 4), QLatin1String(casos[i].campos));
    }
}

// A reallocation (kind 9) is typed by its decree's movement: under a decree of transpositions ('T') it
// is "15" when it adds and "09" when it takes away; under any other decree (movement 'R' or 'S' too)
// "13" when it adds and "14" when it takes away.
TEST_F(Mensal2022Test, AocTypesAReallocationByItsDecreesTranspositionMovementAlone) {
    Linha(10, "1000", "OR");
    Decreto(1, "7", QDate(2022, 3, 5), "12", QDate(2022, 2, 10));
    Alteracao(1, 10, QDate(2022, 3, 5), "70", 9, 1);
    const struct {
        const char *movimento, *valor, *tipo;
    } casos[] = {{"T", "70", "15"}, {"T", "-70", "09"}, {"R", "70", "13"}, {"R", "-70", "14"}, {"S", "70", "13"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.movimento) + " " + c.valor);
        Exec(QStringLiteral("UPDATE CADDECRETO SET TIPOMOV = '%1'").arg(QLatin1String(c.movimento)));
        Exec(QStringLiteral("UPDATE DESALD SET VALOR = %1").arg(QLatin1String(c.valor)));
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        const QStringList r = Registros("AOC0322.txt", "11");
        ASSERT_EQ(r.size(), 1);
        // after the action, the element, the date and the number within the date
        EXPECT_EQ(r[0].mid(2 + 17 + 6 + 8 + 3, 2), QLatin1String(c.tipo));
        EXPECT_EQ(Registros("AOC0322.txt", "12").value(0).mid(2 + 17 + 6 + 8 + 3, 2), QLatin1String(c.tipo));
    }
}

// A supplementary credit's law is written once per authorising row's date and authorised value, whatever
// the year of that row: law 45, authorised on 10 December 2021 three times (10 %, 20 % and 10 % of the
// budget's 5000), supplements line 10 in March by decree 7: two records "90", 500,00 and 1000,00, both
// numbered and dated by the authorisation of 2021.
TEST_F(Mensal2022Test, AocSupplementaryLawIsOneRecordPerAuthorisationDateAndValueOfAnyYear) {
    Linha(10, "1000", "OR");
    Insere("DESORC", {{"DB", 1}, {"PK_DESORC", 1}, {"FICHA", 10}, {"DOTAC", 5000}});
    for (const auto &[pk, perc] : {std::pair{1, 10}, std::pair{2, 20}, std::pair{3, 10}})
        Autorizacao(pk, "45", QDate(2021, 12, 10), {{"AUTPERC", perc}});
    Decreto(1, "7", QDate(2022, 3, 5), "45", QDate(2021, 12, 10));
    Alteracao(1, 10, QDate(2022, 3, 5), "200", 3, 1);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList leis = Registros("AOC0322.txt", "90");
    for (QString &r : leis)
        r.chop(6);
    leis.sort();
    EXPECT_EQ(leis, QStringList({Reg({"90", "004521", "10122021", "0000000500,00", Brancos(51)}),
                                 Reg({"90", "004521", "10122021", "0000001000,00", Brancos(51)})}));
    EXPECT_TRUE(Existe("SUP004521.DOC"));
}

// The laws and decrees read the lines' credit kinds as stored: lines 10 and 11 of no dotation, of kinds
// "or" and "es" in small letters, supplemented in March by decree 7 (law 12) and decree 8 (law 13), open
// no supplementary nor special credit law and are of no credit kind in their decrees' records; with the
// kinds in capitals law 12 is a record "90", law 13 a record "91" and the decrees are of kinds 1 and 2.
TEST_F(Mensal2022Test, AocLawsAndDecreesReadTheLinesCreditKindsAsStored) {
    Linha(10, "0", "OR");
    Linha(11, "0", "ES");
    Insere("DESORC", {{"DB", 1}, {"PK_DESORC", 1}, {"FICHA", 10}, {"DOTAC", 5000}});
    Decreto(1, "7", QDate(2022, 3, 5), "12", QDate(2022, 2, 10));
    Autorizacao(1, "12", QDate(2022, 2, 10), {{"AUTPERC", 10}});
    Alteracao(1, 10, QDate(2022, 3, 5), "100", 3, 1);
    Decreto(2, "8", QDate(2022, 3, 6), "13", QDate(2022, 2, 11));
    Alteracao(2, 11, QDate(2022, 3, 6), "200", 3, 2);
    const QString decreto7 = Reg({"94", "000722", "05032022", "0000000100,00"});
    const QString decreto8 = Reg({"94", "000822", "06032022", "0000000200,00"});
    const struct {
        const char *ordinario, *especial;
        QStringList atos; // the records "90" to "94" without their fillers and sequences
    } casos[] = {
        {"or", "es", {decreto7 + "0", decreto8 + "0"}},
        {"OR", "ES",
         {Reg({"90", "001222", "10022022", "0000000500,00"}), Reg({"91", "001322", "11022022", "0000000200,00"}),
          decreto7 + "1", decreto8 + "2"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ordinario);
        Exec(QStringLiteral("UPDATE DESDIS SET CREDITO = '%1' WHERE FICHA = 10").arg(QLatin1String(c.ordinario)));
        Exec(QStringLiteral("UPDATE DESDIS SET CREDITO = '%1' WHERE FICHA = 11").arg(QLatin1String(c.especial)));
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        QStringList atos;
        for (const QString &r : Linhas("AOC0322.txt"))
            if (r.startsWith(u'9') && !r.startsWith(QLatin1String("99")))
                atos << r.left(r.startsWith(QLatin1String("94")) ? 2 + 6 + 8 + 13 + 1 : 2 + 6 + 8 + 13);
        EXPECT_EQ(atos, c.atos);
    }
}

// A multi-year-plan law names its decree by the decree's key: law 50 of the plan, registered for decree
// key 3 (number 9) of the exercise, which altered line 10 in March, is a record "93"; registered for
// decree 9 (a number, no key of a decree) it is none.
TEST_F(Mensal2022Test, AocPlanLawNamesItsDecreeByTheDecreesKey) {
    Linha(10, "1000", "OR");
    Decreto(3, "9", QDate(2022, 3, 8), "30", QDate(2022, 3, 1));
    Alteracao(1, 10, QDate(2022, 3, 8), "100", 3, 3);
    const struct {
        const char *decreto;
        QStringList leis;
    } casos[] = {{"3", {Reg({"93", "005022", "10012022", Brancos(64)})}}, {"9", {}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.decreto);
        Exec("DELETE FROM PPA_CADASTRO");
        Insere("PPA_CADASTRO", {{"DB", 1},
                                {"LEI", "50"},
                                {"DTLEI", QDate(2022, 1, 10)},
                                {"DECRETO", QLatin1String(c.decreto)},
                                {"EXERCDECRETO", "2022"}});
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        QStringList leis = Registros("AOC0322.txt", "93");
        for (QString &r : leis)
            r.chop(6);
        EXPECT_EQ(leis, c.leis);
    }
}

// Two carried-over commitments of number 123 and one classification paid on 10 March by order 46:
// commitment 123 (600,00, cheque 77) of the former unit 09009, which the register no longer holds (the
// renaming table names 01001 as its former code), and commitment 124 (400,00, cheque 78) of the former
// unit 01001. The first is written under unit 00 and told by M.OPS.0001 (the renaming table gives it no
// unit), and each order record takes the documents of its own unit alone: an empty unit asks for the
// documents without unit.
TEST_F(Pagamentos2022Test, OpsWritesACarriedOverPaymentOfAnUnregisteredFormerUnitWithoutUnitAndItsOwnDocuments) {
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, BALCO) "
         "VALUES (1, 30, 30, 1, 'N', '01001', '321110000')");
    Exec("INSERT INTO TABUNIDADE_ANT (DB, CODLO_ATUAL, CODLO_ANT) VALUES (1, '09009', '01001')");
    RestoAPagar(123, 123, QDate(2021, 5, 2));
    RestoAPagar(124, 123, QDate(2021, 5, 3));
    Exec("UPDATE DESPES SET CODLO_ANT = '09009' WHERE PKEMP = 123");
    Ordem(901, 46, QStringLiteral("RESTOS"), QDate(2022, 3, 10));
    Rateio(1, 901, 46, 123, 1, QDate(2022, 3, 10), "600", 77, QStringLiteral("77"));
    Rateio(2, 901, 46, 124, 1, QDate(2022, 3, 10), "400", 78, QStringLiteral("78"));
    Exec("UPDATE RATEIO_PAGAMENTO SET NEMPG = 123");
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"OPS"}));
    // each record "10" by its unit and value, with the documents of the records "12" under it
    QStringList ordens;
    for (const QString &r : Linhas("OPS0322.txt")) {
        if (r.startsWith(u"10")) {
            // program 0001, organ 01, then the unit; the commitment, the order and the kind 3
            EXPECT_EQ(r.mid(2, 6) + r.mid(10, 38 + 12 + 1),
                      QStringLiteral("000101") + "04" + "122" + "2001" + "33903001" + Zeros(21) + "000123" +
                          "000046" + "3");
            ordens << r.mid(8, 2) + u'|' + r.mid(2 + 46 + 12 + 1 + 8 + 8, 13);
        } else if (r.startsWith(u"12") && !ordens.isEmpty())
            ordens.last() += u'|' + r.mid(84, 15);
    }
    ordens.sort();
    EXPECT_EQ(ordens, QStringList({"00|0000000600,00|" + N(77, 15), "01|0000000400,00|" + N(78, 15)}));
    QStringList codigos;
    for (const QString &e : Log(*g))
        codigos << e.section(u'|', 0, 0);
    EXPECT_EQ(codigos, QStringList({"M.OPS.0001"}));
}

// The documents of an annulment are the positive payments of the annulled installment on the annulment's
// account, whatever their document text: installment 1 of commitment 123 paid on 10 March by cheques 77
// (text "77") and 78 (text "78") on account 0001, its payment annulled by 300,00 on 20 March by a row of
// text "77": both payments are documents of the annulment.
TEST_F(Pagamentos2022Test, AopTakesForAnAnnulmentEveryPaymentOfTheInstallmentOnItsAccountWhateverItsText) {
    Pago(123, 901, 46, "1000", 77, QStringLiteral("77"), QStringLiteral("PAGAMENTO DE MATERIAL"),
         QDate(2022, 3, 10));
    Rateio(3, 901, 46, 123, 1, QDate(2022, 3, 10), "400", 78, QStringLiteral("78"));
    Parcela(2, 123, 2, "-300", 1);
    Rateio(2, 901, 1, 123, 2, QDate(2022, 3, 20), "-300", 88, QStringLiteral("77"));
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    QStringList documentos;
    for (const QString &r : Registros("AOP0322.txt", "12"))
        documentos << r.mid(2 + 46 + 6 + 6 + 8 + 3 + 2 + 3 + 4 + 12 + 1 + 2, 15);
    documentos.sort();
    EXPECT_EQ(documentos, QStringList({N(77, 15), N(78, 15)}));
}

// An extra-budget annulment stores its number on the installments its order paid to the commitments of
// its own commitment type: extra-budget commitment 3001 (type OR) and the budget advance 3004 (type AD),
// paid by order 950 on 5 March and annulled on 25 March by rows of the same value and no document text:
// the number goes to 3001's installment, not to the advance's (and an advance's own annulment stores
// none).
TEST_F(Pagamentos2022Test, AopStoresAnExtraBudgetNumberOnlyOnTheCommitmentsOfItsOwnType) {
    Ordem(950, 60, QStringLiteral("RETENCOES"), QDate(2022, 3, 5));
    for (const auto &[pkemp, ficha, tpem] : {std::tuple{3001, 40, "OR"}, std::tuple{3004, 20, "AD"}}) {
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"FICHA", ficha},
                {"NEMPG", pkemp},
                {"DATAE", QDate(2022, 3, 1)},
                {"TPEM", QLatin1String(tpem)},
                {"CODIF", 1}},
               {}, {{"VADEM", "10"}});
        Parcela(pkemp, pkemp, 1, "10");
        Subord(950, pkemp, 1);
        Rateio(pkemp, 950, 60, pkemp, 1, QDate(2022, 3, 5), "10", 90, QString());
        Parcela(pkemp + 3000, pkemp, 2, "-10", 1);
        Rateio(pkemp + 3000, 950, 61, pkemp, 2, QDate(2022, 3, 25), "-10", 91, QString());
    }
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOP"}));
    EXPECT_EQ(Ordpgtce(), QStringList({"950/3001/1=1", "950/3004/1=null"}));
}

// An advance (type AD) takes its modality from its procurement texts as any commitment: advances of the
// words "PREGAO" and "OUTROS" are of the modalities 13 and 00.
TEST_F(Empenhos2022Test, EmpGivesAnAdvanceTheModalityOfItsProcurementTexts) {
    Empenho(1, "3", "14", "01", "AD", "100", {{"LICIT", "PREGAO"}});
    Empenho(2, "3", "14", "01", "AD", "100", {{"LICIT", "OUTROS"}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    QStringList modalidades; // commitment number and modality of each record "10"
    for (const QString &r : Registros("EMP0322.txt", "10"))
        modalidades << r.mid(27, 6) + u'|' + r.mid(33, 2);
    modalidades.sort();
    EXPECT_EQ(modalidades, QStringList({"000001|13", "000002|00"}));
}

// An advance (type AD) is linked to its contract as any commitment: advance 1 of element 30.01 under
// contract C1 has the fixed procurement fields of a contract-linked commitment and its record "13".
TEST_F(Empenhos2022Test, EmpLinksAnAdvanceToItsContractAsAnyCommitment) {
    Exec("INSERT INTO CONTRATOS (DB, PK_CONTRATOS, CODIGO, CONTRATONUM, ANO, CODLOCO, SEQTCE, FUNDLEGAL, "
         "ASSUNTO) VALUES (1, 1, 'C1', '15', '2022', '01001', 777, 'LEI 8666', '05')");
    Empenho(1, "3", "30", "01", "AD", "1500.50", {{"CONTRATO", "C1"}, {"LICIT", "PREGÃO"}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"EMP"}));
    const QStringList l = Linhas("EMP0322.txt");
    ASSERT_EQ(l.size(), 4) << l.join("\n").toStdString();
    // the modality and the legal basis of a contract-linked commitment
    EXPECT_EQ(l[0].left(33 + 2 + 2), Reg({"10", Classif("33903001", 1), "00", "00"}));
    EXPECT_EQ(l[2], Reg({"13", Classif("33903001", 1), "01", N(15, 20), "2022", "1", "0000001500,50",
                         N(777, 15), Brancos(885), "000003"}));
}

// Three sheets of no dotation under the action kChave, each supplemented by 10 on 5 March under decree 7
// (kind 3): of credit kind 'OR', null and blank. An ordinary credit is a sheet with a dotation, or of no
// dotation with the kind "OR" or null: the first two alterations are of type 01; the blank kind is none of
// the kinds, so its alteration has no type (00).
TEST_F(Mensal2022Test, AocTypesTheAlterationOfASheetOfABlankCreditKindAsNone) {
    for (const auto &[ficha, elemento, credito] :
         {std::tuple{10, "39", QVariant("OR")}, std::tuple{11, "30", QVariant()}, std::tuple{12, "36", QVariant("  ")}}) {
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                            "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                            "VINGRUPO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, 'N', '01001', '0001', '04', '122', "
                            "'2001', '3', '3', '90', '%2', '1', '00', '100', 0, :CRED)")
                 .arg(ficha)
                 .arg(QLatin1String(elemento)),
             {{"CRED", credito}});
        Alteracao(ficha, ficha, QDate(2022, 3, 5), "10", 3, 1);
    }
    Decreto(1, "7", QDate(2022, 3, 5), "12", QDate(2022, 2, 10));
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList tipos; // element and type of each "11", in the order of the alterations
    for (const QString &r : Registros("AOC0322.txt", "11"))
        tipos << r.mid(19, 6) + u'|' + r.mid(36, 2);
    EXPECT_EQ(tipos, QStringList({"339039|01", "339030|01", "339036|00"}));
}

// A new source ("16") is brought in by an alteration of a sheet of no dotation whose element has a sheet
// of another source, unless the sheet's credit kind is special or extraordinary, read in any letter case:
// sheet 10 (no dotation, source 1 + 01) supplemented by 100 on 5 March beside sheet 11 (source 1 + 00,
// dotation 1000) brings its source in when its kind is "OR", not when it is "es" in small letters.
TEST_F(Mensal2022Test, AocNewSourceTestReadsTheSpecialCreditKindInAnyLetterCase) {
    Linha(10, "0", "OR");
    Exec("UPDATE DESDIS SET FONCODIGO = '01' WHERE FICHA = 10");
    Linha(11, "1000", "OR");
    Decreto(1, "7", QDate(2022, 3, 5), "12", QDate(2022, 2, 10));
    Alteracao(1, 10, QDate(2022, 3, 5), "100", 3, 1);
    const struct {
        const char *credito;
        QStringList tipos; // the type of each "11"
    } casos[] = {{"OR", {"16", "01"}}, {"es", {"05"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.credito);
        Exec(QStringLiteral("UPDATE DESDIS SET CREDITO = '%1' WHERE FICHA = 10").arg(QLatin1String(c.credito)));
        auto g = Novo2022();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        QStringList tipos;
        for (const QString &r : Registros("AOC0322.txt", "11"))
            tipos << r.mid(36, 2);
        EXPECT_EQ(tipos, c.tipos);
    }
}

// The month's update of a debt (VLATUALIZACAO) takes the movements of the kinds 2, 8, 11 and 12 alone: a
// movement of kind 5 of 100 and one of kind 2 of 30 in March make an update of 30, the debt's balances
// being those of the instalments' summary (1000 before the month, 1130 at its end).
TEST_F(Mensal2022Test, DicLeavesAMovementOfKindFiveOutOfTheMonthsUpdate) {
    Insere("DESFOR", {{"DB", 1},
                      {"PK_DESFOR", 1},
                      {"CODIF", 1},
                      {"NOME", "BANCO ESTADUAL S/A"},
                      {"INSMF", "12.345.678/0001-90"},
                      {"CODTIP", "02"}});
    Insere("DIVIDA", {{"DB", 1},
                      {"PKDIV", 1},
                      {"NDIV", "1"},
                      {"EMPRESA", 1},
                      {"PODER", "01"},
                      {"ORGAO", "001"},
                      {"UNIDADE", "01"},
                      {"LEI", "45"},
                      {"LEI_DATA", QDate(2019, 6, 10)},
                      {"DATA_INSCR", QDate(2020, 1, 15)},
                      {"CODIF", 1},
                      {"ORIGEM", 1},
                      {"NATUREZA", 2},
                      {"GRUPO", 1},
                      {"TIPO", 1}});
    Insere("DIVIDA_PARCELA", {{"DB", 1}, {"PKDIVPARC", 1}, {"PKDIV", 1}});
    for (const auto &[tipo, data, valor] : {std::tuple{1, QDate(2020, 1, 15), "1000"},
                                            std::tuple{5, QDate(2022, 3, 10), "100"},
                                            std::tuple{2, QDate(2022, 3, 11), "30"}})
        Insere("DIVIDA_PARCELA_MOV", {{"DB", 1}, {"PKDIVPARC", 1}, {"TIPO_LAN", tipo}, {"DTLAN", data}}, {},
               {{"VALOR", QLatin1String(valor)}});
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"DIC"}));
    const QStringList r = Registros("DIC0322.txt", "10");
    ASSERT_EQ(r.size(), 1);
    const QString zero = QStringLiteral("0000000000,00");
    // the balance before the month, then the contracting, amortisation, cancellation, take-over, update
    // and the balance at its end
    EXPECT_EQ(r[0].mid(2 + 2 + 2 + 2 + 8 + 8 + 80 + 1 + 14, 7 * 13),
              QStringLiteral("0000001000,00") + zero + zero + zero + zero + "0000000030,00" + "0000001130,00");
}

// An entity of a type the court table does not map (TIPO 3) is typed by the first unit it uses; a unit is
// in use through an action of the plan (PPA_ACOES) of the entity with the unit's power, organ and unit:
// unit 02 (court type 5), which nothing else of the entity names, makes ORGAO's entity type "05".
TEST_F(Mensal2022Test, OrgaoTypesAnUnmappedEntityByAUnitWithAnActionOfThePlan) {
    Exec("UPDATE TABEMPRESA SET TIPO = 3, NOME = 'AUTARQUIA' WHERE EMPRESA = 1");
    Exec("DELETE FROM DESDIS"); // the fixture's budget row would put unit 01 in use
    Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, CODTCE) "
         "VALUES (1, 2, '01', '001', '02', '01002', 'FAZENDA', 2, '5')");
    Insere("PPA_ACOES", {{"DB", 1},
                         {"CODACAO", 1},
                         {"EMPRESA", 1},
                         {"PODER", "01"},
                         {"ORGAO", "001"},
                         {"UNIDADE", "02"},
                         {"TIPO_LANC", "NV"}});
    Responsavel(1, QStringLiteral("1 - Gestor"), "2022-01-01", "2022-12-31");
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"ORGAO"})) << Log(*g).join('\n').toStdString();
    const QStringList l = Linhas("ORGAO.TXT");
    ASSERT_EQ(l.size(), 2);
    // the entity type after the organ, the manager's CPF, the period and the name
    EXPECT_EQ(l[0].mid(81, 2), "05");
}

// The actions of "10" and their balances take every budget line of the action, its flag 'N' read in any
// letter case: lines 10 (1000,00) and 11 (500,00, flagged 'n' in small letters, supplemented by 50,00 in
// February) of the action kChave, line 10 supplemented by 200,00 in March: the action's balance is
// 1550,00 before the month and 1750,00 after it.
TEST_F(Mensal2022Test, AocActionBalancesTakeALineFlaggedInSmallLetters) {
    Linha(10, "1000", "OR");
    Linha(11, "500", "OR");
    Exec("UPDATE DESDIS SET EXTRA = 'n' WHERE FICHA = 11");
    Decreto(1, "7", QDate(2022, 2, 10), "12", QDate(2022, 2, 1));
    Alteracao(1, 11, QDate(2022, 2, 10), "50", 3, 1);
    Alteracao(2, 10, QDate(2022, 3, 5), "200", 3, 1);
    auto g = Novo2022();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QStringList r = Registros("AOC0322.txt", "10");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], Reg({"10", kChave, "0000001550,00", "0000001750,00", Brancos(35), "000001"}));
}

// The source of funds of the monthly files of 2022 is the group, code and binding group as the register
// stores them, joined: the sheet, the commitment and the bank-account detail with group "01", code 869
// and binding group "0" give 018690 in the source records of EMP and ANL ("11"), LQD and ALQ ("11"), OPS
// and AOP ("13"); the rule of 2023 gives the same rows 001000 (group 1, "00" in place of 869).
TEST_F(Pagamentos2022Test, TheCommitmentSettlementAndPaymentFilesWriteTheSourceAsStored) {
    Pago(123, 901, 46, "1000", 77, QStringLiteral("77"), QStringLiteral("PAGAMENTO DE MATERIAL"),
         QDate(2022, 3, 10));
    // in the month also an annulment of the commitment, one of its settlement and one of its payment
    Empenho(124, "3", "30", "01", "AN", "-100", {{"PKEMPA", 123}, {"DATAE", QDate(2022, 3, 15)}});
    Insere("VIEWLIQ",
           {{"DB", 1}, {"PK_VIEWLIQ", 2}, {"PKEMP", 123}, {"NUMSUB", 5}, {"DATAE", QDate(2022, 3, 20)}},
           {{"NUMSUBA", 4}}, {{"VADEM", "-30"}});
    Parcela(2, 123, 2, "-300", 1);
    Rateio(2, 901, 1, 123, 2, QDate(2022, 3, 20), "-300", 88, QStringLiteral("77"));
    Exec("UPDATE DESDIS SET FONGRUPO = '01', FONCODIGO = '869' WHERE FICHA = 20");
    Exec("UPDATE DESPES SET VINGRUPO = '0'");
    Exec("UPDATE DESCON_DETALHE SET FONGRUPO = '01', FONCODIGO = '869', VINGRUPO = '0'");
    // where each file's source record carries the source: after its record type and the fields before
    const struct {
        const char *arquivo, *tipo;
        int posicao;
    } fontes[] = {{"EMP0322.txt", "11", 2 + 31},          {"ANL0322.txt", "11", 2 + 31 + 8 + 3},
                  {"LQD0322.txt", "11", 2 + 74},          {"ALQ0322.txt", "11", 2 + 74 + 6 + 8},
                  {"OPS0322.txt", "13", 2 + 46 + 12 + 39}, {"AOP0322.txt", "13", 2 + 46 + 12 + 8 + 3 + 39}};
    const std::pair<bool, const char *> anos[] = {{true, "018690"}, {false, "001000"}};
    for (const auto &[de2022, fonte] : anos) {
        SCOPED_TRACE(de2022 ? "2022" : "2023");
        std::unique_ptr<TDmArqs_2023> g;
        if (de2022)
            g = Novo2022();
        else
            g = Novo2023Em2022();
        ASSERT_TRUE(GeraMensal(*g, {"EMP", "ANL", "LQD", "ALQ", "OPS", "AOP"}));
        for (const auto &f : fontes) {
            SCOPED_TRACE(f.arquivo);
            const QStringList r = Registros(QLatin1String(f.arquivo), QLatin1String(f.tipo));
            ASSERT_EQ(r.size(), 1);
            EXPECT_EQ(r[0].mid(f.posicao, 6), QLatin1String(fonte));
        }
    }
}

// REC, ARE, EXT and AEX likewise write the bank-account detail's source as stored: the detail of group
// "01", code 869 and binding group "0" gives 018690 in every source record "12" of the four files, where
// the rule of 2023 gives 001000.
TEST_F(Mensal2022Test, RecAreExtAndAexWriteTheSourceOfADetailAsStored) {
    LinhasExtraEmMinusculas(2022);
    Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '11125001', 'IPTU', 'A')");
    Insere("RECDIS", {{"DB", 1},
                      {"PK_RECDIS", 3},
                      {"FICHA", 3},
                      {"CODRE", "11125001"},
                      {"EMPRESA", 1},
                      {"EXTRA", "N"},
                      {"CODLOREC", "01001"}},
           {}, {{"TOTOR", "100"}});
    // a collection of 8,00 and a return of 3,00 of the IPTU on the account's detail
    for (const auto &[nlanc, valor] : {std::pair{30, "8"}, std::pair{31, "-3"}})
        Insere("RECEIT",
               {{"DB", 1},
                {"NLANC", nlanc},
                {"FICHA", 3},
                {"DTLAN", QDate(2022, 3, 12)},
                {"CONTA", "10"},
                {"CONTAD", 1}},
               {}, {{"VAREC", QLatin1String(valor)}});
    // the detail of the line's court organ and unit (01/01), so that REC and ARE find it under the line
    Exec("UPDATE DESCON_DETALHE SET UNIDADE_TCE = '1', FONGRUPO = '01', FONCODIGO = '869', VINGRUPO = '0'");
    // the source of a record "12": after the fields that come before it in each file (2023's AEX reads
    // no line flagged "s" in small letters, so it has no record "12" there)
    const struct {
        const char *arquivo;
        int posicao;
        bool so2022;
    } fontes[] = {{"REC0322.txt", 2 + 2 + 2 + 9 + 22, false},
                  {"ARE0322.txt", 2 + 2 + 2 + 9 + 22, false},
                  {"EXT0322.txt", 2 + 19 + 24, false},
                  {"AEX0322.txt", 2 + 19 + 8 + 24, true}};
    const std::pair<bool, const char *> anos[] = {{true, "018690"}, {false, "001000"}};
    for (const auto &[de2022, fonte] : anos) {
        SCOPED_TRACE(de2022 ? "2022" : "2023");
        std::unique_ptr<TDmArqs_2023> g;
        if (de2022)
            g = Novo2022();
        else
            g = Novo2023Em2022();
        ASSERT_TRUE(GeraMensal(*g, {"REC", "ARE", "EXT", "AEX"})) << Log(*g).join("\n").toStdString();
        for (const auto &f : fontes) {
            if (f.so2022 && !de2022)
                continue;
            SCOPED_TRACE(f.arquivo);
            const QStringList r = Registros(QLatin1String(f.arquivo), QStringLiteral("12"));
            ASSERT_FALSE(r.isEmpty());
            for (const QString &l : r)
                EXPECT_EQ(l.mid(f.posicao, 6), QLatin1String(fonte));
        }
    }
}

} // namespace
