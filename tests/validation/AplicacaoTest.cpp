// Application codes and the "PI" source tables.
#include "RegrasTestSupport.h"

namespace {

// Each row builds the rules for one state and exercise and puts a single group and code through
// VALIDA_APLICACAO. Many rows come in pairs that differ in one value, so that a failure points to
// the rule that moved.
TEST(ValidaAplicacaoTest, ByState) {
    // InvalidaZero is the third argument of the call. E has three outcomes, since some input
    // raises an error instead of being accepted or refused.
    struct C {
        const char *UF, *Ano, *Grupo, *Codigo;
        bool InvalidaZero;
        TEsperado E;
    };
    // The pairs mark where a rule starts or ends. For "SP" 800/000, the flag turns acceptance into
    // refusal in 2026 but changes nothing in 2025. The group "100 " with its trailing space raises
    // in 2019 and passes in 2018. For "ES", code 30 is refused with group 920 and accepted with
    // 111, so there the code is judged together with its group. "GO" accepts even "x" with "y".
    const C casos[] = {
        {"GO", "2026", "", "", false, S},        {"GO", "2026", "x", "y", false, S},
        {"SP", "2026", "800", "000", false, S},  {"SP", "2026", "800", "000", true, N},
        {"SP", "2026", "805", "000", false, N},  {"SP", "2025", "800", "000", true, S},
        {"SP", "2026", "261", "4", false, S},    {"SP", "2026", "271", "4", false, N},
        {"SP", "2026", "271", "3", false, S},    {"SP", "2026", "112", "001", false, S},
        {"SP", "2026", "110", "001", false, N},  {"SP", "2022", "261", "3", false, N},
        {"SP", "2022", "261", "2", false, S},    {"SP", "2020", "261", "1", false, N},
        {"SP", "2022", "100", "0000", false, S}, {"SP", "2026", "", "000", false, N},
        {"SP", "2026", "100", " ", false, N},    {"SP", "2019", "100 ", "000", false, ERRO},
        {"SP", "2018", "100 ", "000", false, S}, {"SP", "2020", "190", "000", false, N},
        {"SP", "2021", "190", "000", false, S},  {"SP", "2017", "301", "000", false, N},
        {"SP", "2018", "301", "001", false, S},  {"SP", "2026", "abc", "000", false, ERRO},
        {"ES", "2026", "151", "70", false, S},   {"ES", "2026", "151", "0", false, N},
        {"ES", "2026", "111", "0", false, S},    {"ES", "2026", "920", "20", false, S},
        {"ES", "2026", "920", "30", false, N},   {"ES", "2026", "111", "30", false, S},
        {"ES", "2026", "999", "0", false, N},    {"ES", "2026", " ", "0", false, N},
        {"RR", "2022", "135", "001", false, S},  {"RR", "2022", "136", "001", false, N},
        {"RR", "2022", "135", " ", false, N},    {"RR", "2021", "136", "001", false, S},
        {"RN", "2020", "", "000", false, N},     {"RN", "2020", "90", "040", false, S},
        {"RN", "2020", "90", "041", false, N},   {"RN", "2020", "560", "000", false, S},
        {"RN", "2019", "560", "000", false, N},  {"RN", "2019", "90", "116", false, S},
        {"RN", "2021", "7", "7", false, S},
        // "0000" is the empty code too: no list B needed
        {"SP", "2022", "110", "0000", false, S}, {"SP", "2022", "110", "0001", false, N},
        // only "000" passes every code list of "RN"; other exercises of "RR" have no table
        {"RN", "2019", "90", "000", false, S},   {"RN", "2019", "90", "0", false, N},
        {"RR", "2023", "136", "001", false, S},
        // the pairs compare the group as written
        {"SP", "2026", " 261", "4", false, N},
        {"ES", "2026", "214", "210", false, S},  {"ES", "2026", "214", "211", false, N},
    };
    for (const C &c : casos) {
        // The brackets make blanks visible in a failure: a code of one space shows as [ ].
        SCOPED_TRACE(std::string(c.UF) + " " + c.Ano + " [" + c.Grupo + "][" + c.Codigo + "]");
        const TRegrasCadastro r = Regras(c.UF, c.Ano);
        // Rows marked ERRO need their own branch: the call never returns a value to compare, and
        // the exception must be an EConvertError.
        if (c.E == ERRO)
            EXPECT_THROW(r.VALIDA_APLICACAO(c.Grupo, c.Codigo, c.InvalidaZero), EConvertError);
        else
            EXPECT_EQ(r.VALIDA_APLICACAO(c.Grupo, c.Codigo, c.InvalidaZero), c.E == S);
    }
}

// Opening shared by the refusals of the complement check; the quoted complement and " seriam
// apenas as Fontes " follow it, then the sources that would have been right.
const QString kPrefixoCompl = QString::fromUtf8(
    "Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para o complemento de fonte ");

// Checks the answer and the message together: an accepted pair must leave the message empty, a
// refused one must name the sources allowed for that complement.
TEST(SagresPiTest, ComplementAndSourceGroup) {
    // The fields follow the order of the table, not of the call, which takes Tipo last, after the
    // message.
    struct C {
        const char *Ano, *Grupo, *Fonro, *Tipo;
        bool Ok;
        const char *Fim; // what the message ends with when refused
    };
    // For 2025, complement 3101 with group 500 is refused under type 8 and accepted under type 2,
    // while group 800 passes under type 8. The type " 2" counts in spite of its space. Exercises
    // differ as well: 214 with 2100 is refused in 2020 and accepted in 2021. Where Fim is the bare
    // " seriam apenas as Fontes ", the message must stop there, with no source listed.
    const C casos[] = {
        {"2024", "500", "  ", "", true, ""},
        {"2024", "123", "0", "", true, ""},
        {"2025", "500", "3101", "8", false,
         "\"3101\" seriam apenas as Fontes Todas as fontes, exceto: \"500, 501, 749, 755, 756, 799, 899\""},
        {"2025", "800", "3101", "8", true, ""},
        {"2025", "500", "3101", "2", true, ""},
        {"2025", "801", "3130", " 2", false, "Todas as fontes, exceto: \"800, 801\""},
        {"2026", "500", "1010", "8", false, "exceto: \"500, 501, 749, 755, 756, 799, 899\""},
        {"2025", "500", "1010", "8", false, " seriam apenas as Fontes "},
        {"2022", "500", "1234", "", false, "\"1234\" seriam apenas as Fontes "},
        {"2022", "500", "1111", "", true, ""},
        {"2022", "1", "1111", "", false, "\"500, 501, 749, 755, 756, 799, 800, 899\""},
        {"2022", "1", "3111", "", false, "\"600, 601, 602, 603, 631 ou 659\""},
        {"2022", "800", "9999", "", false, "\"800 e 801\""},
        {"2022", "500", "9999", "", true, ""},
        {"2020", "90", "1111", "", true, ""},
        {"2020", "2", "1111", "", false, "\"001, 090, 410, 930, 940, 990\""},
        {"2020", "410", "9999", "", false, "\"410,420\""},
        {"2020", "214", "2100", "", false, "\"2100\" seriam apenas as Fontes "},
        {"2021", "214", "2100", "", true, ""},
        {"2023", "705", "9120", "", false, "\"704\""},
        {"2024", "705", "9120", "", true, ""},
        {"2025", "545", "7005", "", true, ""},
        {"2019", "1", "0", "", false, "\"0\" seriam apenas as Fontes "},
    };
    for (const C &c : casos) {
        SCOPED_TRACE(std::string(c.Ano) + " grupo " + c.Grupo + " complemento [" + c.Fonro + "]");
        // Starts with text in it, so the accepted rows prove that the call empties the message and
        // does not merely leave it alone.
        QString msg = "x";
        EXPECT_EQ(Regras("PI", c.Ano).VALIDA_COMPL_FONTE_SAGRES_PI(c.Grupo, c.Fonro, msg, c.Tipo), c.Ok);
        if (c.Ok) {
            EXPECT_EQ(msg, "");
        } else {
            // Only the two ends are compared, so a row can give as much of the tail as matters to
            // it, from "\"704\"" to a full list of sources.
            EXPECT_TRUE(msg.startsWith(kPrefixoCompl)) << msg.toStdString();
            EXPECT_TRUE(msg.endsWith(QString::fromUtf8(c.Fim))) << msg.toStdString();
        }
    }
    QString msg;
    // An empty type raises here, although the table has 545 with 7005 in the same exercise
    // accepted without one: the type is needed only for some complements. "31x1" raises because it
    // is not a number.
    EXPECT_THROW(Regras("PI", "2025").VALIDA_COMPL_FONTE_SAGRES_PI("500", "3101", msg, ""), EConvertError);
    EXPECT_THROW(Regras("PI", "2025").VALIDA_COMPL_FONTE_SAGRES_PI("500", "31x1", msg, "8"), EConvertError);
    // before 2020 a blank complement is not replaced and no table accepts it
    Regras("PI", "2019").VALIDA_COMPL_FONTE_SAGRES_PI("500", " ", msg, "");
    // Compared whole: the blank stays quoted as a single space, and no source follows.
    EXPECT_EQ(msg, kPrefixoCompl + "\" \" seriam apenas as Fontes ");
}

// The companion check: here the source group is given, and the message lists the link groups that
// may go with it.
TEST(SagresPiTest, LinkGroupOfASourceGroup) {
    const QString prefixo = QString::fromUtf8(
        "Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para a Fonte ");
    // Fim works as in the test above: the tail that a refusal must end with, unused when Ok is
    // true.
    struct C {
        const char *Ano, *Grupo, *Vinculo;
        bool Ok;
        const char *Fim;
    };
    // Neighbouring exercises show when a table changed: 540 with 231 is refused in 2025, whose
    // list is 215, 220, 230, 999, and accepted in 2026. Group 804 with 999 goes the other way,
    // accepted in 2023 and refused in 2024. In 2018, group 970 accepts "0" though its refusal
    // lists "000". The uneven separators ("315, 999", "315,999", "315 ou 999") are part of the
    // expected texts; tidying them would fail the rows.
    const C casos[] = {
        {"2026", "500", "150", true, ""},
        {"2026", "505", "150", false, "\"505\" seriam apenas os grupos de código de aplicação "},
        {"2026", "500", "121", false, "\"120, 150, 200, 215, 220, 300, 315, 999\""},
        {"2026", "540", "231", true, ""},
        {"2025", "540", "231", false, "\"215, 220, 230, 999\""},
        {"2025", "546", "230", true, ""},
        {"2024", "546", "230", false, "código de aplicação "},
        {"2026", "860", "1", true, ""},
        {"2026", "863", "1", true, ""},
        {"2025", "863", "999", false, "código de aplicação "},
        {"2025", "722", "999", false, "código de aplicação "},
        {"2026", "722", "999", true, ""},
        {"2023", "804", "999", true, ""},
        {"2024", "804", "999", false, "código de aplicação "},
        {"2023", "720", "999", false, "código de aplicação "},
        {"2024", "720", "999", true, ""},
        {"2022", "500", "1501", true, ""},
        {"2022", "500", "1", false, "\"120, 1501, 200, 215, 220, 300, 315,999\""},
        {"2022", "751", "1", false, "\"120,999\""},
        {"2022", "880", "1", false, "\"200, 215, 220, 300, 315 ou 999\""},
        {"2022", "501", "1", false, "\"120, 150, 999\""},
        {"2018", "970", "0", true, ""},
        {"2018", "970", "1", false, "\"000\""},
        {"2020", "979", "000", true, ""},
        {"2018", "130", "200", true, ""},
        {"2017", "901", "100", true, ""},
        {"2017", "1", "1", false, "\"100,120,130,131,200,300,340,400,500\""},
    };
    for (const C &c : casos) {
        SCOPED_TRACE(std::string(c.Ano) + " " + c.Grupo + "/" + c.Vinculo);
        QString msg = "x";
        EXPECT_EQ(Regras("PI", c.Ano).VALIDA_VINGRUPO_SAGRES_PI(c.Grupo, c.Vinculo, msg), c.Ok);
        if (c.Ok) {
            EXPECT_EQ(msg, "");
        } else {
            // The prefix is followed by the quoted source group, not the link group: a refusal of
            // 505 with 150 goes on with "505".
            EXPECT_TRUE(msg.startsWith(prefixo)) << msg.toStdString();
            EXPECT_TRUE(msg.endsWith(QString::fromUtf8(c.Fim))) << msg.toStdString();
        }
    }
    QString msg;
    // A blank link group is refused with a sentence of its own that does not begin with the
    // prefix, so it cannot be a row of the table.
    EXPECT_FALSE(Regras("PI", "2026").VALIDA_VINGRUPO_SAGRES_PI("500", "  ", msg));
    EXPECT_EQ(msg, QString::fromUtf8("Fonte de recurso \"500\" inválido para o SAGRES!"));
    // A source group that is not a number raises; it is not reported through the message.
    EXPECT_THROW(Regras("PI", "2026").VALIDA_VINGRUPO_SAGRES_PI("5x0", "150", msg), EConvertError);
}

} // namespace
