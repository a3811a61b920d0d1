// Whole transactions on both back ends against the embedded engine: the attachment is really shut
// down at chosen points (the connection's test hook) and commits are really refused by the engine
// (a commit trigger), and every write must then be all or nothing.
#include "foundation/db/FSQuery.h"
#include "foundation/db/QUVACommit.h"
#include "foundation/db/SqlScript.h"
#include "foundation/db/TransacaoEscopo.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QSet>
#include <optional>

namespace {

// A row named 'RECUSAR COMMIT' makes the commit of its transaction fail in the engine.
const char *kFixtureTransacao = R"(
CREATE TABLE TESTE_T (
  PK_TESTE_T BIGINT NOT NULL PRIMARY KEY,
  DB INTEGER NOT NULL,
  NOME VARCHAR(60),
  VALOR NUMERIC(14,2),
  CONSTRAINT UQ_TESTE_T_NOME UNIQUE (DB, NOME)
);
CREATE TABLE TESTE_T2 (
  PK_TESTE_T2 BIGINT NOT NULL PRIMARY KEY,
  DB INTEGER NOT NULL,
  NOME VARCHAR(60)
);
CREATE EXCEPTION E_COMMIT_RECUSADO 'commit recusado pelo teste';
SET TERM ^ ;
CREATE TRIGGER TESTE_T_MARCA FOR TESTE_T BEFORE INSERT OR UPDATE AS
BEGIN
  IF (NEW.NOME = 'RECUSAR COMMIT') THEN
    RDB$SET_CONTEXT('USER_TRANSACTION', 'RECUSAR_COMMIT', 'S');
END^
CREATE TRIGGER TESTE_RECUSA_COMMIT ON TRANSACTION COMMIT AS
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'RECUSAR_COMMIT') = 'S') THEN
    EXCEPTION E_COMMIT_RECUSADO;
END^
SET TERM ; ^
INSERT INTO TESTE_T VALUES (1, 1, 'UM', 10);
INSERT INTO TESTE_T VALUES (2, 1, 'DOIS', 20);
)";

// Each test writes through conn and judges the result through other, a second attachment that sees
// only what was really committed. The fixture leaves two rows in TESTE_T, keys 1 and 2, and none
// in TESTE_T2, so the totals expected below start from 2 and 0. The tests run once per back end
// given by the parameter.
class TransacaoTest : public ::testing::TestWithParam<TDbBackend> {
protected:
    void SetUp() override {
        conn = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
        conn->Open();
        // The script has to be through before any query names its tables. It also installs the two
        // triggers: the one on TESTE_T sets a flag in the transaction's context when the refused
        // name is written, and the one on commit raises if that flag is set. The insert itself
        // therefore succeeds and only the commit fails.
        TSqlScript::Run(*conn, QString::fromUtf8(kFixtureTransacao), "fixture");
        // a second desk on the same database checks what was really committed
        other = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
        other->Open();
    }
    // Counts on the other attachment, so rows still pending in a transaction of conn are not seen;
    // a test that wants those asks conn itself. The condition is pasted into the SQL as text. Both
    // pieces go in with a single arg call, so a percent sign in the condition, as in LIKE 'NOVO
    // %', is not taken for a placeholder.
    int Count(const QString &where = QStringLiteral("1 = 1"),
              const QString &table = QStringLiteral("TESTE_T")) {
        return other->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where))
            .toInt();
    }
    // A cached query over the table with `n` new rows 100, 101, ...
    void AppendRows(TFDQuery &q, int n, const QString &table = QStringLiteral("TESTE_T"), int first = 100) {
        // Set before the query opens, so that each Post below goes to the change log only and
        // nothing reaches the database until ApplyUpdates or the commit service sends it.
        q.SetCachedUpdates(true);
        q.SetSQL(QStringLiteral("SELECT * FROM %1 WHERE DB = 1").arg(table));
        q.Open();
        for (int i = 0; i < n; ++i) {
            q.Append();
            // The key is reached by position because its name differs between the two tables,
            // PK_TESTE_T and PK_TESTE_T2. With n = 3 and the default start the keys are 100, 101
            // and 102, clear of the fixture's 1 and 2.
            q.Fields(0).SetAsInteger(first + i);
            q.FieldByName("DB").SetAsInteger(1);
            q.FieldByName("NOME").SetAsString(QStringLiteral("NOVO %1").arg(first + i));
            q.Post();
        }
    }
    // Declared before the connections: members are destroyed in reverse order, so both connections
    // are gone before the databases they use.
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn, other;
};

TEST_P(TransacaoTest, ALostAttachmentInsideApplyUpdatesLeavesTheTableAndTheChangeLogAsTheyWere) {
    TFDQuery q(conn.get());
    AppendRows(q, 100);
    ASSERT_EQ(q.ChangeCount(), 100);
    // Only INSERT statements count towards the 40, and with 100 rows pending the loss falls in the
    // middle of the batch, when part of it has already been sent.
    conn->SimulateLostAttachment(TLossPoint::Statement, 40, QStringLiteral("INSERT"));
    try {
        q.ApplyUpdates(-1);
        FAIL() << "the lost attachment was not raised";
    } catch (const EDbError &e) {
        EXPECT_TRUE(e.IsConnectionLost()) << e.Message().toStdString();
    }
    EXPECT_EQ(Count(), 2) << "the 40 rows before the drop were not undone";
    EXPECT_EQ(q.ChangeCount(), 100) << "the change log must stay for a new save";
    // ApplyUpdates had started this transaction itself, so it must also have ended it; one left
    // open would make the new save below join a dead transaction.
    EXPECT_FALSE(conn->InTransaction());
    // once the connection is back the same save goes through whole
    EXPECT_EQ(q.ApplyUpdates(-1), 0);
    // The 2 fixture rows plus all 100 pending ones. A row lost from the log, or one kept from the
    // first attempt, would show here or as a repeated key.
    EXPECT_EQ(Count(), 102);
    EXPECT_EQ(q.ChangeCount(), 0);
    EXPECT_GE(conn->ReconnectCount(), 1);
}

TEST_P(TransacaoTest, ALostAttachmentInsideTheCommitServiceLeavesBothTablesAndChangeLogs) {
    TFDQuery a(conn.get()), b(conn.get());
    a.SetName("qrA");
    b.SetName("qrB");
    AppendRows(a, 3);
    AppendRows(b, 3, QStringLiteral("TESTE_T2"));
    // the first query's rows are applied, the drop comes in the second's
    conn->SimulateLostAttachment(TLossPoint::Statement, 4, QStringLiteral("INSERT"));
    // Both queries share one transaction. The three rows of the first were accepted before the
    // drop, yet they must vanish with the second's, and neither log may be emptied.
    EXPECT_THROW(TQUVACommit::New()->SalvarQuery({&a, &b}, false), EDbError);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 0);
    EXPECT_EQ(a.ChangeCount(), 3);
    EXPECT_EQ(b.ChangeCount(), 3);
    // The same two queries are saved again without being refilled, which works only because their
    // logs survived the failure: 2 + 3 rows in the first table, 0 + 3 in the second.
    EXPECT_TRUE(TQUVACommit::New()->SalvarQuery({&a, &b}, false));
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 3);
    EXPECT_EQ(a.ChangeCount() + b.ChangeCount(), 0);
}

TEST_P(TransacaoTest, AfterALostAttachmentEveryStatementOfTheTransactionRaisesUntilRollback) {
    conn->StartTransaction();
    conn->ExecSQL("INSERT INTO TESTE_T (PK_TESTE_T, DB, NOME) VALUES (10, 1, 'ANTES')");
    conn->SimulateLostAttachment(TLossPoint::Statement);
    EXPECT_THROW(conn->ExecSQL("INSERT INTO TESTE_T (PK_TESTE_T, DB, NOME) VALUES (11, 1, 'NA QUEDA')"),
                 EDbError);
    // The transaction still counts as open on the client although its attachment is gone. It is
    // only marked as failed, and it stays so until the caller rolls back, because the caller must
    // learn that row 10 was lost too.
    EXPECT_TRUE(conn->InTransaction());
    EXPECT_TRUE(conn->TransactionFailed());
    // no later statement may run on a fresh session outside the caller's transaction
    EXPECT_THROW(conn->ExecSQL("INSERT INTO TESTE_T (PK_TESTE_T, DB, NOME) VALUES (12, 1, 'DEPOIS')"),
                 EDbError);
    // Reads are refused as well: on a new attachment this one would answer without row 10, as if
    // the caller had never written it.
    EXPECT_THROW(conn->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_T"), EDbError);
    // A commit that returned normally here would report row 10 as saved when it is not.
    EXPECT_THROW(conn->Commit(), EDbError);
    conn->Rollback();
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(Count("PK_TESTE_T >= 10"), 0);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_T").toInt(), 2) << "usable after the rollback";
}

TEST_P(TransacaoTest, ARefusedCommitLeavesNothingCommittedAfterTheNextStatementOrClosing) {
    conn->StartTransaction();
    // This statement succeeds; the name only sets the flag that makes the commit trigger raise.
    conn->ExecSQL("INSERT INTO TESTE_T (PK_TESTE_T, DB, NOME) VALUES (10, 1, 'RECUSAR COMMIT')");
    try {
        conn->Commit();
        FAIL() << "the refused commit was reported as success";
    } catch (const EDbError &e) {
        EXPECT_TRUE(e.Message().contains("commit recusado pelo teste")) << e.Message().toStdString();
    }
    EXPECT_FALSE(conn->InTransaction()) << "a refused commit is rolled back at once";
    conn->Rollback(); // nothing left to roll back
    // Runs in a transaction of its own. If the refused one were still open, this statement could
    // join it or carry row 10 along when it commits, so the next two counts tell the rows apart by
    // key.
    conn->ExecSQL("INSERT INTO TESTE_T (PK_TESTE_T, DB, NOME) VALUES (11, 1, 'SEGUINTE')");
    EXPECT_EQ(Count("PK_TESTE_T = 10"), 0);
    EXPECT_EQ(Count("PK_TESTE_T = 11"), 1);
    // Closing must not commit leftovers either, hence the same count once more.
    conn->Close();
    EXPECT_EQ(Count("PK_TESTE_T = 10"), 0);
}

TEST_P(TransacaoTest, ARefusedCommitKeepsTheChangeLogOfTheRowsApplied) {
    TFDQuery q(conn.get());
    AppendRows(q, 2);
    q.Append();
    q.FieldByName("PK_TESTE_T").SetAsInteger(50);
    q.FieldByName("DB").SetAsInteger(1);
    q.FieldByName("NOME").SetAsString("RECUSAR COMMIT");
    q.Post();
    // Without a transaction of the caller, ApplyUpdates also commits, so the refusal comes out of
    // this call even though the engine accepted the rows one by one. The log then still holds 100,
    // 101 and 50.
    EXPECT_THROW(q.ApplyUpdates(0), EDbError);
    EXPECT_EQ(q.ChangeCount(), 3);
    EXPECT_EQ(Count(), 2);
    // the same through a scope of the caller: the rows wait for its commit
    {
        TTransacaoEscopo tx(*conn);
        // Within a scope the call only sends the rows, so it reports no error; the refusal waits
        // for the scope's commit. The log may not be emptied on the strength of this 0.
        EXPECT_EQ(q.ApplyUpdates(0), 0);
        EXPECT_EQ(q.ChangeCount(), 3) << "merged before the commit";
        EXPECT_THROW(tx.Commit(), EDbError);
    }
    EXPECT_EQ(q.ChangeCount(), 3);
    EXPECT_EQ(Count(), 2);
    // There is no Locate here: the edit relies on the cursor still standing on row 50, the last
    // one appended. Were another row changed, 50 would keep the refused name and the commit below
    // would fail again.
    q.Edit();
    q.FieldByName("NOME").SetAsString("ACEITO");
    q.Post();
    {
        TTransacaoEscopo tx(*conn);
        EXPECT_EQ(q.ApplyUpdates(0), 0);
        tx.Commit();
    }
    // Only a commit that went through empties the log; the table then has 2 + 3 rows.
    EXPECT_EQ(q.ChangeCount(), 0);
    EXPECT_EQ(Count(), 5);
}

TEST_P(TransacaoTest, ALossAtCommitTimeIsRaisedAndNeverRunsTheStatementTwice) {
    // the commit went through and only its answer was lost
    conn->SimulateLostAttachment(TLossPoint::AfterCommit);
    // The key is computed so that a repeat could not hide behind a key violation. On the empty
    // table the first run gives MAX(0) + 1 = 1; a second run would give 2 and be stored, and the
    // count below would be 2.
    EXPECT_THROW(
        conn->ExecSQL("INSERT INTO TESTE_T2 (PK_TESTE_T2, DB, NOME) SELECT MAX(PK_TESTE_T2) + 1, 1, "
                      "'X' FROM (SELECT PK_TESTE_T2 FROM TESTE_T2 UNION ALL SELECT 0 FROM RDB$DATABASE)"),
        EDbError);
    EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 1) << "the insert was repeated";
    // the attachment was lost before the commit: nothing was written, and nothing is repeated either
    conn->SimulateLostAttachment(TLossPoint::Commit);
    EXPECT_THROW(conn->ExecSQL("INSERT INTO TESTE_T2 (PK_TESTE_T2, DB, NOME) VALUES (7, 1, 'Y')"), EDbError);
    EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 1);
    // a drop before a statement outside a transaction is still retried on a new attachment
    conn->SimulateLostAttachment(TLossPoint::Statement);
    // Nothing had been sent when the attachment dropped, so running the statement again cannot
    // double it. It reports 1 row written, which joins the row of key 1 from the first insert.
    EXPECT_EQ(conn->ExecSQL("INSERT INTO TESTE_T2 (PK_TESTE_T2, DB, NOME) VALUES (8, 1, 'Z')"), 1);
    EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 2);
}

TEST_P(TransacaoTest, ARowReaderGetsEachRowOnceOrAnError) {
    conn->ExecDirect("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20) DO BEGIN "
                     "INSERT INTO TESTE_T2 VALUES (:I, 1, 'R' || :I); I = I + 1; END END");
    // The engine's number for conn's attachment, needed by the other connection to end it from
    // outside.
    const QVariant id = conn->ExecSQLScalar("SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
    QList<int> seen;
    try {
        // Deleting the row of MON$ATTACHMENTS makes the engine end that attachment while the
        // reader is in the middle of its result, at the third of 20 rows. A reader that silently
        // reconnected and ran the SELECT again would start over at key 0.
        conn->ForEachRow(
            "SELECT PK_TESTE_T2 FROM TESTE_T2 ORDER BY PK_TESTE_T2", {}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                seen << r[0].toInt();
                if (seen.size() == 3)
                    other->ExecSQL("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID", {{"ID", id}});
            });
    } catch (const EDbError &e) {
        EXPECT_TRUE(e.IsConnectionLost()) << e.Message().toStdString();
    }
    // The set drops duplicates, so the sizes differ as soon as one key was delivered twice.
    EXPECT_EQ(QSet<int>(seen.begin(), seen.end()).size(), seen.size()) << "a row was handed over twice";
    // Either the reading reached the end with 20 rows or it stopped at the cut, with one row of
    // slack for a row already fetched. A number in between is not accepted.
    EXPECT_TRUE(seen.size() == 20 || seen.size() <= 3 + 1) << seen.size();
}

TEST_P(TransacaoTest, TheScopeRollsBackUnlessCommittedAndJoinsAnOuterTransaction) {
    {
        TTransacaoEscopo tx(*conn);
        // Propria() tells whether the scope started the transaction itself; here none was open, so
        // its end decides the transaction's fate.
        EXPECT_TRUE(tx.Propria());
        conn->ExecSQL("INSERT INTO TESTE_T2 VALUES (1, 1, 'SEM COMMIT')");
    }
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 0);
    try {
        // The scope is destroyed while the exception unwinds, before the catch block runs. It
        // inserts key 1 again, which would clash had the first scope's row stayed.
        TTransacaoEscopo tx(*conn);
        conn->ExecSQL("INSERT INTO TESTE_T2 VALUES (1, 1, 'COM ERRO')");
        throw EZuvError("falhou");
    } catch (const EZuvError &) {
    }
    EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 0);

    TTransacaoEscopo outer(*conn);
    conn->ExecSQL("INSERT INTO TESTE_T2 VALUES (2, 1, 'EXTERNA')");
    {
        // Joins without a savepoint, so it has no work of its own to undo: row 3 stays in the
        // outer transaction although this scope never commits, and the final count is 2.
        TTransacaoEscopo inner(*conn);
        EXPECT_FALSE(inner.Propria());
        conn->ExecSQL("INSERT INTO TESTE_T2 VALUES (3, 1, 'INTERNA')");
    } // a joined scope leaves the outer transaction alone
    EXPECT_TRUE(conn->InTransaction());
    outer.Commit();
    EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 2);
}

TEST_P(TransacaoTest, AJoinedScopeWithASavepointUndoesOnlyItsOwnWork) {
    TTransacaoEscopo outer(*conn);
    conn->ExecSQL("INSERT INTO TESTE_T2 VALUES (1, 1, 'EXTERNA')");
    {
        TTransacaoEscopo inner(*conn, TPontoSalvamento::Sim);
        EXPECT_FALSE(inner.Propria());
        // Not the owner of the transaction, but able to undo its own part, thanks to the
        // savepoint.
        EXPECT_TRUE(inner.Desfazivel());
        conn->ExecSQL("INSERT INTO TESTE_T2 VALUES (2, 1, 'DESFEITA')");
        // a failed statement of the scope leaves the outer transaction usable after the rollback
        EXPECT_THROW(conn->ExecSQL("INSERT INTO TESTE_T2 VALUES (1, 1, 'CHAVE REPETIDA')"), EDbError);
        // Goes back to the savepoint: row 2 disappears, while row 1, written by the outer scope
        // before it, stays.
        inner.Rollback();
    }
    {
        TTransacaoEscopo semCommit(*conn, TPontoSalvamento::Sim);
        conn->ExecSQL("INSERT INTO TESTE_T2 VALUES (3, 1, 'SEM COMMIT')");
    } // its end without Commit() undoes it as well
    {
        TTransacaoEscopo mantida(*conn, TPontoSalvamento::Sim);
        conn->ExecSQL("INSERT INTO TESTE_T2 VALUES (4, 1, 'MANTIDA')");
        // Here Commit() only keeps the scope's work within the outer transaction. Nothing reaches
        // the other attachment until the outer scope commits, as the count of 0 below shows.
        mantida.Commit();
    }
    EXPECT_TRUE(conn->InTransaction());
    EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 0) << "nothing is committed before the outer scope";
    outer.Commit();
    EXPECT_EQ(Count("PK_TESTE_T2 IN (1, 4)", "TESTE_T2"), 2);
    // Together with the count before it this proves that exactly rows 1 and 4 stayed: both are
    // there, and neither 2 nor 3 is.
    EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 2);
    // without an outer transaction the scope is a transaction of its own, no savepoint needed
    TTransacaoEscopo propria(*conn, TPontoSalvamento::Sim);
    // The outer scope object is still alive, but its transaction ended with its commit, so this
    // one finds none to join.
    EXPECT_TRUE(propria.Propria());
}

TEST_P(TransacaoTest, TheCommitServiceJoinsTheCallersTransactionAndNeverRollsItBack) {
    TFDQuery q(conn.get());
    q.SetName("qrJunta");
    AppendRows(q, 2, QStringLiteral("TESTE_T2"));
    {
        TTransacaoEscopo outer(*conn);
        conn->ExecSQL("INSERT INTO TESTE_T2 VALUES (1, 1, 'DO CHAMADOR')");
        EXPECT_TRUE(TQUVACommit::New()->SalvarQuery({&q}, false));
        EXPECT_TRUE(conn->InTransaction()) << "the caller's transaction was ended";
        EXPECT_EQ(q.ChangeCount(), 2) << "merged before the caller's commit";
        // Asked on conn, which sees its own uncommitted work: the caller's row plus the two sent
        // by the service.
        EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_T2").toInt(), 3);
        // the caller rolls back: nothing of it nor of the commit service stays
    }
    EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 0);
    EXPECT_EQ(q.ChangeCount(), 2);
    {
        TTransacaoEscopo outer(*conn);
        conn->ExecSQL("INSERT INTO TESTE_T2 VALUES (1, 1, 'DO CHAMADOR')");
        // a refused row raises; the caller's own work is still in its transaction
        TFDQuery r(conn.get());
        r.SetName("qrRecusa");
        AppendRows(r, 1, QStringLiteral("TESTE_T2"), 1); // the key 1 is taken
        // Key 1 was just inserted by the caller, so the engine refuses this row. The service
        // undoes only its own part and raises, leaving the caller to decide about the transaction.
        EXPECT_THROW(TQUVACommit::New()->SalvarQuery({&r}, false), EDatabaseError);
        EXPECT_TRUE(conn->InTransaction());
        EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_T2 WHERE PK_TESTE_T2 = 1").toInt(), 1);
        // The two rows sent and rolled back in the block above are sent again from the same log,
        // in the transaction that has just seen a refusal. With the caller's row the commit stores
        // 3.
        EXPECT_TRUE(TQUVACommit::New()->SalvarQuery({&q}, false));
        outer.Commit();
    }
    EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 3);
    EXPECT_EQ(q.ChangeCount(), 0);
}

TEST_P(TransacaoTest, ARefusedMiddleRowUndoesTheWholeApplyAndKeepsTheLog) {
    conn->ExecSQL("INSERT INTO TESTE_T VALUES (3, 1, 'TRES', 30)");
    // On its own, the apply can undo everything by ending its transaction. Inside the caller's it
    // must undo its own rows and leave the caller's insert, so both ways are tried with the same
    // data.
    for (bool insideOuter : {false, true}) {
        SCOPED_TRACE(insideOuter ? "inside the caller's transaction" : "on its own");
        TFDQuery q(conn.get());
        q.SetCachedUpdates(true);
        q.SetSQL("SELECT * FROM TESTE_T WHERE DB = 1 ORDER BY PK_TESTE_T");
        q.Open();
        // The middle name is one character too long for NOME, so a good row is sent before the bad
        // one and another good row follows it.
        const QStringList names = {"NOVO UM", QString(61, QLatin1Char('X')), "NOVO TRES"}; // 61 > 60
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(q.Locate("PK_TESTE_T", i + 1));
            q.Edit();
            q.FieldByName("NOME").SetAsString(names[i]);
            q.Post();
        }
        QStringList messages;
        q.SetOnReconcileError([&](TClientDataSet &, const QString &m, TUpdateStatus, TReconcileAction &) {
            messages << m;
        });
        // Filled only in the second round, and declared inside the loop so that a scope never
        // outlives its round.
        std::optional<TTransacaoEscopo> outer;
        if (insideOuter) {
            outer.emplace(*conn);
            conn->ExecSQL("INSERT INTO TESTE_T2 VALUES (1, 1, 'DO CHAMADOR')");
        }
        // A refused row is counted and handed to the reconcile handler rather than raised, and no
        // limit on errors is set by -1. Even so the two good rows must not stay.
        EXPECT_EQ(q.ApplyUpdates(-1), 1);
        if (outer) {
            EXPECT_TRUE(conn->InTransaction()) << "the caller's transaction was ended";
            // Committing after the failed apply is what proves the undo: if rows 1 and 3 were
            // still changed in this transaction, their new names would become permanent now.
            outer->Commit();
            EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 1) << "the caller's own work was undone";
            conn->ExecSQL("DELETE FROM TESTE_T2");
        }
        EXPECT_EQ(Count("NOME IN ('UM', 'DOIS', 'TRES')"), 3) << "rows 1 and 3 were kept";
        EXPECT_EQ(q.ChangeCount(), 3);
        ASSERT_EQ(messages.size(), 1);
        // The message has to lead the user to the row, so it must carry the table's name and the
        // key of the refused row.
        EXPECT_TRUE(messages[0].contains("PK_TESTE_T = 2")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("TESTE_T")) << messages[0].toStdString();
        // the same log, mended, goes through whole
        ASSERT_TRUE(q.Locate("PK_TESTE_T", 2));
        q.Edit();
        q.FieldByName("NOME").SetAsString("NOVO DOIS");
        q.Post();
        EXPECT_EQ(q.ApplyUpdates(-1), 0);
        EXPECT_EQ(Count("NOME LIKE 'NOVO %'"), 3);
        EXPECT_EQ(q.ChangeCount(), 0);
        // Puts the three original names back, since the second round counts them again after its
        // own failed apply.
        conn->ExecSQL("UPDATE TESTE_T SET NOME = IIF(PK_TESTE_T = 1, 'UM', IIF(PK_TESTE_T = 2, 'DOIS', "
                      "'TRES')) WHERE PK_TESTE_T <= 3");
    }
}

TEST_P(TransacaoTest, RowsAppliedInsideAScopeAreSentOnceAndRestoredByItsRollback) {
    // a table without a key: a row sent twice is stored twice
    conn->ExecDirect("CREATE TABLE TESTE_SEM_PK (DB INTEGER NOT NULL, NOME VARCHAR(20), ORDEM INTEGER)");
    conn->ExecSQL("INSERT INTO TESTE_SEM_PK VALUES (1, 'ANTIGO', 0)");
    // Reads through the other attachment, so it lists committed rows only, as name and order
    // joined, for example ANTIGO:0.
    auto rows = [&] {
        QStringList out;
        other->ForEachRow(
            "SELECT NOME || ':' || ORDEM FROM TESTE_SEM_PK ORDER BY ORDEM, NOME", {},
            [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &r) { out << r[0].toString(); });
        return out;
    };
    // The rolled back round goes first because it leaves the table as it was, with ANTIGO:0 alone,
    // which is the state the committed round starts from.
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "rolled back");
        TFDQuery q(conn.get()); // writes every Post at once
        q.SetSQL("SELECT DB, NOME, ORDEM FROM TESTE_SEM_PK WHERE DB = 1");
        q.Open();
        {
            TTransacaoEscopo tx(*conn);
            for (int i = 1; i <= 2; ++i) {
                q.Append();
                q.FieldByName("DB").SetAsInteger(1);
                q.FieldByName("NOME").SetAsString(QStringLiteral("NOVO%1").arg(i));
                q.FieldByName("ORDEM").SetAsInteger(i);
                q.Post();
            }
            // the row written earlier in the same transaction is changed, not refused as a conflict
            ASSERT_TRUE(q.Locate("NOME", "ANTIGO"));
            q.Edit();
            q.FieldByName("ORDEM").SetAsInteger(9);
            q.Post();
            // The second change must be compared with the 9 just written, not with the 0 first
            // read, or the engine would find no such row.
            q.Edit();
            q.FieldByName("ORDEM").SetAsInteger(10);
            q.Post();
            ASSERT_TRUE(q.Locate("NOME", "NOVO2"));
            q.Delete();
            // One old row plus two new ones, less NOVO2 deleted again.
            EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_SEM_PK").toInt(), 2);
            if (commit)
                tx.Commit();
        }
        if (commit) {
            // Each row appears once with its last value. A log that still held the sent rows would
            // store NOVO1 twice, and no key would stop it.
            EXPECT_EQ(rows(), (QStringList{"NOVO1:1", "ANTIGO:10"}));
            EXPECT_EQ(q.ChangeCount(), 0);
        } else {
            // The log is folded down to net changes: NOVO1 to insert and ANTIGO to change. NOVO2,
            // added and deleted in the same scope, leaves nothing behind, and the two edits of
            // ANTIGO count as one.
            EXPECT_EQ(rows(), QStringList{"ANTIGO:0"});
            // pending again: the new row to insert, the old one to change from what was read
            EXPECT_EQ(q.ChangeCount(), 2);
            q.Close();
        }
    }
}

TEST_P(TransacaoTest, ASavepointRolledBackMakesItsAppliedRowsPendingAgain) {
    TFDQuery q(conn.get());
    AppendRows(q, 3);
    TTransacaoEscopo outer(*conn);
    {
        TTransacaoEscopo inner(*conn, TPontoSalvamento::Sim);
        EXPECT_EQ(q.ApplyUpdates(-1), 0);
        // The rows are still in the log until the outer commit, but marked as sent; sending them
        // twice would break the primary key.
        EXPECT_EQ(q.ApplyUpdates(-1), 0) << "nothing left to send";
        EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_T").toInt(), 5);
    } // undone with its savepoint
    // Asked on conn inside the still open outer transaction, so the 2 shows the savepoint's undo
    // and not merely rows unseen by another attachment.
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_T").toInt(), 2);
    EXPECT_EQ(q.ChangeCount(), 3);
    // The rollback to the savepoint cleared the mark, so this call does send the three rows again,
    // and the outer commit stores 2 + 3.
    EXPECT_EQ(q.ApplyUpdates(-1), 0);
    outer.Commit();
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(q.ChangeCount(), 0);
}

TEST_P(TransacaoTest, ACommitWithoutATransactionRaises) {
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_THROW(conn->Commit(), EDbError);
    // a scope whose transaction was ended under it cannot report a commit either
    TTransacaoEscopo tx(*conn);
    conn->ExecSQL("INSERT INTO TESTE_T2 VALUES (1, 1, 'SOLTA')");
    // Ends the transaction on the connection directly, behind the scope's back. The scope still
    // believes it has one to commit, and a silent success would hide that the row is gone.
    conn->Rollback();
    EXPECT_THROW(tx.Commit(), EDbError);
    EXPECT_EQ(Count("1 = 1", "TESTE_T2"), 0);
}

// The back end's name becomes part of each test's name, so it must be unique among the parameters
// and made of characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Backends, TransacaoTest, ::testing::ValuesIn(kBackends),
                         [](const auto &info) { return BackendName(info.param).toStdString(); });

} // namespace
