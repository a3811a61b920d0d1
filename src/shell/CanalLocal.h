#pragma once
// The local message channel between the module and the suite's main program. It stands where the
// suite uses window messages: the main program listens on a local socket named after its window
// class, and the module connects to it.
//
// Our own design for a shared machine: the socket lives in a folder that only the user can open
// (mode 0700, $XDG_RUNTIME_DIR/zuvgo or /tmp/zuvgo-<uid>), a folder owned by somebody else or open
// to others is refused, and each side checks that the other end runs as the same user (SO_PEERCRED).
#include "platform/Errors.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class ECanalLocal : public EZuvError {
public:
    using EZuvError::EZuvError;
    QString ClassName() const override { return QStringLiteral("ECanalLocal"); }
};

class TCanalLocal {
public:
    TCanalLocal() = delete;

    // The user's channel folder: ZUVGO_CANAL_DIR when set, else $XDG_RUNTIME_DIR/zuvgo, else
    // /tmp/zuvgo-<uid>. Not created here.
    static QString PastaPadrao();
    // Creates the folder with mode 0700 when missing, then checks it: a real folder (no symbolic link),
    // owned by this user, closed to group and others. Raises ECanalLocal otherwise.
    static void PrepararPasta(const QString &pasta);
    // Full socket path of a channel name inside the folder.
    static QString CaminhoSocket(const QString &pasta, const QString &nome);

    // Reads the user id of the process at the other end of a connected local socket, or nothing
    // when the system cannot tell.
    using TLeitorUidPar = std::function<std::optional<uint>(qintptr descritor)>;
    static std::optional<uint> UidPar(qintptr descritor);
    static uint UidAtual();
};
