/*
 * Supplies the shared widgets of the attachment windows: keyboard movement between edits, a field
 * with a file button, and result grids bound to a dataset. A file choice goes through one
 * replaceable selector shared by the whole program, with the system dialog as the fallback. A
 * result grid gets its columns arranged whenever its model resets, and is ordered through the
 * dataset's index and not by the view. The delegate colours rows and sets off the cells that a
 * predicate marks.
 */
#include "court/anexos/windows/ComponentesAnexos.h"

#include "foundation/ui/DataSetTableModel.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

namespace {
// Holds the one selector shared by the program; it is empty until SetSeletorArquivo fills it.
TSeletorArquivo &Seletor() {
    static TSeletorArquivo s;
    return s;
}
// Turns Down, Up and optionally Enter into Tab or Shift+Tab, and drops printable characters
// outside the accepted set. An empty set accepts everything.
class TSetasComoTab : public QObject {
public:
    TSetasComoTab(QObject *parent, bool enterAvanca, QString aceitos)
        : QObject(parent), m_enter(enterAvanca), m_aceitos(std::move(aceitos)) {}
    bool eventFilter(QObject *obj, QEvent *ev) override {
        if (ev->type() != QEvent::KeyPress)
            return QObject::eventFilter(obj, ev);
        const auto *tecla = static_cast<QKeyEvent *>(ev);
        const int k = tecla->key();
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        if (k == Qt::Key_Down || k == Qt::Key_Up || (enter && m_enter)) {
            // The replacement event passes through this same filter, but its key is Tab or Backtab
            // and it has no text, so it falls through to the widget and moves the focus. Returning
            // true then stops the original key.
            QKeyEvent tab(QEvent::KeyPress, k == Qt::Key_Up ? Qt::Key_Backtab : Qt::Key_Tab,
                          k == Qt::Key_Up ? Qt::ShiftModifier : Qt::NoModifier);
            QCoreApplication::sendEvent(obj, &tab);
            return true;
        }
        // Only printable text is checked, so Backspace, Tab and the like still reach the edit.
        // With "0123456789/" accepted, "5" passes and "a" is swallowed.
        if (!m_aceitos.isEmpty() && !tecla->text().isEmpty() && tecla->text().at(0).isPrint() &&
            !m_aceitos.contains(tecla->text().at(0)))
            return true;
        return QObject::eventFilter(obj, ev);
    }

private:
    bool m_enter;
    QString m_aceitos;
};

} // namespace

// The filter is a child of the edit and is deleted with it, so the caller has nothing to free.
void NavegarComSetas(QLineEdit *edit, bool enterAvanca, const QString &aceitos) {
    edit->installEventFilter(new TSetasComoTab(edit, enterAvanca, aceitos));
}

// An installed selector replaces the dialog completely. The dialog returns an empty text when
// cancelled, which callers must take as no choice.
QString EscolherArquivo(QWidget *parent) {
    if (Seletor())
        return Seletor()(parent);
    return QFileDialog::getOpenFileName(parent);
}

// Passing an empty function brings the system dialog back.
void SetSeletorArquivo(TSeletorArquivo seletor) {
    Seletor() = std::move(seletor);
}

TCampoArquivo CriarCampoArquivo(QWidget *parent, const QString &titulo, const QString &nomeEdit,
                                const QString &nomeBotao) {
    TCampoArquivo c{new QGroupBox(titulo, parent), nullptr, nullptr};
    auto *l = new QHBoxLayout(c.Grupo);
    c.Edit = new QLineEdit(c.Grupo);
    c.Edit->setObjectName(nomeEdit);
    c.Botao = new QToolButton(c.Grupo);
    c.Botao->setObjectName(nomeBotao);
    c.Botao->setText(QStringLiteral("..."));
    c.Botao->setToolTip(QStringLiteral("Buscar Arquivo"));
    l->addWidget(c.Edit, 1);
    l->addWidget(c.Botao);
    // The edit is the connection's context object, so the captured pointer is not used after the
    // edit is gone. An empty choice keeps the path already there.
    QObject::connect(c.Botao, &QToolButton::clicked, c.Edit, [edit = c.Edit] {
        const QString f = EscolherArquivo(edit->window());
        if (!f.isEmpty())
            edit->setText(f);
    });
    return c;
}

// The click handler keeps the dataset's pointer, so ds must outlive the grid. The columns are not
// arranged here directly but at the model's reset.
QTableView *CriarGridResultado(QWidget *parent, const QString &nome, TClientDataSet *ds,
                               const QList<QPair<QString, QString>> &colunas,
                               const QHash<QString, QString> &formatos) {
    auto *g = new QTableView(parent);
    g->setObjectName(nome);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSortingEnabled(false);
    auto *m = TDataSetTableModel::Ligar(g, ds);
    m->SetReadOnly(true);
    // The window's look, set now, keeps the whole-row selection of a result grid.
    TConfiguraVisual().ConfigurarGrid(g, TTipoVisualGrid::PadraoSelecionaLinha);
    // The lists are captured by value because the handler runs long after the caller's arguments
    // are gone.
    QObject::connect(m, &QAbstractItemModel::modelReset, g,
                     [g, colunas, formatos] { AjustarColunas(g, colunas, formatos); });
    // A click on a title orders the rows by that column and goes back to the first.
    QObject::connect(g->horizontalHeader(), &QHeaderView::sectionClicked, g, [m, ds](int coluna) {
        // The clicked section is a logical index, so it still names the right field after
        // AjustarColunas has moved the columns on screen.
        if (!ds->Active() || coluna < 0 || coluna >= m->columnCount())
            return;
        ds->SetIndexFieldNames(m->FieldName(coluna));
        ds->First();
    });
    return g;
}

void AjustarColunas(QTableView *grid, const QList<QPair<QString, QString>> &colunas,
                    const QHash<QString, QString> &formatos) {
    auto *m = TDataSetTableModel::DoGrid(grid);
    if (!m)
        return;
    QHeaderView *h = grid->horizontalHeader();
    // Everything is hidden first, so fields not listed in colunas stay out of sight.
    for (int c = 0; c < m->columnCount(); ++c)
        grid->setColumnHidden(c, true);
    int visual = 0;
    for (const auto &[campo, titulo] : colunas) {
        const int c = m->ColumnOf(campo);
        // A field missing from the result is skipped without using up a position: for A, X and B
        // with X missing, A lands at 0 and B at 1.
        if (c < 0)
            continue;
        grid->setColumnHidden(c, false);
        // An empty title keeps the heading the model already has.
        if (!titulo.isEmpty())
            m->setHeaderData(c, Qt::Horizontal, titulo, Qt::DisplayRole);
        if (const auto f = formatos.constFind(campo); f != formatos.cend())
            m->setHeaderData(c, Qt::Horizontal, *f, TDataSetTableModel::ColumnFormatRole);
        // The columns placed so far fill positions 0 to visual - 1, so moving the next one to
        // visual does not disturb them.
        h->moveSection(h->visualIndex(c), visual++);
    }
}

// Rows are numbered from 1, so the first takes the darker of the two shades. Selection overrides
// the striping.
QColor TDelegateLinhasPesquisa::Cor(int numeroLinha, bool selecionada) {
    if (selecionada)
        return QColor(0xF7, 0xDE, 0x9C);
    return numeroLinha % 2 == 1 ? QColor(0xEF, 0xEF, 0xE6) : QColor(0xF7, 0xF7, 0xEF);
}

// A cell with the focus is coloured as selected too. Without a predicate no cell is marked and the
// normal painting does all the work.
void TDelegateLinhasPesquisa::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const {
    const bool selecionada = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    if (!m_marcada || !m_marcada(index)) {
        TConfiguraVisual::PintarCelula(painter, option, index, Cor(index.row() + 1, selecionada));
        return;
    }
    // The cell is painted before the text, since painting it afterwards would cover the red
    // underlined writing.
    TConfiguraVisual::PintarCelula(painter, option, index, Cor(index.row() + 1, selecionada), false);
    QFont f = option.font;
    f.setUnderline(true);
    TConfiguraVisual::EscreverTextoCelula(painter, option, index, index.data(Qt::DisplayRole).toString(), f,
                                          Qt::red);
}
