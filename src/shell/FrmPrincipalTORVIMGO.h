#pragma once
// The module's main window: an MDI frame with the top panel (exercise and "Sair"), the side bar of
// feature buttons, the supplier's panel and the status bar. Creating it checks the logged-in user;
// showing it connects and reads the client record (in the program, once the window is first on the
// screen: see TOpcoesPrincipal::ConectarAposExposicao). A fatal failure shows its message once and
// calls the program's exit hook with a non-zero code.
#include "foundation/core/FornecedorSoftware.h"
#include "shell/CanalLocal.h"
#include "shell/ConfiguracaoHandoff.h"
#include "shell/RegistroJanelas.h"
#include "shell/ServicosPrincipal.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QAbstractButton;
class QStatusBar;
class QTimer;
class QToolBox;

struct TOpcoesPrincipal {
    std::shared_ptr<IServicosPrincipal> Servicos;
    TRegistroJanelas *Registro = nullptr;     // null: TRegistroJanelas::Padrao()
    std::function<void(int codigo)> Encerrar; // the program's exit hook
    TConfiguracaoHandoff Handoff = TConfiguracaoHandoff::Carregar();
    TCanalLocal::TLeitorUidPar LeitorUidPar; // empty: SO_PEERCRED
    TFornecedorSoftware Fornecedor = TFornecedorSoftware::Carregar();
    // Creating the window asks the main program for the user only, and showing paints the window first
    // and right after its first exposure reads the user's record, connects and reads the client record
    // (the program's start-up); otherwise creating reads the user's record and showing does the rest
    // before the window is painted.
    bool ConectarAposExposicao = false;
};

class TFrmPrincipalTORVIMGO : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString kMsgUsuarioIni =
        QStringLiteral("Usuário @ não encontrado no QUVA.INI, verifique na sessão Login do arquivo.");
    static inline const QString kMsgErroVerificar = QStringLiteral("Erro ao verificar o usuário logado:\r\n");
    static inline const QString kMsgSemLogin =
        QStringLiteral("Não foi possível verificar o usuário logado, o módulo será encerrado.");
    // The main program was found but gave no answer (its refusal text is then empty).
    static inline const QString kMsgSemResposta = QStringLiteral(
        "O Módulo Principal não respondeu à verificação do usuário logado, o módulo será encerrado.");
    static inline const QString kMsgErroConectar = QStringLiteral("Erro ao Conectar!!!\rErro: ");
    static inline const QString kMsgPerguntaSair =
        QStringLiteral("Deseja realmente finalizar o Módulo ZUV-GO?");
    static inline const QString kTextoTribunal = QStringLiteral("Tribunal de Contas do Estado do Goias");

    explicit TFrmPrincipalTORVIMGO(TOpcoesPrincipal opcoes, QWidget *parent = nullptr);
    ~TFrmPrincipalTORVIMGO() override;

    // True once a fatal failure ended the start-up (the exit hook was called).
    bool Encerrado() const { return m_encerrado; }
    int CodigoSaida() const { return m_codigoSaida; }
    // True from the first show until the connection and the client record were taken (or failed).
    bool InicioPendente() const { return m_mostrado && !m_inicioConcluido; }
    // Connects and reads the client record now if showing has not yet done it (idempotent).
    void ConcluirInicio();

    QMdiArea *MdiArea() const { return m_mdi; }
    QWidget *FrmPrincipalColare() const { return FFrmPrincipalColare; }
    // True while the court client's window is blocked: the main window then cannot be closed.
    bool FechamentoBloqueado() const { return m_fechamentoBloqueado; }

    // The development build's login under a debugger: key "login" of section "LOGIN", upper-cased;
    // raises kMsgUsuarioIni when it is blank or does not begin with "@".
    static QString LoginDesenvolvimento(const QString &arquivoIni);

    // Button handlers (each button calls the one of its name).
    void btnGerarClick();
    void btnEntidadesClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BtnAcaoClick();
    void btn_apcClick();
    void BtnDividaClick();
    void SpeedButton4Click();
    void btnfecharClick();
    // The pop-up menu's item "Movimentação da Dívida".
    void MovimentacaodaDivida1Click();

signals:
    // The start-up that showing began is over: the client record is on the window, or a fatal failure
    // ended the program.
    void InicioConcluido();

protected:
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormDestroy();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void MontarTela();
    QAbstractButton *NovoBotao(QWidget *grupo, const QString &nome, const QString &texto,
                               void (TFrmPrincipalTORVIMGO::*h)());
    void VerificarUsuario();
    void CarregarUsuario();
    QString LoginModuloPrincipal();
    void Fatal(const QString &mensagem, bool mostrar = true);
    void DimensionarGrupos();
    void AbrirJanela(const QString &botao, const QString &titulo);
    void AbrirMDI(const TJanelaRegistrada &janela);
    void AbrirModal(const TJanelaRegistrada &janela);
    bool FecharFilhoMDI();
    void IndisponivelAinda(const QString &titulo);
    void AoBloquear(QWidget *controle, bool bloqueado);
    void AtualizarRelogio();
    void RolarTexto();

    TOpcoesPrincipal m_opcoes;
    TRegistroJanelas &m_registro;
    QPointer<QWidget> FFrmPrincipalColare;
    bool m_encerrado = false;
    int m_codigoSaida = 0;
    bool m_mostrado = false;
    bool m_inicioConcluido = false;
    QString m_login; // the module's login the main program gave
    bool m_fechamentoBloqueado = false;
    // The flags the window had before a court window's blocking took its close button away.
    std::optional<Qt::WindowFlags> m_flagsAntesDoBloqueio;

    QMdiArea *m_mdi = nullptr;
    QToolBox *gpbGrupos = nullptr;
    QLabel *lblExercicioTopo = nullptr;
    QAbstractButton *btnfechar = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QStatusBar *StsMain = nullptr;
    QLabel *m_painelTribunal = nullptr, *m_painelData = nullptr, *m_painelHora = nullptr;
    QLabel *Exerc = nullptr, *m_painelFornecedor = nullptr, *Vrs = nullptr;
    QTimer *m_timerTexto = nullptr, *m_timerRelogio = nullptr;
    int m_posTexto = 0;
};
