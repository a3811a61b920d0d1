// Writes back by real keys on both back ends: the table's primary key read from the system tables,
// exactly one row per UPDATE and DELETE, and a row changed by another desk refused as a conflict.
#include "foundation/db/FDQuery.h"
#include "foundation/db/SqlScript.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

// Five rows of the same entity in each table, keyed by EMPRESA and by ID; a table without a
// primary key whose rows 1 and 2 share every compared value.
const char *kFixture = R"(
DELETE FROM TABEMPRESA;
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (7, 1, 'PREFEITURA');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (7, 2, 'CÂMARA');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (7, 3, 'FUNDO DE SAÚDE');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (7, 4, 'INSTITUTO');
INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (7, 5, 'AUTARQUIA');
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES) VALUES (7, 11, 1, 'LOA', 'A', 1);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES) VALUES (7, 12, 1, 'LOA', 'B', 1);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES) VALUES (7, 13, 1, 'LOA', 'C', 1);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES) VALUES (7, 14, 1, 'LOA', 'D', 1);
INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, MES) VALUES (7, 15, 1, 'LOA', 'E', 1);
CREATE TABLE TESTE_SEM_CHAVE (DB INTEGER NOT NULL, CODIGO VARCHAR(5), NOME VARCHAR(20), ORDEM INTEGER);
INSERT INTO TESTE_SEM_CHAVE VALUES (7, 'A', 'IGUAL', 1);
INSERT INTO TESTE_SEM_CHAVE VALUES (7, 'A', 'IGUAL', 2);
INSERT INTO TESTE_SEM_CHAVE VALUES (7, 'B', 'OUTRO', 3);
)";

// Each test runs once per back end, with the fixture loaded anew before it.
class ChavesTest : public ::testing::TestWithParam<TDbBackend> {
protected:
    void SetUp() override {
        conn = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
        conn->Open();
        TSqlScript::Run(*conn, QString::fromUtf8(kFixture), "fixture");
    }
    // Cached updates keep edits in the query until ApplyUpdates, so a test can change the table
    // between reading a row and writing it back. The connection is a parameter so that a second
    // desk can have a session of its own.
    std::unique_ptr<TFDQuery> Open(TFDConnection *c, const QString &sql) {
        auto q = std::make_unique<TFDQuery>(c);
        q->SetName("qrChaves");
        q->SetCachedUpdates(true);
        q->SetSQL(sql);
        q->Open();
        return q;
    }
    // Reads the first column as text straight from the table through conn, not from a query's
    // cached rows, so it shows what was really stored.
    QStringList Column(const QString &sql) {
        QStringList out;
        conn->ForEachRow(
            sql, {}, [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &r) { out << r[0].toString(); });
        return out;
    }
    // Declared before conn so that it is destroyed after it: members are destroyed in reverse
    // order, and the connection comes from this object.
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
};

// The other rows are checked as well as the changed one. All five rows of each table have DB 7, so
// a write matched by DB alone would show up in the names or months of its neighbours.
TEST_P(ChavesTest, AnEditChangesExactlyThatRowByTheTablesOwnKey) {
    TConnectionProvider provider(conn.get());
    EXPECT_EQ(provider.PrimaryKey("TABEMPRESA"), QStringList{"EMPRESA"});
    // A key of several columns is returned whole, in this order. A table without one gives an
    // empty list, not an error.
    EXPECT_EQ(provider.PrimaryKey("DG_SENHA_ASSINATURA"), (QStringList{"CODUSU", "CERT_TIPO", "CERT_ID"}));
    EXPECT_TRUE(provider.PrimaryKey("TESTE_SEM_CHAVE").isEmpty());

    auto e = Open(conn.get(), "SELECT DB, EMPRESA, NOME FROM TABEMPRESA WHERE DB = 7 ORDER BY EMPRESA");
    ASSERT_TRUE(e->Locate("EMPRESA", 3));
    e->Edit();
    e->FieldByName("NOME").SetAsString("FUNDO MUNICIPAL");
    e->Post();
    ASSERT_TRUE(e->Locate("EMPRESA", 5));
    // An edit of row 3 and a deletion of row 5 go out in the same apply, each by its own EMPRESA,
    // which leaves four names.
    e->Delete();
    EXPECT_EQ(e->ApplyUpdates(0), 0);
    EXPECT_EQ(Column("SELECT NOME FROM TABEMPRESA ORDER BY EMPRESA"),
              (QStringList{"PREFEITURA", QString::fromUtf8("CÂMARA"), "FUNDO MUNICIPAL", "INSTITUTO"}));

    // The same check on a table whose key is called ID, so a key name taken for granted would fail
    // in one of the two halves.
    auto c =
        Open(conn.get(), "SELECT DB, ID, IDORIGEM, MES FROM COLARE_DADOSENVIADOS WHERE DB = 7 ORDER BY ID");
    ASSERT_TRUE(c->Locate("ID", 12));
    c->Edit();
    c->FieldByName("MES").SetAsInteger(2);
    c->Post();
    EXPECT_EQ(c->ApplyUpdates(0), 0);
    EXPECT_EQ(Column("SELECT MES FROM COLARE_DADOSENVIADOS ORDER BY ID"),
              (QStringList{"1", "2", "1", "1", "1"}));
}

// Each case queues two changes: a sound one on row 4, then one that matches two rows or none. The
// apply has to raise for the second and take back the first as well.
TEST_P(ChavesTest, AWriteThatMeetsNoRowOrTwoRowsRaisesAndUndoesTheWholeSet) {
    struct Case {
        const char *name;
        const char *sql;
        const char *keyField; // marked as the key by the caller (the table has none)
        int locate;           // ORDEM of the row edited second
        const char *expected; // words of the message
    };
    const Case cases[] = {
        // rows 1 and 2 share CODIGO and NOME: the update would change both
        {"two rows", "SELECT DB, CODIGO, NOME, ORDEM FROM TESTE_SEM_CHAVE WHERE DB = 7", "CODIGO", 2,
         "2 registros"},
        // row 3 was deleted by another desk after it was read
        {"no row", "SELECT DB, CODIGO, NOME, ORDEM FROM TESTE_SEM_CHAVE WHERE DB = 7", "CODIGO", 3,
         "outro usuário"},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        // The table is filled again for each case, so neither depends on what the other left or
        // deleted.
        TSqlScript::Run(
            *conn, "DELETE FROM TESTE_SEM_CHAVE; INSERT INTO TESTE_SEM_CHAVE VALUES (7, 'A', 'IGUAL', 1); "
                   "INSERT INTO TESTE_SEM_CHAVE VALUES (7, 'A', 'IGUAL', 2); "
                   "INSERT INTO TESTE_SEM_CHAVE VALUES (7, 'B', 'OUTRO', 3); "
                   "INSERT INTO TESTE_SEM_CHAVE VALUES (7, 'C', 'PRIMEIRO', 4);");
        auto q = Open(conn.get(), t.sql);
        // ORDEM gets pfInWhere too and differs between rows 1 and 2. As the first case still
        // expects two matches, ORDEM takes no part in finding the row.
        for (int i = 0; i < q->FieldCount(); ++i)
            q->Fields(i).SetProviderFlags(pfInUpdate | pfInWhere);
        // The table has no primary key to read, so the test names one. CODIGO is not unique: A
        // belongs to both rows 1 and 2.
        q->FieldByName(t.keyField).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
        // a first change that is sound, then the faulty one
        ASSERT_TRUE(q->Locate("ORDEM", 4));
        q->Edit();
        q->FieldByName("NOME").SetAsString("MUDOU");
        q->Post();
        ASSERT_TRUE(q->Locate("ORDEM", t.locate));
        q->Edit();
        q->FieldByName("NOME").SetAsString("NOVO");
        q->Post();
        // Deleted directly through the connection after the query read its rows, so the query
        // still holds row 3 and its update finds nothing to change.
        if (t.locate == 3)
            conn->ExecSQL("DELETE FROM TESTE_SEM_CHAVE WHERE ORDEM = 3");
        try {
            q->ApplyUpdates(-1);
            FAIL() << "no error";
        } catch (const EDatabaseError &e) {
            EXPECT_TRUE(e.Message().contains(t.expected)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("TESTE_SEM_CHAVE")) << e.Message().toStdString();
            // The message names the row by its key as well as the table, so a user can tell which
            // record failed.
            EXPECT_TRUE(e.Message().contains("CODIGO = ")) << e.Message().toStdString();
        }
        // Row 4 still has its old name, so the sound change was rolled back with the faulty one.
        EXPECT_EQ(Column("SELECT NOME FROM TESTE_SEM_CHAVE WHERE ORDEM = 4"), QStringList{"PRIMEIRO"});
        EXPECT_EQ(Column("SELECT COUNT(*) FROM TESTE_SEM_CHAVE WHERE NOME = 'NOVO'"), QStringList{"0"});
        // Both changes are still pending after the failure, including the one that had nothing
        // wrong with it.
        EXPECT_EQ(q->ChangeCount(), 2);
    }
}

TEST_P(ChavesTest, TheEntityColumnAloneIsNeverAKey) {
    auto q = Open(conn.get(), "SELECT DB, NOME FROM TESTE_SEM_CHAVE WHERE DB = 7");
    // With no flags NOME cannot help to find the row, which leaves DB alone.
    q->FieldByName("NOME").SetProviderFlags(0);
    q->Edit();
    q->FieldByName("NOME").Clear();
    q->FieldByName("DB").SetAsInteger(7);
    q->Post();
    // DB = 7 matches all three rows of the fixture, so a deletion by that column would empty the
    // table. The apply has to refuse for want of key fields, and the count of 3 confirms that
    // nothing was deleted.
    q->Delete();
    try {
        q->ApplyUpdates(-1);
        FAIL() << "deleted by the entity alone";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.Message().contains("campos chave")) << e.Message().toStdString();
    }
    EXPECT_EQ(Column("SELECT COUNT(*) FROM TESTE_SEM_CHAVE"), QStringList{"3"});
}

TEST_P(ChavesTest, ARowAnotherDeskChangedIsRefusedAsAConflictAndTheFirstValueStays) {
    // A second connection plays the other desk, with its own session on the same database.
    auto other = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
    other->Open();
    auto first = Open(conn.get(), "SELECT DB, EMPRESA, NOME FROM TABEMPRESA WHERE DB = 7");
    // Both desks must read the row before either writes: second then holds the old name as the
    // value it read.
    auto second = Open(other.get(), "SELECT DB, EMPRESA, NOME FROM TABEMPRESA WHERE DB = 7");
    ASSERT_TRUE(first->Locate("EMPRESA", 2));
    ASSERT_TRUE(second->Locate("EMPRESA", 2));
    first->Edit();
    first->FieldByName("NOME").SetAsString("CÂMARA MUNICIPAL");
    first->Post();
    EXPECT_EQ(first->ApplyUpdates(0), 0);
    second->Edit();
    second->FieldByName("NOME").SetAsString("LEGISLATIVO");
    second->Post();
    try {
        // The table now says CÂMARA MUNICIPAL while second read CÂMARA, so the write is refused
        // although EMPRESA 2 still exists.
        second->ApplyUpdates(0);
        FAIL() << "the first desk's value was overwritten";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.Message().contains("alterado ou excluído por outro usuário"))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("EMPRESA = 2")) << e.Message().toStdString();
    }
    // The refused change stays in the query, so it is not lost when the apply raises.
    EXPECT_EQ(second->ChangeCount(), 1) << "kept to reload and retry";
    EXPECT_EQ(Column("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 2"),
              QStringList{QString::fromUtf8("CÂMARA MUNICIPAL")});
    // a field the first desk did not touch is still written by the second
    second->CancelUpdates();
    second->Edit();
    second->FieldByName("DB").SetAsInteger(7);
    second->Post();
    EXPECT_EQ(second->ApplyUpdates(0), 0);
}

TEST_P(ChavesTest, AStatementWithSeveralFromsNamesItsTableOrIsRefused) {
    auto q = Open(conn.get(), "SELECT E.DB, E.EMPRESA, E.NOME, (SELECT COUNT(*) FROM COLARE_DADOSENVIADOS C "
                              "WHERE C.DB = E.DB) AS ENVIOS FROM TABEMPRESA E WHERE E.DB = 7");
    // The subquery brings in a second FROM, so no table name is taken from the text: the result is
    // empty instead of a guess between the two tables.
    EXPECT_TRUE(TConnectionProvider::TableOf(*q).isEmpty());
    ASSERT_TRUE(q->Locate("EMPRESA", 1));
    q->Edit();
    q->FieldByName("NOME").SetAsString("PREFEITURA MUNICIPAL");
    q->Post();
    // Without a table name there is nowhere to write, so the apply raises and the edit stays
    // pending.
    EXPECT_THROW(q->ApplyUpdates(0), EDatabaseError);
    q->SetUpdateTableName("TABEMPRESA");
    // The same pending edit goes through once the table is named, without being made again.
    EXPECT_EQ(q->ApplyUpdates(0), 0);
    EXPECT_EQ(Column("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"), QStringList{"PREFEITURA MUNICIPAL"});
    // The table of the subquery still has its five rows.
    EXPECT_EQ(Column("SELECT COUNT(*) FROM COLARE_DADOSENVIADOS WHERE ORIGEM = 'LOA'"), QStringList{"5"});
}

// The back end's name becomes part of the test name, so it has to be unique and made of characters
// GoogleTest accepts: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, ChavesTest, ::testing::ValuesIn(kBackends),
                         [](const auto &info) { return BackendName(info.param).toStdString(); });

} // namespace
