#pragma once
// Base of the newer data modules: the event bus, named grid configurations, parameters, method
// results and the searches (their windows come from the window layer, foundation/core/Pesquisa.h).
//
// The constructor runs DataModuleCreate (a descendant's constructor runs after it) and the
// destructor DataModuleDestroy last.
#include "foundation/core/EventBus.h"
#include "foundation/core/GridConfig.h"
#include "foundation/core/Parametros.h"
#include "foundation/core/Pesquisa.h"
#include "foundation/core/RespostaMetodo.h"

#include <QHash>
#include <QObject>
#include <memory>

class TDMBaseZUVGO : public QObject, public TEventTriggerBase {
    Q_OBJECT
public:
    explicit TDMBaseZUVGO(QObject *parent = nullptr);
    ~TDMBaseZUVGO() override;

    std::shared_ptr<IParametros> Parametros();
    std::shared_ptr<IRespostaMetodo> NovaRespostaMetodo() const { return TRespostaMetodo::New(); }
    // Increments the counter and returns "<counter> - <texto>".
    static QString ProximaLegenda(int &contador, const QString &texto);

    // Stored under the trimmed, lower-cased name, replacing an earlier one.
    void AddGridConfig(const QString &nome, std::shared_ptr<IGridConfig> config);
    std::shared_ptr<IGridConfig> GetGridConfig(const QString &nome) const; // nullptr when none
    static TGridConfigFactory GetGridConfigFactory() { return {}; }
    static TPesquisaFactory Pesquisa() { return {}; }

protected:
    void DataModuleCreate();
    void DataModuleDestroy();

private:
    std::unique_ptr<QHash<QString, std::shared_ptr<IGridConfig>>> m_grids;
    std::shared_ptr<IParametros> m_parametros;
};
