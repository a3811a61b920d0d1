// A virtual display with a window manager for the tests that need the window manager's own behaviour.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QThread>

// A virtual display with an ordinary window manager (Xvfb and openbox), as a user's desktop: where
// both are installed the program runs on it, so stacking and focus are the window manager's. The
// server picks a free display itself and says which (-displayfd), so tests started side by side never
// share one; a test that runs the program several times keeps its one display.
struct TTelaVirtual {
    QProcess servidor, gerente;
    QString display;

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
        gerente.start(openbox, {});
        if (!gerente.waitForStarted(5000)) {
            Parar();
            return false;
        }
        QThread::msleep(500); // the manager takes the screen before the program maps its windows
        return gerente.state() == QProcess::Running;
    }
    void Parar() {
        for (QProcess *p : {&gerente, &servidor})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000)) {
                    p->kill();
                    p->waitForFinished();
                }
            }
        display.clear();
    }
    ~TTelaVirtual() { Parar(); }
};
