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

namespace {

QByteArray Conteudo(const QString &zip, const QString &nome) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, nome});
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

// Writes `bytes` to `caminho` as the writer does: in blocks of `bloco` bytes, each handed to `c` too.
void GravaEmBlocos(TCompactacaoAntecipada &c, const QString &caminho, const QByteArray &bytes,
                   qsizetype bloco = 64 * 1024) {
    c.Inicia(caminho);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (qsizetype i = 0; i < bytes.size(); i += bloco) {
        const qsizetype n = std::min(bloco, bytes.size() - i);
        c.Bloco(bytes.constData() + i, n);
        f.write(bytes.constData() + i, n);
    }
    f.close();
    c.Conclui(true);
}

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
                 {"LNC0326.txt", Linhas(40000, 1042), 65536}, // about 40 MiB: the queue fills and waits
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
    c.Inicia(Pasta() + "DESCARTADO.txt");
    c.Bloco("parte", 5);
    c.Conclui(false);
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
    c.Inicia(Pasta() + "ABERTO.txt");
    c.Bloco("abc", 3);
    {
        QFile f(Pasta() + "ABERTO.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abc");
    }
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

TEST_F(CompactacaoAntecipadaTest, ARunPacksWhatItWroteAndLeavesNoEntryBehind) {
    QTemporaryDir temporaria;
    ASSERT_TRUE(temporaria.isValid());
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
    auto g = NovoGerador();
    TDmArqsBase *p = g.get();
    // a file of many blocks, and a small one
    g->RegistraEscritor("LOA", "ORGAO", [p](const QString &mes) {
        p->AbreArquivo("ORGAO" + mes + ".txt");
        for (int i = 0; i < 20000; ++i)
            p->GravaLinha(p->FormataCampo("N", "10", 2) + p->FormataCampo("N", QString::number(i), 8) +
                          p->FormataCampo("S", QStringLiteral("Órgão %1").arg(i * 31 % 977), 400) +
                          p->FormataCampo("N", QString::number(p->Seq), 6));
        p->FechaArquivo(408);
    });
    RegistraEscritorTeste(*g, "LOA", "UOC", "SELECT EMPRESA, NOME FROM TABEMPRESA");
    // while the next file is written, the first one's entry is being made beside the run
    int entradas = -1;
    g->RegistraEscritor("LOA", "ISI", [p, &temporaria, &entradas](const QString &mes) {
        p->AbreArquivo("ISI" + mes + ".txt");
        entradas = 0;
        QDirIterator it(temporaria.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        for (; it.hasNext(); it.next())
            ++entradas;
        p->FechaArquivo(408);
    });
    const bool ok = g->Gera_arquivos("LOA", "1", Pasta(), "", true, false, std::nullopt);
    const QStringList restos = QDir(temporaria.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (tmpAntes.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpAntes);
    ASSERT_TRUE(ok);
    EXPECT_GT(entradas, 0);
    EXPECT_TRUE(restos.isEmpty()) << restos.join(u' ').toStdString();
    const QString zip = Pasta() + "ZUVGO_LOA_1_00.zip";
    ASSERT_TRUE(CompactaArquivos(g->ListaArq, Pasta() + "direto.zip", false));
    EXPECT_EQ(LeArquivo(zip), LeArquivo(Pasta() + "direto.zip"));
    EXPECT_EQ(Conteudo(zip, "ORGAO00.txt"), LeArquivo(Pasta() + "ORGAO00.txt"));
    EXPECT_EQ(Textos(), QStringList({"Arquivos gerados com Sucesso!!!"}));
}

} // namespace
