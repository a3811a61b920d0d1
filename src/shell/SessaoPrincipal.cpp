/*
 * Owns the session data module and fills it in steps: Criar makes it, DefinirConexoes gives it the
 * connection settings, and CarregarUsuario attaches and loads the connected user. Criar has to
 * come first, since without a session the settings are dropped silently.
 */
#include "shell/SessaoPrincipal.h"

#include "model/DMConexoes.h"
#include "model/DMSessao.h"
#include "model/Repositorios.h"
#include "model/Usuario.h"

TSessaoPrincipal::TSessaoPrincipal() = default;

TSessaoPrincipal::~TSessaoPrincipal() {
    delete m_sessao;
}

void TSessaoPrincipal::Criar() {
    // A second call keeps the existing session, with its settings and user.
    if (!m_sessao)
        m_sessao = new TDMSessao();
}

void TSessaoPrincipal::DefinirConexoes(const QString &caminhoIni, const TConnectionParams &quva,
                                       const TConnectionParams &pcasp, const TConnectionParams &tabdef,
                                       const std::optional<TConnectionParams> &tasmor) {
    // The member is a plain QObject pointer so that the header need not know TDMSessao; the cast
    // holds because Criar is the only place that sets it.
    auto *sessao = static_cast<TDMSessao *>(m_sessao);
    if (!sessao)
        return;
    // Server, port and database of the three connections, as the suite's INI file gives them...
    sessao->Conexao().CarregarConexoesQUVAINI(caminhoIni);
    // ...and the full parameters (user, character set) of the same settings.
    TParametrosConexoesSessao &p = sessao->ParametrosConexoes();
    p.QUVA = quva;
    p.PCASP = pcasp;
    p.TABDEF = tabdef;
    if (tasmor)
        p.Tasmor = *tasmor;
}

TDadosUsuarioCarregado TSessaoPrincipal::CarregarUsuario(const QString &login, TFDConnection *conexao) {
    auto *sessao = static_cast<TDMSessao *>(m_sessao);
    std::shared_ptr<IUsuario> usuario;
    // The first character of the login picks the class: "@ana" makes a TUsuarioRepresentante,
    // "ana" a TUsuarioQUVA. The login goes on to the repository with its "@".
    if (login.startsWith(QLatin1Char('@')))
        usuario = TUsuarioRepresentante::Create();
    else
        usuario = TUsuarioQUVA::Create();
    // The session receives the user before the repository fills it. Without a session the user is
    // still loaded and its data returned.
    if (sessao)
        sessao->FUsuarioConectado = usuario;
    TQUVARepositorioFactory::UsuarioRepositorio(conexao)->CarregarPorLogin(login, usuario.get());
    return TDadosUsuarioCarregado{usuario->Codigo(), usuario->Login(), usuario->Cargo(), usuario->Nome(),
                                  usuario->Permissao()};
}

QObject *TSessaoPrincipal::CriarDMConexoes() {
    return new TDMConexoes();
}

void TSessaoPrincipal::SetFinalizarConexoes(std::function<void(const QString &)> finalizar) {
    TDMConexoes::SetFinalizarPrograma(std::move(finalizar));
}
