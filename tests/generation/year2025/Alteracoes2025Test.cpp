// The 2025 budget-alterations file AOC: the authorising laws of supplementary credits and reallocations
// one record per law, date and authorised value; the credit kinds of the lines read in any letter case
// for an alteration's type and as stored for the laws, the decrees and the new-source test.
#include "generation/year2025/Fixture2025.h"

#include <QFile>
#include <QFileInfo>

namespace {

class Alteracoes2025Test : public Teste2025Base {};

TEST_F(Alteracoes2025Test, ALawOfTwoAuthorisedSharesIsARecordForEachShare) {
    ConfereAocLeiDeDuasParcelas([this] { return Novo2025(); }, 2025);
}

TEST_F(Alteracoes2025Test, TheLawsAndDecreesReadTheCreditKindsAsStoredTheTypesInAnyLetterCase) {
    ConfereAocCreditosComoGravados([this] { return Novo2025(); }, 2025);
}

TEST_F(Alteracoes2025Test, ALineOfTheCreditKindEsInSmallLettersBringsInANewSource) {
    ConfereAocNovaFonteDeCreditoEs([this] { return Novo2025(); }, 2025);
}

// Alterations of one action of March 2025, numbered within their date (day 5: 1 to 3, day 6 again from 1):
// an annulment of kind 1 is type 09 with its amount unsigned; reallocations (kind 9) under an R decree are
// 15 and 14, under a T decree 15 and 09; a first special credit is 05. The special credit's law 42 is a
// supplementary law (90, its SUP file, blanks) and a special-credit law (91, its ESP file, zeros), its
// decree 9 a record 94. In April the same law has no record 90 or 91, and the line's second special credit
// is type 01, as the line has an alteration of an earlier month. A chosen entity not of type 1 writes
// the trailer alone.
TEST_F(Alteracoes2025Test, TypesNumbersLawsAndDecreesOfTheMonthsAlterations) {
    AocOrcamento(2025);
    AocLinha(10, "1000", "OR");
    AocLinha(11, "0", "ES");
    AocLinha(12, "500", "OR");
    AocAutorizacao(1, "42", "10");
    AocDecreto(1, "7", 5, "40");
    AocDecreto(2, "8", 5, "41");
    AocDecreto(3, "9", 6, "42");
    Exec("UPDATE CADDECRETO SET TIPOMOV = 'R' WHERE DECRETO = 1");
    Exec("UPDATE CADDECRETO SET TIPOMOV = 'T' WHERE DECRETO = 2");
    AocAlteracao(1, 10, 5, "-30", 1, 3);
    AocAlteracao(2, 10, 5, "40", 9, 1);
    AocAlteracao(3, 12, 5, "-40", 9, 1);
    AocAlteracao(4, 10, 6, "25", 9, 2);
    AocAlteracao(5, 12, 6, "-25", 9, 2);
    AocAlteracao(6, 11, 6, "200", 3, 3);
    {
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        EXPECT_EQ(AocTipos(), QStringList({"05032025|001|09", "05032025|002|15", "05032025|003|14",
                                           "06032025|001|15", "06032025|002|09", "06032025|003|05"}));
        QStringList valores;
        for (const QString &r : Linhas(AocArquivo()))
            if (r.startsWith(u"11"))
                valores << r.mid(38, 13);
        EXPECT_EQ(valores.value(0), "0000000030,00");
        EXPECT_EQ(AocRegistros({"90", "91", "92", "93", "94"}),
                  QStringList({Reg({"90", "004225", "20012025", "0000000100,00", Brancos(51)}),
                               Reg({"91", "004225", "20012025", "0000000200,00", Zeros(51)}),
                               Reg({"94", "000925", "06032025", "0000000200,00", "1", Brancos(50)})}));
        EXPECT_TRUE(QFileInfo::exists(Pasta() + "SUP004225.DOC"));
        EXPECT_TRUE(QFileInfo::exists(Pasta() + "ESP004225.DOC"));
        EXPECT_TRUE(QFileInfo::exists(Pasta() + "DEC000925.DOC"));
    }
    QFile::remove(Pasta() + "SUP004225.DOC");
    QFile::remove(Pasta() + "ESP004225.DOC");
    Exec("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, 7, 11, '2025-04-02', 50, 3, 3)");
    {
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}, QStringLiteral("04 - ABRIL")));
        QStringList tipos, leis;
        for (const QString &r : Linhas("AOC0425.txt")) {
            if (r.startsWith(u"11"))
                tipos << r.mid(25, 8) + u'|' + r.mid(33, 3) + u'|' + r.mid(36, 2);
            if (r.startsWith(u"90") || r.startsWith(u"91"))
                leis << r.left(8);
        }
        EXPECT_EQ(tipos, QStringList({"02042025|001|01"}));
        EXPECT_EQ(leis, QStringList());
        EXPECT_FALSE(QFileInfo::exists(Pasta() + "SUP004225.DOC"));
        EXPECT_FALSE(QFileInfo::exists(Pasta() + "ESP004225.DOC"));
    }
    Exec("UPDATE TABEMPRESA SET TIPO = 2 WHERE EMPRESA = 1");
    {
        auto g = Novo2025();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        EXPECT_EQ(Linhas(AocArquivo()), QStringList{Trailer(78, 1)});
    }
}

} // namespace
