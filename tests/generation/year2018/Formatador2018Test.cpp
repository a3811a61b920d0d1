// The field formatter of 2018, case by case, each result worked out from the layout rules of the year:
// texts lose their carriage returns, are trimmed, then lose every line feed; numbers, amounts and dates
// keep their field's width (a blank date too), and a value that does not fit is cut and reported.
#include "generation/year2018/DmArqs_2018.h"
#include "generation/support/CasosFormatador.h"
#include "platform/ValueText.h"

#include <gtest/gtest.h>

namespace {

class Formatador2018 : public ::testing::TestWithParam<TCaso> {};

TEST_P(Formatador2018, GivesTheFieldOfTheLayout) {
    ConfereCaso(GetParam(), TDMArqs_2018::Perfil2018().Formatador);
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, Formatador2018,
    ::testing::Values(
        // texts: leading blanks dropped, CR LF and CR gone, an LF gone with nothing in its place
        TCaso{"S", " AB", 5, "AB   ", false}, TCaso{"S", "ab\r\ncd", 6, "abcd  ", false},
        TCaso{"S", "a\nb", 3, "ab ", false}, TCaso{"S", "a \r\n b\n", 6, "a  b  ", false},
        TCaso{"S", "\n\tab", 4, "ab  ", false}, TCaso{"S", "ABCDEFG", 5, "ABCDE", false},
        TCaso{"S", "", 15, QString(15, u' '), false},
        // digits only, zeros on the left (right for ND); a longer number keeps the width, reported
        TCaso{"N", "12.345/0001-99", 14, "00012345000199", false}, TCaso{"N", "1234567", 4, "1234", true},
        TCaso{"ND", "12", 5, "12000", false},
        // amounts: two decimals, the sign in the first place; one that fills the width is reported
        TCaso{"V", "", 13, "0000000000,00", false}, TCaso{"V", "12,5", 13, "0000000012,50", false},
        TCaso{"V", "-12,5", 13, "-000000012,50", false}, TCaso{"V", " 7 ", 8, "00007,00", false},
        TCaso{"V", "-12345,67", 8, "-12345,6", true},
        // a blank date keeps its field's width in blanks; DSBarra of a blank value is eight zeros
        TCaso{"D", "", 8, "        ", false}, TCaso{"D", "  ", 10, "          ", false},
        TCaso{"D", "05/03/2018", 10, "05/03/2018", false}, TCaso{"DSBarra", "", 8, "00000000", false},
        TCaso{"DSBARRA", "05/03/2018", 8, "05032018", false},
        // CPF without its punctuation; an unknown kind is the cleaned text at its width
        TCaso{"CPFSemPontos", " 123.456.789-01 ", 11, "12345678901", false},
        TCaso{"s", "a\nb", 4, "ab  ", false}));

TEST(Formatador2018Valor, AValueOfBlanksIsNoAmount) {
    const auto v = TDMArqs_2018::Perfil2018().Formatador;
    EXPECT_THROW(FormataCampoFixo("V", "   ", 13, v), EConvertError);
    EXPECT_THROW(FormataCampoFixo("DSBARRA", "31/02/2018", 8, v), EConvertError);
}

// Through the generator: the common cases and the full routine agree, and a negative amount that fills
// its field keeps its digits and the width, told in an error row.
TEST(Formatador2018Gerador, TheGeneratorFormatsAsTheTableAndLogsAnOverflow) {
    TDMArqs_2018 g(TContextoGeracao{});
    g.Arq = QStringLiteral("DDA2018.txt");
    g.Seq = 2;
    EXPECT_EQ(g.FormataCampo("S", " AB", 5), "AB   ");
    EXPECT_EQ(g.FormataCampo("S", "a\nb", 3), "ab ");
    EXPECT_EQ(g.FormataCampo("D", "", 8), "        ");
    EXPECT_EQ(g.CdsLog->RecordCount(), 0);
    EXPECT_EQ(g.FormataCampo("V", "-1234567890,12", 13, "vlSaldo"), "-1234567890,1");
    ASSERT_EQ(g.CdsLog->RecordCount(), 1);
    g.CdsLog->First();
    EXPECT_EQ(g.CdsLog->FieldByName("erro").AsString(), "TAM.DDA");
    EXPECT_EQ(g.CdsLog->FieldByName("linha").AsInteger(), 2);
    EXPECT_TRUE(g.CdsLog->FieldByName("problema").AsString().contains("\"vlSaldo\""));
}

} // namespace
