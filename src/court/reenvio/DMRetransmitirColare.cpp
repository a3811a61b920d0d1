#include "court/reenvio/DMRetransmitirColare.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/layouts/DMRecDespCOVID.h"
#include "platform/Errors.h"

#include <QDesktopServices>
#include <QUrl>

TAbrirNavegador NavegadorPadrao() {
    return [](const QString &url) { QDesktopServices::openUrl(QUrl(url)); };
}

TDMRetransmitirColare::TDMRetransmitirColare(QObject *parent, TContextoLayoutColare contexto,
                                             TFabricaMembroColare fabrica, TAbrirNavegador navegador)
    : TDMOperacaoColare(parent, contexto),
      m_membros({TMembroColare::LicitacaoFase1, TMembroColare::LicitacaoFase2, TMembroColare::Dispensa,
                 TMembroColare::Adesao, TMembroColare::ContratoInicial, TMembroColare::ContratoInicialPedido,
                 TMembroColare::ContratoAditivo, TMembroColare::ContratoRescisao,
                 TMembroColare::RecDespCovid19},
                contexto, std::move(fabrica)),
      m_navegador(navegador ? std::move(navegador) : NavegadorPadrao()) {}

TDMRetransmitirColare::~TDMRetransmitirColare() = default;

TDMRecDespCOVID *TDMRetransmitirColare::RecDespCovid19() const {
    return qobject_cast<TDMRecDespCOVID *>(m_membros.Membro(TMembroColare::RecDespCovid19));
}

TDMLayoutColare &TDMRetransmitirColare::Exigir(TMembroColare m) const {
    TDMLayoutColare *l =
        m == TMembroColare::RecDespCovid19 || m == TMembroColare::Retificacao ? nullptr : m_membros.Membro(m);
    if (!l)
        throw EZuvError(QStringLiteral("Layout não disponível nesta versão."));
    return *l;
}

void TDMRetransmitirColare::ListarRegistrosReenvio(TMembroColare m, const QString &Mes, const QString &Ano) {
    Exigir(m).ListarRegistrosReenvio(Mes, Ano);
}

void TDMRetransmitirColare::Retransmitir(TMembroColare m, const QString &Mes, const QString &Ano,
                                         const QString &TipoReenvio, const QString &MotivoReenvio) {
    TDMLayoutColare &l = Exigir(m);
    PrepararOperacao(l);
    l.RetransmitirJSON(Mes, Ano, TipoReenvio, MotivoReenvio);
}

void TDMRetransmitirColare::SolicitarRetificacao(TMembroColare m, const QString &Mes, const QString &Ano,
                                                 const QString &TipoRetificacao,
                                                 const QString &MotivoRetificacao) {
    TDMLayoutColare &l = Exigir(m);
    PrepararOperacao(l);
    l.TransmitirJSON_SolicitacaoRetificacao(Mes, Ano, TipoRetificacao, MotivoRetificacao);
}

namespace {
TDMRecDespCOVID &ExigirCovid(TDMRecDespCOVID *c) {
    if (!c)
        throw EZuvError(QStringLiteral("Layout não disponível nesta versão."));
    return *c;
}
} // namespace

void TDMRetransmitirColare::ListarRegistrosReenvioRecDesCovid19() {
    ExigirCovid(RecDespCovid19()).ListarRegistrosReenvio();
}

void TDMRetransmitirColare::CarregarDadosReenvioRecDesCovid19() {
    ExigirCovid(RecDespCovid19()).CarregarDadosReenvioRecDesCovid19();
}

void TDMRetransmitirColare::RetransmitirRecDesCovid19(const QString &TipoReenvio,
                                                      const QString &MotivoReenvio) {
    TDMRecDespCOVID &c = ExigirCovid(RecDespCovid19());
    PrepararOperacao(c);
    c.RetransmitirJSON(TipoReenvio, MotivoReenvio);
}

TDMColarePrincipal *TDMRetransmitirColare::Sessao() const {
    return Contexto().Sessao ? Contexto().Sessao : DMColarePrincipal;
}

void TDMRetransmitirColare::VisualizarDadosEnviados(const QString &recibo) {
    if (recibo.isEmpty())
        return;
    TDMColarePrincipal *s = Sessao();
    if (!s)
        throw EZuvError(QStringLiteral("A sessão do Colare não está aberta."));
    m_navegador(s->Rotas().GetBaseURLEnvio(s->Ambiente()) +
                TColareRotas::GetRecursoPDFParaHomologacao(recibo));
}
