// The 2025 budget-alterations file AOC: the authorising laws of supplementary credits and reallocations
// one record per law, date and authorised value; the credit kinds of the lines read in any letter case
// for an alteration's type and as stored for the laws and decrees.
#include "generation/year2025/Fixture2025.h"

#include <algorithm>

namespace {

class Alteracoes2025Test : public Teste2025Base {
protected:
    void SetUp() override {
        Teste2025Base::SetUp();
        Exec("DELETE FROM DESORC");
        Exec("DELETE FROM AUTORCAM");
        Exec("DELETE FROM CADDECRETO");
        Exec("DELETE FROM DESALD");
    }
    // A budget line of the city hall's unit 01 (program 0001, 04.122, project 2001, element 339039,
    // source group 1 with the code `fonte`, binding group 100) with its dotation and credit kind.
    void Linha(int ficha, const QString &dotac, const QString &credito, const QString &fonte = QStringLiteral("00")) {
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                 "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                 "VINGRUPO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, 'N', '01001', '0001', '04', '122', "
                 "'2001', '3', '3', '90', '39', '1', :FON, '100', %2, :CR)")
                 .arg(ficha)
                 .arg(dotac),
             {{"CR", credito}, {"FON", fonte}});
    }
    void Decreto(int decreto, const QString &numero, const QString &data, const QString &lei) {
        Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, :D, :N, "
             ":DT, :L, '2025-01-20', 'S')",
             {{"D", decreto}, {"N", numero}, {"DT", QDate::fromString(data, Qt::ISODate)}, {"L", lei}});
    }
    void Alteracao(int nlanc, int ficha, const QString &data, const QString &valor, int ie, int decreto) {
        Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, %1, "
                            "%2, :DT, %3, %4, %5)")
                 .arg(nlanc)
                 .arg(ficha)
                 .arg(valor)
                 .arg(ie)
                 .arg(decreto),
             {{"DT", QDate::fromString(data, Qt::ISODate)}});
    }
    void Autorizacao(int pk, const QString &lei, const QString &percentual) {
        Exec(QStringLiteral("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, %1, :L, "
                            "'2025-01-20', %2)")
                 .arg(pk)
                 .arg(percentual),
             {{"L", lei}});
    }
    // The records of the types `tipos` without their sequence, sorted.
    QStringList Registros(const QStringList &tipos) const {
        QStringList out;
        for (const QString &r : Linhas("AOC0325.txt"))
            if (tipos.contains(r.left(2)))
                out << r.left(r.size() - 6);
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Law 33 authorises 10% and, by a second row of the same date, 5% of a budget of 1000,00: each share is a
// record of the law among the supplementary credits ("90", a credit of kind 3 in March) and among the
// reallocations ("92", a reallocation of kind 9 in March).
TEST_F(Alteracoes2025Test, ALawOfTwoAuthorisedSharesIsARecordForEachShare) {
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, EMPRESA, DOTAC) VALUES (1, 1, 10, 1, 1000)");
    Linha(10, "1000", "OR");
    Linha(11, "500", "OR");
    Autorizacao(1, "33", "10");
    Autorizacao(2, "33", "5");
    Decreto(1, "7", "2025-03-05", "33");
    Decreto(2, "8", "2025-03-09", "33");
    Alteracao(1, 10, "2025-03-05", "200", 3, 1);
    Alteracao(2, 10, "2025-03-09", "50", 9, 2);
    Alteracao(3, 11, "2025-03-09", "-50", 9, 2);
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    EXPECT_EQ(Registros({"90", "92"}),
              QStringList({Reg({"90", "003325", "20012025", "0000000050,00", Brancos(51)}),
                           Reg({"90", "003325", "20012025", "0000000100,00", Brancos(51)}),
                           Reg({"92", "003325", "20012025", "0000000050,00", Brancos(51)}),
                           Reg({"92", "003325", "20012025", "0000000100,00", Brancos(51)})}));
}

// Three lines of no dotation, of the credit kinds "or", "es" and blank, each supplemented in March
// under a decree of its own law. An alteration's type reads the kind in any letter case, a blank kind as
// none: the "or" and the blank line are ordinary ("01"), the "es" line a first special credit ("05").
// The laws and the decrees' credit kind read the kinds as stored: no law of supplementary ("90") or
// special credit ("91"), and each decree of the credit kind "0".
TEST_F(Alteracoes2025Test, TheLawsAndDecreesReadTheCreditKindsAsStoredTheTypesInAnyLetterCase) {
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, EMPRESA, DOTAC) VALUES (1, 1, 10, 1, 1000)");
    Linha(10, "1000", "OR"); // the element's line with dotation: none of the others brings in a source
    Linha(11, "0", "or");
    Linha(12, "0", "es");
    Linha(13, "0", " ");
    const struct {
        int ficha;
        const char *lei, *numero, *data, *valor;
    } creditos[] = {{11, "40", "7", "2025-03-05", "200"},
                    {12, "41", "8", "2025-03-06", "300"},
                    {13, "42", "9", "2025-03-07", "100"}};
    int n = 0;
    for (const auto &c : creditos) {
        ++n;
        Autorizacao(n, QLatin1String(c.lei), "10");
        Decreto(n, QLatin1String(c.numero), QLatin1String(c.data), QLatin1String(c.lei));
        Alteracao(n, c.ficha, QLatin1String(c.data), QLatin1String(c.valor), 3, n);
    }
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList tipos;
    for (const QString &r : Linhas("AOC0325.txt"))
        if (r.startsWith(u"11"))
            tipos << r.mid(25, 8) + u'|' + r.mid(36, 2);
    EXPECT_EQ(tipos, QStringList({"05032025|01", "06032025|05", "07032025|01"}));
    EXPECT_EQ(Registros({"90", "91", "92", "93"}), QStringList());
    EXPECT_EQ(Registros({"94"}), QStringList({Reg({"94", "000725", "05032025", "0000000200,00", "0", Brancos(50)}),
                                              Reg({"94", "000825", "06032025", "0000000300,00", "0", Brancos(50)}),
                                              Reg({"94", "000925", "07032025", "0000000100,00", "0", Brancos(50)})}));
}

// A special credit of 200,00 on a line of no dotation of source 1/500 whose credit kind is stored "es": the
// new-source test leaves out only the kinds "ES" and "EX" as stored, so the line brings its source into
// the element (which has a line of source 1/00 with dotation): an "11" of type 16 comes first, then the
// credit's own "11", a first special credit for its type ("05").
TEST_F(Alteracoes2025Test, ALineOfTheCreditKindEsInSmallLettersBringsInANewSource) {
    Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, EMPRESA, DOTAC) VALUES (1, 1, 10, 1, 1000)");
    Linha(10, "1000", "OR");
    Linha(11, "0", "es", "500");
    Decreto(1, "7", "2025-03-05", "40");
    Alteracao(1, 11, "2025-03-05", "200", 3, 1);
    auto g = Novo2025();
    ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
    QStringList tipos;
    for (const QString &r : Linhas("AOC0325.txt"))
        if (r.startsWith(u"11"))
            tipos << r.mid(25, 8) + u'|' + r.mid(33, 3) + u'|' + r.mid(36, 2);
    EXPECT_EQ(tipos, QStringList({"05032025|001|16", "05032025|001|05"}));
}

} // namespace
