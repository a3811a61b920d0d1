#pragma once
// "Envio Colare": the first send of procurement, contract and COVID-19 rows to the court. One tab
// per available layout lists the rows without a court key up to the chosen month and year, filters
// and ticks them; "Transmitir" checks the court login and runs the send through the data module,
// then lists again. A second tab shows the error log of the latest send.
#include "court/transmissao/DMTransmitirColare.h"
#include "court/transmissao/windows/FrmOperacaoColare.h"

class TFrmTransmitirColare : public TFrmOperacaoColare {
    Q_OBJECT
public:
    // Empty fabrica: the program's layouts. The context's session is the main window's.
    explicit TFrmTransmitirColare(TContextoLayoutColare contexto, QWidget *parent = nullptr,
                                  TFabricaLayoutTransmissao fabrica = {});
    ~TFrmTransmitirColare() override;

    TDMTransmitirColare *DM() const { return FDM; }

    QTabWidget *pgcPrincipal;
    QWidget *tbsEnviarDados, *tbsLogErros;
    // The pandemic tab's expense grid (its list grid holds the revenue).
    QTableView *grdDespesasCovid19 = nullptr;

    // The pandemic tab's "Carregar dados do Envio" and "Transmitir".
    void ListarCovid();
    void TransmitirCovid();
    void Transmitir(TAba &aba);

protected:
    bool Disponivel(TMembroColare m) const override { return FDM->Disponivel(m); }
    TClientDataSet *ListaDe(TMembroColare m) const override;
    void ListarMembro(TMembroColare m) override;
    TDMOperacaoColare &DMOperacao() const override { return *FDM; }
    void VincularDataSources() override;

private:
    void NovaAbaCovid();

    TDMTransmitirColare *FDM = nullptr;
};
