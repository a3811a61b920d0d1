// The query layer against real embedded Firebird databases, on both back ends.
#include "foundation/db/FSQuery.h"
#include "foundation/db/QUVACommit.h"
#include "foundation/db/SqlScript.h"
#include "foundation/db/SqlText.h"
#include "support/FusoHorario.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

// The tests count on these rows: four belong to DB 1 and one to DB 2, which queries on DB 1 must
// leave alone. Row 4 has a null name, row 2 an amount with 18 digits, and MARIA under DB 1 is the
// name that later inserts repeat to violate the unique constraint.
const char *kFixtureQuery = R"(
CREATE TABLE TESTE_Q (
  PK_TESTE_Q BIGINT NOT NULL PRIMARY KEY,
  DB INTEGER NOT NULL,
  CODORGAO VARCHAR(2),
  TIPO SMALLINT,
  NOME VARCHAR(60),
  VALOR NUMERIC(14,2),
  PRECO NUMERIC(18,4),
  DATA DATE,
  MOMENTO TIMESTAMP,
  OBS BLOB SUB_TYPE TEXT,
  ARQ BLOB SUB_TYPE BINARY,
  FLAG CHAR(1),
  CONSTRAINT UQ_TESTE_Q_NOME UNIQUE (DB, NOME)
);
INSERT INTO TESTE_Q VALUES (1, 1, '01', 1, 'JOÃO DA SILVA', 1234.56, 0.0001, '2026-01-31', '2026-01-31 10:20:30', 'memo ção', NULL, 'S');
INSERT INTO TESTE_Q VALUES (2, 1, '01', 2, 'MARIA', -0.29, 99999999999999.9999, '2026-02-28', NULL, NULL, NULL, 'N');
INSERT INTO TESTE_Q VALUES (3, 1, '02', 1, 'joão pequeno', 0.29, 12.3456, NULL, NULL, NULL, NULL, NULL);
INSERT INTO TESTE_Q VALUES (4, 1, '01', 1, NULL, 10, 0, NULL, NULL, NULL, NULL, 'S');
INSERT INTO TESTE_Q VALUES (5, 2, '01', 1, 'OUTRA ENTIDADE', 5, 5, NULL, NULL, NULL, NULL, 'S');
)";

// Each test runs once per back end, with its own TTestDatabases and a freshly created TESTE_Q, so
// what one test writes is not there for the next.
class QueryTest : public ::testing::TestWithParam<TDbBackend> {
protected:
    void SetUp() override {
        conn = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
        conn->Open();
        TSqlScript::Run(*conn, QString::fromUtf8(kFixtureQuery), "fixture");
    }
    // Returns the query already open. It works on the raw pointer of conn, so it must not be used
    // after the connection is gone.
    std::shared_ptr<IFSQuery> Query(const QString &sql) {
        auto q = TFSQueryFactory::Query(conn.get());
        q->Reabrir(sql);
        return q;
    }
    // Walks the rows as the dataset shows them now, so an active filter or index decides the
    // result. The cursor is left at the end; position it again before reading a field.
    QStringList Names(IFSQuery &q) {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("nome").AsString();
        return out;
    }
    // Declared before conn because members are destroyed in reverse order: the connection goes
    // first, then the object that supplied it.
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
};

TEST_P(QueryTest, ReadsTypedValuesExactly) {
    auto q = Query("SELECT * FROM TESTE_Q WHERE DB = 1 ORDER BY PK_TESTE_Q");
    ASSERT_EQ(q->RecordCount(), 4);
    EXPECT_EQ(q->RecNo(), 1);
    // A NUMERIC with two decimals arrives as a currency, whose text has four: 1234.56 reads as
    // 1234.5600.
    EXPECT_EQ(q->FieldByName("VALOR").DataType(), TFieldType::ftCurrency);
    EXPECT_EQ(q->FieldByName("VALOR").AsCurrency().ToString(), "1234.5600");
    EXPECT_EQ(q->FieldByName("PRECO").AsCurrency().ToString(), "0.0001");
    EXPECT_EQ(q->FieldByName("NOME").AsString(), QString::fromUtf8("JOÃO DA SILVA"));
    EXPECT_EQ(q->FieldByName("FLAG").AsString(), "S"); // CHAR comes back without padding
    EXPECT_EQ(q->FieldByName("DATA").AsDate(), QDate(2026, 1, 31));
    EXPECT_EQ(q->FieldByName("MOMENTO").AsDateTime(), QDateTime(QDate(2026, 1, 31), QTime(10, 20, 30)));
    EXPECT_EQ(q->FieldByName("OBS").AsString(), QString::fromUtf8("memo ção"));
    EXPECT_EQ(q->FieldByName("TIPO").AsInteger(), 1);
    q->Next();
    // With a whole part of zero the sign is easily lost, hence an amount between -1 and 0.
    EXPECT_EQ(q->FieldByName("VALOR").AsCurrency().ToString(), "-0.2900");
    // SOCI reads the scaled integer itself; Qt SQL's driver passes NUMERIC through double, exact to
    // 15 significant digits
    EXPECT_EQ(q->FieldByName("PRECO").AsCurrency().ToString(),
              GetParam() == TDbBackend::Soci ? "99999999999999.9999" : "100000000000000.0000");
    EXPECT_TRUE(q->FieldByName("MOMENTO").IsNull());
    q->Next();
    EXPECT_EQ(q->FieldByName("VALOR").AsCurrency().ToString(), "0.2900");
}

TEST_P(QueryTest, ALargeResultKeepsEveryTextDateAndTimeExactly) {
    // Enough rows for repeated texts to be shared between rows and for a column of distinct texts to
    // be read row by row; dates on both sides of the engine's day zero (1858-11-17).
    TSqlScript::Run(*conn, QStringLiteral(R"(
CREATE TABLE TESTE_GRANDE (ID INTEGER NOT NULL PRIMARY KEY, CODIGO VARCHAR(10), NOME VARCHAR(40), SIGLA CHAR(3),
  DATA DATE, MOMENTO TIMESTAMP, HORA TIME);
SET TERM ^ ;
EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN
  WHILE (I < 9000) DO BEGIN
    INSERT INTO TESTE_GRANDE VALUES (:I, 'C' || MOD(:I, 37), 'NOME ' || :I || ' ÇÃO', IIF(MOD(:I, 3) = 0, 'A', 'BB'),
      DATEADD(:I * 11 DAY TO DATE '1850-01-01'), DATEADD(:I * 1001 MILLISECOND TO TIMESTAMP '2026-03-01 00:00:00'),
      DATEADD(MOD(:I, 86400) * 1000 + 7 MILLISECOND TO TIME '00:00:00'));
    I = I + 1;
  END
END^
SET TERM ; ^
)"),
                    "grande");
    auto q = Query("SELECT * FROM TESTE_GRANDE ORDER BY ID");
    ASSERT_EQ(q->RecordCount(), 9000);
    const QDate firstDay(1850, 1, 1);
    const QDateTime firstMoment(QDate(2026, 3, 1), QTime(0, 0));
    int wrong = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        // The expected values are rebuilt from ID with the formulas of the script, so the two must
        // change together. Row 4, for instance, is C4, 'NOME 4 ÇÃO', BB, 1850-02-14, 00:00:04.004
        // and 00:00:04.007.
        const int i = q->FieldByName("ID").AsInteger();
        const QString codigo = QStringLiteral("C%1").arg(i % 37);
        const QString nome = QStringLiteral("NOME %1 ").arg(i) + QString::fromUtf8("ÇÃO");
        const QString sigla = i % 3 == 0 ? QStringLiteral("A") : QStringLiteral("BB");
        // Steps of 11 days cross the engine's day zero early: row 294 is still before 1858-11-17
        // and row 295 after it, so negative and positive day numbers are both read.
        const QDate data = firstDay.addDays(qint64(i) * 11);
        const QDateTime momento = firstMoment.addMSecs(qint64(i) * 1001);
        // The odd 7 milliseconds show whether a TIME keeps its fraction; whole seconds would pass
        // even if it were dropped.
        const QTime hora = QTime(0, 0).addMSecs((i % 86400) * 1000 + 7);
        const bool ok =
            q->FieldByName("CODIGO").AsString() == codigo && q->FieldByName("NOME").AsString() == nome &&
            q->FieldByName("SIGLA").AsString() == sigla && q->FieldByName("DATA").AsDate() == data &&
            q->FieldByName("MOMENTO").AsDateTime() == momento &&
            q->DataSet().FieldByName("HORA").Value().toTime() == hora;
        // The increment runs for each wrong row, but the details are printed for the first three,
        // so a general failure does not flood the log and the total is still checked below.
        if (!ok && ++wrong <= 3)
            ADD_FAILURE()
                << "row " << i << ": " << q->FieldByName("CODIGO").AsString().toStdString() << " "
                << q->FieldByName("NOME").AsString().toStdString() << " "
                << q->FieldByName("SIGLA").AsString().toStdString() << " "
                << q->FieldByName("DATA").AsDate().toString(Qt::ISODate).toStdString() << " "
                << q->FieldByName("MOMENTO").AsDateTime().toString(Qt::ISODateWithMs).toStdString() << " "
                << q->DataSet().FieldByName("HORA").Value().toTime().toString("HH:mm:ss.zzz").toStdString();
    }
    EXPECT_EQ(wrong, 0);
    // a code and a fixed-width text repeated down the result read the same wherever the row is found
    // (the dataset keeps the characters and makes the string when it is read), on both back ends
    auto textAt = [&](int id, const char *field) {
        // An expectation here does not stop the lambda: if the row is not found, the failure is
        // recorded and the field is read from wherever the cursor stands.
        EXPECT_TRUE(q->Locate("ID", {id}));
        return q->FieldByName(QLatin1String(field)).AsString();
    };
    // 3700 is 100 times 37 and 8991 is 243 times 37, so both rows hold C0 although they lie
    // thousands of rows apart.
    EXPECT_EQ(textAt(3700, "CODIGO"), "C0");
    EXPECT_EQ(textAt(8991, "CODIGO"), "C0");
    // The remainder by 3 decides the text: 3001 and 8998 leave 1 and 8999 leaves 2, which give BB,
    // while 8997 leaves 0 and gives A without its CHAR(3) padding.
    EXPECT_EQ(textAt(3001, "SIGLA"), "BB");
    EXPECT_EQ(textAt(8999, "SIGLA"), "BB");
    EXPECT_EQ(textAt(8998, "SIGLA"), "BB");
    EXPECT_EQ(textAt(8997, "SIGLA"), "A");
}

TEST_P(QueryTest, BindsAmountsExactlyAndTheEngineRoundsHalvesAwayFromZero) {
    // Takes the amount as text so that no double is involved even in the test. The parse result is
    // dereferenced unchecked, so pass valid amounts only.
    auto amount = [](const char *t) { return QVariant::fromValue(*Currency::Parse(QString::fromLatin1(t))); };
    // the largest amount of a NUMERIC(18,4) is found by an equal comparison: no binary step on the way
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_Q WHERE PRECO = :P",
                                  {{"P", amount("99999999999999.9999")}})
                  .toInt(),
              1);
    // VALOR has two decimals, so the third one is rounded on storing. 2.675 and 1.005 are the
    // telling cases: as doubles they lie just below the half and would give 2.67 and 1.00 instead
    // of 2.68 and 1.01. PRECO has four decimals and must come back unchanged.
    struct {
        const char *valor, *preco, *valorLido, *precoLido;
    } const casos[] = {
        {"2.675", "0.0001", "2.68", "0.0001"},
        {"-2.675", "-99999999999999.9999", "-2.68", "-99999999999999.9999"},
        {"1.005", "12345678901234.5678", "1.01", "12345678901234.5678"},
    };
    // Starts above the fixture's keys, and the same number serves as NOME, which keeps the pair DB
    // and NOME unique.
    int pk = 100;
    for (const auto &c : casos) {
        conn->ExecSQL("INSERT INTO TESTE_Q (PK_TESTE_Q, DB, NOME, VALOR, PRECO) VALUES (:PK, 1, :N, :V, :P)",
                      {{"PK", pk}, {"N", QString::number(pk)}, {"V", amount(c.valor)}, {"P", amount(c.preco)}});
        // The engine turns the amounts into text itself, so the check sees what was stored and not
        // what a driver makes of a NUMERIC on the way back.
        EXPECT_EQ(conn->ExecSQLScalar("SELECT CAST(VALOR AS VARCHAR(30)) || ' ' || CAST(PRECO AS VARCHAR(30)) "
                                      "FROM TESTE_Q WHERE PK_TESTE_Q = :PK",
                                      {{"PK", pk}})
                      .toString(),
                  QStringLiteral("%1 %2").arg(c.valorLido, c.precoLido))
            << c.valor;
        ++pk;
    }
}

TEST_P(QueryTest, BindsNamedParametersWithoutPastingThem) {
    TFDQuery q(conn.get());
    q.SetSQL("SELECT NOME FROM TESTE_Q WHERE DB = :DB AND NOME = :NOME");
    q.SetParam("DB", 1);
    // As a value this is just a name that no row has. Pasted into the statement, its quotes would
    // end the literal and the OR would let all rows through. The lower-case name also has to reach
    // the parameter :NOME.
    q.SetParam("nome", "x' OR '1'='1");
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    q.Close();
    // Setting the parameter under its upper-case name replaces the value given as "nome"; the
    // statement itself stays as it was and is simply opened again.
    q.SetParam("NOME", QString::fromUtf8("JOÃO DA SILVA"));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
}

// A whole number too large for the integer column it is bound to is refused, never written cut to the
// column's bits (3000000000 into an INTEGER would come back as -1294967296); one that fits goes in.
TEST_P(QueryTest, AWholeNumberTooLargeForItsIntegerColumnIsRefusedNotCut) {
    // The values sit at or beyond the limits of each type: INTEGER ends at -2147483648 and
    // 2147483647, SMALLINT at -32768 and 32767, and BIGINT has room for 3000000000.
    const struct {
        const char *coluna;
        qint64 valor;
        bool cabe;
    } casos[] = {{"DB", 3000000000LL, false},          {"DB", -2147483649LL, false},
                 {"DB", 2147483647LL, true},           {"TIPO", 40000, false},
                 {"TIPO", -32768, true},               {"PK_TESTE_Q", 3000000000LL, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " = " + std::to_string(c.valor));
        // Removes what an accepted case left behind. A leftover row 90 would make the next insert
        // fail on its primary key, and a refusal would then be seen for the wrong reason.
        conn->ExecSQL("DELETE FROM TESTE_Q WHERE PK_TESTE_Q IN (90, 3000000000)");
        const QString sql = QStringLiteral("INSERT INTO TESTE_Q (PK_TESTE_Q, DB, TIPO) VALUES (:PK, :DB, :TIPO)");
        QVariantMap p{{QStringLiteral("PK"), 90}, {QStringLiteral("DB"), 9}, {QStringLiteral("TIPO"), 1}};
        // The column PK_TESTE_Q is bound through :PK, the other two through parameters of their
        // own name. The insert overwrites the harmless default of that one parameter, so nothing
        // else can cause a refusal.
        p.insert(QString::fromLatin1(c.coluna == std::string("PK_TESTE_Q") ? "PK" : c.coluna),
                 QVariant::fromValue(c.valor));
        if (!c.cabe) {
            EXPECT_THROW(conn->ExecSQL(sql, p), EDbError);
            // The refused cases concern DB and TIPO, so their key would have been 90.
            EXPECT_EQ(conn->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TESTE_Q WHERE PK_TESTE_Q = 90"))
                          .toInt(),
                      0);
            continue;
        }
        conn->ExecSQL(sql, p);
        // When the key itself is under test, the row is stored under the large number and has to
        // be looked up there.
        const QString pk = c.coluna == std::string("PK_TESTE_Q") ? QStringLiteral("3000000000") : QStringLiteral("90");
        EXPECT_EQ(conn->ExecSQLScalar(QStringLiteral("SELECT %1 FROM TESTE_Q WHERE PK_TESTE_Q = %2")
                                          .arg(QLatin1String(c.coluna), pk))
                      .toLongLong(),
                  c.valor);
    }
}

TEST_P(QueryTest, FiltersIndexesAndLocatesFetchedRows) {
    auto q = Query("SELECT * FROM TESTE_Q WHERE DB = 1 ORDER BY PK_TESTE_Q");
    q->SetFilter("CODORGAO = '01' and TIPO <> 2");
    q->SetFiltered(true);
    // Rows 1 and 4 remain: row 2 has TIPO 2 and row 3 has CODORGAO 02.
    EXPECT_EQ(q->RecordCount(), 2);
    q->SetFilter("NOME IS NOT NULL");
    // With filtering already on, a new filter text takes effect at once, without switching it off
    // and on. Row 4, the one with no name, drops out.
    EXPECT_EQ(q->RecordCount(), 3);
    // UPPER must handle accented letters too: "joão pequeno" matches only if ã becomes Ã.
    q->SetFilter(QString::fromUtf8("UPPER(NOME) LIKE '%JOÃO%'"));
    EXPECT_EQ(Names(*q),
              (QStringList{QString::fromUtf8("JOÃO DA SILVA"), QString::fromUtf8("joão pequeno")}));
    q->SetFiltered(false);
    EXPECT_EQ(q->RecordCount(), 4);

    // Sorts the rows already fetched, without a new query. The order becomes 4, 1, 2 and then 3,
    // whose CODORGAO is 02.
    q->DataSet().SetIndexFieldNames("CODORGAO;NOME");
    q->First();
    EXPECT_TRUE(q->FieldByName("NOME").IsNull()); // NULL sorts first within '01'
    // Locate has to work while the index is active and must fold the accented letters along with
    // the plain ones.
    EXPECT_TRUE(q->Locate("NOME", {QString::fromUtf8("joão PEQUENO")}, loCaseInsensitive));
    EXPECT_EQ(q->FieldByName("PK_TESTE_Q").AsInteger(), 3);
    EXPECT_FALSE(q->Locate("NOME", {"NINGUÉM"}));
}

TEST_P(QueryTest, EditPostAndApplyWriteByKeyFields) {
    TFDQuery q(conn.get());
    q.SetName("qrTeste");
    q.SetCachedUpdates(true);
    q.SetSQL("SELECT * FROM TESTE_Q WHERE DB = 1 ORDER BY PK_TESTE_Q");
    q.Open();
    // Checked before any change because the updates and deletes below find their rows through the
    // key fields.
    EXPECT_TRUE(q.FieldByName("PK_TESTE_Q").ProviderFlags() & pfInKey);
    EXPECT_TRUE(q.FieldByName("DB").ProviderFlags() & pfInKey);
    ASSERT_TRUE(q.Locate("PK_TESTE_Q", 2));
    q.Edit();
    q.FieldByName("NOME").SetAsString("MARIA JOSÉ");
    q.FieldByName("VALOR").SetAsCurrency(*Currency::Parse("7.35"));
    q.Post();
    q.Append();
    q.FieldByName("PK_TESTE_Q").SetAsInteger(10);
    q.FieldByName("DB").SetAsInteger(1);
    q.FieldByName("NOME").SetAsString("NOVO");
    // The explicit length is needed because the data begins with a zero byte; taken as a C string
    // it would be empty. The byte 0xFF also shows that the content is not treated as text.
    q.FieldByName("ARQ").SetAsBytes(QByteArray("\x00\x01\xff\x80", 4));
    q.Post();
    ASSERT_TRUE(q.Locate("PK_TESTE_Q", 4));
    q.Delete();
    // One edit, one insertion and one deletion; the edit counts once although it changed two
    // fields.
    EXPECT_EQ(q.ChangeCount(), 3);
    QString refused;
    // Collects the reasons for refused rows so that a failure of the next expectation says why.
    q.SetOnReconcileError(
        [&](TClientDataSet &, const QString &m, TUpdateStatus, TReconcileAction &) { refused += m; });
    EXPECT_EQ(q.ApplyUpdates(0), 0) << refused.toStdString();
    EXPECT_EQ(q.ChangeCount(), 0);

    auto check = Query("SELECT PK_TESTE_Q, NOME, VALOR, ARQ FROM TESTE_Q WHERE DB = 1 ORDER BY PK_TESTE_Q");
    // The second query reads what reached the database: row 4 is gone, and the new row 10 comes
    // last in key order.
    EXPECT_EQ(Names(*check), (QStringList{QString::fromUtf8("JOÃO DA SILVA"), QString::fromUtf8("MARIA JOSÉ"),
                                          QString::fromUtf8("joão pequeno"), "NOVO"}));
    ASSERT_TRUE(check->Locate("PK_TESTE_Q", {2}));
    EXPECT_EQ(check->FieldByName("VALOR").AsCurrency().ToString(), "7.3500");
    ASSERT_TRUE(check->Locate("PK_TESTE_Q", {10}));
    EXPECT_EQ(check->FieldByName("ARQ").AsBytes(), QByteArray("\x00\x01\xff\x80", 4));
    // the other entity's row was never touched
    EXPECT_EQ(conn->ExecSQLScalar("SELECT NOME FROM TESTE_Q WHERE PK_TESTE_Q = 5").toString(),
              "OUTRA ENTIDADE");
}

TEST_P(QueryTest, PostWithoutCachedUpdatesWritesAtOnce) {
    TFDQuery q(conn.get());
    q.SetSQL("SELECT PK_TESTE_Q, DB, NOME FROM TESTE_Q WHERE DB = 1");
    q.Open();
    ASSERT_TRUE(q.Locate("PK_TESTE_Q", 3));
    q.Edit();
    q.FieldByName("NOME").SetAsString("TROCADO");
    q.Post();
    // Nothing is pending, since Post has already written the row; no ApplyUpdates follows.
    EXPECT_EQ(q.ChangeCount(), 0);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT NOME FROM TESTE_Q WHERE PK_TESTE_Q = 3").toString(), "TROCADO");
}

TEST_P(QueryTest, RefusedRowIsReportedAndCommitServiceRollsBackTheWholeSet) {
    TFDQuery a(conn.get()), b(conn.get());
    // The names matter here: the error raised below has to say which of the two queries was
    // refused.
    a.SetName("qrA");
    b.SetName("qrB");
    for (TFDQuery *q : {&a, &b}) {
        q->SetCachedUpdates(true);
        q->SetSQL("SELECT PK_TESTE_Q, DB, NOME FROM TESTE_Q WHERE DB = 1");
        q->Open();
    }
    a.Append();
    a.FieldByName("PK_TESTE_Q").SetAsInteger(20);
    a.FieldByName("DB").SetAsInteger(1);
    // This row is acceptable by itself. It comes first in the list, so its disappearance shows
    // that the refusal of the second query undoes the first one too.
    a.FieldByName("NOME").SetAsString("VÁLIDO");
    a.Post();
    b.Append();
    b.FieldByName("PK_TESTE_Q").SetAsInteger(21);
    b.FieldByName("DB").SetAsInteger(1);
    b.FieldByName("NOME").SetAsString("MARIA"); // violates UQ_TESTE_Q_NOME
    b.Post();

    try {
        TQUVACommit::New()->SalvarQuery({&a, &b}, false);
        FAIL() << "expected the refused row to raise";
    } catch (const EZuvError &e) {
        // The message must identify the query that failed, not the first of the list, and must
        // keep the engine's reason with the name of the constraint.
        EXPECT_TRUE(e.Message().startsWith("qrB(1) - ApplyUpdates: Erro: ")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("UQ_TESTE_Q_NOME")) << e.Message().toStdString();
    }
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_Q WHERE PK_TESTE_Q IN (20, 21)").toInt(), 0);
    EXPECT_EQ(a.ChangeCount(), 0); // the cached changes were discarded
    // The failed save must close its own transaction, or later statements on this connection would
    // run inside it.
    EXPECT_FALSE(conn->InTransaction());

    // silent: false instead of raising
    b.Append();
    b.FieldByName("PK_TESTE_Q").SetAsInteger(22);
    b.FieldByName("DB").SetAsInteger(1);
    b.FieldByName("NOME").SetAsString("MARIA");
    b.Post();
    // The same violation with the silent flag on: the caller learns of it through the return value
    // alone.
    EXPECT_FALSE(TQUVACommit::New()->SalvarQuery({&b}, true));
    // A directly constructed object is refused; instances are obtained through New().
    EXPECT_THROW(TQUVACommit(), EZuvError);
}

TEST_P(QueryTest, ApplyUpdatesErrorLimitKeepsRefusedRowsInTheLog) {
    TFDQuery q(conn.get());
    q.SetCachedUpdates(true);
    q.SetSQL("SELECT PK_TESTE_Q, DB, NOME FROM TESTE_Q WHERE DB = 1");
    q.Open();
    q.Append();
    q.FieldByName("PK_TESTE_Q").SetAsInteger(30);
    q.FieldByName("DB").SetAsInteger(1);
    // The name is already taken under DB 1. The refused row precedes the acceptable one, so the
    // two calls below show what becomes of a good row that follows a bad one.
    q.FieldByName("NOME").SetAsString("MARIA"); // refused
    q.Post();
    q.Append();
    q.FieldByName("PK_TESTE_Q").SetAsInteger(31);
    q.FieldByName("DB").SetAsInteger(1);
    q.FieldByName("NOME").SetAsString("ACEITO");
    q.Post();
    // no error tolerated: nothing is kept
    EXPECT_EQ(q.ApplyUpdates(0), 1);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_Q WHERE PK_TESTE_Q IN (30, 31)").toInt(), 0);
    // Both changes stay in the log, the acceptable one included, which is what allows the second
    // attempt below to apply them again.
    EXPECT_EQ(q.ChangeCount(), 2);
    // no limit either: a refused row still undoes the rows accepted with it
    EXPECT_EQ(q.ApplyUpdates(-1), 1);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM TESTE_Q WHERE PK_TESTE_Q IN (30, 31)").toInt(), 0);
    EXPECT_EQ(q.ChangeCount(), 2);
}

TEST_P(QueryTest, LostConnectionIsReconnectedAndHandlersRunAgain) {
    int connects = 0;
    auto victim = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
    // Registered before Open so that the first connection counts too. The handler stores a value
    // in USER_SESSION, which belongs to the attachment and is lost with it; a new attachment has
    // it only if the handler runs again.
    victim->AddAfterConnect([&](TFDConnection &c) {
        ++connects;
        c.ExecSQLScalar("SELECT RDB$SET_CONTEXT('USER_SESSION', 'SESSION_LOG', 'N') FROM RDB$DATABASE");
    });
    victim->Open();
    EXPECT_EQ(connects, 1);
    // Identifies the attachment to end, and is compared at the end to prove that the session
    // really is another one.
    const QVariant id = victim->ExecSQLScalar("SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
    // another attachment kills this one, as an administrator or a stopped server would
    conn->ExecSQL("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID", QVariantMap{{"ID", id}});
    auto q = TFSQueryFactory::Query(victim.get());
    // The first statement after the loss. It has to find the connection dead, open a new one, run
    // the handlers and then give its result, without the caller seeing an error.
    q->Reabrir("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') AS S FROM RDB$DATABASE");
    EXPECT_EQ(victim->ReconnectCount(), 1);
    EXPECT_EQ(connects, 2);
    // The value is there only if the handler ran before the statement was repeated; otherwise the
    // context variable would be null.
    EXPECT_EQ(q->FieldByName("S").AsString(), "N");
    EXPECT_NE(victim->ExecSQLScalar("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"), id);
}

TEST_P(QueryTest, BadInputRaisesClearMessages) {
    auto q = TFSQueryFactory::Query(conn.get());
    try {
        q->Reabrir("SELECT NADA FROM TESTE_Q");
        FAIL();
    } catch (const EDbError &e) {
        EXPECT_TRUE(e.Message().contains("NADA")) << e.Message().toStdString();
    }
    q->Reabrir("SELECT * FROM TESTE_Q");
    // An unknown field name raises instead of returning an empty field, so a misspelt name is
    // noticed at once.
    EXPECT_THROW(q->FieldByName("NAO_EXISTE"), EDatabaseError);
    try {
        // The condition ends after AND. It is refused as soon as it is set, and the message quotes
        // the text so that the user can find the mistake.
        q->SetFilter("NOME = 'A' AND");
        FAIL();
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.Message().contains("NOME = 'A' AND")) << e.Message().toStdString();
    }
    // An error met while the rows are being read (the fourth row divides by zero) is raised with the
    // engine's reason, and no partial result stays open.
    auto partial = TFSQueryFactory::Query(conn.get());
    try {
        // The key order matters: rows 1 to 3 can be computed and row 4 divides by 4 - 4, so the
        // error comes after good rows.
        partial->Reabrir("SELECT PK_TESTE_Q, 10 / (PK_TESTE_Q - 4) AS X FROM TESTE_Q ORDER BY PK_TESTE_Q");
        FAIL() << "the division by zero was not reported";
    } catch (const EDbError &e) {
        EXPECT_TRUE(e.Message().contains("divide by zero", Qt::CaseInsensitive)) << e.Message().toStdString();
    }
    EXPECT_FALSE(partial->DataSet().Active());
    EXPECT_EQ(Query("SELECT COUNT(*) AS N FROM TESTE_Q")->FieldByName("N").AsInteger(), 5)
        << "the connection still works";
    // Filled in by hand, because the point is a database file that does not exist.
    TFDConnection missing;
    missing.Params().Backend = GetParam();
    missing.Params().Database = dbs.Folder() + "/NAO_EXISTE.FDB";
    try {
        missing.Open();
        FAIL();
    } catch (const EDbError &e) {
        // The message must name the file, which is what somebody has to correct.
        EXPECT_TRUE(e.Message().contains("NAO_EXISTE.FDB")) << e.Message().toStdString();
    }
    EXPECT_FALSE(missing.Connected());
}

// The database password never shows in the error of a connection that fails, whatever it holds. The
// embedded engine takes no password, so a password the back end passes on opens the copy; one that the
// default back end cannot pass at all (a double quote with blanks, or at its start) is told as such.
TEST_P(QueryTest, AConnectionThatFailsNeverShowsItsPassword) {
    struct Caso {
        const char *senha;
        bool passa; // the default back end can pass it to the server
    };
    // A quote inside a word without blanks can be passed, as can blanks or backslashes without
    // quotes. What fails is a quote at the start or together with blanks.
    const Caso casos[] = {
        {"Segredo#2026", true},
        {"minha senha longa", true},
        {"sen\\ha com barra\\", true},
        {"com\"aspas", true},
        {"\"Segredo2026", false},
        {"senha \"com\" aspas", false},
    };
    for (const Caso &c : casos) {
        const QString senha = QString::fromUtf8(c.senha);
        SCOPED_TRACE(c.senha);
        TFDConnection outra;
        outra.Params().Backend = GetParam();
        // The same database file that conn has open, so the five fixture rows prove that the
        // connection reached the right place.
        outra.Params().Database = dbs.Path(TSuiteDatabase::Contabil);
        outra.Params().Password = senha;
        // The restriction belongs to the default back end; the Qt SQL one has to open with each of
        // these passwords.
        if (c.passa || GetParam() == TDbBackend::QtSql) {
            outra.Open();
            EXPECT_TRUE(outra.Connected());
            EXPECT_EQ(outra.ExecSQLScalar("SELECT COUNT(*) FROM TESTE_Q").toInt(), 5);
            outra.Close();
            continue;
        }
        try {
            outra.Open();
            FAIL() << "opened";
        } catch (const EDbError &e) {
            EXPECT_FALSE(e.Message().contains(senha)) << e.Message().toStdString();
            // The message has to end with the fixed explanation, so no text that might repeat the
            // connection settings can follow it.
            EXPECT_TRUE(e.Message().endsWith(
                QString::fromUtf8(": A senha da conexão tem aspas duplas junto com espaços (ou no início), o que "
                                  "esta conexão ao banco de dados não aceita.")))
                << e.Message().toStdString();
        }
        EXPECT_FALSE(outra.Connected());
    }
}

TEST_P(QueryTest, ExplicitTransactionRollsBack) {
    conn->StartTransaction();
    conn->ExecSQL("UPDATE TESTE_Q SET NOME = 'X' WHERE PK_TESTE_Q = 1");
    // The statement has to join the open transaction and leave it open; had it committed by
    // itself, the rollback would have nothing to undo.
    EXPECT_TRUE(conn->InTransaction());
    conn->Rollback();
    // Read through the same connection, which would see its own uncommitted change, so the old
    // name proves the rollback.
    EXPECT_EQ(conn->ExecSQLScalar("SELECT NOME FROM TESTE_Q WHERE PK_TESTE_Q = 1").toString(),
              QString::fromUtf8("JOÃO DA SILVA"));
}

TEST_P(QueryTest, ExecutesProceduresAsProceduresAndReadsTheirOutputRow) {
    // an executable procedure (no SUSPEND) gives its outputs only when executed as one
    TSqlScript::Run(*conn, QStringLiteral(R"(
SET TERM ^ ;
CREATE PROCEDURE TESTE_SOMA (A INTEGER, B NUMERIC(14,2)) RETURNS (TOTAL NUMERIC(14,2), TEXTO VARCHAR(20)) AS
BEGIN
  TOTAL = A + B;
  TEXTO = 'SOMA ' || A;
END^
SET TERM ; ^
)"),
                    "proc");
    QVector<QVariant> row;
    // The return value is the number of rows delivered. The first callback receives the columns,
    // the second each row, which is copied out here because it is checked after the call.
    int rows = conn->ForEachRow(
        "EXECUTE PROCEDURE TESTE_SOMA(:A, :B)",
        {{"A", 2}, {"B", QVariant::fromValue(*Currency::Parse("0.35"))}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) { row = r; });
    ASSERT_EQ(rows, 1);
    ASSERT_EQ(row.size(), 2);
    // 2 plus 0.35, with the amount bound as a currency rather than a double.
    EXPECT_EQ(row[0].value<Currency>().ToString(), "2.3500");
    EXPECT_EQ(row[1].toString(), "SOMA 2");
    // Each call draws the next number, so executing the procedure twice for one request would show
    // as a gap in the second value.
    const qint64 first = conn->ExecSQLScalar("EXECUTE PROCEDURE GEN_PK").toLongLong();
    EXPECT_GT(first, 0);
    EXPECT_EQ(conn->ExecSQLScalar("EXECUTE PROCEDURE GEN_PK").toLongLong(), first + 1);
    // The same procedure opened as a dataset: its outputs become the fields of a single row.
    auto q = Query("EXECUTE PROCEDURE TESTE_SOMA(5, 1)");
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("TEXTO").AsString(), "SOMA 5");
}

// In Brasília the clock went from 03/11/2018 23:59:59 to 04/11/2018 01:00: a TIMESTAMP column holding
// that day's midnight (a date typed into it) or a moment of its first hour reads as the engine keeps it,
// and a date bound against such a column is its midnight, not the hour after.
TEST_P(QueryTest, MomentsOfTheHourTheLocalClockSkippedReadAndBindAsStored) {
    // Has to exist before any moment is read and stay to the end of the test. In a zone where this
    // hour exists, the expectations would hold without proving anything.
    TFusoHorario brasilia("America/Sao_Paulo");
    auto q = Query("SELECT CAST('2018-11-04 00:00:00' AS TIMESTAMP) AS MEIANOITE, "
                   "CAST('2018-11-04 00:30:00' AS TIMESTAMP) AS MEIAHORA, CAST('2018-11-04' AS DATE) AS DIA "
                   "FROM RDB$DATABASE");
    ASSERT_EQ(q->RecordCount(), 1);
    // Turns a raised error into text, so that a moment that cannot be read shows up in the
    // comparison instead of ending the test.
    auto texto = [&](const char *campo) {
        try {
            return q->FieldByName(QLatin1String(campo)).AsString();
        } catch (const EZuvError &e) {
            return e.Message();
        }
    };
    // A moment at midnight is shown as a date alone. Had it been pushed past the skipped hour, the
    // text would carry 01:00:00.
    EXPECT_EQ(texto("MEIANOITE"), "04/11/2018");
    EXPECT_EQ(texto("MEIAHORA"), "04/11/2018 00:30:00");
    EXPECT_FALSE(q->FieldByName("MEIANOITE").IsNull());
    EXPECT_EQ(q->FieldByName("MEIANOITE").AsDateTime().date(), QDate(2018, 11, 4));
    EXPECT_EQ(q->FieldByName("MEIAHORA").AsDateTime().time(), QTime(0, 30));
    EXPECT_EQ(q->FieldByName("DIA").AsDateTime().date(), QDate(2018, 11, 4));
    // Kept as it was read, so that binding it again below tests the whole way there and back.
    const QDateTime meiaHora = q->FieldByName("MEIAHORA").AsDateTime();

    // Gives 1 when the engine finds the bound value equal to the stored moment and 0 when it was
    // shifted on the way. A query of its own for each call keeps the parameters apart.
    auto conta = [&](const char *sql, const QVariant &v) {
        TFDQuery c(conn.get());
        c.SetSQL(QLatin1String(sql));
        c.SetParam("V", v);
        c.Open();
        return c.FieldByName("N").AsInteger();
    };
    const char *naMeiaNoite =
        "SELECT COUNT(*) AS N FROM RDB$DATABASE WHERE CAST('2018-11-04 00:00:00' AS TIMESTAMP) = :V";
    EXPECT_EQ(conta(naMeiaNoite, QDate(2018, 11, 4)), 1) << "a date bound to a TIMESTAMP is its midnight";
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM RDB$DATABASE WHERE CAST('2018-11-04 00:30:00' AS TIMESTAMP) = :V",
                    meiaHora),
              1)
        << "a moment read goes back as read";
    // The same date against a DATE column: the handling of midnight for a TIMESTAMP must not
    // disturb the plain case.
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM RDB$DATABASE WHERE CAST('2018-11-04' AS DATE) = :V", QDate(2018, 11, 4)),
              1);
}

// A stored text read as the whole number it holds: blanks around it aside; a text that holds anything but
// digits, or more digits than a number of the database holds, is none, and the statement goes on.
TEST_P(QueryTest, ATextReadAsANumberIsNoneWhenItHoldsNoneOrTooManyDigits) {
    // The limit is the number of digits: 18 are read, while the 19-digit text gives null although
    // its value would still fit a BIGINT. Leading zeros and outer blanks do not change the number,
    // and an empty text is null, not zero.
    const struct {
        const char *texto;
        QVariant numero;
    } casos[] = {
        {" 42 ", QVariant(42)},
        {"0042", QVariant(42)},
        {"12345678901", QVariant(Q_INT64_C(12345678901))},
        {"123456789012345678", QVariant(Q_INT64_C(123456789012345678))},
        {"1234567890123456789", QVariant()},
        {"TR-7", QVariant()},
        {"", QVariant()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        // The cast inside the expression gives the parameter a type, which the engine could not
        // work out from a bare parameter in the select list.
        const QVariant v = conn->ExecSQLScalar(
            QStringLiteral("SELECT %1 FROM RDB$DATABASE")
                .arg(SqlInteiroDoTexto(QStringLiteral("CAST(:T AS VARCHAR(30))"))),
            {{QStringLiteral("T"), QString::fromLatin1(c.texto)}});
        // Null is checked separately because toLongLong turns it into 0, which would look like a
        // text that holds zero.
        if (c.numero.isNull())
            EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
        else
            EXPECT_EQ(v.toLongLong(), c.numero.toLongLong());
    }
}

// Makes one run of the suite for each back end and puts its name into the test name, so a failure
// tells which of them is concerned.
INSTANTIATE_TEST_SUITE_P(Backends, QueryTest, ::testing::ValuesIn(kBackends),
                         [](const auto &info) { return BackendName(info.param).toStdString(); });

TEST(SqlScript, SplitsAtTerminatorsHonouringSetTermCommentsAndStrings) {
    // Semicolons stand where they must not split: in both kinds of comment, in a string with a
    // doubled quote, and in a procedure body while ^ is the terminator.
    const QString script = QString::fromUtf8("-- comment; with terminator\n"
                                             "CREATE TABLE A (X VARCHAR(10)); /* block ; comment */\n"
                                             "INSERT INTO A VALUES ('a;b''c');\n"
                                             "SET TERM ^ ;\n"
                                             "CREATE PROCEDURE P AS BEGIN INSERT INTO A VALUES ('x'); END^\n"
                                             "SET TERM ; ^\n"
                                             "COMMIT;");
    const QStringList s = TSqlScript::Split(script);
    // The SET TERM lines steer the splitting and are not returned as statements; COMMIT is
    // returned like any other, so whoever runs the list has to deal with it.
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[0], "CREATE TABLE A (X VARCHAR(10))");
    EXPECT_EQ(s[1], "INSERT INTO A VALUES ('a;b''c')");
    EXPECT_EQ(s[2], "CREATE PROCEDURE P AS BEGIN INSERT INTO A VALUES ('x'); END");
    EXPECT_EQ(s[3], "COMMIT");
}

TEST(Connection, ParsesDatabaseStrings) {
    struct Case {
        const char *text;
        const char *server;
        int port;
        const char *db;
    };
    // Without a port, 3050 is assumed. In the third text the first colon ends the server part and
    // the later one belongs to the drive; in the last one, the colon after a single letter marks a
    // drive and not a server.
    const Case cases[] = {
        {"/dados/QUVA2026.FDB", "", 3050, "/dados/QUVA2026.FDB"},
        {"servidor:/dados/x.fdb", "servidor", 3050, "/dados/x.fdb"},
        {"10.0.0.5/3051:C:\\QUVA\\x.fdb", "10.0.0.5", 3051, "C:\\QUVA\\x.fdb"},
        {"C:\\QUVA\\x.fdb", "", 3050, "C:\\QUVA\\x.fdb"},
    };
    for (const auto &c : cases) {
        // Fresh for each case; reusing it could carry the port 3051 over to the case that expects
        // the default.
        TConnectionParams p;
        TFDConnection::ParseDatabaseString(c.text, p);
        EXPECT_EQ(p.Server, c.server) << c.text;
        EXPECT_EQ(p.Port, c.port) << c.text;
        EXPECT_EQ(p.Database, c.db) << c.text;
    }
}

TEST(Connection, RewritesNamedParametersOutsideLiterals) {
    QStringList names;
    // Each parameter becomes a question mark, while :X in the literal and :C in the comment stay
    // as they are and give no name.
    EXPECT_EQ(RewriteNamedParams("SELECT ':X' FROM T WHERE A = :A AND B = :b_2 -- :C\n", names),
              "SELECT ':X' FROM T WHERE A = ? AND B = ? -- :C\n");
    // The names come without the colon, in the order of the question marks and with their case as
    // written; that order is what ties a value to its place.
    EXPECT_EQ(names, (QStringList{"A", "b_2"}));
}

} // namespace
