#include "foundation/ui/Aplicacao.h"

#include "foundation/core/ErrosBanco.h"

#include <exception>

TAplicacaoZUVGO::TAplicacaoZUVGO(int &argc, char **argv) : QApplication(argc, argv) {}

bool TAplicacaoZUVGO::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Qt cannot carry an exception through its own code: the event ends here, as handled, and the
        // user reads why the action stopped (a lost connection is opened again first).
        TfrmAppException::AppException(std::current_exception());
        return true;
    }
}
