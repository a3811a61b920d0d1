/*
 * Runs resend and rectification requests over a fixed set of nine layout members. Calls that list,
 * load or send first resolve their member through one of two private guards, which raise EZuvError
 * instead of handing back a null. The calls that send then run PrepararOperacao on that same
 * member before its request; listing and loading skip this step. Layouts with a month and year
 * share methods keyed by TMembroColare, while the pandemic layout is reached through its own type.
 */
#include "court/reenvio/DMRetransmitirColare.h"

#include "court/layouts/DMRecDespCOVID.h"
#include "platform/Errors.h"

TDMRetransmitirColare::TDMRetransmitirColare(QObject *parent, TContextoLayoutColare contexto,
                                             TFabricaMembroColare fabrica, TAbrirNavegador navegador)
    : TDMOperacaoMembrosColare(
          parent, contexto,
          {TMembroColare::LicitacaoFase1, TMembroColare::LicitacaoFase2, TMembroColare::Dispensa,
           TMembroColare::Adesao, TMembroColare::ContratoInicial, TMembroColare::ContratoInicialPedido,
           TMembroColare::ContratoAditivo, TMembroColare::ContratoRescisao, TMembroColare::RecDespCovid19},
          std::move(fabrica), std::move(navegador)) {}

TDMRetransmitirColare::~TDMRetransmitirColare() = default;

// Null in two cases: the set holds no such member, or the factory supplied one that is not a
// TDMRecDespCOVID.
TDMRecDespCOVID *TDMRetransmitirColare::RecDespCovid19() const {
    return qobject_cast<TDMRecDespCOVID *>(Membro(TMembroColare::RecDespCovid19));
}

// The pandemic member belongs to the set, so Exigir alone would accept it; refusing it here keeps
// a month and year from reaching a layout that works without them.
TDMLayoutColare &TDMRetransmitirColare::ExigirComMesAno(TMembroColare m) const {
    if (m == TMembroColare::RecDespCovid19 || m == TMembroColare::Retificacao)
        throw EZuvError(QStringLiteral("Layout não disponível nesta versão."));
    return Exigir(m);
}

TDMRecDespCOVID &TDMRetransmitirColare::ExigirCovid() const {
    TDMRecDespCOVID *c = RecDespCovid19();
    if (!c)
        throw EZuvError(QStringLiteral("Layout não disponível nesta versão."));
    return *c;
}

void TDMRetransmitirColare::ListarRegistrosReenvio(TMembroColare m, const QString &Mes, const QString &Ano) {
    ExigirComMesAno(m).ListarRegistrosReenvio(Mes, Ano);
}

void TDMRetransmitirColare::Retransmitir(TMembroColare m, const QString &Mes, const QString &Ano,
                                         const QString &TipoReenvio, const QString &MotivoReenvio) {
    TDMLayoutColare &l = ExigirComMesAno(m);
    // Runs only once the member is resolved, so an unavailable layout raises before any
    // preparation.
    PrepararOperacao(l);
    l.RetransmitirJSON(Mes, Ano, TipoReenvio, MotivoReenvio);
}

void TDMRetransmitirColare::SolicitarRetificacao(TMembroColare m, const QString &Mes, const QString &Ano,
                                                 const QString &TipoRetificacao,
                                                 const QString &MotivoRetificacao) {
    TDMLayoutColare &l = ExigirComMesAno(m);
    PrepararOperacao(l);
    l.TransmitirJSON_SolicitacaoRetificacao(Mes, Ano, TipoRetificacao, MotivoRetificacao);
}

void TDMRetransmitirColare::ListarRegistrosReenvioRecDesCovid19() {
    ExigirCovid().ListarRegistrosReenvio();
}

void TDMRetransmitirColare::CarregarDadosReenvioRecDesCovid19() {
    ExigirCovid().CarregarDadosReenvioRecDesCovid19();
}

void TDMRetransmitirColare::RetransmitirRecDesCovid19(const QString &TipoReenvio,
                                                      const QString &MotivoReenvio) {
    TDMRecDespCOVID &c = ExigirCovid();
    PrepararOperacao(c);
    c.RetransmitirJSON(TipoReenvio, MotivoReenvio);
}

void TDMRetransmitirColare::VisualizarDadosEnviados(const QString &recibo) {
    AbrirPaginaEnvio(recibo, &TColareRotas::GetRecursoPDFParaHomologacao);
}
