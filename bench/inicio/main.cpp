// Start-up of the module as the suite starts it: the stand-in main program over the demo databases
// starts the module, which shows its main window and saves a picture of it, then ends. For each round
// (the first cold, the others warm): the time from the module's launch to its main window's first
// exposure on the screen (both instants printed under ZUVGO_TEMPOS_INICIO, by the stand-in and by the
// module), the start-up's own steps, and the whole run's wall time (the stand-in's demo court and the
// module's ending included); beside it, in the same round, a plain Qt main window of the same size
// started by this program from its launch to its first exposure, and the ratio of the two. The target
// is under 1 s warm from the launch to the main window, and within 2x of the plain window.
//   bench_inicio [--demo <pasta>] [--vezes <n>]
#include "foundation/db/PastasDoProjeto.h"
#include "shell/InicializacaoZUVGO.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// The plain window: shown maximized over the screen's work area, as the module's is, and closed once
// it is exposed.
int JanelaSimples(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("janela simples"));
    if (const QScreen *tela = w.screen())
        w.setGeometry(tela->availableGeometry());
    MarcaPrimeiraExposicao(&w, "janela_simples_em");
    w.showMaximized();
    // ends once exposed (the mark above is written first: it was installed first)
    struct TFim : QObject {
        bool eventFilter(QObject *obj, QEvent *ev) override {
            if (ev->type() == QEvent::Expose && static_cast<QWindow *>(obj)->isExposed())
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return false;
        }
    } fim;
    w.windowHandle()->installEventFilter(&fim);
    QTimer::singleShot(10000, &app, [&app] { app.exit(1); });
    return app.exec();
}

// The instant a line "inicio <marca> <ms>" of the error output gives, or -1.
qint64 Instante(const QString &saida, const QString &marca) {
    for (const QString &l : saida.split(u'\n')) {
        const QStringList partes = l.split(u' ');
        if (partes.size() == 3 && partes[0] == QLatin1String("inicio") && partes[1] == marca)
            return partes[2].toLongLong();
    }
    return -1;
}

qint64 Mediana(QList<qint64> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--janela-simples")
            return JanelaSimples(argc, argv);
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    QString demo;
    int vezes = 4;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--demo"))
            demo = args[++i];
        else if (args[i] == QLatin1String("--vezes"))
            vezes = qMax(2, args[++i].toInt());
    }
    const QDir bin(QString::fromUtf8(PastaBuildDoProjeto()));
    QTemporaryDir tmp;
    if (demo.isEmpty()) {
        demo = tmp.filePath(QStringLiteral("demo"));
        QProcess criar;
        criar.start(bin.filePath(QStringLiteral("tools/zuv_dbtool")), {QStringLiteral("demo"), demo});
        if (!criar.waitForFinished(600000) || criar.exitCode() != 0) {
            out << "zuv_dbtool demo falhou: " << criar.readAllStandardError() << "\n";
            return 1;
        }
    }
    QList<qint64> mornos, mornosTotal, simplesMornas, razoes; // razoes: module / plain window, in hundredths
    for (int i = 0; i < vezes; ++i) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZUVGO_TEMPOS_INICIO"), QStringLiteral("1"));
        env.insert(QStringLiteral("ZUVGO_CANAL_DIR"), tmp.filePath(QStringLiteral("canal")));
        env.remove(QStringLiteral("ZUVGO_QUVA_INI"));
        if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess p;
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(bin.filePath(QStringLiteral("tools/quva-principal")),
                {QStringLiteral("--demo"), demo, QStringLiteral("--login"), QStringLiteral("demo"),
                 QStringLiteral("--captura"), tmp.filePath(QStringLiteral("principal.png"))});
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            out << "a execução " << i + 1 << " falhou: " << p.readAllStandardError() << "\n";
            return 1;
        }
        const qint64 total = t.elapsed();
        qint64 lancado = -1, janela = -1;
        QStringList passos;
        for (const QString &l : QString::fromUtf8(p.readAllStandardError()).split(u'\n')) {
            if (!l.startsWith(QLatin1String("inicio ")))
                continue;
            const QStringList partes = l.mid(7).split(u' ');
            if (partes.value(0) == QLatin1String("modulo_lancado_em"))
                lancado = partes.value(1).toLongLong();
            else if (partes.value(0) == QLatin1String("janela_principal_em"))
                janela = partes.value(1).toLongLong();
            else
                passos << l.mid(7);
        }
        if (lancado < 0 || janela < 0) {
            out << "a execução " << i + 1 << " não informou o lançamento do módulo e a janela principal\n";
            return 1;
        }
        const qint64 ms = janela - lancado;
        // the plain window, launched the same way from this program
        QProcess simples;
        simples.setProcessEnvironment(env);
        const qint64 lancadoSimples = QDateTime::currentMSecsSinceEpoch();
        simples.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--janela-simples")});
        if (!simples.waitForFinished(60000) || simples.exitCode() != 0) {
            out << "a janela simples da execução " << i + 1 << " falhou: " << simples.readAllStandardError()
                << "\n";
            return 1;
        }
        const qint64 exposta = Instante(QString::fromUtf8(simples.readAllStandardError()),
                                        QStringLiteral("janela_simples_em"));
        if (exposta < 0) {
            out << "a janela simples da execução " << i + 1 << " não informou sua exposição\n";
            return 1;
        }
        const qint64 msSimples = exposta - lancadoSimples;
        if (i > 0) {
            mornos << ms;
            mornosTotal << total;
            simplesMornas << msSimples;
            razoes << (msSimples > 0 ? ms * 100 / msSimples : 0);
        }
        out << (i == 0 ? "frio " : "morno ") << ms << " ms do lançamento do módulo à janela principal ("
            << total << " ms a execução inteira); janela simples do mesmo tamanho " << msSimples << " ms: "
            << QString::number(msSimples > 0 ? double(ms) / double(msSimples) : 0.0, 'f', 2) << "x\n";
        for (const QString &passo : passos)
            out << "    " << passo << "\n";
        out.flush();
    }
    out << "mediana morna: " << Mediana(mornos)
        << " ms do lançamento do módulo à janela principal (meta: menos de 1000 ms); execução inteira "
        << Mediana(mornosTotal) << " ms; janela simples " << Mediana(simplesMornas) << " ms; módulo / janela simples "
        << QString::number(double(Mediana(razoes)) / 100.0, 'f', 2) << "x (mediana das rodadas; meta: até 2x)\n";
    return 0;
}
