/*
 * Answers login-handoff requests over a local socket, one fixed-size enciphered record in and one
 * out. Iniciar opens the socket, and each connection accepted from the same user id is handed to
 * Atender whenever bytes arrive. User and mode are read at reply time, so setting them after
 * Iniciar affects the next request.
 */
#include "tools/quva-principal/ModuloPrincipalSimulado.h"

#include "foundation/utils/EvCriptografa.h"
#include "shell/RegistrosHandoff.h"

#include <QLocalServer>
#include <QLocalSocket>

TModuloPrincipalSimulado::TModuloPrincipalSimulado(const TConfiguracaoHandoff &config, QObject *parent)
    : QObject(parent), m_config(config), m_leitorUid(&TCanalLocal::UidPar) {}

TModuloPrincipalSimulado::~TModuloPrincipalSimulado() {
    if (m_server)
        m_server->close();
}

QString TModuloPrincipalSimulado::CaminhoSocket() const {
    return TCanalLocal::CaminhoSocket(m_config.Pasta(), m_config.Classe);
}

void TModuloPrincipalSimulado::Iniciar() {
    TCanalLocal::PrepararPasta(m_config.Pasta());
    const QString caminho = CaminhoSocket();
    QLocalServer::removeServer(caminho); // a socket file left by a stand-in that died
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(caminho))
        throw ECanalLocal(
            QStringLiteral("Não foi possível abrir o canal %1: %2").arg(caminho, m_server->errorString()));
    // Loops because one signal may cover several waiting connections.
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            // An empty reader or an unreadable uid counts as a mismatch, so the peer is dropped
            // before any byte of its request is read.
            const std::optional<uint> uid = m_leitorUid ? m_leitorUid(s->socketDescriptor()) : std::nullopt;
            if (!uid || *uid != TCanalLocal::UidAtual()) {
                s->abort();
                s->deleteLater();
                continue;
            }
            connect(s, &QLocalSocket::readyRead, this, [this, s] { Atender(s); });
            // Bytes that came in before the connect above would not raise readyRead again by
            // themselves.
            if (s->bytesAvailable() > 0)
                Atender(s);
        }
    });
}

void TModuloPrincipalSimulado::Atender(QLocalSocket *socket) {
    // A partial record stays in the socket's buffer until a later readyRead completes it.
    if (socket->bytesAvailable() < TSolicitacaoModulo::kTamanho)
        return;
    const QByteArray registro = socket->read(TSolicitacaoModulo::kTamanho);
    TEvCriptografa cripto(m_config.Chave);
    const TSolicitacaoModulo pedido = TSolicitacaoModulo::Ler(registro, cripto);
    // Recorded before the mode is looked at, so a request answered by hanging up still counts in
    // Atendidas.
    m_ultimoModulo = pedido.Modulo;
    m_ultimaChave = pedido.Chave;
    ++m_atendidas;

    if (m_modo == TModo::Desligar) {
        socket->disconnectFromServer();
        return;
    }
    TRespostaModuloPrincipal r;
    r.Login = m_usuario.Login;
    r.Senha = m_usuario.Senha;
    r.Usuario = m_usuario.Nome;
    r.Codigo = m_usuario.Codigo;
    r.VersaoFB = m_usuario.VersaoFB;
    r.Status = m_usuario.Status;
    // With EcoErrado, a request key "AB" is echoed as "ABX".
    r.EcoChave = m_modo == TModo::EcoErrado ? pedido.Chave + QStringLiteral("X") : pedido.Chave;
    QByteArray resposta = r.Gravar(cripto);
    socket->write(resposta);
    socket->flush();
    resposta.fill('\0');
}
