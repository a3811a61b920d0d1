// The audit log: the session switch and the module's LOG_DB rows.
#include "foundation/core/LogDB.h"
#include "CoreFixtures.h"

#include <gtest/gtest.h>

namespace {

// Checks which rows reach LOG_DB, and which flag reaches the session context, when a dataset is
// edited, cached changes are logged or a login or statement is recorded. Each database case runs
// once per back end: it acts through TdmBase, TdmNewLog or ObterLogDB, then reads the result back
// over the same connection. Expected texts are compared whole, so a change of order, separator or
// mask breaks them. The last suite needs no database and calls the secrecy rules directly.
struct TLinhaLog {
    QString Usuario, Acao, Tabela, Log, Chave;
};

class LogDBTest : public ::testing::TestWithParam<TDbBackend> {
protected:
    // The schema goes in before the scenario because it brings the TLOG_CADCLI trigger that a
    // later test drops. T_AUDIT mixes plain columns with two whose names mark them as secret,
    // SENHA and CERT_PEM.
    void SetUp() override {
        conn = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
        conn->Open();
        GarantirEsquema(*conn);
        TSqlScript::Run(*conn, R"(
CREATE TABLE T_AUDIT (PK_T_AUDIT BIGINT NOT NULL PRIMARY KEY, DB INTEGER NOT NULL, NOME VARCHAR(40),
  VALOR NUMERIC(14,2), SENHA VARCHAR(20), CERT_PEM BLOB SUB_TYPE TEXT);
)");
    }
    // Sorting by PK_LOG_DB lets the tests address rows by index in the order they were logged. The
    // table name is matched exactly, including case.
    QList<TLinhaLog> Linhas(const QString &tabela) {
        QList<TLinhaLog> out;
        conn->ForEachRow(
            "SELECT USUARIO, ACAO, TABELA, LOG, CHAVE FROM LOG_DB WHERE TABELA = :T ORDER BY PK_LOG_DB",
            {{"T", tabela}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                out << TLinhaLog{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                                 r[4].toString()};
            });
        return out;
    }
    // The USER_SESSION context belongs to one connection, so the flag has to be read through the
    // same connection that was switched.
    QString Contexto(TFDConnection &c) {
        return c.ExecSQLScalar("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG') FROM RDB$DATABASE")
            .toString();
    }
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
};

TEST_P(LogDBTest, InsertUpdateOfTwoFieldsAndDeleteThroughADataset) {
    TdmBase base(conn.get());
    TFDQuery q(conn.get());
    q.SetSQL("SELECT * FROM T_AUDIT");
    q.Open();
    // The table name is given in lower case while Linhas asks for T_AUDIT, so the rows are found
    // only if the log stores the name in upper case.
    base.dmNewLog().Monitorar(q, "t_audit",
                              [] { return QString("  maria.da.silva.com.um.login.muito.comprido  "); });

    q.Append();
    q.FieldByName("PK_T_AUDIT").SetAsInteger(1);
    q.FieldByName("DB").SetAsInteger(1);
    q.FieldByName("NOME").SetAsString("ANA");
    q.FieldByName("VALOR").SetAsCurrency(*Currency::Parse("10.5"));
    q.FieldByName("SENHA").SetAsString("segredo1");
    q.Post();
    q.Edit();
    q.FieldByName("NOME").SetAsString("ANA MARIA");
    q.FieldByName("VALOR").SetAsCurrency(*Currency::Parse("12"));
    q.Post();
    q.Edit(); // a post that changes nothing writes no row
    q.Post();
    // An edit of a secret field alone must still leave a row, with both values masked.
    q.Edit();
    q.FieldByName("SENHA").SetAsString("segredo2");
    q.Post();
    q.Delete();

    const auto l = Linhas("T_AUDIT");
    // Five operations that could log give four rows: insert, two-field edit, secret edit and
    // delete, with the empty edit left out.
    ASSERT_EQ(l.size(), 4);
    const QString usuario = "maria.da.silva.com.um.login.mu"; // trimmed, first 30 characters
    EXPECT_EQ(l[0].Usuario, usuario);
    EXPECT_EQ(l[0].Acao, "INCLUIU");
    // CERT_PEM was never filled, so it is absent from the text. Amounts carry a decimal comma and
    // no padding: 10.5 becomes 10,5 although the column has two decimals.
    EXPECT_EQ(l[0].Log, "PK_T_AUDIT: 1\r\nDB: 1\r\nNOME: ANA\r\nVALOR: 10,5\r\nSENHA: ***");
    EXPECT_EQ(l[0].Chave, "PK_T_AUDIT=1;DB=1");
    EXPECT_EQ(l[1].Acao, "ALTEROU");
    EXPECT_EQ(l[1].Log, "NOME: ANA -> ANA MARIA\r\nVALOR: 10,5 -> 12");
    EXPECT_EQ(l[2].Acao, "ALTEROU");
    EXPECT_EQ(l[2].Log, "SENHA: *** -> ***");
    EXPECT_EQ(l[3].Acao, "EXCLUIU");
    EXPECT_EQ(l[3].Log, "PK_T_AUDIT: 1\r\nDB: 1\r\nNOME: ANA MARIA\r\nVALOR: 12\r\nSENHA: ***");
    for (const auto &r : l)
        EXPECT_FALSE(r.Log.contains("segredo") || r.Chave.contains("segredo")) << r.Log.toStdString();
    // The rows really reached the table.
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM T_AUDIT").toInt(), 0);
}

TEST_P(LogDBTest, PendingChangesOfACachedDatasetAndADirectCall) {
    conn->ExecSQL(
        "INSERT INTO T_AUDIT (PK_T_AUDIT, DB, NOME, CERT_PEM) VALUES (5, 1, 'ZE', '-----BEGIN-----')");
    TdmNewLog log(conn.get());
    TFDQuery q(conn.get());
    // With cached updates the post stays pending in the dataset, and LogAlteracoes reads it from
    // there; no ApplyUpdates is needed first.
    q.SetCachedUpdates(true);
    q.SetSQL("SELECT * FROM T_AUDIT");
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString("JOSE");
    q.FieldByName("CERT_PEM").SetAsString("-----OUTRO-----");
    q.Post();
    log.LogAlteracoes("ana", "T_AUDIT", q);
    // Through the base data module, the current row of an in-memory dataset being inserted.
    TdmBase base(conn.get());
    TClientDataSet cds;
    cds.AddFieldDef("CODIGO", TFieldType::ftInteger);
    cds.AddFieldDef("PASSWORD", TFieldType::ftString, 20);
    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName("CODIGO").SetAsInteger(7);
    cds.FieldByName("PASSWORD").SetAsString("xyz");
    // The record is still unposted here. The caller's update kind gives INCLUIU, and the fields
    // come from the dataset, not from T_AUDIT's real columns.
    base.Log("ana", "T_AUDIT", TUpdateKind::ukInsert, cds);

    const auto l = Linhas("T_AUDIT");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].Acao, "ALTEROU");
    EXPECT_EQ(l[0].Log, "NOME: ZE -> JOSE\r\nCERT_PEM: *** -> ***");
    EXPECT_EQ(l[1].Acao, "INCLUIU");
    EXPECT_EQ(l[1].Log, "CODIGO: 7\r\nPASSWORD: ***");
    EXPECT_FALSE(l[0].Log.contains("BEGIN") || l[0].Log.contains("OUTRO"));
}

TEST_P(LogDBTest, SessionSwitchReadBackFromTheContext) {
    EXPECT_THROW(ObterLogDB(nullptr), EZuvError);
    // The second call exists to read the message; the EXPECT_THROW above already fails if nothing
    // is thrown.
    try {
        ObterLogDB(nullptr);
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Obrigado informar a conexão!!!"));
    }
    auto log = ObterLogDB(conn.get());
    // Both switches return the object itself, so calls can be chained.
    EXPECT_EQ(log->logDesligado().get(), log.get());
    EXPECT_EQ(Contexto(*conn), "N");
    EXPECT_EQ(log->logLigado().get(), log.get());
    EXPECT_EQ(Contexto(*conn), "S");

    // logLigado opens a closed connection; logDesligado leaves a closed one alone.
    auto fechada = dbs.Connect(TSuiteDatabase::Contabil, GetParam());
    ObterLogDB(fechada.get())->logDesligado();
    EXPECT_FALSE(fechada->Connected());
    ObterLogDB(fechada.get())->logLigado();
    ASSERT_TRUE(fechada->Connected());
    EXPECT_EQ(Contexto(*fechada), "S");
}

TEST_P(LogDBTest, LoginEventsAndStatementsUnlessTheDatabaseLogsItself) {
    TdmNewLog comTrigger(conn.get());
    ASSERT_TRUE(comTrigger.BancoRegistraLog()); // the schema has TLOG_CADCLI
    // While the trigger exists the module leaves logging to the database, so this call must add no
    // row.
    comTrigger.LogSQL("ana", "UPDATE SENHA SET NOME = 'X' WHERE CODIGO = 1");
    EXPECT_TRUE(Linhas("SENHA").isEmpty());

    conn->ExecDirect("DROP TRIGGER TLOG_CADCLI");
    // A new object is created after the drop, so its answer comes from a database without the
    // trigger.
    TdmNewLog log(conn.get());
    EXPECT_FALSE(log.BancoRegistraLog());
    log.LogLogin("ana");
    log.LogFalhaLogin("bia");
    log.LogSQL("ana", "UPDATE SENHA SET NOME = 'X', SENHA = 'p@ss' WHERE CODIGO = 1");
    log.LogSQL("ana", "UPDATE SENHA SET SENHA = :SENHA WHERE CODIGO = :CODIGO",
               {{"SENHA", "p@ss"}, {"CODIGO", 1}});
    log.LogLogout("ana");

    const auto l = Linhas("SENHA");
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0].Acao, "LOGIN");
    EXPECT_EQ(l[1].Acao, "FALHA LOGIN");
    EXPECT_EQ(l[1].Usuario, "bia");
    EXPECT_EQ(l[2].Acao, "SQL");
    EXPECT_EQ(l[2].Log, "UPDATE SENHA SET NOME = 'X', SENHA = '***' WHERE CODIGO = 1");
    // Parameters follow the statement in name order, because QVariantMap sorts its keys: CODIGO
    // comes before SENHA although it was passed second. The placeholder stays and only the value
    // is masked.
    EXPECT_EQ(l[3].Log,
              "UPDATE SENHA SET SENHA = :SENHA WHERE CODIGO = :CODIGO\r\nCODIGO = 1\r\nSENHA = ***");
    EXPECT_EQ(l[4].Acao, "LOGOUT");
    for (const auto &r : l)
        EXPECT_FALSE(r.Log.contains("p@ss"));
}

INSTANTIATE_TEST_SUITE_P(Backends, LogDBTest, ::testing::ValuesIn(kBackends), NomeBackend);

TEST(LogSigiloTest, SecretFieldNamesAndStatementLiterals) {
    // The lower-case name shows that case is ignored. PKEMP below is a near miss: it has the
    // letters of PEM, but not in that order.
    for (const char *n :
         {"SENHA", "cert_senha", "PASSWORD", "CERT_ARQUIVO", "CHAVE_PEM", "PEMPRIVADO", "SERVERKEY"})
        EXPECT_TRUE(CampoSigiloso(n)) << n;
    for (const char *n : {"NOME", "PKEMP", "CERT_TIPO", "LOGIN", "DB"})
        EXPECT_FALSE(CampoSigiloso(n)) << n;

    // The doubled quote in 'a''b' must not end the literal early. In the INSERT the value is found
    // by column position, so the comma inside 'abc, def' must not shift the count: the second
    // value is masked and 'ANA' stays. A table named SENHA masks nothing by itself.
    const struct {
        const char *sql;
        const char *esperado;
    } casos[] = {
        {"UPDATE SENHA SET SENHA = 'a''b' WHERE LOGIN = 'ana'",
         "UPDATE SENHA SET SENHA = '***' WHERE LOGIN = 'ana'"},
        {"UPDATE X SET s.CERT_SENHA='1', NOME='2'", "UPDATE X SET s.CERT_SENHA='***', NOME='2'"},
        {"INSERT INTO DG (CODIGO, CERT_SENHA, NOME) VALUES (1, 'abc, def', 'ANA')",
         "INSERT INTO DG (CODIGO, CERT_SENHA, NOME) VALUES (1, '***', 'ANA')"},
        {"INSERT INTO DG (CODIGO, SENHA) VALUES (1, :SENHA)",
         "INSERT INTO DG (CODIGO, SENHA) VALUES (1, :SENHA)"},
        {"SELECT * FROM SENHA WHERE LOGIN = 'x'", "SELECT * FROM SENHA WHERE LOGIN = 'x'"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(MascararSQL(c.sql), c.esperado) << c.sql;
}

} // namespace
