/*
 * Declares dialogs that link PDF files to a record or match grid rows to listed codes. Each window
 * builds on TFrmBaseSalvarFechar and works through one data module: the window handles edits,
 * searches and labels, and the module queries and saves. The base class reaches the windows
 * through the overridden show, close and button methods. Modules are owned through unique_ptr,
 * while the widget pointers refer to children that Qt deletes.
 */
#pragma once
// The attachment windows (commitment, order, homologation PDF) and the two correlation windows of
// the court client's menu.
#include "court/anexos/Correlacoes.h"
#include "court/anexos/DMAnexarPDFHomologacao.h"
#include "court/anexos/DmAnexaEmpenho.h"
#include "court/anexos/DmAnexaPedido.h"
#include "foundation/ui/FrmBaseDialogos.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <memory>

// Choosing a record and saving both end in MostrarDados, which keeps lblDados in step with
// FDM->cdsDespes.
class TFrmAnexaEmpenho : public TFrmBaseSalvarFechar {
    Q_OBJECT
public:
    TFrmAnexaEmpenho(const TContextoAnexos &ctx, QWidget *parent = nullptr);
    std::unique_ptr<TdmAnexaEmpenho> FDM;
    QLineEdit *edtEmpenho, *edtCaminhoPdf, *edtCaminhoPDFPub;
    QToolButton *btnPesquisaEmpenho;
    QLabel *lblDados;
    void SairEmpenho();
    void Pesquisar(const QString &numero = {});

protected:
    void BtnSalvarClick() override;

private:
    void MostrarDados();
    TContextoAnexos m_ctx;
};

// Saves each PDF with its own call, keyed on the open order, where the commitment window sends
// both paths at once.
class TFrmAnexaPedido : public TFrmBaseSalvarFechar {
    Q_OBJECT
public:
    TFrmAnexaPedido(const TContextoAnexos &ctx, QWidget *parent = nullptr);
    std::unique_ptr<TdmAnexaPedido> FDM;
    QLineEdit *edtPedido, *edtCaminhoPdf, *edtCaminhoPDFPub;
    QToolButton *btnPesquisaEmpenho;
    QLabel *lblDados;
    void SairPedido();
    void Pesquisar(const QString &numero = {});

protected:
    void BtnSalvarClick() override;

private:
    void MostrarDados();
    TContextoAnexos m_ctx;
};

// The grid of rows with their court code, F2 opening the list of the court's codes.
class TFrmCorrelacaoBase : public TFrmBaseSalvarFechar {
    Q_OBJECT
public:
    // The heading over the grid; with a group title the grid stands inside that group.
    TFrmCorrelacaoBase(std::unique_ptr<TdmCorrelacaoBase> dm, const QStringList &codigos,
                       const QString &nomeLista, const QString &titulo, const QString &grupo,
                       QWidget *parent);
    // Lets a derived window cast the module to its own type; ownership stays with this class.
    TdmCorrelacaoBase *Modulo() const { return m_dm; }
    QLabel *lblTitulo;
    QTableView *grid;
    QWidget *pnUnidadesZUV;
    QListWidget *lista;
    void MostrarCodigos();
    void Selecionar();

protected:
    void FormShow() override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    // Must stay declared before m_dm: members are initialised in this order, and m_dm is taken
    // from m_dono.get().
    std::unique_ptr<TdmCorrelacaoBase> m_dono;
    TdmCorrelacaoBase *m_dm;
};

class TFrmCorrelacionaUniMedida : public TFrmCorrelacaoBase {
    Q_OBJECT
public:
    TFrmCorrelacionaUniMedida(const TContextoAnexos &ctx, QWidget *parent = nullptr);
    ~TFrmCorrelacionaUniMedida() override;
    // The module owned by the base class, under its own type; it must not be deleted through this
    // pointer.
    TdmCorrelacionaUniMedida *FDM;

protected:
    void FormShow() override;
    void BtnSalvarClick() override { FDM->salvar(); }
    void BtnFecharClick() override;
};

class TFrmTiposDocumento : public TFrmCorrelacaoBase {
    Q_OBJECT
public:
    TFrmTiposDocumento(const TContextoAnexos &ctx, QWidget *parent = nullptr);
    ~TFrmTiposDocumento() override;
    TdmTiposDocumento *FDM;

protected:
    void BtnSalvarClick() override { FDM->salvar(); }
    void FormClose(TCloseAction &action) override;
};

class TFrmAnexarPDFHomologacao : public TFrmBaseSalvarFechar {
    Q_OBJECT
public:
    TFrmAnexarPDFHomologacao(const TContextoAnexos &ctx, QWidget *parent = nullptr);
    std::unique_ptr<TDMAnexarPDFHomologacao> FDM;
    QTabWidget *pgCadastro;
    // Once FormShow has run, only one of the first two tabs is visible.
    QWidget *tabEmpenho, *Tabpedido, *tabRetificacao, *tabRecDesCovid19;
    QLineEdit *edtEmpenho, *edtpedido, *edtSolicRetificacao, *edtEnvioRecDesCovid19;
    QLineEdit *edtCaminhoPdfEmpenho, *edtCaminhoPdfpedido, *edtCaminhoPDFRetificacao,
        *edtCaminhoPDFRecDesCovid19;
    QLabel *lblEmpenho, *lblPedido, *lblRetificacao, *lblRecDesCovid19;
    void LimparCampos();

protected:
    void FormShow() override;
    void BtnSalvarClick() override;

private:
    void SairEmpenho();
    void SairPedido();
    void SairRetificacao();
    void SairRecDesCovid19();
    void MostrarDados();
    // Kept as a copy, since the searches are built from it long after the constructor has
    // returned.
    TContextoAnexos m_ctx;
};
