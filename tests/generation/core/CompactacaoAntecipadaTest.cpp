// Files deflated while the run writes them: the archive is the one deflating at the end gives, byte for
// byte, whatever happened to each file; nothing of it is left behind.
#include "generation/support/GeracaoFixture.h"

#include "generation/core/CompactaArquivos.h"
#include "generation/core/CompactacaoAntecipada.h"
#include "generation/core/DmArqsBase.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <future>

namespace {

QByteArray Conteudo(const QString &zip, const QString &nome) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, nome});
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

// A file written as the run writes it: created, then in blocks of `bloco` bytes, each handed to `c` once
// the system took it.
class TArquivoEmBlocos {
public:
    // written to `gravado` when given (a temporary copy of `caminho`)
    TArquivoEmBlocos(TCompactacaoAntecipada &c, const QString &caminho, qsizetype bloco = 64 * 1024,
                     const QString &gravado = QString())
        : m_c(c), m_f(gravado.isEmpty() ? caminho : gravado), m_bloco(bloco) {
        EXPECT_TRUE(m_f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) << caminho.toStdString();
        m_c.Inicia(caminho, m_f.fileName());
    }
    void Escreve(const QByteArray &bytes) {
        for (qsizetype i = 0; i < bytes.size(); i += m_bloco) {
            const qsizetype n = std::min(m_bloco, bytes.size() - i);
            ASSERT_EQ(m_f.write(bytes.constData() + i, n), n);
            m_c.Bloco(bytes.constData() + i, n);
        }
    }
    void Fecha(bool inteiro = true) {
        m_f.close();
        m_c.Conclui(inteiro);
    }

private:
    TCompactacaoAntecipada &m_c;
    QFile m_f;
    qsizetype m_bloco;
};

void GravaEmBlocos(TCompactacaoAntecipada &c, const QString &caminho, const QByteArray &bytes,
                   qsizetype bloco = 64 * 1024) {
    TArquivoEmBlocos a(c, caminho, bloco);
    a.Escreve(bytes);
    a.Fecha();
}

// Holds the workers of an early packing back: they read only below a limit the test moves (nothing at
// first), and it tells from where they last asked to read. Declared before the packing it holds, so it
// outlives the workers.
class TPortao {
public:
    void Instala(TCompactacaoAntecipada &c) {
        m_c = &c;
        c.DefineLeitura([this](qint64 lidos) {
            m_lidos.store(lidos);
            m_lidos.notify_all();
            const qint64 ate = m_ate.load();
            return ate < 0 || lidos < ate;
        });
    }
    // up to `ate` bytes; all with -1
    void Libera(qint64 ate = -1) {
        m_ate.store(ate);
        m_c->Reavalia();
    }
    // until a worker asks to read from `ate` on
    void EsperaChegar(qint64 ate) {
        for (qint64 v = m_lidos.load(); v < ate; v = m_lidos.load())
            m_lidos.wait(v);
    }
    qint64 Lidos() const { return m_lidos.load(); }

private:
    TCompactacaoAntecipada *m_c = nullptr;
    std::atomic<qint64> m_ate{0};
    std::atomic<qint64> m_lidos{0};
};

constexpr qint64 kMiB = 1024 * 1024;
// What the queue of a file holds at most: past it, a writer that had to wait would stop.
constexpr qint64 kFila = 2 * kMiB;

// Lines of a file of several blocks, with Windows-1252 bytes beyond ASCII.
QByteArray Linhas(int n, int largura) {
    QByteArray t;
    for (int i = 0; i < n; ++i) {
        QByteArray l = QByteArray::number(i).rightJustified(6, '0') + " CONCESS\xC3O DE DI\xC1RIAS ";
        l += QByteArray::number(i * 7919 % 100000);
        t += l.leftJustified(largura, ' ') + "\r\n";
    }
    return t;
}

class CompactacaoAntecipadaTest : public GeracaoTest {};

TEST_F(CompactacaoAntecipadaTest, EntriesDeflatedDuringTheRunGiveTheSameArchiveAsDeflatingAtTheEnd) {
    struct Caso {
        const char *nome;
        QByteArray bytes;
        qsizetype bloco;
    } casos[] = {{"VAZIO.txt", QByteArray(), 65536},
                 {"AAL0326.txt", "99" + QByteArray(279, ' ') + "000001\r\n", 65536},
                 {"LNC0326.txt", Linhas(40000, 1042), 65536}, // about 40 MiB, far more than the queue
                 {"OPS0326.txt", Linhas(3000, 428), 1000},     // blocks of odd sizes
                 {"X.txt", "x", 65536}};
    TCompactacaoAntecipada c;
    QStringList lista;
    for (const Caso &k : casos) {
        GravaEmBlocos(c, Pasta() + k.nome, k.bytes, k.bloco);
        lista << Pasta() + k.nome;
    }
    for (const Caso &k : casos) {
        qint64 bytes = -1;
        EXPECT_FALSE(c.Entrada(Pasta() + k.nome, bytes).isEmpty()) << k.nome;
        EXPECT_EQ(bytes, k.bytes.size()) << k.nome;
    }
    ASSERT_TRUE(CompactaArquivos(lista, Pasta() + "antecipado.zip", false, nullptr, QString(), &c));
    ASSERT_TRUE(CompactaArquivos(lista, Pasta() + "direto.zip", false));
    EXPECT_EQ(LeArquivo(Pasta() + "antecipado.zip"), LeArquivo(Pasta() + "direto.zip"));
    for (const Caso &k : casos)
        EXPECT_EQ(Conteudo(Pasta() + "antecipado.zip", k.nome), k.bytes) << k.nome;
}

TEST_F(CompactacaoAntecipadaTest, AFileChangedDiscardedOrWrittenAgainIsPackedAsItStands) {
    TCompactacaoAntecipada c;
    // changed after its entry was made
    GravaEmBlocos(c, Pasta() + "MUDOU.txt", Linhas(10, 50));
    {
        QFile f(Pasta() + "MUDOU.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Linhas(11, 50));
    }
    // discarded (a cancelled or failed file): no entry
    {
        TArquivoEmBlocos descartado(c, Pasta() + "DESCARTADO.txt");
        descartado.Escreve("parte");
        descartado.Fecha(false);
    }
    {
        QFile f(Pasta() + "DESCARTADO.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("o anterior, inteiro\r\n");
    }
    qint64 bytes = -1;
    EXPECT_TRUE(c.Entrada(Pasta() + "DESCARTADO.txt", bytes).isEmpty());
    // written twice: the second entry serves
    GravaEmBlocos(c, Pasta() + "DUAS.txt", Linhas(5, 40));
    GravaEmBlocos(c, Pasta() + "DUAS.txt", Linhas(7, 40));
    // started, never concluded (the run ended inside it)
    TArquivoEmBlocos aberto(c, Pasta() + "ABERTO.txt");
    aberto.Escreve("abc");
    EXPECT_TRUE(c.Entrada(Pasta() + "ABERTO.txt", bytes).isEmpty());
    const QStringList lista = {Pasta() + "MUDOU.txt", Pasta() + "DESCARTADO.txt", Pasta() + "DUAS.txt",
                               Pasta() + "ABERTO.txt"};
    ASSERT_TRUE(CompactaArquivos(lista, Pasta() + "antecipado.zip", false, nullptr, QString(), &c));
    ASSERT_TRUE(CompactaArquivos(lista, Pasta() + "direto.zip", false));
    EXPECT_EQ(LeArquivo(Pasta() + "antecipado.zip"), LeArquivo(Pasta() + "direto.zip"));
    EXPECT_EQ(Conteudo(Pasta() + "antecipado.zip", "MUDOU.txt"), Linhas(11, 50));
    EXPECT_EQ(Conteudo(Pasta() + "antecipado.zip", "DUAS.txt"), Linhas(7, 40));
    EXPECT_EQ(Conteudo(Pasta() + "antecipado.zip", "DESCARTADO.txt"), "o anterior, inteiro\r\n");
}

TEST_F(CompactacaoAntecipadaTest, AWriterFarAheadOfItsWorkerIsNotHeldBackAndTheArchiveIsTheSame) {
    const QByteArray bytes = Linhas(8000, 1042); // about 8 MiB
    struct Caso {
        const char *nome;
        qint64 antes; // written before the worker may go on
        qint64 ate;   // how far it may go while the rest is written
    } casos[] = {{"held from the first byte", 0, 0},
                 {"held within the queue's blocks", kMiB, kMiB / 2},
                 {"held past the queue's blocks", 4 * kMiB, 3 * kMiB},
                 {"held at an odd place", 5 * kMiB + 777, 5 * kMiB + 333}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        const QString arquivo = Pasta() + "LNC0326.txt";
        TPortao portao;
        TCompactacaoAntecipada c;
        portao.Instala(c);
        TArquivoEmBlocos a(c, arquivo, 65536);
        a.Escreve(bytes.left(k.antes));
        portao.Libera(k.ate);
        portao.EsperaChegar(k.ate);
        // the rest while the worker stands still: a writer that waited for it would never be done
        auto resto = std::async(std::launch::async, [&] {
            a.Escreve(bytes.mid(k.antes));
            a.Fecha();
        });
        const bool terminou = resto.wait_for(std::chrono::minutes(2)) == std::future_status::ready;
        const qint64 lidos = portao.Lidos();
        portao.Libera();
        resto.wait();
        ASSERT_TRUE(terminou) << "o escritor esperou pelo trabalho";
        EXPECT_LT(lidos, bytes.size() - kFila);
        qint64 n = -1;
        EXPECT_FALSE(c.Entrada(arquivo, n).isEmpty());
        EXPECT_EQ(n, bytes.size());
        ASSERT_TRUE(CompactaArquivos({arquivo}, Pasta() + "antecipado.zip", false, nullptr, QString(), &c));
        ASSERT_TRUE(CompactaArquivos({arquivo}, Pasta() + "direto.zip", false));
        EXPECT_EQ(LeArquivo(Pasta() + "antecipado.zip"), LeArquivo(Pasta() + "direto.zip"));
        EXPECT_EQ(Conteudo(Pasta() + "antecipado.zip", "LNC0326.txt"), bytes);
    }
}

TEST_F(CompactacaoAntecipadaTest, AFileWrittenAgainDiscardedCutOrLeftOpenBehindItsWorkerIsPackedAsItStands) {
    const QByteArray primeira = Linhas(6000, 1042); // about 6 MiB
    const QByteArray segunda = Linhas(5000, 1042);
    const QByteArray anterior = "o anterior, inteiro\r\n";
    enum class Fim { EscritoDeNovo, Descartado, Cortado, Aberto };
    struct Caso {
        const char *nome;
        Fim fim;
        QByteArray esperado; // what the file holds at the end
    } casos[] = {{"written again", Fim::EscritoDeNovo, segunda},
                 {"discarded (cancelled or failed)", Fim::Descartado, anterior},
                 {"cut under its worker", Fim::Cortado, primeira.left(3 * kMiB)},
                 {"never concluded (the run ended inside it)", Fim::Aberto, primeira}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        const QString arquivo = Pasta() + "LNC0326.txt";
        const QString parcial = Pasta() + ".LNC0326.txt.parcial";
        QFile::remove(arquivo);
        QFile::remove(parcial);
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(anterior);
        }
        TPortao portao;
        {
            TCompactacaoAntecipada c;
            portao.Instala(c);
            // written into its temporary copy, which replaces the previous file once whole, while the
            // worker is held a little past the queue's blocks
            auto a = std::make_unique<TArquivoEmBlocos>(c, arquivo, 65536, parcial);
            a->Escreve(primeira);
            portao.Libera(3 * kMiB);
            portao.EsperaChegar(3 * kMiB);
            if (k.fim == Fim::Descartado) {
                a->Fecha(false);
                QFile::remove(parcial);
            } else {
                ASSERT_TRUE(QFile::remove(arquivo));
                ASSERT_TRUE(QFile::rename(parcial, arquivo));
                if (k.fim != Fim::Aberto)
                    a->Fecha();
            }
            if (k.fim == Fim::EscritoDeNovo)
                GravaEmBlocos(c, arquivo, segunda);
            if (k.fim == Fim::Cortado) {
                ASSERT_TRUE(QFile::resize(arquivo, 3 * kMiB));
            }
            // the file cut reads on and finds itself shorter than what it was given; the one discarded
            // and the one left open stay held, and must do without
            if (k.fim == Fim::EscritoDeNovo || k.fim == Fim::Cortado)
                portao.Libera();
            qint64 n = -1;
            EXPECT_EQ(c.Entrada(arquivo, n).isEmpty(), k.fim != Fim::EscritoDeNovo);
            ASSERT_TRUE(
                CompactaArquivos({arquivo}, Pasta() + "antecipado.zip", false, nullptr, QString(), &c));
            // a worker held back, or still reading, stops when the packing goes
        }
        ASSERT_TRUE(CompactaArquivos({arquivo}, Pasta() + "direto.zip", false));
        EXPECT_EQ(LeArquivo(Pasta() + "antecipado.zip"), LeArquivo(Pasta() + "direto.zip"));
        EXPECT_EQ(Conteudo(Pasta() + "antecipado.zip", "LNC0326.txt"), k.esperado);
    }
}

// A folder of temporary files of its own (TMPDIR) while it lives, so what the run leaves there shows.
class TTemporariaPropria {
public:
    TTemporariaPropria() : m_antes(qgetenv("TMPDIR")) {
        EXPECT_TRUE(m_pasta.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_pasta.path()));
    }
    ~TTemporariaPropria() {
        if (m_antes.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_antes);
    }
    QString Caminho() const { return m_pasta.path(); }
    QStringList Restos() const {
        return QDir(m_pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_pasta;
    QByteArray m_antes;
};

// A writer of ORGAO of 20,000 lines of about 420 bytes (several MiB), that cancels the run before line
// `cancelaEm` when it is given.
void RegistraOrgaoGrande(TDmArqsBase &g, int cancelaEm = -1) {
    TDmArqsBase *p = &g;
    g.RegistraEscritor("LOA", "ORGAO", [p, cancelaEm](const QString &mes) {
        p->AbreArquivo("ORGAO" + mes + ".txt");
        for (int i = 0; i < 20000; ++i) {
            if (i == cancelaEm)
                p->Cancelar();
            p->GravaLinha(p->FormataCampo("N", "10", 2) + p->FormataCampo("N", QString::number(i), 8) +
                          p->FormataCampo("S", QStringLiteral("Órgão %1").arg(i * 31 % 977), 400) +
                          p->FormataCampo("N", QString::number(p->Seq), 6));
        }
        p->FechaArquivo(408);
    });
}

TEST_F(CompactacaoAntecipadaTest, ARunPacksWhatItWroteAndLeavesNoEntryBehind) {
    TTemporariaPropria temporaria;
    auto g = NovoGerador();
    TDmArqsBase *p = g.get();
    // a file of many blocks, and a small one
    RegistraOrgaoGrande(*g);
    RegistraEscritorTeste(*g, "LOA", "UOC", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    // while the next file is written, the first one's entry is being made beside the run
    int entradas = -1;
    g->RegistraEscritor("LOA", "ISI", [p, &temporaria, &entradas](const QString &mes) {
        p->AbreArquivo("ISI" + mes + ".txt");
        entradas = 0;
        QDirIterator it(temporaria.Caminho(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        for (; it.hasNext(); it.next())
            ++entradas;
        p->FechaArquivo(408);
    });
    const bool ok = g->Gera_arquivos("LOA", "1", Pasta(), "", true, false, std::nullopt);
    const QStringList restos = temporaria.Restos();
    ASSERT_TRUE(ok);
    EXPECT_GT(entradas, 0);
    EXPECT_TRUE(restos.isEmpty()) << restos.join(u' ').toStdString();
    const QString zip = Pasta() + "ZUVGO_LOA_1_00.zip";
    ASSERT_TRUE(CompactaArquivos(g->ListaArq, Pasta() + "direto.zip", false));
    EXPECT_EQ(LeArquivo(zip), LeArquivo(Pasta() + "direto.zip"));
    EXPECT_EQ(Conteudo(zip, "ORGAO00.txt"), LeArquivo(Pasta() + "ORGAO00.txt"));
    EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
}

TEST_F(CompactacaoAntecipadaTest, ARunCancelledInsideALargeFileStopsItsWorkerAndKeepsThePreviousFiles) {
    const QByteArray anterior = "completo\r\n";
    {
        QFile f(Pasta() + "ORGAO00.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anterior);
    }
    TTemporariaPropria temporaria;
    auto g = NovoGerador();
    // cancelled with about 6 MiB handed over, however far behind its worker is
    RegistraOrgaoGrande(*g, 15000);
    RegistraEscritorTeste(*g, "LOA", "UOC", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    EXPECT_FALSE(g->Gera_arquivos("LOA", "1", Pasta(), "", true, false, std::nullopt));
    const QStringList restos = temporaria.Restos();
    EXPECT_TRUE(restos.isEmpty()) << restos.join(u' ').toStdString();
    EXPECT_EQ(LeArquivo(Pasta() + "ORGAO00.txt"), anterior);
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "UOC00.txt"));
    EXPECT_TRUE(QDir(Pasta()).entryList({"*.parcial", "*.zip"}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
