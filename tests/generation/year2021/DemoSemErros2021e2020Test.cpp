// The demo's exercises 2021 and 2020 as a new user meets them: every generation of the main entity (the
// plan and budget, each month, March's payroll and the annual balance) runs and packs its archive under
// each exercise's own generator, with the payroll database beside the accounting one, and none of them
// has an error row, the bank accounts' balances and transfers of every month included. The entity made
// to have errors reports them.
#include "generation/support/DemoExercicio.h"

namespace {

// The demo's exercise `ano` under the generator the generation screen gets for it.
TDemoExercicio Demo(int ano) { return TDemoExercicio(ano); }

TEST(DemoSemErros2021e2020, EveryGenerationOfTheMainEntityRunsAndPacksItsArchive) {
    for (const int ano : {2021, 2020}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereDemoSemErros(demo, ano);
    }
}

TEST(DemoSemErros2021e2020, TheEntityMadeToHaveErrorsReportsThemInItsMonthlyRun) {
    for (const int ano : {2021, 2020}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereEntidadeComErros(demo, ano);
    }
}

// An entity without any data of its own beside the demo's: its monthly files hold their trailers alone,
// and a consolidated run with it writes what the main entity's run alone writes.
TEST(DemoSemErros2021e2020, AnEntityWithoutDataWritesTrailersAndAddsNothingToAConsolidatedRun) {
    for (const int ano : {2021, 2020}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereEntidadeVazia(demo, ano);
    }
}

} // namespace
