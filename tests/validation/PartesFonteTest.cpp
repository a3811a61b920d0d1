// The four parts of a source of funds, and the function and sub-function codes.
#include "RegrasTestSupport.h"

namespace {

// Runs tables of state, exercise and code through the checks of a source of funds and of the
// function codes. Most tests hand their rows to Verificar with a lambda that names the method
// under test; the sub-function test loops over its own table. S expects true, N false and ERRO an
// EConvertError, so a refusal and a failed conversion are different results. Many rows stand in
// pairs on both sides of the exercise in which a rule changes.
TEST(ValidaIdusoFrTest, UseIndicator) {
    // GO takes 0 and 5, refuses 6 and raises on x. RO in 2024 goes by length: abcd passes, 12345
    // is too long. Empty input depends on the exercise too: PI refuses it in 2018 and raises in
    // 2019, while MS accepts blanks in 2021 and refuses them in 2022.
    Verificar({{"GO", "2026", "0", S},    {"GO", "2026", "5", S},    {"GO", "2026", "6", N},
               {"GO", "2026", "-1", N},   {"GO", "2026", "", N},     {"GO", "2026", "x", ERRO},
               {"PI", "2018", "1", N},    {"PI", "2018", "", N},     {"PI", "2019", "", ERRO},
               {"PI", "2022", "9", S},    {"RO", "2024", "1234", S}, {"RO", "2024", "12345", N},
               {"RO", "2024", "abcd", S}, {"RO", "2024", "", S},     {"RO", "2023", "7", N},
               {"RN", "2019", "", ERRO},  {"RN", "2021", "x", S},    {"RN", "2022", "", N},
               {"MA", "2019", "x", S},    {"MA", "2019", "", N},     {"MA", "2021", "1", N},
               {"MS", "2021", "  ", S},   {"MS", "2022", "  ", N},   {"MS", "2020", " 3 ", S},
               {"MG", "2022", "", S},     {"MG", "2022", "5", N},    {"MG", "2023", "0", N},
               {"TO", "2022", "", ERRO},  {"AM", "2024", "x", S},    {"SC", "2026", "x", S}},
              [](const TRegrasCadastro &r, const QString &x) { return r.VALIDA_IDUSO_FR(x); });
}

// Some states compare the group as text: PB accepts 1 but not 01, and RS accepts 9 but not 09. MS
// trims first, so 756 passes with blanks around it. A group can close again: CE accepts 500 in
// 2022, but neither in 2021 nor in 2025.
TEST(ValidaGrupoFrTest, Group) {
    Verificar({{"GO", "2026", "", S},     {"GO", "2026", "  ", S},    {"GO", "2026", "1", S},
               {"GO", "2026", "2", S},    {"GO", "2026", "0", N},     {"GO", "2026", "3", N},
               {"PB", "2018", "1", S},    {"PB", "2018", "01", N},    {"PB", "2018", "", N},
               {"RN", "2021", "1234", S}, {"RN", "2022", "1234", N},  {"RN", "2022", "500", S},
               {"RN", "2021", "999", N},  {"CE", "2021", "500", N},   {"CE", "2022", "500", S},
               {"CE", "2023", "711", N},  {"CE", "2025", "500", N},   {"SP", "2021", "19", S},
               {"SP", "2020", "19", N},   {"MT", "2020", " ", S},     {"RS", "2023", "9", S},
               {"RS", "2023", "09", N},   {"RS", "2023", "", S},      {"TO", "2026", "x", S},
               {"MA", "2025", "763", S},  {"MA", "2024", "763", N},   {"BA", "2026", "722", S},
               {"BA", "2025", "722", N},  {"MS", "2023", " 757 ", N}, {"MS", "2023", " 756 ", S},
               {"SC", "2026", "x", S}},
              [](const TRegrasCadastro &r, const QString &x) { return r.VALIDA_GRUPO_FR(x); });
    // "RR" on the standard chart: any non-empty code
    EXPECT_TRUE(Regras("RR", "2020", true).VALIDA_GRUPO_FR("x"));
    EXPECT_FALSE(Regras("RR", "2020", true).VALIDA_GRUPO_FR(" "));
    EXPECT_FALSE(Regras("RR", "2020", false).VALIDA_GRUPO_FR("2"));
    EXPECT_TRUE(Regras("RR", "2020", false).VALIDA_GRUPO_FR("90"));
}

// The lists differ by exercise and do not simply grow: GO accepts 89 in 2021, refuses it in 2022
// and accepts it again in 2023. Leading zeros count where the width is fixed: in 2023 RS needs
// 0500 and MG needs 005, and the shorter 500 and 05 are refused. RN in 2021 refuses empty text but
// accepts three blanks, so trimming before the emptiness test would change the answer.
TEST(ValidaCodigoFrTest, Code) {
    Verificar({{"GO", "2022", "34", N},   {"GO", "2022", "89", N},     {"GO", "2022", "94", N},
               {"GO", "2021", "89", S},   {"GO", "2021", "94", S},     {"GO", "2023", "34", S},
               {"GO", "2023", "89", S},   {"GO", "2023", "98", S},     {"GO", "2023", "94", N},
               {"GO", "2021", "869", N},  {"GO", "2022", "869", S},    {"GO", "2025", "49", S},
               {"GO", "2024", "49", N},   {"GO", "2026", "", N},       {"GO", "2026", "ab", ERRO},
               {"RS", "2023", "500", N},  {"RS", "2023", "0500", S},   {"RS", "2022", "x", S},
               {"MG", "2023", "05", N},   {"MG", "2023", "005", S},    {"MG", "2024", "060", N},
               {"RN", "2021", "   ", S},  {"RN", "2021", " 0040 ", S}, {"RN", "2021", "0041", N},
               {"RN", "2021", "", N},     {"ES", "2026", " 1122 ", S}, {"ES", "2026", "1123", N},
               {"BA", "2019", "9", N},    {"BA", "2020", "9", S},      {"TO", "2025", "1010", N},
               {"TO", "2024", "9015", S}, {"AM", "2025", "500", N},    {"AM", "2025", "2305", S},
               {"SC", "2026", "x", S}},
              [](const TRegrasCadastro &r, const QString &x) { return r.VALIDA_CODIGO_FR(x); });
}

// From 2025 "RS" takes four-digit codes: a leading 1 or 2 and then a group of the 2025 group list.
TEST(ValidaCodigoFrTest, RSFrom2025IsTheGroupListUnderALeadingOneOrTwo) {
    // 1546 is read as 1 and group 546. 3500 and 9500 fail on the leading digit, 1504 on the group,
    // 500 and 15000 on the length. A code of the right length can still raise, as 15x0 does.
    Verificar({{"RS", "2025", "1500", S},  {"RS", "2025", "1546", S},  {"RS", "2025", "1700", S},
               {"RS", "2025", "1722", S},  {"RS", "2025", "1762", S},  {"RS", "2026", "2500", S},
               {"RS", "2025", "2631", S},  {"RS", "2025", "2804", S},  {"RS", "2025", "2869", S},
               {"RS", "2025", "2899", S},  {"RS", "2025", "1504", N},
               {"RS", "2025", "1763", N},  {"RS", "2025", "2863", N},  {"RS", "2025", "9500", N},
               {"RS", "2025", "3500", N},  {"RS", "2025", "0500", N},  {"RS", "2025", "500", N},
               {"RS", "2025", "15000", N}, {"RS", "2025", "", N},      {"RS", "2025", "15x0", ERRO}},
              [](const TRegrasCadastro &r, const QString &x) { return r.VALIDA_CODIGO_FR(x); });
}

// Exercises whose full list is not held here still answer the emptiness and length tests their
// rule states; a filled code that passes them is taken.
TEST(ValidaCodigoFrTest, YearsWithoutAHeldListStillRefuseEmptyAndMisSizedCodes) {
    // RR trims before measuring and wants four characters in 2024: 1111 with blanks around it
    // passes, 11111 does not. For MS, 12 still passes in 2022, whereas 73 is too short in 2025.
    Verificar({{"PB", "2020", "", N},     {"PB", "2021", "   ", N},   {"PB", "2021", "990", S},
               {"RO", "2017", "", N},     {"RO", "2019", "", N},      {"RO", "2023", "", N},
               {"RO", "2026", "500", S},  {"RN", "2023", "", N},      {"RN", "2024", "1111", S},
               {"MA", "2019", "  ", N},   {"MA", "2021", "12", S},    {"MS", "2013", "", N},
               {"MS", "2022", "", N},     {"MS", "2022", "12", S},    {"MS", "2025", "", N},
               {"MS", "2025", " 73 ", N}, {"MS", "2026", "7336", S},  {"RR", "2023", "  ", N},
               {"RR", "2023", "111", N},  {"RR", "2024", "11111", N}, {"RR", "2024", " 1111 ", S},
               {"MT", "2014", "", N},     {"MT", "2021", "", N},      {"MT", "2023", "", N},
               {"MT", "2026", "500", S}},
              [](const TRegrasCadastro &r, const QString &x) { return r.VALIDA_CODIGO_FR(x); });
}

// In AL the front and the tail are judged apart: 35001001 is refused for its leading digit,
// 1500ABCD for its tail, and 1A001001 raises because the front does not convert. PA in 2018 starts
// from the first four characters. After 1111 even XYZW is accepted, but 2111 needs a year before
// the exercise, so 21112017 passes and 21112018 does not.
TEST(ValidaFonroFrTest, DetailCode) {
    // CE shows the number range: in 2019 the code has to fit 32 bits, so 2147483648, one above the
    // maximum, raises, while 2899000002 gets a plain answer in 2022 and 2023. MA changes its form:
    // 2020 takes the nine-digit detail 105000015 and refuses 15, and 2022 takes zero, written 0 or
    // 0000, but not 1.
    Verificar({{"GO", "2026", "", S},
               {"GO", "2026", "abc", S},
               {"PE", "2020", "15000000", N},
               {"RO", "2015", "0", N},
               {"RO", "2015", "", N},
               {"RO", "2016", "85", S},
               {"RO", "2016", "99", S},
               {"RO", "2016", "86", N},
               {"RO", "2023", "2122", S},
               {"RO", "2026", "1072", S},
               {"RO", "2025", "1072", N},
               {"MA", "2022", "0", S},
               {"MA", "2022", "0000", S},
               {"MA", "2022", "1", N},
               {"MA", "2023", "", S},
               {"MA", "2017", " ", N},
               {"MA", "2020", "105000015", S},
               {"MA", "2020", "15", N},
               {"RS", "2023", "0", S},
               {"RS", "2023", "123", N},
               {"RS", "2023", "2121", S},
               {"RS", "2023", "2122", N},
               {"RS", "2023", "", S},
               {"BA", "2023", "2122", N},
               {"AL", "2022", "15001001", S},
               {"AL", "2022", "35001001", N},
               {"AL", "2022", "25001001", S},
               {"AL", "2022", "1500ABCD", N},
               {"AL", "2022", "1500", N},
               {"AL", "2022", "1A001001", ERRO},
               {"AL", "2021", "x", S},
               {"PA", "2018", "11110000", S},
               {"PA", "2018", "1111XYZW", S},
               {"PA", "2018", "21112017", S},
               {"PA", "2018", "21112018", N},
               {"PA", "2018", "211120170", S}, // the year is characters five to eight only
               {"PA", "2018", "2111    ", N},
               {"PA", "2018", "3111", N},
               {"PA", "2018", "", N},
               {"CE", "2022", "1500000000", S},
               {"CE", "2022", "1500000001", N},
               {"CE", "2023", "2899000002", S},
               {"CE", "2022", "2899000002", N},
               {"CE", "2019", "2147483648", ERRO},
               {"CE", "2019", "1410013102", S},
               {"MT", "2022", "3110800", S},
               {"MT", "2016", "22000", N},
               {"MT", "2016", "21000", S},
               {"MT", "2020", "112000", S},
               {"MG", "2022", "x", S},
               {"MG", "2025", "1072", S},
               {"MG", "2024", "1072", N},
               {"PI", "2026", "1010", S},
               {"PI", "2025", "1010", N},
               {"SE", "2019", "123", S},
               {"SE", "2019", " ", N},
               {"SE", "2023", "98981401", S},
               {"PE", "2023", "98990000", S},
               {"PE", "2021", " ", N},
               {"PA", "2020", "", N},
               {"PA", "2021", "   ", N},
               {"CE", "2020", "", N},
               {"SE", "2021", "  ", N},
               {"SC", "2026", "x", S}},
              [](const TRegrasCadastro &r, const QString &x) { return r.VALIDA_FONRO_FR(x); });
}

// 77 passes in MT and is refused in GO, and RR accepts 123 in 2013 but no longer in 2014.
// Punctuation does not raise, as 1.2 shows, but a number past 32 bits does.
TEST(ValidaFuncaoTest, FunctionCodes) {
    Verificar({{"GO", "2026", "04", S},
               {"GO", "2026", "99", S},
               {"GO", "2026", "29", N},
               {"GO", "2026", "0", N},
               {"GO", "2026", "77", N},
               {"MT", "2026", "77", S},
               {"RR", "2013", "123", S},
               {"RR", "2014", "123", N},
               {"GO", "2026", "", N},
               {"GO", "2026", "abc", N},
               {"GO", "2026", "1.2", S},
               {"GO", "2026", "99999999999", ERRO}},
              [](const TRegrasCadastro &r, const QString &x) { return r.VALIDA_FUNCAO(x); });
    EXPECT_TRUE(Regras("RR", "2020", true).VALIDA_FUNCAO("123"));
}

// Nothing to convert is a refusal before any state's own step, also where that step accepts all.
TEST(ValidaFuncaoTest, NoDigitsIsRefusedInEveryState) {
    // Two exercises and both chart settings are tried because RR accepts 123 in 2013 and on the
    // standard chart; the refusal has to come before that shortcut.
    for (const char *uf : {"GO", "MT", "RR", "SP", "CE", "PE"})
        for (const char *x : {"", "  ", "abc"})
            for (bool padrao : {false, true}) {
                SCOPED_TRACE(std::string(uf) + " [" + x + "]" + (padrao ? " padrao" : ""));
                EXPECT_FALSE(Regras(uf, "2013", padrao).VALIDA_FUNCAO(x));
                EXPECT_FALSE(Regras(uf, "2020", padrao).VALIDA_FUNCAO(x));
                EXPECT_FALSE(Regras(uf, "2020", padrao).VALIDA_SUBFUNCAO(x, ""));
                EXPECT_FALSE(Regras(uf, "2024", padrao).VALIDA_SUBFUNCAO(x, "2025"));
            }
}

TEST(ValidaSubfuncaoTest, SubFunctionCodesByStateAndYear) {
    // Mexer is the exercise the rules are built with and Ano the year passed to the check, a
    // column that the tables for Verificar do not have.
    struct C {
        const char *UF, *Mexer, *X, *Ano;
        TEsperado E;
    };
    // An empty Ano falls back on the exercise and a filled one replaces it: GO refuses 245 in 2024
    // but accepts it there with 2025, and accepts it in 2025 but not with 2024. States add and
    // withdraw codes: MT gains 608 and loses 368 in 2016, and SP refuses 601 in 2023 while 604
    // passes. An Ano of x raises even with the valid code 122.
    const C casos[] = {
        {"GO", "2010", "122", "", S},     {"SP", "2026", "122", "", S},
        {"RR", "2020", "122", "", S},     {"GO", "2020", "601", "", S},
        {"GO", "2026", "601", "", S},     {"MT", "2010", "601", "", S},
        {"MT", "2026", "601", "", S},     {"CE", "2010", "601", "", N},
        {"CE", "2026", "601", "", N},     {"SP", "2022", "601", "", S},
        {"SP", "2023", "601", "", N},     {"SP", "2023", "604", "", S},
        {"MS", "2020", "601", "", N},     {"MS", "2025", "601", "", S},
        {"MS", "2025", "603", "", N},     {"GO", "2024", "245", "", N},
        {"GO", "2025", "245", "", S},     {"PE", "2010", "847", "", N},
        {"RJ", "2020", "847", "", N},     {"MT", "2026", "847", "", N},
        {"RR", "2014", "847", "", N},     {"RR", "2013", "847", "", S},
        {"PA", "2017", "847", "", N},     {"PA", "2018", "847", "", S},
        {"PE", "2013", "608", "", N},     {"PE", "2014", "608", "", S},
        {"MT", "2015", "608", "", N},     {"MT", "2016", "608", "", S},
        {"MT", "2015", "368", "", S},     {"MT", "2016", "368", "", N},
        {"MT", "2020", "779", "", S},     {"ES", "2014", "601", "", N},
        {"SC", "2013", "601", "", S},     {"MG", "2025", "368", "", N},
        {"MG", "2019", "368", "", S},     {"MG", "2020", "368", "", N},
        {"PI", "2013", "601", "", S},     {"PI", "2013", "602", "", N},
        {"GO", "2024", "245", "2025", S}, {"GO", "2025", "245", "2024", N},
        {"GO", "2026", "08.244", "", N},  {"GO", "2026", "04-122", "", N},
        {"GO", "2026", "", "", N},        {"GO", "2026", "abc", "", N},
        {"GO", "2026", "122", "x", ERRO}, {"GO", "2026", "99999999999", "", ERRO},
    };
    for (const C &c : casos) {
        SCOPED_TRACE(std::string(c.UF) + " " + c.Mexer + " [" + c.X + "] " + c.Ano);
        const TRegrasCadastro r = Regras(c.UF, c.Mexer);
        // r is built outside EXPECT_THROW, so the expected error can come only from the check
        // itself.
        if (c.E == ERRO)
            EXPECT_THROW(r.VALIDA_SUBFUNCAO(c.X, c.Ano), EConvertError);
        else
            EXPECT_EQ(r.VALIDA_SUBFUNCAO(c.X, c.Ano), c.E == S);
    }
    EXPECT_TRUE(Regras("RR", "2020", true).VALIDA_SUBFUNCAO("9999", ""));
    // the standard chart opens every code from the year 2014, the year argument deciding
    EXPECT_TRUE(Regras("RR", "2014", true).VALIDA_SUBFUNCAO("601", ""));
    EXPECT_FALSE(Regras("RR", "2013", true).VALIDA_SUBFUNCAO("9999", ""));
    // Swapping exercise and argument swaps the answer: 9999 passes in 2013 with the argument 2014,
    // but not in 2014 with the argument 2013.
    EXPECT_TRUE(Regras("RR", "2013", true).VALIDA_SUBFUNCAO("9999", "2014"));
    EXPECT_FALSE(Regras("RR", "2014", true).VALIDA_SUBFUNCAO("9999", "2013"));
}

} // namespace
