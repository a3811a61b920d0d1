/*
 * Declares the modal search windows of the attachment module, all built on one base that supplies
 * the title, the grid and the confirm and cancel pair. Each derived window takes the attachment
 * context in its constructor and owns its query module through the public FDM pointer, while the
 * filter widgets stay public beside it. FDM dies with the window, so a caller must take what it
 * needs from the module before the dialog object goes out of scope.
 */
#pragma once
// The pick dialogs: commitments, orders, suppliers, the code lookups, the pandemic sends and the
// rectification requests. Each is shown modally and read after "&Confirmar".
#include "court/anexos/DmAnexaEmpenho.h"
#include "court/anexos/DmAnexaPedido.h"
#include "court/anexos/PesqFornecedor.h"
#include "court/anexos/PesquisasEnviados.h"
#include "foundation/ui/FrmBaseDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <memory>

// Base of the pick dialogs: a title band, a grid whose double click confirms.
class TFrmPesquisaBase : public TFrmBaseConfirmarCancelar {
    Q_OBJECT
public:
    explicit TFrmPesquisaBase(QWidget *parent, const QString &caption, const QString &titulo);
    QLabel *pnTitulo;
    // Starts null, so it can be tested before a derived window has supplied its table.
    QTableView *grid = nullptr;

protected:
    void LigarGrid(QTableView *g);
};

class TFrmLocalizaEmpenho : public TFrmPesquisaBase {
    Q_OBJECT
public:
    TFrmLocalizaEmpenho(const TContextoAnexos &ctx, QWidget *parent = nullptr);
    // Destroyed with the derived part of the window, before the QWidget base deletes its child
    // widgets; a view among them can still exist for a moment after the module is gone.
    std::unique_ptr<TdmLocalizaEmpenho> FDM;
    QLineEdit *edemp, *edtnumlic, *edtContrato, *edprodu, *edData, *eddatafim, *EdFuncional, *EdCategoria,
        *EdNome, *edINSMF;
    QComboBox *cbEmpresa;
    QCheckBox *CheckORC, *ChecKEXTRA, *CHECKRESTOS, *chpago, *chApagar, *chliq, *chAliq;
    QLabel *lblTotais;
    void Procurar();

protected:
    void FormShow() override;

private:
    QStringList m_valores;
};

class TFrmPesqPedido : public TFrmPesquisaBase {
    Q_OBJECT
public:
    TFrmPesqPedido(const TContextoAnexos &ctx, QWidget *parent = nullptr);
    std::unique_ptr<TPesqPedido> FDM;
    QLineEdit *EDPEDIDO, *DtIni, *DtFim, *Defor, *AteFor, *EdCentroCusto, *EdDestino;
    QCheckBox *chTodasEntidade, *CkBoxFiltraExercVigente;
    QLabel *stbRegistro;
    void Procurar();
    // " Registro n de m" of the result.
    void MostrarPosicao();

protected:
    void FormShow() override;
    void FormClose(TCloseAction &action) override;

private:
    void EscolherFornecedor(QLineEdit *e);
    void EscolherCodigo(TTipoPesquisaCodigo tipo, QLineEdit *e, QWidget *proximo);
    // Held by value, so the window does not need the caller's context object to stay alive.
    TContextoAnexos m_ctx;
};

class TFrmpesqFor : public TFrmPesquisaBase {
    Q_OBJECT
public:
    TFrmpesqFor(const TContextoAnexos &ctx, QWidget *parent = nullptr);
    std::unique_ptr<TPesqFornecedor> FDM;
    QLineEdit *ednome, *EDTCNPJ, *EDCODIGO, *EDFANT, *edtBanco, *edtAgencia, *edtConta;
    QComboBox *CheckTipo, *rgBloq;
    void Procurar();
    void SairCnpj();

protected:
    // The focus starts in the name.
    void FormShow() override;

private:
    QString m_documentoVerificado;
};

class Tfrmpesquisa : public TFrmPesquisaBase {
    Q_OBJECT
public:
    // One class serves several code lookups: the kind is fixed here, at construction, and there is
    // no setter to change it later.
    Tfrmpesquisa(const TContextoAnexos &ctx, TTipoPesquisaCodigo tipo, QWidget *parent = nullptr);
    std::unique_ptr<TPesquisaCodigo> FDM;
    QLineEdit *editNome, *editCodigo;
    QCheckBox *CkValidos;
    void Procurar();
};

class TFrmPesquisarDadosEnviados : public TFrmPesquisaBase {
    Q_OBJECT
public:
    TFrmPesquisarDadosEnviados(const TContextoAnexos &ctx, QWidget *parent = nullptr);
    std::unique_ptr<TDMPesquisarDadosEnviados> FDM;

protected:
    void FormShow() override;
};

class TFrmPesquisarSolicRetificacao : public TFrmPesquisaBase {
    Q_OBJECT
public:
    TFrmPesquisarSolicRetificacao(const TContextoAnexos &ctx, QWidget *parent = nullptr);
    std::unique_ptr<TDMPesquisarSolicRetificacao> FDM;
    QList<QRadioButton *> rgpTipoLayout;
    int IndiceLayout() const;
    void Filtrar();

protected:
    void FormShow() override;
};
