// The small operations of the 2024 generator that the screen and the writers use: the cancel request and
// the opening of a writer's main query, the clean dataset a closed query leaves, and the error report.
#include "generation/year2024/Fixture2024.h"

#include "platform/Errors.h"
#include "platform/report/Report.h"

namespace {

// The tests call single operations of a generator from Novo2024 directly, without producing a
// file. The first two open queries through AbreConsulta and read the outcome from the dataset and
// from the calls recorded in progresso. The last logs one entry, prints the report twice and
// compares the text captured from each print.
class Operacoes2024Test : public Teste2024Base {};

TEST_F(Operacoes2024Test, ACancelledRunOpensNoQueryAndLeavesTheMainDatasetAsItWas) {
    auto g = Novo2024();
    g->AbreConsulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = 1"));
    ASSERT_EQ(g->CdsSql->RecordCount(), 1);
    EXPECT_TRUE(progresso.Chamadas.contains("DefinirTotalRegistros(1)"));
    g->Cancelar();
    EXPECT_TRUE(g->Cancela);
    // This query would match no row, so the single row still counted below can only come from the
    // first query.
    EXPECT_THROW(g->AbreConsulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = 0")), EAbort);
    EXPECT_TRUE(g->CdsSql->Active());
    EXPECT_EQ(g->CdsSql->RecordCount(), 1);
}

TEST_F(Operacoes2024Test, AnEmptyQuerySetsNoRowsToGoAndAClosedDetailForgetsItsFilter) {
    auto g = Novo2024();
    g->AbreConsulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = 0"));
    EXPECT_TRUE(g->CdsSql->IsEmpty());
    EXPECT_TRUE(g->CdsSql->Eof());
    // value(0) gives an empty string when no call matched, so a missing call fails the comparison
    // instead of indexing past the end.
    EXPECT_EQ(progresso.Chamadas.filter("DefinirTotalRegistros").value(0), "DefinirTotalRegistros(0)");
    TFDQuery *d = g->CdsSql3;
    d->SetSQL(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA"));
    d->Open();
    // Filter and index are set while the query is open, so the checks after Close have something
    // to see cleared.
    d->SetFilter(QStringLiteral("EMPRESA = 1"));
    d->SetFiltered(true);
    d->SetIndexFieldNames(QStringLiteral("NOME"));
    d->Close();
    EXPECT_TRUE(d->Filter().isEmpty());
    EXPECT_TRUE(d->IndexFieldNames().isEmpty());
}

TEST_F(Operacoes2024Test, EachPrintOfTheErrorReportShowsTheEntityAndMonthOfThatCall) {
    auto g = Novo2024();
    g->GravaLog("I.0001", "Código do ZUV Inválido", "I", "", "p", "Clique no botão Configurações e informe",
                0);
    QStringList tracos;
    TReport::SetPreviewHandler([&](const TReportDocument &d) { tracos << d.TraceText(); });
    g->PrintRelatorioErros("0001-PREFEITURA MUNICIPAL", "03 - MARÇO");
    g->PrintRelatorioErros("0007-CAMARA MUNICIPAL", "12 - DEZEMBRO");
    // The handler holds a reference to the local tracos, so it is removed before an ASSERT can
    // leave the test early.
    TReport::SetPreviewHandler(nullptr);
    ASSERT_EQ(tracos.size(), 2);
    EXPECT_TRUE(tracos[0].contains("0001-PREFEITURA MUNICIPAL")) << tracos[0].toStdString();
    EXPECT_TRUE(tracos[0].contains("03 - MARÇO"));
    EXPECT_FALSE(tracos[0].contains("CAMARA"));
    EXPECT_TRUE(tracos[1].contains("0007-CAMARA MUNICIPAL")) << tracos[1].toStdString();
    EXPECT_TRUE(tracos[1].contains("12 - DEZEMBRO"));
    // Both prints use the same generator, so a heading kept from the first call would show up
    // here.
    EXPECT_FALSE(tracos[1].contains("PREFEITURA"));
    EXPECT_FALSE(tracos[1].contains("MARÇO"));
}

} // namespace
