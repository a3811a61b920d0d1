/*
 * Builds the main window, carries the program's start-up and opens the feature windows. The
 * constructor lays out the widgets, creates the session, loads the connections and obtains the
 * login; the first showEvent leads to FormShow, at once or after the window is exposed, for the
 * base connection and the client data. A failed step calls Fatal, which sets m_encerrado, and
 * later steps test that flag before going on. Feature buttons and the pop-up item pass a name to
 * AbrirJanela, which looks it up in the registry and opens an MDI, modal or modeless window.
 */
#include "shell/FrmPrincipalTORVIMGO.h"

#include "foundation/core/Dialogs.h"
#include "foundation/core/ErrosBanco.h"
#include "foundation/ui/BlockUI.h"
#include "foundation/ui/FrmBaseZUVGO.h"
#include "foundation/utils/Rotinas.h"
#include "foundation/utils/Utils.h"
#include "platform/IniFile.h"
#include "shell/FrmMessageModulo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>

// m_registro is set from m_opcoes and not from the parameter, which has been moved from by then;
// this needs m_opcoes declared ahead of m_registro in the class. Without a registry in the options
// the shared default one is used.
TFrmPrincipalTORVIMGO::TFrmPrincipalTORVIMGO(TOpcoesPrincipal opcoes, QWidget *parent)
    : QMainWindow(parent), m_opcoes(std::move(opcoes)),
      m_registro(m_opcoes.Registro ? *m_opcoes.Registro : TRegistroJanelas::Padrao()) {
    setObjectName(QStringLiteral("FrmPrincipalTORVIMGO"));
    setWindowTitle(QStringLiteral("TORVIM - GO - Gerador txt"));
    MontarTela();
    FormCreate();
}

TFrmPrincipalTORVIMGO::~TFrmPrincipalTORVIMGO() {
    FormDestroy();
}

// ---------------------------------------------------------------- layout

QAbstractButton *TFrmPrincipalTORVIMGO::NovoBotao(QWidget *grupo, const QString &nome, const QString &texto,
                                                  void (TFrmPrincipalTORVIMGO::*h)()) {
    auto *b = new QToolButton(grupo);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setMinimumHeight(32);
    // The group must have its layout before the call. The buttons become direct children of the
    // group, and DimensionarGrupos searches just that level.
    grupo->layout()->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, h] { (this->*h)(); });
    return b;
}

void TFrmPrincipalTORVIMGO::MontarTela() {
    auto *central = new QWidget(this);
    auto *raiz = new QVBoxLayout(central);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    // Top panel: exercise at the left, "Sair" at the right.
    auto *topo = new QWidget(central);
    topo->setObjectName(QStringLiteral("pnlTopo"));
    auto *lt = new QHBoxLayout(topo);
    lblExercicioTopo = new QLabel(QStringLiteral("- "), topo);
    lblExercicioTopo->setObjectName(QStringLiteral("lblExercicioTopo"));
    QFont f = lblExercicioTopo->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    lblExercicioTopo->setFont(f);
    lt->addWidget(lblExercicioTopo);
    lt->addStretch();
    auto *sair = new QToolButton(topo);
    sair->setObjectName(QStringLiteral("btnfechar"));
    sair->setText(QStringLiteral("Sair"));
    connect(sair, &QToolButton::clicked, this, [this] { btnfecharClick(); });
    btnfechar = sair;
    lt->addWidget(sair);
    raiz->addWidget(topo);

    auto *corpo = new QHBoxLayout();
    corpo->setContentsMargins(0, 0, 0, 0);
    raiz->addLayout(corpo, 1);

    // Side bar: two groups, one open at a time, and the supplier's panel below.
    auto *lateral = new QWidget(central);
    lateral->setObjectName(QStringLiteral("pnlLateral"));
    lateral->setFixedWidth(210);
    auto *ll = new QVBoxLayout(lateral);
    ll->setContentsMargins(2, 2, 2, 2);
    gpbGrupos = new QToolBox(lateral);
    gpbGrupos->setObjectName(QStringLiteral("gpbGrupos"));
    auto *torvim = new QWidget(gpbGrupos);
    torvim->setObjectName(QStringLiteral("grpTORVIM"));
    auto *lg1 = new QVBoxLayout(torvim);
    lg1->setContentsMargins(0, 0, 0, 0);
    NovoBotao(torvim, QStringLiteral("btnGerar"), QStringLiteral("Gerar TXT"),
              &TFrmPrincipalTORVIMGO::btnGerarClick);
    NovoBotao(torvim, QStringLiteral("btnEntidades"), QStringLiteral("Configurações"),
              &TFrmPrincipalTORVIMGO::btnEntidadesClick);
    NovoBotao(torvim, QStringLiteral("SpeedButton1"), QStringLiteral("Acerto Seq.Contábil"),
              &TFrmPrincipalTORVIMGO::SpeedButton1Click);
    NovoBotao(torvim, QStringLiteral("SpeedButton2"), QStringLiteral("Complemento LRF"),
              &TFrmPrincipalTORVIMGO::SpeedButton2Click);
    NovoBotao(torvim, QStringLiteral("BtnAcao"), QStringLiteral("Anexos"),
              &TFrmPrincipalTORVIMGO::BtnAcaoClick);
    NovoBotao(torvim, QStringLiteral("btn_apc"), QStringLiteral("Ativo Permanente (APC)"),
              &TFrmPrincipalTORVIMGO::btn_apcClick);
    NovoBotao(torvim, QStringLiteral("BtnDivida"), QStringLiteral("Dívida Consolidada (PPD)"),
              &TFrmPrincipalTORVIMGO::BtnDividaClick);
    lg1->addStretch();
    gpbGrupos->addItem(torvim, QStringLiteral("TORVIM"));
    auto *colare = new QWidget(gpbGrupos);
    colare->setObjectName(QStringLiteral("grpCOLARE"));
    auto *lg2 = new QVBoxLayout(colare);
    lg2->setContentsMargins(0, 0, 0, 0);
    NovoBotao(colare, QStringLiteral("SpeedButton4"), QStringLiteral("COLARE"),
              &TFrmPrincipalTORVIMGO::SpeedButton4Click);
    lg2->addStretch();
    gpbGrupos->addItem(colare, QStringLiteral("COLARE"));
    ll->addWidget(gpbGrupos, 1);

    auto *fornecedor = new QWidget(lateral);
    fornecedor->setObjectName(QStringLiteral("pnlFornecedor"));
    auto *lf = new QVBoxLayout(fornecedor);
    auto *logo = new QLabel(fornecedor);
    logo->setObjectName(QStringLiteral("imgLogoFornecedor"));
    logo->setAlignment(Qt::AlignCenter);
    // No path, or an image that does not load, leaves the label empty. The width of 180 suits the
    // side bar: 210 less a 2-pixel margin at both sides leaves 206 for the panel.
    if (!m_opcoes.Fornecedor.Logo.isEmpty()) {
        const QPixmap px(m_opcoes.Fornecedor.Logo);
        if (!px.isNull())
            logo->setPixmap(px.scaledToWidth(180, Qt::SmoothTransformation));
    }
    lf->addWidget(logo);
    auto *nome = new QLabel(m_opcoes.Fornecedor.RazaoSocial, fornecedor);
    nome->setObjectName(QStringLiteral("lblFornecedorNome"));
    nome->setAlignment(Qt::AlignCenter);
    nome->setWordWrap(true);
    lf->addWidget(nome);
    auto *site = new QLabel(m_opcoes.Fornecedor.Site, fornecedor);
    site->setObjectName(QStringLiteral("lblFornecedorSite"));
    site->setAlignment(Qt::AlignCenter);
    lf->addWidget(site);
    ll->addWidget(fornecedor);
    corpo->addWidget(lateral);

    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("MdiArea"));
    corpo->addWidget(m_mdi, 1);
    setCentralWidget(central);

    // The window's pop-up menu (right button anywhere on it): the debt movements.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *movimentacao = PopupMenu1->addAction(QStringLiteral("Movimentação da Dívida"));
    movimentacao->setObjectName(QStringLiteral("MovimentacaodaDivida1"));
    connect(movimentacao, &QAction::triggered, this, [this] { MovimentacaodaDivida1Click(); });

    // Status bar, left to right.
    StsMain = new QStatusBar(this);
    StsMain->setObjectName(QStringLiteral("StsMain"));
    StsMain->setSizeGripEnabled(false);
    // Each pane takes its text's width while the window has room and gives way down to its
    // minimum on a small screen, so the maximized window fits the screen.
    auto painel = [this](const char *nomeObj, int largura) {
        auto *l = new QLabel(StsMain);
        l->setObjectName(QString::fromLatin1(nomeObj));
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(largura);
        return l;
    };
    m_painelTribunal = painel("pnlTribunal", 200);
    m_painelTribunal->setText(kTextoTribunal);
    m_painelData = painel("pnlData", 170);
    m_painelHora = painel("pnlHora", 60);
    Exerc = painel("Exerc", 40);
    m_painelFornecedor = painel("pnlFornecedor", 0);
    m_painelFornecedor->setAlignment(Qt::AlignCenter);
    m_painelFornecedor->setText(m_opcoes.Fornecedor.RazaoSocial);
    Vrs = painel("Vrs", 60);
    StsMain->addWidget(m_painelTribunal);
    StsMain->addWidget(m_painelData);
    StsMain->addWidget(m_painelHora);
    StsMain->addWidget(Exerc);
    StsMain->addWidget(m_painelFornecedor, 1);
    StsMain->addWidget(Vrs);
    setStatusBar(StsMain);

    // Both timers are set up here but not started; FormShow does that once the start-up has
    // succeeded.
    m_timerTexto = new QTimer(this);
    m_timerTexto->setInterval(50);
    connect(m_timerTexto, &QTimer::timeout, this, &TFrmPrincipalTORVIMGO::RolarTexto);
    m_timerRelogio = new QTimer(this);
    m_timerRelogio->setInterval(100);
    connect(m_timerRelogio, &QTimer::timeout, this, &TFrmPrincipalTORVIMGO::AtualizarRelogio);
    AtualizarRelogio();
}

// The locale is fixed to Brazilian Portuguese, so the date's wording does not follow the machine's
// settings. The hour has no leading zero: 9:05:07, not 09:05:07.
void TFrmPrincipalTORVIMGO::AtualizarRelogio() {
    const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
    m_painelData->setText(ptBR.toString(QDate::currentDate(), QLocale::LongFormat));
    m_painelHora->setText(QTime::currentTime().toString(QStringLiteral("H:mm:ss")));
}

void TFrmPrincipalTORVIMGO::RolarTexto() {
    // The text runs right to left, one character per step, and starts over.
    const QString base = kTextoTribunal + QStringLiteral("     ");
    // With a text "ABC" the base has 3 + 5 = 8 characters: position 1 shows "BC", the five blanks
    // and "A", and after position 7 the remainder brings it back to 0. The blanks part the end
    // from the beginning and also keep the size above zero.
    m_posTexto = (m_posTexto + 1) % base.size();
    m_painelTribunal->setText(base.mid(m_posTexto) + base.left(m_posTexto));
}

// ---------------------------------------------------------------- creation: the user check

namespace {
// EZuvError has its own Message(); other exceptions offer just the bytes of what(), read in the
// local encoding.
QString MensagemDe(const std::exception &e) {
    if (const auto *z = dynamic_cast<const EZuvError *>(&e))
        return z->Message();
    return QString::fromLocal8Bit(e.what());
}
} // namespace

// Ends the start-up on the first failure; later calls do nothing, so one message and one exit
// request result. The flag is set before the message, so code running meanwhile already sees it.
// The function returns normally: the caller must leave by itself or test m_encerrado. `mostrar` is
// false for an EAbort, which ends without a text.
void TFrmPrincipalTORVIMGO::Fatal(const QString &mensagem, bool mostrar) {
    if (m_encerrado)
        return;
    m_encerrado = true;
    m_codigoSaida = 1;
    if (mostrar)
        TDialogsFactory::Error(mensagem);
    if (m_opcoes.Encerrar)
        m_opcoes.Encerrar(m_codigoSaida);
}

namespace {
// The start-up's steps timed on the error output when ZUVGO_TEMPOS_INICIO is set (the start-up benchmark).
void MarcaInicio(QElapsedTimer &relogio, const char *passo) {
    static const bool tempos = !qEnvironmentVariableIsEmpty("ZUVGO_TEMPOS_INICIO");
    // restart() returns the time since the last mark and begins anew, so a line tells the length
    // of its own step, not the total.
    if (tempos)
        fprintf(stderr, "inicio %s %lld ms\n", passo, relogio.restart());
}
} // namespace

// First half of the start-up: the session, the connections, then the login. When one of the first
// two fails through Fatal the function returns, so the login is not asked for.
void TFrmPrincipalTORVIMGO::FormCreate() {
    FFrmPrincipalColare = nullptr;
    QElapsedTimer relogio;
    relogio.start();
    try {
        m_opcoes.Servicos->CriarSessao();
        MarcaInicio(relogio, "CriarSessao");
    } catch (const EAbort &) {
        Fatal(QString(), false);
        return;
    } catch (const EZuvError &e) {
        Fatal(e.Message());
        return;
    }

    // While the court client is blocked by a long operation, the main window cannot be closed.
    QPointer<TFrmPrincipalTORVIMGO> eu(this);
    // The hooks live in TBlockUI, outside this window, so they hold a QPointer that turns null
    // when the window is destroyed.
    TBlockUI::SetOnAfterBloquear([eu](QWidget *c) {
        if (eu)
            eu->AoBloquear(c, true);
    });
    TBlockUI::SetOnAfterDesbloquear([eu](QWidget *c) {
        if (eu)
            eu->AoBloquear(c, false);
    });

    try {
        m_opcoes.Servicos->CarregarConexoes();
        MarcaInicio(relogio, "CarregarConexoes");
    } catch (const EZuvError &e) {
        Fatal(e.Message());
        return;
    }
    VerificarUsuario();
    MarcaInicio(relogio, "VerificarUsuario");
}

QString TFrmPrincipalTORVIMGO::LoginDesenvolvimento(const QString &arquivoIni) {
    const TIniFile ini(arquivoIni);
    const QString login =
        ini.ReadString(QStringLiteral("LOGIN"), QStringLiteral("login"), QString()).toUpper();
    // The '@' is required and stays in the result: "@teste" gives "@TESTE", while "teste" or an
    // empty entry is refused.
    if (login.trimmed().isEmpty() || !login.startsWith(QLatin1Char('@')))
        throw EZuvError(kMsgUsuarioIni);
    return login;
}

// Runs the handoff with a form that lives on the stack for this call and is not shown here. A
// failure to ask becomes an EZuvError with the kMsgErroVerificar prefix, while a refused reply
// raises the form's own message. An empty message means that no complete reply arrived, hence
// kMsgSemResposta.
QString TFrmPrincipalTORVIMGO::LoginModuloPrincipal() {
    TFrmMessageModulo frm(this, m_opcoes.Handoff);
    if (m_opcoes.LeitorUidPar)
        frm.SetLeitorUidPar(m_opcoes.LeitorUidPar);
    try {
        frm.SolicitaUsuarioLogado();
    } catch (const EZuvError &e) {
        throw EZuvError(kMsgErroVerificar + e.Message());
    } catch (const std::exception &e) {
        throw EZuvError(kMsgErroVerificar + QString::fromLocal8Bit(e.what()));
    }
    if (!frm.FSolicitacaoOk)
        throw EZuvError(frm.FMensagemResposta.isEmpty() ? kMsgSemResposta : frm.FMensagemResposta);
    return frm.FLoginQUVA;
}

// Obtains the login and hands it to the services. An EAbort or EZuvError ends in Fatal and goes no
// further, so the test of m_encerrado at the end decides whether the user's record is loaded. With
// ConectarAposExposicao the loading is left to FormShow, so it happens here or there, not twice.
void TFrmPrincipalTORVIMGO::VerificarUsuario() {
    QElapsedTimer relogio;
    relogio.start();
    try {
        QString login;
#ifdef ZUVGO_DEV_LOGIN
        // Development builds only: under a debugger the login comes from the INI file.
        if (TAppUtils::IsDebugging())
            login = LoginDesenvolvimento(m_opcoes.Servicos->ArquivoQuvaIni());
        else
#endif
            login = LoginModuloPrincipal();

        MarcaInicio(relogio, "login do programa principal");
        login = login.trimmed();
        if (login.isEmpty())
            throw EZuvError(kMsgSemLogin);
        m_opcoes.Servicos->DefinirLoginModulo(login);
        m_login = login;
    } catch (const EAbort &) {
        Fatal(QString(), false);
    } catch (const EZuvError &e) {
        Fatal(e.Message());
    }
    // the user's record is read from the database, in the program's start-up once the window is shown
    if (!m_encerrado && !m_opcoes.ConectarAposExposicao)
        CarregarUsuario();
}

// Loads the user's record and refuses an incomplete one. The inner try turns a failed read into a
// connection message; the outer one hands the result to Fatal.
void TFrmPrincipalTORVIMGO::CarregarUsuario() {
    QElapsedTimer relogio;
    relogio.start();
    try {
        // Loading the user opens the first connection: a database that does not open is told as
        // the main connection's failure is.
        TDadosUsuarioCarregado u;
        try {
            u = m_opcoes.Servicos->CarregarUsuario(m_login);
            MarcaInicio(relogio, "CarregarUsuario");
        } catch (const EAbort &) {
            // Passed on as it is, so that a silent abort does not become a connection error.
            throw;
        } catch (const std::exception &e) {
            throw EZuvError(kMsgErroConectar + MensagemDe(e));
        }
        // One blank field is enough: a user with code, login, name and permission but no Cargo
        // still ends the program.
        if (u.Codigo.trimmed().isEmpty() || u.Login.trimmed().isEmpty() || u.Cargo.trimmed().isEmpty() ||
            u.Nome.trimmed().isEmpty() || u.Permissao.trimmed().isEmpty())
            throw EZuvError(
                QStringLiteral(
                    "Não foi possível carregar os dados do usuário \"%1\", o módulo será encerrado.")
                    .arg(m_login));
    } catch (const EAbort &) {
        Fatal(QString(), false);
    } catch (const EZuvError &e) {
        Fatal(e.Message());
    }
}

// ---------------------------------------------------------------- show

void TFrmPrincipalTORVIMGO::DimensionarGrupos() {
    for (int i = 0; i < gpbGrupos->count(); ++i) {
        QWidget *grupo = gpbGrupos->widget(i);
        // A fixed 21 plus the visible buttons. MontarTela sets the margins to 0, so seven buttons
        // with a height hint of 24 need 21 + 7 * 24 = 189.
        int altura = 21;
        const QMargins m = grupo->layout() ? grupo->layout()->contentsMargins() : QMargins();
        for (QAbstractButton *b : grupo->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
            // isHidden and not isVisible: the buttons of the closed page are not visible at the
            // moment but still have to be counted.
            if (!b->isHidden())
                altura += b->sizeHint().height() + m.top() + m.bottom();
        }
        grupo->setMinimumHeight(altura);
    }
}

// Second half of the start-up. The flag is set on entry, so a call that arrives while this one is
// still at work does nothing. The order is the user, if still to be loaded, then the base
// connection, then the client data, which the exercise labels and CriarRegrasPCASP need.
void TFrmPrincipalTORVIMGO::FormShow() {
    if (m_inicioConcluido)
        return;
    m_inicioConcluido = true;
    struct TAviso { // whatever the way out
        TFrmPrincipalTORVIMGO *janela;
        // Sent from a destructor, so it goes out after the timers start or after Fatal returns;
        // listeners learn that the start-up is over, not that it succeeded.
        ~TAviso() { emit janela->InicioConcluido(); }
    } aviso{this};
    if (m_encerrado)
        return;
    if (m_opcoes.ConectarAposExposicao) {
        CarregarUsuario();
        if (m_encerrado)
            return;
    }
    QElapsedTimer relogio;
    relogio.start();
    try {
        m_opcoes.Servicos->ConectarBase();
        MarcaInicio(relogio, "ConectarBase");
    } catch (const EAbort &) {
        Fatal(QString(), false); // already told the user
        return;
    } catch (const std::exception &e) {
        Fatal(kMsgErroConectar + MensagemDe(e));
        return;
    }
    try {
        const TDadosCliente cliente = m_opcoes.Servicos->LerCliente();
        MarcaInicio(relogio, "LerCliente");
        Exerc->setText(cliente.Exercicio);
        lblExercicioTopo->setText(QStringLiteral("- ") + cliente.Exercicio);
        Vrs->setText(VersaoExecutavel(QString()));
        m_opcoes.Servicos->CriarRegrasPCASP(cliente);
        MarcaInicio(relogio, "CriarRegrasPCASP");
        m_opcoes.Servicos->CaptionForm(this);
    } catch (const EAbort &) {
        Fatal(QString(), false); // a missing chart-of-accounts database has told the user
        return;
    } catch (const std::exception &e) {
        // a database error in Portuguese, the engine's text only as its detail
        Fatal(TfrmAppException::TextoErro(e));
        return;
    }
    // Reached on success alone, so after a failed start-up the clock and the running text stay
    // still.
    m_timerTexto->start();
    m_timerRelogio->start();
}

void TFrmPrincipalTORVIMGO::ConcluirInicio() {
    if (m_mostrado)
        FormShow();
}

// Qt sends a show event each time the window appears again, so m_mostrado limits the start-up to
// the first. Without ConectarAposExposicao, or with no native window to watch, FormShow runs
// straight away.
void TFrmPrincipalTORVIMGO::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (m_mostrado || m_encerrado)
        return;
    m_mostrado = true;
    DimensionarGrupos();
    QWindow *janela = windowHandle();
    if (!m_opcoes.ConectarAposExposicao || !janela) {
        FormShow();
        return;
    }
    // The window is painted as its exposure is handled; the connection follows from the event loop.
    class TAposExposicao : public QObject {
    public:
        explicit TAposExposicao(TFrmPrincipalTORVIMGO *dono) : QObject(dono), m_dono(dono) {}
        bool eventFilter(QObject *obj, QEvent *ev) override {
            // An Expose event also comes when a window stops being exposed, so isExposed() is
            // tested too.
            if (ev->type() == QEvent::Expose && static_cast<QWindow *>(obj)->isExposed()) {
                // Removed at once because deleteLater acts later, and a further Expose would queue
                // the call again.
                obj->removeEventFilter(this);
                // The zero timer lets the handling of this event finish first. With m_dono as its
                // context, the call is dropped if the window is destroyed before.
                QTimer::singleShot(0, m_dono, [d = m_dono] { d->ConcluirInicio(); });
                deleteLater();
            }
            return false;
        }

    private:
        TFrmPrincipalTORVIMGO *m_dono;
    };
    janela->installEventFilter(new TAposExposicao(this));
}

// ---------------------------------------------------------------- feature windows

void TFrmPrincipalTORVIMGO::IndisponivelAinda(const QString &titulo) {
    TDialogsFactory::Info(
        QStringLiteral("A funcionalidade \"%1\" ainda não está disponível nesta versão do módulo.")
            .arg(titulo));
}

// Closes the child windows one after the other; false when one refuses, in which case those closed
// before it stay closed.
bool TFrmPrincipalTORVIMGO::FecharFilhoMDI() {
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        // A screen may refuse (a generation under way): it then stays, and so does the caller.
        QPointer<QMdiSubWindow> guarda(sub);
        if (!sub->close() && guarda && guarda->isVisible())
            return false;
        // Deletes now what close() left for later or merely hid; a null pointer makes this a
        // no-op. The old screen is thus gone before AbrirMDI creates the next.
        delete guarda.data();
    }
    return true;
}

void TFrmPrincipalTORVIMGO::AbrirMDI(const TJanelaRegistrada &janela) {
    if (!FecharFilhoMDI())
        return;
    // Painting is held back while the windows change. It has to be switched on again on each way
    // out, the exception included, or the main window would stop repainting.
    setUpdatesEnabled(false);
    QWidget *w = nullptr;
    try {
        w = janela.Criar(this);
    } catch (...) {
        setUpdatesEnabled(true);
        throw;
    }
    if (w) {
        QMdiSubWindow *sub = m_mdi->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // A screen that closes itself takes its frame with it.
        connect(w, &QObject::destroyed, sub, [sub] { sub->close(); });
        sub->showMaximized();
    }
    setUpdatesEnabled(true);
}

// Returns when the window has closed. A TFrmBaseZUVGO or a QDialog brings its own modal call;
// another kind of widget gets an event loop here.
void TFrmPrincipalTORVIMGO::AbrirModal(const TJanelaRegistrada &janela) {
    QWidget *w = janela.Criar(this);
    if (!w)
        return;
    QPointer<QWidget> guarda(w);
    if (auto *base = qobject_cast<TFrmBaseZUVGO *>(w)) {
        base->ShowModal();
    } else if (auto *dlg = qobject_cast<QDialog *>(w)) {
        dlg->exec();
    } else {
        QEventLoop loop;
        // Closing then destroys the widget, and its destroyed signal ends the loop; without the
        // attribute, closing would just hide it and the loop would go on.
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->setWindowModality(Qt::ApplicationModal);
        connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
        w->show();
        loop.exec();
    }
    // Null when the window has already been deleted, so it is not freed twice.
    delete guarda.data();
}

void TFrmPrincipalTORVIMGO::AbrirJanela(const QString &botao, const QString &titulo) {
    const std::optional<TJanelaRegistrada> janela = m_registro.Buscar(botao);
    if (!janela) {
        IndisponivelAinda(titulo);
        return;
    }
    // Caught here because this runs from a Qt signal, and exceptions may not travel through Qt's
    // event loop.
    try {
        switch (janela->Modo) {
        case TModoAbertura::MDI:
            AbrirMDI(*janela);
            break;
        case TModoAbertura::Modal:
            AbrirModal(*janela);
            break;
        case TModoAbertura::Modeless:
            // Created on first use and kept: later clicks bring the same window forward with its
            // state.
            if (!FFrmPrincipalColare) {
                QWidget *w = janela->Criar(this);
                if (!w)
                    return;
                // The new parent makes the main window its owner, and Qt::Window keeps it a
                // separate top-level window instead of one drawn inside. The change hides it,
                // which show() below undoes.
                if (w->parent() != this)
                    w->setParent(this, w->windowFlags() | Qt::Window);
                FFrmPrincipalColare = w;
            }
            FFrmPrincipalColare->show();
            FFrmPrincipalColare->raise();
            FFrmPrincipalColare->activateWindow();
            break;
        }
    } catch (const std::exception &e) {
        // the application's handler: nothing for an abort, a lost connection opened again, a
        // database error in Portuguese with the engine's text as its detail
        TfrmAppException::AppException(e);
    }
}

// This handler and its siblings pass fixed names, which must equal the keys the windows were
// registered under; a mismatch ends in the notice of IndisponivelAinda.
void TFrmPrincipalTORVIMGO::btnGerarClick() {
    AbrirJanela(QStringLiteral("btnGerar"), QStringLiteral("Gerar TXT"));
}
void TFrmPrincipalTORVIMGO::btnEntidadesClick() {
    AbrirJanela(QStringLiteral("btnEntidades"), QStringLiteral("Configurações"));
}
void TFrmPrincipalTORVIMGO::SpeedButton1Click() {
    AbrirJanela(QStringLiteral("SpeedButton1"), QStringLiteral("Acerto Seq.Contábil"));
}
void TFrmPrincipalTORVIMGO::SpeedButton2Click() {
    AbrirJanela(QStringLiteral("SpeedButton2"), QStringLiteral("Complemento LRF"));
}
void TFrmPrincipalTORVIMGO::BtnAcaoClick() {
    AbrirJanela(QStringLiteral("BtnAcao"), QStringLiteral("Anexos"));
}
void TFrmPrincipalTORVIMGO::btn_apcClick() {
    AbrirJanela(QStringLiteral("btn_apc"), QStringLiteral("Ativo Permanente (APC)"));
}
void TFrmPrincipalTORVIMGO::BtnDividaClick() {
    AbrirJanela(QStringLiteral("BtnDivida"), QStringLiteral("Dívida Consolidada (PPD)"));
}
void TFrmPrincipalTORVIMGO::MovimentacaodaDivida1Click() {
    AbrirJanela(QStringLiteral("MovimentacaodaDivida1"), QStringLiteral("Movimentação da Dívida"));
}
void TFrmPrincipalTORVIMGO::contextMenuEvent(QContextMenuEvent *event) {
    // popup() returns at once, and the chosen item arrives through its triggered signal.
    PopupMenu1->popup(event->globalPos());
    event->accept();
}
void TFrmPrincipalTORVIMGO::SpeedButton4Click() {
    AbrirJanela(QStringLiteral("SpeedButton4"), QStringLiteral("COLARE"));
}

void TFrmPrincipalTORVIMGO::btnfecharClick() {
    if (!btnfechar->isEnabled())
        return;
    const QList<QMdiSubWindow *> filhos = m_mdi->subWindowList();
    // With a screen open, the first press closes that screen and stops there; a second press asks
    // whether to leave.
    if (!filhos.isEmpty() && filhos.first()->isVisible()) {
        FecharFilhoMDI();
        return;
    }
    TDialogRequest pergunta;
    pergunta.Type = TMsgDlgType::mtConfirmation;
    pergunta.Title = QStringLiteral("Atenção");
    pergunta.Text = kMsgPerguntaSair;
    pergunta.Buttons = mbYesNo;
    pergunta.DefaultButton = mbYes;
    pergunta.SystemModal = true;
    if (TDialogsFactory::Executar(pergunta) == mrYes)
        close();
}

// ---------------------------------------------------------------- blocker hooks, activation, end

void TFrmPrincipalTORVIMGO::AoBloquear(QWidget *controle, bool bloqueado) {
    if (!controle || !FFrmPrincipalColare)
        return;
    // The hooks report whatever control is blocked, so one whose class differs from that of the
    // modeless window is passed over. qstrcmp gives 0 for equal names.
    if (qstrcmp(controle->metaObject()->className(), FFrmPrincipalColare->metaObject()->className()) != 0)
        return;
    m_fechamentoBloqueado = bloqueado;
    // Saved flags exist just while the window is blocked. A second block returns here, or it would
    // save the reduced flags and the close button would not come back; an unblock with nothing
    // saved returns too.
    if (bloqueado == m_flagsAntesDoBloqueio.has_value())
        return;
    Qt::WindowFlags flags;
    if (bloqueado) {
        // Naming the decorations keeps the title bar and the minimize and maximize buttons while the
        // close button and the system menu go away.
        m_flagsAntesDoBloqueio = windowFlags();
        flags = (windowFlags() & ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)) |
                Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint;
    } else {
        flags = *std::exchange(m_flagsAntesDoBloqueio, std::nullopt);
    }
    // The window system is told in place: setting the widget's flags would hide the window and show it
    // again, and the window manager would then forget its maximized state, its place and its stacking
    // under the court window.
    overrideWindowFlags(flags);
    if (QWindow *w = windowHandle())
        w->setFlags(flags);
}

void TFrmPrincipalTORVIMGO::closeEvent(QCloseEvent *event) {
    // The block is tested first, so while it lasts the child screens are left open.
    if (m_fechamentoBloqueado || !FecharFilhoMDI()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TFrmPrincipalTORVIMGO::FormActivate() {
    // With a modal window open the main window takes no input, so activating it brings the
    // modeless window forward and beeps.
    if (QApplication::activeModalWidget() && FFrmPrincipalColare) {
        FFrmPrincipalColare->raise();
        QApplication::beep();
    }
}

bool TFrmPrincipalTORVIMGO::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

// Runs from the destructor. The hooks go first, so that closing the modeless window cannot call
// AoBloquear on a main window that is being destroyed.
void TFrmPrincipalTORVIMGO::FormDestroy() {
    TBlockUI::SetOnAfterBloquear({});
    TBlockUI::SetOnAfterDesbloquear({});
    if (FFrmPrincipalColare) {
        FFrmPrincipalColare->close();
        delete FFrmPrincipalColare.data();
    }
    FFrmPrincipalColare = nullptr;
}
