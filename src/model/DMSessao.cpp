/*
 * Publishes the session instance and reads the client record and the main entity on demand through
 * the repositories, over the given connection or, without one, the main connection of DMConexoes.
 */
#include "model/DMSessao.h"

#include "model/DMConexoes.h"

TDMSessao *DMSessao = nullptr;

TDMSessao::TDMSessao(QObject *parent, TFDConnection *conexao) : QObject(parent), m_conexaoDados(conexao) {
    setObjectName(QStringLiteral("DMSessao"));
    // Captures the session, not the user, so a user set later is seen.
    m_servicos = TServicosFactory::Novo([this] { return FUsuarioConectado; });
    DMSessao = this;
}

TDMSessao::~TDMSessao() {
    if (DMSessao == this)
        DMSessao = nullptr;
}

TDMSessao *TDMSessao::Instancia() {
    return DMSessao;
}

TFDConnection *TDMSessao::ConexaoDados() const {
    if (m_conexaoDados)
        return m_conexaoDados;
    return DMConexoes ? DMConexoes->ConexaoQUVA() : nullptr;
}

const TCliente &TDMSessao::Cliente() {
    const QDateTime agora = Agora();
    // At 599 seconds the record is still served, at 600 it is read again; a clock set back also
    // forces a read.
    const bool vencido = !m_clienteLidoEm.isValid() ||
                         m_clienteLidoEm.secsTo(agora) >= kValidadeClienteSegundos || agora < m_clienteLidoEm;
    if (vencido) {
        // Read into a local first, so a failed read leaves the old record and its time.
        TCliente novo;
        TQUVARepositorioFactory::ClienteRepositorio(ConexaoDados())->CarregarCliente(novo);
        m_cliente = std::move(novo);
        m_clienteLidoEm = agora;
    }
    return m_cliente;
}

const TEntidade &TDMSessao::EntidadePrincipal() {
    if (!m_entidadePrincipal)
        TQUVARepositorioFactory::EntidadeRepositorio(ConexaoDados())
            ->CarregarEntidadePrincipal(m_entidadePrincipal);
    return *m_entidadePrincipal;
}
