// The monthly budget-alterations file AOC on small fixtures: records byte for byte, the numbering in
// the day, the laws and decrees with their companion files, and the overflow of long codes.
#include "generation/writers/MensalFixture.h"
#include "generation/writers/MensalComum.h"

#include <QFile>
#include <QFileInfo>

namespace {

class MensalAocTest : public MensalTestBase {
protected:
    // A budget line of the city hall's unit 01 (program 0001, 04.122, action 2001, element 339039).
    void Linha(int ficha, const QString &projativ, const QString &dotac, const QString &credito,
               const QString &fonCodigo = QStringLiteral("00")) {
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                 "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                 "VINGRUPO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, 'N', '01001', '0001', '04', '122', "
                 ":PA, '3', '3', '90', '39', '1', :FON, '100', %2, :CRED)")
                 .arg(ficha)
                 .arg(dotac),
             {{"PA", projativ}, {"FON", fonCodigo}, {"CRED", credito}});
    }
    void Decreto(int decreto, const QString &numero, const QString &data, const QString &lei,
                 const QString &dtLei, const QString &tipoMov = QStringLiteral("S")) {
        Exec(
            "INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, :D, :N, "
            ":DT, :L, :DL, :M)",
            {{"D", decreto},
             {"N", numero},
             {"DT", QDate::fromString(data, Qt::ISODate)},
             {"L", lei},
             {"DL", QDate::fromString(dtLei, Qt::ISODate)},
             {"M", tipoMov}});
    }
    void Alteracao(int nlanc, int ficha, const QString &data, const QString &valor, int ie, int decreto) {
        Exec(QStringLiteral(
                 "INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, %1, %2, :DT, "
                 "%3, %4, %5)")
                 .arg(nlanc)
                 .arg(ficha)
                 .arg(valor)
                 .arg(ie)
                 .arg(decreto),
             {{"DT", QDate::fromString(data, Qt::ISODate)}});
    }
    bool Existe(const QString &nome) const { return QFileInfo::exists(Pasta() + nome); }
};

const QString kChave = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2001";

TEST_F(MensalAocTest, ASupplementationUnderLaw12AndDecree7) {
    Linha(10, "2001", "1000", "OR");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, 1, '12', '2026-02-10', 10)");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, DOTAC) VALUES (1, 1, 10, 5000)");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Saida("AOC0326.txt"),
              Arquivo({
                  // the line: balance before the month (dotation) and at its end
                  Reg({"10", kChave, "0000001000,00", "0000001200,00", Brancos(35), "000001"}),
                  // the alteration: element, date, first of its day, type 01, value, element balances
                  Reg({"11", kChave, "339039", "05032026", "001", "01", "0000000200,00", "0000001000,00",
                       "0000001200,00", Brancos(3), "000002"}),
                  // by source 1 + 00
                  Reg({"12", kChave, "339039", "05032026", "001", "01", "100", "0000000200,00",
                       "0000001000,00", "0000001200,00", "000003"}),
                  // the law: 0012 + 26, its date, 10% of the budget's 5000
                  Reg({"90", "001226", "10022026", "0000000500,00", Brancos(51), "000004"}),
                  // the decree: 0007 + 26, its date, its positive alterations, ordinary credit
                  Reg({"94", "000726", "05032026", "0000000200,00", "1", Brancos(50), "000005"}),
                  Trailer(78, 6),
              }));
    for (const char *doc : {"SUP001226.DOC", "DEC000726.DOC"}) {
        EXPECT_TRUE(Existe(QLatin1String(doc))) << doc;
        EXPECT_TRUE(Saida(QLatin1String(doc)).isEmpty()) << doc;
    }
    EXPECT_TRUE(Log(*g).isEmpty()) << Log(*g).join("\n").toStdString();
}

// The source balances of "12" take the lines of the same source and binding group: a line of the same
// element and source under another binding group (dotation 500) is in the element's balances of "11"
// alone.
TEST_F(MensalAocTest, TheSourceBalancesTakeTheLinesOfTheSameBindingGroupAlone) {
    Linha(10, "2001", "1000", "OR");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, PROJATIV, "
         "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) VALUES (1, 11, "
         "11, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', '00', '200', 500, 'OR')");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QStringList l = Linhas("AOC0326.txt");
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[1], Reg({"11", kChave, "339039", "05032026", "001", "01", "0000000200,00", "0000001500,00",
                         "0000001700,00", Brancos(3), "000002"}));
    EXPECT_EQ(l[2], Reg({"12", kChave, "339039", "05032026", "001", "01", "100", "0000000200,00",
                         "0000001000,00", "0000001200,00", "000003"}));
}

// A supplementary-credit law is reported in a month with a supplementation under it: one of April alone
// gives March's file nothing.
TEST_F(MensalAocTest, ASupplementationOfALaterMonthGivesTheMonthNoLaw) {
    Linha(10, "2001", "1000", "OR");
    Decreto(1, "7", "2026-04-05", "12", "2026-02-10");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, 1, '12', '2026-02-10', 10)");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, DOTAC) VALUES (1, 1, 10, 5000)");
    Alteracao(1, 10, "2026-04-05", "200", 3, 1);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Linhas("AOC0326.txt"), QStringList({Trailer(78, 1)}));
}

// A new source is brought in by an alteration of kind below 8: on a zero-dotation line of source 01 beside
// the element's line of source 00, a supplementation (kind 3) is told by type 16 before its own records,
// an alteration of kind 8 is not.
TEST_F(MensalAocTest, ANewSourceIsBroughtInByAnAlterationOfKindBelowEight) {
    const struct {
        int ie;
        QStringList tipos;
    } casos[] = {{3, {"16", "01"}}, {8, {"18"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ie);
        Exec("DELETE FROM DESALD");
        Exec("DELETE FROM CADDECRETO");
        Exec("DELETE FROM DESDIS");
        Linha(10, "2001", "1000", "OR");
        Linha(11, "2001", "0", "OR", QStringLiteral("01"));
        Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
        Alteracao(1, 11, "2026-03-05", "200", c.ie, 1);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        EXPECT_EQ(PartesDosRegistros("AOC0326.txt", "11", {{36, 2}}), c.tipos);
    }
}

// A new source is brought in once, by the first decree: another database's decree of the same key is
// another decree, so its earlier alteration on a zero-dotation line of the element and source brings the
// source in, and the later one of this database does not.
TEST_F(MensalAocTest, ADecreeOfTheSameKeyInAnotherDatabaseIsAnotherDecreeForANewSource) {
    Linha(10, "2001", "1000", "OR");
    Linha(11, "2001", "0", "OR", QStringLiteral("01"));
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (2, 111, 11, 1, 'N', '01001', '0001', '04', '122', '2001', '3', '3', '90', '39', '1', '01', "
         "'100', 0, 'OR')");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (2, 1, '8', "
         "'2026-03-02', '13', '2026-02-11', 'S')");
    Alteracao(1, 11, "2026-03-05", "200", 3, 1);
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (2, 2, 11, '2026-03-02', "
         "50, 3, 1)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    // the other database's alteration of 2 March first, with the source's inclusion; then this one's
    EXPECT_EQ(PartesDosRegistros("AOC0326.txt", "11", {{25, 8}, {36, 2}}),
              QStringList({"02032026/16", "02032026/01", "05032026/01"}));
}

// An alteration whose decree has no row moves its line's balances ("10") but has no records of its own,
// nor does it count in the balances of the other alterations' records.
TEST_F(MensalAocTest, AnAlterationWithoutItsDecreeRowCountsInTheLinesBalancesOnly) {
    Linha(10, "2001", "1000", "OR");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    // decree 99 has no row: one of February and one of March
    Alteracao(2, 10, "2026-03-06", "50", 3, 99);
    Alteracao(3, 10, "2026-02-10", "30", 3, 99);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Linhas("AOC0326.txt"),
              QStringList({
                  // 1000 + 30 before the month; + 200 + 50 at its end
                  Reg({"10", kChave, "0000001030,00", "0000001280,00", Brancos(35), "000001"}),
                  Reg({"11", kChave, "339039", "05032026", "001", "01", "0000000200,00", "0000001000,00",
                       "0000001200,00", Brancos(3), "000002"}),
                  Reg({"12", kChave, "339039", "05032026", "001", "01", "100", "0000000200,00",
                       "0000001000,00", "0000001200,00", "000003"}),
                  Reg({"94", "000726", "05032026", "0000000200,00", "1", Brancos(50), "000004"}),
                  Trailer(78, 5),
              }));
}

// An alteration without a date is in no month: it is neither before the month nor up to its end in the
// line's balances, and it is no earlier supplementation of its law; the decree's value takes its
// alterations of any month, that one too.
TEST_F(MensalAocTest, AnAlterationWithoutADateIsInNoMonth) {
    Linha(10, "2001", "1000", "OR");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, 1, '12', '2026-02-10', 10)");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, DOTAC) VALUES (1, 1, 10, 5000)");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 2, 10, NULL, 40, 3, 1)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Linhas("AOC0326.txt"),
              QStringList({
                  // the dotation before the month, + 200 of 5 March at its end
                  Reg({"10", kChave, "0000001000,00", "0000001200,00", Brancos(35), "000001"}),
                  Reg({"11", kChave, "339039", "05032026", "001", "01", "0000000200,00", "0000001000,00",
                       "0000001200,00", Brancos(3), "000002"}),
                  Reg({"12", kChave, "339039", "05032026", "001", "01", "100", "0000000200,00",
                       "0000001000,00", "0000001200,00", "000003"}),
                  // law 12's first supplementation is of March
                  Reg({"90", "001226", "10022026", "0000000500,00", Brancos(51), "000004"}),
                  // 200 + 40
                  Reg({"94", "000726", "05032026", "0000000240,00", "1", Brancos(50), "000005"}),
                  Trailer(78, 6),
              }));
}

// A line flagged 'n' in small letters counts in the line's balances ("10", "11" and "12"), but its
// alterations have no records of their own and do not make a decree's credit kind.
TEST_F(MensalAocTest, ALineFlaggedInSmallLettersCountsOnlyInTheBalances) {
    Linha(10, "2001", "1000", "OR");
    Linha(11, "2001", "500", "OR", "01");
    Exec("UPDATE DESDIS SET EXTRA = 'n' WHERE FICHA = 11");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Decreto(2, "8", "2026-03-10", "12", "2026-02-10");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    Alteracao(2, 11, "2026-03-05", "100", 3, 1);
    Alteracao(3, 11, "2026-03-10", "50", 3, 2);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Linhas("AOC0326.txt"),
              QStringList({
                  // both lines: 1000 + 500 before the month; + 200 + 100 + 50 at its end
                  Reg({"10", kChave, "0000001500,00", "0000001850,00", Brancos(35), "000001"}),
                  // the element's balances take both lines, the source's the line of source 100 alone
                  Reg({"11", kChave, "339039", "05032026", "001", "01", "0000000200,00", "0000001500,00",
                       "0000001700,00", Brancos(3), "000002"}),
                  Reg({"12", kChave, "339039", "05032026", "001", "01", "100", "0000000200,00",
                       "0000001000,00", "0000001200,00", "000003"}),
                  // decree 7 adds 300 on an ordinary line; decree 8's 50 is on the small-letter line only
                  Reg({"94", "000726", "05032026", "0000000300,00", "1", Brancos(50), "000004"}),
                  Reg({"94", "000826", "10032026", "0000000050,00", "0", Brancos(50), "000005"}),
                  Trailer(78, 6),
              }));
}

// The laws and decrees are told by every alteration of their decrees, on any line (an extra-budgetary
// one too), the credit kind of a decree by its alterations of any month; a line of no dotation without a
// credit kind is ordinary for the alteration's type only.
TEST_F(MensalAocTest, TheLawsAndDecreesAreToldByEveryAlterationOfTheirDecrees) {
    Linha(10, "2001", "0", "ES");
    Linha(20, "2002", "1000", "OR");
    Exec("UPDATE DESDIS SET EXTRA = 'S' WHERE FICHA = 20");
    Linha(30, "2003", "500", "OR");
    Linha(40, "2004", "0", "OR");
    Exec("UPDATE DESDIS SET CREDITO = NULL WHERE FICHA = 40");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, DOTAC) VALUES (1, 1, 30, 5000)");
    // decree 7 of law 12: a supplementation of February on line 30, of March on the extra-budgetary line
    // and a special credit of March on line 10
    Decreto(1, "7", "2026-02-05", "12", "2026-02-10");
    Alteracao(1, 30, "2026-02-05", "100", 3, 1);
    Alteracao(2, 20, "2026-03-05", "300", 3, 1);
    Alteracao(3, 10, "2026-03-06", "200", 3, 1);
    // decree 8 of law 13 (10% authorised): only the extra-budgetary line
    Decreto(2, "8", "2026-03-07", "13", "2026-03-01");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, 1, '13', '2026-03-01', 10)");
    Alteracao(4, 20, "2026-03-07", "50", 3, 2);
    // decree 9 of law 14 (10% authorised): line 40, of no dotation and no credit kind
    Decreto(3, "9", "2026-03-08", "14", "2026-03-02");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, 2, '14', '2026-03-02', 10)");
    Alteracao(5, 40, "2026-03-08", "70", 3, 3);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QString chave2004 = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2004";
    const QString zero = QStringLiteral("0000000000,00");
    EXPECT_EQ(Linhas("AOC0326.txt"),
              QStringList({
                  // line 10: the first special credit of the line, type 05
                  Reg({"10", kChave, zero, "0000000200,00", Brancos(35), "000001"}),
                  Reg({"11", kChave, "339039", "06032026", "001", "05", "0000000200,00", zero,
                       "0000000200,00", Brancos(3), "000002"}),
                  Reg({"12", kChave, "339039", "06032026", "001", "05", "100", "0000000200,00", zero,
                       "0000000200,00", "000003"}),
                  // line 40: no credit kind, ordinary for the type (01)
                  Reg({"10", chave2004, zero, "0000000070,00", Brancos(35), "000004"}),
                  Reg({"11", chave2004, "339039", "08032026", "001", "01", "0000000070,00", zero,
                       "0000000070,00", Brancos(3), "000005"}),
                  Reg({"12", chave2004, "339039", "08032026", "001", "01", "100", "0000000070,00", zero,
                       "0000000070,00", "000006"}),
                  // law 13 by the extra-budgetary line (10% of 5000); law 12 supplemented already in
                  // February; law 14 by a line that is not ordinary
                  Reg({"90", "001326", "01032026", "0000000500,00", Brancos(51), "000007"}),
                  Reg({"91", "001226", "10022026", "0000000200,00", QString(51, u'0'), "000008"}),
                  // decree 7: ordinary by its February alteration; 100 + 300 + 200
                  Reg({"94", "000726", "05022026", "0000000600,00", "1", Brancos(50), "000009"}),
                  // decree 8: no alteration of a budgetary line; decree 9: not ordinary, special or
                  // extraordinary
                  Reg({"94", "000826", "07032026", "0000000050,00", "0", Brancos(50), "000010"}),
                  Reg({"94", "000926", "08032026", "0000000070,00", "0", Brancos(50), "000011"}),
                  Trailer(78, 12),
              }));
}

// The alteration's type reads a line's credit kind in any letter case, a missing kind as ordinary; a blank
// kind is given, and none of ordinary, special or extraordinary: the supplementation of a line of no
// dotation with a blank kind has no type.
TEST_F(MensalAocTest, ABlankCreditKindIsAKindOfItsOwnForTheAlterationsType) {
    const QVariant nulo(QMetaType(QMetaType::QString));
    const struct {
        QVariant credito;
        const char *tipo;
    } casos[] = {{nulo, "01"}, {"or", "01"}, {" ", "00"}, {"", "00"}, {"es", "05"}, {"ex", "11"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.credito.isNull() ? std::string("null") : "'" + c.credito.toString().toStdString() + "'");
        Exec("DELETE FROM DESALD");
        Exec("DELETE FROM DESDIS");
        Exec("DELETE FROM CADDECRETO");
        Linha(10, "2001", "0", "OR");
        Exec("UPDATE DESDIS SET CREDITO = :C WHERE FICHA = 10", {{"C", c.credito}});
        Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
        Alteracao(1, 10, "2026-03-05", "200", 3, 1);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        QStringList tipos;
        for (const QString &l : Linhas("AOC0326.txt"))
            if (l.startsWith(u"11") || l.startsWith(u"12"))
                tipos << l.left(2) + u':' + l.mid(36, 2);
        EXPECT_EQ(tipos, QStringList({QStringLiteral("11:") + QLatin1String(c.tipo),
                                      QStringLiteral("12:") + QLatin1String(c.tipo)}));
    }
}

// Only the alteration's type reads the credit kind in any letter case: the laws ("90", "91"), the decree's
// credit kind ("94") and the new-source test take it as stored, so a line of no dotation of kind "es" is
// a special credit for its alteration (05) but not for its law or decree, and it brings its source in.
TEST_F(MensalAocTest, OnlyTheAlterationsTypeReadsTheCreditKindInAnyLetterCase) {
    Linha(10, "2001", "0", "es");
    Linha(11, "2001", "1000", "OR", "01");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, 1, '12', '2026-02-10', 10)");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, DOTAC) VALUES (1, 1, 11, 5000)");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList registros; // the alterations' types, the laws and the decree's credit kind
    for (const QString &l : Linhas("AOC0326.txt"))
        if (l.startsWith(u"11") || l.startsWith(u"12"))
            registros << l.left(2) + u':' + l.mid(36, 2);
        else if (l.startsWith(u"94"))
            registros << l.left(2) + u':' + l.mid(29, 1);
        else if (l.startsWith(u"9") && !l.startsWith(u"99"))
            registros << l.left(2);
    EXPECT_EQ(registros, QStringList({"11:16", "12:16", "11:05", "12:05", "94:0"}));
}

// A line of no dotation beside a line of the same action and element with another source brings its source
// in (records of type 16 before the alteration's own) when its credit kind is given and neither special
// nor extraordinary.
TEST_F(MensalAocTest, ANewSourceIsBroughtInOnlyByALineOfAGivenOrdinaryCreditKind) {
    const struct {
        const char *credito; // null: none
        QStringList tipos;
    } casos[] = {
        {"OR", {"11|16", "12|16", "11|01", "12|01"}},
        {"or", {"11|16", "12|16", "11|01", "12|01"}},
        {nullptr, {"11|01", "12|01"}},
        {"ES", {"11|05", "12|05"}},
        {"EX", {"11|11", "12|11"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.credito ? c.credito : "null");
        Exec("DELETE FROM DESALD");
        Exec("DELETE FROM DESDIS");
        Exec("DELETE FROM CADDECRETO");
        Linha(10, "2001", "1000", "OR");
        Linha(11, "2001", "0", QString::fromLatin1(c.credito ? c.credito : ""), "01");
        if (!c.credito)
            Exec("UPDATE DESDIS SET CREDITO = NULL WHERE FICHA = 11");
        Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
        Alteracao(1, 11, "2026-03-05", "100", 3, 1);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        QStringList tipos; // record and type of the alteration's records
        for (const QString &r : Linhas("AOC0326.txt"))
            if (r.startsWith(u"11") || r.startsWith(u"12"))
                tipos << r.left(2) + u'|' + r.mid(36, 2);
        EXPECT_EQ(tipos, c.tipos);
    }
}

TEST_F(MensalAocTest, ASupplementaryLawIsReportedOnlyInItsFirstMonth) {
    Linha(10, "2001", "1000", "OR");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Decreto(2, "8", "2026-04-02", "12", "2026-02-10");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, 1, '12', '2026-02-10', 10)");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    Alteracao(2, 10, "2026-04-02", "100", 3, 2);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}, QStringLiteral("04 - ABRIL")));
    QStringList tipos;
    for (const QString &l : Linhas("AOC0426.txt"))
        tipos << l.left(8);
    EXPECT_EQ(tipos, QStringList({"10000101", "11000101", "12000101", "94000826", "99      "}));
    EXPECT_FALSE(Existe("SUP001226.DOC"));
}

// A plan law's decree is the one of the plan law's own database: the month's alteration under another
// database's decree of the same number reports no plan law.
TEST_F(MensalAocTest, APlanLawIsReportedByAnAlterationOfItsOwnDatabasesDecree) {
    Linha(10, "2001", "1000", "OR");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (2, 110, 10, 1, 'N', '01001', '0001', '04', '122', '2002', '3', '3', '90', '39', '1', '00', "
         "'100', 500, 'OR')");
    Decreto(1, "7", "2026-02-05", "12", "2026-02-10");
    Alteracao(1, 10, "2026-02-05", "200", 3, 1); // database 1's decree 7 altered in February alone
    Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (2, 1, '7', "
         "'2026-03-06', '13', '2026-02-11', 'S')");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (2, 2, 10, '2026-03-06', "
         "50, 3, 1)");
    Exec("INSERT INTO PPA_CADASTRO (DB, LEI, DTLEI, DECRETO, EXERCDECRETO) VALUES (1, '40', '2026-01-15', "
         "'7', '2026')");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_TRUE(PartesDosRegistros("AOC0326.txt", "93", {{0, 8}}).isEmpty());
    EXPECT_FALSE(Existe("PPA004026.DOC"));
}

// A law changing the multi-year plan is reported once, with its companion, when its decree has an
// alteration in the month, it is registered for the exercise and it is not the budget law.
TEST_F(MensalAocTest, APlanLawIsReportedOnceByItsDecreesAlterationOfTheMonth) {
    Linha(10, "2001", "1000", "OR");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Decreto(2, "8", "2026-02-03", "12", "2026-02-10");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    Alteracao(2, 10, "2026-02-03", "10", 3, 2); // decree 8 altered in February alone
    Exec("INSERT INTO PARAMORC (DB, LEI, ANO) VALUES (1, '50', '2026')");
    const struct {
        const char *lei, *data, *decreto, *exercicio;
    } planos[] = {
        {"40", "2026-01-15", "7", "2026"}, // reported
        {"40", "2026-01-15", "7", "2026"}, // the same law twice: once
        {"41", "2026-01-16", "7", "2025"}, // registered for another exercise
        {"50", "2026-01-17", "7", "2026"}, // the budget law
        {"43", "2026-01-18", "8", "2026"}, // its decree not altered in the month
    };
    for (const auto &pl : planos)
        Exec("INSERT INTO PPA_CADASTRO (DB, LEI, DTLEI, DECRETO, EXERCDECRETO) VALUES (1, :L, :D, :K, :E)",
             {{"L", QLatin1String(pl.lei)},
              {"D", QDate::fromString(QLatin1String(pl.data), Qt::ISODate)},
              {"K", QLatin1String(pl.decreto)},
              {"E", QLatin1String(pl.exercicio)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QStringList l = Linhas("AOC0326.txt");
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l.mid(3, 2), QStringList({Reg({"93", "004026", "15012026", Brancos(64), "000004"}),
                                        Reg({"94", "000726", "05032026", "0000000200,00", "1", Brancos(50),
                                             "000005"})}));
    EXPECT_TRUE(Existe("PPA004026.DOC"));
    for (const char *doc : {"PPA004126.DOC", "PPA005026.DOC", "PPA004326.DOC"})
        EXPECT_FALSE(Existe(QLatin1String(doc))) << doc;
}

// The plan laws come as the distinct laws and dates they are: by number as a text ("10" before "9"), then
// by date, whatever their order of registration.
TEST_F(MensalAocTest, PlanLawsComeByNumberThenDate) {
    Linha(10, "2001", "1000", "OR");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    for (const auto &[lei, data] : {std::pair{"9", "2026-01-10"}, std::pair{"40", "2026-03-01"},
                                    std::pair{"40", "2026-01-15"}, std::pair{"10", "2026-02-01"}})
        Exec("INSERT INTO PPA_CADASTRO (DB, LEI, DTLEI, DECRETO, EXERCDECRETO) VALUES (1, :L, :D, '7', '2026')",
             {{"L", QLatin1String(lei)}, {"D", QDate::fromString(QLatin1String(data), Qt::ISODate)}});
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(PartesDosRegistros("AOC0326.txt", "93", {{2, 6}, {8, 8}}),
              QStringList({"001026/01022026", "004026/15012026", "004026/01032026", "000926/10012026"}));
}

// The special-credit laws come as the distinct laws, dates and sums they are, sorted as the database
// sorts its texts: byte by byte in Windows-1252, where the en dash (0x96) comes before the no-break
// space (0xA0), though its Unicode code (U+2013) is the greater.
TEST_F(MensalAocTest, SpecialCreditLawsComeInTheDatabasesOrderOfTheirNumbers) {
    Linha(10, "2001", "0", "ES");
    const QString comEspaco = QString::fromUtf8("12\u00a0A"), comTravessao = QString::fromUtf8("12\u2013A");
    Decreto(1, "7", "2026-03-05", comEspaco, "2026-02-11");
    Alteracao(1, 10, "2026-03-05", "300", 3, 1);
    Decreto(2, "8", "2026-03-06", comTravessao, "2026-02-10");
    Alteracao(2, 10, "2026-03-06", "200", 3, 2);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(PartesDosRegistros("AOC0326.txt", "91", {{2, 6}, {8, 8}, {16, 13}}),
              QStringList({"001226/10022026/0000000200,00", "001226/11022026/0000000300,00"}));
}

// A special-credit law's value is the sum of its decree's positive alterations on special lines: a
// reduction under the same decree takes nothing off it, nor off the decree's value.
TEST_F(MensalAocTest, ASpecialCreditLawsValueSumsItsDecreesPositiveAlterationsAlone) {
    Linha(10, "2001", "0", "ES");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Alteracao(1, 10, "2026-03-05", "300", 3, 1);
    Alteracao(2, 10, "2026-03-06", "-50", 3, 1);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(PartesDosRegistros("AOC0326.txt", "91", {{2, 6}, {8, 8}, {16, 13}}),
              QStringList({"001226/10022026/0000000300,00"}));
    // the decree alike, of special credit (2)
    EXPECT_EQ(PartesDosRegistros("AOC0326.txt", "94", {{2, 6}, {16, 13}, {29, 1}}),
              QStringList({"000726/0000000300,00/2"}));
}

// A reallocation law is reported in every month that has reallocations under its decrees, an earlier
// month's report notwithstanding, and in no month without them.
TEST_F(MensalAocTest, AReallocationLawIsReportedInEveryMonthOfItsReallocations) {
    Linha(10, "2001", "1000", "OR");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI) VALUES (1, 1, '33', '2026-01-20')");
    Decreto(1, "8", "2026-02-09", "33", "2026-01-20", "R");
    Decreto(2, "9", "2026-03-09", "33", "2026-01-20", "R");
    Alteracao(1, 10, "2026-02-09", "40", 9, 1);
    Alteracao(2, 10, "2026-03-09", "70", 9, 2);
    const struct {
        const char *mes, *arquivo;
        bool reportada;
    } meses[] = {{"02 - FEVEREIRO", "AOC0226.txt", true},
                 {"03 - MARÇO", "AOC0326.txt", true},
                 {"04 - ABRIL", "AOC0426.txt", false}};
    for (const auto &m : meses) {
        SCOPED_TRACE(m.mes);
        QFile::remove(Pasta() + QStringLiteral("REA003326.DOC")); // the folder is shared by the months
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}, QString::fromUtf8(m.mes)));
        QStringList leis; // the reallocation laws' records without their line numbers
        for (const QString &l : Linhas(QLatin1String(m.arquivo)))
            if (l.startsWith(u"92"))
                leis << l.left(80);
        // law 33 of 2026 with its date and no authorised share
        EXPECT_EQ(leis, m.reportada ? QStringList({Reg({"92", "003326", "20012026", "0000000000,00", Brancos(51)})})
                                    : QStringList());
        EXPECT_EQ(Existe("REA003326.DOC"), m.reportada);
    }
}

// Only an alteration of kind 9 makes a reallocation: a law whose decree brings the month an alteration of
// kind 8 alone is no reallocation law of the month.
TEST_F(MensalAocTest, OnlyAnAlterationOfKindNineReportsAReallocationLaw) {
    Linha(10, "2001", "1000", "OR");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI) VALUES (1, 1, '33', '2026-01-20')");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI) VALUES (1, 2, '34', '2026-01-21')");
    Decreto(1, "8", "2026-03-09", "33", "2026-01-20", "R");
    Decreto(2, "9", "2026-03-10", "34", "2026-01-21", "R");
    Alteracao(1, 10, "2026-03-09", "40", 8, 1);
    Alteracao(2, 10, "2026-03-10", "70", 9, 2);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(PartesDosRegistros("AOC0326.txt", "92", {{2, 6}, {8, 8}}), QStringList({"003426/21012026"}));
    EXPECT_TRUE(Existe("REA003426.DOC"));
    EXPECT_FALSE(Existe("REA003326.DOC"));
}

// The supplementary ("90") and reallocation ("92") laws are one record per law and date: two authorising
// rows of one law and date with different shares of the budget are still the one law.
TEST_F(MensalAocTest, TwoAuthorisingRowsOfOneLawAndDateAreOneLawRecord) {
    Linha(10, "2001", "1000", "OR");
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, DOTAC) VALUES (1, 1, 10, 5000)");
    for (const char *a : {"1, '12', '2026-02-10', 10", "2, '12', '2026-02-10', 20", "3, '33', '2026-01-20', 5",
                          "4, '33', '2026-01-20', 7"})
        Exec(QStringLiteral("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, %1)")
                 .arg(QLatin1String(a)));
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Decreto(2, "8", "2026-03-09", "33", "2026-01-20", "R");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    Alteracao(2, 10, "2026-03-09", "40", 9, 2);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList leis; // record type, law field and date
    for (const QString &l : Linhas("AOC0326.txt"))
        if (l.startsWith(u"90") || l.startsWith(u"92"))
            leis << l.left(16);
    EXPECT_EQ(leis, QStringList({"9000122610022026", "9200332620012026"}));
}

TEST_F(MensalAocTest, AnEntityOtherThanTheCityHallWritesOnlyTheTrailer) {
    Exec("UPDATE TABEMPRESA SET TIPO = 2 WHERE EMPRESA = 1");
    Linha(10, "2001", "1000", "OR");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Saida("AOC0326.txt"), QByteArray("99") + QByteArray(78, ' ') + "000001\r\n");
    EXPECT_FALSE(Existe("DEC000726.DOC"));
}

// The city hall's file takes the alterations of every entity: a line is the budget's program, court organ,
// unit, function, sub-function and action, so the fund (41) that shares the city hall's organ 1 adds its
// dotation and alteration to the city hall's line and its element's balances, while the council (organ
// 2) has a line of its own under its court code. The day's numbering runs across both lines.
TEST_F(MensalAocTest, TheCityHallsFileTakesEveryEntitysAlterationsUnderTheirCourtOrgan) {
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, "
         "5)");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 2, 'CAMARA MUNICIPAL', 2, "
         "2)");
    Linha(10, "2001", "1000", "OR");
    Linha(11, "2001", "300", "OR");
    Linha(12, "2001", "500", "OR");
    Exec("UPDATE DESDIS SET EMPRESA = 41 WHERE FICHA = 11");
    Exec("UPDATE DESDIS SET EMPRESA = 2 WHERE FICHA = 12");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    Alteracao(2, 11, "2026-03-05", "50", 3, 1);
    Alteracao(3, 12, "2026-03-05", "70", 3, 1);
    const QString camara = QStringLiteral("0001") + "02" + "01" + "04" + "122" + "2001";
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Linhas("AOC0326.txt"),
              QStringList({
                  Reg({"10", kChave, "0000001300,00", "0000001550,00", Brancos(35), "000001"}),
                  Reg({"11", kChave, "339039", "05032026", "001", "01", "0000000200,00", "0000001300,00",
                       "0000001500,00", Brancos(3), "000002"}),
                  Reg({"12", kChave, "339039", "05032026", "001", "01", "100", "0000000200,00",
                       "0000001300,00", "0000001500,00", "000003"}),
                  Reg({"11", kChave, "339039", "05032026", "002", "01", "0000000050,00", "0000001500,00",
                       "0000001550,00", Brancos(3), "000004"}),
                  Reg({"12", kChave, "339039", "05032026", "002", "01", "100", "0000000050,00",
                       "0000001500,00", "0000001550,00", "000005"}),
                  Reg({"10", camara, "0000000500,00", "0000000570,00", Brancos(35), "000006"}),
                  Reg({"11", camara, "339039", "05032026", "003", "01", "0000000070,00", "0000000500,00",
                       "0000000570,00", Brancos(3), "000007"}),
                  Reg({"12", camara, "339039", "05032026", "003", "01", "100", "0000000070,00",
                       "0000000500,00", "0000000570,00", "000008"}),
                  Reg({"94", "000726", "05032026", "0000000320,00", "1", Brancos(50), "000009"}),
                  Trailer(78, 10),
              }));
}

TEST_F(MensalAocTest, TheNumberInTheDayRunsAcrossLinesAndLongCodesAreReported) {
    // Two lines altered on the same day, the second with source 1 + 500; a law of five digits; a
    // reallocation law reported every month; a special credit on a line without dotation.
    Linha(10, "2001", "1000", "OR");
    Linha(11, "2002", "500", "OR", "500");
    Linha(12, "2003", "0", "ES");
    Decreto(1, "7", "2026-03-05", "12345", "2026-03-01");
    Decreto(2, "8", "2026-03-09", "33", "2026-01-20", "R");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI) VALUES (1, 2, '33', '2026-01-20')");
    Alteracao(1, 10, "2026-03-05", "100", 3, 1);
    Alteracao(2, 11, "2026-03-05", "-50", 1, 1);
    Alteracao(3, 10, "2026-03-09", "70", 9, 2);
    Alteracao(4, 12, "2026-03-05", "300", 2, 1);
    Alteracao(5, 10, "2026-02-10", "25", 3, 1); // February: in the balance before the month
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QStringList l = Linhas("AOC0326.txt");
    QStringList resumo; // record, action, date, number in the day, type
    for (const QString &r : l) {
        EXPECT_EQ(r.size(), 86) << r.toStdString();
        resumo << (r.startsWith(u"1") ? r.left(2) + u'|' + r.mid(15, 4) +
                                            (r.startsWith(u"10") ? QString()
                                                                 : u'|' + r.mid(25, 8) + u'|' + r.mid(33, 3) +
                                                                       u'|' + r.mid(36, 2))
                                      : r.left(8));
    }
    EXPECT_EQ(resumo, QStringList({"10|2001", "11|2001|05032026|001|01", "12|2001|05032026|001|01",
                                   "11|2001|09032026|001|15", "12|2001|09032026|001|15", "10|2002",
                                   "11|2002|05032026|001|09", "12|2002|05032026|001|09", "10|2003",
                                   "11|2003|05032026|002|06", "12|2003|05032026|002|06", "91123452",
                                   "92003326", "94000726", "99      "}));
    // Balances of action 2001: dotation 1000 and February's 25 before, then March's 100 and 70.
    EXPECT_EQ(l[0].mid(19, 26), "0000001025,000000001195,00");
    EXPECT_EQ(l[6].mid(38, 13), "0000000050,00") << "a reduction's value is positive";
    EXPECT_EQ(l[7].mid(38, 3), "150") << "1 + 500 keeps its first three digits";
    EXPECT_TRUE(Existe("ESP1234526.DOC"));
    EXPECT_TRUE(Existe("REA003326.DOC"));
    auto excesso = [](int linha, const char *campo, int posicao, int tamanho, const char *valor,
                      const char *gravado) {
        return QStringLiteral(
                   "TAM.AOC|E|AOC0326.txt|%1|Arquivo AOC0326.txt, linha %1, campo \"%2\" (posição %3) "
                   "(tipo N, tamanho %4): o valor \"%5\" não cabe no campo e foi gravado como \"%6\".")
            .arg(linha)
            .arg(QLatin1String(campo))
            .arg(posicao)
            .arg(tamanho)
            .arg(QLatin1String(valor), QLatin1String(gravado));
    };
    EXPECT_EQ(Log(*g), QStringList({excesso(8, "fonte", 39, 3, "1500", "150"),
                                    excesso(12, "lei", 3, 6, "1234526", "123452")}));
}

// The older exercises' reallocation laws: the laws marked LEI_REMANEJAMENTO (any case) and the
// additional ones, each in every month with a kind-9 alteration under any decree, until a decree of the
// law itself had one in an earlier month.
class MensalAocRemanejamentoTest : public MensalAocTest {
protected:
    void SetUp() override {
        MensalAocTest::SetUp();
        Linha(10, "2001", "1000", "OR");
        Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, LEI_REMANEJAMENTO) VALUES "
             "(1, 1, '20', '2026-01-05', 's')");
        Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, LEI_REMANEJAMENTO) VALUES "
             "(1, 2, '21', '2026-01-06', 'S')");
        Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI) VALUES (1, 3, '172', '2020-04-15')");
        Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI) VALUES (1, 4, '33', '2026-01-20')");
        // law 21 had its own reallocation in February; March's is under law 33, not marked
        Decreto(1, "5", "2026-02-03", "21", "2026-01-06");
        Decreto(2, "8", "2026-03-09", "33", "2026-01-20");
        Alteracao(1, 10, "2026-02-03", "10", 9, 1);
        Alteracao(2, 10, "2026-03-09", "70", 9, 2);
    }
    QStringList Leis(const TOpcoesAOC &o) {
        auto g = NovoMensal();
        g->RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("AOC"),
                            [p = g.get(), o](const QString &mes) { GeraMensalAOC(*p, mes, o); });
        EXPECT_TRUE(GeraMensal(*g, {"AOC"}));
        QStringList leis;
        for (const QString &l : Linhas("AOC0326.txt"))
            if (l.startsWith(u'9'))
                leis << l.left(16);
        return leis;
    }
};

TEST_F(MensalAocRemanejamentoTest, MarkedAndAdditionalLawsInAMonthOfReallocations) {
    TOpcoesAOC o;
    o.RemanejamentoR = false;
    o.RemanejamentoPelaMarca = true;
    // 20 (marked in lower case), 172 of 15/04/2020 (additional), not 21 (February) nor 33 (unmarked)
    const QString fim = QStringLiteral("99") + Brancos(14);
    EXPECT_EQ(Leis(o), QStringList({"92" "017220" "15042020", "92" "002026" "05012026", fim}));
    EXPECT_TRUE(Existe("REA017220.DOC"));
    EXPECT_TRUE(Existe("REA002026.DOC"));
    EXPECT_FALSE(Existe("REA002126.DOC"));
    EXPECT_FALSE(Existe("REA003326.DOC"));
    // the additional laws are a setting: without them 172 is an ordinary law
    o.RemanejamentoAdicionais.clear();
    EXPECT_EQ(Leis(o), QStringList({"92" "002026" "05012026", fim}));
    // today's rule: the law whose own decree reallocated in the month
    o = TOpcoesAOC();
    o.RemanejamentoR = false;
    EXPECT_EQ(Leis(o), QStringList({"92" "003326" "20012026", fim}));
}

TEST_F(MensalAocTest, ASupplementaryLawDatedBeforeTheExerciseTakesItsAuthorisationsDate) {
    // law 45 of 2022, an earlier exercise: today's rule reports only laws of the exercise
    Linha(10, "2001", "1000", "OR");
    Decreto(1, "7", "2026-03-05", "45", "2022-06-30");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI) VALUES (1, 1, '45', '2022-06-30')");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    auto padrao = NovoMensal();
    ASSERT_TRUE(GeraMensal(*padrao, {"AOC"}));
    EXPECT_EQ(Linhas("AOC0326.txt").value(3).left(8), "94000726");
    EXPECT_FALSE(Existe("SUP004522.DOC"));
    TOpcoesAOC o;
    o.AutorizacaoDoExercicio = false;
    auto g = NovoMensal();
    g->RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("AOC"),
                        [p = g.get(), o](const QString &mes) { GeraMensalAOC(*p, mes, o); });
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QStringList l = Linhas("AOC0326.txt");
    ASSERT_EQ(l.size(), 6) << l.join("\n").toStdString();
    EXPECT_EQ(l[3], Reg({"90", "004522", "30062022", "0000000000,00", Brancos(51), "000004"}));
    EXPECT_EQ(l[4].left(8), "94000726");
    EXPECT_TRUE(Existe("SUP004522.DOC"));
    EXPECT_TRUE(Saida("SUP004522.DOC").isEmpty());
}


// The law of "90" is dated by its authorising row (AUTORCAM), which must fall in the exercise; the date
// its decrees carry does not count.
TEST_F(MensalAocTest, ASupplementaryLawIsDatedByItsAuthorisationInTheExercise) {
    const struct {
        const char *dtLeiDecreto, *dtLeiAutorizacao;
        QString lei; // the "90" record's start, empty: none
    } casos[] = {
        {"2025-12-20", "2026-02-10", QStringLiteral("90" "001226" "10022026")},
        {"2026-02-10", "2025-12-30", QString()},
        {"2026-02-11", "2026-02-10", QStringLiteral("90" "001226" "10022026")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dtLeiAutorizacao);
        Exec("DELETE FROM DESALD");
        Exec("DELETE FROM DESDIS");
        Exec("DELETE FROM CADDECRETO");
        Exec("DELETE FROM AUTORCAM");
        Linha(10, "2001", "1000", "OR");
        Decreto(1, "7", "2026-03-05", "12", QLatin1String(c.dtLeiDecreto));
        Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI) VALUES (1, 1, '12', :DL)",
             {{"DL", QDate::fromString(QLatin1String(c.dtLeiAutorizacao), Qt::ISODate)}});
        Alteracao(1, 10, "2026-03-05", "200", 3, 1);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        QStringList leis;
        for (const QString &l : Linhas("AOC0326.txt"))
            if (l.startsWith(u"90"))
                leis << l.left(16);
        EXPECT_EQ(leis, c.lei.isEmpty() ? QStringList() : QStringList({c.lei}));
        EXPECT_EQ(Existe("SUP001226.DOC"), !c.lei.isEmpty());
        if (Existe("SUP001226.DOC"))
            QFile::remove(Pasta() + "SUP001226.DOC");
    }
}

// The balances around an alteration ("11" and "12") take the dotation and the alterations of every line
// of its action and element (and source), an extra-budgetary one too; the action's own balances ("10")
// only those of its budgetary lines.
TEST_F(MensalAocTest, TheBalancesAroundAnAlterationTakeEveryLineOfItsElement) {
    Linha(10, "2001", "1000", "OR");
    Linha(20, "2001", "400", "OR");
    Exec("UPDATE DESDIS SET EXTRA = 'S' WHERE FICHA = 20");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    // the extra-budgetary line: 60 earlier in the month, 15 in February (another month: not counted)
    Alteracao(1, 20, "2026-03-02", "60", 3, 1);
    Alteracao(2, 20, "2026-02-02", "15", 3, 1);
    Alteracao(3, 10, "2026-03-05", "200", 3, 1);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QStringList l = Linhas("AOC0326.txt");
    ASSERT_GE(l.size(), 3) << l.join("\n").toStdString();
    // "10": the budgetary line alone, 1000 before and 1200 after
    EXPECT_EQ(l[0], Reg({"10", kChave, "0000001000,00", "0000001200,00", Brancos(35), "000001"}));
    // 1000 + 400 + 60 before the alteration, + 200 after it
    EXPECT_EQ(l[1], Reg({"11", kChave, "339039", "05032026", "001", "01", "0000000200,00", "0000001460,00",
                         "0000001660,00", Brancos(3), "000002"}));
    EXPECT_EQ(l[2], Reg({"12", kChave, "339039", "05032026", "001", "01", "100", "0000000200,00",
                         "0000001460,00", "0000001660,00", "000003"}));
}


// Whether an alteration of a line of no dotation brings a new source in is told by every line of its
// action and element, an extra-budgetary one too: one of its source with a dotation, one of another
// source, and an earlier alteration under another decree on one of its source with no dotation.
TEST_F(MensalAocTest, ANewSourceIsToldByEveryLineOfItsElement) {
    const struct {
        const char *caso;
        const char *fonteExtra, *dotacExtra; // the extra-budgetary line of the same action and element
        bool outraFonteOrcamentaria;         // a budgetary line of source 00 with a dotation
        bool alteracaoAnteriorNaExtra;       // an alteration of 1 March under decree 2 on that line
        bool inclui;
        bool anteriorSemData = false; // that alteration without a date: it is not earlier
    } casos[] = {
        {"same source with a dotation", "01", "300", true, false, false},
        {"the only other source", "00", "1000", false, false, true},
        {"same source altered earlier", "01", "0", true, true, false},
        {"same source altered on no date", "01", "0", true, true, true, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Exec("DELETE FROM DESALD");
        Exec("DELETE FROM DESDIS");
        Exec("DELETE FROM CADDECRETO");
        if (c.outraFonteOrcamentaria)
            Linha(10, "2001", "1000", "OR");
        Linha(11, "2001", "0", "OR", "01");
        Linha(20, "2001", QLatin1String(c.dotacExtra), "OR", QLatin1String(c.fonteExtra));
        Exec("UPDATE DESDIS SET EXTRA = 'S' WHERE FICHA = 20");
        Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
        Decreto(2, "6", "2026-03-01", "12", "2026-02-10");
        if (c.alteracaoAnteriorNaExtra && c.anteriorSemData)
            Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 2, 20, NULL, 10, 3, "
                 "2)");
        else if (c.alteracaoAnteriorNaExtra)
            Alteracao(2, 20, "2026-03-01", "10", 3, 2);
        Alteracao(5, 11, "2026-03-05", "100", 3, 1);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        QStringList tipos; // record and type of the alteration's records
        for (const QString &r : Linhas("AOC0326.txt"))
            if (r.startsWith(u"11") || r.startsWith(u"12"))
                tipos << r.left(2) + u'|' + r.mid(36, 2);
        EXPECT_EQ(tipos, c.inclui ? QStringList({"11|16", "12|16", "11|01", "12|01"})
                                  : QStringList({"11|01", "12|01"}));
    }
}


// A line of the same action, category, group and modality but of another element (339030) is of
// another element: it is in neither the balances around an alteration ("11", "12") nor the test of a new
// source (its other source with a dotation brings none in).
TEST_F(MensalAocTest, ALineOfAnotherElementOfTheSameModalityIsNotOfTheElement) {
    const auto linha30 = [this](int ficha, const char *dotac, const char *fonte) {
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                            "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                            "VINGRUPO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, 'N', '01001', '0001', '04', '122', "
                            "'2001', '3', '3', '90', '30', '1', :FON, '100', %2, 'OR')")
                 .arg(ficha)
                 .arg(QLatin1String(dotac)),
             {{"FON", QLatin1String(fonte)}});
    };
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    {
        SCOPED_TRACE("balances");
        Linha(10, "2001", "1000", "OR");
        linha30(11, "500", "00");
        Alteracao(1, 10, "2026-03-05", "200", 3, 1);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        const QStringList l = Linhas("AOC0326.txt");
        ASSERT_GE(l.size(), 3) << l.join("\n").toStdString();
        EXPECT_EQ(l[1], Reg({"11", kChave, "339039", "05032026", "001", "01", "0000000200,00", "0000001000,00",
                             "0000001200,00", Brancos(3), "000002"}));
        EXPECT_EQ(l[2], Reg({"12", kChave, "339039", "05032026", "001", "01", "100", "0000000200,00",
                             "0000001000,00", "0000001200,00", "000003"}));
    }
    {
        SCOPED_TRACE("new source");
        Exec("DELETE FROM DESALD");
        Exec("DELETE FROM DESDIS");
        Linha(10, "2001", "0", "OR", "01");
        linha30(11, "1000", "00");
        Alteracao(1, 10, "2026-03-05", "100", 3, 1);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        QStringList tipos;
        for (const QString &r : Linhas("AOC0326.txt"))
            if (r.startsWith(u"11") || r.startsWith(u"12"))
                tipos << r.left(2) + u'|' + r.mid(36, 2);
        EXPECT_EQ(tipos, QStringList({"11|01", "12|01"}));
    }
}

// A line's number is unique within its entity column (DB) only: each alteration belongs to the line of
// its own DB.
TEST_F(MensalAocTest, EachAlterationBelongsToTheLineOfItsOwnDatabaseColumn) {
    Linha(10, "2001", "1000", "OR");
    Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, SUBFUNCAO, "
         "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, VINGRUPO, DOTAC, CREDITO) "
         "VALUES (2, 11, 10, 1, 'N', '01001', '0001', '04', '122', '2002', '3', '3', '90', '39', '1', '00', "
         "'100', 500, 'OR')");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (2, 1, '8', "
         "'2026-03-06', '13', '2026-02-11', 'S')");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (2, 2, 10, '2026-03-06', 50, "
         "3, 1)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    const QString chave2002 = QStringLiteral("0001") + "01" + "01" + "04" + "122" + "2002";
    QStringList acoes; // the actions' records and the alterations' values and balances
    for (const QString &r : Linhas("AOC0326.txt"))
        if (r.startsWith(u"10"))
            acoes << r.left(45);
        else if (r.startsWith(u"11"))
            acoes << r.left(19) + u'|' + r.mid(38, 39);
    EXPECT_EQ(acoes, QStringList({"10" + kChave + "0000001000,000000001200,00",
                                  "11" + kChave + "|0000000200,000000001000,000000001200,00",
                                  "10" + chave2002 + "0000000500,000000000550,00",
                                  "11" + chave2002 + "|0000000050,000000000500,000000000550,00"}));
}

// A decree is its database's own: the decree of one key in two databases is two decrees, each valued by
// its own alterations, and so is the special credit's law of each ("94" and "91").
TEST_F(MensalAocTest, ADecreeAndItsLawAreValuedByTheAlterationsOfTheirOwnDatabase) {
    Linha(10, "2001", "1000", "OR");
    Linha(20, "2003", "0", "ES");
    for (const char *ficha :
         {"(2, 11, 10, 1, 'N', '01001', '0001', '04', '122', '2002', '3', '3', '90', '39', "
          "'1', '00', '100', 500, 'OR')",
          "(2, 21, 20, 1, 'N', '01001', '0001', '04', '122', '2004', '3', '3', '90', '39', "
          "'1', '00', '100', 0, 'ES')"})
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                 "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                 "VINGRUPO, DOTAC, CREDITO) VALUES ") +
             QLatin1String(ficha));
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (2, 1, '8', "
         "'2026-03-06', '13', '2026-02-11', 'S')");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    Alteracao(3, 20, "2026-03-05", "100", 3, 1);
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (2, 2, 10, '2026-03-06', "
         "50, 3, 1)");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (2, 4, 20, '2026-03-06', "
         "30, 3, 1)");
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList atos; // law or decree, its date and its value
    for (const QString &r : Linhas("AOC0326.txt"))
        if (r.startsWith(u"91") || r.startsWith(u"94"))
            atos << r.left(2 + 6 + 8 + 13);
    EXPECT_EQ(atos, QStringList({Reg({"91", "001226", "10022026", "0000000100,00"}),
                                 Reg({"91", "001326", "11022026", "0000000030,00"}),
                                 Reg({"94", "000726", "05032026", "0000000300,00"}),
                                 Reg({"94", "000826", "06032026", "0000000080,00"})}));
}

// An alteration under another decree dated no later holds a new source back: of two decrees of one day
// on the zero-dotation line of a new source neither brings the source in; of two on following days the
// first does, and the second is held back by it.
TEST_F(MensalAocTest, ANewSourceIsHeldBackByAnotherDecreesAlterationOfADayNoLater) {
    const struct {
        const char *segundoDia;
        QStringList tipos;
    } casos[] = {{"2026-03-05", {"01", "01"}}, {"2026-03-06", {"16", "01", "01"}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.segundoDia);
        Exec("DELETE FROM DESALD");
        Exec("DELETE FROM CADDECRETO");
        Exec("DELETE FROM DESDIS");
        Linha(10, "2001", "1000", "OR");
        Linha(11, "2001", "0", "OR", QStringLiteral("01"));
        Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
        Decreto(2, "8", QLatin1String(c.segundoDia), "12", "2026-02-10");
        Alteracao(1, 11, "2026-03-05", "200", 3, 1);
        Alteracao(2, 11, QLatin1String(c.segundoDia), "100", 3, 2);
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        EXPECT_EQ(PartesDosRegistros("AOC0326.txt", "11", {{36, 2}}), c.tipos);
    }
}

// The budget law itself authorises no supplementary or special credit: a supplementation and a special
// credit under a decree of the budget law report the decree alone.
TEST_F(MensalAocTest, TheBudgetLawIsNoLawOfSupplementaryOrSpecialCredits) {
    Exec("INSERT INTO PARAMORC (DB, LEI, ANO) VALUES (1, '12', '2026')");
    Linha(10, "2001", "1000", "OR");
    Linha(11, "2002", "0", "ES");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Exec("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, 1, '12', '2026-02-10', 10)");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    Alteracao(2, 11, "2026-03-05", "50", 3, 1);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList atos;
    for (const QString &l : Linhas("AOC0326.txt"))
        if (l.startsWith(u'9'))
            atos << l.left(8);
    EXPECT_EQ(atos, QStringList({"94000726", "99      "}));
    EXPECT_FALSE(Existe("SUP001226.DOC"));
    EXPECT_FALSE(Existe("ESP001226.DOC"));
}

// A budget line whose unit has no row is left out of the action records: its alteration has no records
// of its own, while its decree is valued by every alteration under it all the same.
TEST_F(MensalAocTest, ALineOfAnUnregisteredUnitIsLeftOut) {
    Linha(10, "2001", "1000", "OR");
    Linha(12, "2001", "500", "OR");
    Exec("UPDATE DESDIS SET CODLO = '09009' WHERE FICHA = 12");
    Decreto(1, "7", "2026-03-05", "12", "2026-02-10");
    Alteracao(1, 10, "2026-03-05", "200", 3, 1);
    Alteracao(2, 12, "2026-03-05", "70", 3, 1);
    auto g = NovoMensal();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Linhas("AOC0326.txt"),
              QStringList({
                  Reg({"10", kChave, "0000001000,00", "0000001200,00", Brancos(35), "000001"}),
                  Reg({"11", kChave, "339039", "05032026", "001", "01", "0000000200,00", "0000001000,00",
                       "0000001200,00", Brancos(3), "000002"}),
                  Reg({"12", kChave, "339039", "05032026", "001", "01", "100", "0000000200,00",
                       "0000001000,00", "0000001200,00", "000003"}),
                  Reg({"94", "000726", "05032026", "0000000270,00", "1", Brancos(50), "000004"}),
                  Trailer(78, 5),
              }));
}

} // namespace
