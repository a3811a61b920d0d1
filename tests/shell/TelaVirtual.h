// A virtual display with a window manager for the tests that need the window manager's own behaviour.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

// A virtual display with an ordinary window manager (Xvfb and openbox), as a user's desktop: where
// both are installed the program runs on it, so stacking and focus are the window manager's. The
// server picks a free display itself and says which (-displayfd), so tests started side by side never
// share one; a test that runs the program several times keeps its one display.
struct TTelaVirtual {
    QProcess servidor, gerente;
    QString display;
    QTemporaryDir pasta; // where the window manager marks that it took the screen

    bool Iniciar() {
        if (servidor.state() == QProcess::Running && gerente.state() == QProcess::Running)
            return true;
        Parar();
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty())
            return false;
        // only the display's number is read; what else they print would fill pipes nobody reads
        servidor.setStandardErrorFile(QProcess::nullDevice());
        gerente.setStandardOutputFile(QProcess::nullDevice());
        gerente.setStandardErrorFile(QProcess::nullDevice());
        servidor.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        if (!servidor.waitForStarted(5000))
            return false;
        // the number is written once the server listens on that display
        QByteArray numero;
        QElapsedTimer espera;
        espera.start();
        while (!numero.contains('\n') && servidor.state() == QProcess::Running && espera.elapsed() < 15000) {
            servidor.waitForReadyRead(200);
            numero += servidor.readAllStandardOutput();
        }
        bool ok = false;
        const int n = numero.trimmed().toInt(&ok);
        if (!ok || servidor.state() != QProcess::Running) {
            Parar();
            return false;
        }
        display = QStringLiteral(":%1").arg(n);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        gerente.setProcessEnvironment(env);
        // the manager takes the screen before the program maps its windows: it runs its start-up command
        // once it manages the screen, and that command leaves a mark the test waits for
        const QString marca = pasta.filePath(QStringLiteral("gerente-pronto"));
        QFile::remove(marca);
        gerente.start(openbox, {QStringLiteral("--startup"),
                                QStringLiteral("touch '%1'").arg(QDir::toNativeSeparators(marca))});
        if (!pasta.isValid() || !gerente.waitForStarted(5000)) {
            Parar();
            return false;
        }
        QElapsedTimer pronto;
        pronto.start();
        while (!QFileInfo::exists(marca) && gerente.state() == QProcess::Running && pronto.elapsed() < 10000)
            gerente.waitForFinished(10);
        return gerente.state() == QProcess::Running;
    }
    // Nothing of the display outlives the test: both programs are ended at once (each took a second or
    // two to end on SIGTERM), and the display's lock and socket the server leaves behind are removed.
    void Parar() {
        const qint64 pid = servidor.processId();
        for (QProcess *p : {&gerente, &servidor})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
        if (!display.isEmpty() && pid > 0) {
            const QString numero = display.mid(1);
            const QString trava = QStringLiteral("/tmp/.X%1-lock").arg(numero);
            QFile f(trava);
            if (f.open(QIODevice::ReadOnly) && f.readAll().trimmed().toLongLong() == pid) {
                f.close();
                QFile::remove(QStringLiteral("/tmp/.X11-unix/X%1").arg(numero));
                QFile::remove(trava);
            }
        }
        display.clear();
    }
    ~TTelaVirtual() { Parar(); }
};
