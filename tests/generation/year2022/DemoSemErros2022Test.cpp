// The demo's exercises 2023 and 2022 as a new user meets them, under each exercise's own generator: every
// generation of the main entity, and the entity made to have errors.
#include "generation/support/DemoExercicio.h"

#include <QFile>
#include <QMap>

namespace {

// The demo's exercise `ano` under the generator the generation screen gets for it.
TDemoExercicio Demo(int ano) { return TDemoExercicio(ano); }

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

// The fleet's two fuel commitments of March (1401 of 42.000,00 on the 5th, 1402 of 3.800,00 on the 19th),
// neither settled nor paid, are among the balance's payables of 2023 with their whole amount still to
// pay, as every other commitment of its allocation and creditor.
TEST(DemoSemErros2023e2022, TheFleetsFuelCommitmentsArePayablesOfTheBalance) {
    TDemoExercicio demo = Demo(2023);
    const TDemoExercicio::TResultado r = demo.Gera("BALANÇO", demo.Principal(), "");
    ASSERT_TRUE(r.concluiu) << r.caixas.join(" | ").toStdString();
    QFile f(r.pasta + "PFR2023.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QMap<QString, QString> pfr; // commitment number and date -> its first amount
    for (const QString &linha : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")))
        if (linha.startsWith("10"))
            pfr.insert(linha.mid(48, 14), linha.mid(114, 13));
    EXPECT_EQ(pfr.value("00140105032023"), "0000042000,00");
    EXPECT_EQ(pfr.value("00140219032023"), "0000003800,00");
}

TEST(DemoSemErros2023e2022, TheEntityMadeToHaveErrorsReportsThemInItsMonthlyRun) {
    for (const int ano : {2023, 2022}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereEntidadeComErros(demo, ano);
    }
}

// An entity without any data of its own beside the demo's: its monthly files hold their trailers alone,
// and a consolidated run with it writes what the main entity's run alone writes.
TEST(DemoSemErros2023e2022, AnEntityWithoutDataWritesTrailersAndAddsNothingToAConsolidatedRun) {
    for (const int ano : {2023, 2022}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ConfereEntidadeVazia(demo, ano);
    }
}

} // namespace
