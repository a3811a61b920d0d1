// The 2021 generator: the files it offers.
#include "generation/year2021/Fixture2021.h"

namespace {

// Inspects a newly built 2021 generator without running a generation: the codes in its profile's
// orders are matched against its registered writers, and its query datasets are reopened to see
// what state survives a close.
class DmArqs2021Test : public Teste2021Base {};

TEST_F(DmArqs2021Test, OffersAWriterForEveryFileOfEachList) {
    auto g = Novo2021();
    EXPECT_EQ(g->objectName(), "DmArqs_2021");
    EXPECT_EQ(g->Perfil().Exercicio, 2021);
    for (const QString &tipo : {QStringLiteral("LOA"), QStringLiteral("MENSAL"), QStringLiteral("FOLHA"),
                                QStringLiteral("BALANÇO")})
        for (const QString &codigo : g->Perfil().OrdemSemLista(tipo))
            EXPECT_TRUE(g->TemEscritor(tipo, codigo)) << tipo.toStdString() << " " << codigo.toStdString();
}

// A writer that filters and sorts a detail dataset leaves it clean for the next one once closed.
TEST_F(DmArqs2021Test, EveryDatasetOpensUnfilteredAndUnsortedAfterItWasClosed) {
    auto g = Novo2021();
    for (TFDQuery *q : {g->CdsSql, g->cdsSql1, g->CdsSql2, g->CdsSql3, g->CdsSql4, g->CdsSql5, g->CdsSql6}) {
        SCOPED_TRACE(q->Name().toStdString());
        // The rows come as 2, then 1, so leftover state would show: a surviving filter would leave
        // one row, a surviving sort would put 1 first.
        q->SetSQL("SELECT 2 AS N FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE");
        q->Open();
        q->SetFilter("N = 2");
        q->SetFiltered(true);
        q->SetIndexFieldNames("N");
        q->Close();
        // Reopens with the same SQL and sets nothing again, so a filter or sort found below could
        // only have outlived the close.
        q->Open();
        EXPECT_EQ(q->Filter(), "");
        EXPECT_FALSE(q->Filtered());
        EXPECT_EQ(q->IndexFieldNames(), "");
        EXPECT_EQ(q->RecordCount(), 2);
        q->First();
        EXPECT_EQ(q->FieldByName("N").AsInteger(), 2);
        q->Close();
    }
}

} // namespace
