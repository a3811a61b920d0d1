/*
 * Runs a procedure on a worker thread while the UI thread shows a wait window and, given a target,
 * blocks it. One shared state object ties the two sides together: messages from the worker are
 * queued to the UI thread, and the thread's end is queued there too. That end removes the window
 * and the blocker, reports the result, and only then marks the work as finished and releases a
 * waiting caller.
 */
#include "foundation/ui/AguardeGIF.h"

#include "foundation/ui/AguardeVista.h"
#include "foundation/ui/BlockUI.h"
#include "foundation/ui/Dialogs.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <atomic>

QString MensagemDaExcecao(std::exception_ptr e) {
    if (!e)
        return {};
    // Rethrowing is how the type behind the pointer is found. EZuvError is caught first so that
    // its own message is used.
    try {
        std::rethrow_exception(e);
    } catch (const EZuvError &ex) {
        return ex.Message();
    } catch (const std::exception &ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

namespace {

class TAguardeGIF final : public IAguardeGIFKestrova, public std::enable_shared_from_this<TAguardeGIF> {
public:
    // Touched only on the UI thread.
    QPointer<TfrmAguardeVista> janela;
    // Stays null when there is no target to block.
    std::shared_ptr<IBlockUI> bloqueio;
    TProcCallBack callback;
    // Points at the local loop of Aguardar() while it waits, and is null otherwise.
    QEventLoop *espera = nullptr;
    std::shared_ptr<TAguardeGIF> self; // alive until the end is reported
    std::atomic<bool> executando{true};

    bool Executando() const override { return executando; }
    QWidget *Janela() const override { return janela; }

    void SetMensagem(const QString &mensagem) override {
        // The queued update holds this reference, so the state outlives the wait for its turn in
        // the event loop.
        auto me = shared_from_this();
        auto atualizar = [me, mensagem] {
            if (me->janela)
                me->janela->SetMensagem(mensagem);
        };
        // The window is touched only on the UI thread: a call from there updates at once, one from
        // the worker is queued. The update tests the window when it runs, since it may be gone by
        // then.
        auto *app = QCoreApplication::instance();
        if (QThread::currentThread() == app->thread())
            atualizar();
        else
            QMetaObject::invokeMethod(app, atualizar, Qt::QueuedConnection);
    }

    void Aguardar() override {
        // Once the end has been reported nothing would quit the loop, so a late call must return
        // here.
        if (!executando)
            return;
        QEventLoop loop;
        espera = &loop;
        loop.exec();
        espera = nullptr;
    }

    void Terminar(std::exception_ptr erro) {
        // Window and blocker go before the report, so the callback or error box finds the target
        // usable again.
        delete janela.data();
        if (bloqueio)
            bloqueio->Desbloquear();
        bloqueio.reset();
        // Breaks the state's reference to itself, without which it would never be freed; the local
        // keeps it alive until this method returns.
        auto manterVivo = std::move(self);
        try {
            if (callback)
                callback(erro);
            else if (erro)
                TDialogsFactory::Error(
                    QStringLiteral("Erro na procedure executada pela thread. O seguinte erro ocorreu:\n") +
                    MensagemDaExcecao(erro));
        } catch (...) {
            // Nothing may leave an event handler: a failing callback is shown like any other error.
            TDialogsFactory::Error(MensagemDaExcecao(std::current_exception()));
        }
        // Cleared after the report, so Aguardar() returns only when the callback has run. Inside
        // the callback Executando() is still true.
        executando = false;
        if (espera)
            espera->quit();
    }
};

} // namespace

TAguardeGIFFactory &TAguardeGIFFactory::Padrao() {
    static TAguardeGIFFactory padrao;
    return padrao;
}

std::shared_ptr<IAguardeGIFKestrova> TAguardeGIFFactory::ShowAguarde(QWidget *target,
                                                                     const QString &mensagemInicial,
                                                                     TProcExecutadaNaThread proc,
                                                                     TProcCallBack callback) {
    auto estado = std::make_shared<TAguardeGIF>();
    estado->callback = std::move(callback);
    // Lets the caller drop the returned pointer while the work goes on.
    estado->self = estado;

    auto *janela = new TfrmAguardeVista(target);
    janela->SetMensagem(mensagemInicial);
    janela->CentralizarSobre(target);
    estado->janela = janela;
    if (target) {
        estado->bloqueio = TBlockUI::Create(target, target);
        estado->bloqueio->Bloquear();
    }
    janela->show();
    janela->raise();

    // The thread's result travels in a shared slot: written by the worker, read after finished().
    auto erro = std::make_shared<std::exception_ptr>();
    // Weak, so a setter the procedure stores does not keep the state alive; once the state is
    // gone, it does nothing.
    std::weak_ptr<TAguardeGIF> fraco = estado;
    TSetMensagem setter = [fraco](const QString &m) {
        if (auto e = fraco.lock())
            e->SetMensagem(m);
    };
    // An exception leaving a thread's function would end the program, so it is kept for the UI
    // thread instead.
    QThread *thread = QThread::create([proc = std::move(proc), setter, erro] {
        try {
            if (proc)
                proc(setter);
        } catch (...) {
            *erro = std::current_exception();
        }
    });
    // The application object as context brings the end to the UI thread. Connecting before start()
    // means even a very short run is not missed.
    QObject::connect(
        thread, &QThread::finished, QCoreApplication::instance(),
        [estado, erro, thread] {
            thread->deleteLater();
            estado->Terminar(*erro);
        },
        Qt::QueuedConnection);
    thread->start();
    return estado;
}
