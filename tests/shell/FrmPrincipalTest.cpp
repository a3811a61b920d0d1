// The main window over test services: the user check and its fatal messages, the exercise and
// version, the side bar, one MDI child at a time, "Sair", and the court window's blocker hooks.
#include "CanalTeste.h"
#include "TelaVirtual.h"
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/DbDriver.h"
#include "foundation/ui/BlockUI.h"
#include "platform/IniFile.h"
#include "shell/FrmPrincipalTORVIMGO.h"

#include <functional>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolBox>
#include <QWindow>
#include <gtest/gtest.h>

namespace {
// Each recorded method appends its name to Chamadas as its first step, so a test can compare the
// whole start-up with one ordered list. DefinirLoginModulo, CaptionForm and ArquivoQuvaIni leave
// no entry there, so they never appear in the expected lists. The public fields are the test's
// controls and must be set before the start-up step that reads them.
class TServicosTeste : public IServicosPrincipal {
public:
    TDadosUsuarioCarregado Usuario{QStringLiteral("7"), QStringLiteral("demo"), QStringLiteral("Contador"),
                                   QStringLiteral("Usuário Demo"), QStringLiteral("P")};
    TDadosCliente Cliente{QStringLiteral("2026"), QStringLiteral("GO")};
    // Empty lets ConectarBase succeed; any other text becomes the message of the EZuvError it
    // throws.
    QString FalhaConexao;
    // Two fields because the login reaches the services by two calls, and a test can check that
    // both got the trimmed form.
    QString LoginCarregado, LoginModulo;
    QStringList Chamadas;

    void CriarSessao() override { Chamadas << QStringLiteral("sessao"); }
    void CarregarConexoes() override { Chamadas << QStringLiteral("conexoes"); }
    void DefinirLoginModulo(const QString &login) override { LoginModulo = login; }
    TDadosUsuarioCarregado CarregarUsuario(const QString &login) override {
        Chamadas << QStringLiteral("usuario");
        LoginCarregado = login;
        return Usuario;
    }
    // The call is recorded before the throw, so a failed connection still shows as "conectar" at
    // the end of the list.
    void ConectarBase() override {
        Chamadas << QStringLiteral("conectar");
        if (!FalhaConexao.isEmpty())
            throw EZuvError(FalhaConexao);
    }
    std::function<void()> FalhaCliente; // run while the client record is read
    TDadosCliente LerCliente() override {
        Chamadas << QStringLiteral("cliente");
        // Calling an empty std::function would itself throw, so the hook runs only when a test has
        // set one.
        if (FalhaCliente)
            FalhaCliente();
        return Cliente;
    }
    void CriarRegrasPCASP(const TDadosCliente &) override { Chamadas << QStringLiteral("pcasp"); }
    void CaptionForm(QWidget *form) override { form->setWindowTitle(QStringLiteral("ZUV-GO (teste)")); }
    QString ArquivoQuvaIni() const override { return QString(); }
};

// A feature window; counts the live ones.
class TJanelaTeste : public QWidget {
public:
    // The counter is shared by all tests in the process, so a test that reads it sets it to zero
    // first. It drops in the destructor, which means it measures windows freed and not windows
    // merely closed.
    static inline int Vivas = 0;
    TJanelaTeste() { ++Vivas; }
    ~TJanelaTeste() override { --Vivas; }
};

// Q_OBJECT gives the class its own meta-object name. Without it className() would report QWidget,
// and this window could not be told by name from the plain QWidget that is also blocked in the
// court window test.
class TJanelaColareTeste : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// The order of the members matters. The window is declared last and so destroyed first, while the
// registry it points to, the exit list its callback writes to, the channel and the dialog recorder
// still exist. The callback captures this, so the struct must stay where it was built.
struct Principal {
    TCanalTeste canal;
    std::shared_ptr<TServicosTeste> servicos = std::make_shared<TServicosTeste>();
    TRegistroJanelas registro;
    QList<int> saidas;
    // Must be in place before Criar, because the user check can already raise its fatal message
    // inside the window's constructor.
    TRecordingDialogService::TScope dialogos;
    std::unique_ptr<TFrmPrincipalTORVIMGO> janela;

    // Builds the window without showing it. By default the user's record is read during
    // construction and the database is connected on show(). With aposExposicao true, construction
    // stops after "sessao" and "conexoes", and the rest waits until the window has been exposed.
    void Criar(TCanalLocal::TLeitorUidPar leitor = {}, bool aposExposicao = false) {
        TOpcoesPrincipal op;
        op.ConectarAposExposicao = aposExposicao;
        op.Servicos = servicos;
        op.Registro = &registro;
        // Collects the exit codes instead of ending the test process, so a test can check both
        // that the program asked to end once and that the code was not zero.
        op.Encerrar = [this](int c) { saidas << c; };
        op.Handoff = canal.config;
        op.LeitorUidPar = std::move(leitor);
        op.Fornecedor = TFornecedorSoftware();
        op.Fornecedor.RazaoSocial = QStringLiteral("Fornecedor de Teste Ltda");
        op.Fornecedor.Site = QStringLiteral("www.teste.com.br");
        janela = std::make_unique<TFrmPrincipalTORVIMGO>(std::move(op));
    }
    // The channel has to be started before Criar, since the constructor already asks it for the
    // user. An empty record of failures at this point covers the user check alone.
    void CriarComUsuario(const QString &login = QStringLiteral("demo")) {
        canal.Iniciar(login);
        Criar();
        // The database is not connected yet here; that happens in show(). This is why tests that
        // make ConectarBase or LerCliente fail can still use this helper. A failed assertion
        // leaves only the helper, not the test that called it.
        ASSERT_FALSE(janela->Encerrado()) << dialogos->Last().Text.toStdString();
        janela->show();
    }
    // findChild looks up the object name and the type together and returns null when either
    // differs, so the name must be that of an existing QLabel.
    QString Texto(const char *nome) const {
        return janela->findChild<QLabel *>(QString::fromLatin1(nome))->text();
    }
    // click() runs the connected slots before it returns, so the caller can check the outcome on
    // the next line. On a disabled button it does nothing.
    void Clicar(const char *botao) {
        janela->findChild<QAbstractButton *>(QString::fromLatin1(botao))->click();
    }
};
} // namespace

TEST(FrmPrincipal, ShowsTheExerciseVersionAndSupplier) {
    Principal p;
    p.CriarComUsuario();
    // The same year is shown twice: with the "- " prefix in the top bar and bare in the other
    // label. Both come from the client record, so they are right only after "cliente" has been
    // read.
    EXPECT_EQ(p.Texto("lblExercicioTopo"), QStringLiteral("- 2026"));
    EXPECT_EQ(p.Texto("Exerc"), QStringLiteral("2026"));
    EXPECT_EQ(p.Texto("Vrs"), QStringLiteral(ZUVGO_VERSION));
    EXPECT_EQ(p.Texto("pnlTribunal"), QStringLiteral("Tribunal de Contas do Estado do Goias"));
    EXPECT_EQ(p.Texto("lblFornecedorNome"), QStringLiteral("Fornecedor de Teste Ltda"));
    EXPECT_EQ(p.Texto("lblFornecedorSite"), QStringLiteral("www.teste.com.br"));
    EXPECT_EQ(p.janela->windowTitle(), QStringLiteral("ZUV-GO (teste)"));
    // The whole list is compared, so an extra call, a repeated one or a changed order fails the
    // test as surely as a missing one.
    EXPECT_EQ(p.servicos->Chamadas,
              (QStringList{QStringLiteral("sessao"), QStringLiteral("conexoes"), QStringLiteral("usuario"),
                           QStringLiteral("conectar"), QStringLiteral("cliente"), QStringLiteral("pcasp")}));
    EXPECT_EQ(p.dialogos->Count(), 0);
    EXPECT_TRUE(p.saidas.isEmpty());
}

// The program's start-up: the window is on the screen before the user's record and the databases are
// read; then the same calls in the same order, and a failure among them still ends the program.
TEST(FrmPrincipal, ConnectingAfterTheFirstExposureReadsNothingBeforeTheWindowIsOnTheScreen) {
    struct TCaso {
        const char *nome;
        QString nomeUsuario;
        QString falhaConexao;
        QStringList chamadas;
        QString mensagem; // empty: the start-up goes on
    };
    const QStringList inicio = {QStringLiteral("sessao"), QStringLiteral("conexoes")};
    // Each expected list ends at the step that fails. The blank name stops after "usuario", so
    // nothing is connected; the base that does not open stops after "conectar", so neither
    // "cliente" nor "pcasp" may follow.
    const std::vector<TCaso> casos = {
        {"tudo certo", QStringLiteral("Usuário Demo"), QString(),
         inicio + QStringList{"usuario", "conectar", "cliente", "pcasp"}, QString()},
        {"usuário sem nome", QStringLiteral(" "), QString(), inicio + QStringList{"usuario"},
         QStringLiteral("Não foi possível carregar os dados do usuário \"demo\", o módulo será encerrado.")},
        {"base que não abre", QStringLiteral("Usuário Demo"), QStringLiteral("I/O error"),
         inicio + QStringList{"usuario", "conectar"}, QStringLiteral("Erro ao Conectar!!!\rErro: I/O error")},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        Principal p;
        p.servicos->Usuario.Nome = c.nomeUsuario;
        p.servicos->FalhaConexao = c.falhaConexao;
        // The spaces around the login are deliberate: the services and the fatal message must both
        // see "demo".
        p.canal.Iniciar(QStringLiteral(" demo "));
        p.Criar({}, true);
        ASSERT_FALSE(p.janela->Encerrado());
        EXPECT_EQ(p.servicos->Chamadas, inicio);
        EXPECT_EQ(p.servicos->LoginModulo, QStringLiteral("demo"));
        EXPECT_FALSE(p.janela->InicioPendente());

        // what had been read when the window was first exposed
        struct TNaExposicao : QObject {
            const QStringList *chamadas = nullptr;
            // An optional separates "never exposed" from "exposed when nothing had been read",
            // which an empty list alone could not do. Only the first exposure is kept.
            std::optional<QStringList> vistas;
            bool eventFilter(QObject *obj, QEvent *ev) override {
                // Qt also sends Expose when a window stops being visible, so isExposed() is
                // checked as well. The cast holds because the filter is installed on a QWindow and
                // on nothing else.
                if (ev->type() == QEvent::Expose && static_cast<QWindow *>(obj)->isExposed() && !vistas)
                    vistas = *chamadas;
                // False passes the event on; swallowing it would keep the window from reacting to
                // its own exposure.
                return false;
            }
        } naExposicao;
        naExposicao.chamadas = &p.servicos->Chamadas;
        // Forces the native window to be created. Until then windowHandle() may be null, and the
        // filter has to be installed before show() or the first exposure could be missed.
        p.janela->winId();
        p.janela->windowHandle()->installEventFilter(&naExposicao);
        int concluidos = 0;
        QObject::connect(p.janela.get(), &TFrmPrincipalTORVIMGO::InicioConcluido,
                         [&concluidos] { ++concluidos; });
        p.janela->show();
        // Showing only marks the start-up as pending. No event has been processed by the test yet,
        // so the list must still hold just the first two calls.
        EXPECT_TRUE(p.janela->InicioPendente());
        EXPECT_EQ(p.servicos->Chamadas, inicio);
        QElapsedTimer relogio;
        relogio.start();
        // The rest of the start-up needs the event loop. The limit of five seconds turns a signal
        // that never comes into a failed assertion instead of a hang.
        while (concluidos == 0 && relogio.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The signal is expected once in all three cases, so it means that the start-up has
        // finished, not that it succeeded.
        ASSERT_EQ(concluidos, 1);
        ASSERT_TRUE(naExposicao.vistas.has_value());
        // This is the snapshot taken at exposure, not the present list, and it proves that the
        // window was on the screen before the user's record was read.
        EXPECT_EQ(*naExposicao.vistas, inicio);
        EXPECT_FALSE(p.janela->InicioPendente());
        EXPECT_EQ(p.servicos->Chamadas, c.chamadas);
        EXPECT_EQ(p.servicos->LoginCarregado, QStringLiteral("demo"));
        if (c.mensagem.isEmpty()) {
            EXPECT_FALSE(p.janela->Encerrado());
            EXPECT_EQ(p.Texto("lblExercicioTopo"), QStringLiteral("- 2026"));
            EXPECT_EQ(p.dialogos->Count(), 0);
            EXPECT_TRUE(p.saidas.isEmpty());
        } else {
            EXPECT_TRUE(p.janela->Encerrado());
            ASSERT_EQ(p.dialogos->Count(), 1);
            EXPECT_EQ(p.dialogos->Last().Text, c.mensagem);
            ASSERT_EQ(p.saidas.size(), 1);
            EXPECT_NE(p.saidas.first(), 0);
            // The client record was never reached, so the label keeps its prefix with no year
            // after it.
            EXPECT_EQ(p.Texto("lblExercicioTopo"), QStringLiteral("- "));
        }
        // asking again does nothing more
        p.janela->ConcluirInicio();
        EXPECT_EQ(p.servicos->Chamadas, c.chamadas);
        EXPECT_EQ(concluidos, 1);
    }
}

TEST(FrmPrincipal, SideBarHasItsTwoGroupsAndButtonsInOrder) {
    Principal p;
    p.CriarComUsuario();
    auto *grupos = p.janela->findChild<QToolBox *>(QStringLiteral("gpbGrupos"));
    ASSERT_NE(grupos, nullptr);
    ASSERT_EQ(grupos->count(), 2);
    EXPECT_EQ(grupos->itemText(0), QStringLiteral("TORVIM"));
    EXPECT_EQ(grupos->itemText(1), QStringLiteral("COLARE"));
    // findChildren follows the order of the parent's child list and not the positions on the
    // screen, so the expected texts depend on the order in which the buttons were added to each
    // page.
    auto textos = [&](int i) {
        QStringList t;
        for (QAbstractButton *b : grupos->widget(i)->findChildren<QAbstractButton *>())
            t << b->text();
        return t;
    };
    EXPECT_EQ(textos(0),
              (QStringList{QStringLiteral("Gerar TXT"), QStringLiteral("Configurações"),
                           QStringLiteral("Acerto Seq.Contábil"), QStringLiteral("Complemento LRF"),
                           QStringLiteral("Anexos"), QStringLiteral("Ativo Permanente (APC)"),
                           QStringLiteral("Dívida Consolidada (PPD)")}));
    EXPECT_EQ(textos(1), QStringList{QStringLiteral("COLARE")});
}

TEST(FrmPrincipal, OneMdiChildAtATime) {
    Principal p;
    p.registro.Registrar(QStringLiteral("btnGerar"), TModoAbertura::MDI,
                         [](QWidget *) { return new TJanelaTeste; });
    p.registro.Registrar(QStringLiteral("BtnAcao"), TModoAbertura::MDI,
                         [](QWidget *) { return new TJanelaTeste; });
    p.CriarComUsuario();
    // Reset after the main window exists and before the first click, so earlier tests that used
    // the same class do not affect the count.
    TJanelaTeste::Vivas = 0;

    p.Clicar("btnGerar");
    ASSERT_EQ(p.janela->MdiArea()->subWindowList().size(), 1);
    // A QPointer turns null when its object is destroyed, which lets the test see that the old
    // screen was really freed and not just taken out of the area.
    QPointer<QWidget> primeira = p.janela->MdiArea()->subWindowList().first()->widget();
    EXPECT_TRUE(p.janela->MdiArea()->subWindowList().first()->isMaximized());

    // The same button does not bring the open screen to the front. Two windows have been created
    // after this click and one destroyed, which leaves Vivas at 1, and no event loop runs in
    // between.
    p.Clicar("btnGerar"); // a fresh one replaces it
    ASSERT_EQ(p.janela->MdiArea()->subWindowList().size(), 1);
    EXPECT_FALSE(primeira);
    EXPECT_EQ(TJanelaTeste::Vivas, 1);

    QPointer<QWidget> segunda = p.janela->MdiArea()->subWindowList().first()->widget();
    // Both buttons create the same class, so the live count cannot tell which window survived; the
    // null pointer to the second one does.
    p.Clicar("BtnAcao"); // the annexes replace the generation screen
    EXPECT_EQ(p.janela->MdiArea()->subWindowList().size(), 1);
    EXPECT_FALSE(segunda);
    EXPECT_EQ(TJanelaTeste::Vivas, 1);
}

TEST(FrmPrincipal, SairClosesTheChildFirstThenAsks) {
    Principal p;
    p.registro.Registrar(QStringLiteral("btnGerar"), TModoAbertura::MDI,
                         [](QWidget *) { return new TJanelaTeste; });
    p.CriarComUsuario();
    p.Clicar("btnGerar");
    ASSERT_EQ(p.janela->MdiArea()->subWindowList().size(), 1);

    // With a screen open, "Sair" closes just that screen. No answer is queued because no question
    // is expected.
    p.Clicar("btnfechar");
    EXPECT_TRUE(p.janela->MdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(p.dialogos->Count(), 0);
    EXPECT_TRUE(p.janela->isVisible());

    // The dialog is answered inside the click, so the answer has to be queued beforehand. No
    // leaves the main window open.
    p.dialogos->QueueAnswer(mrNo);
    p.Clicar("btnfechar");
    ASSERT_EQ(p.dialogos->Count(), 1);
    const auto pergunta = p.dialogos->Last();
    EXPECT_EQ(pergunta.Title, QStringLiteral("Atenção"));
    EXPECT_EQ(pergunta.Text, QStringLiteral("Deseja realmente finalizar o Módulo ZUV-GO?"));
    EXPECT_EQ(pergunta.Kind, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(pergunta.Buttons, mbYesNo);
    EXPECT_TRUE(p.janela->isVisible());

    p.dialogos->QueueAnswer(mrYes);
    p.Clicar("btnfechar");
    // The recorder keeps counting through the whole test: the refused question and the accepted
    // one make two.
    EXPECT_EQ(p.dialogos->Count(), 2);
    EXPECT_FALSE(p.janela->isVisible());
}

// "Sair" disabled does nothing, not even close the screen that is open.
TEST(FrmPrincipal, SairDisabledDoesNothing) {
    Principal p;
    p.registro.Registrar(QStringLiteral("btnGerar"), TModoAbertura::MDI,
                         [](QWidget *) { return new TJanelaTeste; });
    p.CriarComUsuario();
    p.Clicar("btnGerar");
    ASSERT_EQ(p.janela->MdiArea()->subWindowList().size(), 1);
    p.janela->findChild<QAbstractButton *>(QStringLiteral("btnfechar"))->setEnabled(false);
    // The slot is called directly because click() on a disabled button would never reach it. What
    // is tested is the slot's own look at the enabled state.
    p.janela->btnfecharClick();
    EXPECT_EQ(p.janela->MdiArea()->subWindowList().size(), 1);
    // Once the child is gone, the second call takes the path that would otherwise ask the exit
    // question, so both branches are covered.
    p.janela->MdiArea()->subWindowList().first()->close();
    p.janela->btnfecharClick();
    EXPECT_EQ(p.dialogos->Count(), 0);
    EXPECT_TRUE(p.janela->isVisible());
}

// A screen that refuses to close while it works (a generation under way).
class TJanelaOcupada : public QWidget {
public:
    bool Ocupada = true;

protected:
    // An ignored close event makes close() return false and leaves the widget open. When Ocupada
    // is false the event stays accepted, as Qt delivers it, and the close goes ahead.
    void closeEvent(QCloseEvent *e) override {
        if (Ocupada)
            e->ignore();
    }
};

TEST(FrmPrincipal, AChildThatIsBusyStaysAndSoDoesTheProgram) {
    Principal p;
    QPointer<TJanelaOcupada> ocupada;
    // The lambda keeps the window it creates in a QPointer of the test, so the test can release it
    // later and notice when it is freed.
    p.registro.Registrar(QStringLiteral("btnGerar"), TModoAbertura::MDI, [&](QWidget *) {
        ocupada = new TJanelaOcupada;
        return ocupada.data();
    });
    p.registro.Registrar(QStringLiteral("BtnAcao"), TModoAbertura::MDI,
                         [](QWidget *) { return new TJanelaTeste; });
    p.CriarComUsuario();
    p.Clicar("btnGerar");
    ASSERT_TRUE(ocupada);

    // Neither "Sair", another screen nor closing the main window takes it away.
    p.Clicar("btnfechar");
    p.Clicar("BtnAcao");
    // The main window has to pass on the child's refusal: its own close() returns false while the
    // child is busy.
    EXPECT_FALSE(p.janela->close());
    ASSERT_TRUE(ocupada);
    EXPECT_EQ(p.janela->MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(p.dialogos->Count(), 0) << "no exit question while a screen works";
    EXPECT_TRUE(p.janela->isVisible());

    // With the refusal lifted, the same button closes and frees the screen, which shows that the
    // earlier failed attempts left nothing stuck.
    ocupada->Ocupada = false;
    p.Clicar("btnfechar");
    EXPECT_FALSE(ocupada);
    EXPECT_TRUE(p.janela->MdiArea()->subWindowList().isEmpty());
}

TEST(FrmPrincipal, ButtonWithoutItsWindowSaysTheFeatureIsNotAvailable) {
    Principal p;
    p.CriarComUsuario();
    // The registry is empty in this test. The message names the feature by the button's visible
    // text, "Configurações", and not by its object name.
    p.Clicar("btnEntidades");
    ASSERT_EQ(p.dialogos->Count(), 1);
    EXPECT_EQ(p.dialogos->Last().Kind, TMsgDlgType::mtInformation);
    EXPECT_EQ(p.dialogos->Last().Text,
              QStringLiteral(
                  "A funcionalidade \"Configurações\" ainda não está disponível nesta versão do módulo."));
    EXPECT_TRUE(p.janela->MdiArea()->subWindowList().isEmpty());
}

TEST(FrmPrincipal, ModalWindowIsShownAndFreed) {
    Principal p;
    QPointer<QWidget> aberta;
    // The click does not return until the modal window has closed, so the window must close
    // itself. The zero timer runs only once an event loop is turning, which happens while the
    // window is being shown. Passing w as its context cancels the timer if w is destroyed first.
    p.registro.Registrar(QStringLiteral("btn_apc"), TModoAbertura::Modal, [&](QWidget *) {
        auto *w = new TJanelaTeste;
        aberta = w;
        QTimer::singleShot(0, w, [w] {
            EXPECT_TRUE(w->isModal());
            w->close();
        });
        return w;
    });
    p.CriarComUsuario();
    p.Clicar("btn_apc");
    EXPECT_FALSE(aberta); // freed when closed
    EXPECT_TRUE(p.janela->MdiArea()->subWindowList().isEmpty());
}

TEST(FrmPrincipal, LoginIsTrimmedBeforeUse) {
    Principal p;
    p.CriarComUsuario(QStringLiteral("  demo  "));
    EXPECT_EQ(p.servicos->LoginCarregado, QStringLiteral("demo"));
    EXPECT_EQ(p.servicos->LoginModulo, QStringLiteral("demo"));
}

TEST(FrmPrincipal, EveryFailureOfTheUserCheckIsFatal) {
    using TModo = TModuloPrincipalSimulado::TModo;
    // One way for the user check to fail. The function preparar runs before the window is built,
    // because the check takes place in the constructor; leitor is left empty except in the case
    // where another user owns the other end of the channel.
    struct Caso {
        const char *nome;
        std::function<void(Principal &)> preparar;
        TCanalLocal::TLeitorUidPar leitor;
        QString mensagem;
    };
    // Any number other than the current user's will do, and adding one gives that even if the
    // unsigned value wraps to zero.
    const uint outro = TCanalLocal::UidAtual() + 1;
    const QString semPrincipal = QStringLiteral(
        "Erro ao verificar o usuário logado:\r\nEste Módulo só pode ser aberto pelo Módulo Principal.");
    // The cases follow the check from its beginning: no channel, wrong peer, refused status, wrong
    // echo, no answer, unusable login, and last a record without a name. A blank login and one of
    // 130 characters share a message, and the record is not blamed for either.
    const std::vector<Caso> casos = {
        {"sem principal", [](Principal &) {}, {}, semPrincipal},
        {"outro usuário", [](Principal &p) { p.canal.Iniciar(); },
         [outro](qintptr) { return std::optional<uint>(outro); }, semPrincipal},
        {"status F",
         [](Principal &p) { p.canal.Iniciar(QStringLiteral("demo"), QStringLiteral("F")); },
         {},
         QStringLiteral("Entre com o Usuário e Senha no Módulo Principal.")},
        {"eco errado",
         [](Principal &p) { p.canal.Iniciar().SetModo(TModo::EcoErrado); },
         {},
         QStringLiteral("Este Módulo só poderá ser aberto pelo Módulo Principal.")},
        {"sem resposta",
         [](Principal &p) { p.canal.Iniciar().SetModo(TModo::Desligar); },
         {},
         TFrmPrincipalTORVIMGO::kMsgSemResposta},
        {"login em branco",
         [](Principal &p) { p.canal.Iniciar(QStringLiteral("   ")); },
         {},
         QStringLiteral("Não foi possível verificar o usuário logado, o módulo será encerrado.")},
        {"login longo demais",
         [](Principal &p) { p.canal.Iniciar(QString(130, QLatin1Char('x'))); },
         {},
         QStringLiteral("Não foi possível verificar o usuário logado, o módulo será encerrado.")},
        {"nome vazio",
         [](Principal &p) {
             // The name holds only spaces, so a plain test for an empty string would let it
             // through. The login is padded too, and the message has to quote it trimmed.
             p.servicos->Usuario.Nome = QStringLiteral("  ");
             p.canal.Iniciar(QStringLiteral(" demo "));
         },
         {},
         QStringLiteral("Não foi possível carregar os dados do usuário \"demo\", o módulo será encerrado.")},
        {"usuário inexistente",
         [](Principal &p) {
             // A default record stands for a login that was not found, and it must give the same
             // message as a blank name.
             p.servicos->Usuario = TDadosUsuarioCarregado();
             p.canal.Iniciar(QStringLiteral("ninguem"));
         },
         {},
         QStringLiteral(
             "Não foi possível carregar os dados do usuário \"ninguem\", o módulo será encerrado.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Principal p;
        c.preparar(p);
        // The window is not shown before the checks below, so the message and the exit code can
        // only come from construction.
        p.Criar(c.leitor);
        EXPECT_TRUE(p.janela->Encerrado());
        ASSERT_EQ(p.dialogos->Count(), 1);
        EXPECT_EQ(p.dialogos->Last().Kind, TMsgDlgType::mtError);
        EXPECT_EQ(p.dialogos->Last().Text, c.mensagem);
        ASSERT_EQ(p.saidas.size(), 1);
        EXPECT_NE(p.saidas.first(), 0);
        // Nothing goes on after a fatal message: showing connects nothing.
        p.janela->show();
        EXPECT_FALSE(p.servicos->Chamadas.contains(QStringLiteral("conectar")));
        EXPECT_EQ(p.dialogos->Count(), 1);
    }
}

TEST(FrmPrincipal, MainDatabaseThatDoesNotConnectEndsTheProgram) {
    Principal p;
    p.servicos->FalhaConexao =
        QStringLiteral("I/O error during \"open\" operation for file \"/x/QUVA2026.FDB\"");
    // The helper's own assertion passes because the connection is tried in show(), its last step;
    // the failure is therefore visible only from here on.
    p.CriarComUsuario();
    EXPECT_TRUE(p.janela->Encerrado());
    ASSERT_EQ(p.dialogos->Count(), 1);
    EXPECT_EQ(
        p.dialogos->Last().Text,
        QStringLiteral(
            "Erro ao Conectar!!!\rErro: I/O error during \"open\" operation for file \"/x/QUVA2026.FDB\""));
    ASSERT_EQ(p.saidas.size(), 1);
    EXPECT_NE(p.saidas.first(), 0);
    // A failed connection stops the sequence, so the client record is not asked for and the year
    // stays blank.
    EXPECT_FALSE(p.servicos->Chamadas.contains(QStringLiteral("cliente")));
    EXPECT_EQ(p.Texto("lblExercicioTopo"), QStringLiteral("- "));
}

// A database error while the client record is read ends the program with a Portuguese text; the
// engine's text is only the detail.
TEST(FrmPrincipal, ADatabaseErrorReadingTheClientRecordIsToldInPortugueseAndEndsTheProgram) {
    // The engine's text spans several lines and has to come back whole, line breaks included,
    // after "Detalhe: ".
    const QString motor =
        QStringLiteral("Dynamic SQL Error\n-SQL error code = -204\n-Table unknown\n-CADCLI\n-At line 1, column 15");
    Principal p;
    // The lambda holds its own copy of the text and throws from inside LerCliente, when the
    // database is already connected.
    p.servicos->FalhaCliente = [motor] { throw EDbError(motor, 335544569, -204); };
    p.CriarComUsuario();
    EXPECT_TRUE(p.janela->Encerrado());
    ASSERT_EQ(p.dialogos->Count(), 1);
    EXPECT_EQ(p.dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_EQ(p.dialogos->Last().Text,
              QString::fromUtf8("Uma tabela usada pelo sistema não existe no banco de dados. A base de dados pode "
                                "estar desatualizada.\r\nDetalhe: ") +
                  motor);
    ASSERT_EQ(p.saidas.size(), 1);
    EXPECT_NE(p.saidas.first(), 0);
}

// A feature window that fails to open on a database error says so in Portuguese and the main window
// goes on; an abort while opening shows nothing.
TEST(FrmPrincipal, AWindowThatADatabaseErrorStopsFromOpeningIsToldInPortuguese) {
    // The three cases differ in what the user sees: the lock conflict gets a Portuguese text
    // alone, the repeated row gets one followed by the engine's words, and the abort gets no box.
    const struct {
        std::function<void()> falha;
        QString texto; // empty: no box
    } casos[] = {
        {[] { throw EDbError("lock conflict on no wait transaction\n-concurrent transaction number is 12"); },
         QString::fromUtf8(
             "O registro está sendo alterado por outro usuário. Aguarde alguns instantes e tente novamente.")},
        {[] { throw EDbError("multiple rows in singleton select"); },
         QString::fromUtf8("O banco de dados encontrou mais de um registro onde se espera apenas um. Verifique "
                           "se há registros repetidos no cadastro e repita a operação.\r\nDetalhe: multiple "
                           "rows in singleton select")},
        {[] { throw EAbort(); }, QString()},
    };
    for (const auto &c : casos) {
        Principal p;
        // The creator throws before any window exists. The return type is written out because the
        // lambda's only return is nullptr, from which the compiler would deduce nullptr_t and not
        // a widget pointer.
        p.registro.Registrar(QStringLiteral("btn_apc"), TModoAbertura::Modal, [&](QWidget *) -> QWidget * {
            c.falha();
            return nullptr;
        });
        p.CriarComUsuario();
        p.Clicar("btn_apc");
        if (c.texto.isEmpty()) {
            EXPECT_EQ(p.dialogos->Count(), 0);
        } else {
            ASSERT_EQ(p.dialogos->Count(), 1) << c.texto.toStdString();
            EXPECT_EQ(p.dialogos->Last().Kind, TMsgDlgType::mtError);
            EXPECT_EQ(p.dialogos->Last().Text, c.texto);
        }
        // Unlike the same kind of error during start-up, this one must leave the program running
        // with no exit code.
        EXPECT_FALSE(p.janela->Encerrado());
        EXPECT_TRUE(p.saidas.isEmpty());
    }
}

// Waits for what a window manager does in its own time (at once on the offscreen platform).
static bool Aguardar(const std::function<bool()> &condicao, int ms = 3000) {
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao()) {
        if (relogio.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

TEST(FrmPrincipal, AfterTheCourtWindowsBlockingTheMainWindowKeepsItsTitleBarAndMaximizedState) {
    Principal p;
    p.registro.Registrar(QStringLiteral("SpeedButton4"), TModoAbertura::Modeless,
                         [&](QWidget *dono) { return new TJanelaColareTeste(dono, Qt::Window); });
    p.CriarComUsuario();
    TFrmPrincipalTORVIMGO &j = *p.janela;
    j.showMaximized();
    // Visibility is checked along with the state because changing the flags of a Qt window hides
    // it; a window that stayed maximized but was not shown again must fail.
    auto maximizada = [&] { return j.isVisible() && (j.windowState() & Qt::WindowMaximized); };
    ASSERT_TRUE(Aguardar(maximizada));
    // Under a window manager the frame holds the title bar above the client area.
    const bool comGerente = QGuiApplication::platformName() != QLatin1String("offscreen");
    // The offscreen platform draws no frame, so there the condition is true by definition.
    // Elsewhere the frame must start above the client area.
    auto barraDeTitulo = [&] { return !comGerente || j.frameGeometry().top() < j.geometry().top(); };
    ASSERT_TRUE(Aguardar(barraDeTitulo));
    // Taken once the window has settled and before any blocking; later comparisons need exact
    // equality with it, not just the presence of single flags.
    const Qt::WindowFlags antes = j.windowFlags();
    p.Clicar("SpeedButton4");
    QPointer<QWidget> colare = j.FrmPrincipalColare();
    ASSERT_TRUE(colare);

    // Flags that name any decoration show only those: the title bar must be among them.
    const Qt::WindowFlags decoracoes = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                       Qt::WindowCloseButtonHint;
    // With none of these hints set, the platform gives its default decoration, so the title counts
    // as present. With CustomizeWindowHint and WindowTitleHint alone, comTitulo is true and
    // comFechar is false, which is the state expected during a block.
    auto comTitulo = [&](Qt::WindowFlags f) { return !(f & decoracoes) || (f & Qt::WindowTitleHint); };
    auto comFechar = [&](Qt::WindowFlags f) { return !(f & decoracoes) || (f & Qt::WindowCloseButtonHint); };
    // The second round starts from flags that were already restored once, so a flag lost or added
    // by the first round would show here.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        auto bloqueio = TBlockUI::Create(nullptr, colare);
        bloqueio->Bloquear();
        EXPECT_TRUE(comTitulo(j.windowFlags()));
        EXPECT_FALSE(comFechar(j.windowFlags()));
        EXPECT_TRUE(Aguardar(maximizada));
        EXPECT_TRUE(Aguardar(barraDeTitulo));
        bloqueio->Desbloquear();
        EXPECT_EQ(j.windowFlags(), antes);
        EXPECT_TRUE(comTitulo(j.windowFlags()));
        EXPECT_TRUE(comFechar(j.windowFlags()));
        EXPECT_TRUE(Aguardar(maximizada));
        EXPECT_TRUE(Aguardar(barraDeTitulo));
    }
    // Closing the court window leaves the main window as it was.
    colare->close();
    delete colare.data();
    EXPECT_EQ(j.windowFlags(), antes);
    EXPECT_TRUE(Aguardar(maximizada));
    EXPECT_TRUE(Aguardar(barraDeTitulo));
    EXPECT_FALSE(j.FechamentoBloqueado());
}

// The same on a virtual display with a window manager, where hiding and showing the window again
// goes through the manager: the test program runs that test alone there.
TEST(FrmPrincipal, AfterTheCourtWindowsBlockingTheMainWindowKeepsItsStateUnderAWindowManager) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "already under a window manager";
    TTelaVirtual tela;
    if (!tela.Iniciar())
        GTEST_SKIP() << "Xvfb ou openbox ausente";
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), tela.display);
    // the child runs its one test whatever shard of this program the parent is
    env.remove("GTEST_TOTAL_SHARDS");
    env.remove("GTEST_SHARD_INDEX");
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    // The filter repeats the name of the previous test, so renaming that test means changing this
    // text too. The child is this same executable, started on the virtual display.
    filho.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=FrmPrincipal."
                        "AfterTheCourtWindowsBlockingTheMainWindowKeepsItsTitleBarAndMaximizedState")});
    ASSERT_TRUE(filho.waitForFinished(120000));
    const QString saida = QString::fromUtf8(filho.readAll());
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
    // The exit code alone is not enough: it is also zero when the filter matches nothing or the
    // test is skipped. This text proves that one test ran and passed.
    EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
}

TEST(FrmPrincipal, CourtWindowIsKeptAndItsBlockingLocksTheMainWindow) {
    Principal p;
    int criadas = 0;
    p.registro.Registrar(QStringLiteral("SpeedButton4"), TModoAbertura::Modeless, [&](QWidget *dono) {
        ++criadas;
        // The main window is the parent, so it owns the court window, while Qt::Window keeps it a
        // separate top-level window.
        return new TJanelaColareTeste(dono, Qt::Window);
    });
    p.CriarComUsuario();
    p.Clicar("SpeedButton4");
    QPointer<QWidget> colare = p.janela->FrmPrincipalColare();
    ASSERT_TRUE(colare);
    p.Clicar("SpeedButton4");
    // The second click found the window still alive and showed it again, so the creator ran once.
    EXPECT_EQ(criadas, 1);
    EXPECT_EQ(p.janela->FrmPrincipalColare(), colare.data());
    EXPECT_TRUE(colare->isVisible());

    // Blocking a control of another class leaves the main window alone.
    QWidget outro;
    auto bloqueioOutro = TBlockUI::Create(nullptr, &outro);
    bloqueioOutro->Bloquear();
    EXPECT_FALSE(p.janela->FechamentoBloqueado());
    bloqueioOutro->Desbloquear();

    auto bloqueio = TBlockUI::Create(nullptr, colare);
    // While the court window is blocked, the main window loses its close button and also refuses
    // close() called from code; each is checked because either alone would leave another way out.
    bloqueio->Bloquear();
    EXPECT_TRUE(p.janela->FechamentoBloqueado());
    EXPECT_FALSE(p.janela->windowFlags() & Qt::WindowCloseButtonHint);
    p.janela->close();
    EXPECT_TRUE(p.janela->isVisible());
    bloqueio->Desbloquear();
    EXPECT_FALSE(p.janela->FechamentoBloqueado());
    EXPECT_TRUE(p.janela->windowFlags() & Qt::WindowCloseButtonHint);

    // A court window that is freed is forgotten; the next click creates a new one.
    delete colare.data();
    EXPECT_EQ(p.janela->FrmPrincipalColare(), nullptr);
    p.Clicar("SpeedButton4");
    EXPECT_EQ(criadas, 2);

    // Destroying the main window frees the court window.
    QPointer<QWidget> segunda = p.janela->FrmPrincipalColare();
    // The window is destroyed here and not at the end of the test, so that the QPointer can still
    // be read afterwards.
    p.janela.reset();
    EXPECT_FALSE(segunda);
}

TEST(FrmPrincipal, DevelopmentLoginMustBeARepresentativeAndIsUpperCased) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("quva.ini"));
    struct Caso {
        const char *valor;
        const char *login;
    };
    // A null login marks a value that must be refused. The "@" has to come first: "x@joao"
    // contains one and is still rejected, while "@Rep.Silva" is accepted and becomes "@REP.SILVA".
    const Caso casos[] = {{"@joao", "@JOAO"}, {"@Rep.Silva", "@REP.SILVA"}, {"joao", nullptr}, {"", nullptr},
                          {"   ", nullptr},   {"x@joao", nullptr}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        // Each case overwrites the same key of the same file, so the value read is the current
        // one.
        TIniFile(ini).WriteString(QStringLiteral("LOGIN"), QStringLiteral("login"),
                                  QString::fromUtf8(c.valor));
        if (c.login) {
            EXPECT_EQ(TFrmPrincipalTORVIMGO::LoginDesenvolvimento(ini), QString::fromUtf8(c.login));
            continue;
        }
        try {
            TFrmPrincipalTORVIMGO::LoginDesenvolvimento(ini);
            // ADD_FAILURE records the wrongly accepted value and lets the remaining cases run.
            ADD_FAILURE() << "aceito";
        } catch (const EZuvError &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral(
                          "Usuário @ não encontrado no QUVA.INI, verifique na sessão Login do arquivo."));
        }
    }
}

#include "FrmPrincipalTest.moc"
