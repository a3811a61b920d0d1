// The demo's exercises 2023 and 2022 as a new user meets them, under each exercise's own generator: every
// generation of the main entity, and the entity made to have errors.
#include "generation/support/DemoExercicio.h"
#include "generation/year2022/DmArqs_2022.h"

namespace {

// The demo's exercise `ano` under its own generator.
TDemoExercicio Demo(int ano) {
    return TDemoExercicio(ano, [ano](const TContextoGeracao &ctx) -> std::unique_ptr<TDmArqsBase> {
        if (ano == 2023)
            return std::make_unique<TDmArqs_2023>(ctx);
        return std::make_unique<TDmArqs_2022>(ctx);
    });
}

// Every generation of the main entity (the plan and budget, each month, March's payroll and the annual
// balance) runs with no error row and packs its archive: the manager and accountant whose mandates ended
// with the exercise before have successors for the whole of this one, the 2022 register spells the
// source 869 as its code 00 and enters an account's opening as its movement of 1 January (2023 reads 869
// as 00 itself and opens January from the register).
TEST(DemoSemErros2023e2022, EveryGenerationOfTheMainEntityRunsWithNoErrorRow) {
    for (const int ano : {2023, 2022}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereDemoSemErros(demo, ano);
    }
}

TEST(DemoSemErros2023e2022, TheEntityMadeToHaveErrorsReportsThemInItsMonthlyRun) {
    for (const int ano : {2023, 2022}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereEntidadeComErros(demo, ano);
    }
}

} // namespace
