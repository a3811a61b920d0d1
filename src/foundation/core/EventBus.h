#pragma once
// The named-event bus of the base windows and data modules: listeners registered under an event
// name (trimmed, lower-cased) are called in registration order when the event fires.
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class IEventListener {
public:
    virtual ~IEventListener() = default;
    // Called for an event registered without a procedure of its own.
    virtual void ProcessarEvento(const QString &evento, const QVariant &argumento) = 0;
};

using TProcEvento = std::function<void(const QVariant &argumento)>;

class IEventTrigger {
public:
    virtual ~IEventTrigger() = default;
    // Listeners are not owned: a listener removes itself before it goes away.
    // Registering the same listener again under an event replaces its procedure, keeping its place.
    virtual IEventTrigger &AddEventListener(const QString &eventName, IEventListener *listener,
                                            TProcEvento procEvent = {}) = 0;
    virtual IEventTrigger &RemoveEventListener(const QString &eventName, IEventListener *listener) = 0;
    // Removes the listener from every event.
    virtual IEventTrigger &RemoveEventListener(IEventListener *listener) = 0;
    virtual void DispararEvento(const QString &evento, const QVariant &argumento = {}) = 0;
};

class TEventBus final : public IEventTrigger {
public:
    IEventTrigger &AddEventListener(const QString &eventName, IEventListener *listener,
                                    TProcEvento procEvent = {}) override;
    IEventTrigger &RemoveEventListener(const QString &eventName, IEventListener *listener) override;
    IEventTrigger &RemoveEventListener(IEventListener *listener) override;
    void DispararEvento(const QString &evento, const QVariant &argumento = {}) override;
    int Count(const QString &eventName) const;
    void Clear() { m_eventos.clear(); }

private:
    struct TRegistro {
        IEventListener *Listener;
        TProcEvento Proc;
    };
    static QString Chave(const QString &nome) { return nome.trimmed().toLower(); }
    QList<QPair<QString, QList<TRegistro>>> m_eventos;
    QList<TRegistro> *Lista(const QString &chave);
};

// IEventTrigger over a bus of its own, shared by the base windows and data modules. Adding a listener
// creates the bus when there is none; removing and firing without one do nothing.
class TEventTriggerBase : public IEventTrigger {
public:
    IEventTrigger &AddEventListener(const QString &eventName, IEventListener *listener,
                                    TProcEvento procEvent = {}) override;
    IEventTrigger &RemoveEventListener(const QString &eventName, IEventListener *listener) override;
    IEventTrigger &RemoveEventListener(IEventListener *listener) override;
    void DispararEvento(const QString &evento, const QVariant &argumento = {}) override;

protected:
    void CriarEventos() { m_eventos = std::make_unique<TEventBus>(); }
    void LiberarEventos() { m_eventos.reset(); }

private:
    std::unique_ptr<TEventBus> m_eventos;
};
