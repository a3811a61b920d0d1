// Start-up of the module as the suite starts it: the stand-in main program over the demo databases
// starts the module, which shows its main window and saves a picture of it, then ends. For each run
// (the first cold, the others warm): the time from the module's launch to its main window shown
// (both instants printed under ZUVGO_TEMPOS_INICIO, by the stand-in and by the module), the start-up's
// own steps, and the whole run's wall time (the stand-in's demo court and the module's ending
// included). The target is under 1 s warm from the launch to the main window.
//   bench_inicio [--demo <pasta>] [--vezes <n>]
#include "foundation/db/PastasDoProjeto.h"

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
    QList<qint64> mornos, mornosTotal;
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
        if (i > 0) {
            mornos << ms;
            mornosTotal << total;
        }
        out << (i == 0 ? "frio " : "morno ") << ms << " ms do lançamento do módulo à janela principal ("
            << total << " ms a execução inteira)\n";
        for (const QString &passo : passos)
            out << "    " << passo << "\n";
        out.flush();
    }
    std::sort(mornos.begin(), mornos.end());
    std::sort(mornosTotal.begin(), mornosTotal.end());
    out << "mediana morna: " << mornos[mornos.size() / 2]
        << " ms do lançamento do módulo à janela principal (meta: menos de 1000 ms); execução inteira "
        << mornosTotal[mornosTotal.size() / 2] << " ms\n";
    return 0;
}
