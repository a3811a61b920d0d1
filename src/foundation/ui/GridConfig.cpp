/*
 * Applies a column configuration to a grid, matching each model column to its entry by field name.
 * Only the settings an entry holds are applied, and the rest of the column stays as it was. Title
 * and alignment go into the model through its header data, while visibility and width are set on
 * the grid itself.
 */
#include "foundation/ui/GridConfig.h"

#include "foundation/ui/DataSetTableModel.h"

#include <QHeaderView>
#include <QTableView>

namespace {

Qt::Alignment Alinhamento(TAlinhamentoColuna a) {
    switch (a) {
    case TAlinhamentoColuna::taDireita:
        return Qt::AlignRight;
    case TAlinhamentoColuna::taCentro:
        return Qt::AlignHCenter;
    case TAlinhamentoColuna::taEsquerda:
        break;
    }
    return Qt::AlignLeft;
}

class TConfiguradorVclDBGrid final : public IGridConfigConfigurador {
public:
    void Configurar(QTableView *grid, const std::shared_ptr<IGridConfig> &config) override {
        if (!grid || !config || !grid->model())
            return;
        QAbstractItemModel *m = grid->model();
        for (int c = 0; c < m->columnCount(); ++c) {
            QString nome = m->headerData(c, Qt::Horizontal, TDataSetTableModel::FieldNameRole).toString();
            // A model that gives no field name is matched by its column title, read here before
            // the configured title replaces it.
            if (nome.isEmpty())
                nome = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            const auto col = config->Coluna(nome);
            if (!col)
                continue;
            if (col->Titulo)
                m->setHeaderData(c, Qt::Horizontal, *col->Titulo, Qt::DisplayRole);
            if (col->Visivel)
                grid->setColumnHidden(c, !*col->Visivel);
            if (col->Alinhamento)
                m->setHeaderData(c, Qt::Horizontal, int(Alinhamento(*col->Alinhamento)),
                                 TDataSetTableModel::ColumnAlignmentRole);
            // A width of 0 or less means fitting the contents. This comes after the title is set
            // because the fit also measures the header.
            if (col->Largura) {
                if (*col->Largura > 0)
                    grid->setColumnWidth(c, *col->Largura);
                else
                    grid->resizeColumnToContents(c);
            }
        }
    }
};

} // namespace

std::shared_ptr<IGridConfigConfigurador> TGridConfigFactory::ConfiguradorVclDBGrid() {
    return std::make_shared<TConfiguradorVclDBGrid>();
}
