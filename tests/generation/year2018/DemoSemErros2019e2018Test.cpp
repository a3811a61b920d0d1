// The demo's exercises 2019 and 2018 as a new user meets them: every generation of the main entity runs
// with no error row and packs its archive, and the entity made to have errors reports them, under each
// exercise's own generator.
#include "generation/support/DemoExercicio.h"

namespace {

// The demo's exercise `ano` under the generator the generation screen gets for it.
TDemoExercicio Demo(int ano) { return TDemoExercicio(ano); }

TEST(DemoSemErros2019e2018, EveryGenerationOfTheMainEntityRunsCleanAndPacksItsArchive) {
    for (const int ano : {2019, 2018}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereDemoSemErros(demo, ano);
    }
}

TEST(DemoSemErros2019e2018, TheEntityMadeToHaveErrorsReportsThemInItsMonthlyRun) {
    for (const int ano : {2019, 2018}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereEntidadeComErros(demo, ano);
    }
}

// An entity without any data of its own beside the demo's: its monthly files hold their trailers alone,
// and a consolidated run with it writes what the main entity's run alone writes.
TEST(DemoSemErros2019e2018, AnEntityWithoutDataWritesTrailersAndAddsNothingToAConsolidatedRun) {
    for (const int ano : {2019, 2018}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereEntidadeVazia(demo, ano);
    }
}

} // namespace
