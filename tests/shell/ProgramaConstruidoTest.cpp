// The program as built and as `./run.sh demo` starts it (the stand-in main program over the demo),
// driven by a user's script that Qt loads into it as a plugin: the boxes a user meets are real
// message boxes, in Portuguese, and "Sair" asks before it ends the program.
#include "DemoProcesso.h"

#include "foundation/db/DatabaseBuilder.h"
#include "foundation/db/FDConnection.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {

// A virtual display with an ordinary window manager (Xvfb and openbox), as a user's desktop: where
// both are installed the program runs on it, so stacking and focus are the window manager's.
struct TTelaVirtual {
    QProcess servidor, gerente;
    QString display;

    bool Iniciar() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty())
            return false;
        for (int n = 200 + int(getpid() % 500), fim = n + 20; n < fim; ++n) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
                QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            display = QStringLiteral(":%1").arg(n);
            servidor.start(xvfb, {display, QStringLiteral("-screen"), QStringLiteral("0"),
                                  QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                                  QStringLiteral("tcp")});
            if (!servidor.waitForStarted(5000))
                return false;
            for (int i = 0; i < 100 && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); ++i)
                QThread::msleep(50);
            if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                servidor.kill();
                servidor.waitForFinished();
                continue;
            }
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), display);
            gerente.setProcessEnvironment(env);
            gerente.start(openbox, {});
            if (!gerente.waitForStarted(5000))
                return false;
            QThread::msleep(500); // the manager takes the screen before the program maps its windows
            return true;
        }
        return false;
    }
    ~TTelaVirtual() {
        for (QProcess *p : {&gerente, &servidor})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000)) {
                    p->kill();
                    p->waitForFinished();
                }
            }
    }
};

// The lines of the script's report that begin with `inicio`.
QStringList Linhas(const QStringList &relato, const QString &inicio) {
    QStringList out;
    for (const QString &l : relato)
        if (l.startsWith(inicio))
            out << l;
    return out;
}

// Plays the script of a scenario (empty: the main window's tour) in the program started as
// `./run.sh demo` starts it, keeping the lines the script wrote and the program's error output.
class ProgramaConstruido : public ::testing::Test {
protected:
    void SetUp() override {
        if (!d.Compilados())
            GTEST_SKIP() << "zuv_dbtool ou quva-principal não compilados";
    }
    void Executar(const QString &cenario, const QProcessEnvironment &mais = {}) {
        d.CriaDemo();
        comGerente = tela.Iniciar();
        if (comGerente) {
            d.env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            d.env.insert(QStringLiteral("DISPLAY"), tela.display);
        }
        for (const QString &k : mais.keys())
            d.env.insert(k, mais.value(k));
        const QString relatorio = d.dir.filePath(QStringLiteral("roteiro.txt"));
        d.env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ZUVGO_ROTEIRO_DIR));
        d.env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("zuvroteiro"));
        d.env.insert(QStringLiteral("ZUVGO_ROTEIRO_SAIDA"), relatorio);
        if (!cenario.isEmpty())
            d.env.insert(QStringLiteral("ZUVGO_ROTEIRO_CENARIO"), cenario);
        d.Inicia(p);
        ASSERT_TRUE(p.waitForFinished(150000));
        QFile f(relatorio);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the script did not run in the program";
        relato = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        erros = QString::fromUtf8(p.readAllStandardError());
        visto = relato.join(u'\n').toStdString() + "\n" + erros.toStdString();
    }

    TDemoProcesso d;
    TTelaVirtual tela;
    bool comGerente = false;
    QProcess p;
    QStringList relato;
    QString erros;
    std::string visto;
};

TEST_F(ProgramaConstruido, AUserSeesRealBoxesInPortugueseAndSairAsksBeforeEnding) {
    ASSERT_NO_FATAL_FAILURE(Executar({}));

    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << visto;
    EXPECT_EQ(p.exitCode(), 0) << "\"Sim\" ends the program normally\n" << visto;
    EXPECT_EQ(Linhas(relato, "principal "), QStringList({"principal maximizada=1 ocupa_a_tela=1"})) << visto;

    // A feature not built yet says so in a box of its own, with its Portuguese button. Once every
    // button of the main window has its window, each click opens one and no box is expected (the
    // "Sair" question below still shows the program's real message boxes).
    const QStringList indisponivel = Linhas(relato, "indisponivel ");
    if (Linhas(relato, "nenhuma caixa").isEmpty()) {
        ASSERT_EQ(indisponivel.size(), 1) << visto;
        EXPECT_TRUE(indisponivel[0].contains("titulo=Informação texto=A funcionalidade \"")) << visto;
        EXPECT_TRUE(
            indisponivel[0].endsWith("\" ainda não está disponível nesta versão do módulo. botoes=OK"))
            << visto;
    } else {
        EXPECT_TRUE(indisponivel.isEmpty()) << visto;
        EXPECT_FALSE(Linhas(relato, "janela ").isEmpty()) << visto;
    }

    // The folder picker of the generation screen in Portuguese.
    const QStringList pasta = Linhas(relato, "pasta titulo=");
    ASSERT_EQ(pasta.size(), 1) << visto;
    EXPECT_TRUE(pasta[0].startsWith("pasta titulo=Selecionar Diretório botoes=")) << visto;
    EXPECT_TRUE(pasta[0].contains("botoes=Escolher|Cancelar ")) << visto;
    EXPECT_TRUE(pasta[0].contains("Procurar em:")) << visto;
    EXPECT_FALSE(pasta[0].contains("Choose") || pasta[0].contains("Cancel|") || pasta[0].contains("Look in"))
        << visto;
    // Its detail view: a folder's kind and date in Portuguese (day/month/year, no English month).
    const QStringList detalhe = Linhas(relato, "pasta tipo=");
    ASSERT_EQ(detalhe.size(), 1) << visto;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^pasta tipo=Pasta data=\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}$"))
                    .match(detalhe[0])
                    .hasMatch())
        << visto;

    // "Sair" first closes the screen, then asks; "Não" keeps the main window, "Sim" ends.
    EXPECT_EQ(Linhas(relato, "sair "), QStringList({"sair fechou a tela"})) << visto;
    const QString pergunta =
        "pergunta titulo=Atenção texto=Deseja realmente finalizar o Módulo ZUV-GO? botoes=Sim|Não";
    EXPECT_EQ(Linhas(relato, "pergunta"), QStringList({pergunta, pergunta})) << visto;
    EXPECT_EQ(Linhas(relato, "depois do nao"), QStringList({"depois do nao visivel=1"})) << visto;
    EXPECT_EQ(relato.last(), "sim") << visto;
}

// The court window of the demo, as `./run.sh demo` starts it: its start-up chain reaches the demo's
// loopback court with the demo user's registered certificate (no box), shows the representation the
// court returned and stays open; a first send of a demo record goes through.
TEST_F(ProgramaConstruido, TheCourtWindowOfTheDemoReachesTheDemoCourtAndStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("colare")));
    EXPECT_TRUE(Linhas(relato, "caixa ").isEmpty()) << visto;
    // The court window comes to the front and takes the focus: the main window does not cover it.
    EXPECT_EQ(Linhas(relato, "colare ativa="), QStringList({"colare ativa=FrmColarePrincipal frente=1"}))
        << (comGerente ? "with a window manager\n" : "offscreen\n") << visto;
    EXPECT_EQ(
        Linhas(relato, "colare usuario"),
        QStringList({"colare usuario=PREFEITURA MUNICIPAL DE VILA SERENA representacao=Gestor de PREFEITURA "
                     "MUNICIPAL DE VILA SERENA"}))
        << visto;
    // A first send of the demo's bidding 120 from the send screen: the court's id is kept.
    EXPECT_EQ(Linhas(relato, "envio "),
              QStringList({"envio titulo=Informação texto=Transmissão concluída com sucesso."}))
        << visto;
    EXPECT_EQ(Linhas(relato, "lista "), QStringList({"lista sem a licitacao 120"})) << visto;
    EXPECT_EQ(relato.last(), "sim") << visto;
    EXPECT_EQ(p.exitCode(), 0) << visto;
    EXPECT_FALSE(erros.contains(QStringLiteral("Aviso:"))) << visto;
    TFDConnection banco;
    banco.Params().Database =
        QDir(d.demo).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    banco.Open();
    EXPECT_EQ(banco.ExecSQLScalar(QStringLiteral("SELECT CODTCE FROM CADLIC WHERE DB = 1 AND NUMLIC = 120"))
                  .toString()
                  .trimmed(),
              "1")
        << "the demo court's first id";

    // The demo quva.ini names the loopback court and the demo authority.
    const QString ini = QString::fromUtf8([&] {
        QFile q(QDir(d.demo).filePath(QStringLiteral("quva.ini")));
        return q.open(QIODevice::ReadOnly) ? q.readAll() : QByteArray();
    }());
    EXPECT_TRUE(ini.contains(QStringLiteral("HostPassaporteOficial=127.0.0.1:"))) << ini.toStdString();
    EXPECT_TRUE(
        ini.contains(QStringLiteral("CABundle=") + QDir(d.demo).filePath(QStringLiteral("colare/ca.pem"))))
        << ini.toStdString();
}

} // namespace

namespace {

// Closing the generation screen while it writes the files: the question, and "Sim" stops the run and
// closes the screen; nothing of the stopped run is packed.
TEST_F(ProgramaConstruido, ClosingTheGenerationScreenDuringARunAsksAndYesCancelsAndCloses) {
    QTemporaryDir saida;
    QProcessEnvironment mais;
    mais.insert(QStringLiteral("ZUVGO_ROTEIRO_PASTA"), saida.path());
    ASSERT_NO_FATAL_FAILURE(Executar(QStringLiteral("fechar-geracao"), mais));
    EXPECT_EQ(p.exitCode(), 0) << visto;
    EXPECT_EQ(Linhas(relato, "fechar "), QStringList({"fechar durante a geracao"})) << visto;
    EXPECT_EQ(Linhas(relato, "pergunta geracao"),
              QStringList({"pergunta geracao titulo=Confirmação texto=Deseja cancelar a geração? botoes=Sim|Não"}))
        << visto;
    EXPECT_EQ(Linhas(relato, "geracao fechada"), QStringList({"geracao fechada"})) << visto;
    EXPECT_EQ(relato.last(), "sim") << visto;
    EXPECT_TRUE(QDir(saida.path()).entryList({QStringLiteral("*.zip")}, QDir::Files).isEmpty()) << visto;
}

} // namespace
