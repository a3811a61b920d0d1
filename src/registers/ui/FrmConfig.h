#pragma once
// The configuration screen: eleven pages of grids over the configuration data module, the
// responsible persons' record form and the function-key lookups. The logic lives in
// TConfigControlador; this window binds widgets to it.
#include "foundation/ui/FrmBaseZUVGO.h"
#include "registers/core/ConfigControlador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>

class TFrmConfig : public TFrmBaseZUVGO {
    Q_OBJECT
public:
    TFrmConfig(const TDMConfigConexoes &conexoes, std::function<QString()> login, QWidget *parent = nullptr);
    ~TFrmConfig() override;

    TConfigControlador &Controlador() { return *m_ctl; }

    QTabWidget *RzPageControl1;
    QTabWidget *RzPageControl2;
    QTableView *DBGrid1, *DBGrid2, *DBGrid3, *DBGrid4, *DBGridRepasse, *DBGridResp, *DBGrid6, *DBGrid7,
        *DBGrid9, *grdContaDetalhe, *grdColareFolhaEmp, *grdColareFolhaOrdpag, *grdFonte, *grdUnidMedida;
    QSplitter *SplitterRepasse;
    QComboBox *cbMunicipio;
    QComboBox *cbEntResp, *cbEntExtra, *cbEntResto, *cbEntLiq, *cbEntConta, *cbEntColare;
    QLineEdit *CodAplic;
    QRadioButton *rbCod, *rbDescr, *rbEnviado;
    QPlainTextEdit *MemoCodZUV;
    QPushButton *BtnAutomatico, *BtnIncluir, *BtnAlterar, *BtnExcluir, *BtnOk, *BtnCancel, *BtnSair,
        *btn_responsaveis, *btndespesrp, *btnviewliqrp;
    // The record form's controls by column name.
    QMap<QString, QWidget *> Campos;

    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnExcluirClick();
    static QString TextoCodigosUnidade();

protected:
    void FormShow() override;
    void FormClose(TCloseAction &action) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *PaginaGeral();
    QWidget *PaginaGrade(QTableView *&grid, const char *nome, QComboBox **combo = nullptr,
                         TPaginaEntidade pagina = TPaginaEntidade::Extras);
    QWidget *PaginaExtras();
    QWidget *PaginaResponsaveis();
    QWidget *PaginaColare();
    QWidget *PaginaFonte();
    QWidget *PaginaUnidMedida();
    void LigarGrades();
    void CarregarCampos();
    void GravarCampos();
    void AtualizarHabilitacao();
    void Tecla(QTableView *grid, int tecla);

    std::unique_ptr<TConfigControlador> m_ctl;
    QList<QWidget *> m_ordem; // the record form's controls in focus order
};
