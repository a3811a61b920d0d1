// Replays inputs through a fuzz target under the normal build: each argument is a file or a folder
// of files (the seed corpus and every input that once failed). Exit status 0 when all ran.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);

int main(int argc, char **argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    QStringList arquivos;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                arquivos << it.next();
        } else {
            arquivos << arg;
        }
    }
    arquivos.sort();
    if (arquivos.isEmpty()) {
        std::fprintf(stderr, "nenhuma entrada para reproduzir\n");
        return 2;
    }
    for (const QString &a : arquivos) {
        QFile f(a);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "não foi possível ler %s\n", qPrintable(a));
            return 2;
        }
        const QByteArray b = f.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
    }
    std::printf("%lld entradas reproduzidas\n", static_cast<long long>(arquivos.size()));
    return 0;
}
