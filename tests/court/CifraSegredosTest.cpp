// The key file of the certificate secrets: made whole or not at all.
#include "foundation/utils/CifraSegredos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// A disk that fills up while the key is written: the secret is not enciphered, and no cut key is left
// that a later use would take as the installation's (nor anything else beside it); the next use makes
// the whole key. (No file of the process may grow past 16 bytes meanwhile; the key is 64 digits.)
TEST(CifraSegredosChave, AKeyThatCannotBeWrittenWholeIsNotLeftBehind) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("colare.key");
    const TCifraSegredos segredos(arquivo);
    rlimit antes{};
    ::getrlimit(RLIMIT_FSIZE, &antes);
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    limite.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &limite);
    bool recusou = false;
    try {
        segredos.Cifrar("senha");
    } catch (const ECriptografiaError &e) {
        recusou = true;
        EXPECT_TRUE(e.Message().contains(arquivo)) << e.Message().toStdString();
    }
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
    EXPECT_TRUE(recusou);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    const QString cifrado = segredos.Cifrar("senha");
    EXPECT_EQ(segredos.Decifrar(cifrado), "senha");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().trimmed().size(), 64);
    EXPECT_EQ(QFile::permissions(arquivo) & 0x0077, 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"colare.key"}));
}

} // namespace
