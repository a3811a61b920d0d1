#pragma once
// "Reenvio Colare": resend of records already sent to the court, or the request to rectify them.
// One tab per available layout lists what was sent up to the chosen month, filters and ticks it;
// "Transmitir" resends the ticked rows with a resend type and reason, "Solicitar Retificação" asks
// the court to rectify them; the pandemic tab resends the exercise's totals. A second tab shows the
// error log of the latest operation.
#include "court/client/session/ColareRotas.h"
#include "court/reenvio/DMRetransmitirColare.h"
#include "court/transmissao/windows/AbaLayoutColare.h"
#include "court/transmissao/windows/FrmOperacaoColare.h"

#include <QComboBox>
#include <QTabWidget>
#include <functional>
#include <vector>

class TDMColarePrincipal;
class QPlainTextEdit;

class TFrmRetransmitirColare : public TFrmOperacaoColare {
    Q_OBJECT
public:
    struct TAba {
        TMembroColare Membro;
        TAbaLayoutColare *Pagina = nullptr;
    };

    // Empty fabrica: the program's members; empty navegador: the system's browser.
    explicit TFrmRetransmitirColare(TContextoLayoutColare contexto, QWidget *parent = nullptr,
                                    TFabricaMembroColare fabrica = {}, TAbrirNavegador navegador = {});
    ~TFrmRetransmitirColare() override;

    TDMRetransmitirColare *DM() const { return FDM; }
    // The tab of a layout; nullptr when the layout is not available (no tab).
    TAba *Aba(TMembroColare m);

    // Seam of the current year (default: the clock).
    std::function<int()> AnoAtual;

    QTabWidget *pgcEnvio, *pgcLayouts, *pgcTipoEnvio;
    QWidget *tbsEnviarDados, *tbsLogErros, *tabReenvio, *tabRetificacao;
    QComboBox *cboMes, *cboAno, *cboTipoReenvio, *cboTipoRetificacao;
    QPlainTextEdit *mmoReenvio, *mmoRetificacao;
    // The pandemic tab.
    TAbaLayoutColare *tbsRecDesCovid19 = nullptr;
    QTableView *grdReceitasCovid19 = nullptr, *grdDespesasCovid19 = nullptr;

    void Listar(TAba &aba);
    void Filtrar(TAba &aba);
    // "Transmitir" (resend) or "Solicitar Retificação" of a layout tab.
    void Enviar(TAba &aba, bool retificacao);
    bool ValidarEnvio(bool retificacao);
    void ListarCovid();
    void CarregarCovid();
    void VisualizarCovid();
    void TransmitirCovid();

protected:
    void FormShow() override;

private:
    TAba *NovaAba(TMembroColare m, const QString &titulo, TOpcoesAbaLayout opcoes);
    void NovaAbaCovid();
    void VincularDataSources();
    bool ValidarMesAno();
    TMembroColare MembroDe(const TAba &aba) const;
    TClientDataSet *Lista(const TAba &aba) const;
    void MesAnoAlterado();
    // The wait window around a court call, which goes on every path; the list is shown again after.
    void ComEspera(const std::function<void()> &chamada, const std::function<void()> &listar);

    TDMRetransmitirColare *FDM = nullptr;
    std::vector<std::unique_ptr<TAba>> m_abas;
};
