/*
 * Passes the main window's requests on to the main data module and to a session object it owns.
 * Connection settings go from the data module's configuration, through plain parameter structures,
 * into the session; the client record read here supplies the state and exercise for the
 * chart-of-accounts rules. The data module is held by reference and must outlive this object.
 */
#include "shell/ServicosPrincipalQUVA.h"

#include "foundation/core/DM.h"
#include "shell/SessaoPrincipal.h"

#include <QWidget>

namespace {
// A function-local static is built on first use, so a creator can be registered even during static
// initialization elsewhere.
TServicosPrincipalQUVA::TFabricaPCASP &FabricaPCASP() {
    static TServicosPrincipalQUVA::TFabricaPCASP fabrica;
    return fabrica;
}

// A null configuration gives default parameters instead of a failure.
TConnectionParams Parametros(const std::shared_ptr<IParamsConexaoFirebird> &p) {
    TConnectionParams c;
    if (p)
        p->AplicarEm(c);
    return c;
}
} // namespace

TServicosPrincipalQUVA::TServicosPrincipalQUVA(TDM &dm, TFDConnection *conexaoUsuarios)
    : m_dm(dm), m_conexaoUsuarios(conexaoUsuarios), m_sessao(std::make_unique<TSessaoPrincipal>()) {}

TServicosPrincipalQUVA::~TServicosPrincipalQUVA() = default;

void TServicosPrincipalQUVA::SetFabricaPCASP(TFabricaPCASP fabrica) {
    FabricaPCASP() = std::move(fabrica);
}

void TServicosPrincipalQUVA::CriarSessao() {
    m_sessao->Criar();
}

void TServicosPrincipalQUVA::CarregarConexoes() {
    const std::shared_ptr<IConfDb> conf = m_dm.ConfDb();
    // Stays unset when there is no such connection, which tells DefinirConexoes to leave the
    // session's own value alone.
    std::optional<TConnectionParams> tasmor;
    if (const auto t = conf->GetConexaoTasmorIni())
        tasmor = Parametros(t);
    m_sessao->DefinirConexoes(m_dm.CaminhoIni(), Parametros(conf->GetConexaoQUVA()),
                              Parametros(conf->GetConexaoPCASP()), Parametros(conf->GetConexaoTabDef()),
                              tasmor);
}

void TServicosPrincipalQUVA::DefinirLoginModulo(const QString &login) {
    m_dm.setQUVA_Login(login);
}

TDadosUsuarioCarregado TServicosPrincipalQUVA::CarregarUsuario(const QString &login) {
    return m_sessao->CarregarUsuario(login, m_conexaoUsuarios);
}

void TServicosPrincipalQUVA::ConectarBase() {
    m_dm.Conexao.SetConnected(true);
}

TDadosCliente TServicosPrincipalQUVA::LerCliente() {
    // Closed first so that the record is read afresh. With no row both texts stay empty.
    m_dm.qrCliente.Close();
    m_dm.qrCliente.Open();
    TDadosCliente c;
    if (!m_dm.qrCliente.IsEmpty()) {
        c.Exercicio = m_dm.qrCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed();
        c.Estado = m_dm.qrCliente.FieldByName(QStringLiteral("EST")).AsString().trimmed();
    }
    return c;
}

void TServicosPrincipalQUVA::CriarRegrasPCASP(const TDadosCliente &cliente) {
    if (const TFabricaPCASP &fabrica = FabricaPCASP()) {
        // An empty or non-numeric exercise reaches the creator as 0, because toInt gives 0 when it
        // cannot convert.
        m_dm.PCASP_OBJ = fabrica(cliente.Estado, cliente.Exercicio.toInt());
        return;
    }
    m_dm.ConexaoPCASP.SetConnected(true);
}

void TServicosPrincipalQUVA::CaptionForm(QWidget *form) {
    TDM::CaptionForm(form);
}

QString TServicosPrincipalQUVA::ArquivoQuvaIni() const {
    return m_dm.CaminhoIni();
}
