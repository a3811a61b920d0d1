// The demo's exercises 2025 and 2024 as a new user meets them: every generation of the main entity (the
// plan and budget, each month's balance, March's payroll and the annual balance) runs with no error row
// and packs its archive, under each exercise's own generator.
#include "generation/support/DemoExercicio.h"

namespace {

// The demo's exercise `ano` under the generator the generation screen gets for it.
TDemoExercicio Demo(int ano) { return TDemoExercicio(ano); }

TEST(DemoSemErros2025e2024, EveryGenerationOfTheMainEntityRunsCleanAndPacksItsArchive) {
    for (const int ano : {2025, 2024}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereDemoSemErros(demo, ano);
    }
}

TEST(DemoSemErros2025e2024, TheEntityMadeToHaveErrorsReportsThemInItsMonthlyRun) {
    for (const int ano : {2025, 2024}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereEntidadeComErros(demo, ano);
    }
}

// An entity without any data of its own beside the demo's: its monthly files hold their trailers alone,
// and a consolidated run with it writes what the main entity's run alone writes.
TEST(DemoSemErros2025e2024, AnEntityWithoutDataWritesTrailersAndAddsNothingToAConsolidatedRun) {
    for (const int ano : {2025, 2024}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereEntidadeVazia(demo, ano);
    }
}

} // namespace
