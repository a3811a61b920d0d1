#pragma once
// "Homologação de Envios": one tab per layout lists the sends that the court still reports as
// awaiting homologation, ticks them, opens a send's receipt or homologation PDF in the browser and
// homologates the ticked rows; a second tab shows the error log of the latest run.
#include "court/reenvio/DMHomologarColare.h"
#include "court/transmissao/RegrasTransmissao.h"
#include "court/transmissao/windows/AbaLayoutColare.h"
#include "court/transmissao/windows/FrmOperacaoColare.h"

#include <QButtonGroup>
#include <functional>

class TFrmHomologarColare : public TFrmOperacaoColare {
    Q_OBJECT
public:
    explicit TFrmHomologarColare(TContextoLayoutColare contexto, QWidget *parent = nullptr,
                                 TFabricaMembroColare fabrica = {}, TAbrirNavegador navegador = {});
    ~TFrmHomologarColare() override;

    TDMHomologarColare *DM() const { return FDM; }

    // Seams: the exercise (MEXER of the client record) and the user's certificate.
    std::function<int()> Exercicio;
    std::function<TCertificadoHomologacao()> Certificado;

    QTabWidget *pgcHomologacao;
    QWidget *tbsHomologarEnvios, *tbsLogErros;
    QButtonGroup *rgpTipoLayoutRetificacao = nullptr;

    void Homologar(TAba &aba);
    // The receipt (false) or homologation PDF (true) of the current row.
    void Visualizar(TAba &aba, bool pdf);
    bool ConfirmarHomologacao();

protected:
    bool Disponivel(TMembroColare m) const override { return FDM->Membro(m) != nullptr; }
    TClientDataSet *ListaDe(TMembroColare m) const override;
    void ListarMembro(TMembroColare m) override { FDM->ListarRegistrosNaoHomologados(m); }
    TDMOperacaoColare &DMOperacao() const override { return *FDM; }
    // The exercise of the client record chooses the order-based initial contract from 2023.
    bool ModoPedidos() const override;
    // The rectification tab's condition on the siglas of the layout chosen.
    QString FiltroExtra(const TAba &aba) const override;

private:
    // The tab's buttons.
    void Conectar(TAba &aba);

    TDMHomologarColare *FDM = nullptr;
};
