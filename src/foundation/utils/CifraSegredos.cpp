/*
 * Encrypts and decrypts secrets with a key read from a file. Encrypting creates the file if it is
 * absent; decrypting never does, and tries the file's key before the default key of older rows.
 * The key is not cached, so each operation reads the file again and a restored key file works at
 * once.
 */
#include "foundation/utils/CifraSegredos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

TCifraSegredos::TCifraSegredos(QString arquivoChave)
    : m_arquivo(arquivoChave.trimmed().isEmpty() ? ArquivoPadrao() : arquivoChave.trimmed()) {}

QString TCifraSegredos::ArquivoPadrao() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zuvgo/colare-certificados.key");
}

QString TCifraSegredos::Chave(bool criar) const {
    const QByteArray caminho = QFile::encodeName(m_arquivo);
    struct stat st {};
    if (::stat(caminho.constData(), &st) != 0) {
        if (!criar)
            return {};
        QDir().mkpath(QFileInfo(m_arquivo).absolutePath());
        // The 32 random bytes become 64 hexadecimal characters, and that text is the key given to
        // the cipher, both now and when the file is read later.
        unsigned char bruto[32];
        if (RAND_bytes(bruto, sizeof bruto) != 1)
            throw ECriptografiaError(QStringLiteral("Não foi possível gerar a chave dos certificados."));
        const QByteArray hex = QByteArray(reinterpret_cast<const char *>(bruto), sizeof bruto).toHex();
        // Written whole under a name of its own (0600) and then linked to the key's name, which must not
        // exist yet: a full disk or a program killed midway never leaves a cut key to be taken for the
        // installation's, and of two programs making it at once the second reads the first one's.
        QByteArray temporario = caminho + ".XXXXXX";
        const int fd = ::mkstemp(temporario.data());
        if (fd < 0)
            throw ECriptografiaError(
                QStringLiteral("Não foi possível criar o arquivo de chave \"%1\".").arg(m_arquivo));
        // The mode is set before any key byte is written, and the data is flushed before the file
        // gets its final name. A short write counts as failure, and so does a failed close, where
        // some file systems report late write errors.
        const bool ok = ::fchmod(fd, 0600) == 0 &&
                        ::write(fd, hex.constData(), static_cast<size_t>(hex.size())) == hex.size() &&
                        ::fsync(fd) == 0;
        const bool fechou = ::close(fd) == 0;
        if (!ok || !fechou) {
            ::unlink(temporario.constData());
            throw ECriptografiaError(
                QStringLiteral("Não foi possível gravar o arquivo de chave \"%1\".").arg(m_arquivo));
        }
        // Unlike a rename, a link fails when the name is taken, so an existing key is not
        // overwritten. The error number is tested before the temporary file is unlinked, because
        // that call could change it.
        if (::link(temporario.constData(), caminho.constData()) == 0) {
            ::unlink(temporario.constData());
        } else if (errno == EEXIST) {
            ::unlink(temporario.constData());
            // The other program's file goes through the owner, mode and content checks below, and
            // with false this call cannot try to create a key again.
            return Chave(false);
        } else if (::rename(temporario.constData(), caminho.constData()) != 0) {
            // a file system without links: the whole key is put in place by its name
            ::unlink(temporario.constData());
            throw ECriptografiaError(
                QStringLiteral("Não foi possível criar o arquivo de chave \"%1\".").arg(m_arquivo));
        }
        return QString::fromLatin1(hex);
    }
    // Mode 0640 has a group bit and is refused; 0600 passes if the file belongs to the user
    // running the program.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0 || st.st_uid != ::getuid())
        throw ECriptografiaError(QStringLiteral("O arquivo de chave \"%1\" está acessível a outros usuários. "
                                                "Restrinja-o ao dono (permissão 600).")
                                     .arg(m_arquivo));
    QFile f(m_arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ECriptografiaError(
            QStringLiteral("Não foi possível ler o arquivo de chave \"%1\".").arg(m_arquivo));
    const QString chave = QString::fromLatin1(f.readAll().trimmed());
    // An empty result means "no key file" to Decifrar, so an empty file has to raise instead of
    // returning.
    if (chave.isEmpty())
        throw ECriptografiaError(QStringLiteral("O arquivo de chave \"%1\" está vazio.").arg(m_arquivo));
    return chave;
}

QString TCifraSegredos::Cifrar(const QString &texto) const {
    TEvCriptografa c(Chave(true));
    c.SetText(texto);
    return c.CriptoBin();
}

QString TCifraSegredos::Decifrar(const QString &armazenado) const {
    // A key file that exists but cannot be used raises here, outside the try, so the default key
    // is not tried in its place.
    const QString chave = Chave(false);
    if (!chave.isEmpty()) {
        try {
            // The fallback relies on the cipher refusing a wrong key with an exception rather than
            // returning garbage.
            return TEvCriptografa(chave).CriptoBinToText(armazenado);
        } catch (const ECriptografiaError &) {
            // not under the installation key: only a row of the older form may still be read
        }
    }
    if (FormaAntiga(armazenado))
        return TEvCriptografa(TEvCriptografa::DefaultKey()).CriptoBinToText(armazenado);
    throw ECriptografiaError(
        chave.isEmpty()
            ? QStringLiteral("O segredo guardado não pôde ser decifrado: o arquivo de chave \"%1\" não foi "
                             "encontrado. Restaure o arquivo de chave ou configure o certificado novamente.")
                  .arg(m_arquivo)
            : QStringLiteral("O segredo guardado não pôde ser decifrado com a chave do arquivo \"%1\": ele foi "
                             "cifrado com outra chave. Restaure o arquivo de chave original ou configure o "
                             "certificado novamente.")
                  .arg(m_arquivo));
}

// Finds out by deciphering with the default key and discarding the result. An empty text also
// answers true, since deciphering it raises nothing.
bool TCifraSegredos::FormaAntiga(const QString &armazenado) const {
    try {
        TEvCriptografa(TEvCriptografa::DefaultKey()).CriptoBinToText(armazenado);
        return true;
    } catch (const ECriptografiaError &) {
        return false;
    }
}
