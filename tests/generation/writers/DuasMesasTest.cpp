// Two desks on one database: one runs a generation, which writes its revenue-deduction repairs (the
// court code and name), while the other edits the same entity's deductions through a dataset and
// applies them. Every round keeps both desks' work: an apply that meets a row the run changed is
// refused with a clear message, keeps its changes and goes through when retried on fresh rows.
#include "foundation/db/FDQuery.h"
#include "generation/writers/MensalFixture.h"
#include "support/ServidorFirebird.h"

#include <QDir>
#include <QMap>

namespace {

// Desk B on each back end; desk A's run on the default one.
class DuasMesasTest : public MensalTestBase, public ::testing::WithParamInterface<TDbBackend> {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        PreparaServidor();
        if (IsSkipped())
            return;
        mesaB = std::make_unique<TFDConnection>();
        mesaB->SetName(QStringLiteral("MesaB"));
        TConnectionParams p = conn->Params();
        p.Backend = GetParam();
        mesaB->SetParams(p);
        mesaB->Open();
    }
    void TearDown() override {
        if (mesaB)
            mesaB->Close();
        MensalTestBase::TearDown();
    }
    // Where both desks meet: the embedded engine's file here, a server in the subclass.
    virtual void PreparaServidor() {}
    // The deduction row of a round, as the database holds it: VALOR|COD_TCE|NOMRE_TCE.
    QString Linha(int ficha) {
        QString out;
        conn->ForEachRow(
            QStringLiteral("SELECT CAST(VALOR AS VARCHAR(20)), COD_TCE, NOMRE_TCE FROM "
                           "RECORC_DEDUCOES WHERE DB = 1 AND FICHA = :F"),
            {{"F", ficha}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                out = r[0].toString() + u'|' + r[1].toString() + u'|' + r[2].toString();
            });
        return out;
    }
    // Desk B's dataset of the entity's deductions, positioned on the round's row.
    std::unique_ptr<TFDQuery> AbreMesaB(int ficha) {
        auto q = std::make_unique<TFDQuery>(mesaB.get());
        q->SetName(QStringLiteral("qrDeducoes"));
        q->SetCachedUpdates(true);
        q->SetSQL(QStringLiteral("SELECT DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE "
                                 "FROM RECORC_DEDUCOES WHERE DB = :DB ORDER BY FICHA"));
        q->ParamByName("DB", 1);
        q->Open();
        EXPECT_TRUE(q->Locate("FICHA", ficha));
        return q;
    }
    void Edita(TFDQuery &q, int ficha, bool nome) {
        EXPECT_TRUE(q.Locate("FICHA", ficha));
        q.Edit();
        if (nome)
            q.FieldByName("NOMRE_TCE").SetAsString(QStringLiteral("NOME DA MESA B %1").arg(ficha));
        else
            q.FieldByName("VALOR").SetAsString(QStringLiteral("%1,25").arg(200 + ficha));
        q.Post();
    }
    void Gera() {
        auto g = NovoMensal();
        ASSERT_TRUE(GeraLoa(*g, {"ISI"}));
    }
    void VinteRodadas();
    std::unique_ptr<TFDConnection> mesaB;
};

void DuasMesasTest::VinteRodadas() {
    const QVariant travaAntes = conn->ExecSQLScalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1");
    int recusadas = 0;
    for (int rodada = 0; rodada < 20; ++rodada) {
        SCOPED_TRACE(rodada);
        const int ficha = 100 + rodada;
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (1, :C, 'RECEITA', :N)",
             {{"C", QStringLiteral("R%1").arg(ficha)},
              {"N", QStringLiteral("RECEITA DO TRIBUNAL %1").arg(ficha)}});
        Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR) VALUES (1, :F, '1711.01.1.1', "
             ":R, "
             "100)",
             {{"F", ficha}, {"R", QStringLiteral("R%1").arg(ficha)}});
        // the run's repair: the court code from the digits 17110111, and the court's name of the revenue
        const QString codigo = QStringLiteral("91711.01.1.1");
        const QString nomeDoRun = QStringLiteral("RECEITA DO TRIBUNAL %1").arg(ficha);
        const bool editaNome = rodada / 4 % 2 == 1; // the name is a field both desks write
        const int ordem = rodada % 4;
        auto q = AbreMesaB(ficha);
        if (ordem == 0) {
            // B applies first, the run comes after
            Edita(*q, ficha, editaNome);
            EXPECT_EQ(q->ApplyUpdates(0), 0);
            Gera();
        } else {
            if (ordem == 1)
                Gera(); // between B's read and its edit
            Edita(*q, ficha, editaNome);
            if (ordem >= 2)
                Gera(); // between B's edit and its apply
            try {
                q->ApplyUpdates(0);
                EXPECT_FALSE(editaNome) << "an apply over the run's change of the same field went through";
            } catch (const EChaveAtualizacao &e) {
                ++recusadas;
                EXPECT_TRUE(editaNome) << e.Message().toStdString();
                EXPECT_TRUE(e.Message().contains("qrDeducoes") || e.Message().contains("RECORC_DEDUCOES"))
                    << e.Message().toStdString();
                EXPECT_GT(q->ChangeCount(), 0) << "the refused changes are kept";
                EXPECT_FALSE(mesaB->InTransaction());
                // retried on fresh rows
                q->CancelUpdates();
                q->Refresh();
                Edita(*q, ficha, editaNome);
                EXPECT_EQ(q->ApplyUpdates(0), 0);
            }
        }
        EXPECT_EQ(q->ChangeCount(), 0);
        const QString nome = editaNome ? QStringLiteral("NOME DA MESA B %1").arg(ficha) : nomeDoRun;
        const QString valor = editaNome ? QStringLiteral("100.00") : QStringLiteral("%1.25").arg(200 + ficha);
        EXPECT_EQ(Linha(ficha), valor + u'|' + codigo + u'|' + nome);
        // no transaction is left open on either desk
        EXPECT_FALSE(conn->InTransaction());
        EXPECT_FALSE(mesaB->InTransaction());
    }
    // the name edited over rows read before the run: rounds 5-7 and 13-15
    EXPECT_EQ(recusadas, 6);
    // no lock is left behind: the entity's journal lock as it was, no row held by either desk
    EXPECT_EQ(conn->ExecSQLScalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"), travaAntes);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID <> "
                                  "CURRENT_CONNECTION AND MON$STATE = 1")
                  .toInt(),
              0);
}

// The run's connection on each back end; the other desk on the default one.
class InstantaneoTest : public MensalTestBase, public ::testing::WithParamInterface<TDbBackend> {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        TConnectionParams p = conn->Params();
        p.Backend = GetParam();
        conn->Close();
        conn->SetParams(p);
        conn->Open();
        outra = dbs.Connect(TSuiteDatabase::Contabil);
        outra->Open();
    }
    void TearDown() override {
        if (outra)
            outra->Close();
        MensalTestBase::TearDown();
    }
    QMap<QString, QByteArray> Arquivos() const {
        QMap<QString, QByteArray> out;
        for (const QString &n : QDir(Pasta()).entryList({"*.TXT", "*.txt"}, QDir::Files))
            out.insert(n, LeArquivo(Pasta() + n));
        return out;
    }
    std::unique_ptr<TFDConnection> outra;
};

TEST_P(InstantaneoTest, ADeskCommittingMidRunShowsInNoneOfTheRunsFiles) {
    const QStringList arquivos{"IDE", "ORGAO", "UOC", "ISI"};
    {
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, arquivos));
    }
    const QMap<QString, QByteArray> antes = Arquivos();
    ASSERT_EQ(antes.size(), arquivos.size());
    // the other desk renames the entity, its unit and the client record once the first file has begun
    QStringList vistos;
    progresso.AoChamar = [&](const QString &c) {
        if (!c.startsWith("IniciarArquivo"))
            return;
        if (vistos.isEmpty()) {
            outra->ExecSQL("UPDATE TABEMPRESA SET NOME = 'PREFEITURA RENOMEADA' WHERE EMPRESA = 1");
            outra->ExecSQL("UPDATE TABUNIDADE SET NOME = 'UNIDADE RENOMEADA'");
            outra->ExecSQL("UPDATE CADCLI SET CGC = '11222333000181'");
        }
        vistos << conn->ExecSQLScalar("SELECT RDB$GET_CONTEXT('SYSTEM', 'ISOLATION_LEVEL') FROM RDB$DATABASE")
                      .toString();
    };
    {
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, arquivos));
    }
    progresso.AoChamar = nullptr;
    EXPECT_EQ(vistos, QStringList(arquivos.size(), QStringLiteral("SNAPSHOT")));
    EXPECT_EQ(Arquivos(), antes);
    EXPECT_FALSE(conn->InTransaction());
    // the desk's work was committed: the next run shows it
    {
        auto g = NovoMensal();
        ASSERT_TRUE(GeraMensal(*g, arquivos));
    }
    EXPECT_NE(Arquivos(), antes);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, InstantaneoTest, ::testing::ValuesIn(kBackends),
                         [](const auto &i) { return i.param == TDbBackend::Soci ? "Soci" : "QtSql"; });

TEST_P(DuasMesasTest, TwentyRoundsLoseNoUpdateOfEitherDesk) {
    VinteRodadas();
}

// Both desks through a real server of the test's own.
class DuasMesasServidorTest : public DuasMesasTest {
protected:
    void PreparaServidor() override {
        ZUV_REQUER_SERVIDOR(servidor);
        const QString caminho = conn->Params().Database;
        conn->Close();
        conn->SetParams(servidor.Parametros(caminho));
        conn->Open();
    }
    void TearDown() override {
        DuasMesasTest::TearDown();
        conn->Close();
    }
    TServidorFirebird servidor;
};

TEST_P(DuasMesasServidorTest, TwentyRoundsLoseNoUpdateOfEitherDesk) {
    VinteRodadas();
}

INSTANTIATE_TEST_SUITE_P(BackEnds, DuasMesasTest, ::testing::ValuesIn(kBackends),
                         [](const auto &i) { return i.param == TDbBackend::Soci ? "Soci" : "QtSql"; });
INSTANTIATE_TEST_SUITE_P(BackEnds, DuasMesasServidorTest, ::testing::ValuesIn(kBackends),
                         [](const auto &i) { return i.param == TDbBackend::Soci ? "Soci" : "QtSql"; });

} // namespace
