// Faults in the middle of a planning or monthly run: the database server stopping, the output
// folder filling up. The run ends with the error, the file being written and the previous archive
// stay as they were, nothing temporary is left and no success is announced.
#include "generation/support/ServidorParado.h"
#include "generation/year2026/MensalFixture.h"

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
    void ConfereBanco() {
        auto outra = dbs.Connect(TSuiteDatabase::Contabil);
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
            if (it.key().endsWith(".zip") || it.key() == emCurso)
                EXPECT_EQ(depois.value(it.key()), it.value()) << it.key().toStdString();
        }
        for (const QString &c : Textos())
            EXPECT_FALSE(c.contains("Sucesso")) << c.toStdString();
    }
    // The run's error names the file and says the database could not be reached.
    static void ConfereMensagem(const QString &msg, const QString &arquivo) {
        EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro ao gerar o arquivo \"%1\"").arg(arquivo)))
            << msg.toStdString();
        EXPECT_TRUE(msg.contains(QStringLiteral("Não foi possível conectar ao banco de dados")))
            << msg.toStdString();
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

// The server stops while the second file of the run is being read.
using ServidorParadoTest = FalhasPorBackEndTest;

TEST_P(ServidorParadoTest, APlanningRunEndsWithTheErrorAndKeepsTheLastFilesAndArchive) {
    const QStringList arquivos{"ISI", "IDE", "ORGAO", "UOC"};
    RunAnterior("LOA", arquivos);
    TServidorParado servidor(*conn);
    progresso.AoChamar = [&](const QString &c) {
        if (c.startsWith("IniciarArquivo") && !c.contains("ISI") && !servidor.Parado())
            servidor.Para();
    };
    const QString msg = Falha("LOA", arquivos);
    ASSERT_TRUE(servidor.Parado());
    const auto [emCurso, concluido] = UltimoIniciado();
    EXPECT_EQ(emCurso, "IDE.TXT");
    EXPECT_FALSE(concluido);
    ConfereMensagem(msg, emCurso);
    ConferePasta(emCurso);
    ConfereBanco();
}

TEST_P(ServidorParadoTest, AMonthlyRunEndsWithTheErrorAndKeepsTheLastFilesAndArchive) {
    const QStringList arquivos{"IDE", "ORGAO", "UOC", "ISI"};
    RunAnterior("MENSAL", arquivos);
    TServidorParado servidor(*conn);
    progresso.AoChamar = [&](const QString &c) {
        if (c.startsWith("IniciarArquivo(ORGAO") && !servidor.Parado())
            servidor.Para();
    };
    const QString msg = Falha("MENSAL", arquivos);
    ASSERT_TRUE(servidor.Parado());
    const auto [emCurso, concluido] = UltimoIniciado();
    EXPECT_TRUE(emCurso.startsWith("ORGAO")) << emCurso.toStdString();
    EXPECT_FALSE(concluido);
    ConfereMensagem(msg, emCurso);
    ConferePasta(emCurso);
    ConfereBanco();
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

} // namespace
