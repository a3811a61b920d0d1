// Detail code (FONRO) of a source of funds, by state and exercise.
#include "validation/RegraParte.h"

#include "platform/ValueText.h"

namespace {

using T = TTipoParte;
using V = TVazio;

// Detail rows: the value is the code as passed; a code empty after trimming is rejected unless said.
TRegraParte Lista(const char *uf, int de, int ate, const TFaixas &lista, bool valor64 = false) {
    // Only the "CE" rows from 2022 on set valor64. Their codes, such as 2500000000, exceed
    // 2147483647, the largest 32-bit signed integer, while the older "CE" codes stay below it.
    return {.UF = uf, .De = de, .Ate = ate, .Lista = lista, .VazioAparado = true, .Valor64 = valor64};
}
// Used where any code will do as long as it is not blank, with no list to compare it with.
TRegraParte SeNaoVazio(const char *uf, int de, int ate) {
    return {.UF = uf, .De = de, .Ate = ate, .Tipo = T::Aceita, .VazioAparado = true};
}
// For codes made of several parts, which one list of numbers can't describe. The rule also
// receives the TRegrasCadastro object, so it can compare a part with the client's exercise, as
// ComposicaoPA does.
TRegraParte Composta(const char *uf, int de, int ate,
                     std::function<bool(const TRegrasCadastro &, const QString &)> regra) {
    return {
        .UF = uf, .De = de, .Ate = ate, .Tipo = T::Composta, .VazioAparado = true, .Regra = std::move(regra)};
}

// "PA" 2018: a four-digit source and a four-character year.
bool ComposicaoPA(const TRegrasCadastro &r, const QString &x) {
    static const TFaixas fontes(
        "1001, 1021, 1111-1120, 1130, 1140, 1190, 1211-1221, 1230, 1240, 1290, 1311-1312, "
        "1390, 1410, 1420, 1450, 1910, 1920, 1930, 1940, 1950, 1970, 1980, 1990, 2001, 2021, "
        "2111-2120, 2130, 2140, 2190, 2211-2221, 2230, 2240, 2290, 2311-2312, 2390, 2410, "
        "2420, 2450, 2910, 2920, 2930, 2940, 2950");
    // Only the first four characters are looked up. If they are not a whole number, StrToInt
    // raises EConvertError instead of giving a refusal.
    const QString fonte = x.left(4);
    if (!fontes.Contem(StrToInt(fonte)))
        return false;
    // Sources that don't start with 2 are accepted at this point, whatever follows the fourth
    // character.
    if (!fonte.startsWith(QLatin1Char('2')))
        return true;
    // Resources of earlier exercises: the year part must be before the exercise.
    QString ano = x.mid(4, 4);
    // A missing year takes the client's exercise, which is never before itself, so the comparison
    // below refuses it. In 2018 "20012017" passes, while "20012018" and a bare "2001" are refused.
    if (ano.trimmed().isEmpty())
        ano = QString::number(r.Exercicio());
    return StrToInt(ano) < r.Exercicio();
}

// "AL" from 2022: one digit, a three-digit group and a four-digit detail.
bool ComposicaoAL(const TRegrasCadastro &, const QString &x) {
    // The code is cut at fixed positions: "15001001" is digit 1, group 500 and detail 1001, and
    // passes. Characters after the eighth are not looked at here.
    static const TFaixas grupos(
        "500-501, 540-544, 550-553, 569-576, 599-603, 621-622, 631-636, 659-661, 665, 669, "
        "700-710, 749-761, 799-803, 860-862, 869, 880, 898-899");
    static const TFaixas detalhes(
        "0, 1001-1002, 1070, 1111, 1121-1125, 1131-1132, 1141, 1151, 2111, 2121-2125, "
        "2131-2132, 2141, 2151, 3110, 3120");
    // This conversion and the group's are outside the try below, so a non-numeric digit or group
    // raises EConvertError to the caller.
    const int digito = StrToInt(x.left(1));
    if (digito != 1 && digito != 2)
        return false;
    if (!grupos.Contem(StrToInt(x.mid(1, 3))))
        return false;
    try {
        // For "1500" the detail is an empty string, which can't be converted, so the code is
        // refused. "15000000" has detail 0, which is listed, and passes.
        return detalhes.Contem(StrToInt(x.mid(4, 4)));
    } catch (const EConvertError &) {
        return false; // a missing or non-numeric detail is a refusal, not an error
    }
}

// "RS" from 2023: a code shorter than four characters passes only as zero.
TRegraParte ListaRS(int de, int ate, const TFaixas &lista) {
    // Unlike the rows made by Lista, an empty code gives true here. The lambda keeps its own copy
    // of the list because the rule lives on in the static table, while the argument may be a
    // temporary made by Com; a reference would dangle.
    return {.UF = "RS",
            .De = de,
            .Ate = ate,
            .Tipo = T::Composta,
            .Vazio = V::Verdadeiro,
            .VazioAparado = true,
            .Regra = [lista](const TRegrasCadastro &, const QString &x) {
                // Conversion comes before the length test, so a short code that is not a number
                // raises EConvertError rather than being refused.
                const int valor = StrToInt(x);
                // The length is that of the text as passed: "0" and "000" pass, "101" is refused,
                // and "0000" goes to the list, which holds 0.
                if (x.size() < 4)
                    return valor == 0;
                return lista.Contem(valor);
            }};
}

// The shared lists come first because the rows below build on them. The whole table is built on
// the first call and kept for the rest of the program.
const QVector<TRegraParte> &TabelaDetalhe() {
    // Base of the "RO" rows for 2022 to 2024. The later two add codes through Com, so a code added
    // or removed here changes all three exercises.
    static const TFaixas ro2022(
        "0, 1001-1002, 1070, 1111, 1121-1125, 1131-1132, 1141, 1151, 2111, 2121-2125, "
        "2131-2132, 2141, 2151, 3110, 3120");
    // Written out in full rather than built on ro2022, so a change to that list does not reach
    // 2025 or later. The row from 2026 adds 1071 and 1072 to this one.
    static const TFaixas ro2025(
        "0, 1001-1002, 1010, 1070, 1111, 1121-1125, 1131-1132, 1141, 1151, 2111, 2121-2125, "
        "2131-2132, 2141, 2151, 2211, 3101, 3110-3111, 3120-3121, 3130, 3140, 3201-3202, "
        "3210-3211, 3220-3221, 5001, 7001-7006");
    // Base of all "MT" rows from 2022 on. The row from 2025 repeats the additions of 2024, because
    // each row extends this list and not the row before it.
    static const TFaixas mt2022(
        "0, 600-605, 609, 700-701, 750, 800-804, 901, 1001000, 1002000, 1070000, 1111000, "
        "1121000, 2111000, 2121000, 3110000, 3110800, 3120000, 3120800, 3210000, 3220000");
    // Has no 0, so unlike the "RO", "MT" and "RS" lists it does not take a zero detail.
    static const TFaixas pi2025("1111, 1121, 2111, 2121, 3101, 3111, 3120-3121, 3130, 3140, 3201-3202, 3211, "
                                "3220-3221, 5001, 7000-7005, 9120, 9999");
    // Base of the three "RS" rows. The "BA" row from 2023 spells out the same codes on its own, so
    // a change here does not carry over to it.
    static const TFaixas rs2023(
        "0, 1001-1002, 1070, 1111, 1121-1125, 1131-1132, 1141, 1151, 2111, 2121, 2123-2125, "
        "2131-2132, 2141, 2151, 3110, 3120, 3210, 3220");
    // Incomplete: of the eight-digit lists of "PA" (2019 on), "PE" (2021 on) and "SE" (2020 on) and of
    // the ten-digit lists of "CE" only their first and last codes are known; the exercises of which
    // not even those are known refuse an empty code and take any other.
    static const TFaixas inicio2022("15000000, 15001001, 15001002, 15010000");
    // The rows of each state follow one another from kAnoMin to kAnoMax without gap or overlap, so
    // one row fits any exercise in that span. To add rules for a new exercise, end the state's
    // last row at the year before and add a row that runs to kAnoMax. Codes are listed as numbers:
    // "MA" takes the nine-digit form, such as 105000015, in 2020 only, and short or four-digit
    // codes in its other lists.
    static const QVector<TRegraParte> t{
        Sempre("PA", kAnoMin, 2017),
        Composta("PA", 2018, 2018, ComposicaoPA),
        Lista("PA", 2019, 2019,
              TFaixas("10010000, 10900000, 11110000, 11160040, 11160060, 29800000, 29900000")),
        SeNaoVazio("PA", 2020, 2021),
        Lista("PA", 2022, kAnoMax, inicio2022),
        SeNaoVazio("MA", kAnoMin, 2017),
        Lista("MA", 2018, 2018, TFaixas("0, 7-16, 21-28, 49-57")),
        Lista("MA", 2019, 2019, TFaixas("0-2, 15-16, 21-28, 49-57, 99")),
        Lista(
            "MA", 2020, 2020,
            TFaixas("100000000, 101000000, 102000000, 105000015-105000016, 114000001-114000004, "
                    "115000049-115000059, 116000000, 117000000, 118000000, 119000000, 122000054-122000057, "
                    "123000054-123000057, 124000054-124000057, 125000054-125000057, 129000000-129000001, "
                    "130000000, 131000000, 132000000-132000001, 133000000, 134000000, 135000000-135000001, "
                    "135000099, 136000001-136000002, 137000000, 140000000, 190000021-190000024, "
                    "191000025-191000028, 192000000, 193000000, 200000000, 203000000, 204000000, 212000000, "
                    "213000000, 224000054-224000055, 292000000, 293000000")),
        Lista(
            "MA", 2021, 2021,
            TFaixas(
                "1001, 1090, 1111-1115, 1118-1125, 1129-1130, 1140, 1150-1152, 1190, 1199, 1211-1215, 1220, "
                "1230, 1240, 1250, 1290, 1311-1312, 1390, 1410, 1420, 1430, 1450, 1510, 1520, 1530, 1540, "
                "1610, 1620, 1630, 1910, 1920, 1930, 1940, 1950, 1961-1962, 1971-1972, 1979-1980, 1990-1992, "
                "2001, 2090, 2111-2115, 2118-2125, 2129-2130, 2140, 2150-2152, 2190, 2199, 2211-2215, 2220, "
                "2230, 2240, 2250, 2290, 2311-2312, 2390, 2410, 2420, 2430, 2450, 2510, 2520, 2530, 2540, "
                "2610, 2620, 2630, 2910, 2920, 2930, 2940, 2950, 2961-2962, 2971-2972, 2979-2980, 2990")),
        Lista("MA", 2022, 2022, TFaixas("0")),
        Sempre("MA", 2023, kAnoMax),
        Nunca("RO", kAnoMin, 2015),
        Lista("RO", 2016, 2016, TFaixas("0-85, 99")),
        Lista("RO", 2017, 2018, TFaixas("0-97, 99")),
        Lista("RO", 2019, 2019, TFaixas("0-98, 9999")),
        Lista("RO", 2020, 2021, TFaixas("0-104, 9999")),
        Lista("RO", 2022, 2022, ro2022),
        Lista("RO", 2023, 2023, ro2022.Com("3210, 3220")),
        Lista("RO", 2024, 2024, ro2022.Com("3210, 3220, 7001-7006")),
        Lista("RO", 2025, 2025, ro2025),
        Lista("RO", 2026, kAnoMax, ro2025.Com("1071-1072")),
        Lista("CE", kAnoMin, 2019,
              TFaixas("1001000000, 1090000000, 1111000000, 1112000000, 1113000000, 1114000000, 1115000000, "
                      "1120000000, 1410013101-1410013102, 1420023101-1420023102")),
        SeNaoVazio("CE", 2020, 2021),
        Lista("CE", 2022, 2022,
              TFaixas("1500000000, 1500100100, 1500100200, 1501000000, 1540000000, 1540107000, 2500000000, "
                      "2540107000, 2899000001"),
              true),
        Lista("CE", 2023, kAnoMax,
              TFaixas("1500000000, 1500100100, 1500100200, 1501000000, 1540000000, 1540107000, 2500000000, "
                      "2540107000, 2899000002"),
              true),
        Lista("MT", kAnoMin, 2016,
              TFaixas("0").Com(TFaixas::Multiplos("2-21, 23-25, 27-29, 31-32, 36-37, 49-60", 1000))),
        Lista("MT", 2017, 2018,
              TFaixas("0").Com(TFaixas::Multiplos("2-20, 29, 31-32, 36-38, 49-61, 70", 1000))),
        Lista("MT", 2019, 2019,
              TFaixas("0").Com(TFaixas::Multiplos("2-23, 29, 31-32, 36-38, 49-61, 70", 1000))),
        Lista("MT", 2020, 2020,
              TFaixas("0").Com(
                  TFaixas::Multiplos("2-23, 29, 31-32, 36-38, 49-61, 70-78, 80, 82, 111-112", 1000))),
        Lista("MT", 2021, 2021,
              TFaixas("0").Com(
                  TFaixas::Multiplos("2-25, 27-29, 31-32, 36-38, 49-61, 70-78, 80-82, 111-112", 1000))),
        Lista("MT", 2022, 2023, mt2022),
        Lista("MT", 2024, 2024, mt2022.Com("699, 805, 1001750, 1002750")),
        Lista("MT", 2025, kAnoMax,
              mt2022.Com(
                  "699, 702, 805, 1001750, 1002750, 1010000, 2211000, 3101000, 3111000, 3121000, 3130000, "
                  "3140000, 3201000, 3202000, 3211000, 3221000, 5001000")),
        Nunca("PE", kAnoMin, 2020),
        SeNaoVazio("PE", 2021, 2021),
        Lista("PE", 2022, 2022, inicio2022),
        Lista("PE", 2023, kAnoMax, inicio2022.Com("98990000")),
        SeNaoVazio("SE", kAnoMin, 2019),
        SeNaoVazio("SE", 2020, 2021),
        Lista("SE", 2022, 2022, inicio2022),
        Lista("SE", 2023, kAnoMax, inicio2022.Com("98981401")),
        Sempre("AL", kAnoMin, 2021),
        Composta("AL", 2022, kAnoMax, ComposicaoAL),
        Sempre("MG", kAnoMin, 2022),
        Lista("MG", 2023, 2024,
              TFaixas(
                  "0, 1001-1002, 1010, 1070, 1111, 1121, 2111, 2121, 3101, 3110-3111, 3120-3121, 3201-3202, "
                  "3210-3211, 3220-3221, 7000-7003")),
        Lista("MG", 2025, kAnoMax,
              TFaixas(
                  "0, 1001-1002, 1010, 1070-1072, 1111, 1121, 2111, 2121, 3101, 3110-3111, 3120-3121, 3130, "
                  "3140, 3201-3202, 3210-3211, 3220-3221, 5001, 7000-7003")),
        Sempre("PI", kAnoMin, 2022),
        Lista("PI", 2023, 2024, TFaixas("1111, 1121, 2111, 2121, 3120, 3220, 7000-7004, 9120, 9999")),
        Lista("PI", 2025, 2025, pi2025),
        Lista("PI", 2026, kAnoMax, pi2025.Com("1010")),
        Sempre("BA", kAnoMin, 2022),
        Lista("BA", 2023, kAnoMax,
              TFaixas("0, 1001-1002, 1070, 1111, 1121-1125, 1131-1132, 1141, 1151, 2111, 2121, 2123-2125, "
                      "2131-2132, 2141, 2151, 3110, 3120, 3210, 3220")),
        Sempre("RS", kAnoMin, 2022),
        ListaRS(2023, 2023, rs2023),
        ListaRS(2024, 2024, rs2023.Com("1010, 3101, 3111, 3121, 3201-3202, 3211, 3221")),
        ListaRS(2025, kAnoMax,
                rs2023.Com("1010, 2211, 2301-2309, 3101, 3111, 3121, 3130, 3140, 3201-3202, 3211, "
                           "3221, 5001")),
    };
    return t;
}

} // namespace

// The client's state and exercise reach the table through this object, and X goes in as passed.
// EConvertError from a composite rule is not caught here, so callers must expect it besides true
// and false.
bool TRegrasCadastro::VALIDA_FONRO_FR(const QString &X) const {
    return AvaliarParte(TabelaDetalhe(), *this, X);
}
