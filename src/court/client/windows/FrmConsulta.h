#pragma once
// "Consulta Dados Enviados": per kind of record, what was sent to the court with which key (filter
// and print), and the maintenance of the stored court keys. Thin over TDMConsulta.
#include "court/client/consultation/DMConsulta.h"
#include "foundation/ui/FrmBaseZUVGO.h"

#include <QPointer>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class TDataSetTableModel;

struct TFrmConsultaOpcoes {
    TConsultaOpcoes Dados;          // empty connections: the program's own
    std::function<QString()> Login; // the user whose entities the combos list
};

class TFrmConsulta : public TFrmBaseZUVGO {
    Q_OBJECT
public:
    explicit TFrmConsulta(QWidget *parent = nullptr);
    TFrmConsulta(TFrmConsultaOpcoes opcoes, QWidget *parent = nullptr);
    ~TFrmConsulta() override;

    TDMConsulta *DMConsulta() const { return FDMConsulta; }

    QTabWidget *RzPageControl1;
    QWidget *tb_consulta, *tb_manutencao;
    QComboBox *cbxEmpresa, *cbmempresa;
    QLineEdit *edtLicitacao, *edtCodigo, *edtermo;
    QSpinBox *edtAno, *edmmes, *edmano;
    QPushButton *btnBuscar, *btn_imprimir, *btnmbuscar, *btnimport, *btnmsalvar, *btnfechar;
    QGroupBox *rgpTipos, *rgpFiltro, *rgmitem;
    QButtonGroup *grpTipos, *grpFiltro, *grpItem;
    QLineEdit *edtmlic, *edtmcontrato, *edtmaditivo, *edtmpedido, *edtmemp;
    QTableView *grdEnviarDados, *dbgridmanutencao;

    // The kind lists and maintenance items (radio indexes).
    int Tipo() const;
    int Item() const;
    void SetTipo(int indice);   // as a click on the kind radio
    void SetFiltro(int indice); // as a click on the sent/not-sent radio
    void SetItem(int indice);   // as a click on the maintenance item radio

    QString MontaFiltroLicitacao() const;
    QString MontaFiltroManutencao() const;
    void PreencheComboEmpresa();

    void btnBuscarClick();
    void btn_imprimirClick();
    void btnmbuscarClick();
    void btnmsalvarClick();
    void btnimportClick();
    void rgmitemClick();
    void edtCodigoExit();
    void edtermoExit();

protected:
    void FormShow() override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void Montar();
    void rgpTiposClick();
    std::optional<TListaConsulta> ListaAtual() const;
    void Normalizar(QLineEdit *edit, int digitos);
    void Proteger(const std::function<void()> &fn);

    TFrmConsultaOpcoes m_op;
    TDMConsulta *FDMConsulta = nullptr;
    TDataSetTableModel *m_modeloConsulta = nullptr;
    TDataSetTableModel *m_modeloManutencao = nullptr;
    bool m_mostrado = false;
    // The list the consultation grid shows, as chosen with the kind (the contract kind by the year then).
    std::optional<TListaConsulta> m_listaMostrada;
    // The maintenance item whose table the grid shows (-1: none yet).
    int m_itemMostrado = -1;
};

extern QPointer<TFrmConsulta> FrmConsulta;
