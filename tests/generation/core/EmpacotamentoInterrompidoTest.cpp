// The process killed while it packs the run's files: the previous archive stays whole, and what the
// packing left behind is never taken for an archive, also by the next packing.
#include "generation/core/CompactaArquivos.h"
#include "support/CopiaArquivo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <zip.h>

namespace {

const char *const kPastaFilho = "ZUVGO_TESTE_EMPACOTAR";

QByteArray Le(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Grandes(const QString &pasta) {
    return {pasta + "/A.txt", pasta + "/B.txt", pasta + "/C.txt"};
}

// Entry names of an archive read by libzip; empty when it does not open.
QStringList Entradas(const QString &zip) {
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &erro);
    if (!z)
        return {};
    QStringList out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        out << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
    zip_close(z);
    return out;
}

// Run by the test below in a child process of this binary: packs the large files, slowly.
TEST(EmpacotamentoFilho, PacksTheFilesOfTheFolderItIsGiven) {
    const QString pasta = qEnvironmentVariable(kPastaFilho);
    if (pasta.isEmpty())
        GTEST_SKIP() << "só como processo filho";
    QString erro;
    EXPECT_TRUE(CompactaArquivos(Grandes(pasta), pasta + "/ZUVGO_LOA_1_.zip", false, &erro));
}

TEST(EmpacotamentoInterrompido, AKilledPackingKeepsThePreviousArchiveAndLeavesNoArchiveBehind) {
    QTemporaryDir pasta;
    const QString p = pasta.path();
    // files that take a while to deflate (random bytes do not compress)
    for (const QString &f : Grandes(p)) {
        QFile a(f);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        QByteArray b(6 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(b.data()), b.size() / 4);
        a.write(b);
    }
    CopiaArquivo(p + "/A.txt", p + "/ANTIGO.txt");
    QString erro;
    ASSERT_TRUE(CompactaArquivos({p + "/ANTIGO.txt"}, p + "/ZUVGO_LOA_1_.zip", false, &erro))
        << erro.toStdString();
    QFile::remove(p + "/ANTIGO.txt");
    const QByteArray arquivoAnterior = Le(p + "/ZUVGO_LOA_1_.zip");

    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kPastaFilho, p);
    // the child runs its one test whatever shard of this program the parent is
    env.remove("GTEST_TOTAL_SHARDS");
    env.remove("GTEST_SHARD_INDEX");
    filho.setProcessEnvironment(env);
    filho.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=EmpacotamentoFilho.*", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(filho.waitForStarted());
    // killed as soon as its temporary archive holds some bytes
    QElapsedTimer t;
    t.start();
    bool emCurso = false;
    while (!emCurso && t.elapsed() < 30000 && filho.state() == QProcess::Running) {
        for (const QFileInfo &f : QDir(p).entryInfoList(QDir::Files | QDir::Hidden))
            emCurso |= f.fileName().startsWith(".ZUVGO_LOA_1_.zip.") && f.size() > 0;
        if (!emCurso)
            QThread::msleep(2);
    }
    filho.kill();
    filho.waitForFinished();
    ASSERT_TRUE(emCurso) << "o filho terminou antes de ser interrompido: " << filho.readAll().toStdString();

    // the next start: the previous archive is whole, and nothing left over looks like an archive
    EXPECT_EQ(Le(p + "/ZUVGO_LOA_1_.zip"), arquivoAnterior);
    EXPECT_EQ(Entradas(p + "/ZUVGO_LOA_1_.zip"), QStringList({"ANTIGO.txt"}));
    EXPECT_EQ(QDir(p).entryList({"*.zip"}, QDir::Files | QDir::Hidden), QStringList({"ZUVGO_LOA_1_.zip"}));
    // a new packing replaces the archive with exactly its files
    ASSERT_TRUE(CompactaArquivos(Grandes(p), p + "/ZUVGO_LOA_1_.zip", false, &erro)) << erro.toStdString();
    EXPECT_EQ(Entradas(p + "/ZUVGO_LOA_1_.zip"), QStringList({"A.txt", "B.txt", "C.txt"}));
    EXPECT_EQ(QDir(p).entryList({"*.zip"}, QDir::Files | QDir::Hidden), QStringList({"ZUVGO_LOA_1_.zip"}));
}

} // namespace
