#pragma once
// "Reenvio Colare": resend of records already sent to the court, or the request to rectify them.
// One tab per available layout lists what was sent up to the chosen month, filters and ticks it;
// "Transmitir" resends the ticked rows with a resend type and reason, "Solicitar Retificação" asks
// the court to rectify them; the pandemic tab resends the exercise's totals. A second tab shows the
// error log of the latest operation.
#include "court/reenvio/DMRetransmitirColare.h"
#include "court/transmissao/windows/FrmOperacaoColare.h"

class QPlainTextEdit;

class TFrmRetransmitirColare : public TFrmOperacaoColare {
    Q_OBJECT
public:
    // Empty fabrica: the program's members; empty navegador: the system's browser.
    explicit TFrmRetransmitirColare(TContextoLayoutColare contexto, QWidget *parent = nullptr,
                                    TFabricaMembroColare fabrica = {}, TAbrirNavegador navegador = {});
    ~TFrmRetransmitirColare() override;

    TDMRetransmitirColare *DM() const { return FDM; }

    QTabWidget *pgcEnvio, *pgcTipoEnvio;
    QWidget *tbsEnviarDados, *tbsLogErros, *tabReenvio, *tabRetificacao;
    QComboBox *cboTipoReenvio, *cboTipoRetificacao;
    QPlainTextEdit *mmoReenvio, *mmoRetificacao;
    // The pandemic tab.
    TAbaLayoutColare *tbsRecDesCovid19 = nullptr;
    QTableView *grdReceitasCovid19 = nullptr, *grdDespesasCovid19 = nullptr;

    // "Transmitir" (resend) or "Solicitar Retificação" of a layout tab.
    void Enviar(TAba &aba, bool retificacao);
    bool ValidarEnvio(bool retificacao);
    void ListarCovid();
    void CarregarCovid();
    void VisualizarCovid();
    void TransmitirCovid();

protected:
    bool Disponivel(TMembroColare m) const override { return FDM->Membro(m) != nullptr; }
    TClientDataSet *ListaDe(TMembroColare m) const override;
    void ListarMembro(TMembroColare m) override;
    TDMOperacaoColare &DMOperacao() const override { return *FDM; }
    void VincularDataSources() override;

private:
    void NovaAbaCovid();
    // The resend type and reason: the warning without them.
    bool ExigirTipoMotivoReenvio();

    TDMRetransmitirColare *FDM = nullptr;
};
