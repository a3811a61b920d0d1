/*
 * Finds the folder of the local channel, checks that it is private and tells which user sits at
 * the other end of a socket. PastaPadrao picks a path, PrepararPasta creates and checks it,
 * CaminhoSocket names the socket in it, and UidPar is asked once a connection stands.
 */
#include "shell/CanalLocal.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

QString TCanalLocal::PastaPadrao() {
    const QString explicita = qEnvironmentVariable("ZUVGO_CANAL_DIR");
    if (!explicita.isEmpty())
        return explicita;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return QDir(runtime).filePath(QStringLiteral("zuvgo"));
    return QStringLiteral("/tmp/zuvgo-%1").arg(UidAtual());
}

void TCanalLocal::PrepararPasta(const QString &pasta) {
    const QByteArray caminho = QFile::encodeName(pasta);
    // An existing folder is no failure here; the checks below decide whether it may be used.
    if (::mkdir(caminho.constData(), 0700) != 0 && errno != EEXIST)
        throw ECanalLocal(QStringLiteral("Não foi possível criar a pasta do canal de comunicação (%1): %2")
                              .arg(pasta, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat st {};
    // lstat: a symbolic link planted in /tmp by another user must not redirect the channel.
    if (::lstat(caminho.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw ECanalLocal(
            QStringLiteral("A pasta do canal de comunicação (%1) não é uma pasta válida.").arg(pasta));
    // 0700 & 077 is 0 and passes, while 0750 & 077 leaves 050 and is refused.
    if (st.st_uid != UidAtual() || (st.st_mode & 077) != 0)
        throw ECanalLocal(
            QStringLiteral("A pasta do canal de comunicação (%1) não é de uso exclusivo do usuário.")
                .arg(pasta));
}

QString TCanalLocal::CaminhoSocket(const QString &pasta, const QString &nome) {
    return QDir(pasta).filePath(nome);
}

std::optional<uint> TCanalLocal::UidPar(qintptr descritor) {
    if (descritor < 0)
        return std::nullopt;
    struct ucred cred {};
    socklen_t tamanho = sizeof(cred);
    if (::getsockopt(static_cast<int>(descritor), SOL_SOCKET, SO_PEERCRED, &cred, &tamanho) != 0)
        return std::nullopt;
    return static_cast<uint>(cred.uid);
}

// SO_PEERCRED reports the peer's effective id, so the effective id is the one to compare with it.
uint TCanalLocal::UidAtual() {
    return static_cast<uint>(::geteuid());
}
