/*
 * Puts caller-supplied procedures in front of a widget's own event handling, using this object as
 * the Qt event filter. A table keyed by widget address holds the current and the previous
 * procedure, and each filtered event is looked up there and given to the current one.
 */
#include "foundation/ui/WindowProcs.h"

#include <QEvent>
#include <QWidget>

TWindowProcs::TWindowProcs(QObject *parent) : QObject(parent) {}

TWindowProcs::~TWindowProcs() {
    for (auto &e : m_entradas)
        if (e.Control)
            e.Control->removeEventFilter(this);
}

IWindowProcs &TWindowProcs::Substituir(QWidget *control, TWindowProc procAlterada) {
    if (!control)
        return *this;
    auto it = m_entradas.find(control);
    if (it == m_entradas.end()) {
        TEntrada e;
        e.Control = control;
        // The control's own handling: let the event through.
        e.Original = [](QObject *, QEvent *) { return false; };
        e.Atual = std::move(procAlterada);
        m_entradas.insert(control, std::move(e));
        control->installEventFilter(this);
        // The key is a bare address that a later widget may reuse, so the entry must go when this
        // one is destroyed.
        connect(control, &QObject::destroyed, this, [this, control] { m_entradas.remove(control); });
    } else {
        // A second replacement chains onto the first.
        it->Original = it->Atual;
        it->Atual = std::move(procAlterada);
    }
    return *this;
}

bool TWindowProcs::GetProcOriginal(QWidget *control, TWindowProc &proc) const {
    const auto it = m_entradas.constFind(control);
    if (it == m_entradas.constEnd()) {
        proc = nullptr;
        return false;
    }
    proc = it->Original;
    return true;
}

// Drops the whole chain, not just the last replacement: after A and then B, the control's own
// handling returns, not A.
void TWindowProcs::Restaurar(QWidget *control) {
    if (m_entradas.remove(control) && control)
        control->removeEventFilter(this);
}

bool TWindowProcs::eventFilter(QObject *watched, QEvent *event) {
    const auto it = m_entradas.constFind(watched);
    if (it == m_entradas.constEnd() || !it->Atual)
        return false;
    const TWindowProc proc = it->Atual; // the procedure may substitute or restore while it runs
    return proc(watched, event);
}
