// Saving a register row: one transaction, committed when the database takes the row, rolled back
// when it refuses it or the apply fails, with the user told which.
#include "registers/core/GravacaoRegistro.h"
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/FDQuery.h"
#include "foundation/db/TransacaoEscopo.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a connection to a fresh database set and a cached-updates dataset over VINGRUPO,
// where SetUp has inserted a row named 'N'. The tests change that name to 'S' and tell a commit
// from a rollback by which letter the database holds afterwards. m_q is declared after m_c, so it
// is destroyed first, while the connection it points to still exists.
class GravacaoRegistroTest : public ::testing::TestWithParam<TDbBackend> {
protected:
    void SetUp() override {
        m_c = m_dbs.Connect(TSuiteDatabase::Contabil, GetParam());
        m_c->Open();
        m_c->ExecDirect(
            "INSERT INTO VINGRUPO (DB, PK_VINGRUPO, VINGRUPO, VINGRUPONOME) VALUES (1, 1, '500', 'N')");
        m_q = std::make_unique<TFDQuery>(m_c.get());
        // With cached updates an edit stays in the dataset until it is applied, so it is Gravar
        // that sends the row to the database.
        m_q->SetCachedUpdates(true);
        m_q->SetSQL("SELECT PK_VINGRUPO, DB, VINGRUPONOME FROM VINGRUPO");
        m_q->Open();
    }
    // Reads through the connection and not through m_q, so it shows what the database holds even
    // while the dataset keeps an unsaved 'S'.
    QString Mostra() { return m_c->ExecSQLScalar("SELECT VINGRUPONOME FROM VINGRUPO").toString().trimmed(); }

    TRecordingDialogService::TScope m_dialogos;
    TTestDatabases m_dbs;
    std::unique_ptr<TFDConnection> m_c;
    std::unique_ptr<TFDQuery> m_q;
};

TEST_P(GravacaoRegistroTest, AnAcceptedRowIsCommittedAndReported) {
    m_q->Edit();
    m_q->FieldByName("VINGRUPONOME").SetAsString("S");
    const TResultadoGravacao r = TGravacaoRegistro::Gravar(*m_q, *m_c);
    EXPECT_TRUE(r.Gravado);
    EXPECT_EQ(m_q->State(), TDataSetState::dsBrowse);
    EXPECT_FALSE(m_c->InTransaction());
    EXPECT_EQ(Mostra(), QStringLiteral("S"));
    EXPECT_EQ(m_dialogos->Last().Text, QStringLiteral("Registro gravado com Sucesso!!!"));
}

TEST_P(GravacaoRegistroTest, ARefusedRowIsRolledBackAndAFailedApplyShowsItsError) {
    m_c->ExecDirect("CREATE EXCEPTION E_TESTE_VIN 'recusado'");
    m_c->ExecDirect(
        "CREATE TRIGGER TESTE_VIN FOR VINGRUPO ACTIVE BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE_VIN; END");
    m_q->Edit();
    m_q->FieldByName("VINGRUPONOME").SetAsString("S");
    int reconciliados = 0;
    // The handler only counts and leaves the action as it was given. The refused change therefore
    // stays pending, which the change count of 1 below confirms and the second Gravar needs.
    m_q->SetOnReconcileError(
        [&](TClientDataSet &, const QString &, TUpdateStatus, TReconcileAction &) { ++reconciliados; });
    TResultadoGravacao r = TGravacaoRegistro::Gravar(*m_q, *m_c);
    EXPECT_FALSE(r.Gravado);
    EXPECT_EQ(reconciliados, 1);
    EXPECT_EQ(m_dialogos->Count(), 0); // the reconcile handler has told the user
    EXPECT_FALSE(m_c->InTransaction());
    EXPECT_EQ(Mostra(), QStringLiteral("N"));
    EXPECT_EQ(m_q->ChangeCount(), 1);

    // An apply that raises: the message names it.
    m_q->SetUpdateTableName("TABELA_QUE_NAO_EXISTE");
    r = TGravacaoRegistro::Gravar(*m_q, *m_c);
    EXPECT_FALSE(r.Gravado);
    ASSERT_EQ(m_dialogos->Count(), 1);
    // Only the start is compared, because the rest of the text is the database's own error
    // message.
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith(QStringLiteral("Erro ao Gravar!!!\rErro: ")));
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_FALSE(m_c->InTransaction());
}

TEST_P(GravacaoRegistroTest, AScopeLeavesTheCallersTransactionToTheCaller) {
    m_c->StartTransaction();
    {
        // A transaction is already open here, so the scope does not own it and its Commit must not
        // end it. The caller's Rollback then still turns 'S' back into 'N'.
        TTransacaoEscopo t(*m_c);
        EXPECT_FALSE(t.Propria());
        m_c->ExecSQL("UPDATE VINGRUPO SET VINGRUPONOME = 'S'");
        t.Commit();
    }
    EXPECT_TRUE(m_c->InTransaction());
    m_c->Rollback();
    EXPECT_EQ(Mostra(), QStringLiteral("N"));
    {
        // With no transaction open the scope starts its own, and leaving the block without Commit
        // must roll it back.
        TTransacaoEscopo t(*m_c);
        EXPECT_TRUE(t.Propria());
        m_c->ExecSQL("UPDATE VINGRUPO SET VINGRUPONOME = 'S'");
        // left without a commit
    }
    EXPECT_FALSE(m_c->InTransaction());
    EXPECT_EQ(Mostra(), QStringLiteral("N"));
}

INSTANTIATE_TEST_SUITE_P(Backends, GravacaoRegistroTest, ::testing::ValuesIn(kBackends));

} // namespace
