// The field formatter of 2020, case by case, each result worked out from the layout rules of the year:
// the value formatted as it comes (no trimming, carriage returns removed, a lone LF kept), amounts with
// two decimals and the sign in the first place, and a value that does not fit cut to its width and
// reported.
#include "generation/year2020/DmArqs_2020.h"
#include "generation/support/CasosFormatador.h"
#include "platform/ValueText.h"

#include <gtest/gtest.h>

namespace {

class Formatador2020 : public ::testing::TestWithParam<TCaso> {};

TEST_P(Formatador2020, GivesTheFieldOfTheLayout) {
    ConfereCaso(GetParam(), TDmArqs_2020::Perfil2020().Formatador);
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, Formatador2020,
    ::testing::Values(
        // the layout's own examples
        TCaso{"S", "ABC", 5, "ABC  ", false}, TCaso{"N", "12-3", 5, "00123", false},
        TCaso{"N", "98765", 3, "987", true}, TCaso{"ND", "12", 5, "12000", false},
        TCaso{"V", "1234,5", 10, "0001234,50", false}, TCaso{"V", "-10", 8, "-0010,00", false},
        TCaso{"V", "", 8, "00000,00", false}, TCaso{"DSBARRA", "05/03/2020", 8, "05032020", false},
        TCaso{"CPFSemPontos", "1.2/3-4", 6, "001234", false},
        // leading blanks stay; CR LF goes, a lone LF stays
        TCaso{"S", " A", 3, " A ", false}, TCaso{"S", "a\r\nb", 3, "ab ", false},
        TCaso{"S", "a\nb", 3, "a\nb", false}, TCaso{"S", "a\r\rb\rc", 4, "abc ", false},
        // a negative amount that fills its width: cut to the width and reported, never a lost digit
        // hidden under the sign ("-2345,67")
        TCaso{"V", "-12345,67", 8, "-12345,6", true},
        // law 12345 of 2017 against the six places of the law number: the first six digits, reported
        TCaso{"N", "1234517", 6, "123451", true},
        // an amount rounds half away from zero to two decimals
        TCaso{"V", "2,345", 8, "00002,35", false}, TCaso{"V", "-2,345", 8, "-0002,35", false},
        TCaso{"dsbarra", "", 8, "00000000", false}));

TEST(Formatador2020Valor, AValueOfBlanksIsNoAmount) {
    const auto v = TDmArqs_2020::Perfil2020().Formatador;
    EXPECT_THROW(FormataCampoFixo("V", "   ", 13, v), EConvertError);
    EXPECT_THROW(FormataCampoFixo("V", "abc", 13, v), EConvertError);
}

// Through the generator: a value that does not fit keeps the record's width and is told in an error
// row naming file, line and field.
TEST(Formatador2020Gerador, AnOverflowKeepsTheWidthAndIsLogged) {
    TDmArqs_2020 g(TContextoGeracao{});
    g.Arq = QStringLiteral("LPP2020.txt");
    g.Seq = 1;
    EXPECT_EQ(g.FormataCampo("N", "10", 2), "10");
    EXPECT_EQ(g.FormataCampo("N", "1234517", 6, "lei"), "123451");
    EXPECT_EQ(g.FormataCampo("V", "-12345,67", 8, "valor"), "-12345,6");
    ASSERT_EQ(g.CdsLog->RecordCount(), 2);
    EXPECT_EQ(g.ErrosGeral, 2);
    g.CdsLog->First();
    EXPECT_EQ(g.CdsLog->FieldByName("erro").AsString(), "TAM.LPP");
    EXPECT_EQ(g.CdsLog->FieldByName("tipo").AsString(), "E");
    EXPECT_EQ(g.CdsLog->FieldByName("Arquivo").AsString(), "LPP2020.txt");
    EXPECT_EQ(g.CdsLog->FieldByName("linha").AsInteger(), 1);
    const QString p = g.CdsLog->FieldByName("problema").AsString();
    EXPECT_TRUE(p.contains("\"lei\" (posição 3)")) << p.toStdString();
    EXPECT_TRUE(p.contains("\"1234517\"")) << p.toStdString();
}

} // namespace
