#include "foundation/utils/CifraSegredos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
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
        unsigned char bruto[32];
        if (RAND_bytes(bruto, sizeof bruto) != 1)
            throw ECriptografiaError(QStringLiteral("Não foi possível gerar a chave dos certificados."));
        const QByteArray hex = QByteArray(reinterpret_cast<const char *>(bruto), sizeof bruto).toHex();
        const int fd = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            throw ECriptografiaError(
                QStringLiteral("Não foi possível criar o arquivo de chave \"%1\".").arg(m_arquivo));
        const bool ok = ::write(fd, hex.constData(), static_cast<size_t>(hex.size())) == hex.size();
        ::close(fd);
        if (!ok)
            throw ECriptografiaError(
                QStringLiteral("Não foi possível gravar o arquivo de chave \"%1\".").arg(m_arquivo));
        return QString::fromLatin1(hex);
    }
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0 || st.st_uid != ::getuid())
        throw ECriptografiaError(QStringLiteral("O arquivo de chave \"%1\" está acessível a outros usuários. "
                                                "Restrinja-o ao dono (permissão 600).")
                                     .arg(m_arquivo));
    QFile f(m_arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ECriptografiaError(
            QStringLiteral("Não foi possível ler o arquivo de chave \"%1\".").arg(m_arquivo));
    const QString chave = QString::fromLatin1(f.readAll().trimmed());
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
    const QString chave = Chave(false);
    if (!chave.isEmpty()) {
        try {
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

bool TCifraSegredos::FormaAntiga(const QString &armazenado) const {
    try {
        TEvCriptografa(TEvCriptografa::DefaultKey()).CriptoBinToText(armazenado);
        return true;
    } catch (const ECriptografiaError &) {
        return false;
    }
}
