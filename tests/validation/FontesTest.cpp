// National-treasury codes, the "MA" compositions and the extra-budget source.
#include "RegrasTestSupport.h"

namespace {

// Compares the rule object built by Regras with known results for treasury codes and complements,
// for the four-part compositions and for the extra-budget source. Regras takes the state and the
// exercise as text, and those two values decide which lists apply, if any do. Several methods
// write to their arguments, padding the parts of a composition or filling a message, so the tests
// reset those variables where a later check depends on them.
TEST(FonteStnTest, TailCountsPerExerciseAndCodesPerLeadingDigit) {
    // Columns are exercise, number of tails and number of leading digits. The full code list is
    // their product: 2021 gives 71 * 2 = 142 codes, 2022 gives 79 * 3 = 237.
    const int esperados[][3] = {{2019, 92, 2}, {2020, 65, 2}, {2021, 71, 2}, {2022, 79, 3},
                                {2023, 86, 3}, {2024, 89, 3}, {2025, 95, 3}};
    for (const auto &e : esperados) {
        SCOPED_TRACE(e[0]);
        EXPECT_EQ(TRegrasCadastro::QuantidadeFinaisSTN(e[0]), e[1]);
        EXPECT_EQ(TRegrasCadastro::CodigosSTN(e[0]).size(), e[1] * e[2]);
    }
    EXPECT_EQ(TRegrasCadastro::CodigosSTN(2026), TRegrasCadastro::CodigosSTN(2025));
    EXPECT_TRUE(TRegrasCadastro::CodigosSTN(2018).isEmpty());
}

// Without a list, as in 2018, even xyz passes. The form of the code changes too: 1.001.0000 passes
// in 2019, whereas 1.500 is refused in 2021 and accepted in 2022. Text such as abc is a plain
// refusal, but 99999999999, too large for 32 bits, raises. The check is wider than the SQL list:
// 9.762 passes in 2025 although that list has no 762.
TEST(FonteStnTest, ValidaFonteStn) {
    Verificar(
        {{"GO", "2019", "1.001.0000", S}, {"GO", "2022", "1.500", S},         {"GO", "2021", "1.500", N},
         {"GO", "2018", "xyz", S},        {"GO", "2024", "9.762", N},         {"GO", "2025", "9.762", S},
         {"GO", "2026", "9.762", S},      {"GO", "2025", "1.863", N},         {"GO", "2027", "1.863", S},
         {"GO", "2019", "", N},           {"GO", "2020", "abc", N},           {"GO", "2020", "2.214.2100", S},
         {"GO", "2019", "2.214.2100", N}, {"GO", "2019", "2.420.0391", S},    {"GO", "2019", "2.410.0391", N},
         {"GO", "2021", "9.001.0000", N}, {"GO", "2022", "9.899", S},         {"GO", "2022", "1.502", N},
         {"GO", "2023", "1.502", S},      {"GO", "2024", "1.721", S},         {"GO", "2025", "2.804", S},
         {"GO", "2024", "2.804", N},      {"GO", "2022", "99999999999", ERRO}},
        [](const TRegrasCadastro &r, const QString &x) { return r.VALIDA_FONTESTN(x); });
}

// 1070 is refused in 2021 and accepted in 2022; 3210 follows in 2023 and 1071 in 2026. In 2019
// even 1234 passes.
TEST(FonteStnTest, ValidaComplemento) {
    Verificar({{"GO", "2021", "1070", N},
               {"GO", "2022", "1070", S},
               {"GO", "2025", "1071", N},
               {"GO", "2026", "1071", S},
               {"GO", "2020", "", N},
               {"GO", "2023", "3210", S},
               {"GO", "2022", "3210", N},
               {"GO", "2024", "3101", S},
               {"GO", "2025", "2305", S},
               {"GO", "2019", "1234", S}},
              [](const TRegrasCadastro &r, const QString &x) { return r.VALIDA_COMPL_FONTESTN(x); });
}

TEST(FonteStnTest, ListAsSqlText) {
    EXPECT_EQ(Regras("GO", "2018").RETORNA_LISTA_FONTE_STN(), "");
    const QString l2022 = Regras("GO", "2022").RETORNA_LISTA_FONTE_STN();
    EXPECT_TRUE(l2022.startsWith("'1.500', '1.501', '1.540', '1.541'"));
    EXPECT_TRUE(l2022.contains("'1.899', '2.500'"));
    EXPECT_TRUE(l2022.contains("'2.899', '9.500'"));
    EXPECT_TRUE(l2022.endsWith("'9.898', '9.899'"));
    EXPECT_EQ(l2022.split(", ").size(), 237);
    EXPECT_TRUE(Regras("GO", "2019")
                    .RETORNA_LISTA_FONTE_STN()
                    .startsWith("'1.001.0000', '1.090.0000', '1.111.0000'"));
    const QString l2025 = Regras("GO", "2025").RETORNA_LISTA_FONTE_STN();
    EXPECT_EQ(Regras("GO", "2026").RETORNA_LISTA_FONTE_STN(), l2025);
    EXPECT_FALSE(l2025.contains("762"));
}

// The last argument is the code already filled in. When it is empty the implied code comes back,
// when it matches the result is empty, and when it differs the result is a question for the user.
// A caller has to tell a code from a question, since both arrive as a string.
TEST(FonteStnTest, ImpliedCodeAndComplement) {
    const QString conflito = QString::fromUtf8(
        "Fonte STN (1.501) incompatível com a Fonte de Recurso (1.500) informada. Continuar mesmo assim ?");
    const TRegrasCadastro go = Regras("GO", "2022");
    EXPECT_EQ(go.RETORNA_FONTE_STN_TCE("1", "500", "", "", ""), "1.500");
    EXPECT_EQ(go.RETORNA_FONTE_STN_TCE("1", "500", "", "", "1.501"), conflito);
    EXPECT_EQ(go.RETORNA_FONTE_STN_TCE("1", "500", "", "", "1.500"), "");
    EXPECT_EQ(go.RETORNA_FONTE_STN_TCE("1", "499", "", "", ""), "");
    // The state decides which part carries the code. MT and RS read the third argument, CE the
    // second and SE the start of the fourth, where 25001001 gives 2.500. RS also drops the leading
    // zero of 0500.
    EXPECT_EQ(Regras("MT", "2022").RETORNA_FONTE_STN_TCE("", "1", "500", "", ""), "1.500");
    EXPECT_EQ(Regras("RS", "2022").RETORNA_FONTE_STN_TCE("", "1", "0500", "", ""), "1.500");
    EXPECT_EQ(Regras("CE", "2022").RETORNA_FONTE_STN_TCE("", "500", "", "", ""), "1.500");
    EXPECT_EQ(Regras("SE", "2022").RETORNA_FONTE_STN_TCE("", "", "", "25001001", ""), "2.500");

    EXPECT_EQ(go.RETORNA_COMPL_STN_TCE("1070", "", "01070"), ""); // equal as numbers
    EXPECT_EQ(go.RETORNA_COMPL_STN_TCE("1070", "", ""), "1070");
    EXPECT_EQ(go.RETORNA_COMPL_STN_TCE("1070", "", "1071"),
              QString::fromUtf8(
                  "Complemento da Fonte STN (1071) incompatível com o Complemento da Fonte de Recurso "
                  "(1070) informado. Continuar mesmo assim ?"));
    // 9999 is not suggested when the field is empty, yet it still takes part in the comparison, so
    // a different complement brings up the question.
    EXPECT_EQ(go.RETORNA_COMPL_STN_TCE("9999", "", ""), "");
    EXPECT_TRUE(go.RETORNA_COMPL_STN_TCE("9999", "", "1").startsWith("Complemento da Fonte STN (1)"));
    EXPECT_EQ(go.RETORNA_COMPL_STN_TCE("9999", "", "9999"), "");
    // The complements are compared as numbers, so text that does not convert raises.
    EXPECT_THROW(go.RETORNA_COMPL_STN_TCE("abcd", "", "1"), EConvertError);
    // CE takes the complement from the last four characters of 15001070, PI from the first four of
    // 1070ABCD.
    EXPECT_EQ(Regras("CE", "2022").RETORNA_COMPL_STN_TCE("", "15001070", ""), "1070");
    EXPECT_EQ(Regras("PI", "2022").RETORNA_COMPL_STN_TCE("", "1070ABCD", ""), "1070");
}

// Composicoes returns an optional list. It is absent for the exercise 2017 and for the argument
// GO, so it has to be tested before it is dereferenced wherever state and exercise are not fixed.
TEST(ComposicoesTest, SizesOfTheMaranhaoLists) {
    EXPECT_EQ(Regras("MA", "2018").Composicoes("MA")->size(), 56);
    EXPECT_EQ(Regras("MA", "2019").Composicoes("MA")->size(), 57);
    EXPECT_EQ(Regras("MA", "2020").Composicoes("MA")->size(), 73);
    EXPECT_EQ(Regras("MA", "2026").Composicoes("MA")->size(), 73);
    EXPECT_FALSE(Regras("MA", "2017").Composicoes("MA").has_value());
    EXPECT_FALSE(Regras("MA", "2020").Composicoes("GO").has_value());
    const QStringList l2020 = *Regras("MA", "2020").Composicoes("MA");
    EXPECT_TRUE(l2020.contains("0.1.14.114000003"));
    EXPECT_TRUE(l2020.contains("0.2.24.224000055"));
    EXPECT_EQ(l2020.first(), "0.1.00.100000000");
    EXPECT_EQ(l2020.last(), "0.2.93.293000000");
    EXPECT_THROW(Regras("MA", "x").Composicoes("MA"), EConvertError);
}

// Composicao_valida takes its parts by reference and writes the padded text back. In 2019 the code
// is padded to two digits and the detail to six, so 0, 1, 5 and 15 become 0.1.05.000015.
TEST(ComposicoesTest, ValidCompositionPadsTheCallersParts) {
    QString u = "0", g = "1", c = "5", d = "15";
    EXPECT_TRUE(Regras("MA", "2019").Composicao_valida(u, g, c, d));
    EXPECT_EQ(c, "05");
    EXPECT_EQ(d, "000015");
    u = "0", g = "1", c = "5", d = "15";
    // Padding happens even when the answer is false. The 2020 detail has nine digits, so 15
    // becomes 000000015, which is not in the list.
    EXPECT_FALSE(Regras("MA", "2020").Composicao_valida(u, g, c, d));
    EXPECT_EQ(d, "000000015");
    // The 2020 detail begins with the group and the code: 1, 05 and 000015 make 105000015.
    u = "0", g = "1", c = "5", d = "105000015";
    EXPECT_TRUE(Regras("MA", "2020").Composicao_valida(u, g, c, d));
    // a part longer than its width is not cut
    u = "0", g = "1", c = "5", d = "0000015";
    EXPECT_FALSE(Regras("MA", "2019").Composicao_valida(u, g, c, d));
    // For these pairs the method returns true and leaves the parts unpadded. That includes MA in
    // 2021, although Composicoes still returns a list for MA in 2026.
    for (const char *uf_ano : {"MA2021", "GO2019", "MA2017"}) {
        const QString s = QString::fromLatin1(uf_ano);
        u = "0", g = "1", c = "5", d = "15";
        EXPECT_TRUE(Regras(s.left(2).toLatin1(), s.mid(2).toLatin1()).Composicao_valida(u, g, c, d));
        EXPECT_EQ(c, "5");
        EXPECT_EQ(d, "15");
    }
}

TEST(ComposicoesTest, DisplayTextBreaksEveryFiveItemsOfTheWholeList) {
    const QString texto = Regras("MA", "2018").Composicao_valida_string("");
    const QStringList linhas = texto.split('\r');
    ASSERT_EQ(linhas.size(), 12); // 11 lines of five and one of one
    int itens = 0;
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList partes = linhas[i].split("  ");
        EXPECT_EQ(partes.last(), ""); // every item followed by two blanks
        EXPECT_EQ(partes.size() - 1, i < 11 ? 5 : 1);
        itens += int(partes.size()) - 1;
    }
    EXPECT_EQ(itens, 56);
    EXPECT_TRUE(
        linhas[0].startsWith("0.1.00.000000  0.1.01.000000  0.1.02.000000  0.1.05.000015  0.1.05.000016  "));
    EXPECT_TRUE(linhas[1].startsWith("0.1.14.000008  "));
    EXPECT_EQ(linhas[11], "0.2.93.000000  ");
    // a filter keeps the breaks where the positions in the whole list fall
    EXPECT_EQ(Regras("MA", "2018").Composicao_valida_string("0.2."),
              "\r0.2.03.000000  0.2.12.000000  0.2.13.000000  0.2.92.000000  0.2.93.000000  ");
    // the filter may occur anywhere in the composition
    EXPECT_EQ(Regras("MA", "2018").Composicao_valida_string("000016"), "0.1.05.000016  ");
    EXPECT_EQ(Regras("GO", "2018").Composicao_valida_string(""), "");
}

TEST(FonteExtraTest, ExtraBudgetValuesAndChecks) {
    // ParametroControleExtra is a callback that supplies the setting. The inner lambda holds its
    // own QString copy, so the returned object does not depend on the sp call that built it.
    auto sp = [](const char *ano, const char *parametro) {
        TRegrasCadastro r = Regras("SP", ano);
        r.ParametroControleExtra = [p = QString::fromLatin1(parametro)] { return p; };
        return r;
    };
    const QString cr = "\r";
    // Starts filled, so that the empty text below proves that acceptance clears it.
    QString msg = "x";
    // 2020: no extra-budget source at all
    EXPECT_FALSE(sp("2020", "S").Existe_Fonte_Extra());
    EXPECT_EQ(sp("2020", "S").Retorna_Fonte_Extra("FONGRUPO"), "");
    EXPECT_TRUE(sp("2020", "S").Valida_Fonte_Extra("", "18", "", "", "1", "1", "FICHA", msg));
    EXPECT_TRUE(sp("2020", "S").Valida_Fonte_Orcam("", "19", "", "", "190", "000", "FICHA", msg));
    EXPECT_EQ(msg, "");

    const TRegrasCadastro s = sp("2021", "S");
    EXPECT_EQ(s.Retorna_Fonte_Extra("fongrupo"), "19");
    EXPECT_EQ(s.Retorna_Fonte_Extra("VINGRUPO"), "190");
    EXPECT_EQ(s.Retorna_Fonte_Extra("VINCODIGO"), "000");
    EXPECT_EQ(s.Retorna_Fonte_Extra("VINGRUPOVINCODIGO"), "190000");
    EXPECT_EQ(s.Retorna_Fonte_Extra("FONRO"), "");
    EXPECT_TRUE(s.Fonte_Extra_Valida("FONGRUPO", "19"));
    EXPECT_FALSE(s.Fonte_Extra_Valida("FONGRUPO", " 19"));
    EXPECT_TRUE(sp("2021", "N").Fonte_Extra_Valida("FONGRUPO", "18"));

    EXPECT_TRUE(s.Valida_Fonte_Extra("1", "19", "00", "0", "190", "000", "FICHA", msg));
    // The second argument is compared with 19, the fifth and sixth with 190 and 000. The seventh
    // names the operation, in either letter case, and picks the wording of the message.
    EXPECT_FALSE(s.Valida_Fonte_Extra("1", "19", "00", "0", "190", "001", "ficha", msg));
    EXPECT_EQ(msg,
              QString::fromUtf8("Conforme parametrizado, nas fichas extras deve ser informado o Código de "
                                "Aplicação Extra!") +
                  cr + QString::fromUtf8("C.A.Grupo Extra: 190 e C.A.Código Extra: 000"));
    EXPECT_FALSE(s.Valida_Fonte_Extra("1", "18", "00", "0", "190", "000", "Receita", msg));
    EXPECT_EQ(msg, QString::fromUtf8(
                       "Conforme parametrizado, lançamento de receita extra deve ser realizado em conta "
                       "bancária com o Grupo da Fonte de Recurso Extra!") +
                       cr + "F.R.Grupo Extra: 19");
    EXPECT_FALSE(s.Valida_Fonte_Extra("1", "18", "00", "0", "190", "000", "PAGAMENTO", msg));
    EXPECT_TRUE(msg.startsWith(QString::fromUtf8("Conforme parametrizado, pagamento de empenho extra")));
    // An operation without a wording of its own is still refused, but the message stays empty, so
    // the return value and not the message has to decide.
    EXPECT_FALSE(s.Valida_Fonte_Extra("1", "18", "00", "0", "190", "000", "ESTORNO", msg));
    EXPECT_EQ(msg, "");
    // enforcement off: only "S" after trimming switches it on
    EXPECT_TRUE(sp("2021", " s ").Valida_Fonte_Extra("", "18", "", "", "1", "1", "FICHA", msg));
    EXPECT_TRUE(sp("2021", "N").Valida_Fonte_Extra("", "18", "", "", "1", "1", "FICHA", msg));
    EXPECT_TRUE(sp("2021", "").Valida_Fonte_Extra("", "18", "", "", "1", "1", "FICHA", msg));
    EXPECT_TRUE(sp("2021", " S ").Obriga_fonte_extra_tce());

    // budget items must not carry the extra-budget source, whatever the configuration
    const TRegrasCadastro n = sp("2021", "N");
    EXPECT_FALSE(n.Valida_Fonte_Orcam("1", "19", "00", "0", "100", "000", "FICHA", msg));
    EXPECT_EQ(msg,
              QString::fromUtf8("Não é permitido cadastrar ficha orçamentária com Grupo da Fonte de Recurso "
                                "Extra! ") +
                  cr + "F.R.Grupo Extra: 19");
    EXPECT_TRUE(n.Valida_Fonte_Orcam("1", " 19", "00", "0", "100", "000", "FICHA", msg));
    // The group 190 is enough for a refusal here; the code 123 differs from the extra-budget 000.
    EXPECT_FALSE(n.Valida_Fonte_Orcam("1", "18", "00", "0", "190", "123", "PAGAMENTO", msg));
    EXPECT_EQ(msg, QString::fromUtf8(
                       "Não é permitido realizar pagamento de empenho orçamentário ou restos em conta "
                       "bancária com Grupo do Código de Aplicação Extra! ") +
                       cr + "C.A.Grupo Extra: 190");
    EXPECT_FALSE(n.Valida_Fonte_Orcam("1", "19", "00", "0", "100", "000", "ESTORNO", msg));
    EXPECT_EQ(msg, "");
    msg = "x";
    // For GO both checks accept even the values reserved in SP, and they still clear the message.
    EXPECT_TRUE(Regras("GO", "2026").Valida_Fonte_Orcam("1", "19", "", "", "190", "000", "FICHA", msg));
    EXPECT_EQ(msg, "");
    msg = "x";
    EXPECT_TRUE(Regras("GO", "2026").Valida_Fonte_Extra("1", "1", "", "", "1", "1", "FICHA", msg));
    EXPECT_EQ(msg, "");
    EXPECT_THROW(Regras("SP", "x").Existe_Fonte_Extra(), EConvertError);
}

} // namespace
