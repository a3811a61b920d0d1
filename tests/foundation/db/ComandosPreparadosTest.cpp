// Statements kept compiled on a connection (SOCI back end) against the embedded engine: a text run
// again is only executed again, with the new values; nothing kept outlives its session, the
// definitions it was compiled on or the scope that asked for it.
#include "foundation/db/FDQuery.h"
#include "foundation/db/SqlScript.h"
#include "foundation/db/TransacaoEscopo.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

const char *kTabelaPreparados = R"(
CREATE TABLE TESTE_P (
  PK_TESTE_P INTEGER NOT NULL PRIMARY KEY,
  NOME VARCHAR(20),
  VALOR NUMERIC(14,2),
  DATA DATE,
  OBS BLOB SUB_TYPE TEXT
);
INSERT INTO TESTE_P VALUES (1, 'UM', 10.25, '2026-01-31', NULL);
INSERT INTO TESTE_P VALUES (2, 'DOIS', 20.50, '2026-02-28', NULL);
INSERT INTO TESTE_P VALUES (3, 'TRES', 30.75, '2026-03-31', NULL);
INSERT INTO TESTE_P VALUES (4, NULL, NULL, NULL, NULL);
)";

const QString kNomePorChave = QStringLiteral("SELECT NOME FROM TESTE_P WHERE PK_TESTE_P = :K");

// The rows of TESTE_P as a dataset whose changes are saved to the table.
void AbreNomes(TFDQuery &q) {
    q.SetCachedUpdates(true);
    q.SetUpdateTableName(QStringLiteral("TESTE_P"));
    q.SetSQL(QStringLiteral("SELECT PK_TESTE_P, NOME FROM TESTE_P ORDER BY PK_TESTE_P"));
    q.Open();
}

void Renomeia(TFDQuery &q, int recNo, const QString &nome) {
    q.SetRecNo(recNo);
    q.Edit();
    q.FieldByName(QStringLiteral("NOME")).SetAsString(nome);
    q.Post();
}

// Every row's NOME as stored ("-" for none).
QStringList Nomes(TFDConnection &c) {
    QStringList nomes;
    c.ForEachRow("SELECT COALESCE(NOME, '-') FROM TESTE_P ORDER BY PK_TESTE_P", {}, [](const QList<TDbColumn> &) {},
                 [&](QVector<QVariant> &r) { nomes << r[0].toString(); });
    return nomes;
}

class ComandosPreparadosTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = dbs.Connect(TSuiteDatabase::Contabil, TDbBackend::Soci);
        conn->Open();
        TSqlScript::Run(*conn, QString::fromUtf8(kTabelaPreparados), "fixture");
    }
    // statements compiled and kept ones run since the last call
    TStatementStats Delta() {
        const TStatementStats now = conn->StatementStats();
        const TStatementStats d{now.Prepared - last.Prepared, now.Reused - last.Reused};
        last = now;
        return d;
    }
    QString Nome(int k) { return conn->ExecSQLScalar(kNomePorChave, {{"K", k}}).toString(); }

    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
    TStatementStats last;
};

TEST_F(ComandosPreparadosTest, ATextRunAgainIsExecutedWithTheNewValuesWithoutBeingCompiledAgain) {
    TComandosPreparados escopo(conn.get());
    Delta();
    // each case a value of every kind the statement binds, and the rows it must select
    struct Caso {
        QVariant valor;
        Currency minimo;
        QDate ate;
        QStringList nomes;
    };
    const Caso casos[] = {
        {QStringLiteral("U%"), Currency::FromScaled(0, 0), QDate(2026, 12, 31), {"UM"}},
        {QStringLiteral("%S"), Currency::FromScaled(2051, 2), QDate(2026, 12, 31), {"TRES"}},
        {QStringLiteral("%"), Currency::FromScaled(1025, 2), QDate(2026, 2, 28), {"UM", "DOIS"}},
        {QStringLiteral("%"), Currency::FromScaled(0, 0), QDate(2025, 12, 31), {}},
        {QVariant(QMetaType(QMetaType::QString)), Currency::FromScaled(0, 0), QDate(2026, 12, 31), {}},
    };
    for (const Caso &c : casos) {
        QStringList nomes;
        conn->ForEachRow(
            "SELECT NOME FROM TESTE_P WHERE NOME LIKE :N AND VALOR >= :V AND DATA <= :D ORDER BY PK_TESTE_P",
            {{"N", c.valor}, {"V", QVariant::fromValue(c.minimo)}, {"D", c.ate}},
            [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &r) { nomes << r[0].toString(); });
        EXPECT_EQ(nomes, c.nomes) << c.valor.toString().toStdString();
    }
    TStatementStats d = Delta();
    EXPECT_EQ(d.Prepared, 1);
    EXPECT_EQ(d.Reused, 4);

    // a statement run for its effect: each run changes its own row and counts it
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(conn->ExecSQL("UPDATE TESTE_P SET VALOR = VALOR + :A WHERE PK_TESTE_P <= :K",
                                {{"A", QVariant::fromValue(Currency::FromScaled(1, 2))}, {"K", k}}),
                  k);
    d = Delta();
    EXPECT_EQ(d.Prepared, 1);
    EXPECT_EQ(d.Reused, 2);
    // 10.25 + three cents, 20.50 + two, 30.75 + one
    EXPECT_EQ(conn->ExecSQLScalar("SELECT SUM(VALOR) FROM TESTE_P").value<Currency>().ToString(), "61.5600");
}

TEST_F(ComandosPreparadosTest, ValuesOfAnotherKindOrABlobAreBoundToAStatementOfTheirOwn) {
    TComandosPreparados escopo(conn.get());
    EXPECT_EQ(Nome(2), "DOIS");
    Delta();
    // the same key as a text: compiled again for text, and still the same row
    EXPECT_EQ(conn->ExecSQLScalar(kNomePorChave, {{"K", QStringLiteral("3")}}).toString(), "TRES");
    EXPECT_EQ(Delta().Prepared, 1);
    // a blob is written when bound: each run binds a blob of its own
    for (const char *texto : {"primeiro", "segundo"})
        conn->ExecSQL("UPDATE TESTE_P SET OBS = :O WHERE PK_TESTE_P = 1", {{"O", QString::fromUtf8(texto)}});
    const TStatementStats d = Delta();
    EXPECT_EQ(d.Prepared, 2);
    EXPECT_EQ(d.Reused, 0);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT OBS FROM TESTE_P WHERE PK_TESTE_P = 1").toString(), "segundo");
}

TEST_F(ComandosPreparadosTest, AStatementOfAClosedOrLostSessionIsNeverRunAgain) {
    TComandosPreparados escopo(conn.get());
    EXPECT_EQ(Nome(1), "UM");
    EXPECT_EQ(Nome(2), "DOIS");
    EXPECT_EQ(Delta().Reused, 1);

    conn->Close();
    conn->Open();
    Delta();
    EXPECT_EQ(Nome(3), "TRES");
    TStatementStats d = Delta();
    EXPECT_EQ(d.Prepared, 1);
    EXPECT_EQ(d.Reused, 0);

    // the attachment shut down from outside: the connection reconnects and compiles the text there
    conn->SimulateLostAttachment(TLossPoint::Statement, 0, QStringLiteral("SELECT NOME"));
    Delta();
    EXPECT_EQ(Nome(1), "UM");
    EXPECT_EQ(conn->ReconnectCount(), 1);
    d = Delta();
    EXPECT_EQ(d.Reused, 0);
    EXPECT_GE(d.Prepared, 1);
    EXPECT_EQ(Nome(2), "DOIS");
    EXPECT_EQ(Delta().Reused, 1) << "the new session keeps its own statements";
}

TEST_F(ComandosPreparadosTest, ChangingDefinitionsGivesTheKeptStatementsUpSoTheTableCanBeDropped) {
    TComandosPreparados escopo(conn.get());
    EXPECT_EQ(Nome(1), "UM");
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_P").toInt(), 4);
    // a kept statement would hold the table: the engine would refuse to change or drop it
    conn->ExecSQL("ALTER TABLE TESTE_P ADD EXTRA INTEGER");
    Delta();
    EXPECT_EQ(Nome(1), "UM");
    EXPECT_EQ(Delta().Prepared, 1) << "compiled again over the new definition";
    EXPECT_NO_THROW(conn->ExecDirect("DROP TABLE TESTE_P"));
    EXPECT_THROW(Nome(1), EDbError);
}

TEST_F(ComandosPreparadosTest, ATextRunWhileItsRowsAreBeingReadGetsAStatementOfItsOwn) {
    TComandosPreparados escopo(conn.get());
    TTransacaoEscopo transacao(*conn); // the generators' nested reads run under the run's transaction
    const QString sql = QStringLiteral("SELECT PK_TESTE_P FROM TESTE_P WHERE PK_TESTE_P >= :K ORDER BY 1");
    QStringList pares;
    for (int volta = 0; volta < 2; ++volta) {
        pares.clear();
        conn->ForEachRow(sql, {{"K", 3}}, [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &fora) {
            conn->ForEachRow(sql, {{"K", fora[0].toInt() + 1}}, [](const QList<TDbColumn> &) {},
                             [&](QVector<QVariant> &dentro) {
                                 pares << fora[0].toString() + u'-' + dentro[0].toString();
                             });
        });
        EXPECT_EQ(pares, QStringList{"3-4"});
    }
    const TStatementStats d = Delta();
    EXPECT_EQ(d.Prepared, 2) << "the text is compiled for the outer and the inner read";
    // the inner read runs again for the outer's second row; in the second round the outer and both
    // inner reads run kept statements
    EXPECT_EQ(d.Reused, 1 + 3);
    transacao.Commit();
}

TEST_F(ComandosPreparadosTest, OnlyTheMostRecentlyRunAreKeptAndNoneOnceTheScopeEnds) {
    {
        TComandosPreparados escopo(conn.get(), 2);
        EXPECT_EQ(Nome(1), "UM");
        EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_P").toInt(), 4);
        EXPECT_EQ(conn->ExecSQLScalar("SELECT MAX(PK_TESTE_P) FROM TESTE_P").toInt(), 4);
        Delta();
        EXPECT_EQ(Nome(2), "DOIS"); // the least recent of three: given up
        EXPECT_EQ(Delta().Prepared, 1);
        EXPECT_EQ(conn->ExecSQLScalar("SELECT MAX(PK_TESTE_P) FROM TESTE_P").toInt(), 4);
        EXPECT_EQ(Delta().Reused, 1);
    }
    EXPECT_EQ(conn->StatementCache(), 0);
    Delta();
    EXPECT_EQ(Nome(3), "TRES");
    EXPECT_EQ(Nome(4), "");
    const TStatementStats d = Delta();
    EXPECT_EQ(d.Prepared, 2);
    EXPECT_EQ(d.Reused, 0);
}

// Saving a dataset's changed rows runs one text per kind of change: it is compiled once for the
// apply, each row gets its own values, and nothing stays kept on the connection afterwards.
TEST_F(ComandosPreparadosTest, AnApplyOfRowsChangedAlikeCompilesItsUpdateOnceAndKeepsNothingAfter) {
    TFDQuery q(conn.get());
    AbreNomes(q);
    Renomeia(q, 1, "UM.");
    ASSERT_EQ(q.ApplyUpdates(-1), 0); // the first apply also reads the table's definition
    Delta();
    Renomeia(q, 1, "UM!");
    Renomeia(q, 2, "DOIS!");
    Renomeia(q, 3, "TRES!");
    ASSERT_EQ(q.ApplyUpdates(-1), 0);
    const TStatementStats d = Delta();
    EXPECT_EQ(d.Prepared, 1);
    EXPECT_EQ(d.Reused, 2);
    EXPECT_EQ(conn->StatementCache(), 0);
    EXPECT_EQ(Nomes(*conn), QStringList({"UM!", "DOIS!", "TRES!", "-"}));
}

// On either back end, an apply inside a transaction of the caller's keeps its statements to itself:
// the rows of a transaction committed or rolled back stay so, the next apply (another transaction)
// writes all its rows, and a table's definition can change between two applies.
class AplicacaoPorTransacaoTest : public ::testing::TestWithParam<TDbBackend> {
protected:
    void SetUp() override {
        conn = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
        conn->Open();
        TSqlScript::Run(*conn, QString::fromUtf8(kTabelaPreparados), "fixture");
    }
    // NOME of rows 1 to 3 of the open dataset, each given `sufixo`, then applied
    static int RenomeiaTres(TFDQuery &q, const QString &sufixo) {
        for (int recNo = 1; recNo <= 3; ++recNo)
            Renomeia(q, recNo, QStringLiteral("N%1%2").arg(recNo).arg(sufixo));
        return q.ApplyUpdates(-1);
    }
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
};

TEST_P(AplicacaoPorTransacaoTest, EachApplyOfATransactionWritesItsRowsAndTheNextTransactionItsOwn) {
    TFDQuery q(conn.get());
    AbreNomes(q);
    {
        TTransacaoEscopo tx(*conn);
        ASSERT_EQ(RenomeiaTres(q, "a"), 0);
        ASSERT_EQ(RenomeiaTres(q, "b"), 0);
        tx.Commit();
    }
    EXPECT_EQ(Nomes(*conn), QStringList({"N1b", "N2b", "N3b", "-"}));
    {
        TTransacaoEscopo tx(*conn);
        ASSERT_EQ(RenomeiaTres(q, "c"), 0);
        tx.Rollback();
    }
    EXPECT_EQ(Nomes(*conn), QStringList({"N1b", "N2b", "N3b", "-"}));
    q.Close();
    q.Open(); // read again: the rolled-back names were never stored
    {
        TTransacaoEscopo tx(*conn);
        ASSERT_EQ(RenomeiaTres(q, "d"), 0);
        conn->ExecDirect(QStringLiteral("ALTER TABLE TESTE_P ADD EXTRA INTEGER"));
        tx.Commit();
    }
    EXPECT_EQ(Nomes(*conn), QStringList({"N1d", "N2d", "N3d", "-"}));
    ASSERT_EQ(RenomeiaTres(q, "e"), 0); // a transaction of the apply's own
    EXPECT_EQ(Nomes(*conn), QStringList({"N1e", "N2e", "N3e", "-"}));
    EXPECT_EQ(conn->StatementCache(), 0);
}

// A scope that keeps statements across several transactions: a text kept in one is run in the next
// as in the first, whichever way the first ended.
TEST_P(AplicacaoPorTransacaoTest, AKeptTextRunsInEveryTransactionOfItsScope) {
    TComandosPreparados escopo(conn.get());
    const QString soma = QStringLiteral("UPDATE TESTE_P SET VALOR = VALOR + :A WHERE PK_TESTE_P = :K");
    auto valor = [&] {
        return conn->ExecSQLScalar("SELECT CAST(VALOR AS VARCHAR(20)) FROM TESTE_P WHERE PK_TESTE_P = 1").toString();
    };
    const struct {
        const char *acrescimo;
        bool confirma;
        const char *depois;
    } casos[] = {{"1.00", true, "11.25"}, {"2.00", false, "11.25"}, {"3.00", true, "14.25"}, {"4.00", true, "18.25"}};
    for (const auto &c : casos) {
        TTransacaoEscopo tx(*conn);
        EXPECT_EQ(conn->ExecSQL(soma, {{"A", QString::fromLatin1(c.acrescimo)}, {"K", 1}}), 1) << c.acrescimo;
        if (c.confirma)
            tx.Commit();
        else
            tx.Rollback();
        EXPECT_EQ(valor(), QString::fromLatin1(c.depois)) << c.acrescimo;
    }
    // and outside any transaction of the caller's
    EXPECT_EQ(conn->ExecSQL(soma, {{"A", QStringLiteral("0.75")}, {"K", 1}}), 1);
    EXPECT_EQ(valor(), QStringLiteral("19.00"));
}

INSTANTIATE_TEST_SUITE_P(BackEnds, AplicacaoPorTransacaoTest, ::testing::ValuesIn(kBackends),
                         [](const auto &info) { return BackendName(info.param).toStdString(); });

} // namespace
