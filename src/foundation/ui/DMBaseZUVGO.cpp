/*
 * Base data module holding a parameter object, an event bus and a table of grid configurations by
 * name. The bus and the table live from DataModuleCreate to DataModuleDestroy, and the methods
 * cope with their absence.
 */
#include "foundation/ui/DMBaseZUVGO.h"

TDMBaseZUVGO::TDMBaseZUVGO(QObject *parent) : QObject(parent)
{
    // Runs this class's version, since a derived part does not exist yet during construction.
    DataModuleCreate();
}

TDMBaseZUVGO::~TDMBaseZUVGO()
{
    DataModuleDestroy();
}

void TDMBaseZUVGO::DataModuleCreate()
{
    m_eventos = std::make_unique<TEventBus>();
    m_grids = std::make_unique<QHash<QString, std::shared_ptr<IGridConfig>>>();
    // Emptied, not replaced, so whoever already holds the shared object sees it cleared.
    if (m_parametros)
        m_parametros->Clear();
}

void TDMBaseZUVGO::DataModuleDestroy()
{
    m_eventos.reset();
    m_grids.reset();
}

std::shared_ptr<IParametros> TDMBaseZUVGO::Parametros()
{
    if (!m_parametros)
        m_parametros = TParametros::New();
    return m_parametros;
}

// The caller's counter is raised first: from 0, the text "Nome" gives "1 - Nome".
QString TDMBaseZUVGO::ProximaLegenda(int &contador, const QString &texto)
{
    ++contador;
    return QString::number(contador) + QStringLiteral(" - ") + texto;
}

void TDMBaseZUVGO::AddGridConfig(const QString &nome, std::shared_ptr<IGridConfig> config)
{
    if (!m_grids)
        m_grids = std::make_unique<QHash<QString, std::shared_ptr<IGridConfig>>>();
    // " Clientes " and "clientes" are one key, and adding it again replaces the earlier
    // configuration.
    m_grids->insert(nome.trimmed().toLower(), std::move(config));
}

std::shared_ptr<IGridConfig> TDMBaseZUVGO::GetGridConfig(const QString &nome) const
{
    if (!m_grids)
        return nullptr;
    return m_grids->value(nome.trimmed().toLower());
}

IEventTrigger &TDMBaseZUVGO::AddEventListener(const QString &eventName, IEventListener *listener,
                                              TProcEvento procEvent)
{
    if (!m_eventos)
        m_eventos = std::make_unique<TEventBus>();
    m_eventos->AddEventListener(eventName, listener, std::move(procEvent));
    return *this;
}

IEventTrigger &TDMBaseZUVGO::RemoveEventListener(const QString &eventName, IEventListener *listener)
{
    if (m_eventos)
        m_eventos->RemoveEventListener(eventName, listener);
    return *this;
}

IEventTrigger &TDMBaseZUVGO::RemoveEventListener(IEventListener *listener)
{
    if (m_eventos)
        m_eventos->RemoveEventListener(listener);
    return *this;
}

void TDMBaseZUVGO::DispararEvento(const QString &evento, const QVariant &argumento)
{
    // Without a bus the event is dropped silently.
    if (m_eventos)
        m_eventos->DispararEvento(evento, argumento);
}
