// The field formatter of 2019, case by case, each result worked out from the layout rules of the year:
// the value formatted as it comes (no trimming), every line break removed with nothing in its place,
// amounts with two decimals and the sign in the first place, and a value that does not fit cut to its
// width and reported.
#include "generation/year2019/DmArqs_2019.h"
#include "generation/support/CasosFormatador.h"
#include "platform/ValueText.h"

#include <gtest/gtest.h>

namespace {

class Formatador2019 : public ::testing::TestWithParam<TCaso> {};

TEST_P(Formatador2019, GivesTheFieldOfTheLayout) {
    ConfereCaso(GetParam(), TDmArqs_2019::Perfil2019().Formatador);
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, Formatador2019,
    ::testing::Values(
        // texts: padded, cut, leading blanks kept, every line break gone (a lone LF too)
        TCaso{"S", "AB", 5, "AB   ", false}, TCaso{"S", "ABCDEFG", 5, "ABCDE", false},
        TCaso{"S", " AB", 5, " AB  ", false}, TCaso{"S", "A\r\nB", 5, "AB   ", false},
        TCaso{"S", "A\nB", 5, "AB   ", false}, TCaso{"S", "A\r\rB\rC\n", 5, "ABC  ", false},
        TCaso{"S", "", 3, "   ", false},
        // digits only, zeros on the left; on the right for ND
        TCaso{"N", "12.345-6", 7, "0123456", false}, TCaso{"N", "", 3, "000", false},
        TCaso{"N", "12\n3", 4, "0123", false}, TCaso{"ND", "12", 5, "12000", false},
        // a number longer than its field keeps the field's width and is reported
        TCaso{"N", "1234567", 4, "1234", true}, TCaso{"ND", "123456", 5, "12345", true},
        // amounts: two decimals rounded half away from zero, the sign in the first place
        TCaso{"V", "", 8, "00000,00", false}, TCaso{"V", "0", 8, "00000,00", false},
        TCaso{"V", "-12,5", 8, "-0012,50", false}, TCaso{"V", "1,005", 8, "00001,01", false},
        TCaso{"V", "1234,5", 8, "01234,50", false}, TCaso{"V", "12345,67", 8, "12345,67", false},
        TCaso{"V", "123456,5", 8, "123456,5", true}, TCaso{"V", "-12345,67", 8, "-12345,6", true},
        // dates without bars, the kind in any letter case
        TCaso{"dsbarra", "", 8, "00000000", false}, TCaso{"DSBarra", "   ", 8, "00000000", false},
        TCaso{"DSBARRA", "05/03/2019", 8, "05032019", false},
        // CPF without its punctuation, zeros on the left
        TCaso{"CPFSemPontos", "123.456.789-01", 11, "12345678901", false},
        TCaso{"CPFSemPontos", "1234", 11, "00000001234", false}));

// The one text rule that parts 2019 from 2020: a lone LF stays in 2020.
TEST(Formatador2019Diferenca, ALoneLineFeedGoesIn2019AndStaysIn2020) {
    EXPECT_EQ(FormataCampoFixo("S", "A\nB", 5, TDmArqs_2019::Perfil2019().Formatador).Texto, "AB   ");
    EXPECT_EQ(FormataCampoFixo("S", "A\nB", 5, TDmArqs_2020::Perfil2020().Formatador).Texto, "A\nB  ");
}

TEST(Formatador2019Valor, AValueOfBlanksIsNoAmountNorADate) {
    const auto v = TDmArqs_2019::Perfil2019().Formatador;
    EXPECT_THROW(FormataCampoFixo("V", "   ", 13, v), EConvertError);
    EXPECT_THROW(FormataCampoFixo("V", "12x", 13, v), EConvertError);
    EXPECT_THROW(FormataCampoFixo("DSBARRA", "31/02/2019", 8, v), EConvertError);
}

// Through the generator: the common cases and the full routine agree, and a value that does not fit
// keeps the record's width and is told in an error row naming file, line and field.
TEST(Formatador2019Gerador, TheGeneratorFormatsAsTheTableAndLogsAnOverflow) {
    TDmArqs_2019 g(TContextoGeracao{});
    g.Arq = QStringLiteral("DSP2019.txt");
    g.Seq = 4;
    EXPECT_EQ(g.FormataCampo("S", "A\nB", 5), "AB   ");
    EXPECT_EQ(g.FormataCampo("S", " AB", 5), " AB  ");
    EXPECT_EQ(g.FormataCampo("V", "-12,5", 8), "-0012,50");
    EXPECT_EQ(g.FormataCampo("N", "12345", 4, "CodPrograma"), "1234");
    ASSERT_EQ(g.CdsLog->RecordCount(), 1);
    EXPECT_EQ(g.ErrosGeral, 1);
    g.CdsLog->First();
    EXPECT_EQ(g.CdsLog->FieldByName("erro").AsString(), "TAM.DSP");
    EXPECT_EQ(g.CdsLog->FieldByName("Arquivo").AsString(), "DSP2019.txt");
    EXPECT_EQ(g.CdsLog->FieldByName("linha").AsInteger(), 4);
    const QString p = g.CdsLog->FieldByName("problema").AsString();
    EXPECT_TRUE(p.contains("\"CodPrograma\" (posição 19)")) << p.toStdString();
}

} // namespace
