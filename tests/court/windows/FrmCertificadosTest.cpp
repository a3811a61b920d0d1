// The certificate configuration window over a real database, and the certificate choice window's
// shared-certificate folder: never taken from a built-in place, a wrong folder asks again.
#include "colare-simulado/PkiTeste.h"
#include "court/client/session/DMColarePrincipal.h"
#include "court/client/windows/FrmConfiguraCertificadoDigital.h"
#include "court/client/windows/FrmSelecionaCertificado.h"
#include "foundation/core/RecordingDialogService.h"
#include "foundation/db/SqlScript.h"
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/utils/EvCriptografa.h"
#include "model/DMSessao.h"
#include "support/TestDatabases.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Gives a test a temporary folder as current directory, an open connection seeded with user 7
// "joao", the application session and the court session. The windows are shown without being run
// modally: a test clicks their buttons itself, then reads ModalResult() and the dialogs recorded
// by dialogos. gtest builds a new fixture object per test, so folder, sessions and recorded
// dialogs start afresh.
class FrmCertificadosTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // folder.
        ASSERT_TRUE(tmp.isValid());
        anterior = QDir::currentPath();
        // The current directory belongs to the whole process, so files written under relative
        // names land in the temporary folder, and the old path is kept for TearDown to put back.
        QDir::setCurrent(tmp.path());
        conn = dbs.Connect(TSuiteDatabase::Contabil);
        conn->Open();
        // Code 7 and login "joao" are the values Configuracao() passes to the window and the
        // CODUSU the tests query. The row has no PERMISSAO, which keeps this user out of the
        // certificate choice's grid.
        TSqlScript::Run(*conn, QStringLiteral(R"(
INSERT INTO CADCLI (DB, EMPRESA, MEXER) VALUES (1, 1, '2026');
INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, BLOQUEADO) VALUES (1, 7, 'joao', 'JOAO', 'F');
)"),
                        QStringLiteral("fixture"));
        // The application session, with its connected user, is in place before the court session
        // is built; TearDown releases them in the opposite order.
        sessaoApp = std::make_unique<TDMSessao>();
        auto u = TUsuarioQUVA::Create();
        u->SetLogin("joao");
        sessaoApp->SetUsuarioConectado(u);
        TColareConfiguracao c;
        // The key file stays inside the temporary folder, so it disappears with it and no key
        // outside the test is touched.
        c.ArquivoChaveCertificados = tmp.filePath("colare.key");
        sessao = std::make_unique<TDMColarePrincipal>(nullptr, c);
    }
    void TearDown() override {
        // The sessions go first, the later one before the earlier. The old directory comes back
        // before tmp is destroyed, because a folder that is still the current directory cannot be
        // removed on Windows.
        sessao.reset();
        sessaoApp.reset();
        QDir::setCurrent(anterior);
    }

    // Opens the configuration window for user 7. The parameters go in before show(), so they are
    // there for whatever the window does on showing, and processEvents() lets the pending events
    // run before the test looks. With aviso true, closing asks a question first.
    std::unique_ptr<TFrmConfiguraCertificadoDigital> Configuracao(bool aviso) {
        auto j = std::make_unique<TFrmConfiguraCertificadoDigital>(nullptr, conn.get());
        j->Parametros()->Add(QStringLiteral("ParamCodigoUsuario"), QStringLiteral("7"));
        j->Parametros()->Add(QStringLiteral("ParamLoginUsuario"), QStringLiteral("joao"));
        j->Parametros()->Add(QStringLiteral("MostrarAvisoNoFechar"), aviso);
        j->show();
        QApplication::processEvents();
        return j;
    }

    // Members are destroyed in reverse order of declaration: the connection goes before dbs, which
    // opened it, and the temporary folder goes last, after everything that may hold files in it.
    QTemporaryDir tmp;
    QString anterior;
    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
    std::unique_ptr<TDMSessao> sessaoApp;
    std::unique_ptr<TDMColarePrincipal> sessao;
    // Dialogs are recorded instead of waiting for a person. QueueAnswer() decides the next answer;
    // the closing questions asked with nothing queued are answered Yes, and several tests count on
    // that.
    TRecordingDialogService::TScope dialogos;
};

// With no certificate row for the user, the five values read "NE" and the choices rest on their
// first option, id 0. The clicks then follow the window's dependencies: manual generation swaps
// the OpenSSL group for the import group, and A3 closes the PFX and OpenSSL entries.
TEST_F(FrmCertificadosTest, ConfigurationShowsNothingConfiguredAndTheA1Choices) {
    auto j = Configuracao(false);
    for (QLabel *l : {j->lblTipoCertificadoValue, j->lblCertPfxValue, j->lblCertPemValue,
                      j->lblCertNoKeysPemValue, j->lblServerKeyValue})
        EXPECT_EQ(l->text(), "NE") << l->objectName().toStdString();
    EXPECT_EQ(j->rgpTipoCertificado->checkedId(), 0);
    EXPECT_EQ(j->rgpGeracaoArquivos->checkedId(), 0);
    EXPECT_FALSE(j->gpbImportacaoManual->isVisible());
    j->rgpGeracaoArquivos->button(1)->click();
    EXPECT_TRUE(j->gpbImportacaoManual->isVisible());
    EXPECT_FALSE(j->gpbInstalacaoOpenSSL->isVisible());
    j->rgpTipoCertificado->button(1)->click();
    EXPECT_FALSE(j->edtCertificadoPfx->isEnabled());
    EXPECT_FALSE(j->edtInstalacaoOpenSSL->isEnabled());
}

// Every caption the window shows: labels, group titles and choices.
QStringList Legendas(const QWidget &janela) {
    QStringList t;
    // findChildren() searches the whole tree and ignores visibility, so the captions of the hidden
    // manual import group are collected as well.
    for (const QLabel *l : janela.findChildren<QLabel *>())
        t << l->text();
    for (const QGroupBox *g : janela.findChildren<QGroupBox *>())
        t << g->title();
    // Radio, push and tool buttons share this base class, so one search finds both the choices and
    // "Salvar" or "Fechar".
    for (const QAbstractButton *b : janela.findChildren<QAbstractButton *>())
        t << b->text();
    return t;
}

TEST_F(FrmCertificadosTest, ConfigurationCarriesItsCaptionsAndStartsOnTheConfiguredKind) {
    {
        // The block destroys this window before the loop below changes the certificate rows and
        // opens others.
        auto j = Configuracao(false);
        EXPECT_EQ(j->windowTitle(), "Configuração certificado digital");
        const QStringList legendas = Legendas(*j);
        // contains() on a string list compares whole entries, so a caption that lost its colon or
        // an accent fails here.
        for (const char *c :
             {"Certificado configurado", "Tipo certificado:", "CertPfx:", "CertPem:", "CertNoKeysPem:",
              "ServerKey:", "Configurar novo certificado", "Selecione o tipo de certificado que será usado",
              "A1", "A3", "Certificado A1", "Arquivo PFX do certificado", "Senha do certificado",
              "Geração dos arquivos do certificado", "Automática", "Manual", "Instalação do OpenSSL",
              "Detectar automaticamente", "Informar manualmente", "Pasta da instalação do OpenSSL",
              "Importação manual dos arquivos", "Arquivo cert.pem", "Arquivo cert_nokeys.pem",
              "Arquivo server.key", "Salvar", "Fechar"})
            EXPECT_TRUE(legendas.contains(QString::fromUtf8(c))) << c;
        // The password shows as "*" until asked for, then in clear, then masked again.
        j->edtSenhaCertificado->setText("s3nh@");
        // displayText() gives what the entry paints, not what it holds: the five characters of
        // "s3nh@" must appear as five "*". The mask character is part of the check.
        EXPECT_EQ(j->edtSenhaCertificado->displayText(), "*****");
        j->btnVisualizarSenha->click();
        EXPECT_EQ(j->edtSenhaCertificado->displayText(), "s3nh@");
        EXPECT_EQ(j->btnVisualizarSenha->toolTip(), "Esconder senha");
        j->btnVisualizarSenha->click();
        EXPECT_EQ(j->edtSenhaCertificado->displayText(), "*****");
        EXPECT_EQ(j->btnVisualizarSenha->toolTip(), "Visualizar senha");
    }
    // A valid A1 row starts on "A1"; an A3 row (kind stored in small letters) on "A3", whose file
    // entries and OpenSSL folder stay closed.
    const struct {
        const char *tipo, *mostrado;
        int escolha;
    } casos[] = {{"A1", "A1", 0}, {"a3", "A3", 1}};
    for (const auto &c : casos) {
        // Leaves a single certificate row for the user in each round; without it the A1 row of the
        // first round would still be there when the A3 row goes in.
        conn->ExecSQL("DELETE FROM DG_SENHA_ASSINATURA");
        conn->ExecSQL(QStringLiteral("INSERT INTO DG_SENHA_ASSINATURA (DB, CODUSU, CERT_TIPO, CERT_ID, "
                                     "CERT_VENCIMENTO) VALUES (1, 7, '%1', 'X1', '31/12/2099')")
                          .arg(QString::fromLatin1(c.tipo)));
        // A new window is opened per round, since the starting choice comes from the row present
        // when it is shown. For "a3" the label must read "A3" and button 1 must be checked, so
        // both the text and the choice ignore the stored case.
        auto j = Configuracao(false);
        EXPECT_EQ(j->lblTipoCertificadoValue->text(), c.mostrado) << c.tipo;
        EXPECT_EQ(j->rgpTipoCertificado->checkedId(), c.escolha) << c.tipo;
        EXPECT_EQ(j->edtCertificadoPfx->isEnabled(), c.escolha == 0) << c.tipo;
        EXPECT_EQ(j->rgpGeracaoArquivos->button(0)->isEnabled(), c.escolha == 0) << c.tipo;
        // An A3 certificate rests on the manual OpenSSL option, yet the folder stays closed,
        // although that same option opens it for an A1.
        if (c.escolha == 1) {
            EXPECT_EQ(j->rgpInstalacaoOpenSSL->checkedId(), 1);
            EXPECT_FALSE(j->edtInstalacaoOpenSSL->isEnabled());
        }
        EXPECT_EQ(dialogos->Count(), 0) << "no warning while showing";
    }
}

TEST_F(FrmCertificadosTest, SavingAnA1ThroughTheWindowClosesItWithOk) {
    // Stands in for the court main window, which a save requires. A plain widget with this object
    // name is enough here.
    QWidget principal;
    principal.setObjectName("FrmColarePrincipal");
    principal.show();
    const TPkiTeste pki;
    const QString pfx = tmp.filePath("c.pfx");
    // The password holds spaces and double quotes, which are easily lost or misread when text is
    // passed on without escaping. The save succeeds only if it reaches the PFX intact.
    TPkiTeste::Gravar(pfx.toStdString(), TPkiTeste::Pkcs12(pki.Cliente, "s e \"n\""));
    // The folder exists but is empty, and the save still accepts it as the manual OpenSSL folder.
    QDir(tmp.path()).mkdir("ossl");
    auto j = Configuracao(true);
    j->edtCertificadoPfx->setText(pfx);
    j->edtSenhaCertificado->setText("s e \"n\"");
    // The manual option is chosen before the folder is typed, because choosing it opens the entry
    // and fills it itself, which could overwrite a text set earlier.
    j->rgpInstalacaoOpenSSL->button(1)->click();
    j->edtInstalacaoOpenSSL->setText(tmp.filePath("ossl"));
    j->btnSalvar->click();
    // Last() needs at least one recorded dialog, so the test stops here when the save said
    // nothing.
    ASSERT_GE(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Text, "Registro gravado com sucesso.");
    EXPECT_EQ(j->ModalResult(), mrOk);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM DG_SENHA_ASSINATURA WHERE CODUSU = 7").toInt(), 1);
    // A separate settings object reads the values back, so the check covers what was stored and
    // not what the window still holds in memory. The folder comes back with a closing slash:
    // ".../ossl" was typed and ".../ossl/" is kept.
    TConfiguracaoUsuarioColare cfg("joao");
    cfg.Carregar();
    EXPECT_FALSE(cfg.OpenSSLDetectarAutomaticamente);
    EXPECT_EQ(cfg.OpenSSLCaminhoInstalacao, tmp.filePath("ossl") + "/");
}

// "colare.ini" is Windows-1252: an OpenSSL folder whose name it cannot hold is told, never kept with '?' in
// it; the certificate, already stored, still closes the window with OK.
TEST_F(FrmCertificadosTest, AnOpenSSLFolderTheSettingsFileCannotHoldIsToldAndTheSaveStands) {
    QWidget principal;
    principal.setObjectName("FrmColarePrincipal");
    principal.show();
    const TPkiTeste pki;
    const QString pfx = tmp.filePath("c.pfx");
    TPkiTeste::Gravar(pfx.toStdString(), TPkiTeste::Pkcs12(pki.Cliente, "senha"));
    // Windows-1252 has the "ó" but neither "Ł" nor "ź", so a lossy conversion would put "?" in two
    // places. The "d" is written as \x64 because it is itself a hexadecimal digit: straight after
    // \xb3 it would be read as part of that escape.
    const QString pasta = tmp.filePath(QString::fromUtf8("ossl-\xc5\x81\xc3\xb3\x64\xc5\xba")); // Łódź
    // The folder is really created, so the warning cannot come from a path that does not exist.
    ASSERT_TRUE(QDir().mkpath(pasta));
    auto j = Configuracao(true);
    j->edtCertificadoPfx->setText(pfx);
    j->edtSenhaCertificado->setText("senha");
    j->rgpInstalacaoOpenSSL->button(1)->click();
    j->edtInstalacaoOpenSSL->setText(pasta);
    j->btnSalvar->click();
    // The two results are separate: the certificate row and mrOk stand, while the folder yields a
    // warning and not an error.
    EXPECT_EQ(j->ModalResult(), mrOk);
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM DG_SENHA_ASSINATURA WHERE CODUSU = 7").toInt(), 1);
    ASSERT_GE(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
    EXPECT_TRUE(dialogos->Last().Text.contains(QString::fromUtf8("contém caracteres que o arquivo")))
        << dialogos->Last().Text.toStdString();
    TConfiguracaoUsuarioColare cfg("joao");
    cfg.Carregar();
    // Only the absence of "?" is required here; what the setting holds instead is left open.
    EXPECT_FALSE(cfg.OpenSSLCaminhoInstalacao.contains(u'?'));
}

TEST_F(FrmCertificadosTest, ClosingWithTheWarningAsksAndNoKeepsItOpen) {
    auto j = Configuracao(true);
    // The queued No serves the first click only. The second click finds nothing queued, gets Yes
    // and closes with mrCancel.
    dialogos->QueueAnswer(mrNo);
    j->btnFechar->click();
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_TRUE(dialogos->Last().Text.startsWith("O Colare precisa de um certificado configurado"));
    EXPECT_TRUE(j->isVisible());
    j->btnFechar->click(); // answered Yes
    EXPECT_EQ(j->ModalResult(), mrCancel);
}

// The configuration and the certificate choice have no border icons, and a close by the system
// (Alt+F4) asks as their own leaving button does when leaving ends the court module.
TEST_F(FrmCertificadosTest, LeavingBySystemCloseAsksAsTheLeavingButtonDoes) {
    auto configuracao = Configuracao(true);
    TFrmSelecionaCertificado escolha(nullptr, conn.get(), QString());
    // This parameter does for the choice window what MostrarAvisoNoFechar does for the
    // configuration: it makes leaving ask first.
    escolha.Parametros()->Add(QStringLiteral("FecharColareAoCancelar"), true);
    escolha.show();
    QApplication::processEvents();
    const struct {
        TFrmBaseZUVGO *janela;
        const char *pergunta;
    } janelas[] = {{configuracao.get(), "O Colare precisa de um certificado configurado"},
                   {&escolha, "O Colare exige um certificado configurado"}};
    for (const auto &j : janelas) {
        const Qt::WindowFlags f = j.janela->windowFlags();
        // The mask joins four hints, so one of them left on is enough to fail.
        EXPECT_FALSE(f & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowSystemMenuHint))
            << j.pergunta;
        // Starting each window from an empty record makes the counts exact: one question after the
        // No, two after the Yes.
        dialogos->Clear();
        dialogos->QueueAnswer(mrNo);
        // close() sends the window a close event, as the system does for Alt+F4, without going
        // through the leaving button. A refused event leaves the window visible.
        j.janela->close();
        ASSERT_EQ(dialogos->Count(), 1) << j.pergunta;
        EXPECT_TRUE(dialogos->Last().Text.startsWith(QString::fromUtf8(j.pergunta)));
        EXPECT_TRUE(j.janela->isVisible()) << j.pergunta;
        j.janela->close(); // answered Yes
        EXPECT_FALSE(j.janela->isVisible()) << j.pergunta;
        EXPECT_EQ(dialogos->Count(), 2) << j.pergunta;
    }
}

// Builds a PERMISSAO value as the database stores it: thirty flags, "N" except for "S" at index 18
// counted from zero, encrypted with the default key. Users seeded with it are listed in the
// certificate choice.
QString PermissaoDeEnvio() {
    QString plano(30, QLatin1Char('N'));
    plano[18] = QLatin1Char('S');
    TEvCriptografa c(TEvCriptografa::DefaultKey());
    c.SetText(plano);
    return c.CriptoBin();
}

TEST_F(FrmCertificadosTest, CertificateChoiceShowsEachUsersKindInItsColour) {
    const struct {
        int codigo;
        const char *login, *tipo; // no kind: no certificate
        QColor fundo;
    } usuarios[] = {{8, "ana", nullptr, QColor(200, 60, 60)},
                    {9, "bia", "A1", QColor(0, 175, 105)},
                    {10, "caio", "a3", QColor(0, 120, 205)}};
    for (const auto &u : usuarios) {
        conn->ExecSQL("INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, BLOQUEADO, PERMISSAO) VALUES (1, :C, :L, :N, 'F', :P)",
                      QVariantMap{{"C", u.codigo}, {"L", u.login}, {"N", QString(u.login).toUpper()},
                                  {"P", PermissaoDeEnvio()}});
        // "ana" gets no certificate row, which is the case the red background stands for; "caio"
        // is stored as "a3" and must still get the A3 colour.
        if (u.tipo)
            conn->ExecSQL("INSERT INTO DG_SENHA_ASSINATURA (DB, CODUSU, CERT_TIPO, CERT_ID) VALUES (1, :C, :T, 'X')",
                          QVariantMap{{"C", u.codigo}, {"T", u.tipo}});
    }
    TFrmSelecionaCertificado j(nullptr, conn.get(), QString());
    j.show();
    QApplication::processEvents();
    EXPECT_EQ(j.windowTitle(), "Selecione o certificado que deseja usar");
    auto *m = TDataSetTableModel::DoGrid(j.grdUsuarios);
    ASSERT_NE(m, nullptr);
    // Three rows and not four: "joao", seeded by the fixture without a permission, is left out.
    ASSERT_EQ(m->rowCount(), 3);
    QStringList titulos;
    // Hidden columns are skipped, so the model may carry extra fields, such as the LOGIN used
    // below, without changing the expected titles.
    for (int c = 0; c < m->columnCount(); ++c)
        if (!j.grdUsuarios->isColumnHidden(c))
            titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, (QStringList{"Nome", "Cargo", QString::fromUtf8("Usuário"), "Certificado Configurado"}));
    const int col = m->ColumnOf("CERT_CONFIGURADO");
    const int login = m->ColumnOf("LOGIN");
    for (int r = 0; r < m->rowCount(); ++r) {
        EXPECT_FALSE(m->flags(m->index(r, col)) & Qt::ItemIsEditable);
        const QString quem = m->data(m->index(r, login), Qt::DisplayRole).toString();
        // Rows are matched by login, so the test does not depend on the order in which the grid
        // lists the users. The check that follows guards the dereference of the iterator.
        const auto *u = std::find_if(std::begin(usuarios), std::end(usuarios),
                                     [&](const auto &x) { return quem == x.login; });
        ASSERT_NE(u, std::end(usuarios)) << quem.toStdString();
        // The cell must be scrolled into view first, because visualRect() is relative to the
        // viewport and the image holds only what the viewport shows.
        j.grdUsuarios->scrollTo(m->index(r, col));
        const QRect cel = j.grdUsuarios->visualRect(m->index(r, col));
        const QImage img = j.grdUsuarios->viewport()->grab().toImage();
        // One pixel in from the corner falls on the cell's background, clear of its edge and of
        // the text.
        EXPECT_EQ(QColor(img.pixel(cel.left() + 1, cel.top() + 1)), u->fundo) << quem.toStdString();
    }
}

TEST_F(FrmCertificadosTest, SharedCertificateFolderIsTakenOnlyWhenItHoldsTheThreeFiles) {
    QTemporaryDir pasta;
    // The contents are a mere "x": the folder is accepted because the three names are present, not
    // because the files are valid certificates.
    for (const char *n : {"cert.pem", "cert_nokeys.pem", "server.key"})
        TPkiTeste::Gravar(pasta.filePath(n).toStdString(), "x");
    {
        TFrmSelecionaCertificado j(nullptr, conn.get(), pasta.path());
        j.show();
        QApplication::processEvents();
        EXPECT_FALSE(j.btnCertificadoKestrova->isVisible()); // not support staff
        // click() works on a hidden button as long as it is enabled, so the choice can be tested
        // although this user does not see it.
        j.btnCertificadoKestrova->click();
        EXPECT_TRUE(j.UsarCertificadoKestrova);
        EXPECT_EQ(j.GetCaminhoCertificadoKestrova(), pasta.path());
        EXPECT_EQ(dialogos->Count(), 0);
    }
    {
        // No folder configured: it is asked for; a wrong one warns again; cancelling keeps nothing.
        TFrmSelecionaCertificado j(nullptr, conn.get(), QString());
        // The picks are handed out in turn: first a folder without the three files, then one that
        // ends the asking. The list holds exactly two, so a third request would have no answer to
        // take.
        QStringList respostas{tmp.path(), QString()};
        j.EscolherPasta = [&](const QString &) { return respostas.takeFirst(); };
        j.btnCertificadoKestrova->click();
        EXPECT_FALSE(j.UsarCertificadoKestrova);
        // One warning for the missing configured folder and one for the wrong pick; the cancelled
        // pick adds none.
        EXPECT_EQ(dialogos->Count(), 2);
        EXPECT_TRUE(dialogos->Last().Text.startsWith(
            "Arquivos do Certificado Digital Kestrova não foram encontrados no diretório informado."));
    }
}

// The first warning names the installation's default folder of the shared certificate, in the
// system's own words; every later one speaks of the folder the user picked.
TEST_F(FrmCertificadosTest, SharedCertificateWarningsNameTheDefaultFolderFirst) {
    // A configured folder that exists but is empty, so the first warning has a path to name.
    QTemporaryDir vazia;
    TFrmSelecionaCertificado j(nullptr, conn.get(), vazia.path());
    QStringList respostas{tmp.path(), QString()};
    j.EscolherPasta = [&](const QString &) { return respostas.takeFirst(); };
    j.btnCertificadoKestrova->click();
    EXPECT_FALSE(j.UsarCertificadoKestrova);
    ASSERT_EQ(dialogos->Count(), 2);
    EXPECT_EQ(dialogos->Registros().at(0).Kind, TMsgDlgType::mtWarning);
    // The text is compared whole, including the path between quotes and the blank line made by the
    // two line breaks.
    EXPECT_EQ(dialogos->Registros().at(0).Text,
              QString::fromUtf8("Arquivos do Certificado Digital Kestrova não foram encontrados no diretório padrão \"") +
                  vazia.path() +
                  QString::fromUtf8("\" \r\n\r\nPor favor selecione o diretório onde se econtra os Arquivos do "
                                    "Certificado Digital Kestrova."));
    EXPECT_EQ(dialogos->Registros().at(1).Text,
              QString::fromUtf8("Arquivos do Certificado Digital Kestrova não foram encontrados no diretório "
                                "informado. \r\n\r\nPor favor selecione o diretório onde se econtra os Arquivos "
                                "do Certificado Digital Kestrova."));
}

} // namespace

namespace {

// Keeps an environment variable for the scope and puts it back after.
class TVariavelAmbiente {
public:
    // The old value is read in the initialiser list, before the body overwrites the variable.
    TVariavelAmbiente(const char *nome, const QByteArray &valor) : m_nome(nome), m_antes(qgetenv(nome)) {
        qputenv(nome, valor);
    }
    ~TVariavelAmbiente() { qputenv(m_nome, m_antes); }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char *m_nome;
    QByteArray m_antes;
};

// OpenSSL's folder detected among the installed programs: found, the folder fills the closed entry;
// not found, the choice switches to "Informar manualmente", silently while the window is shown and with
// the warning when the user asks for the detection afterwards.
TEST_F(FrmCertificadosTest, OpenSSLDetectionFillsTheFolderOrSwitchesToTheManualEntry) {
    // The folder really exists, so the install location listed in the second case points to
    // something the detection can find.
    QDir(tmp.path()).mkdir("OpenSSL-Win64");
    const QString programas = tmp.filePath("programas.ini");
    // With PATH empty, an OpenSSL installed on the machine running the test cannot be detected and
    // change the result.
    TVariavelAmbiente caminho("PATH", QByteArray());
    TVariavelAmbiente lista("ZUVGO_PROGRAMS_INI", programas.toLocal8Bit());
    // Each row gives the state expected both on showing and after asking again. With nothing
    // installed, the choice moves to 1 and the empty folder entry opens; with the program listed,
    // it stays at 0 and the closed entry carries the folder.
    const struct {
        const char *instalado; // the uninstall list's program, none when empty
        int escolha;           // 0 detect, 1 manual
        bool pastaAberta;
        bool encontrada;
    } casos[] = {{"", 1, true, false}, {"OpenSSL 3.1 (64-bit)", 0, false, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.instalado);
        QFile f(programas);
        // Truncating drops the previous round's entry, so an empty name leaves an empty list.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (*c.instalado)
            f.write("[OpenSSL]\nDisplayName=" + QByteArray(c.instalado) + "\nInstallLocation=" +
                    tmp.filePath("OpenSSL-Win64").toLocal8Bit() + "\n");
        // Closing writes the buffered text to disk; the window opened next must find the complete
        // list.
        f.close();
        dialogos->Clear();
        auto j = Configuracao(false);
        EXPECT_EQ(j->rgpInstalacaoOpenSSL->checkedId(), c.escolha);
        EXPECT_EQ(j->edtInstalacaoOpenSSL->isEnabled(), c.pastaAberta);
        EXPECT_EQ(j->edtInstalacaoOpenSSL->text(), c.encontrada ? tmp.filePath("OpenSSL-Win64") : QString());
        EXPECT_EQ(dialogos->Count(), 0) << "nothing is said while the window is shown";
        // the user asks for the detection
        j->rgpInstalacaoOpenSSL->button(0)->click();
        // When nothing is found, the click on option 0 ends on option 1 again, this time with a
        // warning. When the program is found, option 0 was already checked and stays so.
        EXPECT_EQ(j->rgpInstalacaoOpenSSL->checkedId(), c.escolha);
        if (c.encontrada) {
            EXPECT_EQ(dialogos->Count(), 0);
        } else {
            ASSERT_EQ(dialogos->Count(), 1);
            EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtWarning);
            EXPECT_EQ(dialogos->Last().Text,
                      "Não foi possível localizar a instalação do OpenSSL. Por favor informe manualmente.");
        }
    }
}

// The configured values read "OK" in teal and "NE" in red.
TEST_F(FrmCertificadosTest, TheConfiguredValuesAreTealWhenPresentAndRedWhenMissing) {
    // Only the PFX column is filled, so one row yields both outcomes: "OK" for it and "NE" for the
    // PEM and key values.
    conn->ExecSQL("INSERT INTO DG_SENHA_ASSINATURA (DB, CODUSU, CERT_TIPO, CERT_ID, CERT_VENCIMENTO, "
                  "CERT_ARQUIVO) VALUES (1, 7, 'A1', 'X1', '31/12/2099', :A)",
                  QVariantMap{{"A", QByteArray("pfx")}});
    auto j = Configuracao(false);
    const struct {
        QLabel *rotulo;
        const char *texto;
        QColor cor;
    } valores[] = {{j->lblCertPfxValue, "OK", QColor(0, 128, 128)},
                   {j->lblCertPemValue, "NE", QColor(255, 0, 0)},
                   {j->lblServerKeyValue, "NE", QColor(255, 0, 0)}};
    for (const auto &v : valores) {
        SCOPED_TRACE(v.rotulo->objectName().toStdString());
        EXPECT_EQ(v.rotulo->text(), v.texto);
        // Colours from a style sheet reach the palette when the widget is polished, so this is
        // forced before the palette is read.
        v.rotulo->ensurePolished();
        EXPECT_EQ(v.rotulo->palette().color(QPalette::WindowText), v.cor);
    }
    EXPECT_FALSE(j->lblNovaConfiguracao->isVisible());
}

// The entries by hand: with nothing detected, "Informar manualmente" brings back the user's saved
// OpenSSL folder, trimmed; "Manual" opens the three PEM entries empty and closes the OpenSSL folder;
// going back to "Automática" empties them again and detects once more; "A3" empties the file and the
// password and keeps every entry of the file closed.
TEST_F(FrmCertificadosTest, TheEntriesByHandOpenEmptyAndTheSavedOpenSSLFolderComesBack) {
    const QString programas = tmp.filePath("programas.ini");
    // Creates an empty program list, which together with the empty PATH makes the detection fail
    // throughout this test.
    QFile(programas).open(QIODevice::WriteOnly);
    TVariavelAmbiente caminho("PATH", QByteArray());
    TVariavelAmbiente lista("ZUVGO_PROGRAMS_INI", programas.toLocal8Bit());
    {
        // The settings are stored before the window opens. The spaces around the folder are
        // deliberate: the entry must show "/opt/ossl/".
        TConfiguracaoUsuarioColare cfg("joao");
        cfg.OpenSSLDetectarAutomaticamente = false;
        cfg.OpenSSLCaminhoInstalacao = "  /opt/ossl/ ";
        cfg.Salvar();
    }
    auto j = Configuracao(false);
    EXPECT_EQ(j->rgpInstalacaoOpenSSL->checkedId(), 1);
    EXPECT_EQ(j->edtInstalacaoOpenSSL->text(), "/opt/ossl/");
    EXPECT_TRUE(j->edtInstalacaoOpenSSL->isEnabled());
    EXPECT_TRUE(j->btnInstalacaoOpenSSL->isEnabled());
    const QList<QLineEdit *> pems = {j->edtArquivoCertPem, j->edtArquivoCertNoKeysPem,
                                     j->edtArquivoServerKey};
    const QList<QToolButton *> botoes = {j->btnArquivoCertPem, j->btnArquivoCertNoKeysPem,
                                         j->btnArquivoServerKey};
    for (QToolButton *b : botoes)
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

    // These two values are typed to tell the later steps apart: "Manual" must keep them, while
    // "A3" must empty them.
    j->edtCertificadoPfx->setText("c.pfx");
    j->edtSenhaCertificado->setText("senha");
    j->rgpGeracaoArquivos->button(1)->click(); // Manual
    for (QLineEdit *e : pems) {
        EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        // Filled on purpose, so that finding the entries empty after going back to "Automática"
        // proves they were cleared.
        e->setText("arquivo");
    }
    for (QToolButton *b : botoes)
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(j->edtInstalacaoOpenSSL->text().isEmpty());
    EXPECT_FALSE(j->edtInstalacaoOpenSSL->isEnabled());
    EXPECT_FALSE(j->btnInstalacaoOpenSSL->isEnabled());
    EXPECT_EQ(j->edtCertificadoPfx->text(), "c.pfx");
    EXPECT_EQ(j->edtSenhaCertificado->text(), "senha");

    // back to "Automática": the detection is asked again, finds nothing and says so this time
    j->rgpGeracaoArquivos->button(0)->click();
    for (QLineEdit *e : pems) {
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    }
    EXPECT_EQ(j->rgpInstalacaoOpenSSL->checkedId(), 1);
    EXPECT_EQ(j->edtInstalacaoOpenSSL->text(), "/opt/ossl/");
    // Exactly one warning: the detection while showing was silent, and only the one caused by the
    // user's click speaks.
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Text,
              "Não foi possível localizar a instalação do OpenSSL. Por favor informe manualmente.");

    j->rgpTipoCertificado->button(1)->click(); // A3
    EXPECT_TRUE(j->edtCertificadoPfx->text().isEmpty());
    EXPECT_TRUE(j->edtSenhaCertificado->text().isEmpty());
    // The element type is spelled out because the list mixes entries and buttons, from which no
    // common type would be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{
             j->edtCertificadoPfx, j->btnCertificadoPfx, j->edtSenhaCertificado, j->btnVisualizarSenha,
             j->rgpGeracaoArquivos->button(1), j->rgpInstalacaoOpenSSL->button(0), j->edtInstalacaoOpenSSL})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(j->rgpGeracaoArquivos->checkedId(), 0);
    EXPECT_EQ(j->rgpInstalacaoOpenSSL->checkedId(), 1);
    EXPECT_TRUE(j->edtInstalacaoOpenSSL->text().isEmpty());
    // The count is still the one from the return to "Automática", so moving to A3 added no
    // warning.
    EXPECT_EQ(dialogos->Count(), 1) << "the A3 entries ask for no detection";
}

// After a save the window shows what is now configured, read again from the database, and when.
TEST_F(FrmCertificadosTest, ASaveShowsTheNewConfigurationAndItsMoment) {
    QWidget principal;
    principal.setObjectName("FrmColarePrincipal");
    principal.show();
    auto j = Configuracao(false);
    EXPECT_EQ(j->lblTipoCertificadoValue->text(), "NE");
    // An A3 certificate needs no file or password, so the save goes through with the entries
    // empty.
    j->rgpTipoCertificado->button(1)->click();
    j->btnSalvar->click();
    ASSERT_EQ(j->ModalResult(), mrOk);
    // The window has closed but the object is still alive, so its labels can be read. The kind
    // changed from "NE" to "A3" without the window being opened again.
    EXPECT_EQ(j->lblTipoCertificadoValue->text(), "A3");
    for (QLabel *l : {j->lblCertPfxValue, j->lblCertPemValue, j->lblCertNoKeysPemValue, j->lblServerKeyValue})
        EXPECT_EQ(l->text(), "NE") << l->objectName().toStdString();
    // isHidden() asks about the label's own state. isVisible() would be false here in any case,
    // because the window around it has closed.
    EXPECT_FALSE(j->lblNovaConfiguracao->isHidden());
    // The anchored pattern fixes the wording and the shape of date and time, not the moment
    // itself, so the test does not depend on the clock.
    static const QRegularExpression momento(QString::fromUtf8(
        "^Novo certificado configurado em: [0-9]{2}/[0-9]{2}/[0-9]{4} - [0-9]{2}:[0-9]{2}:[0-9]{2}$"));
    EXPECT_TRUE(momento.match(j->lblNovaConfiguracao->text()).hasMatch())
        << j->lblNovaConfiguracao->text().toStdString();
}

// Saving needs the court main window, whose progress window covers the save: without it the error box
// says so and nothing is saved; the configuration stays open.
TEST_F(FrmCertificadosTest, SavingWithoutTheCourtMainWindowSavesNothing) {
    // No widget named "FrmColarePrincipal" is created here, unlike in the tests whose save
    // succeeds.
    auto j = Configuracao(false);
    j->rgpTipoCertificado->button(1)->click(); // A3 needs no file
    j->btnSalvar->click();
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_EQ(dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_EQ(dialogos->Last().Text, "Erro no processo de salvar. O seguinte erro ocorreu: \r\nMódulo principal do "
                                     "Colare não foi encontrado. Por favor entre em contato com o suporte.");
    // The whole table is counted, since neither the fixture nor this test puts a row in it.
    EXPECT_EQ(conn->ExecSQLScalar("SELECT COUNT(*) FROM DG_SENHA_ASSINATURA").toInt(), 0);
    EXPECT_NE(j->ModalResult(), mrOk);
    EXPECT_TRUE(j->isVisible());
}

// With no user to list, "Confirmar" still closes with OK and a double click on the grid is "Cancelar",
// which asks first when leaving ends the court module.
TEST_F(FrmCertificadosTest, TheCertificateChoiceWithoutUsersConfirmsOrCancelsByDoubleClick) {
    // Removes the fixture's user too, so the grid is certain to be empty in both windows below.
    conn->ExecSQL("DELETE FROM SENHA");
    {
        TFrmSelecionaCertificado j(nullptr, conn.get(), QString());
        j.show();
        QApplication::processEvents();
        j.btnConfirmar->click();
        EXPECT_EQ(j.ModalResult(), mrOk);
    }
    TFrmSelecionaCertificado j(nullptr, conn.get(), QString());
    j.Parametros()->Add(QStringLiteral("FecharColareAoCancelar"), true);
    j.show();
    QApplication::processEvents();
    dialogos->QueueAnswer(mrYes);
    // The event goes to the viewport because that is the widget which receives a grid's mouse
    // events. No row lies under the point.
    QTest::mouseDClick(j.grdUsuarios->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(dialogos->Count(), 1);
    EXPECT_TRUE(dialogos->Last().Text.startsWith("O Colare exige um certificado configurado"));
    EXPECT_EQ(j.ModalResult(), mrCancel);
}

} // namespace

namespace {

// The double click is the grid's wherever it falls: below the last user it still confirms the
// current one.
TEST_F(FrmCertificadosTest, ADoubleClickBelowTheLastUserConfirmsTheCurrentOne) {
    // Leaves "bia" as the only user, so the current row is known without selecting one.
    conn->ExecSQL("DELETE FROM SENHA");
    conn->ExecSQL("INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, BLOQUEADO, PERMISSAO) VALUES (1, 9, 'bia', 'BIA', "
                  "'F', :P)",
                  QVariantMap{{"P", PermissaoDeEnvio()}});
    TFrmSelecionaCertificado j(nullptr, conn.get(), QString());
    j.show();
    QApplication::processEvents();
    auto *m = TDataSetTableModel::DoGrid(j.grdUsuarios);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->rowCount(), 1);
    // Thirty pixels under the bottom of the only row. The check that follows makes sure the point
    // is still inside the viewport; beyond it the click would not test the grid's empty area.
    const QPoint abaixo(10, j.grdUsuarios->visualRect(m->index(0, 0)).bottom() + 30);
    ASSERT_LT(abaixo.y(), j.grdUsuarios->viewport()->height());
    QTest::mouseDClick(j.grdUsuarios->viewport(), Qt::LeftButton, {}, abaixo);
    EXPECT_EQ(j.ModalResult(), mrOk);
    // Confirming must also carry the user along: the login comes from the current row although the
    // click touched no row, and no question is asked.
    EXPECT_EQ(j.LoginSelecionado(), "bia");
    EXPECT_EQ(dialogos->Count(), 0);
}

} // namespace
