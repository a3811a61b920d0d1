#pragma once
// The data module of the resend and rectification screen: it owns one member per layout, lists
// what was already sent, and runs one resend or rectification request at a time into the error
// log. The records themselves (lists, bodies, write-back, closing messages) are the members'.
#include "court/reenvio/OperacaoMembrosColare.h"

class TDMRecDespCOVID;

class TDMRetransmitirColare : public TDMOperacaoMembrosColare {
    Q_OBJECT
public:
    // Empty fabrica: the program's members; empty navegador: the system's browser.
    explicit TDMRetransmitirColare(QObject *parent = nullptr, TContextoLayoutColare contexto = {},
                                   TFabricaMembroColare fabrica = {}, TAbrirNavegador navegador = {});
    ~TDMRetransmitirColare() override;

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
    // The member of a layout with a month and year.
    TDMLayoutColare &ExigirComMesAno(TMembroColare m) const;
    TDMRecDespCOVID &ExigirCovid() const;
};
