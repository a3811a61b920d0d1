// The demo's exercises 2021 and 2020 as a new user meets them: every generation of the main entity (the
// plan and budget, each month, March's payroll and the annual balance) runs and packs its archive under
// each exercise's own generator, with the payroll database beside the accounting one. The plan, the
// payroll and the balance have no error row; each month's files have none outside the bank accounts
// (CTB) and their transfers (TRB), whose balances the demo's journal leaves negative in some months.
// The entity made to have errors reports them.
#include "generation/support/DemoExercicio.h"
#include "generation/year2021/DmArqs_2021.h"

#include <QDir>
#include <QFileInfo>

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
        ASSERT_EQ(demo.Conexao().ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed(),
                  QString::number(ano));
        const int principal = demo.Principal();
        for (const TGeracaoDemo &c : GeracoesDemo()) {
            SCOPED_TRACE((c.tipo + u' ' + c.mes).toStdString());
            const TDemoExercicio::TResultado r = demo.Gera(c.tipo, principal, c.mes);
            EXPECT_TRUE(r.concluiu) << r.caixas.join(" | ").toStdString();
            QStringList erros = r.erros;
            if (c.tipo == u"MENSAL")
                erros.removeIf([](const QString &e) { return e.startsWith(u"CTB") || e.startsWith(u"TRB"); });
            EXPECT_TRUE(erros.isEmpty()) << erros.size() << " error rows:\n" << erros.join(u'\n').toStdString();
            if (r.erros.isEmpty())
                EXPECT_EQ(r.caixas, QStringList({"Arquivos gerados com Sucesso!!!"}));
            const QString zip = QStringLiteral("ZUVGO_%1_%2_%3.zip").arg(c.tipo).arg(principal).arg(c.sufixoZip);
            EXPECT_TRUE(QFileInfo::exists(r.pasta + zip)) << QDir(r.pasta).entryList().join(" ").toStdString();
        }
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
