// One archive entry deflated on several threads: any reader gets the bytes back, the archive is the same
// whatever the threads and the reads, each block starts from the bytes before it, and a failure leaves
// no file.
#include "generation/core/DeflateParalelo.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr qint64 kUmMiB = 1024 * 1024;

QByteArray Unzip(const QStringList &args, int *codigo = nullptr) {
    QProcess p;
    p.start(QStringLiteral("unzip"), args);
    p.waitForFinished(60000);
    if (codigo)
        *codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

QByteArray BytesDoArquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Bytes no deflate can shorten.
QByteArray Ruido(qint64 n, quint32 semente) {
    QByteArray b(n, Qt::Uninitialized);
    for (qint64 i = 0; i < n; ++i) {
        semente = semente * 1664525u + 1013904223u;
        b[i] = char(semente >> 24);
    }
    return b;
}

// Record lines of a generated file, with Windows-1252 letters, and a stretch of noise in the middle.
QByteArray TextoGerado(qint64 n) {
    QByteArray t;
    for (int i = 0; t.size() < n; ++i) {
        QByteArray l = "11" + QByteArray::number(i).rightJustified(13, '0') + " LAN\xC7" "AMENTO CONT\xC1" "BIL ";
        l += QByteArray::number(qint64(i) * 7919 % 1000003);
        t += l.leftJustified(120, ' ') + "\r\n";
        if (i == 20000)
            t += Ruido(70000, 7);
    }
    t.truncate(n);
    return t;
}

// Hands `bytes` over `pedaco` at most at a time (or as much as asked).
std::function<qint64(char *, qint64)> Leitor(const QByteArray &bytes, qint64 &pos, qint64 pedaco = 0) {
    return [&bytes, &pos, pedaco](char *dados, qint64 tamanho) -> qint64 {
        const qint64 n = std::min({tamanho, qint64(bytes.size()) - pos, pedaco > 0 ? pedaco : tamanho});
        std::memcpy(dados, bytes.constData() + pos, size_t(n));
        pos += n;
        return n;
    };
}

TEST(DeflateParaleloTest, TheEntryGivesTheBytesBackAndIsTheSameWhateverTheThreadsAndTheReads) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // generated text of every size about a block's, and noise no deflate shortens over two whole blocks and
    // a few bytes (each block's output then fills nearly all the room made for it)
    std::vector<std::pair<QByteArray, bool>> entradas; // the bytes, and whether they are text
    for (const qint64 tamanho : {qint64(0), qint64(1), qint64(1000), kUmMiB - 1, kUmMiB, kUmMiB + 1, 5 * kUmMiB + 12345})
        entradas.emplace_back(TextoGerado(tamanho), true);
    entradas.emplace_back(Ruido(2 * kUmMiB + 3, 99), false);
    for (const auto &[bytes, texto] : entradas) {
        const qint64 tamanho = bytes.size();
        SCOPED_TRACE(tamanho);
        QByteArray primeiro;
        const struct {
            int tarefas;
            qint64 pedaco;
        } modos[] = {{1, 0}, {3, 7777}, {8, 0}, {8, 65536}};
        for (const auto &m : modos) {
            SCOPED_TRACE(m.tarefas);
            const QString zip = pasta.filePath(QStringLiteral("e%1-%2-%3.zip").arg(tamanho).arg(m.tarefas).arg(m.pedaco));
            qint64 pos = 0, lidos = -1;
            ASSERT_TRUE(GravaEntradaDeflacionada(zip, Leitor(bytes, pos, m.pedaco), &lidos, m.tarefas));
            EXPECT_EQ(lidos, tamanho);
            int codigo = -1;
            const QByteArray teste = Unzip({QStringLiteral("-t"), zip}, &codigo);
            EXPECT_EQ(codigo, 0) << teste.toStdString();
            EXPECT_TRUE(teste.contains("No errors detected")) << teste.toStdString();
            EXPECT_EQ(Unzip({QStringLiteral("-p"), zip, QStringLiteral("a")}), bytes);
            const QByteArray arquivo = BytesDoArquivo(zip);
            if (primeiro.isEmpty()) {
                primeiro = arquivo;
            } else {
                EXPECT_EQ(arquivo, primeiro) << "the archive depends on the bytes alone";
            }
        }
        // level 9 on text: the lines shrink to a small part of themselves; noise stays about its size
        if (texto && tamanho >= kUmMiB) {
            EXPECT_LT(primeiro.size(), tamanho / 5);
        } else if (!texto) {
            EXPECT_GT(primeiro.size(), tamanho);
        }
    }
}

TEST(DeflateParaleloTest, EachBlockStartsFromTheBytesBeforeIt) {
    // 16 KiB of noise over and over: a block that did not see the bytes before it would send the noise
    // again at its start, 16 KiB for each of the four blocks after the first, more than doubling what
    // one deflate stream of the whole (gzip -9) needs
    const QByteArray ruido = Ruido(16 * 1024, 42);
    QByteArray bytes;
    while (bytes.size() < 5 * kUmMiB)
        bytes += ruido;
    QTemporaryDir pasta;
    const QString zip = pasta.filePath(QStringLiteral("r.zip"));
    qint64 pos = 0;
    ASSERT_TRUE(GravaEntradaDeflacionada(zip, Leitor(bytes, pos), nullptr, 4));
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-9"), QStringLiteral("-c")});
    gzip.write(bytes);
    gzip.closeWriteChannel();
    ASSERT_TRUE(gzip.waitForFinished(60000));
    const qint64 umFluxo = gzip.readAllStandardOutput().size();
    ASSERT_GT(umFluxo, 16 * 1024);
    EXPECT_LT(QFileInfo(zip).size(), umFluxo * 11 / 10);
    EXPECT_EQ(Unzip({QStringLiteral("-p"), zip, QStringLiteral("a")}), bytes);
}

TEST(DeflateParaleloTest, AFailedReadOrAnUnwritableArchiveLeavesNoFile) {
    QTemporaryDir pasta;
    const QByteArray bytes = TextoGerado(3 * kUmMiB);
    const QString zip = pasta.filePath(QStringLiteral("f.zip"));
    struct Caso {
        const char *nome;
        std::function<qint64(qint64 pos, qint64 tamanho)> resposta; // what a read returns
    } casos[] = {
        {"a read fails past the second block", [](qint64 pos, qint64 t) { return pos >= 2 * kUmMiB + 100 ? -1 : std::min<qint64>(t, 100); }},
        {"a read fails at once", [](qint64, qint64) { return qint64(-1); }},
        {"a read claims more than it was asked", [](qint64, qint64 t) { return t + 1; }},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        qint64 pos = 0;
        const bool ok = GravaEntradaDeflacionada(zip, [&](char *dados, qint64 tamanho) -> qint64 {
            qint64 r = k.resposta(pos, tamanho);
            if (r > 0) { // the bytes it says it read
                std::memcpy(dados, bytes.constData() + pos, size_t(std::min(r, tamanho)));
                pos += std::min(r, tamanho);
            }
            return r;
        }, nullptr, 4);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(QFileInfo::exists(zip));
    }
    qint64 pos = 0;
    EXPECT_FALSE(GravaEntradaDeflacionada(pasta.filePath(QStringLiteral("nao/existe/f.zip")), Leitor(bytes, pos)));
}

// A process held to some of the machine's processors (a container's share, taskset) deflates on as
// many threads as it may run on, not one per processor of the machine.
TEST(DeflateParaleloTest, TheThreadsFollowTheProcessorsTheProcessMayRunOn) {
    cpu_set_t antes;
    CPU_ZERO(&antes);
    ASSERT_EQ(sched_getaffinity(0, sizeof antes, &antes), 0);
    std::vector<int> permitidos;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &antes))
            permitidos.push_back(cpu);
    ASSERT_FALSE(permitidos.empty());
    for (const size_t quantos : {size_t(1), size_t(2)}) {
        if (quantos > permitidos.size())
            continue;
        SCOPED_TRACE(quantos);
        cpu_set_t so;
        CPU_ZERO(&so);
        for (size_t i = 0; i < quantos; ++i)
            CPU_SET(permitidos[i], &so);
        ASSERT_EQ(sched_setaffinity(0, sizeof so, &so), 0);
        EXPECT_EQ(TarefasDeDeflate(), int(quantos));
        ASSERT_EQ(sched_setaffinity(0, sizeof antes, &antes), 0);
    }
    EXPECT_EQ(TarefasDeDeflate(), std::min(int(permitidos.size()), 8));
}

} // namespace
