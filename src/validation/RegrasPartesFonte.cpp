// Use indicator, group and code of a source of funds, by state and exercise.
#include "validation/RegraParte.h"

#include "platform/ValueText.h"

namespace {

using T = TTipoParte;
using V = TVazio;

// The national source-group lists and detail lists, by exercise.
const TFaixas &G2022() {
    // The groups that the 2022 rows start from, not the full national list: 604, 711, 715-718, 760
    // and 803 are left out and added row by row where a state takes them. RN adds all of them,
    // which gives exactly the 2022 tails of RegrasFonteSTN.cpp; CE adds none.
    static const TFaixas l(
        "500-501, 540-544, 550-553, 569-576, 599-603, 621-622, 631-636, 659-661, 665, 669, 700-710, "
        "749-759, 761, 799-802, 860-862, 869, 880, 898-899");
    return l;
}
const TFaixas &G2023() {
    // Matches the national tails of 2023, including the groups that G2022 leaves to the rows. A
    // change here flows into G2024 and the rows built on it, but not into G2025, which is written
    // out again.
    static const TFaixas l(
        "500-502, 540-544, 550-553, 569-576, 599-605, 621-622, 631-636, 659-662, 665, 669, 700-719, "
        "749-761, 799-803, 860-862, 869, 880, 898-899");
    return l;
}
const TFaixas &G2024() {
    // Com yields a new list and leaves G2023 as it is. Group 503, which the national list gains in
    // 2024, is not here: the rows of MG and RS add it themselves. The list is not tied to 2024: TO
    // and RR use it for 2023 as well, so 720 and 721 pass there a year earlier.
    static const TFaixas l = G2023().Com("720-721");
    return l;
}
const TFaixas &G2025() {
    // Holds the national tails of 2025 and also 762, which VALIDA_FONTESTN accepts beside its
    // list. 763 and 863 are not here; the rows that take them add them. Several rows built on this
    // list run on to kAnoMax, so a group added here counts for all later exercises of those states
    // too.
    static const TFaixas l(
        "500-503, 540-546, 550-553, 569-576, 599-605, 621-622, 631-636, 659-662, 665, 669, 700-722, "
        "747-762, 799-804, 860-862, 869, 880, 898-899");
    return l;
}
const TFaixas &G2026() {
    // The 2025 list less 722 and 762. Its use does not follow its name: RN and AM take it from
    // 2025 on, and BA from 2026 with 722 put back. PB, PI and MA build their 2026 rows on G2025
    // instead.
    static const TFaixas l = G2025().Sem("722, 762");
    return l;
}
const TFaixas &D2022() {
    // The same details as the 2022 complements in RegrasFonteSTN.cpp, plus 0, so a detail of zeros
    // is in this list although VALIDA_COMPL_FONTESTN refuses it. PB and TO go on using it as their
    // base through 2024.
    static const TFaixas l(
        "0, 1001-1002, 1070, 1111, 1121-1125, 1131-1132, 1141, 1151, 2111, 2121-2125, 2131-2132, "
        "2141, 2151, 3110, 3120");
    return l;
}
const TFaixas &D2025() {
    // The 2025 complements plus 0, but without 2301-2309. PB, TO and AM add that range; RN and RR
    // do not, so 2301 is outside their lists. PB also drops 2211, and TO drops 1010.
    static const TFaixas l(
        "0, 1001-1002, 1010, 1070, 1111, 1121-1125, 1131-1132, 1141, 1151, 2111, 2121-2125, "
        "2131-2132, 2141, 2151, 2211, 3101, 3110-3111, 3120-3121, 3130, 3140, 3201-3202, 3210-3211, "
        "3220-3221, 5001");
    return l;
}

// Each state named here has rows that run from kAnoMin to kAnoMax with neither gap nor overlap, so
// exactly one row fits an exercise. To change a rule from some year on, close the open row at the
// year before and add a new one, as MG does with a row up to 2022 and another from 2023.
const QVector<TRegraParte> &TabelaIduso() {
    // Designated initialisers must follow the order in which the struct declares its fields, and a
    // field left out takes its default. From 2022 on MA, RN, PI, TO, PB and RR take 1, 2 and 9,
    // the leading digits of the national codes, while CE, and from 2023 MG and MS, keep to 1 and
    // 2. The changes do not all run one way: MT loses 6 and 9 for 2015 alone, and RN has a list
    // for 2019 and 2020, none for 2021 and one again from 2022.
    static const QVector<TRegraParte> t{
        {.UF = "GO", .De = kAnoMin, .Ate = kAnoMax, .Lista = TFaixas("0-5")},
        {.UF = "PA", .De = kAnoMin, .Ate = kAnoMax, .Lista = TFaixas("0-5")},
        {.UF = "MG",
         .De = kAnoMin,
         .Ate = 2022,
         .Lista = TFaixas("0-4"),
         .Vazio = V::Verdadeiro,
         .Especial = true},
        {.UF = "MG", .De = 2023, .Ate = kAnoMax, .Lista = TFaixas("1-2")},
        {.UF = "MS",
         .De = kAnoMin,
         .Ate = 2013,
         .Lista = TFaixas("1-2"),
         .Vazio = V::Verdadeiro,
         .VazioAparado = true,
         .ValorAparado = true},
        {.UF = "MS",
         .De = 2014,
         .Ate = 2021,
         .Lista = TFaixas("0-5"),
         .Vazio = V::Verdadeiro,
         .VazioAparado = true,
         .ValorAparado = true},
        {.UF = "MS",
         .De = 2022,
         .Ate = 2022,
         .Lista = TFaixas("0-5"),
         .VazioAparado = true,
         .ValorAparado = true},
        {.UF = "MS",
         .De = 2023,
         .Ate = kAnoMax,
         .Lista = TFaixas("1-2"),
         .VazioAparado = true,
         .ValorAparado = true},
        {.UF = "MA", .De = kAnoMin, .Ate = 2019, .Tipo = T::Aceita},
        {.UF = "MA", .De = 2020, .Ate = 2021, .Lista = TFaixas("0")},
        {.UF = "MA", .De = 2022, .Ate = kAnoMax, .Lista = TFaixas("1, 2, 9")},
        {.UF = "MT", .De = kAnoMin, .Ate = 2014, .Lista = TFaixas("0-6, 9")},
        {.UF = "MT", .De = 2015, .Ate = 2015, .Lista = TFaixas("0-5")},
        {.UF = "MT", .De = 2016, .Ate = 2021, .Lista = TFaixas("0-6, 9")},
        {.UF = "MT", .De = 2022, .Ate = kAnoMax, .Lista = TFaixas("1-9")},
        Sempre("RN", kAnoMin, 2018),
        {.UF = "RN", .De = 2019, .Ate = 2020, .Lista = TFaixas("1-2"), .Vazio = V::SemTeste},
        Sempre("RN", 2021, 2021),
        {.UF = "RN", .De = 2022, .Ate = kAnoMax, .Lista = TFaixas("1, 2, 9")},
        Sempre("CE", kAnoMin, 2018),
        {.UF = "CE", .De = 2019, .Ate = kAnoMax, .Lista = TFaixas("1-2")},
        Nunca("PI", kAnoMin, 2018),
        {.UF = "PI", .De = 2019, .Ate = 2021, .Lista = TFaixas("1-2"), .Vazio = V::SemTeste},
        {.UF = "PI", .De = 2022, .Ate = kAnoMax, .Lista = TFaixas("1, 2, 9")},
        Sempre("BA", kAnoMin, 2022),
        {.UF = "BA", .De = 2023, .Ate = kAnoMax, .Lista = TFaixas("1, 2, 9")},
        Sempre("TO", kAnoMin, 2021),
        {.UF = "TO", .De = 2022, .Ate = kAnoMax, .Lista = TFaixas("1, 2, 9"), .Vazio = V::SemTeste},
        Sempre("PB", kAnoMin, 2021),
        {.UF = "PB", .De = 2022, .Ate = kAnoMax, .Lista = TFaixas("1, 2, 9"), .Vazio = V::SemTeste},
        Sempre("RR", kAnoMin, 2018),
        {.UF = "RR", .De = 2019, .Ate = 2021, .Lista = TFaixas("1-2")},
        {.UF = "RR", .De = 2022, .Ate = kAnoMax, .Lista = TFaixas("1, 2, 9")},
        Sempre("RO", kAnoMin, 2021),
        {.UF = "RO", .De = 2022, .Ate = 2023, .Lista = TFaixas("0-6")},
        // at most four characters, not converted
        {.UF = "RO", .De = 2024, .Ate = kAnoMax, .Tipo = T::Aceita, .Vazio = V::Verdadeiro, .CompMax = 4},
        Sempre("AM", kAnoMin, 2024),
        {.UF = "AM", .De = 2025, .Ate = kAnoMax, .Lista = TFaixas("1, 2, 9"), .Vazio = V::SemTeste},
    };
    return t;
}

// Group rows: unless said otherwise a code empty after trimming is rejected.
TRegraParte Grupo(const char *uf, int de, int ate, const TFaixas &lista, V vazio = V::Falso) {
    // The short form covers only the list, the years and the handling of an empty code;
    // V::Verdadeiro lets a blank code pass, as in the rows of GO, MT and RO. Rows that need a
    // length limit, ValorAparado, Especial or PlanoPadrao are written out in full, and turning one
    // of them into this form would silently drop that condition.
    return {.UF = uf, .De = de, .Ate = ate, .Lista = lista, .Vazio = vazio, .VazioAparado = true};
}

// The row decides whether a group is a short number of the state or a three-digit national one: MA
// takes 0-6 until 2019, 1-2 in 2020 and 2021, and national groups from 2022. The lists of GO, ES,
// PA, SP, MT and RO hold only numbers below 100. The 19 in SP's row from 2021 is the extra group
// of RegrasFonteExtra.cpp; without it the very group that Valida_Fonte_Extra demands would be
// refused here.
const QVector<TRegraParte> &TabelaGrupo() {
    // Entries are numbers, so 1 and 90 are what the national list writes as 001 and 090. This is
    // not the national list of 2020: 111, 211 and 450 are among those left out, and 221 is in. The
    // 2021 row adds 112-125 and 129; as 112-117 and 120-125 are already here, that brings in 118,
    // 119 and 129.
    static const TFaixas pi2020(
        "1, 90, 112-117, 120-125, 130, 140, 190, 212-215, 220-221, 230, 240, 290, 311-312, "
        "390, 410, 420, 430, 510, 520, 530, 550, 610, 620, 630, 910, 920, 930, 940, 950, "
        "961-962, 971-972, 979-980, 990");
    // Serves 2019 and 2020. The 2021 row adds 116-117, which closes the gap between 111-115 and
    // 118-125, and also 129 and 961-962.
    static const TFaixas rr2019(
        "1, 90, 111-115, 118-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, "
        "311-312, 390, 410, 420, 430, 510, 520, 530, 540, 550, 610, 620, 630, 910, 920, 930, "
        "940, 950, 971-972, 979-980, 990");
    // Taken out of the MG lists of both 2023 and 2024. The row from 2025 has exclusions of its
    // own: 757 and 880 count again, while 722 and 762 are refused.
    static const TFaixas mgFora2023("713, 757, 760, 803, 860-861, 880");
    // Check each state's exceptions before sharing or swapping lists. CE drops 711 and 898 in 2023
    // and also 704 in 2024; from 2025 PI drops 722, while PB keeps 722 and drops 804. BA refuses
    // 503, 546, 722 and 762 in 2025, but of these only 762 from 2026. In RN's 2021 row the list is
    // reached only by three-character text: 001 is looked up as 1, while a bare 1 passes by its
    // length.
    static const QVector<TRegraParte> t{
        Grupo("GO", kAnoMin, kAnoMax, TFaixas("1-2"), V::Verdadeiro),
        Grupo("ES", kAnoMin, kAnoMax, TFaixas("1-2")),
        Grupo("PA", kAnoMin, kAnoMax, TFaixas("1-3, 6, 9")),
        Grupo("SP", kAnoMin, 2017, TFaixas("1-7, 91-97")),
        Grupo("SP", 2018, 2020, TFaixas("1-8, 91-98")),
        Grupo("SP", 2021, kAnoMax, TFaixas("1-8, 19, 91-98")),
        Grupo("MT", kAnoMin, 2017, TFaixas("1, 3, 9"), V::Verdadeiro),
        Grupo("MT", 2018, 2021, TFaixas("1, 3"), V::Verdadeiro),
        Grupo("MT", 2022, kAnoMax, TFaixas("1, 2, 9"), V::Verdadeiro),
        Sempre("RO", kAnoMin, 2015),
        Grupo("RO", 2016, 2021, TFaixas("1-3, 6, 9"), V::Verdadeiro),
        Grupo("RO", 2022, kAnoMax, TFaixas("1, 2, 9"), V::Verdadeiro),
        Nunca("CE", kAnoMin, 2021),
        Grupo("CE", 2022, 2022, G2022()),
        Grupo("CE", 2023, 2023, G2023().Sem("711, 898")),
        Grupo("CE", 2024, 2024, G2024().Sem("704, 711, 898")),
        Nunca("CE", 2025, kAnoMax),
        // "PB": no emptiness test; 2018 to 2021 compare the text itself
        Sempre("PB", kAnoMin, 2017),
        {.UF = "PB", .De = 2018, .Ate = 2021, .Tipo = T::Textos, .Vazio = V::SemTeste, .Textos = {"1", "2"}},
        {.UF = "PB",
         .De = 2022,
         .Ate = 2022,
         .Lista = G2022().Com("604, 711-719, 760, 803"),
         .Vazio = V::SemTeste},
        {.UF = "PB", .De = 2023, .Ate = 2023, .Lista = G2023(), .Vazio = V::SemTeste},
        {.UF = "PB", .De = 2024, .Ate = 2024, .Lista = G2024(), .Vazio = V::SemTeste},
        {.UF = "PB", .De = 2025, .Ate = 2025, .Lista = G2025().Sem("804"), .Vazio = V::SemTeste},
        {.UF = "PB",
         .De = 2026,
         .Ate = kAnoMax,
         .Lista = G2025().Com("863").Sem("804"),
         .Vazio = V::SemTeste},
        Sempre("PI", kAnoMin, 2013),
        Grupo("PI", 2014, 2017, TFaixas("1-11, 901-911")),
        Grupo("PI", 2018, 2018,
              TFaixas("1, 110, 112-120, 130, 140, 190, 210, 220-221, 230, 240, 290, 311-312, 390, 410, 420, "
                      "910, 920, "
                      "930, 940, 950, 960, 970, 980, 990")),
        Grupo(
            "PI", 2019, 2019,
            TFaixas(
                "1, 90, 110, 112-114, 120-125, 130, 140, 190, 212-215, 220-221, 230, 240, 290, 311-312, 390, "
                "410, 420, 430, 510, 520, 530, 610, 620, 630, 910, 920, 930, 940, 950, 970, 980, 990")),
        Grupo("PI", 2020, 2020, pi2020),
        Grupo("PI", 2021, 2021, pi2020.Com("112-125, 129")),
        Grupo("PI", 2022, 2022, G2022().Com("604, 711-719")),
        Grupo("PI", 2023, 2023, G2023()),
        Grupo("PI", 2024, 2024, G2024()),
        Grupo("PI", 2025, 2025, G2025().Sem("722")),
        Grupo("PI", 2026, kAnoMax, G2025().Com("863").Sem("722")),
        Nunca("BA", kAnoMin, 2022),
        Grupo("BA", 2023, 2023, G2023()),
        Grupo("BA", 2024, 2024, G2024()),
        Grupo("BA", 2025, 2025, G2025().Sem("503, 546, 722, 762")),
        Grupo("BA", 2026, kAnoMax, G2026().Com("722")),
        Sempre("TO", kAnoMin, 2021),
        Grupo("TO", 2022, 2022, G2022().Com("760, 803")),
        Grupo("TO", 2023, 2024, G2024()),
        Grupo("TO", 2025, 2025, G2025()),
        Sempre("TO", 2026, kAnoMax),
        Sempre("RR", kAnoMin, 2013),
        {.UF = "RR",
         .De = 2014,
         .Ate = 2016,
         .Lista = TFaixas("1-11, 901-911"),
         .VazioAparado = true,
         .PlanoPadrao = true},
        {.UF = "RR",
         .De = 2017,
         .Ate = 2017,
         .Lista = TFaixas("1-17, 901-915, 917"),
         .VazioAparado = true,
         .PlanoPadrao = true},
        {.UF = "RR",
         .De = 2018,
         .Ate = 2018,
         .Lista = TFaixas(
             "1, 111-121, 130, 140, 190, 211-221, 230, 240, 290, 311-312, 390, 410, 420, 450, 910, 920, "
             "930, 940, 950, 970, 980, 990"),
         .VazioAparado = true,
         .PlanoPadrao = true},
        {.UF = "RR", .De = 2019, .Ate = 2020, .Lista = rr2019, .VazioAparado = true, .PlanoPadrao = true},
        {.UF = "RR",
         .De = 2021,
         .Ate = 2021,
         .Lista = rr2019.Com("116-117, 129, 961-962"),
         .VazioAparado = true,
         .PlanoPadrao = true},
        {.UF = "RR",
         .De = 2022,
         .Ate = 2022,
         .Lista = G2022().Com("604, 715-718, 760, 803"),
         .VazioAparado = true,
         .PlanoPadrao = true},
        {.UF = "RR", .De = 2023, .Ate = 2024, .Lista = G2024(), .VazioAparado = true, .PlanoPadrao = true},
        {.UF = "RR", .De = 2025, .Ate = kAnoMax, .Lista = G2025(), .VazioAparado = true, .PlanoPadrao = true},
        Sempre("RN", kAnoMin, 2020),
        // 2021: a code of another length than three passes untested; from 2022 it fails
        {.UF = "RN",
         .De = 2021,
         .Ate = 2021,
         .Lista = TFaixas(
             "1, 90, 111-115, 118-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, "
             "311-312, 390, 410, 420, 430, 510, 520, 530, 540, 550, 560, 610, 620, 630, 910, 920, 930, "
             "940, 950, 961-962, 971-972, 979-980, 990"),
         .Vazio = V::Verdadeiro,
         .VazioAparado = true,
         .CompMin = 3,
         .CompMax = 3,
         .ForaComp = true},
        {.UF = "RN",
         .De = 2022,
         .Ate = 2022,
         .Lista = G2022().Com("604, 711, 715-718, 760, 803"),
         .Vazio = V::Verdadeiro,
         .VazioAparado = true,
         .CompMin = 3,
         .CompMax = 3},
        {.UF = "RN",
         .De = 2023,
         .Ate = 2023,
         .Lista = G2023(),
         .Vazio = V::Verdadeiro,
         .VazioAparado = true,
         .CompMin = 3,
         .CompMax = 3},
        {.UF = "RN",
         .De = 2024,
         .Ate = 2024,
         .Lista = G2024(),
         .Vazio = V::Verdadeiro,
         .VazioAparado = true,
         .CompMin = 3,
         .CompMax = 3},
        {.UF = "RN",
         .De = 2025,
         .Ate = kAnoMax,
         .Lista = G2026(),
         .Vazio = V::Verdadeiro,
         .VazioAparado = true,
         .CompMin = 3,
         .CompMax = 3},
        Grupo("MA", kAnoMin, 2019, TFaixas("0-6")),
        Grupo("MA", 2020, 2021, TFaixas("1-2")),
        Grupo("MA", 2022, 2022, G2022().Com("604, 715-719, 760, 803")),
        Grupo("MA", 2023, 2023, G2023()),
        Grupo("MA", 2024, 2024, G2024()),
        Grupo("MA", 2025, 2025, G2025().Com("763")),
        Grupo("MA", 2026, kAnoMax, G2025().Com("763, 863")),
        // "MS" judges the trimmed code
        {.UF = "MS",
         .De = kAnoMin,
         .Ate = 2013,
         .Lista = TFaixas("0-5, 10, 12-31, 50-51, 70-71, 80-82, 88-94"),
         .VazioAparado = true,
         .ValorAparado = true},
        {.UF = "MS",
         .De = 2014,
         .Ate = 2022,
         .Lista = TFaixas("1-2"),
         .VazioAparado = true,
         .ValorAparado = true},
        {.UF = "MS",
         .De = 2023,
         .Ate = 2023,
         .Lista = G2023().Sem("757"),
         .VazioAparado = true,
         .ValorAparado = true},
        {.UF = "MS", .De = 2024, .Ate = 2024, .Lista = G2024(), .VazioAparado = true, .ValorAparado = true},
        {.UF = "MS",
         .De = 2025,
         .Ate = kAnoMax,
         .Lista = G2025().Com("763, 863"),
         .VazioAparado = true,
         .ValorAparado = true},
        {.UF = "MG",
         .De = kAnoMin,
         .Ate = 2022,
         .Lista = TFaixas("0, 10-14, 20-25, 30-32, 40"),
         .Vazio = V::Verdadeiro,
         .VazioAparado = true,
         .Especial = true},
        Grupo("MG", 2023, 2023, G2023().Sem(mgFora2023)),
        Grupo("MG", 2024, 2024, G2024().Com("503").Sem(mgFora2023)),
        Grupo("MG", 2025, kAnoMax, G2025().Sem("713, 722, 760, 762, 803, 860-861")),
        Sempre("RS", kAnoMin, 2022),
        {.UF = "RS",
         .De = 2023,
         .Ate = kAnoMax,
         .Tipo = T::Textos,
         .Vazio = V::Verdadeiro,
         .VazioAparado = true,
         .Textos = {"1", "2", "9"}},
        Sempre("AM", kAnoMin, 2024),
        Grupo("AM", 2025, kAnoMax, G2026()),
    };
    return t;
}

// An exercise of which no code list is held: the emptiness and length tests of its state's rule
// still answer, and a code that passes them is taken.
TRegraParte SemLista(const char *uf, int de, int ate, bool vazioAparado, int compMin = 0,
                     int compMax = 1 << 30) {
    // The default compMax, 1 << 30 or 1073741824, is beyond any real code, so leaving it out means
    // no upper limit. CompAparado makes the length that of the trimmed text. The limits follow the
    // neighbouring rows: MS asks for at least 4 characters from 2025 as in 2023 and 2024, and RR
    // for exactly 4 in 2023 and 2024 as from 2025. A row with a list that replaces one of these
    // should keep the same limits.
    return {.UF = uf,
            .De = de,
            .Ate = ate,
            .Tipo = T::Aceita,
            .VazioAparado = vazioAparado,
            .CompMin = compMin,
            .CompMax = compMax,
            .CompAparado = true};
}

// Code rows. The lists of several states are known only in part: each table below keeps the rows
// known; the exercises of which no list is known take every code that passes the state's emptiness
// and length tests.
const QVector<TRegraParte> &TabelaCodigo() {
    // BA uses this list as it is through 2019, and from 2020 with 9, 55 and 97 added.
    static const TFaixas ba2019("0-4, 10, 14-16, 18-24, 28-30, 42, 44, 50, 80-86, 90-96");
    // The rows of MS and MT are not in year order, but their ranges do not overlap, so one row
    // fits each exercise. The code is not a detail in every state: MT and RO compare it with
    // groups in 2022, and RS from 2023. For RS, group 500 becomes 1500 and 2500 from 2025. RN's
    // 2021 row compares text: blanks trim to length 0, below CompMin, and pass through ForaComp;
    // "0040" matches, "40" does not.
    static const QVector<TRegraParte> t{
        {.UF = "GO",
         .De = kAnoMin,
         .Ate = 2019,
         .Lista = TFaixas("0-6, 8, 10, 12-32, 50-51, 58, 70-78, 89-94")},
        {.UF = "GO",
         .De = 2020,
         .Ate = 2020,
         .Lista = TFaixas("0-6, 8, 10, 12-32, 50-51, 58, 70-78, 80-82, 89-94")},
        {.UF = "GO", .De = 2021, .Ate = 2021, .Lista = TFaixas("0-6, 8, 10, 12-32, 50-51, 58, 70-86, 89-94")},
        {.UF = "GO",
         .De = 2022,
         .Ate = 2022,
         .Lista = TFaixas("0-33, 35-44, 50-51, 58, 70-86, 90-93, 95, 869")},
        {.UF = "GO", .De = 2023, .Ate = 2024, .Lista = TFaixas("0-44, 50-51, 58, 70-87, 89-93, 95, 98, 869")},
        {.UF = "GO",
         .De = 2025,
         .Ate = kAnoMax,
         .Lista = TFaixas("0-44, 49-52, 58, 70-87, 89-93, 95, 98, 869")},
        // "PB" (incomplete: the lists of 2020 and 2021 are not known)
        {.UF = "PB", .De = kAnoMin, .Ate = 2017, .Tipo = T::Aceita, .VazioAparado = true},
        {.UF = "PB",
         .De = 2018,
         .Ate = 2019,
         .Lista = TFaixas(
             "1, 90, 111-115, 120-125, 130, 140, 190, 211-213, 220, 230, 240, 290, 311-312, 390, 410, "
             "420, 450, 910, 920, 930, 940, 950, 970, 980, 990"),
         .VazioAparado = true},
        SemLista("PB", 2020, 2021, true),
        {.UF = "PB", .De = 2022, .Ate = 2022, .Lista = D2022(), .VazioAparado = true},
        {.UF = "PB", .De = 2023, .Ate = 2024, .Lista = D2022().Com("3210, 3220"), .VazioAparado = true},
        {.UF = "PB",
         .De = 2025,
         .Ate = kAnoMax,
         .Lista = D2025().Com("2301-2309").Sem("2211"),
         .VazioAparado = true},
        // "RO" (incomplete: the lists of 2017 to 2019 and from 2023 are not known)
        Nunca("RO", kAnoMin, 2015),
        {.UF = "RO", .De = 2016, .Ate = 2016, .Lista = TFaixas("0-17, 19-22, 90-94")},
        SemLista("RO", 2017, 2019, false),
        {.UF = "RO", .De = 2020, .Ate = 2021, .Lista = TFaixas("0-6, 8-33, 90-94")},
        {.UF = "RO", .De = 2022, .Ate = 2022, .Lista = G2022().Com("604, 711, 715-718, 760, 803")},
        SemLista("RO", 2023, kAnoMax, false),
        // "RN" (incomplete: the lists of 2023 and 2024 are not known)
        {.UF = "RN", .De = kAnoMin, .Ate = 2020, .Tipo = T::Aceita},
        // 2021: a code of blanks passes; otherwise the trimmed text is compared
        {.UF = "RN",
         .De = 2021,
         .Ate = 2021,
         .Tipo = T::Textos,
         .ValorAparado = true,
         .CompMin = 1,
         .ForaComp = true,
         .CompAparado = true,
         .Textos = {"0000", "0040", "0060", "2100"}},
        {.UF = "RN", .De = 2022, .Ate = 2022, .Lista = D2022().Sem("1123, 1125, 1132, 2123, 2125, 2132")},
        SemLista("RN", 2023, 2024, false),
        {.UF = "RN", .De = 2025, .Ate = kAnoMax, .Lista = D2025()},
        {.UF = "ES",
         .De = kAnoMin,
         .Ate = kAnoMax,
         .Lista = TFaixas(
             "0, 1111, 1121-1122, 1124, 1131, 1141, 1151, 2111, 2121-2122, 2124, 2131, 2141, 2151, 3110, "
             "3120"),
         .VazioAparado = true,
         .ValorAparado = true},
        // "MA" (incomplete: the lists of 2019 to 2021 are not known)
        Sempre("MA", kAnoMin, 2017),
        {.UF = "MA",
         .De = 2018,
         .Ate = 2018,
         .Lista = TFaixas("0-3, 5, 12-19, 22-25, 29-31, 40, 90-93"),
         .VazioAparado = true},
        SemLista("MA", 2019, 2021, true),
        {.UF = "MA", .De = 2022, .Ate = 2022, .Lista = TFaixas("0"), .VazioAparado = true},
        Sempre("MA", 2023, kAnoMax),
        {.UF = "PA",
         .De = kAnoMin,
         .Ate = kAnoMax,
         .Lista = TFaixas("0-2, 4-6, 8-9, 11, 13, 15-17, 19, 21-22, 24, 29-33, 36-43, 45-48, 50-68, 70-81"),
         .VazioAparado = true,
         .ValorAparado = true},
        // "MS" (incomplete: only 2014 to 2018 known whole; of 2023 and 2024 five of the 17 codes)
        SemLista("MS", kAnoMin, 2013, false),
        {.UF = "MS",
         .De = 2014,
         .Ate = 2018,
         .Lista = TFaixas("0-5, 10, 12-31, 41-44, 47-48, 50-51, 70-71, 80-82, 86, 88-94")},
        {.UF = "MS",
         .De = 2023,
         .Ate = 2024,
         .Lista = TFaixas("7336, 7339, 7350, 7400, 7407"),
         .CompMin = 4,
         .CompAparado = true},
        SemLista("MS", 2019, 2022, false),
        SemLista("MS", 2025, kAnoMax, false, 4),
        {.UF = "MG", .De = kAnoMin, .Ate = 2022, .Lista = TFaixas("1-2"), .Especial = true},
        {.UF = "MG",
         .De = 2023,
         .Ate = 2023,
         .Lista = TFaixas("0-7, 10, 12, 14-51"),
         .CompMin = 3,
         .CompMax = 3},
        {.UF = "MG",
         .De = 2024,
         .Ate = kAnoMax,
         .Lista = TFaixas("0-7, 10, 12, 14-59, 61-62, 65"),
         .CompMin = 3,
         .CompMax = 3},
        // "RR" (incomplete: the lists of 2023 and 2024 are not known)
        Sempre("RR", kAnoMin, 2021),
        {.UF = "RR", .De = 2022, .Ate = 2022, .Lista = D2022(), .VazioAparado = true},
        SemLista("RR", 2023, 2024, true, 4, 4),
        {.UF = "RR",
         .De = 2025,
         .Ate = kAnoMax,
         .Lista = D2025(),
         .VazioAparado = true,
         .CompMin = 4,
         .CompMax = 4,
         .CompAparado = true},
        // "MT" (incomplete: only 2015 known up to 2021, and 2022)
        SemLista("MT", kAnoMin, 2014, false),
        SemLista("MT", 2016, 2021, false),
        SemLista("MT", 2023, kAnoMax, false),
        {.UF = "MT",
         .De = 2015,
         .Ate = 2015,
         .Lista = TFaixas("0-4, 12-19, 21-24, 29-30, 41-43, 80-81, 90-94")},
        {.UF = "MT", .De = 2022, .Ate = 2022, .Lista = G2022().Com("604, 662, 711-719, 760, 803")},
        {.UF = "BA", .De = kAnoMin, .Ate = 2019, .Lista = ba2019},
        {.UF = "BA", .De = 2020, .Ate = kAnoMax, .Lista = ba2019.Com("9, 55, 97")},
        {.UF = "TO", .De = kAnoMin, .Ate = 2021, .Tipo = T::Aceita},
        {.UF = "TO", .De = 2022, .Ate = 2024, .Lista = D2022().Com("9010-9020")},
        {.UF = "TO", .De = 2025, .Ate = kAnoMax, .Lista = D2025().Com("2301-2309, 9010-9020").Sem("1010")},
        // "RS": from 2025 a leading 1 or 2 and then a group of the 2025 group list (1500 to 2899)
        {.UF = "RS", .De = kAnoMin, .Ate = 2022, .Tipo = T::Aceita, .VazioAparado = true},
        {.UF = "RS", .De = 2023, .Ate = 2023, .Lista = G2023(), .VazioAparado = true, .CompMin = 4},
        {.UF = "RS",
         .De = 2024,
         .Ate = 2024,
         .Lista = G2024().Com("503"),
         .VazioAparado = true,
         .CompMin = 4},
        {.UF = "RS",
         .De = 2025,
         .Ate = kAnoMax,
         .Lista = G2025().Mais(1000).Com(G2025().Mais(2000)),
         .VazioAparado = true,
         .CompMin = 4},
        Sempre("AM", kAnoMin, 2024),
        {.UF = "AM",
         .De = 2025,
         .Ate = kAnoMax,
         .Lista = D2025().Com("2301-2309"),
         .VazioAparado = true,
         .CompMin = 4,
         .CompMax = 4,
         .CompAparado = true},
    };
    return t;
}

} // namespace

// X goes in just as given, because trimming, emptiness and length are settled by the row and
// differ between states. Trimming it here would erase the difference between rows that set
// VazioAparado or ValorAparado and rows that do not.
bool TRegrasCadastro::VALIDA_IDUSO_FR(const QString &X) const {
    return AvaliarParte(TabelaIduso(), *this, X);
}

// Judges the group alone. An indicator and a group that each pass may still form no national code
// together; VALIDA_FONTESTN judges the joined code.
bool TRegrasCadastro::VALIDA_GRUPO_FR(const QString &X) const {
    return AvaliarParte(TabelaGrupo(), *this, X);
}

// For exercises covered by a SemLista row, true means only that the tests on emptiness and length
// held, not that the code was found in a list.
bool TRegrasCadastro::VALIDA_CODIGO_FR(const QString &X) const {
    return AvaliarParte(TabelaCodigo(), *this, X);
}
