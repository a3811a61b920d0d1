/*
 * Fills combo boxes and grid columns with lists of texts and, where the component holds them,
 * matching values. The rules reach the components through the registered adapter, which picks the
 * way to load a widget by its real type. A bound combo works in both directions: loading items or
 * linking a field shows the field's value, and a user's choice is written to the record being
 * edited. For a grid the list lives in a column delegate, which copies it into each cell editor it
 * creates.
 */
#include "chart_of_accounts/ui/ComplementoFontePCASP.h"

#include "chart_of_accounts/PCASPComplementoFonte.h"
#include "foundation/data/ClientDataSet.h"
#include "foundation/ui/DataSetTableModel.h"

#include <QTableView>

TComboValores::TComboValores(QWidget *parent) : QComboBox(parent) {}

// A text with no matching value gets an empty one from value(i), and values beyond the last text
// are dropped.
void TComboValores::CarregarItens(const QStringList &textos, const QStringList &valores) {
    clear();
    for (int i = 0; i < textos.size(); ++i)
        addItem(textos[i], valores.value(i));
}

QStringList TComboValores::Valores() const {
    QStringList r;
    for (int i = 0; i < count(); ++i)
        r << itemData(i).toString();
    return r;
}

QString TComboValores::Valor() const {
    return currentIndex() < 0 ? QString() : currentData().toString();
}

TDBComboValores::TDBComboValores(QWidget *parent) : TComboValores(parent) {
    // activated fires for a choice made by the user, not for setCurrentIndex, so showing a field
    // in MostrarCampo does not write back to the record.
    connect(this, &QComboBox::activated, this, &TDBComboValores::Escolhido);
}

void TDBComboValores::LigarCampo(TClientDataSet *dataSet, const QString &campo) {
    m_ds = dataSet;
    m_campo = campo;
    MostrarCampo();
}

void TDBComboValores::MostrarCampo() {
    if (!m_ds || m_campo.isEmpty() || !m_ds->Active() || m_ds->IsEmpty()) {
        setCurrentIndex(-1);
        return;
    }
    // findData gives -1 for a value outside the list, which leaves nothing chosen. Only the
    // field's side is trimmed, so item values must carry no padding to match.
    setCurrentIndex(findData(m_ds->FieldByName(m_campo).AsString().trimmed()));
}

void TDBComboValores::CarregarItens(const QStringList &textos, const QStringList &valores) {
    TComboValores::CarregarItens(textos, valores);
    // Refilling a combo makes Qt select the first item, so the field's own item has to be chosen
    // again afterwards.
    MostrarCampo();
}

void TDBComboValores::Escolhido(int indice) {
    if (!m_ds || m_campo.isEmpty() || indice < 0)
        return;
    const TDataSetState estado = m_ds->State();
    if (estado == TDataSetState::dsEdit || estado == TDataSetState::dsInsert)
        m_ds->FieldByName(m_campo).SetAsString(itemData(indice).toString());
}

TDelegateListaEscolha::TDelegateListaEscolha(QObject *parent) : QStyledItemDelegate(parent) {}

QWidget *TDelegateListaEscolha::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &) const {
    auto *c = new QComboBox(parent);
    c->setEditable(true);
    c->addItems(PickList);
    return c;
}

void TDelegateListaEscolha::setEditorData(QWidget *editor, const QModelIndex &index) const {
    static_cast<QComboBox *>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
}

void TDelegateListaEscolha::setModelData(QWidget *editor, QAbstractItemModel *model,
                                         const QModelIndex &index) const {
    model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
}

TDelegateListaEscolha *ListaEscolhaColuna(QTableView *grid, const QString &campo, bool criar) {
    QAbstractItemModel *m = grid ? grid->model() : nullptr;
    if (!m)
        return nullptr;
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString nome = m->headerData(c, Qt::Horizontal, TDataSetTableModel::FieldNameRole).toString();
        if (nome.compare(campo, Qt::CaseInsensitive) != 0)
            continue;
        // A delegate of another type on this column counts as no list: with criar it is replaced,
        // without it the result is nullptr.
        auto *lista = qobject_cast<TDelegateListaEscolha *>(grid->itemDelegateForColumn(c));
        if (!lista && criar) {
            // The view does not own its delegates; the grid is made the parent so that it frees
            // this one.
            lista = new TDelegateListaEscolha(grid);
            grid->setItemDelegateForColumn(c, lista);
        }
        return lista;
    }
    return nullptr;
}

namespace {
class TAdaptadorComplementoWidgets : public pcasp::IAdaptadorComplementoPCASP {
public:
    bool Carregar(QObject *c, const pcasp::TListasComplemento &l, pcasp::TOperacaoComplemento op) override {
        // TComboValores is also a QComboBox, so it must be tested first or its values would not be
        // loaded.
        if (auto *valores = qobject_cast<TComboValores *>(c)) {
            valores->CarregarItens(l.Textos, l.Valores);
            return true;
        }
        if (auto *combo = qobject_cast<QComboBox *>(c)) {
            // A plain combo is loaded by Simples alone; other operations leave its items as they
            // are and still return true.
            if (op == pcasp::TOperacaoComplemento::Simples) {
                combo->clear();
                combo->addItems(l.Textos);
            }
            return true;
        }
        if (auto *grid = qobject_cast<QTableView *>(c)) {
            // The first column by field name (the grid's column order) of those the operation takes.
            QAbstractItemModel *m = grid->model();
            for (int k = 0; m && k < m->columnCount(); ++k) {
                const QString nome =
                    m->headerData(k, Qt::Horizontal, TDataSetTableModel::FieldNameRole).toString().toUpper();
                if (nome == QLatin1String("COMPFR_STN") || (op == pcasp::TOperacaoComplemento::Completa &&
                                                            nome == QLatin1String("DESC_COMPFR_STN"))) {
                    TDelegateListaEscolha *lista = ListaEscolhaColuna(grid, nome, true);
                    lista->PickList.clear();
                    lista->PickList.append(l.Textos);
                    // One column at most takes the list: in a Completa load with DESC_COMPFR_STN
                    // at column 1 and COMPFR_STN at column 3, only column 1 is filled.
                    break;
                }
            }
            return true;
        }
        return false;
    }
};
} // namespace

void RegistrarComplementoFontePCASP() {
    static const auto adaptador = std::make_shared<TAdaptadorComplementoWidgets>();
    pcasp::RegistrarAdaptadorComplementoPCASP(adaptador);
}
