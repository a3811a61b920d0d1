// The demo's exercises 2021 and 2020 as a new user meets them: every generation of the main entity (the
// plan and budget, each month, March's payroll and the annual balance) runs and packs its archive under
// each exercise's own generator, with the payroll database beside the accounting one. The plan, the
// payroll and the balance have no error row; each month's files have none outside the bank accounts
// (CTB) and their transfers (TRB), whose balances the demo's journal leaves negative in some months.
// The entity made to have errors reports them.
#include "generation/support/DemoExercicio.h"
#include "generation/year2021/DmArqs_2021.h"

namespace {

// The demo's exercise `ano` under its own generator.
TDemoExercicio Demo(int ano) {
    return TDemoExercicio(ano, [ano](const TContextoGeracao &ctx) -> std::unique_ptr<TDmArqsBase> {
        if (ano == 2021)
            return std::make_unique<TDmArqs_2021>(ctx);
        return std::make_unique<TDmArqs_2020>(ctx);
    });
}

TEST(DemoSemErros2021e2020, EveryGenerationOfTheMainEntityRunsAndPacksItsArchive) {
    for (const int ano : {2021, 2020}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        // the demo's bank and transfer files of these years still report their balances
        ConfereDemoSemErros(demo, ano, {QStringLiteral("CTB"), QStringLiteral("TRB")});
    }
}

TEST(DemoSemErros2021e2020, TheEntityMadeToHaveErrorsReportsThemInItsMonthlyRun) {
    for (const int ano : {2021, 2020}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereEntidadeComErros(demo, ano);
    }
}

} // namespace
