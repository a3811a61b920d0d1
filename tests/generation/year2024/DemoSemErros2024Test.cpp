// The demo's exercises 2025 and 2024 as a new user meets them: every generation of the main entity (the
// plan and budget, each month's balance, March's payroll and the annual balance) runs with no error row
// and packs its archive, under each exercise's own generator.
#include "generation/support/DemoExercicio.h"
#include "generation/year2024/DmArqs_2024.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QStringList kMeses = {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO",    "04 - ABRIL",
                            "05 - MAIO",    "06 - JUNHO",     "07 - JULHO",    "08 - AGOSTO",
                            "09 - SETEMBRO", "10 - OUTUBRO",  "11 - NOVEMBRO", "12 - DEZEMBRO"};

// The demo's exercise `ano` under its own generator.
TDemoExercicio Demo(int ano) {
    return TDemoExercicio(ano, [ano](const TContextoGeracao &ctx) -> std::unique_ptr<TDmArqsBase> {
        if (ano == 2025)
            return std::make_unique<TDmArqs_2025>(ctx);
        return std::make_unique<TDmArqs_2024>(ctx);
    });
}

TEST(DemoSemErros2025e2024, EveryGenerationOfTheMainEntityRunsCleanAndPacksItsArchive) {
    for (const int ano : {2025, 2024}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        ASSERT_EQ(demo.Conexao().ExecSQLScalar("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB").toString().trimmed(),
                  QString::number(ano));
        const int principal = demo.Principal();
        struct TCaso {
            QString tipo, mes, sufixoZip;
        };
        // the archive's name ends with the month: "00" for the plan and budget, none for the balance
        QList<TCaso> casos{{"LOA", "", "00"}};
        for (const QString &m : kMeses)
            casos << TCaso{"MENSAL", m, m.left(2)};
        casos << TCaso{"FOLHA", kMeses[2], "03"} << TCaso{"BALANÇO", "", ""};
        for (const TCaso &c : casos) {
            SCOPED_TRACE((c.tipo + u' ' + c.mes).toStdString());
            const TDemoExercicio::TResultado r = demo.Gera(c.tipo, principal, c.mes);
            EXPECT_TRUE(r.concluiu) << r.caixas.join(" | ").toStdString();
            EXPECT_TRUE(r.erros.isEmpty()) << r.erros.size() << " error rows:\n" << r.erros.join(u'\n').toStdString();
            EXPECT_EQ(r.caixas, QStringList({"Arquivos gerados com Sucesso!!!"}));
            const QString zip = QStringLiteral("ZUVGO_%1_%2_%3.zip").arg(c.tipo).arg(principal).arg(c.sufixoZip);
            EXPECT_TRUE(QFileInfo::exists(r.pasta + zip)) << QDir(r.pasta).entryList().join(" ").toStdString();
        }
    }
}

// The entity made to have errors: its monthly run of March reports the two it was made with, each under
// its file of the exercise, and the user is told the files were written with errors.
TEST(DemoSemErros2025e2024, TheEntityMadeToHaveErrorsReportsThemInItsMonthlyRun) {
    for (const int ano : {2025, 2024}) {
        SCOPED_TRACE(ano);
        TDemoExercicio demo = Demo(ano);
        const TDemoExercicio::TResultado r = demo.Gera("MENSAL", 7, kMeses[2]);
        const QString aa = QString::number(ano).right(2);
        const QString modalidade =
            "EMP03" + aa + ".txt: M.EMP.0001 - Campo \"Modalidade de Licitação\" não pode ser vazio";
        const QString unidade = "EXT03" + aa + ".txt: M.EXT.0001 - Campo \"Código da Unidade\" não pode ser vazio";
        EXPECT_EQ(r.erros.count(modalidade), 1) << r.erros.join(u'\n').toStdString();
        EXPECT_EQ(r.erros.count(unidade), 1) << r.erros.join(u'\n').toStdString();
        ASSERT_FALSE(r.caixas.isEmpty());
        EXPECT_TRUE(r.caixas.first().startsWith("Arquivos gerados com Erro!!!")) << r.caixas.join(" | ").toStdString();
    }
}

} // namespace
