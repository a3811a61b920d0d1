// What an apply writes, on both back ends against the embedded engine: a cleared field of a NOT NULL
// column is refused by the engine (never stored as some other value) and named in Portuguese; a moment
// is written with its milliseconds, so the desk that wrote it saves the row again.
#include "foundation/core/ErrosBanco.h"
#include "foundation/db/FDQuery.h"
#include "foundation/db/SqlScript.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

const char *kFixture = R"(
CREATE TABLE TESTE_GRAVA (
  ID INTEGER NOT NULL PRIMARY KEY,
  DB INTEGER NOT NULL,
  QTD INTEGER NOT NULL,
  VALOR NUMERIC(15,2) NOT NULL,
  NOME VARCHAR(20) NOT NULL,
  MOMENTO TIMESTAMP,
  HORA TIME
);
INSERT INTO TESTE_GRAVA VALUES (1, 1, 42, 1234.56, 'ORIGINAL', '2026-03-04 08:09:10', '08:09:10');
)";

class GravacaoValoresTest : public ::testing::TestWithParam<TDbBackend> {
protected:
    void SetUp() override {
        conn = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
        conn->Open();
        TSqlScript::Run(*conn, QString::fromUtf8(kFixture), "fixture");
        other = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
        other->Open();
    }
    // The row as the engine holds it, each column as the engine's own text.
    QString Stored(const char *col) {
        return other
            ->ExecSQLScalar(QStringLiteral("SELECT CAST(%1 AS VARCHAR(30)) FROM TESTE_GRAVA WHERE ID = 1")
                                .arg(QString::fromLatin1(col)))
            .toString();
    }
    std::unique_ptr<TFDQuery> Open() {
        auto q = std::make_unique<TFDQuery>(conn.get());
        q->SetName("qrGrava");
        q->SetCachedUpdates(true);
        q->SetSQL("SELECT * FROM TESTE_GRAVA WHERE DB = 1");
        q->Open();
        return q;
    }
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn, other;
};

TEST_P(GravacaoValoresTest, AClearedRequiredFieldIsRefusedNamingItsColumnAndNothingIsStored) {
    for (const char *col : {"QTD", "VALOR", "NOME"}) {
        SCOPED_TRACE(col);
        auto q = Open();
        QStringList refused;
        q->SetOnReconcileError([&](TClientDataSet &, const QString &m, TUpdateStatus, TReconcileAction &) {
            refused << m;
        });
        q->Edit();
        q->FieldByName(col).Clear();
        q->Post();
        EXPECT_EQ(q->ApplyUpdates(-1), 1);
        ASSERT_EQ(refused.size(), 1);
        EXPECT_EQ(TraduzErroBanco(refused.first()),
                  QString::fromUtf8("O campo %1 é obrigatório e não foi informado.").arg(col))
            << refused.first().toStdString();
        EXPECT_EQ(q->ChangeCount(), 1) << "kept for the user to mend";
        EXPECT_EQ(Stored("QTD"), "42");
        EXPECT_EQ(Stored("VALOR"), "1234.56");
        EXPECT_EQ(Stored("NOME"), "ORIGINAL");
    }
}

TEST_P(GravacaoValoresTest, ANullBoundToARequiredColumnReachesTheEngineAsNull) {
    const struct {
        const char *col;
        QVariant nulo;
    } casos[] = {
        {"QTD", QVariant(QMetaType::fromType<int>())},
        {"QTD", QVariant()},
        {"VALOR", QVariant(QMetaType::fromType<Currency>())},
        {"VALOR", QVariant(QMetaType::fromType<double>())},
        {"NOME", QVariant(QMetaType::fromType<QString>())},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.col);
        try {
            conn->ExecSQL(QStringLiteral("UPDATE TESTE_GRAVA SET %1 = :V WHERE ID = 1").arg(c.col),
                          {{QStringLiteral("V"), c.nulo}});
            ADD_FAILURE() << "the NULL was not refused";
        } catch (const EDbError &e) {
            EXPECT_TRUE(TraduzErroBanco(e.Message()).has_value()) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.col))) << e.Message().toStdString();
        }
    }
    EXPECT_EQ(Stored("QTD"), "42");
    EXPECT_EQ(Stored("VALOR"), "1234.56");
    EXPECT_EQ(Stored("NOME"), "ORIGINAL");
    // a NULL where the column allows it is stored as NULL
    conn->ExecSQL("UPDATE TESTE_GRAVA SET MOMENTO = :M, HORA = :H WHERE ID = 1",
                  {{"M", QVariant(QMetaType::fromType<QDateTime>())}, {"H", QVariant()}});
    EXPECT_EQ(other->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_GRAVA WHERE MOMENTO IS NULL AND HORA IS NULL")
                  .toInt(),
              1);
}

TEST_P(GravacaoValoresTest, AMomentIsStoredWithItsMillisecondsAndSavedAgainByTheSameDesk) {
    auto q = Open();
    q->Edit();
    q->FieldByName("MOMENTO").SetAsDateTime(QDateTime(QDate(2026, 3, 4), QTime(8, 9, 10, 456)));
    q->FieldByName("HORA").SetValue(QTime(17, 30, 5, 7));
    q->Post();
    ASSERT_EQ(q->ApplyUpdates(0), 0);
    EXPECT_EQ(Stored("MOMENTO"), "2026-03-04 08:09:10.4560");
    EXPECT_EQ(Stored("HORA"), "17:30:05.0070");
    // the values just written are what the next save of the same row compares with
    for (int ms : {999, 1}) {
        SCOPED_TRACE(ms);
        q->Edit();
        q->FieldByName("MOMENTO").SetAsDateTime(QDateTime(QDate(2026, 3, 4), QTime(8, 9, 11, ms)));
        q->FieldByName("HORA").SetValue(QTime(17, 30, 6, ms));
        q->Post();
        EXPECT_EQ(q->ApplyUpdates(0), 0);
        EXPECT_EQ(q->ChangeCount(), 0);
    }
    EXPECT_EQ(Stored("MOMENTO"), "2026-03-04 08:09:11.0010");
    EXPECT_EQ(Stored("HORA"), "17:30:06.0010");
    // and the value read back is the one written
    auto again = Open();
    EXPECT_EQ(again->FieldByName("MOMENTO").AsDateTime(), QDateTime(QDate(2026, 3, 4), QTime(8, 9, 11, 1)));
}

// The engine keeps a moment to the tenth of a millisecond. A value another program wrote so is saved
// again by this desk without a conflict, moment changed or not; a change of it by another desk below
// the millisecond is a conflict.
TEST_P(GravacaoValoresTest, AMomentIsComparedToTheTenthOfAMillisecondTheEngineKeeps) {
    other->ExecSQL("UPDATE TESTE_GRAVA SET MOMENTO = '2026-03-04 08:09:10.4567', HORA = '08:09:10.4567' "
                   "WHERE ID = 1");
    auto q = Open();
    QStringList refused;
    q->SetOnReconcileError([&](TClientDataSet &, const QString &m, TUpdateStatus, TReconcileAction &) {
        refused << m;
    });
    // another field: the moments are neither written nor compared
    q->Edit();
    q->FieldByName("NOME").SetAsString("PRIMEIRA");
    q->Post();
    ASSERT_EQ(q->ApplyUpdates(0), 0);
    EXPECT_EQ(Stored("MOMENTO"), "2026-03-04 08:09:10.4567");
    // the moments themselves, twice
    for (int ms : {345, 0}) {
        SCOPED_TRACE(ms);
        q->Edit();
        q->FieldByName("MOMENTO").SetAsDateTime(QDateTime(QDate(2026, 3, 4), QTime(8, 9, 12, ms)));
        q->FieldByName("HORA").SetValue(QTime(8, 9, 12, ms));
        q->Post();
        EXPECT_EQ(q->ApplyUpdates(0), 0);
        EXPECT_EQ(q->ChangeCount(), 0);
    }
    EXPECT_EQ(Stored("MOMENTO"), "2026-03-04 08:09:12.0000");
    EXPECT_EQ(Stored("HORA"), "08:09:12.0000");
    EXPECT_TRUE(refused.isEmpty()) << refused.join('\n').toStdString();

    // another desk moves each moment by a tenth of a millisecond after this desk read it
    struct {
        const char *col, *lido, *outro;
        QVariant novo;
    } const casos[] = {
        {"MOMENTO", "2026-03-04 08:09:12.0000", "2026-03-04 08:09:12.0001",
         QDateTime(QDate(2026, 3, 4), QTime(9, 0))},
        {"HORA", "08:09:12.0000", "08:09:12.0001", QTime(9, 0)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.col);
        const QString col = QString::fromLatin1(c.col);
        other->ExecSQL(QStringLiteral("UPDATE TESTE_GRAVA SET %1 = '%2' WHERE ID = 1").arg(col, c.lido));
        auto lido = Open();
        other->ExecSQL(QStringLiteral("UPDATE TESTE_GRAVA SET %1 = '%2' WHERE ID = 1").arg(col, c.outro));
        lido->Edit();
        lido->FieldByName(col).SetValue(c.novo);
        lido->Post();
        EXPECT_THROW(lido->ApplyUpdates(0), EChaveAtualizacao);
        EXPECT_EQ(Stored(c.col), c.outro);
        EXPECT_EQ(lido->ChangeCount(), 1);
    }
}

// A statement read for rows that may be written back: its columns (names, order, types, sizes), its
// rows in their order and its values are those of the same statement read plainly; its parameters
// (amounts, NULLs, texts) still select the rows. `writeBack` tells which reading.
struct TLeitura {
    QList<TDbColumn> colunas;
    QList<QVector<QVariant>> linhas;
};
TLeitura Le(TFDConnection &c, const QString &sql, const QVariantMap &params, bool writeBack) {
    TLeitura l;
    QVector<QVariant> linha;
    c.ForEachRowInto(
        sql, params, [&](const QList<TDbColumn> &cols) { l.colunas = cols; },
        [&] {
            l.linhas << QVector<QVariant>(l.colunas.size());
            return TCellWriter(l.linhas.last().data());
        },
        writeBack);
    return l;
}
void EsperaIguais(const TLeitura &a, const TLeitura &b) {
    ASSERT_EQ(a.colunas.size(), b.colunas.size());
    for (qsizetype i = 0; i < a.colunas.size(); ++i) {
        SCOPED_TRACE(a.colunas[i].Name.toStdString());
        const TFieldDef &x = a.colunas[i].Def, &y = b.colunas[i].Def;
        EXPECT_EQ(a.colunas[i].Name, b.colunas[i].Name);
        EXPECT_EQ(x.DataType, y.DataType);
        EXPECT_EQ(x.Size, y.Size);
        EXPECT_EQ(x.Precision, y.Precision);
        EXPECT_EQ(x.Scale, y.Scale);
        EXPECT_EQ(x.Required, y.Required);
        EXPECT_EQ(x.Origin, y.Origin);
    }
    EXPECT_EQ(a.linhas, b.linhas);
}

const char *kLinhas = R"(
INSERT INTO TESTE_GRAVA VALUES (2, 1, 7, 0.01, 'SEGUNDA', '2026-03-05 10:00:00.1239', '10:00:00.1239');
INSERT INTO TESTE_GRAVA VALUES (3, 1, 9, 99.99, 'TERCEIRA', NULL, NULL);
INSERT INTO TESTE_GRAVA VALUES (4, 1, 9, 1234.56, 'QUARTA', '2026-03-06 23:59:59.9999', '23:59:59.9999');
)";

// Statements whose moments are read whole for a save: wrapped for it on a back end that needs it,
// with the same columns and rows; another desk's change below the millisecond is then seen.
TEST_P(GravacaoValoresTest, AStatementReadForASaveKeepsItsColumnsRowsAndParametersAndSeesTheTenth) {
    TSqlScript::Run(*conn, QString::fromUtf8(kLinhas), "linhas");
    other->ExecSQL("UPDATE TESTE_GRAVA SET MOMENTO = '2026-03-04 08:09:10.4567', HORA = '08:09:10.4567' "
                   "WHERE ID = 1");
    const struct {
        const char *sql;
        QVariantMap params;
        int linhas;
    } casos[] = {
        {"SELECT * FROM TESTE_GRAVA WHERE DB = :DB ORDER BY QTD DESC, ID DESC", {{"DB", 1}}, 4},
        {"SELECT FIRST 3 HORA AS \"Hora Lida\", ID, MOMENTO, VALOR, NOME, DB FROM TESTE_GRAVA ORDER BY ID",
         {},
         3},
        {"SELECT G.ID, G.DB, G.MOMENTO, G.HORA, V.NOME AS OUTRO FROM TESTE_GRAVA G "
         "JOIN TESTE_GRAVA V ON V.ID = G.ID WHERE G.VALOR = :V AND G.NOME = COALESCE(:N, G.NOME)",
         {{"V", QVariant::fromValue(Currency::Parse("1234.56").value())}, {"N", QVariant()}},
         2},
        {"SELECT * FROM TESTE_GRAVA WHERE NOME = :N OR ID > :ID -- the first and the last",
         {{"N", "ORIGINAL"}, {"ID", 3}},
         2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        const QString sql = QString::fromUtf8(c.sql);
        const TLeitura plana = Le(*conn, sql, c.params, false), inteira = Le(*conn, sql, c.params, true);
        EXPECT_EQ(plana.linhas.size(), c.linhas);
        EsperaIguais(plana, inteira);

        // another desk moves row 1's moment below the millisecond after this desk read it
        other->ExecSQL("UPDATE TESTE_GRAVA SET MOMENTO = '2026-03-04 08:09:10.4567' WHERE ID = 1");
        TFDQuery q(conn.get());
        q.SetName("qrGrava");
        q.SetCachedUpdates(true);
        q.SetUpdateTableName("TESTE_GRAVA");
        q.SetSQL(sql);
        for (auto it = c.params.cbegin(); it != c.params.cend(); ++it)
            q.SetParam(it.key(), it.value());
        q.Open();
        ASSERT_TRUE(q.Locate("ID", QVariantList{1}));
        other->ExecSQL("UPDATE TESTE_GRAVA SET MOMENTO = '2026-03-04 08:09:10.4568' WHERE ID = 1");
        q.Edit();
        q.FieldByName("MOMENTO").SetAsDateTime(QDateTime(QDate(2026, 3, 4), QTime(9, 0)));
        q.Post();
        EXPECT_THROW(q.ApplyUpdates(0), EChaveAtualizacao);
        EXPECT_EQ(Stored("MOMENTO"), "2026-03-04 08:09:10.4568");
        // read again, the row is saved
        q.Close();
        q.Open();
        ASSERT_TRUE(q.Locate("ID", QVariantList{1}));
        q.Edit();
        q.FieldByName("MOMENTO").SetAsDateTime(QDateTime(QDate(2026, 3, 4), QTime(9, 0)));
        q.Post();
        EXPECT_EQ(q.ApplyUpdates(0), 0);
        EXPECT_EQ(Stored("MOMENTO"), "2026-03-04 09:00:00.0000");
    }
}

// Statements that cannot be read so (a common table expression, a repeated or unnamed column, a lock,
// a union)
// are read as they stand: the same columns and rows, the moments to the millisecond, compared so when
// saved; the desk saves its own rows without a conflict.
TEST_P(GravacaoValoresTest, AStatementThatCannotBeWrappedIsReadAsItStandsAndSavedToTheMillisecond) {
    TSqlScript::Run(*conn, QString::fromUtf8(kLinhas), "linhas");
    const char *const casos[] = {
        "WITH T AS (SELECT * FROM TESTE_GRAVA) SELECT * FROM T WHERE DB = 1 ORDER BY ID",
        "SELECT G.*, G.MOMENTO FROM TESTE_GRAVA G ORDER BY G.ID",
        "SELECT G.*, G.QTD + 1 FROM TESTE_GRAVA G ORDER BY G.ID",
        "SELECT * FROM TESTE_GRAVA WHERE ID = 1 WITH LOCK",
        "SELECT * FROM TESTE_GRAVA WHERE ID = 1 UNION ALL SELECT * FROM TESTE_GRAVA WHERE ID = 4",
    };
    for (const char *sql : casos) {
        SCOPED_TRACE(sql);
        other->ExecSQL("UPDATE TESTE_GRAVA SET MOMENTO = '2026-03-04 08:09:10.4567', HORA = '08:09:10.4567' "
                       "WHERE ID = 1");
        EsperaIguais(Le(*conn, QString::fromUtf8(sql), {}, false), Le(*conn, QString::fromUtf8(sql), {}, true));
        TFDQuery q(conn.get());
        q.SetName("qrGrava");
        q.SetCachedUpdates(true);
        q.SetUpdateTableName("TESTE_GRAVA");
        q.SetSQL(QString::fromUtf8(sql));
        q.Open();
        ASSERT_TRUE(q.Locate("ID", QVariantList{1}));
        EXPECT_EQ(q.FieldByName("MOMENTO").AsDateTime(), QDateTime(QDate(2026, 3, 4), QTime(8, 9, 10, 456)));
        EXPECT_EQ(q.FieldByName("HORA").Value(), QVariant(QTime(8, 9, 10, 456)));
        q.Edit();
        q.FieldByName("NOME").SetAsString("OUTRO");
        q.FieldByName("HORA").SetValue(QTime(8, 9, 11));
        q.Post();
        EXPECT_EQ(q.ApplyUpdates(0), 0);
        q.Edit();
        q.FieldByName("MOMENTO").SetAsDateTime(QDateTime(QDate(2026, 3, 4), QTime(8, 9, 11, 5)));
        q.Post();
        EXPECT_EQ(q.ApplyUpdates(0), 0);
        EXPECT_EQ(Stored("NOME"), "OUTRO");
        EXPECT_EQ(Stored("HORA"), "08:09:11.0000");
        EXPECT_EQ(Stored("MOMENTO"), "2026-03-04 08:09:11.0050");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, GravacaoValoresTest, ::testing::ValuesIn(kBackends),
                         [](const auto &info) { return BackendName(info.param).toStdString(); });

} // namespace
