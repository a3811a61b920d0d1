#pragma once
// "Transmissor Colare": the court client's main window. It owns the court session and, right after
// it is shown, leads through certificate, representations, choice of one and token (the two court
// fetches on the wait animation's worker under the screen blocker; results stored on the
// user-interface thread). Feature windows of later work open from here once they exist.
#include "court/anexos/ContextoAnexos.h"
#include "court/client/session/DMColarePrincipal.h"
#include "foundation/ui/AguardeGIF.h"
#include "foundation/ui/FrmBaseZUVGO.h"

#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <optional>

class TGerenciaForm;
class TFrmTransmitirColare;
class TFrmColareEnvio;
class TFrmRetransmitirColare;
class TFrmHomologarColare;

struct TColarePrincipalOpcoes {
    // Empty: read from the suite's INI file.
    std::optional<TColareConfiguracao> Configuracao;
    TFDConnection *Conexao = nullptr;      // accounting database (default: DMConexoes)
    TFDConnection *ConexaoPCASP = nullptr; // chart of accounts (default: DMConexoes)
};

class TFrmColarePrincipal : public TFrmBaseZUVGO {
    Q_OBJECT
public:
    explicit TFrmColarePrincipal(QWidget *parent = nullptr, TColarePrincipalOpcoes opcoes = {});
    ~TFrmColarePrincipal() override;

    TDMColarePrincipal *Sessao() const { return m_sessao; }
    // Seam of the certificate configuration (default: the configuration window, modally).
    TCertificadoDigitalManager::TConfigurador AbrirConfiguracao;
    // Seam of "the program runs under a debugger" (default: the process is being traced).
    std::function<bool()> EmDepuracao;

    QToolButton *btnPerfilUsuario;
    QMenu *ppmPerfilUsuario;
    QAction *mniTrocarRepresentacao;
    QAction *mniTrocarCertificado;
    QAction *mniTransmitir;
    // The newer send framework: hidden, reached only through the action.
    QAction *mniTransmitirNovo;
    QAction *mniReenviar;
    QAction *mniHomologar;
    QAction *mniConsulta;
    // "Importação de chaves anteriores" (modal), a menu of its own; offered from the exercise 2020 on.
    QAction *mniImportaChaves;
    QLabel *lblNomeUsuarioColare;
    QLabel *lblRepresentacao;
    QMenuBar *mnuPrincipal;
    QWidget *pnlContent;
    QStatusBar *stbPrincipalColare;
    QLabel *stpVersao, *stpScript, *stpEventos, *stpUsuario, *stpEntidade, *stpUsuarioAssociado,
        *stpExercicio;
    QTimer tmrAfterShow;

protected:
    void FormShow() override;
    void FormClose(TCloseAction &action) override;

private:
    // The session's view for the attachment and correlation windows.
    TContextoAnexos ContextoAnexos();
    // The exercise (MEXER) of the client record as a number; 0 when it cannot be read.
    int ExercicioCliente() const;
    void MontarBarraStatus();
    void AbrirTransmitir();
    // Converts the older send record when needed, then docks "Envio".
    void AbrirTransmitirNovo();
    void AbrirReenviar();
    void AbrirHomologar();
    void AfterShow();
    void SelecionarCertificado(bool FecharAoCancelar);
    void ConfigurarCertificado(bool MostrarAvisoNoFechar);
    void BuscarRepresentacoes();
    void CallbackBuscarRepresentacoes(std::exception_ptr e);
    void BuscarToken();
    void VerRepresentacoes();
    void AbrirConsulta();
    void AbrirImportaChaves();
    void AbrirEndereco(const QString &url);
    void NovoManager(std::unique_ptr<TCertificadoDigitalManager> manager);
    bool SemManager();

    TColarePrincipalOpcoes m_opcoes;
    TDMColarePrincipal *m_sessao = nullptr;
    TGerenciaForm *FGerenciadorForm = nullptr;
    QPointer<TFrmTransmitirColare> FFrmTransmitir;
    QPointer<TFrmColareEnvio> FFrmEnvio;
    QPointer<TFrmRetransmitirColare> FFrmReenviar;
    QPointer<TFrmHomologarColare> FFrmHomologar;
    bool FChamadoPeloAfterShow = false;
    // The fetch under way: the window waits for it before the session goes.
    std::shared_ptr<IAguardeGIFKestrova> m_aguarde;
    bool m_destruindo = false;
};
