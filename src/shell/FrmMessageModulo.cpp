/*
 * Asks the main program for the logged-in user and judges the answer. SolicitaUsuarioLogado checks
 * the folder, connects, verifies the peer's user, writes the request and gathers the reply;
 * WMRespostaModuloPrincipal deciphers it and sets FSolicitacaoOk or a message. Both share the
 * cipher and FChaveSolicitacao, so the request has to come before a reply is handled.
 */
#include "shell/FrmMessageModulo.h"

#include "shell/RegistrosHandoff.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLocalSocket>
#include <QTimer>
#include <QVBoxLayout>

TFrmMessageModulo::TFrmMessageModulo(QWidget *owner, const TConfiguracaoHandoff &config)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_config(config),
      m_leitorUid(&TCanalLocal::UidPar) {
    setObjectName(QStringLiteral("FrmMessageModulo"));
    m_label = new QLabel(QStringLiteral("Verificando Usuário"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    FormCreate();
}

TFrmMessageModulo::~TFrmMessageModulo() = default;

void TFrmMessageModulo::FormCreate() {
    FSolicitacaoOk = false;
}

QString TFrmMessageModulo::HandleModulo() const {
    return QString::number(QCoreApplication::applicationPid());
}

void TFrmMessageModulo::SolicitaUsuarioLogado() {
    FSolicitacaoOk = false;

    const QString pasta = m_config.Pasta();
    TCanalLocal::PrepararPasta(pasta);
    QLocalSocket socket;
    socket.connectToServer(TCanalLocal::CaminhoSocket(pasta, m_config.Classe));
    if (!socket.waitForConnected(m_config.TempoRespostaMs))
        throw EZuvError(kMsgSemModuloPrincipal);
    // A listener of another user is not our main program, whatever it calls itself.
    const std::optional<uint> uid = m_leitorUid ? m_leitorUid(socket.socketDescriptor()) : std::nullopt;
    if (!uid || *uid != TCanalLocal::UidAtual()) {
        socket.abort();
        throw EZuvError(kMsgSemModuloPrincipal);
    }

    // The key has to be set before Gravar, and the same object later reads the reply.
    CripAutenticacao.SetKey(m_config.Chave);
    const QString handle = HandleModulo();
    // The process id tells running modules apart: for process 4321 the text is the constant
    // followed by "4321", and the reply must echo it.
    FChaveSolicitacao = m_config.Constante + handle;
    TSolicitacaoModulo pedido;
    pedido.Handle = handle;
    pedido.Chave = FChaveSolicitacao;
    pedido.Modulo = QString::fromLatin1(TConfiguracaoHandoff::kNumeroModulo);
    socket.write(pedido.Gravar(CripAutenticacao));
    socket.flush();

    // Waits in a local loop so that a peer living in this process (tests) is served too.
    QByteArray resposta;
    QEventLoop loop;
    QTimer limite;
    limite.setSingleShot(true);
    connect(&limite, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        resposta += socket.readAll();
        if (resposta.size() >= TRespostaModuloPrincipal::kTamanho)
            loop.quit();
    });
    // This limit is counted apart from the connection's: with the default, up to 10000 ms to
    // connect and 10000 ms more for the reply.
    limite.start(m_config.TempoRespostaMs);
    // If the peer has already gone, its disconnected signal may be past and the loop would wait
    // for the whole limit.
    if (socket.state() == QLocalSocket::ConnectedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    resposta += socket.readAll();
    socket.abort();

    // A short reply is dropped, which leaves FSolicitacaoOk false.
    if (resposta.size() >= TRespostaModuloPrincipal::kTamanho)
        WMRespostaModuloPrincipal(resposta.left(TRespostaModuloPrincipal::kTamanho));
    // The reply held the password: do not leave it lying in freed memory.
    resposta.fill('\0');
}

void TFrmMessageModulo::WMRespostaModuloPrincipal(const QByteArray &registro) {
    TRespostaModuloPrincipal r = TRespostaModuloPrincipal::Ler(registro, CripAutenticacao);
    r.ApagarSenha();

    FSolicitacaoOk = false;
    // An empty request key is refused first, or an empty echo would match it.
    if (FChaveSolicitacao.isEmpty() || r.EcoChave != FChaveSolicitacao)
        FMensagemResposta = kMsgEcoInvalido;
    else if (r.UsuarioNaoLogado(CripAutenticacao))
        FMensagemResposta = kMsgNaoLogado;
    else
        FSolicitacaoOk = true;

    // Copied on refusal as well, so FSolicitacaoOk has to be read before these fields.
    FUsuarioQUVA = r.Usuario;
    FLoginQUVA = r.Login;
    FCodigoQUVA = r.Codigo;
    FVersaoFBQUVA = r.VersaoFB;
}
