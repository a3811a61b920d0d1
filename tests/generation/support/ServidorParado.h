#pragma once
// A database server stopped under a connection: its attachment is shut down from another one (the
// connection's test hook) and from then on every connect goes to a loopback port where nothing
// listens, so the silent reconnection fails as it does after a real stop. The database itself is
// left whole, to be read afterwards through another connection.
#include "foundation/db/FDConnection.h"
#include "support/ServidorFirebird.h"

#include <memory>

class TServidorParado {
public:
    explicit TServidorParado(TFDConnection &c) : m_c(c), m_parado(std::make_shared<bool>(false)) {
        c.AddBeforeConnect([parado = m_parado, porta = PortaSemServidor()](TFDConnection &k) {
            if (*parado) {
                k.Params().Server = QStringLiteral("127.0.0.1");
                k.Params().Port = porta;
            }
        });
    }
    // Stops the server before the next statement (with `palavra`, the next one beginning with it, after
    // `antes` such statements have run).
    void Para(int antes = 0, const QString &palavra = {}) {
        m_c.SimulateLostAttachment(TLossPoint::Statement, antes, palavra);
        *m_parado = true;
    }
    bool Parado() const { return *m_parado; }

    static int PortaSemServidor() { return PortaLivreLoopback(); }

private:
    TFDConnection &m_c;
    std::shared_ptr<bool> m_parado;
};
