#pragma once
// A Firebird server of the test's own: the server binary of the Debian package started by hand on a
// free loopback port, with its configuration, security database (its own SYSDBA password), lock and
// temporary files in a temporary folder; nothing of the machine's server set-up is used or changed.
// Stopped (and its folder removed) when the object goes. Where the binary is missing or will not
// start, Disponivel() is false and Motivo() says why, so the tests can skip.
#include "foundation/db/DbDriver.h"

#include <QProcess>
#include <QTemporaryDir>
#include <memory>

// A loopback port that was free a moment ago (0 when none could be had).
int PortaLivreLoopback();

class TServidorFirebird {
public:
    // `porta`: the loopback port to try first (another is chosen when it is taken).
    explicit TServidorFirebird(int porta = 0);
    ~TServidorFirebird();
    TServidorFirebird(const TServidorFirebird &) = delete;
    TServidorFirebird &operator=(const TServidorFirebird &) = delete;

    bool Disponivel() const { return m_disponivel; }
    QString Motivo() const { return m_motivo; }
    int Porta() const { return m_porta; }
    // Parameters of a connection through this server to the database file `caminho`.
    TConnectionParams Parametros(const QString &caminho, TDbBackend backend = TDbBackend::Soci) const;

    // Stops the server at once, as a crash or a pulled cable would (SIGKILL).
    void Mata();
    // Stops the server in order (SIGTERM, then SIGKILL when it lingers).
    void Para();
    // Starts it again on the same port and folder; false when it does not come up.
    bool Reinicia();
    bool Rodando() const;

private:
    // `cedeOcupada`: give the port up soon when another program listens on it (a new one can be tried).
    bool Inicia(bool cedeOcupada);
    bool Prepara(int porta);
    bool EscreveConfiguracao();
    bool EsperaPorta(int ms, bool cedeOcupada) const;

    QTemporaryDir m_pasta;
    std::unique_ptr<QProcess> m_processo;
    QString m_binario;
    QString m_senha;
    QString m_motivo;
    int m_porta = 0;
    bool m_disponivel = false;
};

// "cannot start" text for GTEST_SKIP() when the server is not available.
#define ZUV_REQUER_SERVIDOR(servidor)                                                                        \
    do {                                                                                                     \
        if (!(servidor).Disponivel())                                                                        \
            GTEST_SKIP() << "servidor Firebird indisponível: " << (servidor).Motivo().toStdString();         \
    } while (0)
