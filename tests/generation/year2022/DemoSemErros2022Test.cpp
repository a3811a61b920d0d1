// The demo's exercises 2023 and 2022 as a new user meets them, under each exercise's own generator: the
// main entity's bank files of every month, and the entity made to have errors.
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

// The bank files of the main entity in every month: the 2022 register spells the source 869 as its code
// 00 and enters an account's opening as its movement of 1 January, so CTB, TRB and TFR find nothing wrong
// (2023 reads 869 as 00 itself and opens January from the register).
TEST(DemoSemErros2023e2022, EveryMonthsBankFilesOfTheMainEntityRunClean) {
    for (const int ano : {2023, 2022}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        const QString aa = QString::number(ano).right(2);
        for (const TGeracaoDemo &c : GeracoesDemo()) {
            if (c.tipo != u"MENSAL")
                continue;
            SCOPED_TRACE(c.mes.toStdString());
            const TDemoExercicio::TResultado r = demo.Gera(c.tipo, demo.Principal(), c.mes);
            EXPECT_TRUE(r.concluiu) << r.caixas.join(" | ").toStdString();
            QStringList bancos;
            for (const QString &e : r.erros)
                for (const char *arquivo : {"CTB", "TRB", "TFR"})
                    if (e.startsWith(QLatin1String(arquivo) + c.sufixoZip + aa))
                        bancos << e;
            EXPECT_TRUE(bancos.isEmpty()) << bancos.join(u'\n').toStdString();
        }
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
