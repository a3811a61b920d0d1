/*
 * Gives grids their shared look and paints their cells. ConfigurarGrid sets fonts, header style
 * and an option mask on a QTableView, then installs a TZebraDelegate, whose paint goes through
 * ZebrarGrid, CorDaCelula and PintarCelula. ConfigurarAutomatico runs the same setup on the grids
 * of a window that have not had it yet. Sorting is separate: HabilitarOrdenacao ties title clicks
 * to OrdenarPorColuna, which switches the dataset's index. What has been done to a grid is
 * recorded on the grid itself, in the properties zuvVisualConfigurado and zuvOrdenacao.
 */
#include "foundation/ui/ConfiguraVisual.h"

#include "foundation/data/ClientDataSet.h"
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/ui/Dialogs.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

// The grid is also the QObject parent, so it deletes the delegate, and m_grid needs no cleanup
// here.
TZebraDelegate::TZebraDelegate(QTableView *grid, bool desenharTexto)
    : QStyledItemDelegate(grid), m_grid(grid), m_texto(desenharTexto) {}

// The base class paint is not called, so the style adds no selection highlight, focus frame, icon
// or check box of its own.
void TZebraDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const {
    TConfiguraVisual::ZebrarGrid(m_grid, painter, option, index, m_texto);
}

TConfiguraVisual::TConfiguraVisual(QObject *parent) : QObject(parent) {}

// Later rules override earlier ones: zebra stripe, then current row, then selection or focus. Row
// 0 is record 1, which is odd, so it starts white; row 1 is record 2 and starts grey.
QColor TConfiguraVisual::CorDaCelula(const QTableView *grid, const QModelIndex &index, QStyle::State state) {
    const int row = index.row();
    QColor cor = (row + 1) % 2 == 1 ? CorLinhaImpar() : CorLinhaPar();
    int atual = -1;
    // With a dataset model the dataset's record decides the current row; other models fall back to
    // the view's current index. With a null grid atual stays -1, which matches no real row.
    if (auto *m = TDataSetTableModel::DoGrid(grid))
        atual = m->CurrentRow();
    else if (grid)
        atual = grid->currentIndex().row();
    if (row == atual)
        cor = CorLinhaAtual();
    if (state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
        // With whole-row selection the selected row takes the current row's colour.
        const bool linhaInteira = grid && grid->selectionBehavior() == QAbstractItemView::SelectRows;
        cor = linhaInteira ? CorLinhaAtual() : CorCelulaSelecionada();
    }
    return cor;
}

void TConfiguraVisual::ZebrarGrid(const QTableView *grid, QPainter *painter,
                                  const QStyleOptionViewItem &option, const QModelIndex &index,
                                  bool setDefaultDrawCell) {
    PintarCelula(painter, option, index, CorDaCelula(grid, index, option.state), setDefaultDrawCell);
}

void TConfiguraVisual::PintarCelula(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index, const QColor &fundo, bool desenharTexto) {
    painter->save();
    painter->fillRect(option.rect, fundo);
    painter->restore();
    if (desenharTexto)
        EscreverTextoCelula(painter, option, index, index.data(Qt::DisplayRole).toString(), option.font, Qt::black);
}

void TConfiguraVisual::EscreverTextoCelula(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index, const QString &texto, const QFont &fonte,
                                           const QColor &cor, int alinhamento) {
    painter->save();
    const QVariant al = index.data(Qt::TextAlignmentRole);
    painter->setFont(fonte);
    painter->setPen(cor);
    // A cell 100 pixels wide leaves 94 for the text, and elidedText gets that same width so the
    // cut matches the drawn area.
    const QRect r = option.rect.adjusted(3, 0, -3, 0);
    painter->drawText(r, al.isValid() ? al.toInt() : alinhamento,
                      QFontMetrics(fonte).elidedText(texto, Qt::ElideRight, r.width()));
    painter->restore();
}

// Reads back from the live grid what AplicarOpcoes sets. Qt has one switch for grid lines, so both
// line bits come back together, and dgAlwaysShowSelection is never reported.
TGridOptions TConfiguraVisual::OpcoesDoGrid(const QTableView *grid) {
    TGridOptions o = 0;
    if (grid->editTriggers() != QAbstractItemView::NoEditTriggers)
        o |= dgEditing;
    if (!grid->horizontalHeader()->isHidden())
        o |= dgTitles;
    if (!grid->verticalHeader()->isHidden())
        o |= dgIndicator;
    if (grid->showGrid())
        o |= dgColLines | dgRowLines;
    if (grid->selectionBehavior() == QAbstractItemView::SelectRows)
        o |= dgRowSelect;
    if (grid->selectionMode() == QAbstractItemView::ExtendedSelection)
        o |= dgMultiSelect;
    return o;
}

// The mask is applied in full: a missing bit turns its feature off instead of leaving it as it
// was. Either line bit alone draws lines in both directions, and dgAlwaysShowSelection changes
// nothing here.
static void AplicarOpcoes(QTableView *grid, TGridOptions o) {
    grid->setEditTriggers((o & dgEditing)
                              ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed
                              : QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setVisible(o & dgTitles);
    grid->verticalHeader()->setVisible(o & dgIndicator);
    grid->setShowGrid(o & (dgColLines | dgRowLines));
    grid->setSelectionBehavior((o & dgRowSelect) ? QAbstractItemView::SelectRows
                                                 : QAbstractItemView::SelectItems);
    grid->setSelectionMode((o & dgMultiSelect) ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
}

void TConfiguraVisual::ConfigurarGrid(QTableView *grid, TTipoVisualGrid tipo, TGridOptions remOptions,
                                      TGridOptions addOptions) {
    if (!grid)
        return;
    QFont fonte(FonteGrid());
    fonte.setPointSize(9);
    grid->setFont(fonte);
    const QColor t = CorTitulo();
    grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(%1,%2,%3); color: white; "
                       "font-family: \"%4\"; font-weight: bold; padding: 2px; "
                       "border: 0px; border-right: 1px solid rgb(0,70,70); }")
            .arg(t.red())
            .arg(t.green())
            .arg(t.blue())
            .arg(FonteGrid()));
    grid->horizontalHeader()->setHighlightSections(false);
    // The vertical header governs the row height even while hidden, as it is by default because
    // the standard mask lacks dgIndicator.
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(fonte).height() + 6);

    // The standard mask is 0x9B. PadraoSelecionaLinha drops 0x1 and adds 0x20, which gives 0xBA.
    TGridOptions o = dgEditing | dgTitles | dgColLines | dgRowLines | dgAlwaysShowSelection;
    if (tipo == TTipoVisualGrid::PadraoSelecionaLinha)
        o = (o & ~dgEditing) | dgRowSelect;
    // Removal comes before addition, so an option passed in both masks ends up on.
    o = (o & ~remOptions) | addOptions;
    AplicarOpcoes(grid, o);
    // The model has a read-only flag of its own, tested in its flags and setData, so it has to
    // agree with the edit triggers.
    if (auto *m = TDataSetTableModel::DoGrid(grid))
        m->SetReadOnly(!(o & dgEditing));

    // An existing zebra delegate, or one derived from it, is kept with its settings.
    // setItemDelegate takes no ownership; the parent given to the constructor covers that.
    if (!qobject_cast<TZebraDelegate *>(grid->itemDelegate()))
        grid->setItemDelegate(new TZebraDelegate(grid, true));
    grid->setProperty("zuvVisualConfigurado", true);
}

void TConfiguraVisual::ConfigurarAutomatico(QWidget *janela) {
    if (!janela)
        return;
    for (QTableView *g : janela->findChildren<QTableView *>()) {
        if (g->property("zuvVisualConfigurado").toBool())
            continue;
        // The look only: a grid its window made read-only stays read-only.
        const auto *m = TDataSetTableModel::DoGrid(g);
        // Must be read before ConfigurarGrid overwrites both the triggers and the model's flag.
        const bool somenteLeitura =
            g->editTriggers() == QAbstractItemView::NoEditTriggers || (m && m->ReadOnly());
        ConfigurarGrid(g, TTipoVisualGrid::Padrao, somenteLeitura ? dgEditing : 0);
    }
    for (QAbstractButton *b : janela->findChildren<QAbstractButton *>())
        b->setCursor(Qt::PointingHandCursor);
}

void TConfiguraVisual::HabilitarOrdenacao(QTableView *grid) {
    // Without this check a second call would connect twice, and one click would sort ascending and
    // go straight on to descending.
    if (!grid || grid->property("zuvOrdenacao").toBool())
        return;
    grid->setProperty("zuvOrdenacao", true);
    grid->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, grid,
                     [grid](int col) { OrdenarPorColuna(grid, col); });
}

// The first click sorts ascending, a click while the ascending index is active turns to
// descending, and the next returns to ascending. For a field NOME the indexes are NOME_ASC and
// NOME_DESC, matched without regard to case.
void TConfiguraVisual::OrdenarPorColuna(QTableView *grid, int coluna) {
    auto *m = TDataSetTableModel::DoGrid(grid);
    if (!m || !m->DataSet() || !m->DataSet()->Active())
        return;
    TClientDataSet &ds = *m->DataSet();
    const QString campo = m->FieldName(coluna);
    if (campo.isEmpty())
        return;
    try {
        ds.CheckBrowseMode();
        TClientDataSetUtils::IndexarClientDataSet(ds);
        const QString asc = campo + QStringLiteral("_ASC");
        const QString desc = campo + QStringLiteral("_DESC");
        bool temAsc = false, temDesc = false;
        for (const TIndexDef &d : ds.IndexDefs()) {
            temAsc = temAsc || d.Name.compare(asc, Qt::CaseInsensitive) == 0;
            temDesc = temDesc || d.Name.compare(desc, Qt::CaseInsensitive) == 0;
        }
        // The direction comes from the dataset's active index, not from the header's arrow, so it
        // stays right when other code changes the index.
        const bool paraDesc = ds.IndexName().compare(asc, Qt::CaseInsensitive) == 0;
        if (paraDesc && temDesc) {
            ds.SetIndexName(desc);
            grid->horizontalHeader()->setSortIndicator(coluna, Qt::DescendingOrder);
        } else if (temAsc) {
            ds.SetIndexName(asc);
            grid->horizontalHeader()->setSortIndicator(coluna, Qt::AscendingOrder);
        } else {
            // Datasets with indexes of their own still sort ascending by the field.
            ds.SetIndexFieldNames(campo);
            grid->horizontalHeader()->setSortIndicator(coluna, Qt::AscendingOrder);
        }
        grid->horizontalHeader()->setSortIndicatorShown(true);
    } catch (const EZuvError &e) {
        TDialogsFactory::Error(e.Message());
    }
}
