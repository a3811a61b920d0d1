// The court main window offscreen against the loopback court: the start-up chain certificate ->
// representations -> choice -> token, its failures, the status bar, and cancelling the choice of
// certificate of a representative.
#include "court/client/windows/FrmColarePrincipal.h"
#include "colare-simulado/ColareSimulado.h"
#include "court/client/windows/FrmRepresentacoes.h"
#include "court/client/windows/FrmSelecionaCertificado.h"
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/SqlScript.h"
#include "foundation/ui/BlockUI.h"
#include "model/DMSessao.h"
#include "support/TestDatabases.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAction>
#include <QDesktopServices>
#include <QUrl>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const TPkiTeste &Pki() {
    static const TPkiTeste pki;
    return pki;
}

// Adjacent literals join into one JSON reply with a single representation. Its values are tied to
// expectations further down: code 31 appears in the token request, and "Gestor" and "Prefeitura de
// Teste" form the label "Gestor de Prefeitura de Teste".
const char *kUmaRepresentacao =
    R"({"nome":"USUARIO TESTE","representacoes":[{"codigo":31,"representacao":"Gestor","unidadeId":4,)"
    R"("unidade":"Prefeitura de Teste","tipo":"T","poder":"Executivo","municipioId":9,"municipio":"Teste",)"
    R"("dataInicioRepresentacao":"2024-01-01","dataFimRepresentacao":"2030-12-31"}]})";

class FrmColarePrincipalTest : public ::testing::Test {
protected:
    // A failed ASSERT in here ends the set-up and keeps the test body from running. The
    // connections are opened before any SQL, and the user is connected last, once there is a
    // session to hold it.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        anterior = QDir::currentPath();
        // The process works inside the temporary folder during the test, and the previous
        // directory is kept so that TearDown can go back to it.
        QDir::setCurrent(tmp.path());
        conn = dbs.Connect(TSuiteDatabase::Contabil);
        conn->Open();
        pcasp = dbs.Connect(TSuiteDatabase::PCASP);
        pcasp->Open();
        pcasp->ExecSQL("DELETE FROM VERSAO");
        pcasp->ExecSQL("INSERT INTO VERSAO (NROVERSAO) VALUES (42)");
        // One client record with exercise 2026 and entity 1, and one user with code 7. The same 7
        // is in CODUSU of the certificate row below and in the code that Conectar sets, which is
        // what links the connected user to the certificate.
        TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO CADCLI (DB, EMPRESA, MEXER, CLNT1) VALUES (1, 1, '2026', 'PREFEITURA');
INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, BLOQUEADO) VALUES (1, 7, 'joao', 'JOAO', 'F');
)"),
                        QStringLiteral("fixture"));
        TEvCriptografa crip(TEvCriptografa::DefaultKey());
        // Certificate and key are joined in one text before coding. The result has to be taken
        // into certPem before the next SetText, because the same object is then reused for the key
        // alone.
        crip.SetText(QString::fromStdString(Pki().Cliente.CertificadoPem + Pki().Cliente.ChavePem));
        const QString certPem = crip.CriptoBin();
        crip.SetText(QString::fromStdString(Pki().Cliente.ChavePem));
        // The three PEM columns differ in form: CERT_CERTPEM holds the coded certificate plus key,
        // CERT_CERTNOKEYSPEM the certificate in plain PEM, and CERT_SERVERKEY the coded key.
        // CERT_ARQUIVO gets only the bytes "pfx", not a real key store, so a test that reads that
        // column needs other data.
        conn->ExecSQL(
            "INSERT INTO DG_SENHA_ASSINATURA (DB, CODUSU, CERT_TIPO, CERT_ID, CERT_VENCIMENTO, CERT_ARQUIVO, "
            "CERT_CERTPEM, CERT_CERTNOKEYSPEM, CERT_SERVERKEY) VALUES (1, 7, 'A1', 'X', '31/12/2099', :A, "
            ":P, "
            ":N, :K)",
            QVariantMap{{"A", QByteArray("pfx")},
                        {"P", certPem.toLatin1()},
                        {"N", QByteArray::fromStdString(Pki().Cliente.CertificadoPem)},
                        {"K", crip.CriptoBin().toLatin1()}});
        // Abrir gives this file to the window as its CA bundle, so it has to be on disk before a
        // window is opened.
        TPkiTeste::Gravar(tmp.filePath("ca.pem").toStdString(), Pki().CaPem);
        colare = std::make_unique<TColareSimulado>(Pki());
        sessaoApp = std::make_unique<TDMSessao>();
        Conectar(TUsuarioQUVA::Create(), "joao", "JOAO");
    }
    // The window goes first, while the court and the session it uses still exist; deleting a null
    // QPointer does nothing when the test has already closed it. The working directory is restored
    // here because `tmp` removes its folder only later, when the fixture's members are destroyed.
    void TearDown() override {
        delete janela.data();
        QApplication::processEvents();
        colare.reset();
        sessaoApp.reset();
        QDir::setCurrent(anterior);
    }

    // T is deduced from what Create() returns, so suite users and representatives go through the
    // same path. The code is 7 for both, whatever login and name are passed; a representative made
    // here therefore shares the code of the user who owns the certificate row.
    template <class T> void Conectar(std::shared_ptr<T> u, const char *login, const char *nome) {
        u->SetLogin(login);
        u->SetNome(nome);
        u->SetCodigo("7");
        sessaoApp->SetUsuarioConectado(u);
    }

    // A suite user of the session over the test database, whose certificate has one representation.
    void SessaoDoUsuarioComUmaRepresentacao() {
        // The old session is destroyed before the new one is constructed. With the assignment
        // alone, make_unique would run first and two sessions would exist for a moment.
        sessaoApp.reset();
        // This session also receives the test connection, which the one from SetUp does not. It
        // borrows the pointer: `conn` must outlive it, and does, since TearDown resets the session
        // while the connection is still a live member. The user is connected again because the new
        // object knows nothing of the previous one.
        sessaoApp = std::make_unique<TDMSessao>(nullptr, conn.get());
        Conectar(TUsuarioQUVA::Create(), "joao", "JOAO");
        colare->Programar("GET", "/passaporte/api/auth/representacoes",
                          TRespostaColare::Json(200, kUmaRepresentacao));
    }

    // `antesDeMostrar` sets the window's seams once it is made.
    void Abrir(const std::function<void()> &antesDeMostrar = {}) {
        TColareConfiguracao c;
        const QString h = QString::fromStdString(colare->HostHttps());
        c.HostEnvioOficial = c.HostEnvioTeste = c.HostPassaporteOficial = c.HostPassaporteTeste = h;
        c.CABundle = tmp.filePath("ca.pem");
        c.ArquivoChaveCertificados = tmp.filePath("colare.key");
        // Runs after the defaults are filled in, so a test can override any of them, and before
        // the window takes the configuration.
        if (ajustarConfiguracao)
            ajustarConfiguracao(c);
        // The window has no parent and is held only by a QPointer: either it deletes itself on
        // closing or the test or TearDown deletes it. Opening a second one without deleting the
        // first would lose track of the first.
        janela = new TFrmColarePrincipal(nullptr, {c, conn.get(), pcasp.get()});
        // Stands in for the certificate configuration: it counts the call and returns false, which
        // the window takes as nothing having been configured. Tests read `configuracoes` to tell
        // whether the configuration was offered at all.
        janela->AbrirConfiguracao = [this](const QString &, const QString &, bool) {
            ++configuracoes;
            return false;
        };
        // The hook runs between construction and show(), so `janela` is already valid inside it
        // and the replaced functions are in place before the window appears.
        if (antesDeMostrar)
            antesDeMostrar();
        janela->show();
    }

    // Runs the event loop until the condition holds or the window is gone.
    bool Esperar(const std::function<bool()> &pronto, int ms = 10000) {
        // Only `pronto` is tested here, so a condition that reads the window must check `janela`
        // first, as it can turn null during the wait. The time limit is looked at between rounds
        // of events; a handler that blocks inside processEvents can run past it.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            if (pronto())
                return true;
        }
        // One last look after the time is up, so that a condition that became true at the very end
        // still counts.
        return pronto();
    }
    // Waits for the window object to be destroyed, not merely hidden, since a QPointer becomes
    // null only on destruction. Tests that expect the window to stay open use a short Esperar
    // instead and require it to fail.
    bool Fechada() {
        return Esperar([this] { return janela.isNull(); });
    }

    QTemporaryDir tmp;
    QString anterior;
    // Declared before the connections it hands out: members are destroyed in reverse order, so the
    // connections go before it does.
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn, pcasp;
    std::unique_ptr<TColareSimulado> colare;
    std::unique_ptr<TDMSessao> sessaoApp;
    // While this lives, message boxes are recorded instead of shown, and answered from the queue
    // or, when the queue is empty, by the recorder's default. Answers must be queued before the
    // action that raises the box.
    TRecordingDialogService::TScope dialogos;
    // A QPointer, because the window may destroy itself during any run of the event loop. Read it
    // again after each wait instead of keeping a raw pointer.
    QPointer<TFrmColarePrincipal> janela;
    int configuracoes = 0;
    // Optional change to the settings, applied by Abrir. It must be set before Abrir is called and
    // has no effect on a window already made.
    std::function<void(TColareConfiguracao &)> ajustarConfiguracao;
};

// Takes the addresses the window hands to the desktop to be opened.
class TEnderecosAbertos : public QObject {
    Q_OBJECT
public:
    QStringList Urls;
public slots:
    // QDesktopServices calls this slot by the name given as a string to setUrlHandler, so a rename
    // here has to be made there too. It also needs the Q_OBJECT above and the .moc include at the
    // end of the file.
    void Abrir(const QUrl &url) { Urls << url.toString(); }
};

TEST_F(FrmColarePrincipalTest, OneCertificateAndOneRepresentationEndWithTheToken) {
    colare->Programar("GET", "/passaporte/api/auth/representacoes",
                      TRespostaColare::Json(200, kUmaRepresentacao));
    Abrir();
    // The token is the last link of the chain, so a non-empty value means the earlier steps have
    // ended. If the wait fails, the last recorded message is printed, which usually tells where
    // the chain stopped.
    ASSERT_TRUE(Esperar([this] {
        return janela && !janela->Sessao()->TokenRepresentacaoSelecionada().Valor.isEmpty();
    })) << (dialogos->Count() ? dialogos->Last().Text.toStdString() : std::string("sem mensagens"));
    EXPECT_EQ(janela->Sessao()->TokenRepresentacaoSelecionada().Valor, "token-teste");
    EXPECT_EQ(janela->Sessao()->TokenRepresentacaoSelecionada().IdUnidadeGestora, 1);
    EXPECT_EQ(janela->lblRepresentacao->text(), "Gestor de Prefeitura de Teste");
    EXPECT_EQ(janela->lblNomeUsuarioColare->text(), "USUARIO TESTE");
    // Changing the representation makes sense only with two or more of them, so the item stays
    // disabled here.
    EXPECT_FALSE(janela->mniTrocarRepresentacao->isEnabled());
    EXPECT_EQ(janela->Sessao()->RepresentacaoSelecionada()->Codigo, 31);
    EXPECT_EQ(janela->Sessao()->Ambiente(), TColareAmbiente::Oficial);
    EXPECT_EQ(dialogos->Count(), 0);
    EXPECT_EQ(janela->windowTitle(), "Transmissor Colare");
    bool token = false;
    // The list of requests also holds the search for the representations, so it is scanned for the
    // token request. The whole target is compared, query included, which proves that code 31 from
    // the reply was sent back.
    for (const auto &p : colare->Pedidos())
        token = token || p.Alvo == "/passaporte/api/auth/certificado?representacao=31";
    EXPECT_TRUE(token);
}

// The window is destroyed while its request may still be under way. It must neither crash, nor
// report the interrupted fetch, nor leave the global session pointer set.
TEST_F(FrmColarePrincipalTest, ClosingDuringTheFetchWaitsForItAndShowsNothing) {
    colare->Programar("GET", "/passaporte/api/auth/representacoes",
                      TRespostaColare::Json(200, kUmaRepresentacao));
    Abrir();
    // The overlay shows that the fetch has begun, which is the moment wanted for the deletion. The
    // result is deliberately not asserted: if the overlay is never seen, the checks after the
    // deletion still apply.
    Esperar([this] { return !janela->findChildren<QWidget *>(TBlockUI::OverlayName).isEmpty(); }, 3000);
    delete janela.data();
    QApplication::processEvents();
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(dialogos->Count(), 0);
    // The global must be null again once the window is gone, or later code would find a destroyed
    // session through it.
    EXPECT_EQ(DMColarePrincipal, nullptr);
}

// The labels are read straight after Abrir, with no wait, so they have to be filled by the time
// show() returns and may not depend on the court's answer.
TEST_F(FrmColarePrincipalTest, StatusBarReadsBothVersions) {
    colare->Programar("GET", "/passaporte/api/auth/representacoes",
                      TRespostaColare::Json(200, kUmaRepresentacao));
    Abrir();
    EXPECT_EQ(janela->stpEventos->text(), "Eventos: 8.21.0.42");
    EXPECT_EQ(janela->stpExercicio->text(), "Exercício: 2026");
    EXPECT_EQ(janela->stpScript->text(), "Script: 1");
    EXPECT_EQ(janela->stpEntidade->text(), "Entidade: PREFEITURA");
    EXPECT_EQ(janela->stpUsuario->text(), "Usuário: JOAO (joao)");
    // The user works with a certificate of their own, so there is no associated user to show.
    EXPECT_FALSE(janela->stpUsuarioAssociado->isVisible());
}

// The entities are one register for the whole file, keyed by their number: the client's entity is
// named by its row even when that row was written under another client database.
TEST_F(FrmColarePrincipalTest, TheStatusBarNamesTheClientsEntityByItsNumberAlone) {
    // The row is filed under DB 2 while the client is in DB 1; only EMPRESA = 1 agrees with the
    // client record. Without this row the status bar shows 'PREFEITURA', the name in CADCLI, as
    // the previous test expects.
    conn->ExecSQL("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (2, 1, 'MUNICIPIO DE TESTE')");
    colare->Programar("GET", "/passaporte/api/auth/representacoes",
                      TRespostaColare::Json(200, kUmaRepresentacao));
    Abrir();
    EXPECT_EQ(janela->stpEntidade->text(), "Entidade: MUNICIPIO DE TESTE");
}

// An empty body with status 200 means that the certificate has no representations, which leads to
// a question. A well-formed list with no entries is another case, with its own message, tested
// further down.
TEST_F(FrmColarePrincipalTest, NoRepresentationsAsksTheExactQuestionAndNoCloses) {
    colare->Programar("GET", "/passaporte/api/auth/representacoes", TRespostaColare::Texto(200, ""));
    // Queued before the window opens, because the question comes up by itself during the start-up.
    dialogos->QueueAnswer(mrNo);
    Abrir();
    ASSERT_TRUE(Fechada());
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(dialogos->Last().Text,
              "Nenhuma representação foi encontrada.\n\nO Transmissor do Colare precisa das representações, "
              "provavelmente o certificado que está configurado não possui representações ou expirou.\n\n"
              "Deseja configurar um novo certificado? Se não o transmissor será fechado.");
    // Answering No closes the window without offering the configuration.
    EXPECT_EQ(configuracoes, 0);
}

// No answer is queued, so the question gets the recorder's default, which has to act as Yes for
// the count to reach 1.
TEST_F(FrmColarePrincipalTest, NoRepresentationsAndYesOpensTheConfiguration) {
    colare->Programar("GET", "/passaporte/api/auth/representacoes", TRespostaColare::Texto(200, ""));
    Abrir();
    ASSERT_TRUE(Fechada()); // the configuration saved nothing and no representation is chosen
    EXPECT_EQ(configuracoes, 1);
}

// Unlike an empty body, an empty list brings a single plain error and no offer to configure, and
// the window closes.
TEST_F(FrmColarePrincipalTest, AnEmptyListIsAnErrorAndCloses) {
    Abrir(); // the stand-in answers an empty list by default
    ASSERT_TRUE(Fechada());
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Text, "Nenhuma representação foi encontrada");
}

TEST_F(FrmColarePrincipalTest, ATokenWithoutItsUnitClosesTheWindow) {
    colare->Programar("GET", "/passaporte/api/auth/representacoes",
                      TRespostaColare::Json(200, kUmaRepresentacao));
    // The reply carries a token value but nothing about the unit. The value alone is not enough:
    // the start-up must fail instead of keeping a token without a managing unit.
    colare->Programar("GET", "/passaporte/api/auth/certificado",
                      TRespostaColare::Json(200, R"({"token":{"valor":"token-teste"}})"));
    Abrir();
    ASSERT_TRUE(Fechada());
    ASSERT_GE(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Text.toStdString(),
              "Erro ao tentar buscar os detalhes da representação. O seguinte erro ocorreu:\n"
              "Não foi possível obter os detalhes da representação.");
}

TEST_F(FrmColarePrincipalTest, AUserWithoutCertificateGoesToTheConfiguration) {
    // Without this row the user has no certificate, so the configuration is offered before any
    // contact with the court, which is why the list of requests must stay empty.
    conn->ExecSQL("DELETE FROM DG_SENHA_ASSINATURA");
    Abrir();
    ASSERT_TRUE(Fechada()); // declined there: nothing configured, no representation
    EXPECT_EQ(configuracoes, 1);
    EXPECT_TRUE(colare->Pedidos().empty());
}

// A representative is asked which certificate to use. Cancelling raises a confirmation; with no
// answer queued, the recorder's default confirms the exit and the window closes.
TEST_F(FrmColarePrincipalTest, CancellingTheCertificateChoiceClosesTheWindow) {
    Conectar(TUsuarioRepresentante::Create(), "@rep", "REPRESENTANTE");
    QTimer cancelar;
    cancelar.setInterval(20);
    // The choice opens by itself during the start-up and the test cannot click while it waits, so
    // a timer looks for the visible window every 20 ms and acts from inside the event loop.
    QObject::connect(&cancelar, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<TFrmSelecionaCertificado *>(w); s && s->isVisible()) {
                // Stopped before the click, because the click may run events of its own and the
                // timer would then fire again on the same window.
                cancelar.stop();
                s->btnCancelar->click();
            }
    });
    cancelar.start();
    Abrir();
    ASSERT_TRUE(Fechada());
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Text, "O Colare exige um certificado configurado, se sair agora o módulo será "
                                     "finalizado.\r\n\r\nTem certeza que deseja sair?");
    EXPECT_TRUE(colare->Pedidos().empty());
}

TEST_F(FrmColarePrincipalTest, ARepresentativeUsingAUsersCertificateIsLoggedWithBoth) {
    // Thirty characters, all 'N' but the one at index 18, counted from zero, which is the
    // nineteenth. The text is coded before it is stored in the user's PERMISSAO, and the position
    // matters: moving the 'S' changes what the row grants.
    QString plano(30, QLatin1Char('N'));
    plano[18] = QLatin1Char('S');
    TEvCriptografa c(TEvCriptografa::DefaultKey());
    c.SetText(plano);
    conn->ExecSQL("UPDATE SENHA SET PERMISSAO = :P WHERE CODIGO = 7", QVariantMap{{"P", c.CriptoBin()}});
    colare->Programar("GET", "/passaporte/api/auth/representacoes",
                      TRespostaColare::Json(200, kUmaRepresentacao));
    Conectar(TUsuarioRepresentante::Create(), "@rep", "REPRESENTANTE");
    QTimer confirmar;
    confirmar.setInterval(20);
    QObject::connect(&confirmar, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<TFrmSelecionaCertificado *>(w); s && s->isVisible()) {
                confirmar.stop();
                // Confirms what the window offers without choosing a row. The certificate of user
                // 7 is the only one in the database, and the status bar check below confirms that
                // it was taken.
                s->btnConfirmar->click();
            }
    });
    confirmar.start();
    // Counted before opening, so the check is for exactly one new row, however many the database
    // already had.
    const qlonglong antes = conn->ExecSQLScalar("SELECT COUNT(*) FROM LOG_DB").toLongLong();
    Abrir();
    ASSERT_TRUE(Esperar([this] {
        return janela && !janela->Sessao()->TokenRepresentacaoSelecionada().Valor.isEmpty();
    })) << (dialogos->Count() ? dialogos->Last().Text.toStdString() : std::string("sem mensagens"));
    EXPECT_EQ(janela->stpUsuarioAssociado->text(), "Usuário Associado: JOAO (joao)");
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM LOG_DB").toLongLong(), antes + 1);
    // The row with the highest key is the newest. It must name both the representative and the
    // owner of the certificate, so that the use of another person's certificate can be traced to
    // each of them.
    const QString log =
        conn->ExecSQLScalar("SELECT FIRST 1 LOG FROM LOG_DB ORDER BY PK_LOG_DB DESC").toString();
    EXPECT_TRUE(log.contains("@rep") && log.contains("joao")) << log.toStdString();
}

TEST_F(FrmColarePrincipalTest, TransmitirDocksOneFirstSendScreenInTheContentPanel) {
    // The layouts read the client record's entity through the session's connection.
    SessaoDoUsuarioComUmaRepresentacao();
    Abrir();
    janela->mniTransmitir->trigger();
    auto telas = janela->pnlContent->findChildren<TFrmBaseZUVGO *>();
    ASSERT_EQ(telas.size(), 1);
    EXPECT_EQ(telas[0]->windowTitle(), "Envio Colare");
    janela->mniTransmitir->trigger(); // the same one again
    // The lists hold pointers, so equality requires the same object and not just another screen of
    // the same kind.
    EXPECT_EQ(janela->pnlContent->findChildren<TFrmBaseZUVGO *>(), telas);
}

TEST_F(FrmColarePrincipalTest, TransmitirNovoIsHiddenConvertsTheOlderRecordAndDocksTheSendWindow) {
    SessaoDoUsuarioComUmaRepresentacao();
    // The exercise is moved to 2019, the year of the bid inserted below, before the window reads
    // the client record.
    conn->ExecSQL("UPDATE CADCLI SET MEXER = '2019' WHERE DB = 1");
    // An older bid already sent: after the conversion its PK_CADLIC 1 is found as IDORIGEM '1' and
    // its CODTCE '123' as IDCOLARE 123.
    conn->ExecSQL(
        "INSERT INTO CADLIC (DB, PK_CADLIC, NUMLIC, EMPRESA, PROCLIC, ANO, ENVIOTCE, DTENVIO_TCE, CODTCE) "
        "VALUES (1, 1, 1, 1, '1/2019', '2019', 'L1', '2019-03-15 10:00:00', '123')");
    Abrir();
    EXPECT_FALSE(janela->mniTransmitirNovo->isVisible());
    // Triggered through the action itself, since a hidden item cannot be clicked. The conversion
    // runs within this call, so the tables can be read right after it.
    janela->mniTransmitirNovo->trigger();
    // After the conversion the client record carries "E" here. trimmed() keeps padding blanks from
    // deciding the comparison.
    EXPECT_EQ(conn->ExecSQLScalar("SELECT TCEMS_LICITACAO FROM CADCLI WHERE DB = 1").toString().trimmed(),
              "E");
    EXPECT_EQ(conn->ExecSQLScalar("SELECT IDCOLARE FROM COLARE_DADOSENVIADOS WHERE IDORIGEM = '1'").toInt(),
              123);
    auto telas = janela->pnlContent->findChildren<TFrmBaseZUVGO *>();
    ASSERT_EQ(telas.size(), 1);
    EXPECT_EQ(telas[0]->windowTitle(), "Envio");
    // The empty case comes first so that Last() is not called on an empty recorder. Other messages
    // are accepted; only an error as the last one fails.
    EXPECT_TRUE(dialogos->Registros().isEmpty() || dialogos->Last().Kind != TMsgDlgType::mtError);
}

TEST_F(FrmColarePrincipalTest, TheKeyImportOfThePreviousExerciseOpensModallyFromItsMenu) {
    colare->Programar("GET", "/passaporte/api/auth/representacoes",
                      TRespostaColare::Json(200, kUmaRepresentacao));
    Abrir();
    ASSERT_TRUE(Esperar(
        [this] { return janela && !janela->Sessao()->TokenRepresentacaoSelecionada().Valor.isEmpty(); }));
    QAction *item = janela->mniImportaChaves;
    EXPECT_EQ(item->text(), "Importação de chaves anteriores");
    // a menu of its own on the menu bar, after "Ver Representações"
    EXPECT_TRUE(janela->mnuPrincipal->actions().contains(item));
    EXPECT_EQ(item->menu(), nullptr);
    EXPECT_TRUE(item->isVisible());
    QString titulo;
    bool modal = false;
    // Set before trigger(), because a modal window does not let trigger() return until it is
    // closed. The timer fires inside the modal loop, notes what it needs and closes the window. If
    // no window had that name, `titulo` would stay empty and the test would fail.
    QTimer::singleShot(50, [&] {
        if (auto *w = qobject_cast<TFrmBaseZUVGO *>(TAppUtilsUi::FindFormByName("FrmColareImportaChaves"))) {
            titulo = w->windowTitle();
            modal = w->IsModal();
            w->close();
        }
    });
    item->trigger();
    EXPECT_EQ(titulo, "Importar chaves anteriores");
    EXPECT_TRUE(modal);
    // After closing, the window must no longer be found by its name, so the next click does not
    // meet a leftover.
    EXPECT_TRUE(TAppUtilsUi::FindFormByName("FrmColareImportaChaves") == nullptr);
}

} // namespace

namespace {

// The window as the user finds it: the send features on the side bar's "Transmissão" group, the menus
// of the menu bar with their items, and the profile menu.
TEST_F(FrmColarePrincipalTest, TheSideBarHoldsTheSendButtonsAndTheMenuBarItsMenus) {
    SessaoDoUsuarioComUmaRepresentacao();
    Abrir();
    EXPECT_EQ(janela->windowTitle(), "Transmissor Colare");
    auto *lateral = janela->findChild<QWidget *>("pnlLateral");
    ASSERT_NE(lateral, nullptr);
    EXPECT_EQ(lateral->findChild<QLabel *>("grpTransmissao")->text(), "Transmissão");
    QStringList botoes, visiveis;
    // The buttons are looked up by object name and their texts compared in order, so renaming an
    // object in the window breaks this list even if the screen looks the same.
    for (const char *nome : {"btnReenviar", "btnTransmitir", "btnTransmitirNovo", "btnConsulta", "btnHomologar"}) {
        auto *b = lateral->findChild<QAbstractButton *>(nome);
        ASSERT_NE(b, nullptr) << nome;
        botoes << b->text();
        // isVisibleTo asks whether the button would show whenever the window does, so the result
        // depends on the button's own state and not on whether the window is on screen at that
        // moment.
        if (b->isVisibleTo(janela))
            visiveis << b->text();
    }
    EXPECT_EQ(botoes, (QStringList{"Reenviar/Retificar", "Transmitir", "Transmitir Novo", "Consulta", "Homologar"}));
    // "Transmitir Novo" is hidden
    EXPECT_EQ(visiveis, (QStringList{"Reenviar/Retificar", "Transmitir", "Consulta", "Homologar"}));

    QStringList menus;
    QMap<QString, QStringList> itens;
    // Hidden entries of the bar are skipped, but the items inside a menu are listed whether
    // visible or not. Entries without a menu of their own appear in `menus` and leave nothing in
    // `itens`.
    for (QAction *a : janela->mnuPrincipal->actions()) {
        if (!a->isVisible())
            continue;
        menus << a->text();
        if (a->menu())
            for (QAction *i : a->menu()->actions())
                itens[a->text()] << i->text();
    }
    EXPECT_EQ(menus, (QStringList{"Anexar documentos", "Configurações", "Utilitários", "Ver Representações",
                                  "Importação de chaves anteriores"}));
    EXPECT_EQ(itens["Anexar documentos"], (QStringList{"Empenhos / Pedidos", "PDF De Homologação"}));
    EXPECT_EQ(itens["Configurações"],
              (QStringList{"Certificado Digial", "Correlacionar unidades de medida", "Tipos de documento"}));
    EXPECT_EQ(itens["Utilitários"], (QStringList{"COLARE Envios", "Documentação COLARE", "Download Assinador ZUV",
                                                 "Download Assinador SERPRO"}));
    QStringList perfil;
    for (QAction *a : janela->ppmPerfilUsuario->actions())
        perfil << a->text();
    EXPECT_EQ(perfil, (QStringList{"Trocar Representação", "Trocar Certificado"}));

    // the side bar's "Transmitir" docks the send screen
    qobject_cast<QAbstractButton *>(lateral->findChild<QAbstractButton *>("btnTransmitir"))->click();
    auto telas = janela->pnlContent->findChildren<TFrmBaseZUVGO *>();
    ASSERT_EQ(telas.size(), 1);
    EXPECT_EQ(telas[0]->windowTitle(), "Envio Colare");
}

} // namespace

namespace {

// The import of the previous exercise's court keys is offered from the exercise 2020 on: the client
// record's exercise decides, read when the window is made.
TEST_F(FrmColarePrincipalTest, TheKeyImportIsOfferedFromTheExercise2020On) {
    // 2019 and 2020 lie on either side of the limit, and 2026 is the exercise the fixture normally
    // uses.
    const struct {
        const char *exercicio;
        bool oferecida;
    } casos[] = {{"2019", false}, {"2020", true}, {"2026", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.exercicio);
        conn->ExecSQL("UPDATE CADCLI SET MEXER = :M WHERE DB = 1", QVariantMap{{"M", c.exercicio}});
        // No reply is programmed and no wait follows: the menu must be right as soon as the window
        // is made, before the start-up's outcome can close it.
        Abrir();
        EXPECT_EQ(janela->mniImportaChaves->isVisible(), c.oferecida);
        QStringList menus;
        for (QAction *a : janela->mnuPrincipal->actions())
            if (a->isVisible())
                menus << a->text();
        EXPECT_EQ(menus.contains(QString::fromUtf8("Importação de chaves anteriores")), c.oferecida);
        // The window of this case goes before the next Abrir, which would otherwise replace the
        // only pointer to it.
        delete janela.data();
        QApplication::processEvents();
    }
}

} // namespace

namespace {

// A failed search of the representations (other than none found) is shown as an error; a master or a
// representative then leaves the court window, unless, when the program runs under a debugger, the
// developer chooses to go on with it.
TEST_F(FrmColarePrincipalTest, AFailedSearchClosesForAMasterUnlessUnderADebuggerHeGoesOn) {
    // Outside a debugger no question is asked and the window closes. Under one, the answer
    // decides: Yes keeps it open, No closes it.
    const struct {
        bool depuracao;
        int resposta; // to the question, asked under a debugger only
        bool fechada;
    } casos[] = {{false, 0, true}, {true, mrYes, false}, {true, mrNo, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.depuracao << " " << c.resposta);
        auto mestre = TUsuarioQUVA::Create();
        mestre->SetTipoUsuarioQUVA(TTipoUsuarioQUVA::Master);
        Conectar(mestre, "joao", "JOAO");
        colare->Programar("GET", "/passaporte/api/auth/representacoes",
                          TRespostaColare::Texto(500, "falha no passaporte"));
        // The recorder and the programmed reply are set afresh in each pass, so regs[0] is this
        // case's error and regs[1] its question.
        dialogos->Clear();
        // Answers are taken in the order in which they were queued, so the one for the error box
        // must come before the one for the question.
        dialogos->QueueAnswer(mrOk); // the error box
        if (c.depuracao)
            dialogos->QueueAnswer(c.resposta);
        // The debugger test is replaced before show(), so the start-up already sees it. The inner
        // lambda keeps a reference to `c`, which is valid because the window is gone by the end of
        // each pass.
        Abrir([this, &c] { janela->EmDepuracao = [&c] { return c.depuracao; }; });
        ASSERT_TRUE(Esperar([this] { return janela.isNull() || dialogos->Count() >= 1; }));
        // Gives the second box time to come under a debugger. The result is ignored, since the
        // size checks below report a missing box more clearly.
        Esperar([this, &c] { return janela.isNull() || dialogos->Count() >= (c.depuracao ? 2 : 1); }, 3000);
        const auto regs = dialogos->Registros();
        ASSERT_GE(regs.size(), 1);
        EXPECT_EQ(regs[0].Kind, TMsgDlgType::mtError);
        EXPECT_TRUE(regs[0].Text.startsWith(
            "Erro ao tentar buscar as representações. O seguinte erro ocorreu:\n\n"))
            << regs[0].Text.toStdString();
        // Cuts the heading away: indexOf finds the first blank line and + 2 skips its two line
        // breaks, leaving the error itself. The question must repeat exactly that text, so it is
        // built from what was shown and not from a fixed string.
        const QString texto = regs[0].Text.mid(regs[0].Text.indexOf("\n\n") + 2);
        if (c.depuracao) {
            ASSERT_EQ(regs.size(), 2);
            EXPECT_EQ(regs[1].Kind, TMsgDlgType::mtConfirmation);
            EXPECT_EQ(regs[1].Text, "Ocorreu um erro durante a busca das representações. Erro: \n\n" + texto +
                                        "\n\nDeseja continuar mesmo assim?");
        } else {
            EXPECT_EQ(regs.size(), 1);
        }
        if (c.fechada)
            EXPECT_TRUE(Fechada());
        else
            EXPECT_FALSE(Esperar([this] { return janela.isNull(); }, 300));
        // A master is not sent to the certificate configuration in any of the three cases; that
        // offer is for a plain user.
        EXPECT_EQ(configuracoes, 0);
        delete janela.data();
        QApplication::processEvents();
    }
}

} // namespace

namespace {

// "Anexar documentos" > "Empenhos / Pedidos" opens, modally, the attachment of the orders from the
// exercise 2023 on and that of the commitments up to 2022, by the client record's exercise.
TEST_F(FrmColarePrincipalTest, CommitmentsOrOrdersAreAttachedByTheExercise) {
    // The two years on either side of the change, each with the object name of the window it must
    // open.
    const struct {
        const char *exercicio;
        const char *janela;
    } casos[] = {{"2022", "FrmAnexaEmpenho"}, {"2023", "FrmAnexaPedido"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.exercicio);
        conn->ExecSQL("UPDATE CADCLI SET MEXER = :M WHERE DB = 1", QVariantMap{{"M", c.exercicio}});
        // Makes a new session after the exercise has been changed. The previous pass has already
        // deleted its window, so no window is left using the session that is destroyed here.
        SessaoDoUsuarioComUmaRepresentacao();
        Abrir();
        QAction *item = nullptr;
        // Looks for the item by its text inside the right menu. The pointer stays null if either
        // text changes, and the assertion below stops the test before the trigger.
        for (QAction *m : janela->mnuPrincipal->actions())
            if (m->menu() && m->text() == "Anexar documentos")
                for (QAction *a : m->menu()->actions())
                    if (a->text() == "Empenhos / Pedidos")
                        item = a;
        ASSERT_NE(item, nullptr);
        QString aberta;
        bool modal = false;
        // Takes whichever window is modal instead of searching by name, because the name is what
        // is being checked. It has to close the window, or trigger() would not return.
        QTimer::singleShot(50, [&] {
            if (auto *w = qobject_cast<TFrmBaseZUVGO *>(QApplication::activeModalWidget())) {
                aberta = w->objectName();
                modal = w->IsModal();
                w->close();
            }
        });
        item->trigger();
        EXPECT_EQ(aberta, c.janela);
        EXPECT_TRUE(modal);
        delete janela.data();
        QApplication::processEvents();
    }
}

} // namespace

namespace {

// A failed search of the representations shows the court's reply as the HTTP formatter gives it; a
// plain suite user is then asked whether to configure the certificate again: Yes opens the
// configuration (here declined, so the window closes), No closes the window.
TEST_F(FrmColarePrincipalTest, AFailedSearchAsksAPlainUserToConfigureTheCertificateAgain) {
    const struct {
        int resposta;
        int configuracoes;
    } casos[] = {{mrYes, 1}, {mrNo, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.resposta);
        colare->Programar("GET", "/passaporte/api/auth/representacoes",
                          TRespostaColare::Texto(500, "falha no passaporte"));
        dialogos->Clear();
        dialogos->QueueAnswer(mrOk); // the error box
        dialogos->QueueAnswer(c.resposta);
        // The counter belongs to the fixture and adds up over the passes, so it starts from zero
        // for each case.
        configuracoes = 0;
        Abrir();
        ASSERT_TRUE(Fechada());
        const auto regs = dialogos->Registros();
        // Exactly two boxes, the error and then the question. No deletion is needed at the end of
        // the pass, because the window has already destroyed itself.
        ASSERT_EQ(regs.size(), 2);
        EXPECT_EQ(regs[0].Kind, TMsgDlgType::mtError);
        // Only the beginning is compared: the text after "Mensagem: " is left open, while the
        // status and the body come from the programmed reply.
        EXPECT_TRUE(regs[0].Text.startsWith("Erro ao tentar buscar as representações. O seguinte erro ocorreu:\n\n"
                                            "Código: 500\r\nMensagem Retorno: falha no passaporte\r\nMensagem: "))
            << regs[0].Text.toStdString();
        EXPECT_EQ(regs[1].Kind, TMsgDlgType::mtConfirmation);
        EXPECT_EQ(regs[1].Text, "Deseja configurar o certificado novamente?");
        EXPECT_EQ(configuracoes, c.configuracoes);
    }
}

} // namespace

namespace {

// A conversion of the older send record that fails shows why, after the support line and two line
// breaks, and "Transmitir Novo" opens nothing.
TEST_F(FrmColarePrincipalTest, AFailedConversionOfTheOlderRecordOpensNothing) {
    SessaoDoUsuarioComUmaRepresentacao();
    conn->ExecSQL("UPDATE CADCLI SET MEXER = '2019' WHERE DB = 1");
    // the newer send record is missing: the conversion cannot even look at it
    conn->ExecSQL("DROP TABLE COLARE_ARQUIVOSENVIADOS");
    conn->ExecSQL("DROP TABLE COLARE_DADOSENVIADOS");
    Abrir();
    // Drops whatever the opening may have recorded, so that the single box counted below is the
    // one raised by the conversion.
    dialogos->Clear();
    janela->mniTransmitirNovo->trigger();
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
    const QString inicio = QStringLiteral(
        "Falha ao tentar converte para a nova estrutura. Por favor entre em contato com o suporte. \r\n\r\n");
    EXPECT_TRUE(dialogos->Last().Text.startsWith(inicio)) << dialogos->Last().Text.toStdString();
    // A text longer than the fixed opening proves that the cause was added, without tying the test
    // to the wording of the database error.
    EXPECT_GT(dialogos->Last().Text.size(), inicio.size()) << "the error itself follows";
    EXPECT_TRUE(janela->pnlContent->findChildren<TFrmBaseZUVGO *>().isEmpty());
}

} // namespace

namespace {

// With an empty `menu` it looks for `item` among the entries of the bar itself; otherwise it looks
// inside the menu with that text. For example, ("", "Ver Representações") finds an entry of the
// bar and ("Configurações", "Certificado Digial") an item one level down. Returns the first match,
// or null when there is none, so callers must check.
QAction *ItemDoMenu(QMenuBar *barra, const QString &menu, const QString &item) {
    for (QAction *m : barra->actions()) {
        if (menu.isEmpty() && m->text() == item)
            return m;
        if (m->menu() && m->text() == menu)
            for (QAction *a : m->menu()->actions())
                if (a->text() == item)
                    return a;
    }
    return nullptr;
}

// Without a certificate manager in the session, "Trocar Representação" and "Certificado Digial" show
// the support error and close the window without asking the court anything or opening the
// configuration; "Ver Representações" shows the same text under its own heading and leaves the
// window open.
TEST_F(FrmColarePrincipalTest, WithoutACertificateManagerTheProfileAndMenuItemsRefuseWithTheSupportError) {
    const QString semGerenciador =
        QStringLiteral("Não foi definido o gerenciador de certificados. Por favor entre em contato com o suporte.");
    // `menu` chooses where the item is looked for: null stands for the item of the profile menu,
    // taken straight from the window, "" for an entry of the bar, and a name for an item inside
    // that menu.
    const struct {
        const char *menu, *item;
        const char *esperado; // null: the bare support error
        bool fechada;
    } casos[] = {
        {nullptr, "Trocar Representação", nullptr, true},
        {"Configurações", "Certificado Digial", nullptr, true},
        {"", "Ver Representações", "Erro ao tentar visualizar as representações. O seguinte erro ocorreu:\n",
         false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.item);
        SessaoDoUsuarioComUmaRepresentacao();
        Abrir();
        ASSERT_TRUE(Esperar([this] {
            return janela && !janela->Sessao()->TokenRepresentacaoSelecionada().Valor.isEmpty();
        }));
        // Removed only after the token has arrived, because the start-up itself needs the
        // certificate. From here on the session is complete except for its manager.
        janela->Sessao()->SetCertificadoManager(nullptr);
        // Forgets the requests of the start-up, so the empty list checked at the end speaks only
        // of the click.
        colare->Limpar();
        dialogos->Clear();
        configuracoes = 0;
        // The null test keeps ItemDoMenu for the menu bar cases; in that function an empty text
        // already means an entry of the bar.
        QAction *item = c.menu ? ItemDoMenu(janela->mnuPrincipal, QString::fromUtf8(c.menu),
                                            QString::fromUtf8(c.item))
                               : janela->mniTrocarRepresentacao;
        ASSERT_NE(item, nullptr);
        item->setEnabled(true); // offered with two or more representations
        item->trigger();
        Esperar([this] { return dialogos->Count() >= 1; }, 3000);
        ASSERT_EQ(dialogos->Count(), 1);
        EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
        EXPECT_EQ(dialogos->Last().Text,
                  (c.esperado ? QString::fromUtf8(c.esperado) : QString()) + semGerenciador);
        // The first two items need the certificate and close the window when it is missing. The
        // third only shows information, so its failure must leave the window usable.
        if (c.fechada)
            EXPECT_TRUE(Fechada());
        else
            EXPECT_FALSE(Esperar([this] { return janela.isNull(); }, 300));
        EXPECT_TRUE(colare->Pedidos().empty());
        EXPECT_EQ(configuracoes, 0);
        delete janela.data();
        QApplication::processEvents();
    }
}

} // namespace

namespace {

// Two representations open the choice; the token is asked for the one chosen there, the top bar
// names it and "Trocar Representação" is offered.
TEST_F(FrmColarePrincipalTest, TwoRepresentationsAreChosenInTheWindowAndOfferTheChange) {
    // The two entries differ in code, title and unit, so each later check can tell which one was
    // used. The test takes the second, as choosing the first would look the same as accepting the
    // default.
    colare->Programar(
        "GET", "/passaporte/api/auth/representacoes",
        TRespostaColare::Json(
            200,
            R"({"nome":"USUARIO TESTE","representacoes":[)"
            R"({"codigo":31,"representacao":"Gestor","unidade":"Prefeitura de Teste",)"
            R"("dataInicioRepresentacao":"2024-01-01","dataFimRepresentacao":"2030-12-31"},)"
            R"({"codigo":44,"representacao":"Contador","unidade":"Câmara de Teste",)"
            R"("dataInicioRepresentacao":"2024-01-01","dataFimRepresentacao":"2030-12-31"}]})"));
    bool escolhaAberta = false;
    QTimer escolher;
    escolher.setInterval(20);
    QObject::connect(&escolher, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<TFrmSelecionaRepresentacao *>(w); s && s->isVisible()) {
                escolher.stop();
                escolhaAberta = true;
                // Goes to the first record and then one on, which puts the cursor on code 44
                // wherever it stood before. The confirm button takes the record under the cursor.
                s->FDM->mtRepresentacoes.First();
                s->FDM->mtRepresentacoes.Next();
                s->btnConfirmar->click();
            }
    });
    escolher.start();
    Abrir();
    ASSERT_TRUE(Esperar([this] {
        return janela && !janela->Sessao()->TokenRepresentacaoSelecionada().Valor.isEmpty();
    })) << (dialogos->Count() ? dialogos->Last().Text.toStdString() : std::string("sem mensagens"));
    EXPECT_TRUE(escolhaAberta);
    ASSERT_NE(janela->Sessao()->RepresentacaoSelecionada(), nullptr);
    EXPECT_EQ(janela->Sessao()->RepresentacaoSelecionada()->Codigo, 44);
    EXPECT_EQ(janela->lblRepresentacao->text(), QString::fromUtf8("Contador de Câmara de Teste"));
    EXPECT_TRUE(janela->mniTrocarRepresentacao->isEnabled());
    // Collects the queries of the token requests alone. The single entry for 44 also proves that
    // no token was asked for 31 before the choice was made.
    QStringList tokens;
    for (const auto &p : colare->Pedidos())
        if (p.Caminho == "/passaporte/api/auth/certificado")
            tokens << QString::fromStdString(p.Consulta);
    EXPECT_EQ(tokens, QStringList{"representacao=44"});
    EXPECT_EQ(dialogos->Count(), 0);
}

} // namespace

namespace {

// "Ver Representações" asks the court again and shows the list with the raw reply, on objects of
// its own: the session keeps its list, its chosen representation and its token.
TEST_F(FrmColarePrincipalTest, ViewingTheRepresentationsLeavesTheSessionsChoiceAndToken) {
    SessaoDoUsuarioComUmaRepresentacao();
    Abrir();
    ASSERT_TRUE(Esperar([this] {
        return janela && !janela->Sessao()->TokenRepresentacaoSelecionada().Valor.isEmpty();
    }));
    // Kept only to compare addresses later: if the viewing replaced the session's list or its
    // choice, even by equal data, the pointers would differ.
    const TRepresentacoesUsuario *lista = janela->Sessao()->RepresentacoesUsuario();
    const TRepresentacao *escolhida = janela->Sessao()->RepresentacaoSelecionada();
    // Clears the start-up's requests so that the count at the end covers the viewing alone; the
    // reply is then programmed again.
    colare->Limpar();
    colare->Programar("GET", "/passaporte/api/auth/representacoes",
                      TRespostaColare::Json(200, kUmaRepresentacao));
    QString resposta;
    // -1 means that the window has not been seen yet. A list shown with no records would give 0,
    // end the wait and fail on the count instead of running out of time.
    int linhas = -1;
    QTimer ver;
    ver.setInterval(20);
    QObject::connect(&ver, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<TFrmVisualizaRepresentacoes *>(w); v && v->isVisible()) {
                ver.stop();
                // Text and count are read before the click, as the window and its data may be gone
                // once it is confirmed.
                resposta = v->mmoResponse->toPlainText();
                linhas = v->FDM->mtRepresentacoes.RecordCount();
                v->btnConfirmar->click();
            }
    });
    ver.start();
    QAction *item = nullptr;
    for (QAction *a : janela->mnuPrincipal->actions())
        if (a->text() == QString::fromUtf8("Ver Representações"))
            item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_TRUE(Esperar([&] { return linhas >= 0; }, 5000));
    EXPECT_EQ(resposta, QString::fromUtf8(kUmaRepresentacao));
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(dialogos->Count(), 0);
    ASSERT_FALSE(janela.isNull());
    EXPECT_EQ(janela->Sessao()->RepresentacoesUsuario(), lista);
    EXPECT_EQ(janela->Sessao()->RepresentacaoSelecionada(), escolhida);
    EXPECT_EQ(janela->Sessao()->TokenRepresentacaoSelecionada().Valor, "token-teste");
    EXPECT_EQ(janela->Sessao()->TokenRepresentacaoSelecionada().IdUnidadeGestora, 1);
    // One request for the representations and none for a token: viewing must not renew anything.
    ASSERT_EQ(colare->Pedidos().size(), 1u);
    EXPECT_EQ(colare->Pedidos()[0].Caminho, "/passaporte/api/auth/representacoes");
}

// The utilities' download pages are addresses of the settings: only a web page (http or https) goes to
// the desktop to be opened; a local file, or an address of another scheme, is told and not opened.
TEST_F(FrmColarePrincipalTest, TheUtilitiesHandOnlyWebPagesToTheDesktop) {
    colare->Programar("GET", "/passaporte/api/auth/representacoes",
                      TRespostaColare::Json(200, kUmaRepresentacao));
    // One address that must be refused and one that must be opened, each behind its own menu item.
    ajustarConfiguracao = [](TColareConfiguracao &c) {
        c.UrlDownloadAssinadorZUV = QStringLiteral("file:///bin/sh");
        c.UrlDownloadAssinadorSERPRO = QStringLiteral("https://assinador.serpro.example/baixar");
    };
    Abrir();
    ASSERT_TRUE(Esperar([this] {
        return janela && !janela->Sessao()->TokenRepresentacaoSelecionada().Valor.isEmpty();
    }));
    TEnderecosAbertos abertos;
    // The receiver takes "file" and "ftp" as well as the web schemes. A refused address that
    // slipped through would thus be recorded in `Urls`, and nothing really opens on the machine
    // that runs the test.
    const QStringList esquemas = {"file", "http", "https", "ftp"};
    for (const QString &e : esquemas)
        QDesktopServices::setUrlHandler(e, &abertos, "Abrir");
    // Returns false when no action has that text, so a renamed item fails the assertion instead of
    // looking like an address that was correctly not opened.
    auto acionar = [&](const QString &texto) {
        for (QAction *a : janela->findChildren<QAction *>())
            if (a->text() == texto) {
                a->trigger();
                return true;
            }
        return false;
    };
    // The start-up may have left messages, so later counts are relative: one more after the
    // refused address, and still just one more after the accepted one.
    const int antes = dialogos->Count();
    ASSERT_TRUE(acionar(QStringLiteral("Download Assinador ZUV")));
    EXPECT_TRUE(abertos.Urls.isEmpty()) << abertos.Urls.join(u' ').toStdString();
    ASSERT_EQ(dialogos->Count(), antes + 1);
    EXPECT_EQ(dialogos->Last().Text.toStdString(),
              "O endereço \"file:///bin/sh\" não é de uma página da internet (http ou https) e não foi "
              "aberto. Verifique as configurações do Colare.");
    ASSERT_TRUE(acionar(QStringLiteral("Download Assinador SERPRO")));
    EXPECT_EQ(abertos.Urls, QStringList{QStringLiteral("https://assinador.serpro.example/baixar")});
    EXPECT_EQ(dialogos->Count(), antes + 1);
    // The handlers are registered for the whole process, so they are withdrawn before `abertos`
    // goes out of scope and later tests get the usual behaviour back.
    for (const QString &e : esquemas)
        QDesktopServices::unsetUrlHandler(e);
}

} // namespace

namespace {

// A new search of the representations stores what the court answered before it fails: when the
// certificate now has none, the chosen representation and its token are gone, so declining the
// configuration that the question offers leaves nothing chosen and the window closes.
TEST_F(FrmColarePrincipalTest, ANewSearchWithoutRepresentationsDropsTheChoiceAndTheToken) {
    colare->Programar("GET", "/passaporte/api/auth/representacoes",
                      TRespostaColare::Json(200, kUmaRepresentacao));
    Abrir();
    ASSERT_TRUE(Esperar([this] {
        return janela && !janela->Sessao()->TokenRepresentacaoSelecionada().Valor.isEmpty();
    }));
    ASSERT_NE(janela->Sessao()->RepresentacaoSelecionada(), nullptr);
    // The first search gave a representation and a token. From here the court answers with an
    // empty body, as for a certificate that has lost its representations.
    colare->Limpar();
    colare->Programar("GET", "/passaporte/api/auth/representacoes", TRespostaColare::Texto(200, ""));
    dialogos->Clear();
    configuracoes = 0;
    // Taken now so that the replaced configuration can read the session directly. It is used only
    // while the window is still open, as the test expects both to go afterwards.
    TDMColarePrincipal *sessao = janela->Sessao();
    bool semEscolha = false, semToken = false;
    // The configuration is offered (Yes) and declined; the session is read while it is open.
    janela->AbrirConfiguracao = [&](const QString &, const QString &, bool) {
        // This function replaces the one that Abrir installed, so it has to keep the count itself.
        ++configuracoes;
        // Read at this point because it is the last chance: the window closes once the
        // configuration is declined. Clearing the choice only on closing would be too late to
        // pass.
        semEscolha = sessao->RepresentacaoSelecionada() == nullptr;
        semToken = sessao->TokenRepresentacaoSelecionada().Valor.trimmed().isEmpty();
        return false;
    };
    // The item is disabled because the first search found just one representation, and a disabled
    // action ignores trigger().
    janela->mniTrocarRepresentacao->setEnabled(true);
    janela->mniTrocarRepresentacao->trigger();
    ASSERT_TRUE(Fechada());
    ASSERT_GE(dialogos->Count(), 1);
    EXPECT_TRUE(dialogos->Registros().front().Text.startsWith("Nenhuma representação foi encontrada.\n\n"));
    EXPECT_EQ(configuracoes, 1);
    EXPECT_TRUE(semEscolha);
    EXPECT_TRUE(semToken);
}

} // namespace

namespace {

// A representative who picks the maker's shared certificate works in the court's test environment,
// with that certificate named in the status bar; when the court has no representation for it, Yes
// to the question only says so and the window closes, without opening any configuration.
TEST_F(FrmColarePrincipalTest, TheMakersCertificateWithoutRepresentationsEndsWithItsOwnError) {
    Conectar(TUsuarioRepresentante::Create(), "@rep", "REPRESENTANTE");
    QTemporaryDir pasta;
    TEvCriptografa crip(TEvCriptografa::DefaultKey());
    // The folder gets three files in the same forms as the fixture's certificate row: certificate
    // plus key coded, certificate in plain PEM, and key coded. `crip` is reused, so each result is
    // written out before the next SetText.
    crip.SetText(QString::fromStdString(Pki().Cliente.CertificadoPem + Pki().Cliente.ChavePem));
    TPkiTeste::Gravar(pasta.filePath("cert.pem").toStdString(), crip.CriptoBin().toStdString());
    TPkiTeste::Gravar(pasta.filePath("cert_nokeys.pem").toStdString(), Pki().Cliente.CertificadoPem);
    crip.SetText(QString::fromStdString(Pki().Cliente.ChavePem));
    TPkiTeste::Gravar(pasta.filePath("server.key").toStdString(), crip.CriptoBin().toStdString());
    // Captures `pasta` by reference, which is fine because Abrir calls it within this test, while
    // the folder exists.
    ajustarConfiguracao = [&](TColareConfiguracao &c) { c.PastaCertificadoKestrova = pasta.path(); };
    colare->Programar("GET", "/passaporte/api/auth/representacoes", TRespostaColare::Texto(200, ""));
    QTimer escolher;
    escolher.setInterval(20);
    QObject::connect(&escolher, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<TFrmSelecionaCertificado *>(w); s && s->isVisible()) {
                escolher.stop();
                s->btnCertificadoKestrova->click();
            }
    });
    escolher.start();
    // The session as it stands while the court is asked.
    QString associado;
    // Empty until the first observation, which both marks that nothing has been seen and keeps
    // later ticks from overwriting it.
    std::optional<TColareAmbiente> ambiente;
    QTimer observar;
    // An interval of zero fires on each pass of the event loop. The state must be caught between
    // the choice of the certificate and the closing of the window, and a slower timer could miss
    // it.
    observar.setInterval(0);
    QObject::connect(&observar, &QTimer::timeout, [&] {
        // A certificate manager in the session means that the choice has been made; the
        // environment and the status bar are read together at that moment.
        if (janela && janela->Sessao()->CertificadoManager() && !ambiente) {
            ambiente = janela->Sessao()->Ambiente();
            associado = janela->stpUsuarioAssociado->text();
        }
    });
    observar.start();
    Abrir();
    ASSERT_TRUE(Fechada());
    observar.stop();
    EXPECT_EQ(ambiente, TColareAmbiente::Teste);
    EXPECT_EQ(associado, "Usuário Associado: Nenhum (Certificado Kestrova)");
    EXPECT_FALSE(colare->Pedidos().empty());
    QStringList textos;
    for (const auto &d : dialogos->Registros())
        textos << d.Text;
    // The usual question comes first, then the error that belongs to this certificate. The texts
    // are joined into the failure message so that an extra box can be identified.
    ASSERT_EQ(textos.size(), 2) << textos.join('|').toStdString();
    EXPECT_TRUE(textos[0].startsWith("Nenhuma representação foi encontrada.\n\n"));
    EXPECT_EQ(textos[1], "O Certificado Kestrova está sem representações. Favor entrar em contato com a programação.");
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
    // Even with Yes, nothing is configured, since this certificate comes from the folder in the
    // settings and not from the user's own record.
    EXPECT_EQ(configuracoes, 0);
}

} // namespace

namespace {

// "Homologar" and "Reenviar/Retificar" dock their windows in the content panel: the same window is
// brought back while it is shown, and opening the other one frees it, so that the next click makes a
// new one. Closing a docked window ("Fechar") frees it too.
TEST_F(FrmColarePrincipalTest, HomologarAndReenviarDockOneWindowAtATime) {
    SessaoDoUsuarioComUmaRepresentacao();
    Abrir();
    // Searches the panel anew on each call, so the result always reflects what is docked now and
    // never a list with freed windows.
    auto docadas = [this] { return janela->pnlContent->findChildren<TFrmBaseZUVGO *>(); };
    janela->mniHomologar->trigger();
    auto telas = docadas();
    ASSERT_EQ(telas.size(), 1);
    EXPECT_EQ(telas[0]->windowTitle(), "Homologação de Envios");
    // Follows this one object. The list in `telas` holds raw pointers and cannot tell whether a
    // window has been freed.
    QPointer<TFrmBaseZUVGO> homologacao(telas[0]);
    janela->mniHomologar->trigger();
    EXPECT_EQ(docadas(), telas) << "the same one again";

    janela->mniReenviar->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(homologacao.isNull()) << "freed when another window opens";
    telas = docadas();
    ASSERT_EQ(telas.size(), 1);
    EXPECT_EQ(telas[0]->windowTitle(), "Reenvio Colare");
    QPointer<TFrmBaseZUVGO> reenvio(telas[0]);

    janela->mniHomologar->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(reenvio.isNull());
    telas = docadas();
    ASSERT_EQ(telas.size(), 1);
    EXPECT_EQ(telas[0]->windowTitle(), "Homologação de Envios");
    homologacao = telas[0];
    QPushButton *fechar = nullptr;
    // `!fechar` keeps the first button with that text, should the window have more than one.
    for (QPushButton *b : homologacao->findChildren<QPushButton *>())
        if (b->text() == "Fechar" && !fechar)
            fechar = b;
    ASSERT_NE(fechar, nullptr);
    fechar->click();
    // Runs a pending deleteLater() at once. Outside a running exec() loop, processEvents() alone
    // may leave such deletions waiting, and the check below would then fail although the window
    // was closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(homologacao.isNull()) << "closing frees it";
    janela->mniHomologar->trigger();
    // After the closing, the panel must not hold on to the freed window: the same item has to make
    // another.
    ASSERT_EQ(docadas().size(), 1) << "a new one";
}

} // namespace

#include "FrmColarePrincipalTest.moc"
