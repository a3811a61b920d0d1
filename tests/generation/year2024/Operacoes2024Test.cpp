// The small operations of the 2024 generator that the screen and the writers use: the cancel request and
// the opening of a writer's main query, and the clean dataset a closed query leaves.
#include "generation/year2024/Fixture2024.h"

#include "platform/Errors.h"

namespace {

class Operacoes2024Test : public Teste2024Base {};

TEST_F(Operacoes2024Test, ACancelledRunOpensNoQueryAndLeavesTheMainDatasetAsItWas) {
    auto g = Novo2024();
    g->AbreConsulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = 1"));
    ASSERT_EQ(g->CdsSql->RecordCount(), 1);
    EXPECT_TRUE(progresso.Chamadas.contains("DefinirTotalRegistros(1)"));
    g->Cancelar();
    EXPECT_TRUE(g->Cancela);
    EXPECT_THROW(g->AbreConsulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = 0")), EAbort);
    EXPECT_TRUE(g->CdsSql->Active());
    EXPECT_EQ(g->CdsSql->RecordCount(), 1);
}

TEST_F(Operacoes2024Test, AnEmptyQuerySetsNoRowsToGoAndAClosedDetailForgetsItsFilter) {
    auto g = Novo2024();
    g->AbreConsulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = 0"));
    EXPECT_TRUE(g->CdsSql->IsEmpty());
    EXPECT_TRUE(g->CdsSql->Eof());
    EXPECT_EQ(progresso.Chamadas.filter("DefinirTotalRegistros").value(0), "DefinirTotalRegistros(0)");
    TFDQuery *d = g->CdsSql3;
    d->SetSQL(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA"));
    d->Open();
    d->SetFilter(QStringLiteral("EMPRESA = 1"));
    d->SetFiltered(true);
    d->SetIndexFieldNames(QStringLiteral("NOME"));
    d->Close();
    EXPECT_TRUE(d->Filter().isEmpty());
    EXPECT_TRUE(d->IndexFieldNames().isEmpty());
}

} // namespace
