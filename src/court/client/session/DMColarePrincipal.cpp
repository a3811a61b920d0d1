/*
 * Owns the court session's state and replaces it piece by piece as the user logs in. Construction
 * builds a fresh set of objects, the setters then swap in the certificate manager, the list and
 * the choice, and each change of choice also discards the token. The certificate in use decides
 * both the environment and the client certificate handed to requests.
 */
#include "court/client/session/DMColarePrincipal.h"

#include "court/client/transport/ServicoAutenticacaoColare.h"
#include "model/DMSessao.h"

TDMColarePrincipal *DMColarePrincipal = nullptr;

// Members initialise in declaration order, so m_segredos reads the key path before m_configuracao
// moves the parameter away; keep that order in the class.
TDMColarePrincipal::TDMColarePrincipal(QObject *parent, TColareConfiguracao configuracao,
                                       TFDConnection *conexaoLog)
    : TDMBaseZUVGO(parent), m_crip(TEvCriptografa::DefaultKey()),
      m_segredos(configuracao.ArquivoChaveCertificados), m_configuracao(std::move(configuracao)),
      m_conexaoLog(conexaoLog) {
    CreateAllObjects();
    // Only the first instance claims the global; a later one leaves it alone, and the destructor
    // clears it only for its owner.
    if (!DMColarePrincipal)
        DMColarePrincipal = this;
    if (m_configuracaoUsuario)
        TCertificadoDigitalManager::RemoverArquivosHomologacao(m_configuracaoUsuario->GetPastaUsuario());
}

TDMColarePrincipal::~TDMColarePrincipal() {
    // Must precede FreeAllObjects, which frees the settings that supply the folder.
    if (m_configuracaoUsuario)
        TCertificadoDigitalManager::RemoverArquivosHomologacao(m_configuracaoUsuario->GetPastaUsuario());
    FreeAllObjects();
    if (DMColarePrincipal == this)
        DMColarePrincipal = nullptr;
}

void TDMColarePrincipal::CreateAllObjects() {
    FreeAllObjects();
    QString login;
    // With nobody connected the login stays empty and the settings are still created.
    if (DMSessao && DMSessao->UsuarioConectado())
        login = DMSessao->UsuarioConectado()->Login();
    m_configuracaoUsuario = std::make_unique<TConfiguracaoUsuarioColare>(login);
    m_servicoAutenticacao = std::make_shared<TServicoAutenticacaoColare>(*this);
    FAmbiente = TColareAmbiente::Oficial;
    m_certificadoManager.reset();
    m_representacoes = std::make_unique<TRepresentacoesUsuario>();
    m_representacaoSelecionada.reset();
    m_token = std::make_unique<TColareToken>();
    m_log.reset();
    m_rotas = std::make_unique<TColareRotas>(m_configuracao);
}

void TDMColarePrincipal::FreeAllObjects() {
    m_configuracaoUsuario.reset();
    m_servicoAutenticacao.reset();
    m_certificadoManager.reset();
    m_representacoes.reset();
    m_representacaoSelecionada.reset();
    m_token.reset();
    m_log.reset();
    m_rotas.reset();
}

void TDMColarePrincipal::SetCertificadoManager(std::unique_ptr<TCertificadoDigitalManager> manager) {
    m_certificadoManager = std::move(manager);
    // Ambiente() reads FAmbiente from another thread under this same mutex. A null manager gives
    // the official environment.
    QMutexLocker trava(&m_trava);
    FAmbiente = m_certificadoManager && m_certificadoManager->IsCertificadoKestrova()
                    ? TColareAmbiente::Teste
                    : TColareAmbiente::Oficial;
}

void TDMColarePrincipal::SetRepresentacoesUsuario(std::unique_ptr<TRepresentacoesUsuario> lista) {
    m_representacoes = std::move(lista);
    SetRepresentacaoSelecionada(nullptr);
}

void TDMColarePrincipal::SetRepresentacaoSelecionada(const TRepresentacao *representacao) {
    m_representacaoSelecionada = representacao ? std::make_unique<TRepresentacao>(representacao) : nullptr;
    // The token object itself is replaced, so references taken earlier from
    // TokenRepresentacaoSelecionada() are no longer valid.
    m_token = std::make_unique<TColareToken>();
}

std::shared_ptr<IColareLog> TDMColarePrincipal::Log() {
    if (!m_log)
        m_log = std::make_shared<TColareLog>(m_conexaoLog);
    return m_log;
}

std::shared_ptr<const TCertificadoCliente> TDMColarePrincipal::CertificadoCliente() const {
    const TCertificadoUsuario *c =
        m_certificadoManager ? m_certificadoManager->GetCertificadoUsuario() : nullptr;
    // Spaces and case are ignored: " a1 " passes, while "A3" yields null.
    if (!c || c->FCert_Tipo.trimmed().compare(QLatin1String("A1"), Qt::CaseInsensitive) != 0)
        return nullptr;
    return TCertificadoCliente::DoRegistro(*c, m_segredos);
}
