// quva-principal: stand-in of the suite's main program.
//   quva-principal [--login <login>] [--demo <folder>] [--zuvgo <path>] [--captura <png>] [args...]
// Opens the login-handoff channel under the main program's window-class name, answers the module's
// request for the given login (default "demo"), and starts the module as the suite does, ending with
// its exit code. --demo writes a quva.ini for that folder's databases (exercise 2026, or the one of
// ZUVGO_DEMO_ANO) and a supplier identity file for the demo, points the module at them, and serves the
// demo's court on loopback while the module runs (the quva.ini's [COLARE] settings name it).
#include "tools/quva-principal/DemoColare.h"
#include "tools/quva-principal/DemoIni.h"
#include "tools/quva-principal/ModuloPrincipalSimulado.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

namespace {
QString LocalizarZuvgo(const QString &explicito) {
    if (!explicito.isEmpty())
        return explicito;
    const QDir aqui(QCoreApplication::applicationDirPath());
    for (const QString &c :
         {aqui.filePath(QStringLiteral("zuvgo")), aqui.filePath(QStringLiteral("../app/zuvgo"))}) {
        if (QFileInfo(c).isExecutable())
            return QFileInfo(c).absoluteFilePath();
    }
    return {};
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QString login = QStringLiteral("demo"), demo, zuvgo, captura;
    QStringList repassar;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool temValor = i + 1 < args.size();
        if (a == QLatin1String("--login") && temValor)
            login = args[++i];
        else if (a == QLatin1String("--demo") && temValor)
            demo = args[++i];
        else if (a == QLatin1String("--zuvgo") && temValor)
            zuvgo = args[++i];
        else if (a == QLatin1String("--captura") && temValor)
            captura = args[++i];
        else
            repassar << a;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString ini = env.value(QStringLiteral("ZUVGO_QUVA_INI"));
    std::unique_ptr<TColareDemo> colare;
    try {
        if (!demo.isEmpty()) {
            const TArquivosDemo arquivos = EscreverArquivosDemo(QDir(demo).absolutePath());
            ini = arquivos.QuvaIni;
            env.insert(QStringLiteral("ZUVGO_QUVA_INI"), arquivos.QuvaIni);
            env.insert(QStringLiteral("ZUVGO_FORNECEDOR_INI"), arquivos.FornecedorIni);
            // Without its court the demo still runs; only the court window cannot reach it.
            try {
                colare = std::make_unique<TColareDemo>(QDir(demo).absolutePath());
                colare->EscreverConfiguracao(arquivos.QuvaIni);
            } catch (const EZuvError &e) {
                err << "Aviso: " << e.Message() << " A janela do Colare não alcançará o tribunal.\n";
                err.flush();
            }
        }
    } catch (const EZuvError &e) {
        err << "Erro: " << e.Message() << "\n";
        return 1;
    }
    if (!captura.isEmpty())
        env.insert(QStringLiteral("ZUVGO_CAPTURA"), QFileInfo(captura).absoluteFilePath());

    const QString programa = LocalizarZuvgo(zuvgo);
    if (programa.isEmpty()) {
        err << "Erro: programa zuvgo não encontrado (use --zuvgo <caminho>).\n";
        return 1;
    }

    TModuloPrincipalSimulado principal(TConfiguracaoHandoff::Carregar(ini));
    TModuloPrincipalSimulado::TUsuario usuario;
    usuario.Login = login;
    usuario.Nome = login;
    usuario.Codigo = QStringLiteral("1");
    principal.SetUsuario(usuario);
    try {
        principal.Iniciar();
    } catch (const EZuvError &e) {
        err << "Erro: " << e.Message() << "\n";
        return 1;
    }

    QProcess modulo;
    modulo.setProcessEnvironment(env);
    modulo.setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(&modulo, &QProcess::finished, &app, [&](int codigo, QProcess::ExitStatus status) {
        app.exit(status == QProcess::NormalExit ? codigo : 1);
    });
    QObject::connect(&modulo, &QProcess::errorOccurred, &app, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            err << "Erro: não foi possível iniciar " << programa << "\n";
            err.flush();
            app.exit(1);
        }
    });
    // The start-up benchmark measures from this instant to the module's main window.
    if (env.contains(QStringLiteral("ZUVGO_TEMPOS_INICIO"))) {
        err << "inicio modulo_lancado_em " << QDateTime::currentMSecsSinceEpoch() << "\n";
        err.flush();
    }
    modulo.start(programa, repassar);
    return app.exec();
}
