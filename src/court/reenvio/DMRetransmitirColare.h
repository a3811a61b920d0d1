#pragma once
// The data module of the resend and rectification screen: it owns one member per layout, lists
// what was already sent, and runs one resend or rectification request at a time into the error
// log. The records themselves (lists, bodies, write-back, closing messages) are the members'.
#include "court/layouts/MembrosColare.h"
#include "court/transmissao/OperacaoColare.h"

#include <functional>

class TDMRecDespCOVID;
class TDMColarePrincipal;

// Opens an address in the user's browser (tests replace it).
using TAbrirNavegador = std::function<void(const QString &url)>;
TAbrirNavegador NavegadorPadrao();

class TDMRetransmitirColare : public TDMOperacaoColare {
    Q_OBJECT
public:
    // Empty fabrica: the program's members; empty navegador: the system's browser.
    explicit TDMRetransmitirColare(QObject *parent = nullptr, TContextoLayoutColare contexto = {},
                                   TFabricaMembroColare fabrica = {}, TAbrirNavegador navegador = {});
    ~TDMRetransmitirColare() override;

    // nullptr when the layout is not available in this build.
    TDMLayoutColare *Membro(TMembroColare m) const { return m_membros.Membro(m); }
    TDMRecDespCOVID *RecDespCovid19() const;

    // The eight layouts with a month and year (not the pandemic one, nor the rectification member).
    void ListarRegistrosReenvio(TMembroColare m, const QString &Mes, const QString &Ano);
    void Retransmitir(TMembroColare m, const QString &Mes, const QString &Ano, const QString &TipoReenvio,
                      const QString &MotivoReenvio);
    void SolicitarRetificacao(TMembroColare m, const QString &Mes, const QString &Ano,
                              const QString &TipoRetificacao, const QString &MotivoRetificacao);

    // The pandemic layout works on the entity's exercise: no month or year.
    void ListarRegistrosReenvioRecDesCovid19();
    void CarregarDadosReenvioRecDesCovid19();
    void RetransmitirRecDesCovid19(const QString &TipoReenvio, const QString &MotivoReenvio);

    // The court's page of the pandemic send with that receipt; nothing for an empty one.
    void VisualizarDadosEnviados(const QString &recibo);

private:
    TDMLayoutColare &Exigir(TMembroColare m) const;
    TDMColarePrincipal *Sessao() const;

    TMembrosColare m_membros;
    TAbrirNavegador m_navegador;
};
