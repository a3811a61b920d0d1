// The validator object on real databases: construction, session context, entity filter, the
// configuration cache, the national catalogue, reconnection and the settings of its database user.
#include "validation/VerificacoesCadastro.h"
#include "chart_of_accounts/TPCASP.h"
#include "foundation/core/ConfDb.h"
#include "foundation/core/CoreFixtures.h"
#include "platform/ValueText.h"
#include "support/FakePCASPDataAccess.h"

#include <gtest/gtest.h>

namespace {

// Has its own fixture with an accounting database alone: the validator gets an empty path for the
// chart of accounts, and Novo can take settings of the test's choosing.
class VerificacoesCadastroTest : public ::testing::TestWithParam<TDbBackend> {
protected:
    void SetUp() override {
        m_arquivo = m_dbs.Path(TSuiteDatabase::Contabil, 2026);
        m_admin = m_dbs.Connect(TSuiteDatabase::Contabil, GetParam());
        m_admin->Open();
        m_admin->ExecDirect("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'N')");
        m_admin->ExecSQL("DELETE FROM CADCLI");
    }
    void Cliente(int db, const QString &mexer, const QString &est, const QString &cgc = {}) {
        m_admin->ExecSQL(
            "INSERT INTO CADCLI (DB, MEXER, EST, CGC, PCASP, CORR_EXTRA) VALUES (:DB, :M, :E, :C, 'S', 'N')",
            {{"DB", db}, {"M", mexer}, {"E", est}, {"C", cgc}});
    }
    TConfigVerificacoesCadastro Config() const {
        TConfigVerificacoesCadastro c; // the default user of the validator
        c.Backend = GetParam();
        return c;
    }
    std::unique_ptr<TVerificacoesCadastro> Novo(int db, const TConfigVerificacoesCadastro &config) {
        return std::make_unique<TVerificacoesCadastro>("1", m_arquivo, QString(), false, db, config);
    }
    std::unique_ptr<TVerificacoesCadastro> Novo(int db) { return Novo(db, Config()); }
    // USER_SESSION variables are private to a connection, so the question must go through the
    // validator's own; m_admin would see its own values.
    QString Contexto(TFDConnection &c, const char *nome) {
        return c.ExecSQLScalar("SELECT RDB$GET_CONTEXT('USER_SESSION', :N) FROM RDB$DATABASE", {{"N", nome}})
            .toString();
    }
    // The last value the procedure recorded for a context name.
    QString UltimoContexto(const char *nome) {
        // The highest key is the latest entry. Unlike Contexto, this reads a table through the
        // administrator, so it still works after the validator and its session are gone.
        return m_admin
            ->ExecSQLScalar("SELECT FIRST 1 VALOR FROM SET_CONTEXTO_LOG WHERE NOME = :N "
                            "ORDER BY PK_SET_CONTEXTO_LOG DESC",
                            {{"N", nome}})
            .toString();
    }

    TTestDatabases m_dbs;
    QString m_arquivo;
    std::unique_ptr<TFDConnection> m_admin;
};

TEST_P(VerificacoesCadastroTest, WithoutEntityTwoClientRowsAreRefusedBeforeAnyRead) {
    // the second row has no CNPJ: it is a client row all the same
    Cliente(1, "2026", "GO", "01.612.092/0001-23");
    Cliente(2, "2026", "GO");
    // Two negative numbers, as -1 is not the only value that means "no entity".
    for (int db : {-1, -7}) {
        try {
            Novo(db);
            // Records the failure without leaving the loop, so the second number is tried even if
            // the first is wrongly accepted.
            ADD_FAILURE() << "construction should be refused";
        } catch (const EZuvError &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Necessário informar o DB no construtor da classe "
                                                     "“TVerificacoesCadastro” do Projeto!"));
        }
    }
}

TEST_P(VerificacoesCadastroTest, EmptyClientRegisterLeavesTheValuesEmpty) {
    // With no client row at all, construction still succeeds; the refusal is for more than one.
    auto v = Novo(-1);
    EXPECT_EQ(v->UF(), "");
    EXPECT_EQ(v->Mexer(), "");
    EXPECT_TRUE(v->VERIFICA_GRUPO_VINCULO("5"));                 // no state: nothing to judge by
    EXPECT_THROW(v->VALIDA_SUBFUNCAO("122", ""), EConvertError); // the exercise is no number
}

// With a single client row, -1 is enough to find it, whatever its DB. The state is stored in small
// letters and comes back in capitals, the filter is empty and the session is marked with -1, not
// with the row's 7.
TEST_P(VerificacoesCadastroTest, OneClientRowWithoutEntityNeedsNoFilter) {
    Cliente(7, "2022", "sp");
    auto v = Novo(-1);
    EXPECT_EQ(v->Mexer(), "2022");
    EXPECT_EQ(v->UF(), "SP");
    EXPECT_EQ(v->FiltroDB("C", "AND"), "");
    EXPECT_EQ(Contexto(v->Conexao(), "_DB"), "-1");
}

TEST_P(VerificacoesCadastroTest, EntityFiveReadsItsRowAndMarksTheSession) {
    // Entity 1 has a different year, state and CNPJ, so any value read from the wrong row would
    // fail a check below.
    Cliente(1, "2020", "SP", "11.111.111/0001-11");
    Cliente(5, "2026", "go", "01.612.092/0001-23");
    auto v = Novo(5);
    EXPECT_EQ(v->Mexer(), "2026");
    EXPECT_EQ(v->UF(), "GO");
    EXPECT_EQ(v->CGC(), "01.612.092/0001-23");
    EXPECT_EQ(v->PCASP(), "S");
    EXPECT_EQ(v->CORR_EXTRA(), "N");
    EXPECT_EQ(v->Empresa(), "1");
    EXPECT_EQ(Contexto(v->Conexao(), "_DB"), "5");
    EXPECT_EQ(Contexto(v->Conexao(), "SESSION_LOG"), "N");
    // The rules see the client read: GO 2026 accepts the link group 97.
    EXPECT_TRUE(v->VERIFICA_GRUPO_VINCULO("97"));
    // The neighbouring group is refused, so the answer above is a judgement by state and year and
    // not the "nothing to judge by" of an empty client.
    EXPECT_FALSE(v->VERIFICA_GRUPO_VINCULO("96"));
}

// The alias gets a dot and the keyword goes in front, both trimmed: " C " with " AND " gives the
// same text as "C" with "AND". A blank argument counts as empty, which leaves the bare condition.
// The blanks around the result are part of what is compared, since callers paste the fragment into
// SQL.
TEST_P(VerificacoesCadastroTest, EntityFilterFragments) {
    Cliente(3, "2026", "GO");
    auto v = Novo(3);
    EXPECT_EQ(v->FiltroDB("", "WHERE"), "  WHERE DB = 3 ");
    EXPECT_EQ(v->FiltroDB("C", "AND"), "  AND C.DB = 3 ");
    EXPECT_EQ(v->FiltroDB(" C ", " AND "), "  AND C.DB = 3 ");
    EXPECT_EQ(v->FiltroDB("", ""), " DB = 3 ");
    EXPECT_EQ(v->FiltroDB("  ", "  "), " DB = 3 ");
}

TEST_P(VerificacoesCadastroTest, ClosedConnectionsReopenOnTheNextQueryWithTheContextSetAgain) {
    Cliente(5, "2021", "SP");
    auto v = Novo(5);
    // Looking at Conexao() does not open it again; the next query does. Session variables are lost
    // with the session, so _DB and SESSION_LOG must be set anew on reopening.
    v->FechaConexoes();
    EXPECT_FALSE(v->Conexao().Connected());
    // the configuration read reopens the accounting connection
    EXPECT_FALSE(v->Obriga_fonte_extra_tce());
    EXPECT_TRUE(v->Conexao().Connected());
    EXPECT_EQ(Contexto(v->Conexao(), "_DB"), "5");
    EXPECT_EQ(Contexto(v->Conexao(), "SESSION_LOG"), "N");
}

TEST_P(VerificacoesCadastroTest, DestructionSwitchesTheSessionLogBackOn) {
    Cliente(5, "2026", "GO");
    {
        // The inner block ends the validator's life before the second reading; it is the
        // destructor that must record the "S".
        auto v = Novo(5);
        EXPECT_EQ(UltimoContexto("SESSION_LOG"), "N");
    }
    EXPECT_EQ(UltimoContexto("SESSION_LOG"), "S");
}

// One switch is read under four states. Entity 5's empty value gives false and is not kept, so ' S
// ' is seen on the next call, with its blanks ignored. From then on the answer is cached and the
// change to 'N' goes unnoticed.
TEST_P(VerificacoesCadastroTest, ConfigurationValueIsCachedOnlyWhenNotEmpty) {
    Cliente(5, "2021", "SP");
    Cliente(6, "2021", "SP");
    // another entity's row must not count
    m_admin->ExecSQL(
        "INSERT INTO CONFIG_QUVA (DB, MODULO, PARAMETRO, VALOR) VALUES (6, 'CONTAS', 'CONTROLE_EXTRA', 'S')");
    m_admin->ExecSQL(
        "INSERT INTO CONFIG_QUVA (DB, MODULO, PARAMETRO, VALOR) VALUES (5, 'CONTAS', 'CONTROLE_EXTRA', '')");
    auto v = Novo(5);
    EXPECT_FALSE(v->Obriga_fonte_extra_tce());
    m_admin->ExecSQL("UPDATE CONFIG_QUVA SET VALOR = ' S ' WHERE DB = 5");
    EXPECT_TRUE(v->Obriga_fonte_extra_tce()); // the empty value was read again
    m_admin->ExecSQL("UPDATE CONFIG_QUVA SET VALOR = 'N' WHERE DB = 5");
    EXPECT_TRUE(v->Obriga_fonte_extra_tce()); // a value read stays for the object's life
    // Starts with some text to show that the refusal replaces it.
    QString msg = "x";
    // The extra source check relies on the same cached switch: the database says 'N' by now, yet
    // the refusal still cites the setting.
    EXPECT_FALSE(v->Valida_Fonte_Extra("1", "19", "00", "0", "190", "001", "ficha", msg));
    EXPECT_TRUE(msg.startsWith(QString::fromUtf8("Conforme parametrizado, nas fichas extras")));
}

TEST_P(VerificacoesCadastroTest, NationalCatalogueOf2019IsReadOnce) {
    Cliente(5, "2019", "GO");
    m_admin->ExecSQL("INSERT INTO FONTE_STN (DB, FONTE_STN, NOME) VALUES (5, '1.001.0000', 'Ordinários')");
    m_admin->ExecSQL(
        "INSERT INTO FONTE_STN (DB, FONTE_STN, NOME) VALUES (6, '1.090.0000', 'Outra entidade')");
    auto v = Novo(5);
    // The short code is completed from the catalogue, "1.001" to "1.001.0000". This first lookup
    // also loads the catalogue, which is why the row inserted at the end comes too late.
    EXPECT_EQ(v->RETORNA_FONTE_STN("1.001"), "1.001.0000");
    EXPECT_EQ(v->RETORNA_FONTE_STN("1.090"), ""); // only the entity's catalogue
    // Blank codes come back unchanged, whereas a code missing from the catalogue, such as "1.090"
    // above, turns into an empty string.
    EXPECT_EQ(v->RETORNA_FONTE_STN(""), "");
    EXPECT_EQ(v->RETORNA_FONTE_STN("  "), "  ");
    m_admin->ExecSQL("INSERT INTO FONTE_STN (DB, FONTE_STN, NOME) VALUES (5, '1.002.0000', 'Nova')");
    EXPECT_EQ(v->RETORNA_FONTE_STN("1.002"), ""); // loaded once, later rows unseen
}

TEST_P(VerificacoesCadastroTest, OtherExercisesReturnTheCodeAsGiven) {
    Cliente(5, "2022", "GO");
    // In 2022 no lookup takes place: "1.500" comes back as it went in, where the rules for 2019
    // would answer with a catalogue code or nothing.
    auto v = Novo(5);
    EXPECT_EQ(v->RETORNA_FONTE_STN("1.500"), "1.500");
}

TEST_P(VerificacoesCadastroTest, PasswordNeverInTheErrorOfAFailedConnection) {
    Cliente(5, "2026", "GO");
    TConfigVerificacoesCadastro config = Config();
    // An easily recognised value, so that contains() below cannot match by chance.
    config.Senha = "Pw-9f3k-validador";
    // Two ways to fail: a file that does not exist, and a server address where no connection is
    // expected. The error texts may differ, and the password must be in neither.
    for (const QString &base : {m_arquivo + ".nao-existe", QStringLiteral("127.0.0.1/1:/dados/quva.fdb")}) {
        try {
            TVerificacoesCadastro v("1", base, QString(), false, 5, config);
            ADD_FAILURE() << "no connection expected to " << base.toStdString();
        } catch (const EZuvError &e) {
            EXPECT_FALSE(e.Message().contains(config.Senha)) << e.Message().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, VerificacoesCadastroTest, ::testing::ValuesIn(kBackends), NomeBackend);

// Settings of the validator's database user, from the suite's INI file.
TEST(ConfigVerificacoesCadastroTest, DefaultsAndSettings) {
    TAmbienteQUVA amb;
    // There is no section for the validator here, so the user is the built-in default and the
    // password falls back on the one of the QUVA section.
    amb.EscreverIni({"QUVA|Senha|senha-da-suite"});
    auto padrao = TConfigVerificacoesCadastro::Carregar(*TConfDb::Create(amb.CaminhoIni()));
    EXPECT_EQ(padrao.Usuario, "BHOWJXT7");
    EXPECT_EQ(padrao.Senha, "senha-da-suite");
    EXPECT_EQ(padrao.CNPJEntidadeEspecial, "");

    // Now the validator's own section is there and its password wins over the QUVA one, which is
    // still present.
    amb.EscreverIni({"QUVA|Senha|senha-da-suite", "VERIFICACOES_CADASTRO|Usuario|VALIDADOR",
                     "VERIFICACOES_CADASTRO|Senha|outra",
                     "VERIFICACOES_CADASTRO|CNPJEntidadeEspecial|18.715.391/0001-96"});
    auto lido = TConfigVerificacoesCadastro::Carregar(*TConfDb::Create(amb.CaminhoIni()));
    EXPECT_EQ(lido.Usuario, "VALIDADOR");
    EXPECT_EQ(lido.Senha, "outra");
    EXPECT_EQ(lido.CNPJEntidadeEspecial, "18.715.391/0001-96");
}

// The main data module builds the validator through the registered factory, once.
TEST(VerificacoesCadastroFabricaTest, MainDataModuleBuildsTheValidatorOfItsDatabase) {
    TAmbienteQUVA amb;
    amb.SemearCliente();
    // Sets the special entity and no user, so the checks below find the default user on the
    // connection.
    amb.EscreverIni({"VERIFICACOES_CADASTRO|CNPJEntidadeEspecial|18.715.391/0001-96"});
    auto dm = amb.NovoDM();
    dm->setQUVA_Empresa("3");
    dm->Conexao.Open();
    // The factory is static and outlives this data module, so it is taken out again right after
    // the validator is built.
    TDM::SetFabricaVerificacoesCadastro(&TVerificacoesCadastro::Criar);
    std::shared_ptr<IVerificacoesCadastro> v;
    ASSERT_NO_THROW(v = dm->clVerificacoesCadastro());
    TDM::SetFabricaVerificacoesCadastro({});
    // With the factory gone, the same object can come only from the data module's own copy: it is
    // built on the first call and kept.
    EXPECT_EQ(dm->clVerificacoesCadastro(), v);
    auto *obj = dynamic_cast<TVerificacoesCadastro *>(v.get());
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->Empresa(), "3");
    // The data module passes no entity number, so its database must hold a single client row.
    EXPECT_EQ(obj->FDB(), -1);
    EXPECT_EQ(obj->UF(), "GO");
    EXPECT_EQ(obj->Mexer(), "2026");
    EXPECT_EQ(obj->Conexao().Params().User, "BHOWJXT7");
    EXPECT_EQ(obj->Conexao().Params().CharSet, "WIN1252");
    EXPECT_EQ(obj->Conexao().Params().Database, amb.Arquivo(TSuiteDatabase::Contabil));
    EXPECT_EQ(obj->ConexaoPCASP().Params().Database, amb.Arquivo(TSuiteDatabase::PCASP));
    // The chart-of-accounts connection has its settings but is not opened by construction.
    EXPECT_FALSE(obj->ConexaoPCASP().Connected());
    // a generator reads the link group as its dataset gives it, blanks in front included
    EXPECT_TRUE(v->VERIFICA_GRUPO_VINCULO(" 12"));
    // Blanks in front are dropped in the conversion, so this is judged as group 1 and refused as a
    // group. A blank behind, as in the next line, makes the text no number at all and raises an
    // error.
    EXPECT_FALSE(v->VERIFICA_GRUPO_VINCULO("  1"));
    EXPECT_THROW(v->VERIFICA_GRUPO_VINCULO("12 "), EConvertError);
}

// The standard-chart answer of the chart-of-accounts rules reaches the validator's client state.
TEST(VerificacoesCadastroFabricaTest, TheChartRulesTellWhetherTheStandardChartIsUsed) {
    TAmbienteQUVA amb;
    amb.SemearCliente();
    auto dm = amb.NovoDM();
    dm->Conexao.Open();
    TDM::SetFabricaVerificacoesCadastro(&TVerificacoesCadastro::Criar);
    // up to 2024 RJ keeps the standard chart whatever its row says
    dm->PCASP_OBJ = std::make_shared<TPCASP>("RJ", "2024", std::make_shared<TFakePCASPDataAccess>(), -1);
    auto v = dm->clVerificacoesCadastro();
    TDM::SetFabricaVerificacoesCadastro({});
    auto *obj = dynamic_cast<TVerificacoesCadastro *>(v.get());
    ASSERT_NE(obj, nullptr);
    // Read from the state that the rules work with, so it shows that the answer got through from
    // PCASP_OBJ to the validator.
    EXPECT_TRUE(obj->Regras().Estado().VUtilizaPlanoPadrao);
}

} // namespace
