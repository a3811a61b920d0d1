// The rules object on the suite's databases: the monthly movement probes, the default data access over
// the main data module's connections, the process-wide object and the start-up's one.
#include "chart_of_accounts/PCASPDataQUVA.h"
#include "chart_of_accounts/PcaspObj.h"
#include "chart_of_accounts/TPCASP.h"
#include "foundation/core/CoreFixtures.h"
#include "shell/ServicosPrincipalQUVA.h"

#include <gtest/gtest.h>

namespace {
// On both query back ends.
class MovimentoMes : public ::testing::TestWithParam<TDbBackend> {
protected:
    // The base is seeded before either connection opens, and both connections stay open for the
    // whole test so every rules object built in it shares them.
    void SetUp() override {
        m_amb.SemearCliente();
        m_c = m_amb.Conectar();
        m_pcasp = m_amb.Conectar(TSuiteDatabase::PCASP);
    }
    // Builds a new rules object on each call, so an answer cannot come from state kept by an
    // earlier one and rows written between two calls are taken into account. The object gets raw
    // pointers to the fixture's connections and must not outlive them. The default of -1 names no
    // database; tests that tell databases apart pass 1 or 2.
    std::unique_ptr<TPCASP> Regras(int db = -1) {
        return std::make_unique<TPCASP>(QStringLiteral("GO"), QStringLiteral("2026"),
                                        std::make_shared<TPCASPDataQUVA>(m_c.get(), m_pcasp.get()), db);
    }
    void Exec(const QString &sql) { m_c->ExecSQL(sql); }
    // Writes budget record 1 of database 1. The entity stands on this record and not on the
    // commitment, so a commitment written by Despes belongs to an entity only through the FICHA it
    // shares with this row.
    void Desdis(int empresa = 1) {
        Exec(QStringLiteral(
                 "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (1, 1, 1, %1, 'N')")
                 .arg(empresa));
    }
    // The commitment is charged to record 1, so a test calls Desdis first, or writes its own
    // DESDIS row, for the entity to be known. The date is ISO text, as in 2026-03-05.
    void Despes(const char *data) {
        Exec(QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM) VALUES (1, 1, 1, "
                            "1, '%1', 100)")
                 .arg(QLatin1String(data)));
    }
    // A journal entry takes three rows: the account with its entity, the account's detail, and the
    // dated ORDCAI line. Only the last has a date and only the first has an entity, so the probe
    // has to join them through CONTA and CONTAD.
    void Lancamento(const char *data) {
        Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, 'C1', 1)"));
        Exec(QStringLiteral(
            "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD) VALUES (1, 1, 'C1', 1)"));
        Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (1, 1, "
                            "'C1', 1, '%1', 10, 0)")
                 .arg(QLatin1String(data)));
    }

    // Declared before the connections because members are destroyed in reverse order: the
    // connections go first and the environment they came from goes last. GoogleTest sets the
    // parameter before it constructs the fixture, so GetParam can be used here.
    TAmbienteQUVA m_amb{GetParam()};
    std::unique_ptr<TFDConnection> m_c, m_pcasp;
};

// The baseline for the tests below: with only the seeded data the probes find nothing, with or
// without an entity, so a later true comes from the rows that the test itself writes.
TEST_P(MovimentoMes, NothingMovedInAnEmptyMonth) {
    EXPECT_FALSE(Regras()->ExisteMovimentoMes(3, QStringLiteral("1")));
    EXPECT_FALSE(Regras()->ExisteMovimentoMes(3, QString()));
}

TEST_P(MovimentoMes, JournalEntryOfTheMonth) {
    Lancamento("2026-03-10");
    // Each of the two refusals below differs from this call in one argument, first the entity and
    // then the month, so each filter is shown on its own.
    EXPECT_TRUE(Regras()->ExisteMovimentoMes(3, QStringLiteral("1")));
    EXPECT_FALSE(Regras()->ExisteMovimentoMes(3, QStringLiteral("2")));
    EXPECT_FALSE(Regras()->ExisteMovimentoMes(4, QStringLiteral("1")));
}

TEST_P(MovimentoMes, JournalEntryCountsOnlyInItsOwnMonth) {
    Lancamento("2026-03-10");
    // Both neighbours are needed: a probe that accumulated up to the month would answer true for
    // April, and one open towards the end of the year would answer true for February. The month is
    // streamed as int because quint8 would print as a character.
    for (quint8 mes : {quint8(2), quint8(4)})
        EXPECT_FALSE(Regras()->ExisteMovimentoMes(mes, QStringLiteral("1"))) << int(mes);
}

// January's window starts after the exercise's first day: an entry of 2026-01-01 is left out and
// one of 2026-01-02 is counted.
TEST_P(MovimentoMes, EntryOnTheFirstDayOfTheExerciseDoesNotCount) {
    Lancamento("2026-01-01");
    EXPECT_FALSE(Regras()->ExisteMovimentoMes(1, QStringLiteral("1")));
    // Moves the same entry by one day, so nothing but the date can explain the changed answer.
    Exec(QStringLiteral("UPDATE ORDCAI SET DTLAN = '2026-01-02'"));
    EXPECT_TRUE(Regras()->ExisteMovimentoMes(1, QStringLiteral("1")));
}

TEST_P(MovimentoMes, Commitment) {
    Desdis();
    Despes("2026-03-05");
    // The commitment reaches entity 1 through its budget record, which is why the same row says
    // nothing for entity 2.
    EXPECT_TRUE(Regras()->ExisteMovimentoMes(3, QStringLiteral("1")));
    EXPECT_FALSE(Regras()->ExisteMovimentoMes(3, QStringLiteral("2")));
    // Extra-budget records do not count.
    Exec(QStringLiteral("UPDATE DESDIS SET EXTRA = 'S'"));
    // The commitment row has not changed since the true answer above; it drops out only because of
    // the flag on the record it is charged to.
    EXPECT_FALSE(Regras()->ExisteMovimentoMes(3, QStringLiteral("1")));
}

TEST_P(MovimentoMes, SettlementOfAnEarlierCommitment) {
    Desdis();
    // Dated in January so that the commitment itself is no movement of March and the true answer
    // can come only from the settlement. The VIEWLIQ row has no FICHA: it leads to the commitment
    // by PKEMP, and from there to the record and its entity.
    Despes("2026-01-05");
    Exec(QStringLiteral(
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 1, 1, '2026-03-07', 50)"));
    EXPECT_TRUE(Regras()->ExisteMovimentoMes(3, QStringLiteral("1")));
}

// The annulment names its budget record directly by FICHA, so it counts without any DESPES row in
// the base.
TEST_P(MovimentoMes, CommitmentAnnulment) {
    Desdis();
    Exec(QStringLiteral(
        "INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 1, 1, '2026-03-09', 10)"));
    EXPECT_TRUE(Regras()->ExisteMovimentoMes(3, QStringLiteral("1")));
}

// Revenue has its own pair of tables: the RECALP entry carries the date and the RECDIS record
// carries the entity, joined by FICHA.
TEST_P(MovimentoMes, BudgetRevenueEntry) {
    Exec(
        QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA) VALUES (1, 1, 1, 1, 'N')"));
    Exec(QStringLiteral(
        "INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 1, 1, '2026-03-09', 10)"));
    EXPECT_TRUE(Regras()->ExisteMovimentoMes(3, QStringLiteral("1")));
    EXPECT_FALSE(Regras()->ExisteMovimentoMes(3, QStringLiteral("2")));
}

// A matching commitment exists in March, so if the quoted condition were read as SQL it would hold
// for that row and the answer would be true. False shows that the whole text was taken as an
// entity code, which no row has.
TEST_P(MovimentoMes, SplicedEntityFindsNothingAndRaisesNothing) {
    Desdis();
    Despes("2026-03-05");
    // Starts as true so that a call that throws, and therefore assigns nothing, also fails the
    // last check.
    bool resposta = true;
    EXPECT_NO_THROW(resposta = Regras()->ExisteMovimentoMes(3, QStringLiteral("1' OR '1'='1")));
    EXPECT_FALSE(resposta);
}

// Month 0 asks for the opening, which looks at the entity register and not at movements. An entity
// with neither a start nor an end date counts as active.
TEST_P(MovimentoMes, OpeningNeedsAnEntityActiveOnTheFirstDay) {
    Exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 1, 'Prefeitura')"));
    EXPECT_TRUE(Regras()->ExisteMovimentoMes(0, QStringLiteral("1")));
    EXPECT_FALSE(Regras()->ExisteMovimentoMes(0, QStringLiteral("2")));
    // Starting on February 1 is after the exercise's first day, so the entity has no opening. The
    // empty entity text widens the question beyond one code, and still nothing qualifies.
    Exec(QStringLiteral("UPDATE TABEMPRESA SET DATA_INICIO = '2026-02-01'"));
    EXPECT_FALSE(Regras()->ExisteMovimentoMes(0, QString()));
    // The start date is cleared in the same statement so that the flag alone can be what excludes
    // the entity.
    Exec(QStringLiteral("UPDATE TABEMPRESA SET DATA_INICIO = NULL, ABERTURA_DIARIO = 'N'"));
    EXPECT_FALSE(Regras()->ExisteMovimentoMes(0, QString()));
}

// Each probe counts its movement in the month of its own date only, not in the months around it.
TEST_P(MovimentoMes, CommitmentsAndSettlementsCountOnlyInTheirOwnMonth) {
    Desdis();
    Despes("2026-03-05");
    for (quint8 mes : {quint8(2), quint8(4)})
        EXPECT_FALSE(Regras()->ExisteMovimentoMes(mes, QStringLiteral("1"))) << int(mes);
    // Moves the commitment to January, which leaves the settlement as the only movement near
    // March.
    Exec(QStringLiteral("UPDATE DESPES SET DATAE = '2026-01-05'"));
    Exec(QStringLiteral(
        "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 1, 1, '2026-03-07', 50)"));
    // Checked before the neighbouring months: without this true answer, the two refusals that
    // follow could also mean that the settlement was never found.
    EXPECT_TRUE(Regras()->ExisteMovimentoMes(3, QStringLiteral("1")));
    for (quint8 mes : {quint8(2), quint8(4)})
        EXPECT_FALSE(Regras()->ExisteMovimentoMes(mes, QStringLiteral("1"))) << int(mes);
}

// The opening counts an entity whose activity begins or ends on the exercise's first day itself.
TEST_P(MovimentoMes, OpeningCountsAnEntityThatBeginsOrEndsOnTheFirstDay) {
    // Both limits are inclusive. A start on 2026-01-01 counts, an end on 2026-01-01 counts, and an
    // end on 2025-12-31, one day earlier, does not.
    Exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, DATA_INICIO) VALUES (1, 1, 'Prefeitura', "
                        "'2026-01-01')"));
    EXPECT_TRUE(Regras()->ExisteMovimentoMes(0, QStringLiteral("1")));
    Exec(QStringLiteral("UPDATE TABEMPRESA SET DATA_INICIO = NULL, DATA_EXT = '2026-01-01'"));
    EXPECT_TRUE(Regras()->ExisteMovimentoMes(0, QStringLiteral("1")));
    Exec(QStringLiteral("UPDATE TABEMPRESA SET DATA_EXT = '2025-12-31'"));
    EXPECT_FALSE(Regras()->ExisteMovimentoMes(0, QStringLiteral("1")));
}

// Entity 1 exists here only in database 2, so the two calls differ in nothing but the database
// number given to the rules object.
TEST_P(MovimentoMes, EntityOfTheObjectKeepsOtherEntitiesRowsOut) {
    Exec(
        QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (2, 1, 1, 1, 'N')"));
    Despes("2026-03-05");
    // Despes writes into database 1; the row is moved so that it lies beside its budget record in
    // database 2.
    Exec(QStringLiteral("UPDATE DESPES SET DB = 2"));
    EXPECT_FALSE(Regras(1)->ExisteMovimentoMes(3, QStringLiteral("1")));
    EXPECT_TRUE(Regras(2)->ExisteMovimentoMes(3, QStringLiteral("1")));
}

// Each probe's movement lies in database 1 under entity 1; database 2 holds registers under the same
// account, record or commitment numbers for entity 2. Database 1's entity 2 moved nothing.
TEST_P(MovimentoMes, ProbesReadTheRegistersOfTheMovementsOwnDatabase) {
    // The rows are inserted in the order given, each as a complete statement; the name appears in
    // the failure message.
    struct Caso {
        const char *nome;
        std::vector<const char *> linhas;
    };
    // If a join matched by number alone, the movement of database 1 would also pair with the
    // register of database 2 and be reported for entity 2. A settlement goes through two joins, so
    // it has two cases. In the second, database 2 has commitment 1 on record 5, a number that
    // database 1 lacks, so entity 2 can be reached only by taking the wrong database's commitment.
    const Caso casos[] = {
        {"journal entry",
         {"INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (1, 1, 'C1', 1)",
          "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD) VALUES (1, 1, 'C1', 1)",
          "INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) "
          "VALUES (1, 1, 'C1', 1, '2026-03-10', 10, 0)",
          "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA) VALUES (2, 2, 'C1', 2)",
          "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, CONTA, CONTAD) VALUES (2, 2, 'C1', 1)"}},
        {"commitment",
         {"INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (1, 1, 1, 1, 'N')",
          "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM) VALUES (1, 1, 1, 1, '2026-03-05', "
          "100)",
          "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (2, 2, 1, 2, 'N')"}},
        {"settlement, the other database's record",
         {"INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (1, 1, 1, 1, 'N')",
          "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM) VALUES (1, 1, 1, 1, '2026-01-05', "
          "100)",
          "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 1, 1, '2026-03-07', 50)",
          "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (2, 2, 1, 2, 'N')"}},
        {"settlement, the other database's commitment",
         {"INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (1, 1, 1, 1, 'N')",
          "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM) VALUES (1, 1, 1, 1, '2026-01-05', "
          "100)",
          "INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 1, 1, '2026-03-07', 50)",
          "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, DATAE, VADEM) VALUES (2, 2, 1, 5, '2026-01-05', "
          "100)",
          "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (2, 2, 5, 2, 'N')"}},
        {"commitment annulment",
         {"INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (1, 1, 1, 1, 'N')",
          "INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 1, 1, '2026-03-09', 10)",
          "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (2, 2, 1, 2, 'N')"}},
        {"budget revenue entry",
         {"INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA) VALUES (1, 1, 1, 1, 'N')",
          "INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, 1, 1, '2026-03-09', 10)",
          "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, EMPRESA, EXTRA) VALUES (2, 2, 1, 2, 'N')"}},
    };
    // Lists every table the cases write to. The cases reuse the same keys and dates, so a row left
    // from one case could answer for the probe of the next.
    const char *tabelas[] = {"ORDCAI", "DESCON_DETALHE", "DESCON", "VIEWLIQ", "DESALD",
                             "DESPES", "DESDIS",         "RECALP", "RECDIS"};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char *t : tabelas)
            Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        for (const char *l : c.linhas)
            Exec(QString::fromUtf8(l));
        // The true answer proves that the case's movement is found at all; only then does the
        // refusal for entity 2 say anything about the joins.
        EXPECT_TRUE(Regras(1)->ExisteMovimentoMes(3, QStringLiteral("1")));
        EXPECT_FALSE(Regras(1)->ExisteMovimentoMes(3, QStringLiteral("2")));
    }
}

TEST_P(MovimentoMes, SpecialEntityOfMinasGeraisIsASetting) {
    // The client already has the state and the CGC that the setting will name, so the first answer
    // shows that these two alone do not make it a special entity.
    Exec(QStringLiteral("UPDATE CADCLI SET EST = 'MG', CGC = '12345678/0001-90'"));
    // Builds the object anew on each call, so the second call sees the setting inserted after the
    // first.
    auto regras = [&] {
        return TPCASP(QStringLiteral("MG"), QStringLiteral("2017"),
                      std::make_shared<TPCASPDataQUVA>(m_c.get(), m_pcasp.get()), 1)
            .FiltroFonte();
    };
    EXPECT_TRUE(regras().startsWith(QStringLiteral("SUBSTRING")));
    Exec(QStringLiteral("INSERT INTO CONFIG_QUVA (DB, MODULO, PARAMETRO, VALOR) "
                        "VALUES (1, 'PCASP', 'CNPJEntidadeEspecial', '12345678/0001-90')"));
    EXPECT_EQ(regras(), QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo "));
}

INSTANTIATE_TEST_SUITE_P(Backends, MovimentoMes, ::testing::ValuesIn(kBackends), NomeBackend);

// The main data module's connections as the default data access uses them.
class DadosPadrao : public ::testing::Test {
protected:
    // The counters are attached once the data module exists, so they count the openings that the
    // test causes. The process-wide object is released last, so that one left by an earlier test
    // cannot answer in this one.
    void SetUp() override {
        m_amb.SemearCliente();
        // The tests run as GO in 2026, after this row's initial exercise of 2018, and the row
        // chooses the standard tables for revenue, expense and plan. The SP answers expected below
        // come from it.
        m_amb.Conectar(TSuiteDatabase::PCASP)
            ->ExecSQL(QStringLiteral(
                "INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
                "UTILIZA_PLANO_PADRAO, EXERC_INICIAL) VALUES ('GO', 'S', 'S', 'S', '2018')"));
        m_dm = m_amb.NovoDM();
        // Connected tells only the present state; the counters also show that a connection was
        // opened and closed again in between.
        m_dm->Conexao.AddAfterConnect([this](TFDConnection &) { ++m_conexoes; });
        m_dm->ConexaoPCASP.AddAfterConnect([this](TFDConnection &) { ++m_conexoesPCASP; });
        PcaspObj::Liberar();
    }
    // Runs before the members are destroyed, so the rules object is released while the data module
    // still exists. The factory is static and would otherwise stay set for the tests that follow.
    void TearDown() override {
        PcaspObj::Liberar();
        TServicosPrincipalQUVA::SetFabricaPCASP({});
    }

    TAmbienteQUVA m_amb;
    std::unique_ptr<TDM> m_dm;
    int m_conexoes = 0, m_conexoesPCASP = 0;
};

TEST_F(DadosPadrao, CreationLeavesBothConnectionsClosedAndTheNextQueryReconnects) {
    // Built without connections, the data access uses those of the main data module. Each is
    // opened once during the construction and closed again before it returns.
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), std::make_shared<TPCASPDataQUVA>(), -1);
    EXPECT_EQ(m_conexoes, 1);
    EXPECT_EQ(m_conexoesPCASP, 1);
    EXPECT_FALSE(m_dm->Conexao.Connected());
    EXPECT_FALSE(m_dm->ConexaoPCASP.Connected());
    EXPECT_EQ(r.UF_PLANO(), QStringLiteral("SP")); // GO's row: standard tables
    EXPECT_TRUE(r.UtilizaPCASP());
    EXPECT_TRUE(m_dm->ConexaoPCASP.Connected());
    // The two questions above cost one reopening between them: the count goes from 1 to 2, not 3.
    // The main connection is untouched until the movement probe needs it.
    EXPECT_EQ(m_conexoesPCASP, 2);
    r.ExisteMovimentoMes(3, QString());
    EXPECT_EQ(m_conexoes, 2);
}

// Closing the connection would end the caller's transaction, so the constructor must leave this
// one open. The PCASP connection has no transaction and is closed as usual.
TEST_F(DadosPadrao, OpenTransactionOnTheMainConnectionStaysOpenAndUncommitted) {
    m_dm->Conexao.Open();
    m_dm->Conexao.StartTransaction();
    m_dm->Conexao.ExecSQL(
        QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 9, 'Pendente')"));
    TPCASP r(QStringLiteral("GO"), QStringLiteral("2026"), std::make_shared<TPCASPDataQUVA>(), -1);
    EXPECT_TRUE(m_dm->Conexao.Connected());
    EXPECT_TRUE(m_dm->Conexao.InTransaction());
    EXPECT_FALSE(m_dm->ConexaoPCASP.Connected());
    m_dm->Conexao.Rollback();
    // Read through another connection after the rollback: had the constructor committed the
    // pending row, the rollback could not have removed it and the count would be 1.
    auto outra = m_amb.Conectar();
    EXPECT_EQ(
        outra->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA = 9")).toInt(), 0);
}

TEST_F(DadosPadrao, ProcessWideObjectIsMadeOnceWithTheClientEntity) {
    std::shared_ptr<IPCASP> a = PcaspObj::getInstance();
    ASSERT_TRUE(a);
    EXPECT_FALSE(m_dm->Conexao.Connected());
    EXPECT_FALSE(m_dm->ConexaoPCASP.Connected());
    // Taken after the first call, whose creation does open connections, so the comparison covers
    // the second call alone.
    const int conexoes = m_conexoes + m_conexoesPCASP;
    EXPECT_EQ(PcaspObj::getInstance(), a);
    EXPECT_EQ(m_conexoes + m_conexoesPCASP, conexoes); // no query ran
    EXPECT_FALSE(m_dm->Conexao.Connected());
}

TEST_F(DadosPadrao, FailedCreationIsTriedAgainOnTheNextCall) {
    // Two client records and no entity structure: the entity is -1 and cannot be told.
    m_amb.SemearCliente(100);
    {
        // The inner block ends this connection before the data module reads the client again.
        auto c = m_amb.Conectar();
        c->ExecSQL(QStringLiteral("INSERT INTO CADCLI (DB, MEXER, EST, CGC) VALUES (2, '2026', 'GO', '2')"));
        c->ExecSQL(QStringLiteral("UPDATE CADCLI SET CGC = '1' WHERE DB = 1"));
    }
    m_dm->LerCliente();
    try {
        PcaspObj::getInstance();
        FAIL();
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"));
    }
    // With one client record left the entity can be told. The next call succeeds without any
    // release in between, so the failed attempt left nothing behind that blocks a new one.
    m_amb.Conectar()->ExecSQL(QStringLiteral("DELETE FROM CADCLI WHERE DB = 2"));
    EXPECT_TRUE(PcaspObj::getInstance());
}

TEST_F(DadosPadrao, StartUpStoresTheRulesWithTheClientEntity) {
    // Two client records with the entity structure: the client record's entity makes it work.
    m_amb.Conectar()->ExecSQL(
        QStringLiteral("INSERT INTO CADCLI (DB, MEXER, EST, CGC) VALUES (2, '2026', 'GO', '2')"));
    // The factory has to be set before CriarRegrasPCASP runs, since that call uses it to make the
    // object stored in the data module.
    TServicosPrincipalQUVA::SetFabricaPCASP(CriarRegrasPCASPInicio);
    TServicosPrincipalQUVA servicos(*m_dm);
    servicos.CriarRegrasPCASP(servicos.LerCliente());
    ASSERT_TRUE(m_dm->PCASP_OBJ);
    EXPECT_TRUE(UsaEstruturaPCASP2018());
    EXPECT_EQ(m_dm->PCASP_OBJ->UF_RECEITA(), QStringLiteral("SP"));
}

TEST_F(DadosPadrao, EstruturaWithoutRulesObjectRaises) {
    // UsaEstruturaPCASP2018 answers from the object stored in the data module; when there is none
    // it raises instead of answering false.
    m_dm->PCASP_OBJ.reset();
    EXPECT_THROW(UsaEstruturaPCASP2018(), EZuvError);
}
} // namespace
