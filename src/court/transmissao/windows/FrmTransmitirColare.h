#pragma once
// "Envio Colare": the first send of procurement, contract and COVID-19 rows to the court. One tab
// per available layout lists the rows without a court key up to the chosen month and year, filters
// and ticks them; "Transmitir" checks the court login and runs the send through the data module,
// then lists again. A second tab shows the error log of the latest send.
#include "court/client/session/ColareRotas.h"
#include "court/transmissao/DMTransmitirColare.h"
#include "court/transmissao/windows/MarcaEnviar.h"
#include "foundation/ui/FrmBaseZUVGO.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <functional>
#include <vector>

class TDMColarePrincipal;
class QPlainTextEdit;
class QVBoxLayout;

class TFrmTransmitirColare : public TFrmBaseZUVGO {
    Q_OBJECT
public:
    struct TAba {
        TLayoutTransmissao Layout;
        QWidget *Pagina = nullptr;
        QComboBox *cboEntidade = nullptr;
        QStringList ValoresEntidade;
        QLineEdit *edtLicitacao = nullptr, *edtContrato = nullptr, *edtTermo = nullptr, *edtEmpenho = nullptr,
                  *edtContratado = nullptr, *edtNome = nullptr, *edtDoc = nullptr;
        QLabel *lblEmpenho = nullptr;
        QString CampoContrato;
        QTableView *grid = nullptr;
        QTableView *grdDespesas = nullptr; // the pandemic tab's expense grid ("grid" holds its revenue)
        QPushButton *btnListar = nullptr, *btnTransmitir = nullptr, *btnFechar = nullptr;
        // The columns the grid shows, in order, with their captions.
        std::vector<TColunaGrade> Colunas, ColunasDespesas;
    };

    // Empty fabrica: the program's layouts. The context's session is the main window's.
    explicit TFrmTransmitirColare(TContextoLayoutColare contexto, QWidget *parent = nullptr,
                                  TFabricaLayoutTransmissao fabrica = {});
    ~TFrmTransmitirColare() override;

    TDMTransmitirColare *DM() const { return FDM; }
    // The columns and captions of a layout's list grid (the other operation screens show the same).
    static std::vector<TColunaGrade> ColunasDe(TLayoutTransmissao l);
    // The tab of a layout; nullptr when the layout is not available (no tab).
    TAba *Aba(TLayoutTransmissao l);

    // Seam of the programmer-or-support policy (default: the session's authorization service).
    std::function<bool()> UsuarioProgramadorOuSuporte;
    // Seam of the court environment (default: the session's).
    std::function<TColareAmbiente()> Ambiente;
    // Seam of the current year (default: the clock).
    std::function<int()> AnoAtual;

    QTabWidget *pgcPrincipal, *pgcLayouts;
    QWidget *tbsEnviarDados, *tbsLogErros;
    QComboBox *cboMes, *cboAno;
    QTableView *grdLog;
    QPlainTextEdit *mmoDetalhe, *mmoSolucao;

    // The pandemic tab's "Carregar dados do Envio" and "Transmitir".
    void ListarCovid(TAba &aba);
    void TransmitirCovid(TAba &aba);
    void Listar(TAba &aba);
    void Transmitir(TAba &aba);
    void Filtrar(TAba &aba);
    void Marcar(TAba &aba, const QModelIndex &index);

protected:
    void FormShow() override;

private:
    TAba &NovaAba(TLayoutTransmissao l, const QString &titulo, bool licitacao, const QString &campoContrato,
                  bool termo, bool contratos);
    TAba &NovaAbaCovid();
    QTableView *NovaGrade(bool marca);
    // "Transmitir" left of "Fechar" at the foot of a tab.
    void Rodape(TAba &a, QVBoxLayout *pagina);
    // Steps of a send shared by every tab: the wait window, the representation and token, the send,
    // and the listing again whatever happened.
    void ExecutarTransmissao(TAba &aba, const std::function<void()> &transmitir,
                             const std::function<void()> &listar);
    bool ConfirmarAmbiente();
    void MostrarColunasLog();
    bool ValidarMesAno();
    void VincularDataSources();
    TLayoutTransmissao LayoutDe(const TAba &aba) const;
    void MesAnoAlterado();
    TClientDataSet *Lista(TAba &aba);

    TDMColarePrincipal *m_sessao;
    TDMTransmitirColare *FDM = nullptr;
    std::vector<std::unique_ptr<TAba>> m_abas;
};
