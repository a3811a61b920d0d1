// Start-up of the module as the suite starts it: the stand-in main program over the demo databases
// starts the module, which shows its main window and saves a picture of it, then ends. Each run's
// wall time to that picture (the first cold, the others warm) and the start-up's own steps
// (ZUVGO_TEMPOS_INICIO) are printed; the target is under 1 s warm to the main window.
//   bench_inicio [--demo <pasta>] [--vezes <n>]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

int main(int argc, char **argv) {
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
    const QDir bin(QStringLiteral(ZUVGO_BIN_DIR));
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
    QList<qint64> mornos;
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
        const qint64 ms = t.elapsed();
        if (i > 0)
            mornos << ms;
        out << (i == 0 ? "frio " : "morno ") << ms << " ms até a janela principal (e a captura)\n";
        for (const QString &l : QString::fromUtf8(p.readAllStandardError()).split(u'\n'))
            if (l.startsWith(QLatin1String("inicio ")))
                out << "    " << l.mid(7) << "\n";
        out.flush();
    }
    std::sort(mornos.begin(), mornos.end());
    out << "mediana morna: " << mornos[mornos.size() / 2] << " ms (meta: menos de 1000 ms)\n";
    return 0;
}
