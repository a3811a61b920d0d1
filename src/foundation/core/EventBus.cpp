/*
 * Keeps a list of event names, each with its listeners in registration order, and fires an event
 * by walking a copy of that list. Names are normalised before every lookup, so " Salvar " and
 * "salvar" are the same event. TEventTriggerBase forwards to a bus it creates when the first
 * listener is added.
 */
#include "foundation/core/EventBus.h"

#include <algorithm>

// The pointer leads into m_eventos, so appending an event name may invalidate it; look it up again
// afterwards.
QList<TEventBus::TRegistro> *TEventBus::Lista(const QString &chave) {
    for (auto &e : m_eventos)
        if (e.first == chave)
            return &e.second;
    return nullptr;
}

IEventTrigger &TEventBus::AddEventListener(const QString &eventName, IEventListener *listener,
                                           TProcEvento procEvent) {
    if (!listener)
        return *this;
    const QString chave = Chave(eventName);
    QList<TRegistro> *lista = Lista(chave);
    if (!lista) {
        m_eventos.append({chave, {}});
        lista = &m_eventos.last().second;
    }
    for (auto &r : *lista) {
        if (r.Listener == listener) {
            r.Proc = std::move(procEvent);
            return *this;
        }
    }
    lista->append({listener, std::move(procEvent)});
    return *this;
}

IEventTrigger &TEventBus::RemoveEventListener(const QString &eventName, IEventListener *listener) {
    // The name stays in place with an empty list, so Count gives 0.
    if (QList<TRegistro> *lista = Lista(Chave(eventName)))
        lista->removeIf([listener](const TRegistro &r) { return r.Listener == listener; });
    return *this;
}

IEventTrigger &TEventBus::RemoveEventListener(IEventListener *listener) {
    for (auto &e : m_eventos)
        e.second.removeIf([listener](const TRegistro &r) { return r.Listener == listener; });
    return *this;
}

void TEventBus::DispararEvento(const QString &evento, const QVariant &argumento) {
    const QString chave = Chave(evento);
    QList<TRegistro> *lista = Lista(chave);
    if (!lista)
        return;
    // A copy: a listener may add or remove listeners while the event runs.
    const QList<TRegistro> copia = *lista;
    // The list is looked up again on each turn because a listener may have changed m_eventos.
    // Listeners added meanwhile wait for the next firing, and a procedure replaced meanwhile still
    // runs in its old form this time.
    for (const TRegistro &r : copia) {
        // Skip listeners removed by an earlier one.
        QList<TRegistro> *atual = Lista(chave);
        if (!atual || std::none_of(atual->cbegin(), atual->cend(),
                                   [&r](const TRegistro &x) { return x.Listener == r.Listener; }))
            continue;
        // Without a procedure, the listener receives the normalised name, not the caller's
        // spelling.
        if (r.Proc)
            r.Proc(argumento);
        else
            r.Listener->ProcessarEvento(chave, argumento);
    }
}

int TEventBus::Count(const QString &eventName) const {
    for (const auto &e : m_eventos)
        if (e.first == Chave(eventName))
            return int(e.second.size());
    return 0;
}

IEventTrigger &TEventTriggerBase::AddEventListener(const QString &eventName, IEventListener *listener,
                                                   TProcEvento procEvent) {
    if (!m_eventos)
        m_eventos = std::make_unique<TEventBus>();
    m_eventos->AddEventListener(eventName, listener, std::move(procEvent));
    // Returns this object rather than the inner bus, so chained calls keep going through the
    // wrapper.
    return *this;
}

IEventTrigger &TEventTriggerBase::RemoveEventListener(const QString &eventName, IEventListener *listener) {
    if (m_eventos)
        m_eventos->RemoveEventListener(eventName, listener);
    return *this;
}

IEventTrigger &TEventTriggerBase::RemoveEventListener(IEventListener *listener) {
    if (m_eventos)
        m_eventos->RemoveEventListener(listener);
    return *this;
}

void TEventTriggerBase::DispararEvento(const QString &evento, const QVariant &argumento) {
    if (m_eventos)
        m_eventos->DispararEvento(evento, argumento);
}
