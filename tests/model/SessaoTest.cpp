// The session (client record age, main entity) and the connections module (client library check,
// connections from the session's definitions).
#include "ModelFixture.h"
#include "foundation/db/FSQuery.h"
#include "model/DMConexoes.h"
#include "model/DMSessao.h"

namespace {

// Tests the session's cached client record and main entity, then the module that owns the shared
// connections. The session tests use the fixture's connection and a clock they can move. The
// connection tests replace the module's static hooks, fill in the session's definitions and let a
// connection open on first use. Repositories made without a connection go through the global
// DMConexoes, and the last case shows what happens when there is none.
class SessaoTest : public ModelDbTest {
protected:
    void SetUp() override {
        ModelDbTest::SetUp();
        Script("INSERT INTO CADCLI (DB, EMPRESA, MEXER, CIDADE_IBGE) VALUES (1, 4, '2026', '5208707');"
               "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 4, 'FUNDO MUNICIPAL');");
    }
};

TEST_F(SessaoTest, ClienteIsReadOnceAndAgainWhenTenMinutesOld) {
    TDMSessao sessao(nullptr, conn.get());
    QDateTime agora(QDate(2026, 5, 4), QTime(10, 0, 0));
    // The clock captures agora by reference, so assigning to it moves the session's time without
    // waiting.
    sessao.SetRelogio([&agora] { return agora; });

    EXPECT_EQ(sessao.Cliente().MEXER(), "2026");
    EXPECT_EQ(sessao.GetCliente().CIDADE_IBGE(), "5208707");
    conn->ExecSQL("UPDATE CADCLI SET MEXER = '2027'");

    // 10:00:00 plus 599 seconds is 10:09:59, one second short of the limit.
    agora = agora.addSecs(9 * 60 + 59);
    EXPECT_EQ(sessao.Cliente().MEXER(), "2026") << "kept while younger than ten minutes";
    // Exactly 600 seconds after the first read, so the limit itself already counts as old.
    agora = QDateTime(QDate(2026, 5, 4), QTime(10, 10, 0));
    EXPECT_EQ(sessao.Cliente().MEXER(), "2027") << "read again at ten minutes";

    conn->ExecSQL("UPDATE CADCLI SET MEXER = '2028'");
    // Now 10:11:00, eleven minutes after the first read but only one after the second.
    agora = agora.addSecs(60);
    EXPECT_EQ(sessao.Cliente().MEXER(), "2027") << "the age counts from the last read";
    // Drops the cached record, so the next access reads again although the clock hasn't moved.
    sessao.InvalidarCliente();
    EXPECT_EQ(sessao.Cliente().MEXER(), "2028");
}

TEST_F(SessaoTest, EntidadePrincipalOfTheSession) {
    TDMSessao sessao(nullptr, conn.get());
    EXPECT_EQ(sessao.EntidadePrincipal().EMPRESA(), 4);
    EXPECT_EQ(sessao.EntidadePrincipal().NOME(), "FUNDO MUNICIPAL");
}

class DMConexoesTest : public ModelDbTest {
protected:
    // The hooks are static and outlive the test. Left in place, the one that captures the local
    // list fim would refer to a destroyed object in a later test.
    void TearDown() override {
        TDMConexoes::SetVerificadorBiblioteca({});
        TDMConexoes::SetFinalizarPrograma({});
        ModelDbTest::TearDown();
    }
};

TEST_F(DMConexoesTest, MissingClientLibraryTellsTheUserAndEndsTheProgram) {
    QStringList fim;
    // Collects the message instead of ending the program, so the test can go on.
    TDMConexoes::SetFinalizarPrograma([&fim](const QString &m) { fim << m; });
    TDMConexoes::SetVerificadorBiblioteca([] { return false; });
    {
        // The inner block destroys this module before the next one is created.
        TDMConexoes dm;
        ASSERT_EQ(fim.size(), 1);
        EXPECT_EQ(fim.first(), TDMConexoes::MensagemBibliotecaAusente());
        EXPECT_TRUE(fim.first().contains("fbclient"));
    }
    TDMConexoes::SetVerificadorBiblioteca([] { return true; });
    TDMConexoes dm;
    EXPECT_EQ(fim.size(), 1) << "a present library ends nothing";

    // This machine has the library: the real check finds it.
    TDMConexoes::SetVerificadorBiblioteca({});
    EXPECT_TRUE(TDMConexoes::BibliotecaClienteDisponivel());
}

TEST_F(DMConexoesTest, ConnectionsTakeTheSessionDefinitionsWhenTheyConnect) {
    TDMConexoes::SetVerificadorBiblioteca([] { return true; });
    TDMSessao sessao;
    TDMConexoes dm;
    EXPECT_EQ(DMConexoes, &dm);
    EXPECT_FALSE(dm.ConexaoQUVA()->Connected()) << "nothing connects at creation";
    EXPECT_EQ(dm.ConexaoPCASP()->Params().CharSet, "WIN1252");

    Script("INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, CARGO, BLOQUEADO) VALUES (1, 3, 'ana', 'ANA', "
           "'Contadora', 'F');");
    // The INI definitions give server, port and database.
    sessao.Conexao().QUVA.BaseDados = dbs.Path(TSuiteDatabase::Contabil);

    // Repositories without a connection of their own run on DMConexoes.ConexaoQUVA.
    auto u = TUsuarioQUVA::Create();
    // This first use opens the connection. The database path was set after dm was created, so the
    // definitions must be read on connecting and not at creation.
    TQUVARepositorioFactory::UsuarioRepositorio()->CarregarPorLogin("ana", u.get());
    EXPECT_EQ(u->Codigo(), "3");
    EXPECT_TRUE(dm.ConexaoQUVA()->Connected());
    EXPECT_EQ(dm.ConexaoQUVA()->Params().Database, dbs.Path(TSuiteDatabase::Contabil));
    // Only the database path was filled in, so no server may appear here.
    EXPECT_TRUE(dm.ConexaoQUVA()->Params().Server.isEmpty());

    auto q = TFSQueryFactory::GetQueryConexaoQUVA();
    EXPECT_EQ(q->Connection(), dm.ConexaoQUVA());
}

TEST_F(DMConexoesTest, FullSessionParametersTakePrecedence) {
    TDMConexoes::SetVerificadorBiblioteca([] { return true; });
    TDMSessao sessao;
    TDMConexoes dm;
    // This path doesn't exist: if the plain definitions won over the full parameters, Open would
    // fail.
    sessao.Conexao().PCASP.BaseDados = "/nao/existe/TCE_PCASP.FDB";
    TConnectionParams p;
    p.Database = dbs.Path(TSuiteDatabase::PCASP);
    p.Backend = TDbBackend::QtSql;
    sessao.ParametrosConexoes().PCASP = p;
    dm.ConexaoPCASP()->Open();
    EXPECT_EQ(dm.ConexaoPCASP()->Params().Database, p.Database);
    EXPECT_EQ(dm.ConexaoPCASP()->Backend(), TDbBackend::QtSql);
    // The test sets no character set on p, yet the connection still has WIN1252.
    EXPECT_EQ(dm.ConexaoPCASP()->Params().CharSet, "WIN1252");
}

TEST(RepositorioSemConexaoTest, NoConnectionRaisesAClearMessage) {
    // A module still alive from another test would supply a connection and make the check below
    // meaningless, so the test stops here in that case.
    ASSERT_EQ(DMConexoes, nullptr);
    auto u = TUsuarioQUVA::Create();
    try {
        TQUVARepositorioFactory::UsuarioRepositorio()->CarregarPorLogin("ana", u.get());
        ADD_FAILURE() << "no error";
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Conexão com o banco de dados não foi definida."));
    }
}

} // namespace
