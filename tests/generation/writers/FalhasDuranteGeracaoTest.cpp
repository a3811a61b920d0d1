// Faults in the middle of a planning or monthly run: the database server stopping, the output
// folder filling up. The run ends with the error, the file being written and the previous archive
// stay as they were, nothing temporary is left and no success is announced.
#include "generation/support/ServidorParado.h"
#include "generation/writers/MensalFixture.h"
#include "support/ServidorFirebird.h"

#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>

#include <sys/mount.h>

namespace {

// Every file of the folder (hidden ones too) with its bytes.
QMap<QString, QByteArray> Conteudo(const QString &pasta) {
    QMap<QString, QByteArray> out;
    for (const QString &n : QDir(pasta).entryList(QDir::Files | QDir::Hidden))
        out.insert(n, LeArquivo(pasta + n));
    return out;
}

class FalhasDuranteGeracaoTest : public MensalTestBase {
protected:
    // A first complete run with its archive, so the faulty run has something to keep.
    void RunAnterior(const QString &tipo, const QStringList &arquivos) {
        auto g = NovoMensal();
        ASSERT_TRUE(Gera(*g, tipo, arquivos, true));
        ASSERT_EQ(QDir(Pasta()).entryList({"*.zip"}, QDir::Files).size(), 1);
        anterior = Conteudo(Pasta());
        dialogos->Clear();
        progresso.Chamadas.clear();
        // a deduction the faulty run repairs (its court code and name) before it writes any file
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (1, 'R9', 'RECEITA', 'RECEITA DO "
             "TRIBUNAL')");
        Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF) VALUES (1, 9, '1711.01.1.1', 'R9')");
    }
    // Read through another attachment: the run's repair is whole (both of its columns).
    virtual std::unique_ptr<TFDConnection> OutraConexao() { return dbs.Connect(TSuiteDatabase::Contabil); }
    void ConfereBanco() {
        auto outra = OutraConexao();
        outra->Open();
        QString linha;
        outra->ForEachRow(
            "SELECT COD_TCE, NOMRE_TCE FROM RECORC_DEDUCOES WHERE DB = 1 AND FICHA = 9", {},
            [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) { linha = r[0].toString() + u'|' + r[1].toString(); });
        EXPECT_EQ(linha, "91711.01.1.1|RECEITA DO TRIBUNAL");
    }
    bool Gera(TDmArqs_2026 &g, const QString &tipo, const QStringList &arquivos, bool zipar) {
        QStringList lista;
        for (const QString &a : arquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        return g.Gera_arquivos(tipo, "1", Pasta(), tipo == u"LOA" ? QString() : QStringLiteral("03 - MARÇO"),
                               zipar, true, lista);
    }
    // The message of the run's failure (empty when it did not raise).
    QString Falha(const QString &tipo, const QStringList &arquivos) {
        auto g = NovoMensal();
        try {
            Gera(*g, tipo, arquivos, true);
        } catch (const EZuvError &e) {
            return e.Message();
        }
        return QString();
    }
    // The file started last, and whether any file was reported complete after it started.
    std::pair<QString, bool> UltimoIniciado() const {
        const int i = int(progresso.Chamadas.lastIndexOf(QRegularExpression("IniciarArquivo\\(.*")));
        if (i < 0)
            return {QString(), false};
        bool concluido = false;
        for (const QString &c : progresso.Chamadas.mid(i + 1))
            concluido |= c.startsWith("ConcluirArquivo");
        const QString &c = progresso.Chamadas[i];
        return {c.mid(15, c.size() - 16), concluido};
    }
    // What the fault may change: the files that were completed before it (each whole), nothing else.
    void ConferePasta(const QString &emCurso) {
        const QMap<QString, QByteArray> depois = Conteudo(Pasta());
        for (const QString &n : depois.keys())
            EXPECT_TRUE(anterior.contains(n)) << "arquivo novo deixado na pasta: " << n.toStdString();
        for (auto it = anterior.cbegin(); it != anterior.cend(); ++it) {
            EXPECT_TRUE(depois.contains(it.key())) << it.key().toStdString();
            if (it.key().endsWith(".zip") || it.key() == emCurso) {
                EXPECT_EQ(depois.value(it.key()), it.value()) << it.key().toStdString();
            }
        }
        for (const QString &c : Textos())
            EXPECT_FALSE(c.contains("Sucesso")) << c.toStdString();
    }
    // The run's error names the file and says the database was lost.
    static void ConfereMensagem(const QString &msg, const QString &arquivo) {
        EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro ao gerar o arquivo \"%1\"").arg(arquivo)))
            << msg.toStdString();
        // the run reads in one transaction: the loss ends it, and nothing of it is kept
        EXPECT_TRUE(msg.contains(QStringLiteral("com o banco de dados foi perdida durante a transação; nada "
                                                "dela foi gravado")) ||
                    msg.contains(QStringLiteral("Não foi possível conectar ao banco de dados")))
            << msg.toStdString();
    }
    // The server stops (`para`) while the second file of a planning run is being read; `volta` brings it
    // back to read the database afterwards.
    void ParaNoPlanejamento(const std::function<void()> &para, const std::function<bool()> &parado,
                            const std::function<void()> &volta) {
        const QStringList arquivos{"ISI", "IDE", "ORGAO", "UOC"};
        RunAnterior("LOA", arquivos);
        progresso.AoChamar = [&](const QString &c) {
            if (c.startsWith("IniciarArquivo") && !c.contains("ISI") && !parado())
                para();
        };
        const QString msg = Falha("LOA", arquivos);
        ASSERT_TRUE(parado());
        const auto [emCurso, concluido] = UltimoIniciado();
        EXPECT_EQ(emCurso, "IDE.TXT");
        EXPECT_FALSE(concluido);
        ConfereMensagem(msg, emCurso);
        ConferePasta(emCurso);
        volta();
        ConfereBanco();
    }
    // The same in a monthly run, at the start of its second file.
    void ParaNoMensal(const std::function<void()> &para, const std::function<bool()> &parado,
                      const std::function<void()> &volta) {
        const QStringList arquivos{"IDE", "ORGAO", "UOC", "ISI"};
        RunAnterior("MENSAL", arquivos);
        progresso.AoChamar = [&](const QString &c) {
            if (c.startsWith("IniciarArquivo(ORGAO") && !parado())
                para();
        };
        const QString msg = Falha("MENSAL", arquivos);
        ASSERT_TRUE(parado());
        const auto [emCurso, concluido] = UltimoIniciado();
        EXPECT_TRUE(emCurso.startsWith("ORGAO")) << emCurso.toStdString();
        EXPECT_FALSE(concluido);
        ConfereMensagem(msg, emCurso);
        ConferePasta(emCurso);
        volta();
        ConfereBanco();
    }
    QMap<QString, QByteArray> anterior;
};

// The run's connection on each back end.
class FalhasPorBackEndTest : public FalhasDuranteGeracaoTest,
                             public ::testing::WithParamInterface<TDbBackend> {
protected:
    void SetUp() override {
        FalhasDuranteGeracaoTest::SetUp();
        if (GetParam() != conn->Backend()) {
            TConnectionParams p = conn->Params();
            p.Backend = GetParam();
            conn->Close();
            conn->SetParams(p);
            conn->Open();
        }
    }
};

// The server stops while the second file of the run is being read (its attachment shut down, every
// reconnection refused).
using ServidorParadoTest = FalhasPorBackEndTest;

TEST_P(ServidorParadoTest, APlanningRunEndsWithTheErrorAndKeepsTheLastFilesAndArchive) {
    TServidorParado servidor(*conn);
    ParaNoPlanejamento([&] { servidor.Para(); }, [&] { return servidor.Parado(); }, [] {});
}

TEST_P(ServidorParadoTest, AMonthlyRunEndsWithTheErrorAndKeepsTheLastFilesAndArchive) {
    TServidorParado servidor(*conn);
    ParaNoMensal([&] { servidor.Para(); }, [&] { return servidor.Parado(); }, [] {});
}

// The same on a real server of the test's own, killed in the middle of the run and started again
// to read what it kept.
class ServidorRealParadoTest : public FalhasDuranteGeracaoTest,
                               public ::testing::WithParamInterface<TDbBackend> {
protected:
    void SetUp() override {
        FalhasDuranteGeracaoTest::SetUp();
        ZUV_REQUER_SERVIDOR(servidor);
        m_caminho = conn->Params().Database;
        conn->Close();
        conn->SetParams(servidor.Parametros(m_caminho, GetParam()));
        conn->Open();
    }
    void TearDown() override {
        if (servidor.Rodando())
            conn->Close();
        FalhasDuranteGeracaoTest::TearDown();
    }
    std::unique_ptr<TFDConnection> OutraConexao() override {
        auto c = std::make_unique<TFDConnection>();
        c->SetParams(servidor.Parametros(m_caminho));
        return c;
    }
    void Mata() { servidor.Mata(); }
    bool Parado() const { return !servidor.Rodando(); }
    void Volta() { ASSERT_TRUE(servidor.Reinicia()) << servidor.Motivo().toStdString(); }
    TServidorFirebird servidor;
    QString m_caminho;
};

TEST_P(ServidorRealParadoTest, APlanningRunEndsWithTheErrorAndKeepsTheLastFilesAndArchive) {
    ParaNoPlanejamento([&] { Mata(); }, [&] { return Parado(); }, [&] { Volta(); });
}

TEST_P(ServidorRealParadoTest, AMonthlyRunEndsWithTheErrorAndKeepsTheLastFilesAndArchive) {
    ParaNoMensal([&] { Mata(); }, [&] { return Parado(); }, [&] { Volta(); });
}

// The output folder is a small file system of its own that the run fills up.
class DiscoCheioTest : public FalhasPorBackEndTest {
protected:
    void SetUp() override {
        FalhasPorBackEndTest::SetUp();
        if (::geteuid() != 0 ||
            ::mount("tmpfs", QFile::encodeName(m_saida.path()).constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "sem permissão para montar uma pasta pequena (tmpfs)";
        m_montado = true;
    }
    void TearDown() override {
        if (m_montado)
            ::umount2(QFile::encodeName(m_saida.path()).constData(), MNT_DETACH);
        FalhasPorBackEndTest::TearDown();
    }
    bool m_montado = false;
};

TEST_P(DiscoCheioTest, AFullDiskEndsTheRunSayingSoAndKeepsTheLastFilesAndArchive) {
    // a previous run whose files fit, then the folder filled up to its last byte
    RunAnterior("LOA", {"ISI", "IDE"});
    {
        QFile enche(Pasta() + "enche.bin");
        ASSERT_TRUE(enche.open(QIODevice::WriteOnly));
        const QByteArray bloco(512, 'x');
        while (enche.write(bloco) == bloco.size() && enche.flush())
            ;
    }
    anterior = Conteudo(Pasta());
    const QString msg = Falha("LOA", {"ISI", "IDE"});
    EXPECT_TRUE(msg.contains("não há espaço livre no disco")) << msg.toStdString();
    const auto [emCurso, concluido] = UltimoIniciado();
    EXPECT_FALSE(concluido);
    EXPECT_TRUE(msg.contains(emCurso)) << msg.toStdString();
    ConferePasta(emCurso);
    ConfereBanco();
}

std::string NomeBackEnd(const ::testing::TestParamInfo<TDbBackend> &i) {
    return i.param == TDbBackend::Soci ? "Soci" : "QtSql";
}
INSTANTIATE_TEST_SUITE_P(BackEnds, ServidorParadoTest, ::testing::ValuesIn(kBackends), NomeBackEnd);
INSTANTIATE_TEST_SUITE_P(BackEnds, DiscoCheioTest, ::testing::ValuesIn(kBackends), NomeBackEnd);
INSTANTIATE_TEST_SUITE_P(BackEnds, ServidorRealParadoTest, ::testing::ValuesIn(kBackends), NomeBackEnd);

} // namespace
