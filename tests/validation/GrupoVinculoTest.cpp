// Link group of a commitment, by state and exercise.
#include "RegrasTestSupport.h"

namespace {

// Checks which link groups a commitment may carry, by state and exercise. This adapter gives the
// member function the shape that Verificar takes along with a table, whose columns are state,
// exercise, code and expected answer. S stands for accepted, N for refused and ERRO for a raised
// EConvertError. The last two must stay apart, because an empty code can be a refusal where blanks
// raise. Other tests call the rule directly, since they also set the standard-chart flag and the
// entity's CNPJ.
bool Vinculo(const TRegrasCadastro &r, const QString &x) {
    return r.VERIFICA_GRUPO_VINCULO(x);
}

// Empty text is refused without conversion; a filled code becomes a number first, so 0500 counts
// as 500 and passes. Below 500 a list per exercise decides: 81 is refused in 2019 and accepted in
// 2020, and 90 is refused in 2022 while its neighbours 89 and 91 pass.
TEST(VerificaGrupoVinculoTest, GoiasListsBelow500AndEverythingFrom500) {
    Verificar({{"GO", "2019", "", N},
               {"GO", "2026", "", N},
               {"GO", "2019", "500", S},
               {"GO", "2026", "501", S},
               {"GO", "2022", "999", S},
               {"GO", "2022", "12345", S},
               {"GO", "2026", "0500", S},
               {"GO", "2019", "499", N},
               {"GO", "2026", "-1", N},
               {"GO", "2022", "90", N},
               {"GO", "2022", "89", S},
               {"GO", "2022", "91", S},
               {"GO", "2023", "96", N},
               {"GO", "2023", "97", S},
               {"GO", "2023", "35", N},
               {"GO", "2023", "34", S},
               {"GO", "2019", "81", N},
               {"GO", "2020", "81", S},
               {"GO", "2021", "84", S},
               {"GO", "2021", "85", N},
               {"GO", "2026", "1", N},
               {"GO", "2026", "0", S},
               {"GO", "2026", "18", N},
               {"GO", "2026", "66", N},
               // the text as the generators pass it: blanks in front convert, blanks after do not
               {"GO", "2026", " 12", S},
               {"GO", "2026", "12 ", ERRO},
               {"GO", "2026", "   ", ERRO},
               {"GO", "2026", "abc", ERRO},
               // the exercise is only consulted below 500
               {"GO", "abc", "500", S},
               {"GO", "abc", "5", ERRO}},
              Vinculo);
}

// An empty code has no common meaning: SP and PI accept it in 2020, MS refuses it in 2014 and RN
// raises in 2019. A code can close and open again: PI accepts 250 in 2015, refuses it in 2016 and
// accepts it in 2017. ES treats blanks as empty but still raises on 90 with a blank behind it. SC
// answers without converting the exercise, so x raises nothing there.
TEST(VerificaGrupoVinculoTest, OtherStates) {
    Verificar({{"SP", "2020", "", S},       {"SP", "2017", "0", S},   {"SP", "2018", "0", N},
               {"SP", "2020", "190", N},    {"SP", "2021", "190", S}, {"SP", "2025", "804", N},
               {"SP", "2026", "804", S},    {"SP", "2025", "903", N}, {"SP", "2026", "903", S},
               {"SP", "2019", "270", N},    {"SP", "2018", "306", S}, {"SP", "2019", "306", N},
               {"SP", "2022", "610", S},    {"SP", "2023", "610", N}, {"SP", "2014", "140", N},
               {"SP", "2015", "140", S},    {"PI", "2016", "250", N}, {"PI", "2015", "250", S},
               {"PI", "2017", "250", S},    {"PI", "2013", "abc", S}, {"PI", "2020", "", S},
               {"PI", "2026", "231", S},    {"PI", "2025", "231", N}, {"RR", "2013", "x", S},
               {"RR", "2021", "0", S},      {"RR", "2022", "0", N},   {"RR", "2022", "", S},
               {"MS", "2013", "", S},       {"MS", "2023", "x", S},   {"MS", "2014", "", N},
               {"MS", "2020", "331", S},    {"MS", "2019", "331", N},
               {"MS", "2022", "8", N},      {"MS", "2022", "515", S}, {"MG", "2019", "", N},
               {"MG", "2019", "60", S},     {"MG", "2019", "59", N},  {"MG", "2022", "93", S},
               {"MG", "2023", "abc", S},    {"RN", "2021", "abc", S}, {"RN", "2019", "", ERRO},
               {"RN", "2019", "90", S},     {"RN", "2019", "961", N}, {"RN", "2020", "961", S},
               {"ES", "2026", "  ", N},     {"ES", "2026", "90", S},  {"ES", "2026", "91", N},
               {"ES", "2026", "90 ", ERRO}, {"RS", "2026", "9", S},   {"RS", "2026", "10", N},
               {"RS", "2026", "-1", N},     {"RS", "2026", "", N},    {"CE", "2026", "abc", S},
               {"BA", "2026", "abc", S},    {"SC", "x", "", S}},
              Vinculo);
}

TEST(VerificaGrupoVinculoTest, StandardChartAndSpecialEntity) {
    // "RR" on the standard chart: any non-empty code
    EXPECT_TRUE(Regras("RR", "2022", true).VERIFICA_GRUPO_VINCULO("999"));
    EXPECT_TRUE(Regras("RR", "2022", true).VERIFICA_GRUPO_VINCULO("abc"));
    EXPECT_FALSE(Regras("RR", "2022", false).VERIFICA_GRUPO_VINCULO("999"));

    const char *cnpj = "18.715.391/0001-96";
    // The fourth argument is the entity's CNPJ and the fifth the configured one. When they match
    // in 2017 the list is skipped, so an empty code passes, and so does 59, which MG refuses in
    // 2019.
    const TRegrasCadastro especial2017 = Regras("MG", "2017", false, cnpj, cnpj);
    EXPECT_TRUE(especial2017.Verifica_EntidadeEspecial());
    EXPECT_TRUE(especial2017.VERIFICA_GRUPO_VINCULO(""));
    EXPECT_TRUE(especial2017.VERIFICA_GRUPO_VINCULO("59"));
    // the same entity in 2019 is judged by the first list
    const TRegrasCadastro especial2019 = Regras("MG", "2019", false, cnpj, cnpj);
    EXPECT_FALSE(especial2019.Verifica_EntidadeEspecial());
    EXPECT_FALSE(especial2019.VERIFICA_GRUPO_VINCULO(""));
    EXPECT_FALSE(especial2019.VERIFICA_GRUPO_VINCULO("59"));
    // without the setting no entity is special, not even one without a CNPJ
    EXPECT_FALSE(Regras("MG", "2017", false, "", "").Verifica_EntidadeEspecial());
    EXPECT_FALSE(Regras("MG", "2017", false, cnpj, "").VERIFICA_GRUPO_VINCULO(""));
    EXPECT_FALSE(Regras("MG", "2017", false, "18.715.391/0001-97", cnpj).Verifica_EntidadeEspecial());
}

// Once the text is known to hold more than blanks, the link group check decides alone, and its
// conversion error for 12 with a blank behind it reaches the caller.
TEST(ValidaVingrupoTest, BlankIsRefusedOtherwiseTheLinkGroupCheck) {
    Verificar({{"GO", "2026", "   ", N},
               {"SP", "2026", "   ", N}, // SP would accept an empty code
               {"GO", "2026", "97", S},
               {"GO", "2026", "96", N},
               {"GO", "2026", "12 ", ERRO}},
              [](const TRegrasCadastro &r, const QString &x) { return r.VALIDA_VINGRUPO(x); });
    EXPECT_TRUE(Regras("GO", "2026").VALIDA_FUNCAOSUBFUNCAO("", "xyz"));
}

} // namespace
