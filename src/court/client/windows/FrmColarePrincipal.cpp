/*
 * Builds the court transmitter's main window and drives its start-up. Once shown, the window
 * settles which certificate manager to use, fetches the certificate's representations on a worker,
 * lets the user pick one, and fetches that representation's token on another worker. Each result
 * is stored in m_sessao from the callback, and the screens opened from the side bar receive that
 * same session through their context. Cancelling or failing a start-up step mostly closes the
 * window. Callbacks hold a guarded pointer to the window, because it can be gone when they run.
 */
#include "court/client/windows/FrmColarePrincipal.h"
#include "court/client/windows/EsperaTransporte.h"
#include "court/anexos/windows/MenuAnexos.h"
#include "court/chaves/windows/FrmColareImportaChaves.h"
#include "court/client/sendframework/ColareConverteLog.h"
#include "court/client/sendframework/windows/FrmColareEnvio.h"
#include "court/client/windows/FrmConsulta.h"
#include "court/client/windows/FrmProgressoSimples.h"

#include "court/client/transport/ServicoAutenticacaoColare.h"
#include "court/client/windows/FrmConfiguraCertificadoDigital.h"
#include "court/client/windows/FrmRepresentacoes.h"
#include "court/client/windows/FrmSelecionaCertificado.h"
#include "court/client/windows/TrataMensagemException.h"
#include "court/reenvio/windows/FrmHomologarColare.h"
#include "court/reenvio/windows/FrmRetransmitirColare.h"
#include "court/transmissao/windows/FrmTransmitirColare.h"
#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "foundation/ui/AguardeGIF.h"
#include "foundation/utils/Utils.h"
#include "model/DMConexoes.h"
#include "model/DMSessao.h"
#include "shell/GerenciaForm.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kSemGerenciador = QStringLiteral(
    "Não foi definido o gerenciador de certificados. Por favor entre em contato com o suporte.");
const QString kNenhumaRepresentacao = QStringLiteral("Nenhuma representação foi encontrada.");
const QString kSemDetalhes = QStringLiteral("Não foi possível obter os detalhes da representação.");

// The court returned no representation for the certificate.
class ENenhumaRepresentacao : public EZuvError {
public:
    using EZuvError::EZuvError;
};
// The token came without a value or without its managing unit.
class ETokenIncompleto : public EZuvError {
public:
    using EZuvError::EZuvError;
};

// Null when there is no session module, so callers test the result before using it.
std::shared_ptr<IUsuario> UsuarioConectado() {
    return DMSessao ? DMSessao->UsuarioConectado() : nullptr;
}

// A connection given by the caller wins whatever pcasp says; the flag only chooses between the two
// defaults. The result is null when there is neither a given connection nor a connections module.
TFDConnection *OuPadrao(TFDConnection *c, bool pcasp) {
    if (c)
        return c;
    if (!DMConexoes)
        return nullptr;
    return pcasp ? DMConexoes->ConexaoPCASP() : DMConexoes->ConexaoQUVA();
}

} // namespace

// Zero stands for no exercise: toInt gives 0 for blank or non-numeric text, and an EZuvError ends
// in 0 too. The constructor compares the result with 2020, so " 2021 " offers the key import while
// "" hides it.
int TFrmColarePrincipal::ExercicioCliente() const {
    // The window's own connection when it was given one (as the status bar reads), else the session's
    // client record; an exercise that cannot be read counts as none.
    try {
        if (m_opcoes.Conexao || !DMSessao) {
            TCliente cliente;
            TQUVARepositorioFactory::ClienteRepositorio(OuPadrao(m_opcoes.Conexao, false))->CarregarCliente(cliente);
            return cliente.MEXER().trimmed().toInt();
        }
        return DMSessao->Cliente().MEXER().trimmed().toInt();
    } catch (const EZuvError &) {
        return 0;
    }
}

// Here the session's client record comes first, even when the window was given its own connection;
// ExercicioCliente looks at the connection first. Without a session the fields are read from the
// database, and without a connection either they keep the defaults of TContextoAnexos. The
// attachments menu receives a function that calls this method, so each call reads the state of
// that moment.
TContextoAnexos TFrmColarePrincipal::ContextoAnexos() {
    TContextoAnexos c;
    c.Conexao = OuPadrao(m_opcoes.Conexao, false);
    if (DMSessao) {
        const TCliente &cli = DMSessao->Cliente();
        c.Db = cli.DB();
        c.Exercicio = cli.MEXER().toInt();
        c.Estado = cli.EST();
        c.EmpresaCli = QString::number(cli.EMPRESA());
    } else if (c.Conexao) {
        TFDQuery q(c.Conexao);
        // The row with the lowest DB is the same client record that the status bar picks with
        // MIN(DB), so both describe one client.
        q.SetSQL(QStringLiteral("SELECT FIRST 1 DB, MEXER, EST, EMPRESA FROM CADCLI ORDER BY DB"));
        q.Open();
        if (!q.IsEmpty()) {
            c.Db = q.FieldByName(QStringLiteral("DB")).AsInteger();
            c.Exercicio = q.FieldByName(QStringLiteral("MEXER")).AsInteger();
            c.Estado = q.FieldByName(QStringLiteral("EST")).AsString();
            c.EmpresaCli = q.FieldByName(QStringLiteral("EMPRESA")).AsString();
        }
    }
    c.Empresa = TDM::Instance() ? TDM::Instance()->getQUVA_Empresa() : QString();
    if (auto u = UsuarioConectado())
        c.Login = u->Login();
    c.Ambiente = TColareAmbienteHelper::ToInteger(m_sessao->Ambiente());
    return c;
}

// The order of construction matters: m_sessao comes first because the menus capture calls that
// read it, the five send actions come before the side bar that wraps them, and pnlContent comes
// before the form manager that receives it. Nothing is fetched from the court here; that waits for
// FormShow.
TFrmColarePrincipal::TFrmColarePrincipal(QWidget *parent, TColarePrincipalOpcoes opcoes)
    : TFrmBaseZUVGO(parent), m_opcoes(std::move(opcoes)) {
    // Transfers started from the court windows run off this thread.
    TEsperaTransporteJanela::Instalar();
    setObjectName(QStringLiteral("FrmColarePrincipal"));
    setWindowTitle(QStringLiteral("Transmissor Colare"));
    // The window deletes itself once closed, so it has to be created with new, and work that may
    // finish later must not keep a plain pointer to it.
    setAttribute(Qt::WA_DeleteOnClose, true);
    resize(1100, 700);
    // Settings passed in the options win over the stored ones. The session is given the
    // application object instead of this window, and the destructor deletes it explicitly once the
    // worker has ended.
    m_sessao = new TDMColarePrincipal(
        QCoreApplication::instance(),
        m_opcoes.Configuracao ? *m_opcoes.Configuracao : TColareConfiguracao::Carregar(), m_opcoes.Conexao);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    mnuPrincipal = new QMenuBar(this);
    mnuPrincipal->setObjectName(QStringLiteral("mnuPrincipal"));
    lay->addWidget(mnuPrincipal);
    // The send features are the side bar's buttons (below).
    const auto acao = [this](const QString &texto, const char *nome, void (TFrmColarePrincipal::*abrir)()) {
        auto *a = new QAction(texto, this);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, [this, abrir] { (this->*abrir)(); });
        return a;
    };
    mniReenviar = acao(QStringLiteral("Reenviar/Retificar"), "mniReenviar", &TFrmColarePrincipal::AbrirReenviar);
    mniTransmitir = acao(QStringLiteral("Transmitir"), "mniTransmitir", &TFrmColarePrincipal::AbrirTransmitir);
    mniTransmitirNovo =
        acao(QStringLiteral("Transmitir Novo"), "mniTransmitirNovo", &TFrmColarePrincipal::AbrirTransmitirNovo);
    // Hiding the action is enough to hide the feature: its side bar button copies this state when
    // it is built, and would appear if the action were made visible later.
    mniTransmitirNovo->setVisible(false);
    mniConsulta = acao(QStringLiteral("Consulta"), "mniConsulta", &TFrmColarePrincipal::AbrirConsulta);
    mniHomologar = acao(QStringLiteral("Homologar"), "mniHomologar", &TFrmColarePrincipal::AbrirHomologar);
    QMenu *config = mnuPrincipal->addMenu(QStringLiteral("Configurações"));
    config->addAction(QStringLiteral("Certificado Digial"), this, [this] { ConfigurarCertificado(false); });
    MontarMenuAnexos(mnuPrincipal, config, this, [this] { return ContextoAnexos(); });
    QMenu *util = mnuPrincipal->addMenu(QStringLiteral("Utilitários"));
    util->addAction(QStringLiteral("COLARE Envios"), this, [this] {
        // This link uses the official environment's address whatever environment the session is
        // set to.
        AbrirEndereco(m_sessao->Rotas().GetBaseURLEnvio(TColareAmbiente::Oficial) +
                      QStringLiteral("/envio-manual/#/login"));
    });
    util->addAction(QStringLiteral("Documentação COLARE"), this, [this] {
        AbrirEndereco(QStringLiteral("https://") + m_sessao->Configuracao().HostSitePrincipal +
                      QStringLiteral("/colare-doc/"));
    });
    util->addAction(QStringLiteral("Download Assinador ZUV"), this,
                    [this] { AbrirEndereco(m_sessao->Configuracao().UrlDownloadAssinadorZUV); });
    util->addAction(QStringLiteral("Download Assinador SERPRO"), this,
                    [this] { AbrirEndereco(m_sessao->Configuracao().UrlDownloadAssinadorSERPRO); });
    mnuPrincipal->addAction(QStringLiteral("Ver Representações"), this, [this] { VerRepresentacoes(); });
    mniImportaChaves = mnuPrincipal->addAction(QStringLiteral("Importação de chaves anteriores"), this,
                                               [this] { AbrirImportaChaves(); });
    mniImportaChaves->setObjectName(QStringLiteral("mniImportaChaves"));
    // Offered from the exercise 2020 on.
    mniImportaChaves->setVisible(ExercicioCliente() >= 2020);

    auto *topo = new QFrame(this);
    topo->setObjectName(QStringLiteral("pnlTopo"));
    auto *lt = new QHBoxLayout(topo);
    lblNomeUsuarioColare = new QLabel(topo);
    lblNomeUsuarioColare->setObjectName(QStringLiteral("lblNomeUsuarioColare"));
    lblRepresentacao = new QLabel(topo);
    lblRepresentacao->setObjectName(QStringLiteral("lblRepresentacao"));
    btnPerfilUsuario = new QToolButton(topo);
    btnPerfilUsuario->setObjectName(QStringLiteral("btnPerfilUsuario"));
    btnPerfilUsuario->setPopupMode(QToolButton::InstantPopup);
    ppmPerfilUsuario = new QMenu(btnPerfilUsuario);
    ppmPerfilUsuario->setObjectName(QStringLiteral("ppmPerfilUsuario"));
    // Changing the representation runs the whole fetch again, so the user picks from a fresh list
    // and a new token follows the choice.
    mniTrocarRepresentacao = ppmPerfilUsuario->addAction(QStringLiteral("Trocar Representação"), this,
                                                         [this] { BuscarRepresentacoes(); });
    // False keeps the window open when the user cancels, unlike the same step during start-up.
    mniTrocarCertificado = ppmPerfilUsuario->addAction(QStringLiteral("Trocar Certificado"), this,
                                                       [this] { SelecionarCertificado(false); });
    btnPerfilUsuario->setMenu(ppmPerfilUsuario);
    lt->addStretch(1);
    lt->addWidget(lblNomeUsuarioColare);
    lt->addWidget(lblRepresentacao);
    lt->addWidget(btnPerfilUsuario);
    lay->addWidget(topo);

    auto *meio = new QHBoxLayout;
    auto *lateral = new QFrame(this);
    lateral->setObjectName(QStringLiteral("pnlLateral"));
    lateral->setFixedWidth(180);
    auto *ll = new QVBoxLayout(lateral);
    auto *grupo = new QLabel(QStringLiteral("Transmissão"), lateral);
    grupo->setObjectName(QStringLiteral("grpTransmissao"));
    ll->addWidget(grupo);
    for (auto [a, nome] : {std::pair{mniReenviar, "btnReenviar"}, std::pair{mniTransmitir, "btnTransmitir"},
                           std::pair{mniTransmitirNovo, "btnTransmitirNovo"}, std::pair{mniConsulta, "btnConsulta"},
                           std::pair{mniHomologar, "btnHomologar"}}) {
        auto *b = new QToolButton(lateral);
        b->setObjectName(QString::fromLatin1(nome));
        // The default action gives the button its text, its enabled state and its click.
        // Visibility is not carried over, so it is copied below once and again whenever the action
        // reports a change.
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // the button shows while its feature is offered
        b->setVisible(a->isVisible());
        connect(a, &QAction::changed, b, [a, b] { b->setVisible(a->isVisible()); });
        ll->addWidget(b);
    }
    ll->addStretch(1);
    meio->addWidget(lateral);
    pnlContent = new QWidget(this);
    pnlContent->setObjectName(QStringLiteral("pnlContent"));
    meio->addWidget(pnlContent, 1);
    lay->addLayout(meio, 1);

    stbPrincipalColare = new QStatusBar(this);
    stbPrincipalColare->setObjectName(QStringLiteral("stbPrincipalColare"));
    auto pane = [this](const char *nome) {
        auto *l = new QLabel(stbPrincipalColare);
        l->setObjectName(QString::fromLatin1(nome));
        stbPrincipalColare->addWidget(l);
        return l;
    };
    stpVersao = pane("stpVersao");
    stpScript = pane("stpScript");
    stpEventos = pane("stpEventos");
    stpUsuario = pane("stpUsuario");
    stpEntidade = pane("stpEntidade");
    stpUsuarioAssociado = pane("stpUsuarioAssociado");
    stpExercicio = pane("stpExercicio");
    lay->addWidget(stbPrincipalColare);

    FGerenciadorForm = new TGerenciaForm(this, pnlContent);
    lblNomeUsuarioColare->clear();
    lblRepresentacao->clear();
    // One millisecond, fired once, is enough to move AfterShow out of the show event and into the
    // event loop. That step opens modal dialogs and may close the window, which should not happen
    // while the window is still being shown.
    tmrAfterShow.setInterval(1);
    tmrAfterShow.setSingleShot(true);
    connect(&tmrAfterShow, &QTimer::timeout, this, [this] { AfterShow(); });

    // Both are kept as function members and tested for being empty where they are called, so they
    // can be replaced without touching the flow that uses them.
    EmDepuracao = [] { return TAppUtils::IsDebugging(); };
    // The parameters are read by name and have to be added before ShowModal. Any result but mrOk
    // counts as not configured.
    AbrirConfiguracao = [this](const QString &codigo, const QString &login, bool aviso) {
        TFrmConfiguraCertificadoDigital janela(this, m_opcoes.Conexao);
        janela.Parametros()->Add(QStringLiteral("ParamCodigoUsuario"), codigo);
        janela.Parametros()->Add(QStringLiteral("ParamLoginUsuario"), login);
        janela.Parametros()->Add(QStringLiteral("MostrarAvisoNoFechar"), aviso);
        return janela.ShowModal() == mrOk;
    };
}

TFrmColarePrincipal::~TFrmColarePrincipal() {
    // A worker still running reads the session: let it end (its callback sees the flag).
    m_destruindo = true;
    if (m_aguarde && m_aguarde->Executando())
        m_aguarde->Aguardar();
    // Deleted after the wait, because the worker and its callback may still reach objects that
    // come from the session.
    delete m_sessao;
}

void TFrmColarePrincipal::FormShow() {
    TFrmBaseZUVGO::FormShow();
    MontarBarraStatus();
    tmrAfterShow.start();
}

// The base class runs first so that its choice of action is overwritten here: closing this window
// frees it instead of hiding it.
void TFrmColarePrincipal::FormClose(TCloseAction &action) {
    TFrmBaseZUVGO::FormClose(action);
    action = TCloseAction::caFree;
}

// Every prefix is written before any query runs, so a pane whose value cannot be read still has
// its label. The three client queries share one try block: if the exercise fails, the entity
// already shown stays and the script keeps only its prefix.
void TFrmColarePrincipal::MontarBarraStatus() {
    stpVersao->setText(QStringLiteral("Versão: "));
    stpExercicio->setText(QStringLiteral("Exercício: "));
    stpScript->setText(QStringLiteral("Script: "));
    stpEventos->setText(QStringLiteral("Eventos: "));
    stpUsuario->setText(QStringLiteral("Usuário: "));
    stpEntidade->setText(QStringLiteral("Entidade: "));
    stpUsuarioAssociado->setText(QStringLiteral("Usuário Associado: "));
    stpVersao->setText(QStringLiteral("Versão: ") + TAppUtils::GetAppVersion());
    if (TFDConnection *c = OuPadrao(m_opcoes.Conexao, false)) {
        try {
            // The client record of the database (the first one, by DB) and its own script number; its
            // entity by the entity's number alone, unique in the whole file.
            const QString cliente =
                QStringLiteral(" FROM CADCLI AS CLI LEFT JOIN TABEMPRESA AS ENT ON ENT.EMPRESA = CLI.EMPRESA "
                               "WHERE CLI.DB = (SELECT MIN(DB) FROM CADCLI)");
            stpEntidade->setText(
                QStringLiteral("Entidade: ") +
                c->ExecSQLScalar(QStringLiteral("SELECT COALESCE(ENT.NOME, CLI.CLNT1)") + cliente)
                    .toString());
            stpExercicio->setText(QStringLiteral("Exercício: ") +
                                  c->ExecSQLScalar(QStringLiteral("SELECT CLI.MEXER") + cliente).toString());
            // A client without a script number shows 1: the inner SELECT yields null and COALESCE
            // replaces it.
            stpScript->setText(
                QStringLiteral("Script: ") +
                c->ExecSQLScalar(
                     QStringLiteral("SELECT COALESCE((SELECT FIRST 1 V.NROSCRIPT FROM VERSAO V WHERE "
                                    "V.DB = CLI.DB AND V.NROSCRIPT IS NOT NULL), 1)") +
                     cliente)
                    .toString());
        } catch (const EZuvError &) {
            // the panes keep their prefixes
        }
    }
    if (TFDConnection *p = OuPadrao(m_opcoes.ConexaoPCASP, true)) {
        try {
            stpEventos->setText(
                QStringLiteral("Eventos: 8.21.0.") +
                p->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 NROVERSAO AS EVENTOS FROM VERSAO"))
                    .toString());
        } catch (const EZuvError &) {
        }
    }
    const auto u = UsuarioConectado();
    if (u)
        stpUsuario->setText(QStringLiteral("Usuário: %1 (%2)").arg(u->Nome(), u->Login()));
    // The null test on u has to stay first, since the rest of the condition reads the user.
    // SelecionarCertificado sets this pane's text even while the pane is hidden.
    stpUsuarioAssociado->setVisible(u && u->TipoUsuarioQUVA() == TTipoUsuarioQUVA::Representante &&
                                    EmDepuracao && EmDepuracao());
}

// Each new manager should enter the session through here, so that it can open the configuration
// window. The callback is set before the move because the local pointer is empty afterwards. An
// empty AbrirConfiguracao answers false, the same as a cancelled window.
void TFrmColarePrincipal::NovoManager(std::unique_ptr<TCertificadoDigitalManager> manager) {
    manager->SetConfigurador([this](const QString &c, const QString &l, bool a) {
        return AbrirConfiguracao ? AbrirConfiguracao(c, l, a) : false;
    });
    m_sessao->SetCertificadoManager(std::move(manager));
}

// Splits the start-up three ways: a representative first chooses whose certificate to use, a
// missing user ends with an error, and any other user goes on with their own certificate.
// FChamadoPeloAfterShow stays true until CallbackBuscarRepresentacoes reaches its end, so the
// steps between can tell start-up from a later menu call.
void TFrmColarePrincipal::AfterShow() {
    tmrAfterShow.stop();
    // The start-up chain closes the window when a step is cancelled.
    FChamadoPeloAfterShow = true;
    const auto u = UsuarioConectado();
    if (u && u->TipoUsuarioQUVA() == TTipoUsuarioQUVA::Representante) {
        SelecionarCertificado(FChamadoPeloAfterShow);
        return;
    }
    if (!u) {
        TDialogsFactory::Error(kSemGerenciador);
        close();
        return;
    }
    NovoManager(std::make_unique<TCertificadoDigitalManager>(
        u, TQUVARepositorioFactory::CertificadoUsuarioRepositorio(m_opcoes.Conexao)));
    if (m_sessao->CertificadoManager()->UsuarioPossuiCertificadoCadastrado())
        BuscarRepresentacoes();
    else
        ConfigurarCertificado(FChamadoPeloAfterShow);
}

// Replaces the certificate manager by the user's choice and then fetches the representations
// again. FecharAoCancelar is true in the start-up chain, where nothing usable exists yet, and
// false from the profile menu, where a cancel leaves the current session untouched.
void TFrmColarePrincipal::SelecionarCertificado(bool FecharAoCancelar) {
    TFrmSelecionaCertificado janela(this, m_opcoes.Conexao,
                                    m_sessao->Configuracao().PastaCertificadoKestrova);
    janela.Parametros()->Add(QStringLiteral("FecharColareAoCancelar"), FecharAoCancelar);
    if (janela.ShowModal() != mrOk) {
        if (FecharAoCancelar)
            close();
        return;
    }
    // This choice builds the manager from a certificate path instead of a user, so there is no
    // owner to load, no use to record and no check for a registered certificate.
    if (janela.UsarCertificadoKestrova) {
        stpUsuarioAssociado->setText(QStringLiteral("Usuário Associado: Nenhum (Certificado Kestrova)"));
        NovoManager(std::make_unique<TCertificadoDigitalManager>(janela.GetCaminhoCertificadoKestrova()));
        BuscarRepresentacoes();
        return;
    }
    // From here on the manager works for the certificate's owner, loaded by the chosen login, and
    // not for the connected user. The connected user is only recorded as the representative who
    // uses it, and that step is skipped when nobody is connected.
    auto dono = TUsuarioQUVA::Create();
    TQUVARepositorioFactory::UsuarioRepositorio(m_opcoes.Conexao)
        ->CarregarPorLogin(janela.LoginSelecionado(), dono.get());
    stpUsuarioAssociado->setText(QStringLiteral("Usuário Associado: %1 (%2)")
                                     .arg(janela.NomeSelecionado(), janela.LoginSelecionado()));
    if (const auto rep = UsuarioConectado())
        TCertificadoDigitalManager::RegistrarUsoPorRepresentante(m_opcoes.Conexao, *rep, *dono);
    NovoManager(std::make_unique<TCertificadoDigitalManager>(
        dono, TQUVARepositorioFactory::CertificadoUsuarioRepositorio(m_opcoes.Conexao)));
    if (m_sessao->CertificadoManager()->UsuarioPossuiCertificadoCadastrado())
        BuscarRepresentacoes();
    else
        ConfigurarCertificado(FecharAoCancelar);
}

// True tells the caller to stop at once: the error has been shown and the window is closing.
// Callers test it before they dereference the session's manager.
bool TFrmColarePrincipal::SemManager() {
    if (m_sessao->CertificadoManager())
        return false;
    TDialogsFactory::Error(kSemGerenciador);
    close();
    return true;
}

void TFrmColarePrincipal::ConfigurarCertificado(bool MostrarAvisoNoFechar) {
    if (SemManager())
        return;
    TCertificadoDigitalManager *m = m_sessao->CertificadoManager();
    // Success always leads to a new fetch, since the representations depend on the certificate.
    // After a cancel the window stays open only if a certificate is registered and a
    // representation is already selected; during start-up no representation is selected yet, so a
    // cancel closes it.
    if (m->ConfigurarCertificadoDigital(MostrarAvisoNoFechar)) {
        BuscarRepresentacoes();
        return;
    }
    if (m->UsuarioPossuiCertificadoCadastrado() && m_sessao->RepresentacaoSelecionada())
        return;
    close();
}

void TFrmColarePrincipal::BuscarRepresentacoes() {
    if (SemManager())
        return;
    // The worker gets its own copy of the certificate and hands the list back; the session is
    // changed only here, on the user-interface thread.
    const TCertificadoUsuario *c = m_sessao->CertificadoManager()->GetCertificadoUsuario();
    auto certificado = c ? std::make_shared<TCertificadoUsuario>(*c) : nullptr;
    auto servico = m_sessao->ServicoAutenticacaoColare();
    // Both lambdas share this holder: the worker fills the inner pointer and the callback moves
    // the list out of it into the session. Copying the outer pointer into each lambda keeps the
    // holder alive until both are done.
    auto resultado = std::make_shared<std::unique_ptr<TRepresentacoesUsuario>>();
    // Set once the court answered: its answer is the session's list even when it holds none.
    auto respondido = std::make_shared<bool>(false);
    QPointer<TFrmColarePrincipal> eu(this);
    m_aguarde = GetAguardeGIFFactory().Mostrar(
        this, QStringLiteral("Buscando as representações..."),
        [certificado, servico, resultado, respondido](const TSetMensagem &) {
            // What the worker throws reaches the callback as an exception_ptr, so even a missing
            // certificate is reported through CallbackBuscarRepresentacoes rather than here.
            if (!certificado)
                throw EZuvError(
                    QStringLiteral("Nenhum certificado digital válido foi encontrado para o usuário."));
            // If this call throws, respondido stays false and the session keeps its former list.
            // If it returns without a list, respondido is already true, so the empty answer
            // replaces the former list before the error is shown.
            servico->GetRepresentacoesUsuario(*certificado, *resultado);
            *respondido = true;
            if (!*resultado)
                throw ENenhumaRepresentacao(kNenhumaRepresentacao);
        },
        [eu, resultado, respondido](std::exception_ptr e) {
            // The two tests cover different moments: the guarded pointer is null once the window
            // is gone, while the flag covers the time spent inside the destructor, when the
            // pointer is still set.
            if (!eu || eu->m_destruindo)
                return;
            // A certificate without representations leaves no choice and no token behind.
            if (*respondido)
                eu->m_sessao->SetRepresentacoesUsuario(std::move(*resultado));
            eu->CallbackBuscarRepresentacoes(e);
        });
}

// Ends the fetch on one of three paths: no representations, another error, or a list to choose
// from. Only the last goes on to BuscarToken; the others close the window, open the certificate
// configuration or, under a debugger, leave the window as it is.
void TFrmColarePrincipal::CallbackBuscarRepresentacoes(std::exception_ptr e) {
    if (e) {
        bool semRepresentacao = false;
        QString mensagem;
        try {
            // The type held by an exception_ptr can be learned only by throwing it again. Other
            // types are swallowed here because e still holds them for the message formatter below.
            std::rethrow_exception(e);
        } catch (const ENenhumaRepresentacao &n) {
            semRepresentacao = true;
            mensagem = n.Message();
        } catch (...) {
        }
        if (semRepresentacao) {
            const int r = TDialogsFactory::Confirm(
                mensagem + QStringLiteral("\n\n") +
                    QStringLiteral(
                        "O Transmissor do Colare precisa das representações, provavelmente o certificado que "
                        "está configurado não possui representações ou expirou.") +
                    QStringLiteral("\n\n") +
                    QStringLiteral(
                        "Deseja configurar um novo certificado? Se não o transmissor será fechado."),
                0);
            // Any answer but yes closes the window, including a dismissed question. A yes does not
            // help when the manager was built from a certificate path, as there is no user
            // certificate to configure, so that case ends with an error too.
            if (r != mrYes) {
                close();
            } else if (m_sessao->CertificadoManager()->IsCertificadoKestrova()) {
                TDialogsFactory::Error(QStringLiteral("O Certificado Kestrova está sem representações. Favor "
                                                      "entrar em contato com a programação."));
                close();
            } else {
                ConfigurarCertificado(FChamadoPeloAfterShow);
            }
            return;
        }
        const QString texto = TTrataMensagemExceptionFactory::ErrosHTTP()->FormatarMensagem(e);
        TDialogsFactory::Error(
            QStringLiteral("Erro ao tentar buscar as representações. O seguinte erro ocorreu:") +
            QStringLiteral("\n\n") + texto);
        const auto u = UsuarioConectado();
        if (u && u->TipoUsuarioQUVA() != TTipoUsuarioQUVA::Usuario) {
            // A representative or the master leaves the court window; under a debugger the developer
            // may go on.
            if (EmDepuracao && EmDepuracao() &&
                TDialogsFactory::Confirm(
                    QStringLiteral("Ocorreu um erro durante a busca das representações. Erro: ") +
                    QStringLiteral("\n\n") + texto + QStringLiteral("\n\n") +
                    QStringLiteral("Deseja continuar mesmo assim?")) == mrYes)
                return;
            close();
            return;
        }
        // Reached by an ordinary user or when nobody is connected. The configuration is opened
        // with false, so it gives no warning on closing, even during start-up.
        if (TDialogsFactory::Confirm(QStringLiteral("Deseja configurar o certificado novamente?"), 0) ==
            mrYes)
            ConfigurarCertificado(false);
        else
            close();
        return;
    }
    // The session owns this list and the pointer is only borrowed; it must not be kept past the
    // next SetRepresentacoesUsuario.
    TRepresentacoesUsuario *lista = m_sessao->RepresentacoesUsuario();
    if (!lista || lista->Representacoes.empty()) {
        TDialogsFactory::Error(QStringLiteral("Nenhuma representação foi encontrada"));
        close();
        return;
    }
    // A single representation is selected without asking. With several, a cancelled dialog or a
    // negative index selects nothing here, so r below may be null and the label is then empty.
    if (lista->Representacoes.size() == 1) {
        m_sessao->SetRepresentacaoSelecionada(lista->Representacoes.front().get());
    } else {
        TFrmSelecionaRepresentacao janela(this);
        try {
            janela.SetRepresentacoesRef(*lista);
        } catch (const EZuvError &erro) {
            TDialogsFactory::Error(
                QStringLiteral("Erro ao tentar buscar as representações. O seguinte erro ocorreu:") +
                QStringLiteral("\n\n") + erro.Message());
            close();
            return;
        }
        if (janela.ShowModal() == mrOk) {
            const int i = janela.GetRepresentacaoSelecionadaIndex();
            if (i >= 0)
                m_sessao->SetRepresentacaoSelecionada(lista->Representacoes.at(static_cast<size_t>(i)).get());
        }
    }
    const TRepresentacao *r = m_sessao->RepresentacaoSelecionada();
    lblNomeUsuarioColare->setText(lista->Nome);
    lblRepresentacao->setText(r ? r->Representacao + QStringLiteral(" de ") + r->Unidade : QString());
    mniTrocarRepresentacao->setEnabled(lista->Representacoes.size() > 1);
    BuscarToken();
    // Start-up counts as over once the token fetch has been started, not when it is answered; a
    // later certificate change then no longer closes the window on cancel.
    FChamadoPeloAfterShow = false;
}

// Needs a certificate manager in the session, which BuscarRepresentacoes has checked before this
// step. The certificate and the code are copied before the worker starts, so it never reads the
// selection while the window may change it. Without a selection the code sent is 0.
void TFrmColarePrincipal::BuscarToken() {
    const TRepresentacao *r = m_sessao->RepresentacaoSelecionada();
    const TCertificadoUsuario *c = m_sessao->CertificadoManager()->GetCertificadoUsuario();
    auto certificado = c ? std::make_shared<TCertificadoUsuario>(*c) : nullptr;
    const int codigo = r ? r->Codigo : 0;
    auto servico = m_sessao->ServicoAutenticacaoColare();
    auto token = std::make_shared<TColareToken>();
    QPointer<TFrmColarePrincipal> eu(this);
    m_aguarde = GetAguardeGIFFactory().Mostrar(
        this, QStringLiteral("Buscando detalhes da representação..."),
        [certificado, servico, codigo, token](const TSetMensagem &) {
            if (!certificado)
                throw ETokenIncompleto(kSemDetalhes);
            servico->GetTokenRepresentacao(*certificado, codigo, *token);
            // A reply can succeed and still be unusable: a token made only of blanks, or a unit of
            // 0 or less, is treated as a failure, so it never reaches the session.
            if (token->Valor.trimmed().isEmpty() || token->IdUnidadeGestora <= 0)
                throw ETokenIncompleto(kSemDetalhes);
        },
        [eu, token](std::exception_ptr e) {
            if (!eu || eu->m_destruindo)
                return;
            if (!e) {
                // The worker fills its own token and the session gets a copy only on success, so a
                // failed fetch cannot leave a half-filled token there.
                eu->m_sessao->TokenRepresentacaoSelecionada() = *token;
                return;
            }
            QString texto;
            // An incomplete token carries its own message, shown as it is; other errors go through
            // the HTTP formatter. Either way the window closes afterwards, because the court
            // screens work with this token.
            try {
                std::rethrow_exception(e);
            } catch (const ETokenIncompleto &t) {
                texto = t.Message();
            } catch (...) {
                texto = TTrataMensagemExceptionFactory::ErrosHTTP()->FormatarMensagem(e);
            }
            TDialogsFactory::Error(
                QStringLiteral(
                    "Erro ao tentar buscar os detalhes da representação. O seguinte erro ocorreu:\n") +
                texto);
            eu->close();
        });
}

// Only displays the representations: it fetches its own list and the reply's text, and leaves the
// session's list, selection and token alone. That is why it can be called at any time without
// starting the token step again.
void TFrmColarePrincipal::VerRepresentacoes() {
    TCertificadoDigitalManager *m = m_sessao->CertificadoManager();
    const TCertificadoUsuario *c = m ? m->GetCertificadoUsuario() : nullptr;
    auto certificado = c ? std::make_shared<TCertificadoUsuario>(*c) : nullptr;
    // Taken as a plain flag so that the worker never touches the manager. A missing manager or
    // certificate is thrown inside the worker, which brings those cases to the same error message
    // as a failed request.
    const bool temManager = m != nullptr;
    auto servico = m_sessao->ServicoAutenticacaoColare();
    auto lista = std::make_shared<std::unique_ptr<TRepresentacoesUsuario>>();
    auto resposta = std::make_shared<QString>();
    QPointer<TFrmColarePrincipal> eu(this);
    m_aguarde = GetAguardeGIFFactory().Mostrar(
        this, QStringLiteral("Buscando as representações..."),
        [=](const TSetMensagem &) {
            if (!temManager)
                throw EZuvError(kSemGerenciador);
            if (!certificado)
                throw EZuvError(kNenhumaRepresentacao);
            servico->GetRepresentacoesUsuario(*certificado, *lista, *resposta);
            if (!*lista || (*lista)->Representacoes.empty())
                throw EZuvError(kNenhumaRepresentacao);
        },
        [eu, lista, resposta](std::exception_ptr e) {
            if (!eu || eu->m_destruindo)
                return;
            if (e) {
                TDialogsFactory::Error(
                    QStringLiteral(
                        "Erro ao tentar visualizar as representações. O seguinte erro ocorreu:\n") +
                    MensagemDaExcecao(e));
                return;
            }
            // The dialog receives a reference to the list, which the callback's own copy of the
            // holder keeps alive until ShowModal returns.
            TFrmVisualizaRepresentacoes janela(eu);
            try {
                janela.SetRepresentacoesRefAndDataResponse(**lista, *resposta);
            } catch (const EZuvError &erro) {
                TDialogsFactory::Error(
                    QStringLiteral(
                        "Erro ao tentar visualizar as representações. O seguinte erro ocorreu:\n") +
                    erro.Message());
                return;
            }
            janela.ShowModal();
        });
}

// The four entries of the utilities menu come through here. A refused address is explained to the
// user and nothing is opened.
void TFrmColarePrincipal::AbrirEndereco(const QString &url) {
    // The pages come from the settings: the desktop would open (or run) a local file it is given.
    if (!TColareRotas::EnderecoDePagina(url)) {
        TDialogsFactory::Error(TColareRotas::MensagemEnderecoRecusado(url));
        return;
    }
    QDesktopServices::openUrl(QUrl(url.trimmed()));
}

void TFrmColarePrincipal::AbrirTransmitir() {
    // One first-send screen at a time: brought back when it is still open.
    if (!FFrmTransmitir) {
        TContextoLayoutColare contexto;
        contexto.Sessao = m_sessao;
        // Passed on exactly as the window received it, so it may be null; the default from
        // OuPadrao is not applied. The other send screens get their connection the same way.
        contexto.Conexao = m_opcoes.Conexao;
        FFrmTransmitir = new TFrmTransmitirColare(contexto);
    }
    FGerenciadorForm->AbrirFormMDI(FFrmTransmitir.data());
}

// Converts the log first and opens the send screen only if that succeeds. The conversion is
// started on every click, even when the screen is already open; the screen itself is then reused.
void TFrmColarePrincipal::AbrirTransmitirNovo() {
    TContextoLayoutColare contexto;
    contexto.Sessao = m_sessao;
    contexto.Conexao = m_opcoes.Conexao;
    try {
        TColareConverteLog conversor(contexto, [this] {
            auto *janela = new TFrmProgressoSimples(this);
            // The conversion holds these callbacks and may call them after the progress window has
            // been destroyed, so each one goes through this guarded pointer.
            QPointer<TFrmProgressoSimples> guarda(janela);
            TProgressoConversao p;
            p.Handler = janela->FProgressoHandler;
            p.PararAnimacao = [guarda] {
                if (guarda)
                    guarda->StopGif();
            };
            p.PermitirDesistir = [guarda](std::function<void()> desistir) {
                if (!guarda)
                    return;
                guarda->btnConfirmar->setText(QStringLiteral("Cancelar"));
                guarda->btnConfirmar->setEnabled(true);
                // Drops whatever the button did before, so that a click only gives up the
                // conversion. Without this the former handlers would run along with the new one.
                QObject::disconnect(guarda->btnConfirmar, &QPushButton::clicked, nullptr, nullptr);
                QObject::connect(guarda->btnConfirmar, &QPushButton::clicked, guarda, std::move(desistir));
            };
            // Deleting a null pointer does nothing, so this also works when the window has already
            // gone.
            p.Liberar = [guarda] { delete guarda.data(); };
            janela->show();
            return p;
        });
        // False ends the operation without a message from here; failures with a text arrive as
        // exceptions below.
        if (!conversor.Converter())
            return;
    } catch (const std::exception &e) {
        // The project's own errors carry their text in Message(); for any other standard exception
        // the text of what() is read as UTF-8.
        const auto *z = dynamic_cast<const EZuvError *>(&e);
        TDialogsFactory::Error(TColareConverteLog::kMsgFalha + QStringLiteral("\r\n\r\n") +
                               (z ? z->Message() : QString::fromUtf8(e.what())));
        return;
    }
    if (!FFrmEnvio)
        FFrmEnvio = new TFrmColareEnvio(contexto);
    FGerenciadorForm->AbrirFormMDI(FFrmEnvio.data());
}

// Keeps one resend screen: a second click brings back the open one, with the context it was
// created with.
void TFrmColarePrincipal::AbrirReenviar() {
    if (!FFrmReenviar) {
        TContextoLayoutColare contexto;
        contexto.Sessao = m_sessao;
        contexto.Conexao = m_opcoes.Conexao;
        FFrmReenviar = new TFrmRetransmitirColare(contexto);
    }
    FGerenciadorForm->AbrirFormMDI(FFrmReenviar.data());
}

// Follows the same pattern as the resend screen, with a pointer of its own, so both can be open
// together.
void TFrmColarePrincipal::AbrirHomologar() {
    if (!FFrmHomologar) {
        TContextoLayoutColare contexto;
        contexto.Sessao = m_sessao;
        contexto.Conexao = m_opcoes.Conexao;
        FFrmHomologar = new TFrmHomologarColare(contexto);
    }
    FGerenciadorForm->AbrirFormMDI(FFrmHomologar.data());
}

void TFrmColarePrincipal::AbrirImportaChaves() {
    TImportaChavesOpcoes opcoes;
    opcoes.Conexao = m_opcoes.Conexao;
    // Unlike the send screens this is a modal local window, not hosted by the form manager; it is
    // destroyed when the method returns, and each opening starts afresh.
    TFrmColareImportaChaves janela(this, std::move(opcoes));
    janela.ShowModal();
}

// No context is built for this screen. An EZuvError raised while it opens is shown as a message,
// and the main window stays open.
void TFrmColarePrincipal::AbrirConsulta() {
    try {
        FGerenciadorForm->AbrirFormMDI(FrmConsulta);
    } catch (const EZuvError &e) {
        TDialogsFactory::Error(e.Message());
    }
}
