#pragma once
// Applies a grid column configuration (foundation/core/GridConfig.h) to a grid.
#include "foundation/core/GridConfig.h"

class QTableView;

class IGridConfigConfigurador {
public:
    virtual ~IGridConfigConfigurador() = default;
    // Applies title, visibility, width and alignment per column; nothing without a grid, a
    // configuration or grid columns.
    virtual void Configurar(QTableView *grid, const std::shared_ptr<IGridConfig> &config) = 0;
};
