// The rules object over a data access with its rows in memory.
#include "chart_of_accounts/TPCASP.h"
#include "platform/ValueText.h"
#include "support/FakePCASPDataAccess.h"

#include <gtest/gtest.h>

namespace {
using TBase = TFakePCASPDataAccess::TBase;

// A data access with one client record and the flags of one state.
std::shared_ptr<TFakePCASPDataAccess> Dados(const QString &uf, const QString &receita, const QString &despesa,
                                            const QString &plano, const QString &exercInicial = QString()) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    // A count of one lets the rules be built without an entity; a count of two would make the
    // constructor raise.
    d->Responder(TBase::Principal, QStringLiteral("count(CGC)"), {QStringLiteral("COUNT")}, {{1}});
    d->Responder(TBase::Principal, QStringLiteral("select pcasp"), {QStringLiteral("PCASP")},
                 {{QStringLiteral("S")}});
    // The three flags are registered for one value of the UF parameter, so they belong to that
    // state's query and not to another's.
    d->Responder(TBase::PCASP, QStringLiteral("UTILIZA_RECEITA_PADRAO"),
                 {QStringLiteral("UTILIZA_RECEITA_PADRAO"), QStringLiteral("UTILIZA_DESPESA_PADRAO"),
                  QStringLiteral("UTILIZA_PLANO_PADRAO")},
                 {{receita, despesa, plano}}, {{QStringLiteral("UF"), uf}});
    // With the default argument the first exercise is null, which counts as no starting limit for
    // the chart.
    d->Responder(TBase::PCASP, QStringLiteral("exerc_inicial"), {QStringLiteral("EXERC_INICIAL")},
                 {{exercInicial}}, {{QStringLiteral("UF"), uf}});
    return d;
}

// Each row pairs the flags stored for a state with the three states the rules should settle on.
// "S" asks for the standard tables, which are those of SP, and "N" for the state's own, unless a
// rule on the year comes first.
struct TCasoUFs {
    const char *estado;
    const char *exercicio;
    const char *receita, *despesa, *plano; // flags of ESTADOS_PCASP
    const char *ufReceita, *ufDespesa, *ufPlano;
    bool planoPadrao;
};

class PlanoPorEstado : public ::testing::TestWithParam<TCasoUFs> {};

// All three states are settled in the constructor, so the getters below just read the result.
TEST_P(PlanoPorEstado, DecidesTheThreeStatesOnce) {
    const TCasoUFs c = GetParam();
    auto d = Dados(QString::fromLatin1(c.estado), QString::fromLatin1(c.receita),
                   QString::fromLatin1(c.despesa), QString::fromLatin1(c.plano));
    TPCASP r(QString::fromLatin1(c.estado), QString::fromLatin1(c.exercicio), d, -1);
    EXPECT_EQ(r.UF_RECEITA(), QString::fromLatin1(c.ufReceita));
    EXPECT_EQ(r.UF_DESPESA(), QString::fromLatin1(c.ufDespesa));
    EXPECT_EQ(r.UF_PLANO(), QString::fromLatin1(c.ufPlano));
    // This cannot be derived from UF_PLANO being SP: São Paulo with its plan flag at "N" also has
    // SP there, yet does not use the standard plan.
    EXPECT_EQ(r.UtilizaPlanoPadrao(), c.planoPadrao);
    // One disconnection for three decisions shows that the state's flags are read in a single
    // visit to the database.
    EXPECT_EQ(d->Desconexoes, 1);
}

// The years sit on both sides of each change: 2019 and 2020 for MA, 2024 and 2025 for RJ, 2013 and
// 2014 for RR, PB and PE. PB in 2014 with flags N, S, N gives PB, SP, PB, so each flag acts on its
// own table.
INSTANTIATE_TEST_SUITE_P(
    Casos, PlanoPorEstado,
    ::testing::Values(
        // MA: the year decides, whatever the flags say.
        TCasoUFs{"MA", "2019", "N", "N", "N", "SP", "SP", "SP", true},
        TCasoUFs{"MA", "2020", "S", "S", "S", "MA", "MA", "MA", false},
        TCasoUFs{"RJ", "2024", "N", "N", "N", "SP", "SP", "SP", true},
        TCasoUFs{"RJ", "2025", "S", "S", "S", "RJ", "RJ", "RJ", false},
        TCasoUFs{"PI", "2013", "N", "N", "N", "SP", "SP", "SP", true},
        TCasoUFs{"RR", "2013", "N", "N", "N", "SP", "SP", "SP", true},
        TCasoUFs{"PB", "2013", "N", "N", "N", "SP", "SP", "SP", true},
        TCasoUFs{"RR", "2014", "N", "N", "N", "RR", "RR", "RR", false},
        TCasoUFs{"PB", "2014", "N", "S", "N", "PB", "SP", "PB", false},
        // PE before 2014: the plan is the standard one, revenue and expense follow the flags.
        TCasoUFs{"PE", "2013", "S", "N", "N", "SP", "PE", "SP", true},
        TCasoUFs{"PE", "2013", "N", "S", "N", "PE", "SP", "SP", true},
        TCasoUFs{"PE", "2014", "N", "S", "N", "PE", "SP", "PE", false},
        TCasoUFs{"GO", "2026", "S", "S", "S", "SP", "SP", "SP", true},
        TCasoUFs{"MG", "2026", "N", "N", "N", "MG", "MG", "MG", false},
        TCasoUFs{"SP", "2026", "S", "S", "N", "SP", "SP", "SP", false}));

// Nothing is loaded in the fake, so the count of clients has no row either, and the constructor
// accepts that as well as a count of one.
TEST(RegrasPCASP, StateWithoutARowUsesItsOwnTablesAndTheChartApplies) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    TPCASP r(QStringLiteral("AC"), QStringLiteral("2026"), d, -1);
    EXPECT_EQ(r.UF_RECEITA(), QStringLiteral("AC"));
    EXPECT_EQ(r.UF_DESPESA(), QStringLiteral("AC"));
    EXPECT_EQ(r.UF_PLANO(), QStringLiteral("AC"));
    EXPECT_FALSE(r.UtilizaPlanoPadrao());
    // With neither a client record nor a first exercise to say otherwise, the chart is taken to be
    // in use.
    EXPECT_TRUE(r.UtilizaPCASP());
}

TEST(RegrasPCASP, StateIsBoundNeverSpliced) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    // Placed directly in the SQL, this text would close the quotes and change the condition; as a
    // parameter it is just an odd state code.
    const QString estado = QStringLiteral("X' OR '1'='1");
    TPCASP r(estado, QStringLiteral("2026"), d, -1);
    // Called for its side effect: the query for the first exercise joins the recorded calls, so
    // the loop checks that one as well.
    r.UtilizaPCASP();
    for (const auto &c : d->Chamadas) {
        EXPECT_FALSE(c.Sql.contains(QStringLiteral("'1'='1"))) << c.Sql.toStdString();
        // Absence from the SQL is not enough; the value must also arrive whole in the UF
        // parameter.
        if (c.Sql.contains(QStringLiteral("ESTADOS_PCASP"))) {
            EXPECT_EQ(c.Params.value(QStringLiteral("UF")).toString(), estado);
        }
    }
}

TEST(RegrasPCASP, SeveralClientRecordsNeedAnEntity) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    // Two client records with entity -1 leave it open which one applies, so the constructor raises
    // before any rule is settled.
    d->Responder(TBase::Principal, QStringLiteral("count(CGC)"), {QStringLiteral("COUNT")}, {{2}});
    try {
        TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), d, -1);
        FAIL();
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"));
    }
    // With the entity given the count is not asked and the client record is read by it.
    d->Chamadas.clear();
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), d, 3);
    const QStringList principal = d->Sqls(TBase::Principal);
    // ASSERT stops the test here if the list is empty, since the next line reads its first
    // element.
    ASSERT_EQ(principal.size(), 1);
    // The entity goes into the text as a number, and the comparison covers the blanks around the
    // condition too.
    EXPECT_EQ(principal[0], QStringLiteral("select pcasp from cadcli   WHERE DB = 3 "));
}

TEST(RegrasPCASP, OneClientRecordWithoutEntityCarriesNoEntityCondition) {
    auto d = Dados(QStringLiteral("MG"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"));
    TPCASP r(QStringLiteral("MG"), QStringLiteral("2026"), d, -1);
    const QStringList principal = d->Sqls(TBase::Principal);
    // The order of the four statements is fixed as well. The last two, the client's cgc and the
    // special entity's setting, belong to Minas Gerais: the Goiás case above runs neither of them.
    EXPECT_EQ(
        principal,
        (QStringList{QStringLiteral("select count(CGC) from cadcli "),
                     QStringLiteral("select pcasp from cadcli "), QStringLiteral("select cgc from cadcli "),
                     QStringLiteral("select valor from config_quva where modulo = :MODULO and "
                                    "upper(parametro) = :PARAMETRO ")}));
    // This goes through the calls to both databases, not just the main one compared above.
    for (const auto &c : d->Chamadas)
        EXPECT_FALSE(c.Sql.contains(QStringLiteral("DB ="))) << c.Sql.toStdString();
}

// The expression depends on the year and on whether the client's cgc equals the configured one. In
// 2023 both kinds of entity get the same text, in 2017 they differ, and in 2022 even the special
// one gets the padded form. That form turns foncodigo 5 and vingrupo 12 into 05 and 012, and then
// into 512.
TEST(RegrasPCASP, MinasGeraisSourceExpressionByEntityAndYear) {
    struct Caso {
        const char *cgc;
        const char *exercicio;
        QString esperado;
    } casos[] = {
        {"12345678/0001-90", "2017", QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ")},
        {"12345678/0001-90", "2023",
         QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ")},
        {"99999999/0001-00", "2023",
         QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ")},
        {"99999999/0001-00", "2017",
         QStringLiteral("SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                        "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)")},
        {"12345678/0001-90", "2022",
         QStringLiteral("SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                        "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)")},
    };
    // A new data access and a new object for each case, because the expression is worked out from
    // what the constructor reads.
    for (const Caso &c : casos) {
        auto d = Dados(QStringLiteral("MG"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"));
        d->Responder(TBase::Principal, QStringLiteral("select cgc"), {QStringLiteral("CGC")},
                     {{QString::fromLatin1(c.cgc)}});
        // The answer is registered for the module and the parameter name in capitals, matching the
        // upper() in the statement.
        d->Responder(TBase::Principal, QStringLiteral("from config_quva"), {QStringLiteral("VALOR")},
                     {{QStringLiteral("12345678/0001-90")}},
                     {{QStringLiteral("MODULO"), QStringLiteral("PCASP")},
                      {QStringLiteral("PARAMETRO"), QStringLiteral("CNPJENTIDADEESPECIAL")}});
        TPCASP r(QStringLiteral("MG"), QString::fromLatin1(c.exercicio), d, -1);
        EXPECT_EQ(r.FiltroFonte(), c.esperado) << c.cgc << " " << c.exercicio;
    }
    // Without the setting no entity is special.
    auto d = Dados(QStringLiteral("MG"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"));
    // The client's cgc is empty and so is the setting. Two empty values must not count as a match,
    // or every client without a cgc would become the special entity.
    d->Responder(TBase::Principal, QStringLiteral("select cgc"), {QStringLiteral("CGC")}, {{QString()}});
    TPCASP r(QStringLiteral("MG"), QStringLiteral("2017"), d, -1);
    // The year 2017 is the telling one, since there the special entity's text starts with
    // CONDIA_TCE and not with SUBSTRING.
    EXPECT_TRUE(r.FiltroFonte().startsWith(QStringLiteral("SUBSTRING")));
}

// The first exercise is 2015, so comparing it with 2014 would give false. The true answer
// therefore comes from the rule for Pará and not from the comparison.
TEST(RegrasPCASP, ParaIn2014WithTheChartActiveAnswersWithoutAQuery) {
    auto d = Dados(QStringLiteral("PA"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"),
                   QStringLiteral("2015"));
    TPCASP r(QStringLiteral("PA"), QStringLiteral("2014"), d, -1);
    // Counted after the constructor, whose own queries would otherwise hide whether the call below
    // adds one.
    const int antes = d->Chamadas.size();
    EXPECT_TRUE(r.UtilizaPCASP());
    EXPECT_EQ(d->Chamadas.size(), antes);
}

// The shortcut of Pará's 2014 needs the chart switched on in the client record; without it the state's
// first exercise decides.
TEST(RegrasPCASP, ParaIn2014WithTheChartOffAsksTheStatesFirstExercise) {
    // The client record says "N", and no count is loaded, which the constructor accepts.
    auto d = std::make_shared<TFakePCASPDataAccess>();
    d->Responder(TBase::Principal, QStringLiteral("select pcasp"), {QStringLiteral("PCASP")},
                 {{QStringLiteral("N")}});
    d->Responder(TBase::PCASP, QStringLiteral("exerc_inicial"), {QStringLiteral("EXERC_INICIAL")},
                 {{QStringLiteral("2015")}}, {{QStringLiteral("UF"), QStringLiteral("PA")}});
    TPCASP r(QStringLiteral("PA"), QStringLiteral("2014"), d, -1);
    // Drops the constructor's calls, so the size checked below belongs to UtilizaPCASP alone.
    d->Chamadas.clear();
    EXPECT_FALSE(r.UtilizaPCASP());
    EXPECT_EQ(d->Sqls(TBase::PCASP).size(), 1);
}

// The chart applies when the first exercise is not greater than the current one as text. An empty
// text sorts before everything and so sets no limit.
TEST(RegrasPCASP, UtilizaPCASPComparesTheTextsOnceAndCaches) {
    struct Caso {
        const char *inicial;
        const char *exercicio;
        bool esperado;
    } casos[] = {{"2015", "2014", false},
                 {"2015", "2015", true},
                 {"2015", "2026", true},
                 {"", "2026", true},
                 {"999", "2026", false}}; // ordinal: "999" > "2026"
    for (const Caso &c : casos) {
        auto d = Dados(QStringLiteral("GO"), QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"),
                       QString::fromLatin1(c.inicial));
        TPCASP r(QStringLiteral("GO"), QString::fromLatin1(c.exercicio), d, -1);
        EXPECT_EQ(r.UtilizaPCASP(), c.esperado) << c.inicial << " " << c.exercicio;
        // The second call must give the same answer without adding to the recorded calls, for a
        // false result as much as for a true one.
        const int depois = d->Chamadas.size();
        EXPECT_EQ(r.UtilizaPCASP(), c.esperado);
        EXPECT_EQ(d->Chamadas.size(), depois);
    }
}

// Two conditions have to hold together: the chart in use and the state in the list. Goiás fails
// the second and Paraná, below, the first.
TEST(RegrasPCASP, UtilizaPCASPEstadualNeedsTheChartAndAStateOfTheList) {
    for (const char *uf : {"PR", "TO", "RO", "MT", "AL", "RS", "PA"}) {
        TPCASP r(QString::fromLatin1(uf), QStringLiteral("2026"), std::make_shared<TFakePCASPDataAccess>(),
                 -1);
        EXPECT_TRUE(r.UtilizaPCASPEstadual()) << uf;
    }
    // The chart is in use here too, as nothing is loaded to prevent it, so the refusal comes from
    // the state.
    TPCASP go(QStringLiteral("GO"), QStringLiteral("2026"), std::make_shared<TFakePCASPDataAccess>(), -1);
    EXPECT_FALSE(go.UtilizaPCASPEstadual());
    // Paraná is in the list, but a first exercise of 2030 keeps the chart from applying in 2026.
    auto d = Dados(QStringLiteral("PR"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"),
                   QStringLiteral("2030"));
    TPCASP pr(QStringLiteral("PR"), QStringLiteral("2026"), d, -1);
    EXPECT_FALSE(pr.UtilizaPCASPEstadual());
}

// The revenue flag is part of the case because it decides whose revenue tables apply, while the
// two expected values are read from separate methods.
struct TCasoNivel {
    const char *estado;
    const char *exercicio;
    const char *flagReceita;
    int nivel;
    bool estrutura2018;
};

// Level and structure change independently. Tocantins stays at level 11 while its structure
// switches between 2018 and 2019, and Mato Grosso do Sul keeps its structure while its level goes
// from 8 in 2020 to 10 in 2021.
TEST(RegrasPCASP, RevenueLevelsAndStructureByStateAndYear) {
    const TCasoNivel casos[] = {
        {"MS", "2020", "N", 8, true},  {"MS", "2021", "N", 10, true},  {"RS", "2026", "N", 11, true},
        {"BA", "2026", "N", 10, true}, {"CE", "2026", "N", 9, true},   {"GO", "2026", "S", 9, true},
        {"GO", "2018", "S", 8, true},  {"GO", "2017", "S", 7, false},  {"TO", "2018", "N", 11, false},
        {"TO", "2019", "N", 11, true}, {"RO", "2017", "N", 10, false}, {"PR", "2017", "N", 9, false},
        {"AC", "2017", "N", 8, false}, {"MG", "2026", "N", 8, true},   {"MA", "2020", "N", 9, true},
        {"GO", "2019", "S", 9, true},
    };
    for (const TCasoNivel &c : casos) {
        // The expense and plan flags stay at "N" in all cases, so the differences come from the
        // state, the year and the revenue flag.
        auto d = Dados(QString::fromLatin1(c.estado), QString::fromLatin1(c.flagReceita), QStringLiteral("N"),
                       QStringLiteral("N"));
        TPCASP r(QString::fromLatin1(c.estado), QString::fromLatin1(c.exercicio), d, -1);
        EXPECT_EQ(r.NivelDetalheReceita(), c.nivel) << c.estado << " " << c.exercicio;
        EXPECT_EQ(r.UsaEstruturaPCASP2018(), c.estrutura2018) << c.estado << " " << c.exercicio;
    }
}

// The structure fixes the middle groups, single digits in the newer one and pairs in the older,
// and each further level adds a pair at the end. In the newer structure level 8 has 10 digits,
// level 9 has 12, level 10 has 14 and level 11 has 16, the lengths of the numbers the matrix joins
// build for RECTAB.
TEST(RegrasPCASP, MasksByLevelAndStructure) {
    struct Caso {
        const char *estado, *exercicio;
        QString receita;
    } casos[] = {
        {"RS", "2026", QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00\\.00;1;_")},
        {"TO", "2017", QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00\\.00;1;_")},
        {"BA", "2026", QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_")},
        {"RO", "2017", QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00;1;_")},
        {"CE", "2026", QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00;1;_")},
        {"PR", "2017", QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00;1;_")},
        {"MG", "2026", QStringLiteral("0000\\.00\\.0\\.0\\.00;1;_")},
        {"MT", "2017", QStringLiteral("0000\\.00\\.00\\.00\\.00;1;_")},
        {"GO", "2017", QStringLiteral("0000\\.00\\.00\\.00;1;_")},
    };
    // Without flags each state keeps its own revenue tables, so the state and year of the case are
    // enough to pick the mask.
    for (const Caso &c : casos) {
        TPCASP r(QString::fromLatin1(c.estado), QString::fromLatin1(c.exercicio),
                 std::make_shared<TFakePCASPDataAccess>(), -1);
        EXPECT_EQ(r.MascaraReceita(), c.receita) << c.estado << " " << c.exercicio;
    }
    // The source has the extra group of four digits in 2019 and 2021, and the neighbouring years
    // 2018 and 2022 mark where it begins and ends.
    const std::pair<const char *, const char *> fontes[] = {
        {"2018", "9.999;1;"}, {"2019", "9.999.9999;1;"}, {"2021", "9.999.9999;1;"}, {"2022", "9.999;1;"}};
    for (const auto &[ano, mascara] : fontes) {
        TPCASP r(QStringLiteral("GO"), QString::fromLatin1(ano), std::make_shared<TFakePCASPDataAccess>(),
                 -1);
        EXPECT_EQ(r.MascaraFonte(), QString::fromLatin1(mascara)) << ano;
    }
}

// The conversion happens while the object is being built, so no rules object with an unusable year
// can exist.
TEST(RegrasPCASP, NonNumericExerciseRaisesTheConversionError) {
    EXPECT_THROW(
        TPCASP(QStringLiteral("GO"), QStringLiteral("20x6"), std::make_shared<TFakePCASPDataAccess>(), -1),
        EConvertError);
}

// When a constructor throws, the object's destructor does not run, so the disconnection has to be
// done on the way out of the constructor itself.
TEST(RegrasPCASP, PlanRulesDisconnectAlsoWhenTheyFail) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    // Makes the read of the state's flags fail, which is the step that happens with the connection
    // open.
    d->Falhar(QStringLiteral("ESTADOS_PCASP"));
    EXPECT_THROW(TPCASP(QStringLiteral("GO"), QStringLiteral("2026"), d, -1), EZuvError);
    // Exactly one: a missing disconnection and a repeated one would both fail here.
    EXPECT_EQ(d->Desconexoes, 1);
}

TEST(RegrasPCASP, EventVersionAndItsSwallowedFailure) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    d->Responder(TBase::PCASP, QStringLiteral("NROVERSAOEVENTO"), {QStringLiteral("VERSAO")}, {{7}});
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), d, -1);
    // The answer is not cached: the failure set up further down still reaches this same object
    // after a successful call.
    EXPECT_EQ(r.VersaoEvento(), 7);
    EXPECT_TRUE(r.PossuiVersaoEvento(7));
    EXPECT_FALSE(r.PossuiVersaoEvento(8));
    d->Falhar(QStringLiteral("NROVERSAOEVENTO"));
    // Version 1 lies below the stored 7, so false here comes from the failed query and not from a
    // comparison.
    EXPECT_FALSE(r.PossuiVersaoEvento(1));
    // The plain getter lets the same failure through, so a caller who must tell a failure from a
    // missing version has to use this one.
    EXPECT_THROW(r.VersaoEvento(), EZuvError);
}

// The answer is found by position: the account must be on a debit row, and the row after it gives
// the counterpart.
TEST(RegrasPCASP, CounterpartIsTheRowAfterADebitAndNeverTheAccountItself) {
    auto d = Dados(QStringLiteral("GO"), QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    // The parameters differ from those of the object: exercise 2026 asks for ANO 2025, and UF is
    // SP, the state of the plan, because the flags send Goiás to the standard tables.
    d->Responder(
        TBase::PCASP, QStringLiteral("8.13-22"),
        {QStringLiteral("GRUPO"), QStringLiteral("CONTA"), QStringLiteral("D_C")},
        {{QStringLiteral("1"), QStringLiteral("2111"), QStringLiteral("D")},
         {QStringLiteral("1"), QStringLiteral("2112"), QStringLiteral("C")},
         {QStringLiteral("2"), QStringLiteral("2113"), QStringLiteral("D")}},
        {{QStringLiteral("ANO"), QStringLiteral("2025")}, {QStringLiteral("UF"), QStringLiteral("SP")}});
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), d, -1);
    EXPECT_EQ(r.ContaContrapartida(QStringLiteral("2111")), QStringLiteral("2112"));
    EXPECT_EQ(r.ContaContrapartida(QStringLiteral("2112")), QString()); // a credit row
    // It is a debit, but no row follows it, so the result is empty rather than a read past the
    // end.
    EXPECT_EQ(r.ContaContrapartida(QStringLiteral("2113")), QString()); // the last row
    EXPECT_EQ(r.ContaContrapartida(QStringLiteral("9999")), QString());
}

TEST(RegrasPCASP, AuxiliaryFileByUpperCasedBoundName) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    // Registered under the name in capitals, so the lower-case request below finds it only if the
    // method converts the name first.
    d->Responder(TBase::PCASP, QStringLiteral("arq_aux"), {QStringLiteral("CODIGO"), QStringLiteral("DADOS")},
                 {{1, QByteArray("conteudo")}},
                 {{QStringLiteral("NOMEARQ"), QStringLiteral("MUNICIPIOS.XML")}});
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), d, -1);
    EXPECT_EQ(r.ArquivoAuxiliar(QStringLiteral("municipios.xml")).toByteArray(), QByteArray("conteudo"));
    // A name without a row gives a null value and not an error.
    EXPECT_TRUE(r.ArquivoAuxiliar(QStringLiteral("x' or '1'='1")).isNull());
    // Looks at the latest call, the one made with the quoted name, to show that the name travelled
    // as a parameter.
    EXPECT_FALSE(d->Chamadas.last().Sql.contains(QStringLiteral("'1'")));
}

// The values cover the first month past December and the largest a quint8 can hold. Month 0 is not
// refused in this way and does run a statement, as the next test shows.
TEST(RegrasPCASP, MonthsAfterDecemberRunNoStatement) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), d, -1);
    const int antes = d->Chamadas.size();
    for (quint8 mes : {quint8(13), quint8(14), quint8(15), quint8(255)})
        EXPECT_FALSE(r.ExisteMovimentoMes(mes, QStringLiteral("1")));
    EXPECT_EQ(d->Chamadas.size(), antes);
}

TEST(RegrasPCASP, MonthProbesRunInOrderUntilOneFindsARow) {
    auto d = std::make_shared<TFakePCASPDataAccess>();
    // A row exists for the fourth probe alone, so the three before it must come back empty before
    // the answer turns true.
    d->Responder(TBase::Principal, QStringLiteral("from desald"), {QStringLiteral("NLANC")}, {{5}});
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), d, -1);
    d->Chamadas.clear();
    EXPECT_TRUE(r.ExisteMovimentoMes(3, QString()));
    const QStringList sqls = d->Sqls(TBase::Principal);
    // The size also shows that the search stops at the first hit: nothing is asked after desald.
    ASSERT_EQ(sqls.size(), 4);
    EXPECT_TRUE(sqls[0].contains(QStringLiteral("from ordcai")));
    EXPECT_TRUE(sqls[1].contains(QStringLiteral("from despes")));
    EXPECT_TRUE(sqls[2].contains(QStringLiteral("from viewliq")));
    EXPECT_TRUE(sqls[3].contains(QStringLiteral("from desald")));
    // An empty entity leaves the condition out altogether, instead of comparing the column with an
    // empty text.
    for (const QString &s : sqls)
        EXPECT_FALSE(s.contains(QStringLiteral("empresa  ="))) << s.toStdString();
    // The month is bound as a parameter; the second call stands for the monthly probes.
    EXPECT_EQ(d->Chamadas[1].Params.value(QStringLiteral("MES")).toInt(), 3);

    // With an entity each probe compares its own column with the bound entity.
    d->Chamadas.clear();
    // Month 0 is covered by a single probe, and as that finds no row the answer is false without
    // trying the others.
    EXPECT_FALSE(r.ExisteMovimentoMes(0, QStringLiteral("7")));
    ASSERT_EQ(d->Chamadas.size(), 1);
    // The column carries the alias of its own statement, and the two blanks before the equals sign
    // are part of the text.
    EXPECT_TRUE(d->Chamadas[0].Sql.contains(QStringLiteral("and a.empresa  = :EMPRESA")));
    EXPECT_EQ(d->Chamadas[0].Params.value(QStringLiteral("EMPRESA")).toString(), QStringLiteral("7"));
}

// Both the year and the state of the plan have to qualify. Goiás changes from false to true
// between 2021 and 2022, while AC and BA stay outside the rule even in 2026.
TEST(RegrasPCASP, Plan2022RuleByYearAndPlanState) {
    struct Caso {
        const char *estado, *exercicio;
        bool esperado;
    } casos[] = {{"GO", "2021", false}, {"GO", "2022", true}, {"AC", "2026", false}, {"BA", "2026", false},
                 {"TO", "2026", true},  {"RJ", "2024", true}}; // RJ's plan is SP's up to 2024
    for (const Caso &c : casos) {
        // No flags are loaded, so apart from the rule for RJ each plan is the state's own.
        TPCASP r(QString::fromLatin1(c.estado), QString::fromLatin1(c.exercicio),
                 std::make_shared<TFakePCASPDataAccess>(), -1);
        EXPECT_EQ(r.UsaRegraPlano2022(), c.esperado) << c.estado << " " << c.exercicio;
    }
}

// Pernambuco in 2013 suits this test because its three states are not all equal: a copy that mixed
// up revenue, expense and plan would show it.
TEST(RegrasPCASP, AssignCopiesTheStateWithoutQueries) {
    auto d = Dados(QStringLiteral("PE"), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("N"));
    // Entity 4 is given, so the constructor does not ask for the count of clients.
    TPCASP r(QStringLiteral("PE"), QStringLiteral("2013"), d, 4);
    const int antes = d->Chamadas.size();
    // The target starts out null, and Assign creates the object itself.
    std::shared_ptr<IPCASP> copia;
    r.Assign(copia);
    ASSERT_TRUE(copia);
    // Checked before the getters are called, so it covers the copying alone.
    EXPECT_EQ(d->Chamadas.size(), antes);
    EXPECT_EQ(copia->UF_RECEITA(), QStringLiteral("SP"));
    EXPECT_EQ(copia->UF_DESPESA(), QStringLiteral("PE"));
    EXPECT_EQ(copia->UF_PLANO(), QStringLiteral("SP"));
    EXPECT_TRUE(copia->UtilizaPlanoPadrao());
    // This follows from the exercise 2013, which must have been copied along with the states.
    EXPECT_FALSE(copia->UsaEstruturaPCASP2018());
    // The copy shares the data access and still works out the chart's use on its own.
    copia->UtilizaPCASP();
    // The query made by the copy shows up in the fake of the original, which proves that both hold
    // the same data access.
    EXPECT_GT(d->Chamadas.size(), antes);
}
// What the original had already worked out travels with the copy: the chart's use (asked no more) and
// Minas Gerais' source expression.
TEST(RegrasPCASP, AssignCopiesTheWorkedOutChartUseAndTheSourceExpression) {
    auto d = Dados(QStringLiteral("MG"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"),
                   QStringLiteral("2015"));
    TPCASP r(QStringLiteral("MG"), QStringLiteral("2026"), d, -1);
    // This first call is what stores the result; without it the copy would have nothing to inherit
    // and would run its own query.
    ASSERT_TRUE(r.UtilizaPCASP());
    const int antes = d->Chamadas.size();
    std::shared_ptr<IPCASP> copia;
    r.Assign(copia);
    EXPECT_TRUE(copia->UtilizaPCASP());
    EXPECT_EQ(d->Chamadas.size(), antes);
    // The source expression is read through TPCASP, since the copy is held as a pointer to the
    // interface. ASSERT guards the dereference that follows.
    auto *regras = dynamic_cast<TPCASP *>(copia.get());
    ASSERT_NE(regras, nullptr);
    EXPECT_EQ(regras->FiltroFonte(),
              QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo "));
}
} // namespace

namespace {
// A fragment is unassigned, a text or a list. A caller has to test for unassigned before reading
// the text, as an empty text is a valid answer that means nothing is to be added.
TEST(FragmentoPCASP, ThreeStatesWithTheEmptyTextAResultOfItsOwn) {
    const TFragmentoPCASP nada;
    // Even a null QString makes an assigned text; what counts is that a text was given.
    const TFragmentoPCASP vazio{QString()};
    const TFragmentoPCASP lista{QStringList{QStringLiteral("A"), QStringLiteral("B")}};
    EXPECT_TRUE(nada.NaoAtribuido());
    EXPECT_FALSE(vazio.NaoAtribuido());
    EXPECT_TRUE(vazio.EhTexto());
    EXPECT_TRUE(vazio.Texto().isEmpty());
    EXPECT_NE(nada, vazio);
    EXPECT_TRUE(lista.EhLista());
    EXPECT_EQ(lista.Lista().value(0), QStringLiteral("A"));
    // Reading a list as text gives an empty text and no error, so Texto() alone cannot tell the
    // two apart.
    EXPECT_TRUE(lista.Texto().isEmpty());
}

TEST(FragmentoPCASP, BreakdownOperationsAnswerNothingYet) {
    TPCASP r(QStringLiteral("MG"), QStringLiteral("2026"), std::make_shared<TFakePCASPDataAccess>(), -1);
    EXPECT_TRUE(r.CamposContaCorrente(1, QStringLiteral("S")).NaoAtribuido());
}
} // namespace

namespace {
// Rules of another kind, answering nothing.
class TOutrasRegras : public IPCASP {
public:
    int VersaoEvento() override { return 0; }
    bool PossuiVersaoEvento(int) override { return false; }
    // Empty braces give a null pointer here, and further down an unassigned fragment, a null
    // QVariant or an empty text, depending on the return type.
    std::shared_ptr<IPCASPDespesaResult> DadosContabeisDespesa(const QString &) override { return {}; }
    std::shared_ptr<IPCASPReceitaResult> DadosContabeisReceita(const QString &) override { return {}; }
    bool UtilizaPCASP() override { return false; }
    bool UtilizaPCASPEstadual() override { return false; }
    bool UtilizaPlanoPadrao() override { return false; }
    // A recognisable value, unlike the empty ones around it, so the test below can see that the
    // object was left as it was.
    QString UF_RECEITA() override { return QStringLiteral("XX"); }
    QString UF_DESPESA() override { return {}; }
    QString UF_PLANO() override { return {}; }
    bool UsaEstruturaPCASP2018() override { return false; }
    int NivelDetalheReceita() override { return 0; }
    QString MascaraReceita() override { return {}; }
    QString MascaraFonte() override { return {}; }
    int TamanhoSubdesdobro(const QString &) override { return 0; }
    QString ContaContrapartida(const QString &) override { return {}; }
    TFragmentoPCASP CamposContaCorrente(int, const QString &) override { return {}; }
    TFragmentoPCASP SQLInformacoesComplementares(int, const QString &) override { return {}; }
    TFragmentoPCASP SQLInformacoesComplementaresFONRO(int, const QString &) override { return {}; }
    QVariant ArquivoAuxiliar(const QString &) override { return {}; }
    QString FiltroFontesEstado(const QString &) override { return {}; }
    bool ExisteCatecPadrao(const QString &, bool) override { return false; }
    QString FiltroCatec(const QString &, const QString &) override { return {}; }
    QString FiltroRecursosEspeciais(const QString &, quint8, const TComponentePCASP &) override { return {}; }
    QString FiltroAplicacao(const QString &, quint8, const TComponentePCASP &) override { return {}; }
    QString FiltroAplicacaoDetalhada(const QString &, const QString &, quint8,
                                     const TComponentePCASP &) override {
        return {};
    }
    bool ExisteMovimentoMes(quint8, const QString &) override { return false; }
    bool PreencherComplementoFonte(const TAlvoComplementoPCASP &, const QString &, const QString &,
                                   const QString &, const QString &, int) override {
        return false;
    }
    bool PreencherComplementoFonteSimples(const TAlvoComplementoPCASP &, const QString &, int) override {
        return false;
    }
    QByteArray ListaCatecPadrao() override { return {}; }
    bool DespesaMaterialConsumo(const QString &) override { return false; }
    bool UsaRegraPlano2022() override { return false; }
    // Leaves the target alone; the test below calls the Assign of TPCASP with this class as the
    // target.
    void Assign(std::shared_ptr<IPCASP> &) override {}
};

// Assign fills an existing target instead of replacing it, so the target must be of its own kind;
// a null target, as in the tests above, is created instead.
TEST(RegrasPCASP, AssignIntoRulesOfAnotherKindFailsBeforeCopying) {
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), std::make_shared<TFakePCASPDataAccess>(), -1);
    std::shared_ptr<IPCASP> outro = std::make_shared<TOutrasRegras>();
    // Keeps the address, not a second owner, to show afterwards that the pointer was not swapped
    // for a new object.
    const IPCASP *antes = outro.get();
    EXPECT_THROW(r.Assign(outro), EZuvError);
    EXPECT_EQ(outro.get(), antes);
    // The pointer alone would not reveal a partly copied state; the old value of the revenue state
    // does.
    EXPECT_EQ(outro->UF_RECEITA(), QStringLiteral("XX"));
}
} // namespace
