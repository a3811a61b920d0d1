/*
 * Runs a transfer on a second thread while the calling thread keeps an event loop turning behind a
 * progress window. Esperar polls an end flag by timer, passes a cancel request on through the
 * TProgressoHttp it was given, and returns only after the worker has ended. Instalar hands this
 * function to the transport.
 */
#include "court/client/windows/EsperaTransporte.h"

#include "court/client/transport/TransporteHttp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <thread>

namespace {

// Rounds up, so a single byte already shows as 1: 0 gives 0, 1024 gives 1 and 1025 gives 2.
QString Kb(qint64 bytes) {
    return QString::number((bytes + 1023) / 1024);
}

void Esperar(TProgressoHttp &progresso, const std::function<void()> &transferencia) {
    std::atomic<bool> fim{false};
    // The locals captured by reference outlive the thread because join comes before the return.
    // The transfer has to keep its exceptions inside, since one that leaves a thread function ends
    // the program.
    std::thread trabalho([&] {
        transferencia();
        fim = true;
    });
    {
        QProgressDialog janela(QApplication::activeWindow());
        janela.setWindowTitle(QStringLiteral("Comunicação com o Colare"));
        janela.setCancelButtonText(QStringLiteral("Cancelar"));
        janela.setWindowModality(Qt::ApplicationModal);
        janela.setRange(0, 0);
        janela.setAutoClose(false);
        janela.setAutoReset(false);
        janela.setMinimumDuration(0);
        janela.hide();
        const QString servidor = QStringLiteral("Aguardando o servidor \"%1\"...").arg(progresso.Host);
        janela.setLabelText(servidor);
        QObject::connect(&janela, &QProgressDialog::canceled, [&] {
            progresso.Cancelado = true;
            janela.setLabelText(QStringLiteral("Cancelando..."));
        });
        QEventLoop laco;
        QElapsedTimer desde;
        desde.start();
        QTimer relogio;
        relogio.setInterval(100);
        QObject::connect(&relogio, &QTimer::timeout, [&] {
            if (fim) {
                laco.quit();
                return;
            }
            // Escape or closing the window cancels as the button does.
            if (janela.wasCanceled() && !progresso.Cancelado) {
                progresso.Cancelado = true;
                janela.show();
                janela.setLabelText(QStringLiteral("Cancelando..."));
            }
            // Short exchanges end before the window would only flash.
            if (!janela.isVisible() && desde.elapsed() >= 400)
                janela.show();
            if (!progresso.Cancelado)
                janela.setLabelText(servidor + QStringLiteral("\n%1 KB enviados, %2 KB recebidos.")
                                                   .arg(Kb(progresso.Enviado), Kb(progresso.Recebido)));
        });
        relogio.start();
        // If the worker ends between this test and exec, the next tick, about 100 ms later at
        // most, sees the flag and quits the loop.
        if (!fim)
            laco.exec();
    }
    trabalho.join();
}

} // namespace

void TEsperaTransporteJanela::Instalar() {
    TTransporteHttp::DefinirEspera(&Esperar);
}
