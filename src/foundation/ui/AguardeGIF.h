#pragma once
// The wait animation over a window: runs the caller's procedure on a worker thread while a wait
// window and the screen blocker cover the target, then reports the end on the UI thread.
#include "foundation/core/MensagemEspera.h"

#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

class IAguardeGIFKestrova {
public:
    virtual ~IAguardeGIFKestrova() = default;
    virtual bool Executando() const = 0;
    // Replaces the wait window's text; callable from any thread.
    virtual void SetMensagem(const QString &mensagem) = 0;
    // Runs the event loop until the work has ended and the callback has run.
    virtual void Aguardar() = 0;
    // The wait window while it is shown, else nullptr.
    virtual QWidget *Janela() const = 0;
};

using TProcExecutadaNaThread = std::function<void(const TSetMensagem &)>;
using TProcCallBack = std::function<void(std::exception_ptr)>;

class TAguardeGIFFactory {
public:
    virtual ~TAguardeGIFFactory() = default;

    // Shows the wait window over `target` with the message, blocks `target`, runs `proc` on a worker
    // thread and returns at once. When the thread ends, on the UI thread, the window and the blocker
    // go away and `callback` receives the exception that ended the work (nullptr when none).
    // Without a callback an exception is shown through the dialog service.
    static std::shared_ptr<IAguardeGIFKestrova> ShowAguarde(QWidget *target, const QString &mensagemInicial,
                                                            TProcExecutadaNaThread proc,
                                                            TProcCallBack callback = {});

    // Overridable entry for windows that supply another factory.
    virtual std::shared_ptr<IAguardeGIFKestrova> Mostrar(QWidget *target, const QString &mensagemInicial,
                                                         TProcExecutadaNaThread proc,
                                                         TProcCallBack callback) {
        return ShowAguarde(target, mensagemInicial, std::move(proc), std::move(callback));
    }
    static TAguardeGIFFactory &Padrao();
};

// The text of an exception for the user: the Portuguese message of our errors, what() of others.
QString MensagemDaExcecao(std::exception_ptr e);
