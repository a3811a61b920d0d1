// The chart-of-accounts update probe over seeded charts, state by state.
#include "ValidadorFixture.h"

namespace {

// One row of CONPLA_TCE as a case writes it. A nullptr field is stored as NULL, which the probes
// for missing attributes depend on; db comes last so that a row can leave it out and belong to
// entity 5.
struct TConta {
    const char *balco, *tipo, *dc, *isf, *usuario, *especific, *grupo;
    int db = 5;
};

// Keeps NULL apart from blank: nullptr gives an invalid QVariant, bound as NULL, while " " stays a
// text of one space, as in the "PB" row with a blank group.
QVariant Valor(const char *v) {
    return v ? QVariant(QString::fromUtf8(v)) : QVariant();
}

// An analytic account that no probe looks for, with every attribute filled in.
const TConta kBase = {"1111110", "A", "D", "F", "ADM", "(1)", "G1"};

// A chart and the answer expected for it; planoPadrao tells the validator whether the entity uses
// the standard chart.
struct TCasoPlano {
    const char *uf, *ano;
    bool planoPadrao;
    std::vector<TConta> contas;
    bool esperado;
};

// Adds nothing to the shared fixture, but gives these tests a suite name of their own to
// instantiate per back end.
class AtualizaPlanoTest : public TValidadorFixture {};

TEST_P(AtualizaPlanoTest, ProbesByStateAndExercise) {
    // Most rows add one account to kBase, which alone triggers no attribute probe, so the change
    // in the answer comes from that account. For "GO" in 2023, account 2311 without user and
    // identifier asks for an update; with user "ADM", or in 2024, it does not. For "PR" in 2014
    // the answer turns twice: kBase alone gives true, adding 85315001 gives false, and adding the
    // 2188... account as well gives true again.
    const TCasoPlano casos[] = {
        // an empty chart must be loaded everywhere
        {"GO", "2023", false, {}, true},
        {"SC", "2024", false, {}, true},
        {"RS", "2024", true, {}, true},
        {"PB", "2010", false, {}, true},
        // only the entity's rows count
        {"SC", "2024", false, {{"1111110", "A", "D", "F", "ADM", "(1)", "G1", 6}}, true},
        // no probe of its own
        {"SC", "2024", false, {kBase}, false},
        {"RS", "2024", false, {kBase}, false},
        {"RS", "2017", false, {kBase}, false},
        {"RS", "2018", false, {kBase}, false},
        {"RS", "2018", true, {kBase}, true}, // the standard chart of 2018 lacks its marker
        // an analytic 23 without user and surplus identifier, 2013 to 2023
        {"GO", "2023", false, {kBase}, false},
        {"GO", "2023", false, {kBase, {"2311", "A", "C", nullptr, nullptr, nullptr, "G1"}}, true},
        {"GO", "2023", false, {kBase, {"2311", "A", "C", nullptr, "ADM", nullptr, "G1"}}, false},
        {"GO", "2024", false, {kBase, {"2311", "A", "C", nullptr, nullptr, nullptr, "G1"}}, false},
        {"GO", "2023", false, {kBase, {"49992000001", "A", "C", "F", "ADM", nullptr, "G1"}}, true},
        {"GO", "2023", false, {kBase, {"49992000001", "S", "C", "F", "ADM", nullptr, "G1"}}, false},
        // accounts the current chart must have
        {"SP", "2023", false, {kBase}, true},
        {"SP", "2023", false, {kBase, {"113510801001", "A", "D", "F", "ADM", nullptr, "G1"}}, false},
        {"RO", "2017", false, {kBase}, true},
        {"RO", "2017", false, {kBase, {"452230100000000", "A", "C", "F", "ADM", nullptr, "G1"}}, false},
        {"MT", "2024", false, {kBase}, true},
        // the standard chart only when the entity uses it
        {"GO", "2021", true, {kBase}, true},
        {"GO", "2021", false, {kBase}, false},
        {"GO", "2021", true, {kBase, {"41121990001", "S", "C", "F", "ADM", nullptr, "G1"}}, false},
        // attributes left blank
        {"PE", "2020", false, {kBase, {"237", "A", "C", nullptr, "ADM", nullptr, "G1"}}, true},
        {"PE", "2020", false, {kBase, {"237", "A", "C", "F", "ADM", nullptr, "G1"}}, false},
        {"PB", "2020", false, {{"1111110", "A", "D", "F", "ADM", "(1)", " "}}, true},
        {"PB", "2020", false, {kBase}, false},
        {"PB", "2015", false, {kBase}, true},
        {"PB", "2015", false, {kBase, {"121210601", "A", "D", "F", "ADM", "(5)", "G1"}}, false},
        // answers that later probes of the state replace
        {"PR", "2016", false, {kBase}, false},
        {"PR", "2016", false, {kBase, {"33231001", "S", "C", "F", "ADM", nullptr, "G1"}}, true},
        {"PR", "2014", false, {kBase}, true},
        {"PR", "2014", false, {kBase, {"85315001", "S", "C", "F", "ADM", "(1)", "G1"}}, false},
        {"PR",
         "2014",
         false,
         {kBase,
          {"85315001", "S", "C", "F", "ADM", "(1)", "G1"},
          {"2188101010101000000", "A", "C", "F", "ADM", nullptr, "G1"}},
         true},
        {"RS", "2019", false, {kBase}, true},
        {"RS", "2019", false, {kBase, {"464010100000000", "A", "C", "F", "ADM", nullptr, "G1"}}, false},
        {"BA", "2023", false, {kBase}, true},
        {"BA", "2023", false, {kBase, {"6221100000000", "A", "C", "F", "ADM", nullptr, "G1"}}, false},
    };
    for (const TCasoPlano &c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano + (c.planoPadrao ? " padrao" : "") + " contas " +
                     std::to_string(c.contas.size()));
        // All cases run in the same database, so both tables are emptied first; accounts left by
        // the case before would make an empty chart look loaded.
        m_admin->ExecSQL("DELETE FROM CADCLI");
        m_admin->ExecSQL("DELETE FROM CONPLA_TCE");
        // The exercise and state have to be in place before Novo builds the validator that works
        // from them.
        Cliente(5, c.ano, c.uf);
        for (const TConta &k : c.contas)
            m_admin->ExecSQL(
                "INSERT INTO CONPLA_TCE (DB, BALCO, TIPO, D_C, IDENTIFICADOR_SUP_FINAN, USUARIO, "
                "ESPECIFIC, GRUPO, N2) VALUES (:DB, :B, :T, :D, :I, :U, :E, :G, '1')",
                {{"DB", k.db},
                 {"B", Valor(k.balco)},
                 {"T", Valor(k.tipo)},
                 {"D", Valor(k.dc)},
                 {"I", Valor(k.isf)},
                 {"U", Valor(k.usuario)},
                 {"E", Valor(k.especific)},
                 {"G", Valor(k.grupo)}});
        // A new validator per case, so nothing it may have read for the previous state or exercise
        // carries over.
        auto v = Novo(5, c.planoPadrao);
        EXPECT_EQ(v->VERIFICA_SE_ATUALIZA_PLANO(), c.esperado);
        // The probe closes the validator's connection when it ends, whichever answer it gives.
        EXPECT_FALSE(v->Conexao().Connected());
    }
}

// Entity -1 stands for no entity. The only account belongs to 9 and the client is 1, so a probe
// that still filtered by entity would find an empty chart and answer true; false shows that the
// row was counted.
TEST_P(AtualizaPlanoTest, WithoutEntityTheWholeTableCountsAndBadExercisesRaise) {
    Cliente(1, "2024", "SC");
    m_admin->ExecSQL("INSERT INTO CONPLA_TCE (DB, BALCO, TIPO) VALUES (9, '1111110', 'A')");
    EXPECT_FALSE(Novo(-1)->VERIFICA_SE_ATUALIZA_PLANO());
    // MEXER holds the exercise. "20x4" cannot be converted to a number, and the error must reach
    // the caller instead of becoming an answer.
    m_admin->ExecSQL("UPDATE CADCLI SET MEXER = '20x4'");
    EXPECT_THROW(Novo(-1)->VERIFICA_SE_ATUALIZA_PLANO(), EConvertError);
}

// Runs every test of the suite once on each back end in kBackends, since both must give the same
// answers.
INSTANTIATE_TEST_SUITE_P(Backends, AtualizaPlanoTest, ::testing::ValuesIn(kBackends), NomeBackend);

} // namespace
