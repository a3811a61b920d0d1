#pragma once
// The send framework's windows. "Envio" (TFrmColareEnvio) picks the accountability kind, month and
// year; its form manager embeds below them the send window made for that kind and year, of which
// there is one: the 2019 bidding window (TFrmColareEnvioLicitacoes2019). The outer window and the
// embedded one talk through named events: the choices go down ("OnChangeCamposPrestacao"), the
// closing comes up ("OnBeforeFormClose", "OnFormClose").
#include "court/client/sendframework/DMColareEnvio.h"
#include "court/client/session/ColareRotas.h"
#include "shell/GerenciaForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

class QGroupBox;
class QVBoxLayout;

class TFrmColareEnvioBase : public TFrmBaseZUVGO, public IEventListener {
    Q_OBJECT
public:
    static inline const QString kEventoAlteracao = QStringLiteral("OnChangeCamposPrestacao");
    static inline const QString kEventoAntesFechar = QStringLiteral("OnBeforeFormClose");
    static inline const QString kEventoFechar = QStringLiteral("OnFormClose");

    explicit TFrmColareEnvioBase(QWidget *parent = nullptr);
    ~TFrmColareEnvioBase() override;

    std::function<void(bool)> BloquearCamposPrestacaoContas;
    TColareLayouts LayoutPrestacao() const { return FLayoutPrestacao; }
    int MesPrestacao() const { return FMesPrestacao; }
    int AnoPrestacao() const { return FAnoPrestacao; }
    // Each stores the value and, when it differs, runs its hook.
    void SetLayoutPrestacao(TColareLayouts v);
    virtual void SetMesPrestacao(int v);
    virtual void SetAnoPrestacao(int v);

    void ProcessarEvento(const QString &, const QVariant &) override {}

    QWidget *pnlCentro;
    QWidget *pnlRodape;
    QPushButton *btnFechar;
    QTimer tmrAfterShow;

protected:
    // The hooks refuse a change while a send is in hand (the value is already stored then).
    virtual void AposAlterarLayout(TColareLayouts anterior, TColareLayouts novo);
    virtual void AposAlterarMes(int anterior, int novo);
    virtual void AposAlterarAno(int anterior, int novo);
    void FormClose(TCloseAction &action) override;
    // "Fechar": the owner hears of it first, then the window closes.
    void Fechar();

    bool FEnviandoPrestacao = false;

private:
    TColareLayouts FLayoutPrestacao = TColareLayouts::Nenhum;
    int FMesPrestacao = 0;
    int FAnoPrestacao = 0;
};

// The standard send window: the list tab (entity, sent filter, text filter, records) and the
// inconsistencies tab.
class TFrmColareEnvioBasePadrao : public TFrmColareEnvioBase {
    Q_OBJECT
public:
    explicit TFrmColareEnvioBasePadrao(QWidget *parent = nullptr);

    // The situation filter: 0 "Não enviados", 1 "Enviados", 2 "Ambos".
    void AplicarFiltro();
    // A click on the "Enviar" cell of a row not yet sent toggles its tick.
    void Marcar(const QModelIndex &index);

    QTabWidget *pgcEnvio;
    QWidget *tbsEnviaDados, *tbsLogErros;
    QComboBox *cboEntidade;
    QStringList ValoresEntidade;
    QGroupBox *rgpFiltro;
    QButtonGroup *grpFiltro;
    QLineEdit *edtFiltro;
    QPushButton *btnFiltro;
    QSplitter *splRegistros;
    QTableView *grdRegistros, *grdAnexos;
    QTableView *grdErros;
    QPlainTextEdit *mmoMensagem, *mmoSolucao;
    QLabel *lblTotalErros;
    QPushButton *btnEnviar;
    QTimer tmrFiltro;

protected:
    void SetDMEnvioBase(TDMColareEnvioBase *dm);
    // The base part of "Enviar": the total emptied.
    virtual void Enviar();
    void MostrarTotalErros();
    bool eventFilter(QObject *o, QEvent *e) override;

    TDMColareEnvioBase *FDMEnvioBase = nullptr;
    QVBoxLayout *m_cabecalho;
};

class TFrmColareEnvioLicitacoes2019 : public TFrmColareEnvioBasePadrao {
    Q_OBJECT
public:
    explicit TFrmColareEnvioLicitacoes2019(TContextoLayoutColare contexto = {}, QWidget *parent = nullptr);

    TDMColareEnvioLicitacoes2019 *DM() const { return FDM; }
    void SetMesPrestacao(int v) override;
    // Lists when an entity and a type are chosen.
    void Listar();
    void Enviar() override;

    QGroupBox *rgpTipoPrestacao;
    QButtonGroup *grpTipoPrestacao;

private:
    TDMColareEnvioLicitacoes2019 *FDM;
};

class TColareGerenciaFormEnvio : public TGerenciaForm {
    Q_OBJECT
public:
    using TAddEventos = std::function<void(TFrmColareEnvioBase *)>;
    // The owner must be a base window.
    TColareGerenciaFormEnvio(QObject *Owner, QWidget *ParentForms, TAddEventos ProcAddEventos,
                             TContextoLayoutColare contexto = {});

    // The 2019 bidding window for that kind and year; anything else opens nothing.
    void AbrirFormPrestacaoContas(TColareLayouts Layout, int Mes, int Ano);

private:
    TFrmBaseZUVGO *FOwner;
    TAddEventos FAddEventosForm;
    TColareLayouts FUltimoLayoutSelecionado = TColareLayouts::Nenhum;
    int FUltimoAnoSelecionado = 0;
    TContextoLayoutColare m_contexto;
};

class TFrmColareEnvio : public TFrmBaseZUVGO, public IEventListener {
    Q_OBJECT
public:
    static inline const QString kAviso = QStringLiteral(
        "ATENÇÃO: Você está enviando as informações para o ambiente Oficial do Colare.\r\n"
        "Não é recomendado o envio para o ambiente Oficial, porque o Colare gera Chaves de identificação.\r\n"
        "As Chaves são armazenadas no banco de dados e servem para enviar futuras informações.");

    // `programadorOuSuporte` and `ambiente` default to the session's policy and environment.
    explicit TFrmColareEnvio(TContextoLayoutColare contexto = {}, QWidget *parent = nullptr,
                             std::function<bool()> programadorOuSuporte = {},
                             std::function<TColareAmbiente()> ambiente = {});
    ~TFrmColareEnvio() override;

    TColareLayouts LayoutPrestacao() const;
    int MesPrestacao() const;
    int AnoPrestacao() const;
    TColareGerenciaFormEnvio *Gerenciador() const { return FGerenciadorForm; }
    void ProcessarEvento(const QString &, const QVariant &) override {}

    QLabel *pnlAviso;
    QComboBox *cboPrestacaoContas, *cboMes, *cboAno;
    QWidget *pnlContent;
    QTimer tmrAfterShow;

protected:
    void FormShow() override;

private:
    void AfterShow();
    void AlteracaoCampos();
    void AddEventosForm(TFrmColareEnvioBase *Form);

    TDMColareEnvio *FDM;
    TColareGerenciaFormEnvio *FGerenciadorForm;
};
