/*
 * Sorts a grid through the dataset behind its table model. Every entry that sorts or indexes first
 * resolves that dataset and raises an error when there is none, which the title-click handler
 * turns into a dialog.
 */
#include "registers/ui/GridVclUtils.h"

#include "foundation/core/Dialogs.h"
#include "foundation/ui/ConfiguraVisual.h"
#include "foundation/ui/DataSetTableModel.h"

#include <QHeaderView>

namespace {

TClientDataSet &DataSetDoGrid(QTableView *grid) {
    auto *m = grid ? TDataSetTableModel::DoGrid(grid) : nullptr;
    if (!m || !m->DataSet())
        throw EArgumentException(QStringLiteral("DataSource ou DataSet não foram definidos."));
    return *m->DataSet();
}

} // namespace

void TGridVclUtils::OrdenarGrid(QTableView *grid, int coluna) {
    TClientDataSet &ds = DataSetDoGrid(grid);
    TConfiguraVisual::OrdenarPorColuna(grid, coluna);
    if (ds.Active())
        ds.First();
}

void TGridVclUtils::IndexarGrid(QTableView *grid) {
    TClientDataSetUtils::IndexarClientDataSet(DataSetDoGrid(grid));
}

void TGridVclUtils::LigarOrdenacao(QTableView *grid) {
    grid->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, grid, [grid](int coluna) {
        // Qt does not support exceptions escaping from a slot, so they are caught here. Passing
        // the grid as context ends the connection with it.
        try {
            OrdenarGrid(grid, coluna);
        } catch (const EZuvError &e) {
            TDialogsFactory::Error(e.Message());
        }
    });
}
