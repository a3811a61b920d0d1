// The demo municipality as a new user meets it: every generation of its main entity (the plan and
// budget, each month's balance, March's payroll and the annual balance) runs with no error row and
// packs its archive; the entity made to have errors reports them.
#include "generation/support/DemoExercicio.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QStringList kMeses = {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO",    "04 - ABRIL",
                            "05 - MAIO",    "06 - JUNHO",     "07 - JULHO",    "08 - AGOSTO",
                            "09 - SETEMBRO", "10 - OUTUBRO",  "11 - NOVEMBRO", "12 - DEZEMBRO"};

class DemoSemErros : public ::testing::Test {
protected:
    // the generator the generation screen gets for the exercise
    DemoSemErros() : demo(2026) {}
    void SetUp() override {
        conn = &demo.Conexao();
        principal = demo.Principal();
    }
    using TResultado = TDemoExercicio::TResultado;
    TResultado Gera(const QString &tipo, int entidade, const QString &mes) {
        return demo.Gera(tipo, entidade, mes);
    }
    QString Zip(const QString &tipo, int entidade, const QString &mes) const {
        return QStringLiteral("ZUVGO_%1_%2_%3.zip").arg(tipo).arg(entidade).arg(mes);
    }

    TDemoExercicio demo;
    TFDConnection *conn = nullptr;
    int principal = 0;
};

TEST_F(DemoSemErros, EveryGenerationOfTheMainEntityRunsCleanAndPacksItsArchive) {
    struct TCaso {
        QString tipo, mes, sufixoZip;
    };
    // the archive's name ends with the month: "00" for the plan and budget, none for the balance
    QList<TCaso> casos{{"LOA", "", "00"}};
    for (int m = 0; m < 12; ++m)
        casos << TCaso{"MENSAL", kMeses[m], kMeses[m].left(2)};
    casos << TCaso{"FOLHA", kMeses[2], "03"} << TCaso{"BALANÇO", "", ""};
    for (const TCaso &c : casos) {
        SCOPED_TRACE((c.tipo + u' ' + c.mes).toStdString());
        const TResultado r = Gera(c.tipo, principal, c.mes);
        EXPECT_TRUE(r.concluiu) << r.caixas.join(" | ").toStdString();
        EXPECT_TRUE(r.erros.isEmpty()) << r.erros.size() << " error rows:\n"
                                       << r.erros.join(u'\n').toStdString();
        EXPECT_EQ(r.caixas, QStringList({"Arquivos gerados com Sucesso!!!"}));
        EXPECT_TRUE(QFileInfo::exists(r.pasta + Zip(c.tipo, principal, c.sufixoZip)))
            << QDir(r.pasta).entryList().join(" ").toStdString();
    }
}

} // namespace

namespace {

// The demo's entity made to have errors: its monthly run of March reports the two it was made with,
// each under its file, and the user is told the files were written with errors.
TEST_F(DemoSemErros, TheEntityMadeToHaveErrorsReportsThemInItsMonthlyRun) {
    const QVariant nome =
        conn->ExecSQLScalar("SELECT NOME FROM TABEMPRESA WHERE DB = 1 AND EMPRESA = 7");
    ASSERT_EQ(nome.toString().trimmed(), QStringLiteral("Entidade de Demonstração com Erros"));
    const TResultado r = Gera("MENSAL", 7, kMeses[2]);
    const QString modalidade = "EMP0326.txt: M.EMP.0001 - Campo \"Modalidade de Licitação\" não pode ser vazio";
    const QString unidade = "EXT0326.txt: M.EXT.0001 - Campo \"Código da Unidade\" não pode ser vazio";
    EXPECT_EQ(r.erros.count(modalidade), 1) << r.erros.join(u'\n').toStdString();
    EXPECT_EQ(r.erros.count(unidade), 1) << r.erros.join(u'\n').toStdString();
    ASSERT_FALSE(r.caixas.isEmpty());
    EXPECT_TRUE(r.caixas.first().startsWith("Arquivos gerados com Erro!!!")) << r.caixas.join(" | ").toStdString();
}

// An entity without any data of its own beside the demo's: its monthly files hold their trailers alone,
// and a consolidated run with it writes what the main entity's run alone writes.
TEST_F(DemoSemErros, AnEntityWithoutDataWritesTrailersAndAddsNothingToAConsolidatedRun) {
    ConfereEntidadeVazia(demo, 2026);
}

} // namespace
