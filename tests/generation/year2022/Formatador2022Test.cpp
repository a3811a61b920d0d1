// The field formatter of 2022 beside the one of 2023, case by case, each result worked out from the
// layout rules of its year: 2022 formats the value as it comes (no trimming, a lone LF kept) and keeps
// the 2023 rule for a value that does not fit (the record keeps its width, the overflow is reported).
#include "generation/year2022/DmArqs_2022.h"
#include "platform/ValueText.h"

#include <gtest/gtest.h>

namespace {

struct TCaso {
    const char *tipo;
    QString valor;
    int tamanho;
    QString em2022, em2023;
    bool excede; // in both years
};

void PrintTo(const TCaso &c, std::ostream *os) {
    *os << c.tipo << " '" << c.valor.toStdString() << "' " << c.tamanho;
}

class Formatador2022 : public ::testing::TestWithParam<TCaso> {};

TEST_P(Formatador2022, GivesTheFieldOfEachYear) {
    const TCaso c = GetParam();
    const QString tipo = QString::fromLatin1(c.tipo);
    const TCampoFormatado r22 =
        FormataCampoFixo(tipo, c.valor, c.tamanho, TDmArqs_2022::Perfil2022().Formatador);
    const TCampoFormatado r23 =
        FormataCampoFixo(tipo, c.valor, c.tamanho, TDmArqs_2023::Perfil2023().Formatador);
    EXPECT_EQ(r22.Texto, c.em2022);
    EXPECT_EQ(r23.Texto, c.em2023);
    EXPECT_EQ(r22.Excedeu, c.excede);
    EXPECT_EQ(r23.Excedeu, c.excede);
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, Formatador2022,
    ::testing::Values(
        // "S": leading blanks stay; a lone LF stays, CR LF and CR vanish; a long text is cut.
        TCaso{"S", " AB", 5, " AB  ", "AB   ", false}, TCaso{"S", "A\nB", 5, "A\nB  ", "A B  ", false},
        TCaso{"S", "A\r\nB", 5, "AB   ", "AB   ", false}, TCaso{"S", "A\r\rB\rC", 5, "ABC  ", "ABC  ", false},
        TCaso{"S", "AB \n", 5, "AB \n ", "AB   ", false}, TCaso{"S", "ABCDEFG", 5, "ABCDE", "ABCDE", false},
        TCaso{"S", "", 3, "   ", "   ", false},
        // "N": the digits of the whole value; more digits than the width keep the first ones, reported.
        TCaso{"N", "1234567", 6, "123456", "123456", true},
        TCaso{"N", "12.345-6", 10, "0000123456", "0000123456", false},
        TCaso{"N", " 12 \n", 4, "0012", "0012", false}, TCaso{"N", "", 3, "000", "000", false},
        // "ND": digits filled on the right; a longer value is cut and reported.
        TCaso{"ND", "12", 4, "1200", "1200", false}, TCaso{"ND", "1234567", 5, "12345", "12345", true},
        // "V": an empty value is zero; a negative amount puts its sign in the first place and loses no digit.
        TCaso{"V", "-1234,5", 13, "-000001234,50", "-000001234,50", false},
        TCaso{"V", "1234,5", 13, "0000001234,50", "0000001234,50", false},
        TCaso{"V", "", 13, "0000000000,00", "0000000000,00", false},
        TCaso{"V", " 1234,5 ", 13, "0000001234,50", "0000001234,50", false},
        TCaso{"V", "-12345678,90", 11, "-12345678,9", "-12345678,9", true},
        // "DSBARRA" in any letter case, blank after trimming: eight zeros.
        TCaso{"DSBARRA", "   ", 8, "00000000", "00000000", false},
        TCaso{"dsbarra", "05/03/2022", 8, "05032022", "05032022", false},
        TCaso{"DSBarra", " 05/03/2022", 8, "05032022", "05032022", false},
        // "D": a blank date keeps the width.
        TCaso{"D", "  ", 10, "          ", "          ", false},
        // "CPFSemPontos": the digits filled on the text without the blanks around it.
        TCaso{"CPFSemPontos", "123.456.789-01", 11, "12345678901", "12345678901", false},
        TCaso{"CPFSemPontos", ". 123", 5, "00123", "0 123", false},
        TCaso{"CPFSemPontos", "12.345.678/0001-90", 11, "12345678000", "12345678000", true},
        // Any other kind: the value cut to the width and filled with blanks.
        TCaso{"X", " ab", 5, " ab  ", "ab   ", false}));

TEST(Formatador2022Valor, AValueOfBlanksIsNoAmount) {
    const auto v = TDmArqs_2022::Perfil2022().Formatador;
    EXPECT_THROW(FormataCampoFixo("V", "   ", 13, v), EConvertError);
    EXPECT_THROW(FormataCampoFixo("V", "12,5\n", 13, v), EConvertError);
    EXPECT_THROW(FormataCampoFixo("V", "abc", 13, v), EConvertError);
}

// The generator formats through its profile's variant: a value that does not fit is cut to the width
// and told in an error row naming file, line and field.
TEST(Formatador2022Gerador, AnOverflowKeepsTheWidthAndIsLogged) {
    TDmArqs_2022 g(TContextoGeracao{});
    g.Arq = QStringLiteral("EMP0322.txt");
    g.Seq = 4;
    EXPECT_EQ(g.FormataCampo("S", " AB", 5), " AB  ");
    EXPECT_EQ(g.FormataCampo("N", "1234567", 6, "NROEMPENHO"), "123456");
    EXPECT_EQ(g.FormataCampo("CPFSemPontos", "123.456.789-0123", 11), "12345678901");
    EXPECT_EQ(g.FormataCampo("V", "-123456789012,5", 13), "-123456789012");
    ASSERT_EQ(g.CdsLog->RecordCount(), 3);
    EXPECT_EQ(g.ErrosGeral, 3);
    g.CdsLog->First();
    EXPECT_EQ(g.CdsLog->FieldByName("erro").AsString(), "TAM.EMP");
    EXPECT_EQ(g.CdsLog->FieldByName("Arquivo").AsString(), "EMP0322.txt");
    EXPECT_EQ(g.CdsLog->FieldByName("linha").AsInteger(), 4);
    const QString p = g.CdsLog->FieldByName("problema").AsString();
    EXPECT_TRUE(p.contains("linha 4")) << p.toStdString();
    EXPECT_TRUE(p.contains("\"NROEMPENHO\" (posição 6)")) << p.toStdString();
    EXPECT_TRUE(p.contains("\"1234567\"")) << p.toStdString();
}

} // namespace
