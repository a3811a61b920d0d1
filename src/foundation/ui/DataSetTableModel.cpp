/*
 * Shows a TClientDataSet in a QTableView and writes cell edits back to it. The model caches the
 * counts, field names and column settings but reads values from the dataset on request, so
 * Recarregar and LinhaAlterada must keep the counts in step with the dataset's signals. Ligar puts
 * a model on a grid and creates a TDataSetGridLink, which carries the current record to the grid
 * and the grid's current row back. Dataset records count from 1 and model rows from 0, hence the
 * conversions by one. Edits enter through setData, which posts each cell by itself.
 */
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/data/DataValue.h"

#include "foundation/core/ErrosBanco.h"
#include "foundation/data/ClientDataSet.h"
#include "foundation/ui/Dialogs.h"
#include "platform/ValueText.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

TDataSetTableModel::TDataSetTableModel(TClientDataSet *dataSet, QObject *parent)
    : QAbstractTableModel(parent), m_ds(dataSet) {
    // A null dataset is accepted: nothing is connected and the model stays empty.
    if (m_ds) {
        connect(m_ds, &TClientDataSet::DataChanged, this, &TDataSetTableModel::Recarregar);
        // Only opening and closing matter here: the reload runs when the dataset's active state
        // disagrees with the model having columns, and other state changes are ignored.
        connect(m_ds, &TClientDataSet::StateChanged, this, [this] {
            if (m_ds && m_ds->Active() != (m_colunas > 0))
                Recarregar();
        });
        connect(m_ds, &TClientDataSet::RecordChanged, this, &TDataSetTableModel::LinhaAlterada);
        connect(m_ds, &TClientDataSet::FieldDisplayChanged, this, [this] {
            if (m_colunas > 0)
                emit headerDataChanged(Qt::Horizontal, 0, m_colunas - 1);
        });
        connect(m_ds, &TClientDataSet::FieldVisibilityChanged, this, [this](int campo) {
            if (campo < m_colunas)
                emit ColumnVisibilityChanged(campo);
        });
        connect(m_ds, &TClientDataSet::Scrolled, this,
                [this](int recNo) { emit CurrentRowChanged(recNo - 1); });
    }
    // The dataset may be open already, in which case its rows have to be picked up without waiting
    // for a signal.
    Recarregar();
}

// Brings the cached counts in line with the dataset, with a full reset only when the fields
// differ. A closed dataset counts as zero rows and columns, so closing one that had fields ends in
// a reset.
void TDataSetTableModel::Recarregar() {
    const bool ativo = m_ds && m_ds->Active();
    const int linhas = ativo ? m_ds->RecordCount() : 0;
    const int colunas = ativo ? m_ds->FieldCount() : 0;
    const QStringList nomes = ativo ? m_ds->FieldNames() : QStringList();
    // Names are compared too, because another set of fields can have the same count.
    if (colunas != m_colunas || nomes != m_nomes) {
        // QAbstractItemModel requires the caches to change between the begin and end calls. This
        // path emits no CurrentRowChanged; the grid link takes the current row when it hears
        // modelReset.
        beginResetModel();
        m_linhas = linhas;
        m_colunas = colunas;
        m_nomes = nomes;
        // A dataset closed and opened again (a save reopens it) brings its fields back: their
        // titles, patterns and alignments are kept by field name, so the grid keeps its look.
        m_titulos.clear();
        m_alinhamentos.clear();
        m_formatos.clear();
        // Backgrounds have no copy by field name, so a reset drops them and they have to be set
        // again.
        m_fundos.clear();
        for (int c = 0; c < m_nomes.size(); ++c) {
            const QString nome = m_nomes[c].toUpper();
            if (const auto t = m_titulosPorNome.constFind(nome); t != m_titulosPorNome.cend())
                m_titulos.insert(c, *t);
            if (const auto a = m_alinhamentosPorNome.constFind(nome); a != m_alinhamentosPorNome.cend())
                m_alinhamentos.insert(c, *a);
            if (const auto f = m_formatosPorNome.constFind(nome); f != m_formatosPorNome.cend())
                m_formatos.insert(c, *f);
        }
        endResetModel();
        return;
    }
    // Same fields: only rows come and go, so the grid keeps its column layout (hidden columns,
    // widths) across filters and sorts.
    if (linhas > m_linhas) {
        // Rows are added or removed at the end, whichever record really came or went, and the
        // dataChanged below refreshes the contents. From 10 rows to 12, rows 10 and 11 are
        // inserted; from 10 to 7, rows 7 to 9 are removed and 0 to 6 refreshed.
        beginInsertRows({}, m_linhas, linhas - 1);
        m_linhas = linhas;
        endInsertRows();
    } else if (linhas < m_linhas) {
        beginRemoveRows({}, linhas, m_linhas - 1);
        m_linhas = linhas;
        endRemoveRows();
    }
    if (m_linhas > 0 && m_colunas > 0)
        emit dataChanged(index(0, 0), index(m_linhas - 1, m_colunas - 1));
    // Has to come after the counts are updated, because SeguirDataSet ignores a row that rowCount
    // does not cover.
    emit CurrentRowChanged(CurrentRow());
}

void TDataSetTableModel::LinhaAlterada(int recNo) {
    if (!m_ds || !m_ds->Active())
        return;
    // If the counts moved as well, a one-row update would describe a layout the view does not have
    // yet.
    if (m_ds->RecordCount() != m_linhas || m_ds->FieldCount() != m_colunas) {
        Recarregar();
        return;
    }
    const int row = recNo - 1;
    if (row >= 0 && row < m_linhas && m_colunas > 0)
        emit dataChanged(index(row, 0), index(row, m_colunas - 1));
}

// Gives an empty string for a column out of range or a closed dataset, which OrdenarPorColuna
// relies on to stop.
QString TDataSetTableModel::FieldName(int column) const {
    return m_nomes.value(column);
}

int TDataSetTableModel::ColumnOf(const QString &fieldName) const {
    if (!m_ds || !m_ds->Active())
        return -1;
    return m_ds->FieldIndex(fieldName);
}

// Returns -1 when there is no current record, a value SeguirDataSet skips and CorDaCelula matches
// to no real row.
int TDataSetTableModel::CurrentRow() const {
    if (!m_ds || !m_ds->Active() || m_ds->IsEmpty())
        return -1;
    return m_ds->RecNo() - 1;
}

// A table has no child rows, so a valid parent gets zero, as Qt expects from table models.
int TDataSetTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_linhas;
}

int TDataSetTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_colunas;
}

QString TDataSetTableModel::TextoExibicao(const QVariant &value, int fieldType) {
    Q_UNUSED(fieldType);
    // the grid shows a field as the dataset reads it as text
    return TDataValue::ToText(value);
}

// The function is kept under the upper-case field name, so it can be set before the dataset opens
// and it survives resets. An empty function removes it, and the cells are refreshed only if there
// was one.
void TDataSetTableModel::SetTextoCampo(const QString &campo, TTextoCampo texto) {
    if (texto)
        m_textosPorNome.insert(campo.toUpper(), std::move(texto));
    else if (!m_textosPorNome.remove(campo.toUpper()))
        return; // it showed its values already
    const int c = ColumnOf(campo);
    if (c >= 0 && m_linhas > 0)
        emit dataChanged(index(0, c), index(m_linhas - 1, c), {Qt::DisplayRole, Qt::ToolTipRole});
}

QVariant TDataSetTableModel::data(const QModelIndex &index, int role) const {
    // Tested against the cached counts, which are the ones the view was last told about.
    if (!m_ds || !index.isValid() || index.row() >= m_linhas || index.column() >= m_colunas)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole: {
        // RowValue takes a row id, not a position in the view, so the position is translated
        // first.
        const int rowId = m_ds->ViewRowId(index.row());
        const QVariant v = m_ds->RowValue(rowId, index.column());
        if (role == Qt::EditRole)
            return v;
        QString texto;
        const auto formato = m_formatos.constFind(index.column());
        // A column pattern wins over a text function, which wins over the plain text. Null values
        // skip the pattern, so a text function can still supply something for them.
        if (formato != m_formatos.cend() && !v.isNull() && v.isValid()) {
            // an amount shown as the totals show it, exactly
            const Currency c = v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>()
                               : v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float
                                   ? Currency::FromDouble(v.toDouble())
                                   : Currency::FromInt(v.toLongLong());
            texto = FormatCurr(*formato, c);
        } else if (const auto t = m_textosPorNome.constFind(m_nomes.value(index.column()).toUpper());
                   t != m_textosPorNome.cend()) {
            texto = (*t)(v);
        } else {
            texto = TextoExibicao(v, int(m_ds->FieldDefs().value(index.column()).DataType));
        }
        // the whole value, also when the column is too narrow and the cell elides it
        if (role == Qt::ToolTipRole)
            return texto.isEmpty() ? QVariant() : QVariant(texto);
        return texto;
    }
    case Qt::TextAlignmentRole: {
        // An alignment set on the column replaces the field's own. Without one, only the field's
        // horizontal part is used, left if it has none, and vertical centring is added.
        if (m_alinhamentos.contains(index.column()))
            return m_alinhamentos.value(index.column());
        Qt::Alignment h = m_ds->Fields(index.column()).Alignment() & Qt::AlignHorizontal_Mask;
        if (!h)
            h = Qt::AlignLeft;
        return int(h | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole: {
        const auto fundo = m_fundos.constFind(index.column());
        return fundo != m_fundos.cend() ? QVariant(*fundo) : QVariant();
    }
    default:
        return {};
    }
}

// Places the dataset on the edited row, changes one field and posts. A read-only or out-of-range
// cell returns false with no message, before the dataset is touched.
bool TDataSetTableModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::EditRole || !m_ds || m_readOnly || !index.isValid() || index.row() >= m_linhas ||
        index.column() >= m_colunas || m_ds->Fields(index.column()).ReadOnly())
        return false;
    TClientDataSet &ds = *m_ds;
    try {
        ds.CheckBrowseMode();
        // Edit acts on the current record, so the move to the clicked row must come first; row 4
        // is record 5.
        ds.SetRecNo(index.row() + 1);
        ds.Edit();
        TField f = ds.Fields(index.column());
        // Text typed in a cell is read with the system's rules (decimal comma, dd/mm/yyyy).
        if (value.typeId() == QMetaType::QString && f.DataType() != TFieldType::ftString &&
            f.DataType() != TFieldType::ftFixedChar && f.DataType() != TFieldType::ftMemo) {
            // A text the column cannot take is told by the title the user sees over the cell, and the
            // row keeps its stored value.
            QVariant lido;
            // Convert serves only as a test: its result is dropped, and SetAsString below does the
            // assignment.
            if (!TDataValue::Convert(value.toString(), f.DataType(), lido)) {
                // Undoes the Edit above, so the dataset is not left in edit state behind the
                // message.
                ds.Cancel();
                TDialogsFactory::Error(
                    QStringLiteral("'%1' não é um valor válido para a coluna \"%2\".")
                        .arg(value.toString().trimmed(),
                             headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString()));
                return false;
            }
            f.SetAsString(value.toString());
        } else
            f.SetValue(value);
        ds.Post();
    } catch (const EZuvError &e) {
        // The failure may have come before Edit took effect, when there is nothing to cancel.
        if (ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert)
            ds.Cancel();
        // A silent abort (a check that already told the user) shows nothing more; a database text
        // is shown in Portuguese.
        if (const QString texto = TfrmAppException::TextoErro(e); !texto.isEmpty())
            TDialogsFactory::Error(texto);
        return false;
    }
    // Refreshes the whole row, so other fields changed while posting show up too.
    LinhaAlterada(index.row() + 1);
    return true;
}

QVariant TDataSetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row titles are the record numbers from 1 and do not touch the dataset.
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole)
            return section + 1;
        return {};
    }
    if (!m_ds || section < 0 || section >= m_colunas)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // A title given through setHeaderData hides the field's own DisplayLabel.
        if (m_titulos.contains(section))
            return m_titulos.value(section);
        return m_ds->Fields(section).DisplayLabel();
    case FieldNameRole:
        return FieldName(section);
    case ColumnAlignmentRole:
        return data(index(0, section), Qt::TextAlignmentRole);
    case ColumnFormatRole:
        return m_formatos.value(section);
    case ColumnBackgroundRole:
        return m_fundos.contains(section) ? QVariant(m_fundos.value(section)) : QVariant();
    default:
        return {};
    }
}

// Titles, patterns and alignments are stored twice: by section for use now, and by upper-case
// field name so that Recarregar can restore them. The section must exist, so nothing can be set
// while the dataset is closed and the model has no columns.
bool TDataSetTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                       int role) {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_colunas)
        return false;
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        m_titulos.insert(section, value.toString());
        m_titulosPorNome.insert(m_nomes.value(section).toUpper(), value.toString());
        emit headerDataChanged(orientation, section, section);
        return true;
    }
    if (role == ColumnFormatRole) {
        // An empty pattern clears both entries, and the column goes back to its text function or
        // plain text.
        if (value.toString().isEmpty()) {
            m_formatos.remove(section);
            m_formatosPorNome.remove(m_nomes.value(section).toUpper());
        } else {
            m_formatos.insert(section, value.toString());
            m_formatosPorNome.insert(m_nomes.value(section).toUpper(), value.toString());
        }
        if (m_linhas > 0)
            emit dataChanged(index(0, section), index(m_linhas - 1, section), {Qt::DisplayRole});
        return true;
    }
    if (role == ColumnAlignmentRole) {
        m_alinhamentos.insert(section, value.toInt() | Qt::AlignVCenter);
        m_alinhamentosPorNome.insert(m_nomes.value(section).toUpper(), value.toInt() | Qt::AlignVCenter);
        if (m_linhas > 0)
            emit dataChanged(index(0, section), index(m_linhas - 1, section), {Qt::TextAlignmentRole});
        return true;
    }
    if (role == ColumnBackgroundRole) {
        m_fundos.insert(section, value.value<QColor>());
        if (m_linhas > 0)
            emit dataChanged(index(0, section), index(m_linhas - 1, section), {Qt::BackgroundRole});
        return true;
    }
    return false;
}

Qt::ItemFlags TDataSetTableModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Uses the same read-only tests as setData, so the view opens no editor on a cell that would
    // be refused for that reason.
    if (!m_readOnly && m_ds && index.column() < m_colunas && !m_ds->Fields(index.column()).ReadOnly())
        f |= Qt::ItemIsEditable;
    return f;
}

namespace {

// Keeps the grid's current row and the dataset's current record in step.
class TDataSetGridLink : public QObject {
public:
    // The grid owns the link. Its model must be set before this runs, because the selection model
    // connected below is the one that setModel creates.
    TDataSetGridLink(QTableView *grid, TDataSetTableModel *model)
        : QObject(grid), m_grid(grid), m_model(model) {
        connect(model, &TDataSetTableModel::CurrentRowChanged, this, &TDataSetGridLink::SeguirDataSet);
        // Visibility is applied first because SeguirDataSet looks for a column that is shown.
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            AplicarVisibilidade();
            SeguirDataSet(m_model->CurrentRow());
        });
        // a field shown or hidden after the rows came (only that column: the others keep what the
        // window set)
        connect(model, &TDataSetTableModel::ColumnVisibilityChanged, this, [this](int c) {
            if (TClientDataSet *ds = m_model->DataSet(); ds && ds->Active() && c < m_model->columnCount())
                m_grid->setColumnHidden(c, !ds->Fields(c).Visible());
        });
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &cur) { SeguirGrid(cur.row()); });
        AplicarVisibilidade();
        SeguirDataSet(model->CurrentRow());
    }

private:
    // Fields marked invisible get no column, as in the old data grids; a model told which columns
    // to show shows only those, also after the dataset was opened again.
    void AplicarVisibilidade() {
        TClientDataSet *ds = m_model->DataSet();
        if (!ds || !ds->Active())
            return;
        // A list of columns replaces the fields' Visible flags instead of combining with them: a
        // listed field is shown even when marked invisible.
        const QStringList &somente = m_model->ColunasVisiveis();
        for (int c = 0; c < m_model->columnCount(); ++c)
            m_grid->setColumnHidden(c, somente.isEmpty()
                                           ? !ds->Fields(c).Visible()
                                           : !somente.contains(m_model->FieldName(c), Qt::CaseInsensitive));
    }
    void SeguirDataSet(int row) {
        if (m_ocupado || row < 0 || row >= m_model->rowCount())
            return;
        m_ocupado = true;
        const QModelIndex atual = m_grid->currentIndex();
        // Keeps the column the user was in, if any. With no current cell and columns 0 and 1
        // hidden, the loop below stops at 2; its bound ends the search at the last column when all
        // are hidden.
        int col = atual.isValid() ? atual.column() : 0;
        // Start on the first column the grid shows.
        while (col < m_model->columnCount() - 1 && m_grid->isColumnHidden(col))
            ++col;
        if (atual.row() != row)
            m_grid->setCurrentIndex(m_model->index(row, col));
        m_ocupado = false;
    }
    void SeguirGrid(int row) {
        TClientDataSet *ds = m_model->DataSet();
        // An invalid index has row -1, so clearing the current cell leaves the dataset where it
        // is. A row that is already the current record is skipped too, which avoids a needless
        // CheckBrowseMode.
        if (m_ocupado || !ds || !ds->Active() || row < 0 || row == ds->RecNo() - 1)
            return;
        m_ocupado = true;
        try {
            ds->CheckBrowseMode();
            ds->SetRecNo(row + 1);
        } catch (const EZuvError &e) {
            if (const QString texto = TfrmAppException::TextoErro(e); !texto.isEmpty())
                TDialogsFactory::Error(texto);
        }
        // Reached after a caught error as well; if the flag stayed set, neither side would follow
        // the other again.
        m_ocupado = false;
    }

    QTableView *m_grid;
    TDataSetTableModel *m_model;
    // Breaks the loop between the two directions. Moving the grid fires currentRowChanged, which
    // would call SeguirGrid, and moving the record can fire Scrolled, which would come back to
    // SeguirDataSet; while one side leads, the other returns at once.
    bool m_ocupado = false;
};

} // namespace

TDataSetTableModel *TDataSetTableModel::Ligar(QTableView *grid, TClientDataSet *dataSet) {
    return Ligar(grid, new TDataSetTableModel(dataSet, grid));
}

TDataSetTableModel *TDataSetTableModel::Ligar(QTableView *grid, TDataSetTableModel *model) {
    // setModel takes no ownership, so the model is made a child of the grid and is deleted with
    // it.
    model->setParent(grid);
    grid->setModel(model);
    // No pointer is kept: the link is a child of the grid and works through signals alone. Each
    // call adds another link, so a grid and model should be joined once.
    new TDataSetGridLink(grid, model);
    return model;
}

void TDataSetTableModel::MostrarSomente(QTableView *grid, const QStringList &campos) {
    // Stored before the null check, so a list given without a grid is still remembered.
    m_visiveis = campos;
    if (!grid)
        return;
    for (int c = 0; c < m_colunas; ++c)
        grid->setColumnHidden(c, !campos.contains(FieldName(c), Qt::CaseInsensitive));
}

// Moves only the header sections; model column numbers stay the same. With fields A, B, C and the
// list C, A, section C moves from 2 to 0, A is then already at 1, and the grid reads C, A, B.
void TDataSetTableModel::OrdenarColunas(QTableView *grid, const QStringList &campos) const {
    if (!grid)
        return;
    QHeaderView *h = grid->horizontalHeader();
    int posicao = 0;
    for (const QString &campo : campos) {
        const int c = ColumnOf(campo);
        // An unknown name takes up no position, so the fields after it close the gap.
        if (c < 0)
            continue;
        if (h->visualIndex(c) != posicao)
            h->moveSection(h->visualIndex(c), posicao);
        ++posicao;
    }
}

// Gives null for a null grid, a grid without a model and one with another kind of model, a proxy
// included, so callers must test the result.
TDataSetTableModel *TDataSetTableModel::DoGrid(const QTableView *grid) {
    return grid ? qobject_cast<TDataSetTableModel *>(grid->model()) : nullptr;
}
