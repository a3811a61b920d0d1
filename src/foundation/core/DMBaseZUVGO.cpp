/*
 * Sets up and tears down what a data module owns: the event bus and grid table are made at
 * construction and released at destruction, while the parameters appear on first request.
 */
#include "foundation/core/DMBaseZUVGO.h"

TDMBaseZUVGO::TDMBaseZUVGO(QObject *parent) : QObject(parent) {
    DataModuleCreate();
}

TDMBaseZUVGO::~TDMBaseZUVGO() {
    DataModuleDestroy();
}

void TDMBaseZUVGO::DataModuleCreate() {
    CriarEventos();
    m_grids = std::make_unique<QHash<QString, std::shared_ptr<IGridConfig>>>();
    // Still null while the constructor runs, so only a later call finds parameters to clear.
    if (m_parametros)
        m_parametros->Clear();
}

void TDMBaseZUVGO::DataModuleDestroy() {
    LiberarEventos();
    m_grids.reset();
}

std::shared_ptr<IParametros> TDMBaseZUVGO::Parametros() {
    if (!m_parametros)
        m_parametros = TParametros::New();
    return m_parametros;
}

QString TDMBaseZUVGO::ProximaLegenda(int &contador, const QString &texto) {
    ++contador;
    return QString::number(contador) + QStringLiteral(" - ") + texto;
}

void TDMBaseZUVGO::AddGridConfig(const QString &nome, std::shared_ptr<IGridConfig> config) {
    if (!m_grids)
        m_grids = std::make_unique<QHash<QString, std::shared_ptr<IGridConfig>>>();
    m_grids->insert(nome.trimmed().toLower(), std::move(config));
}

std::shared_ptr<IGridConfig> TDMBaseZUVGO::GetGridConfig(const QString &nome) const {
    if (!m_grids)
        return nullptr;
    // Normalised as in AddGridConfig, so " Clientes " finds "clientes"; an unknown name gives a
    // null pointer.
    return m_grids->value(nome.trimmed().toLower());
}
