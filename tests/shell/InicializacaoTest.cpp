// The program's start-up over real databases: data modules in order, the user from the handoff and
// the users table, the client record on the main window, and the fatal ends.
#include "CanalTeste.h"
#include "foundation/core/DM.h"
#include "foundation/core/RecordingDialogService.h"
#include "foundation/ui/Dialogs.h"
#include "model/DMConexoes.h"
#include "platform/IniFile.h"
#include "shell/InicializacaoZUVGO.h"
#include "support/TestDatabases.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {
// A quva.ini over fresh database copies, with one client record and the users of the tests.
struct Ambiente {
    TTestDatabases dbs;
    TCanalTeste canal;
    QString ini;
    // Exit codes the start-up asked for. They are collected here instead of ending the test
    // process, so an empty list means that no fatal end was reached.
    QList<int> saidas;
    // Records the boxes for as long as the fixture lives, so that a test can read their texts and
    // none waits for a click.
    TRecordingDialogService::TScope dialogos;

    // A null name gives a user without a name. Without comBaseDados the accounting database is not
    // prepared, and "Dados" points to a folder "vazia" that is not created here, so the main
    // connection cannot open.
    explicit Ambiente(const QString &nomeDemo = QStringLiteral("Usuário Demo"), bool comBaseDados = true) {
        const QString pasta = dbs.Folder();
        dbs.Path(TSuiteDatabase::PCASP);
        dbs.Path(TSuiteDatabase::TabDef);
        if (comBaseDados) {
            auto c = dbs.Connect(TSuiteDatabase::Contabil);
            c->Open();
            // The tests depend on these values: 2026 is the exercise shown on the main window, and
            // the state and exercise decide which binding groups the validator accepts.
            c->ExecSQL(QStringLiteral("INSERT INTO CADCLI (DB, MEXER, EST) VALUES (1, '2026', 'GO')"));
            c->ExecSQL(QStringLiteral("INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, CARGO, PERMISSAO) "
                                      "VALUES (1, 10, 'demo', :NOME, 'Contador', 'X')"),
                       QVariantMap{{QStringLiteral("NOME"), nomeDemo}});
            c->ExecSQL(QStringLiteral("INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, CARGO, PERMISSAO) "
                                      "VALUES (1, 11, '@rep', 'Representante', 'Procurador', 'X')"));
            // The connection is closed before the start-up opens the same database through its
            // own.
            c->Close();
        }
        ini = QDir(pasta).filePath(QStringLiteral("quva.ini"));
        TIniFile f(ini);
        f.WriteString(QStringLiteral("QUVA"), QStringLiteral("Ano"), QStringLiteral("2026"));
        f.WriteString(QStringLiteral("QUVA"), QStringLiteral("Dados"),
                      comBaseDados ? pasta : QDir(pasta).filePath(QStringLiteral("vazia")));
        f.WriteString(QStringLiteral("QUVA"), QStringLiteral("TabDef"), pasta);
        qputenv("ZUVGO_QUVA_INI", ini.toLocal8Bit());
    }
    ~Ambiente() { qunsetenv("ZUVGO_QUVA_INI"); }

    // Hands back the start-up object even when it failed, so a test can look at its modules,
    // window and exit code; the result goes out through ok. The callback keeps a pointer to this
    // fixture, which therefore has to outlive the returned object: the tests declare it first.
    std::unique_ptr<TInicializacaoZUVGO> Iniciar(bool &ok) {
        TOpcoesInicio op;
        op.Handoff = canal.config;
        op.AoEncerrar = [this](int c) { saidas << c; };
        // The start-up installs the service it is given; the program's default is the message boxes.
        op.Dialogos = TDialogsFactory::Service();
        auto inicio = std::make_unique<TInicializacaoZUVGO>(std::move(op));
        ok = inicio->Iniciar();
        return inicio;
    }
};
} // namespace

TEST(Inicializacao, ShowsTheExerciseOfTheClientRecordAfterTheModulesInOrder) {
    Ambiente a;
    // The main program has to be listening before the start-up runs, as the user is asked for
    // during it.
    a.canal.Iniciar(QStringLiteral("demo"));
    bool ok = false;
    auto inicio = a.Iniciar(ok);
    ASSERT_TRUE(ok) << (a.dialogos->Count() ? a.dialogos->Last().Text.toStdString() : std::string());
    EXPECT_EQ(inicio->Modulos().Criados(),
              (QStringList{QStringLiteral("TDM"), QStringLiteral("TDMImg"), QStringLiteral("TDmIcones"),
                           QStringLiteral("TDMConfig"), QStringLiteral("TDMConexoes"),
                           QStringLiteral("TdmBase"), QStringLiteral("TdmNewLog")}));
    TFrmPrincipalTORVIMGO *p = inicio->Principal();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->findChild<QLabel *>(QStringLiteral("lblExercicioTopo"))->text(), QStringLiteral("- 2026"));
    EXPECT_EQ(p->findChild<QLabel *>(QStringLiteral("Exerc"))->text(), QStringLiteral("2026"));
    EXPECT_EQ(p->findChild<QLabel *>(QStringLiteral("Vrs"))->text(), QStringLiteral(ZUVGO_VERSION));
    EXPECT_TRUE(p->windowTitle().contains(QStringLiteral("(" ZUVGO_VERSION ")")));
    // the start-up registered the registry-data validator: it knows the client's state and exercise
    std::shared_ptr<IVerificacoesCadastro> validador;
    ASSERT_NO_THROW(validador = DM().clVerificacoesCadastro());
    EXPECT_TRUE(validador->VERIFICA_GRUPO_VINCULO(QStringLiteral("97")));
    EXPECT_FALSE(validador->VERIFICA_GRUPO_VINCULO(QStringLiteral("96")));
    EXPECT_EQ(a.dialogos->Count(), 0);
    EXPECT_TRUE(a.saidas.isEmpty());
}

TEST(Inicializacao, RepresentativeLoginIsLoadedToo) {
    Ambiente a;
    // The stored login is "@rep". Blanks around the name and a different case must not keep the
    // user from being found.
    a.canal.Iniciar(QStringLiteral(" @REP "));
    bool ok = false;
    auto inicio = a.Iniciar(ok);
    EXPECT_TRUE(ok) << (a.dialogos->Count() ? a.dialogos->Last().Text.toStdString() : std::string());
}

TEST(Inicializacao, UserWithoutNameEndsWithItsMessage) {
    Ambiente a{QString()};
    a.canal.Iniciar(QStringLiteral("demo"));
    // Starts as true, so the false checked below can only come from Iniciar.
    bool ok = true;
    auto inicio = a.Iniciar(ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(a.dialogos->Count(), 1);
    EXPECT_EQ(
        a.dialogos->Last().Text,
        QStringLiteral("Não foi possível carregar os dados do usuário \"demo\", o módulo será encerrado."));
    ASSERT_EQ(a.saidas.size(), 1);
    EXPECT_NE(a.saidas.first(), 0);
    EXPECT_NE(inicio->CodigoSaida(), 0);
}

TEST(Inicializacao, MissingMainDatabaseGivesTheConnectErrorWithItsReason) {
    Ambiente a(QStringLiteral("x"), false);
    a.canal.Iniciar(QStringLiteral("demo"));
    bool ok = true;
    // The users table of the first connection is read from a database that is there.
    auto inicio = a.Iniciar(ok);
    EXPECT_FALSE(ok);
    // More than one box is allowed here, and the last one is the one checked. Its text must be
    // longer than the fixed prefix, which proves that a reason follows it.
    ASSERT_GE(a.dialogos->Count(), 1);
    const QString texto = a.dialogos->Registros().last().Text;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Erro ao Conectar!!!\rErro: "))) << texto.toStdString();
    EXPECT_GT(texto.size(), QStringLiteral("Erro ao Conectar!!!\rErro: ").size());
    ASSERT_FALSE(a.saidas.isEmpty());
    EXPECT_NE(a.saidas.first(), 0);
}

TEST(Inicializacao, MissingClientLibraryIsToldAndNothingFollows) {
    Ambiente a;
    a.canal.Iniciar(QStringLiteral("demo"));
    // The check is replaced for the whole process, so it is put back right after the start-up and
    // before any assertion that could leave the test early.
    TDMConexoes::SetVerificadorBiblioteca([] { return false; });
    bool ok = true;
    auto inicio = a.Iniciar(ok);
    TDMConexoes::SetVerificadorBiblioteca({});
    EXPECT_FALSE(ok);
    ASSERT_EQ(a.dialogos->Count(), 1);
    EXPECT_EQ(a.dialogos->Last().Text, TDMConexoes::MensagemBibliotecaAusente());
    EXPECT_TRUE(a.dialogos->Last().Text.contains(QStringLiteral("Firebird")));
    ASSERT_EQ(a.saidas.size(), 1);
    EXPECT_NE(a.saidas.first(), 0);
    EXPECT_EQ(inicio->Principal(), nullptr);
    // The list stops at the fifth module of the normal order: TdmBase and TdmNewLog, which follow
    // it in the first test, are not created.
    EXPECT_EQ(inicio->Modulos().Criados().last(), QStringLiteral("TDMConexoes"));
    EXPECT_EQ(a.canal.principal->Atendidas(), 0); // the user was never asked for
}

TEST(Inicializacao, TheProgramShowsRealMessageBoxesUnlessAServiceIsGiven) {
    // What main() gets: the message boxes, not the console fallback a tool without windows has.
    const TOpcoesInicio padrao;
    EXPECT_NE(std::dynamic_pointer_cast<TMessageBoxDialogService>(padrao.Dialogos), nullptr);

    // The start-up installs the given service for the whole run and puts the previous one back.
    Ambiente a;
    // This is the recording service that the fixture installed, not the program's default.
    const std::shared_ptr<IDialogService> antes = TDialogsFactory::Service();
    auto proprio = std::make_shared<TRecordingDialogService>();
    {
        TOpcoesInicio op;
        op.Handoff = a.canal.config;
        op.AoEncerrar = [&a](int c) { a.saidas << c; };
        op.Dialogos = proprio;
        TInicializacaoZUVGO inicio(std::move(op));
        // The main program may come up after the start-up object is built, because only Iniciar
        // asks it for the user.
        a.canal.Iniciar(QStringLiteral("demo"));
        ASSERT_TRUE(inicio.Iniciar());
        EXPECT_EQ(TDialogsFactory::Service(), proprio);
        EXPECT_TRUE(inicio.Principal()->isMaximized());
        TDialogsFactory::Info(QStringLiteral("pela tela"));
        // A count of exactly one also shows that the start-up itself opened no box on this
        // service.
        ASSERT_EQ(proprio->Count(), 1);
        EXPECT_EQ(proprio->Last().Text, QStringLiteral("pela tela"));
    }
    // Leaving the block destroyed the start-up object, and that is what puts the earlier service
    // back; while it lives, the given one stays installed.
    EXPECT_EQ(TDialogsFactory::Service(), antes);
}
