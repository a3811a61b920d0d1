// CNPJ and CPF masks: progressive formatting and the check digits.
#include "court/client/windows/Mascaras.h"

#include <gtest/gtest.h>

namespace {

// Table-driven checks of the masks obtained from TMascaraFactory: raw text goes through Formatar
// or IsValido and is compared with a literal. EXPECT_EQ does not stop a test, so one run reports
// each failing row, labelled by its input.
TEST(MascarasTest, CnpjFormatsProgressively) {
    // A separator appears as soon as its group is full, so "12" gives "12." and "12345678" ends in
    // "/". Input without digits, or with more than 14, comes back unchanged; otherwise non-digits
    // are dropped first, so "a1b2" becomes "12.".
    const struct {
        const char *entrada, *esperado;
    } casos[] = {
        {"", ""},
        {"abc", "abc"},
        {"   ", "   "},
        {"1", "1"},
        {"12", "12."},
        {"1234", "12.34"},
        {"12345", "12.345."},
        {"12345678", "12.345.678/"},
        {"123456789", "12.345.678/9"},
        {"123456789012", "12.345.678/9012-"},
        {"1234567890123", "12.345.678/9012-3"},
        {"12345678901234", "12.345.678/9012-34"},
        {"123456789012345", "123456789012345"},
        {"12.345.678/0001-95", "12.345.678/0001-95"},
        {"a1b2", "12."},
    };
    const auto m = TMascaraFactory::CNPJ();
    for (const auto &c : casos)
        EXPECT_EQ(m->Formatar(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.esperado)) << c.entrada;
    EXPECT_EQ(m->ApenasNumeros(" 12.345/6-7 "), "1234567");
    // 18 is the 14 digits plus four separators.
    EXPECT_EQ(m->TamanhoFormatado(), 18);
    EXPECT_EQ(m->TamanhoSemFormatacao(), 14);
    EXPECT_EQ(m->MascaraFormatada(), "99.999.999/9999-99");
}

TEST(MascarasTest, CpfFormatsProgressively) {
    // Groups are three digits here, so "12" stays bare and "123" gains its dot; 12 digits exceed
    // the limit of 11 and return untouched.
    const struct {
        const char *entrada, *esperado;
    } casos[] = {
        {"", ""},
        {"abc", "abc"},
        {"12", "12"},
        {"123", "123."},
        {"1234", "123.4"},
        {"123456", "123.456."},
        {"123456789", "123.456.789-"},
        {"12345678901", "123.456.789-01"},
        {"123456789012", "123456789012"},
    };
    const auto m = TMascaraFactory::CPF();
    for (const auto &c : casos)
        EXPECT_EQ(m->Formatar(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.esperado)) << c.entrada;
    EXPECT_EQ(m->TamanhoFormatado(), 14);
    EXPECT_EQ(m->MascaraSemFormatacao(), "99999999999");
}

// Check digits worked out by hand: 11.222.333/0001-?? gives 8 and 1; 111.444.777-?? gives 3 and 5.
TEST(MascarasTest, CheckDigits) {
    // Ending 82 breaks only the second check digit, 91 the first. Repeated digits need their own
    // rejection: 111.111.111-11 satisfies the modulo 11 sums (54 and 65 both leave 10, giving 1).
    const struct {
        bool cnpj;
        const char *numero;
        bool valido;
    } casos[] = {
        {true, "11.222.333/0001-81", true},
        {true, "11222333000181", true},
        {true, "11222333000182", false},
        {true, "11222333000191", false},
        {true, "00000000000000", false},
        {true, "1122233300018", false},
        {true, "", false},
        {true, "abc", false},
        {false, "111.444.777-35", true},
        {false, "11144477735", true},
        {false, "11144477736", false},
        {false, "11111111111", false},
        {false, "1114447773", false},
        {false, "  ", false},
    };
    for (const auto &c : casos) {
        const auto m = c.cnpj ? TMascaraFactory::CNPJ() : TMascaraFactory::CPF();
        EXPECT_EQ(m->IsValido(QString::fromLatin1(c.numero)), c.valido) << c.numero;
    }
}

} // namespace
