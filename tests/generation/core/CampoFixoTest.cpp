// Field kinds of the court records, case by case, worked out from the layout rules.
#include "generation/core/CampoFixo.h"
#include "generation/core/DmArqsBase.h"
#include "platform/ValueText.h"
#include "support/LocaleBrasileiro.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct TCaso {
    const char *tipo;
    QString valor;
    int tamanho;
    QString esperado;
    bool excede;
};

void PrintTo(const TCaso &c, std::ostream *os) {
    *os << c.tipo << " '" << c.valor.toStdString() << "' " << c.tamanho;
}

class FormataCampoCorrigido : public ::testing::TestWithParam<TCaso> {};

TEST_P(FormataCampoCorrigido, GivesTheFieldAtItsWidth) {
    const TCaso c = GetParam();
    const TCampoFormatado r = FormataCampoFixo(QString::fromUtf8(c.tipo), c.valor, c.tamanho);
    EXPECT_EQ(r.Texto, c.esperado);
    EXPECT_EQ(r.Texto.size(), c.tamanho) << "every field keeps its layout width";
    EXPECT_EQ(r.Excedeu, c.excede);
}

// The generator's own formatting (which writes the common cases, texts with line breaks too, into a
// block of its own) gives every field the same text.
TEST_P(FormataCampoCorrigido, TheGeneratorGivesTheSameText) {
    const TCaso c = GetParam();
    TDmArqsBase g(TPerfilGeracao::Padrao2026(), TContextoGeracao{});
    EXPECT_EQ(g.FormataCampo(QString::fromUtf8(c.tipo), c.valor, c.tamanho), c.esperado);
}

// Written straight at the end of a record already holding text, the field adds exactly its text.
TEST_P(FormataCampoCorrigido, WrittenIntoTheLineItAddsTheSameText) {
    const TCaso c = GetParam();
    TDmArqsBase g(TPerfilGeracao::Padrao2026(), TContextoGeracao{});
    QString linha = QStringLiteral("10AÇ");
    g.AnexaCampo(linha, QString::fromUtf8(c.tipo), c.valor, c.tamanho);
    EXPECT_EQ(linha, QStringLiteral("10AÇ") + c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, FormataCampoCorrigido,
    ::testing::Values(
        // "S": cleaned text, padded and cut; CR LF / CR CR / CR vanish, LF runs become one space.
        TCaso{"S", "ab\r\ncd", 6, "abcd  ", false}, TCaso{"S", "ab\ncd", 6, "ab cd ", false},
        TCaso{"S", "ab\r\rcd", 6, "abcd  ", false}, TCaso{"S", "a\rb", 3, "ab ", false},
        TCaso{"S", "  ab  \n\n  cd", 8, "ab   cd ", false}, TCaso{"S", "\t ab \r\n", 4, "ab  ", false},
        TCaso{"S", "ab \n cd", 8, "ab  cd  ", false}, TCaso{"S", "a\r\r\nb", 3, "ab ", false},
        TCaso{"S", "a\n\r\nb", 4, "a b ", false}, TCaso{"S", "a \t\n\n\tb", 5, "a \tb ", false},
        TCaso{"S", "abc\ndef", 5, "abc d", false}, TCaso{"S", "AÇÃO\r\nSOCIAL", 6, "AÇÃOSO", false},
        TCaso{"S", "abcdefgh", 4, "abcd", false}, TCaso{"S", "", 3, "   ", false},
        TCaso{"S", "AÇÃO", 5, "AÇÃO ", false},
        // "N": digits only (signs and separators dropped), zero-filled on the left.
        TCaso{"N", "-12,5", 6, "000125", false}, TCaso{"N", " 12 ", 4, "0012", false},
        TCaso{"N", "", 3, "000", false}, TCaso{"N", "1.234.567", 6, "123456", true},
        TCaso{"N", "1234567", 6, "123456", true}, TCaso{"N", "12.345-6", 4, "1234", true},
        TCaso{"N", "7", 3, "007", false},
        // "ND": digits padded on the right with zeros.
        TCaso{"ND", "1111", 9, "111100000", false}, TCaso{"ND", "1.1.1", 5, "11100", false},
        TCaso{"ND", "1234567890", 9, "123456789", true}, TCaso{"ND", "12", 5, "12000", false},
        // "V": two decimals, comma, halves away from zero, sign in the first place.
        TCaso{"V", "", 13, "0000000000,00", false}, TCaso{"V", "  ", 6, "000,00", false},
        TCaso{"V", "-0,5", 13, "-000000000,50", false}, TCaso{"V", "1234,567", 13, "0000001234,57", false},
        TCaso{"V", "1234,5", 13, "0000001234,50", false}, TCaso{"V", "-1234,5", 13, "-000001234,50", false},
        TCaso{"V", "0,005", 6, "000,01", false}, TCaso{"V", "-0,005", 6, "-00,01", false},
        TCaso{"V", "-0,5", 6, "-00,50", false},
        TCaso{"V", "0,0049", 6, "000,00", false}, TCaso{"V", "2,0050", 6, "002,01", false},
        // more than four places: rounded once to the cents (0,00495 is below half a cent)
        TCaso{"V", "0,00495", 6, "000,00", false}, TCaso{"V", "1,004999", 6, "001,00", false},
        TCaso{"V", "-1,004951", 6, "-01,00", false}, TCaso{"V", "1,005001", 6, "001,01", false},
        TCaso{"V", "12345678,90", 11, "12345678,90", false},
        TCaso{"V", "-12345678,90", 11, "-12345678,9", true},
        TCaso{"V", "123456789012,34", 13, "123456789012,", true},
        // "D": dd/mm/yyyy; a blank date keeps the width with spaces.
        TCaso{"D", "05/03/2026", 10, "05/03/2026", false}, TCaso{"D", "", 10, "          ", false},
        TCaso{"D", "05/03/2026 10:30:00", 10, "05/03/2026", false},
        TCaso{"D", "05/03/2026", 8, "05/03/20", true},
        // "DSBARRA" in any letter case: ddmmyyyy, eight zeros when blank.
        TCaso{"DSBARRA", "", 8, "00000000", false}, TCaso{"DSBarra", " ", 8, "00000000", false},
        TCaso{"DSBARRA", "05/03/2026", 8, "05032026", false},
        TCaso{"dsbarra", "31/12/2025", 8, "31122025", false},
        // "CPFSemPontos": only . - / , removed, zero-filled on the left.
        TCaso{"CPFSemPontos", "123.456.789-01", 11, "12345678901", false},
        TCaso{"CPFSemPontos", "12.345.678/0001-90", 14, "12345678000190", false},
        TCaso{"CPFSemPontos", "1.234", 6, "001234", false},
        TCaso{"CPFSemPontos", "12.345.678/0001-90", 11, "12345678000", true},
        // a line break inside never reaches the record: CR goes, LF becomes one space
        TCaso{"CPFSemPontos", "123.456\n789-01", 12, "123456 78901", false},
        TCaso{"CPFSemPontos", "123\r\n456", 6, "123456", false},
        // Unknown kinds (kinds compare exactly, so "s" is one): cleaned text cut, padded to keep the width.
        TCaso{"X", "abc\ndef", 5, "abc d", false}, TCaso{"X", "ab", 5, "ab   ", false},
        TCaso{"s", "ab", 4, "ab  ", false}));

TEST(FormataCampoErros, BadAmountsAndDatesRaiseTheConversionError) {
    EXPECT_THROW(FormataCampoFixo("V", "abc", 13), EConvertError);
    EXPECT_THROW(FormataCampoFixo("D", "32/13/2026", 10), EConvertError);
    EXPECT_THROW(FormataCampoFixo("DSBARRA", "ontem", 8), EConvertError);
}

TEST(FormataCampoGerador, AnOverflowIsLoggedNamingFileLineAndField) {
    TDmArqsBase g(TPerfilGeracao::Padrao2026(), TContextoGeracao{});
    g.Arq = QStringLiteral("EMP0326.txt");
    g.Seq = 5;
    EXPECT_EQ(g.FormataCampo("N", "10", 2), "10");
    EXPECT_EQ(g.FormataCampo("N", "12345", 4, "NROEMPENHO"), "1234");
    EXPECT_EQ(g.FormataCampo("V", "-12345678,90", 11), "-12345678,9");
    ASSERT_EQ(g.CdsLog->RecordCount(), 2);
    EXPECT_EQ(g.ErrosGeral, 2);
    g.CdsLog->First();
    EXPECT_EQ(g.CdsLog->FieldByName("erro").AsString(), "TAM.EMP");
    EXPECT_EQ(g.CdsLog->FieldByName("tipo").AsString(), "E");
    EXPECT_EQ(g.CdsLog->FieldByName("Arquivo").AsString(), "EMP0326.txt");
    EXPECT_EQ(g.CdsLog->FieldByName("linha").AsInteger(), 5);
    const QString p1 = g.CdsLog->FieldByName("problema").AsString();
    EXPECT_TRUE(p1.contains("linha 5")) << p1.toStdString();
    EXPECT_TRUE(p1.contains("\"NROEMPENHO\" (posição 3)")) << p1.toStdString();
    EXPECT_TRUE(p1.contains("\"12345\"")) << p1.toStdString();
    g.CdsLog->Next();
    const QString p2 = g.CdsLog->FieldByName("problema").AsString();
    EXPECT_TRUE(p2.contains("nº 3 (posição 7)")) << p2.toStdString();

}

TEST(FormataCampoGerador, FieldsWrittenIntoTheLineAreReportedAtTheirPositions) {
    TDmArqsBase g(TPerfilGeracao::Padrao2026(), TContextoGeracao{});
    g.Arq = QStringLiteral("LNC0326.txt");
    g.Seq = 7;
    QString linha;
    g.AnexaCampo(linha, "N", "11", 2);
    g.AnexaCampo(linha, "S", "a\r\nb", 4);
    g.AnexaCampo(linha, "N", "123456", 3, "numControle"); // cut to 123, the record keeps its width
    g.AnexaCampo(linha, "V", "-5,5", 6);
    EXPECT_EQ(linha, "11ab  123-05,50");
    ASSERT_EQ(g.CdsLog->RecordCount(), 1);
    g.CdsLog->First();
    EXPECT_EQ(g.CdsLog->FieldByName("erro").AsString(), "TAM.LNC");
    const QString p = g.CdsLog->FieldByName("problema").AsString();
    EXPECT_TRUE(p.contains("linha 7")) << p.toStdString();
    EXPECT_TRUE(p.contains("\"numControle\" (posição 7)")) << p.toStdString();
    EXPECT_TRUE(p.contains("\"123456\"") && p.contains("\"123\"")) << p.toStdString();

    // the variants of the older years keep their own rules inside a line too
    TPerfilGeracao perfil2022 = TPerfilGeracao::Padrao2026();
    perfil2022.Formatador = TVarianteFormatador::SemAparar;
    TDmArqsBase g22(perfil2022, TContextoGeracao{});
    QString l22 = QStringLiteral("10");
    g22.AnexaCampo(l22, "S", "  ab", 5);
    g22.AnexaCampo(l22, "N", "12", 4);
    EXPECT_EQ(l22, "10  ab 0012");
}

TEST(FormataCampoGerador, ARecordBuiltInPlaceFormatsItsFieldsInTheOrderOfTheCalls) {
    TDmArqsBase g(TPerfilGeracao::Padrao2026(), TContextoGeracao{});
    g.Arq = QStringLiteral("EMP0326.txt");
    g.Seq = 3;
    // Two numbers overflow: each is reported at the position it has in the record, in the order written.
    TRegistroFixo r(g);
    r.Anexa("N", "10", 2).Anexa("N", "12345", 3, "a").Anexa("S", "XY", 4).Anexa("N", "9876", 3, "b");
    EXPECT_EQ(r.Texto(), "10123XY  987");
    ASSERT_EQ(g.CdsLog->RecordCount(), 2);
    g.CdsLog->First();
    EXPECT_TRUE(g.CdsLog->FieldByName("problema").AsString().contains("\"a\" (posição 3)"));
    g.CdsLog->Next();
    EXPECT_TRUE(g.CdsLog->FieldByName("problema").AsString().contains("\"b\" (posição 10)"))
        << g.CdsLog->FieldByName("problema").AsString().toStdString();

    // a record built while another is (a helper's) has its own text; a copy of a finished record keeps
    // its characters when the next record reuses the block
    QString copia;
    {
        TRegistroFixo a(g);
        a.Anexa("N", "1", 2);
        {
            TRegistroFixo b(g);
            b.Anexa("S", "X", 3);
            a.Anexa(b.Texto());
        }
        a.Anexa("N", "2", 2);
        EXPECT_EQ(a.Texto(), "01X  02");
        copia = a.Texto();
    }
    TRegistroFixo c(g);
    c.Anexa("N", "5", 3);
    EXPECT_EQ(c.Texto(), "005");
    EXPECT_EQ(copia, "01X  02");
}

TEST(FormataCampoGerador, RoundingAndChoiceHelpers) {
    EXPECT_EQ(TDmArqsBase::Arredonda_ret_String(12.50, 2), "12,5");
    EXPECT_EQ(TDmArqsBase::Arredonda_ret_String(3.0, 2), "3");
    EXPECT_EQ(TDmArqsBase::Arredonda_ret_String(2.499, 2), "2,5");
    EXPECT_EQ(TDmArqsBase::Arredonda_ret_String(-1.239, 2), "-1,24");
    // halves go away from zero on the decimal value, whether it comes as a double or as an amount
    struct {
        const char *texto;
        int casas;
        const char *esperado;
    } const metades[] = {
        {"2.675", 2, "2,68"},  {"1.005", 2, "1,01"},   {"0.285", 2, "0,29"}, {"-2.675", 2, "-2,68"},
        {"2.665", 2, "2,67"},  {"2.6749", 2, "2,67"},  {"0.5", 0, "1"},      {"-0.5", 0, "-1"},
        {"9.995", 2, "10"},    {"-0.004", 2, "0"},     {"1234.5", 2, "1234,5"},
    };
    for (const auto &m : metades) {
        const QString t = QString::fromLatin1(m.texto);
        EXPECT_EQ(TDmArqsBase::Arredonda_ret_String(t.toDouble(), m.casas), QString::fromUtf8(m.esperado))
            << m.texto << " as a double";
        EXPECT_EQ(TDmArqsBase::Arredonda_ret_String(*Currency::Parse(t), m.casas), QString::fromUtf8(m.esperado))
            << m.texto << " as an amount";
    }
    // an amount kept to its four places is written with the decimal comma, its places without their
    // trailing zeros and its integer part without leading ones, down to the smallest and the largest
    // amounts an amount holds (given here in ten-thousandths)
    struct {
        qint64 unidades;
        const char *esperado;
    } const quatroCasas[] = {
        {0, "0"},           {1, "0,0001"},        {-1, "-0,0001"},     {10123, "1,0123"},
        {101000, "10,1"},   {1000000, "100"},     {500, "0,05"},       {73210, "7,321"},
        {-10000010, "-1000,001"},                 {200000000, "20000"}, {-5000, "-0,5"},
        {std::numeric_limits<qint64>::max(), "922337203685477,5807"},
        {std::numeric_limits<qint64>::min(), "-922337203685477,5808"},
    };
    for (const auto &q : quatroCasas) {
        const Currency valor = Currency::FromRaw(q.unidades);
        EXPECT_EQ(TDmArqsBase::Arredonda_ret_String(valor, 4), QString::fromLatin1(q.esperado)) << q.unidades;
        EXPECT_EQ(TDmArqsBase::Arredonda_ret_String(valor, 4), CurrToStr(valor)) << q.unidades;
    }
    // ten thousand rows of 0.10 add up to exactly 1000.00, and so reach their field
    Currency soma;
    for (int i = 0; i < 10000; ++i)
        soma += *Currency::Parse("0.10");
    EXPECT_EQ(soma, Currency::FromInt(1000));
    TDmArqsBase g(TPerfilGeracao::Padrao2026(), TContextoGeracao{});
    EXPECT_EQ(g.FormataCampo("V", TDmArqsBase::Arredonda_ret_String(soma, 2), 13), "0000001000,00");
    EXPECT_EQ(g.FormataCampo("V", TDmArqsBase::Arredonda_ret_String(*Currency::Parse("-2.675"), 2), 13),
              "-000000002,68");
    EXPECT_EQ(TDmArqsBase::IifStr(true, "a", "b"), "a");
    EXPECT_EQ(TDmArqsBase::IifStr(false, "a", "b"), "b");
}

// A desk set to Brazilian Portuguese has the decimal comma in the C library: the rounding of a
// floating-point value must still give the whole value, not its integer part.
TEST(FormataCampoGerador, RoundingAFloatIsTheSameUnderABrazilianDesksLocale) {
    TLocaleBrasileiro pt;
    if (!pt.Ativo())
        GTEST_SKIP() << pt.Motivo().toStdString();
    struct {
        double valor;
        int casas;
        const char *esperado;
    } const casos[] = {
        {12.5, 2, "12,5"},  {-1.239, 2, "-1,24"},   {2.675, 2, "2,68"}, {1234.5, 2, "1234,5"},
        {0.285, 2, "0,29"}, {9.995, 2, "10"},        {-0.004, 2, "0"},   {1.23456, 4, "1,2346"},
        {0.5, 0, "1"},      {42.0, 2, "42"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TDmArqsBase::Arredonda_ret_String(c.valor, c.casas), QString::fromUtf8(c.esperado))
            << c.valor << " with " << c.casas << " decimals";
    TDmArqsBase g(TPerfilGeracao::Padrao2026(), TContextoGeracao{});
    EXPECT_EQ(g.FormataCampo("V", TDmArqsBase::Arredonda_ret_String(1234.567, 2), 13), "0000001234,57");
}

} // namespace
