#pragma once
// The desktop choice components the source-complement operations load: combo boxes whose items carry
// values (free or bound to a dataset field), the plain combo box (texts only) and a grid column's pick
// list, with the adapter that loads them.
#include <QComboBox>
#include <QPointer>
#include <QStyledItemDelegate>

class QTableView;
class TClientDataSet;

// A combo box whose items carry their values as item data.
class TComboValores : public QComboBox {
    Q_OBJECT
public:
    explicit TComboValores(QWidget *parent = nullptr);
    // Replaces the items: text i shows value i.
    virtual void CarregarItens(const QStringList &textos, const QStringList &valores);
    QStringList Valores() const;
    QString Valor() const; // the chosen item's value; "" when none
};

// A combo box with values bound to a dataset field: choosing an item writes its value to the field of
// the current record (while the dataset is being edited); MostrarCampo chooses the item of the field.
class TDBComboValores : public TComboValores {
    Q_OBJECT
public:
    explicit TDBComboValores(QWidget *parent = nullptr);
    void LigarCampo(TClientDataSet *dataSet, const QString &campo);
    QString Campo() const { return m_campo; }
    void MostrarCampo();
    void CarregarItens(const QStringList &textos, const QStringList &valores) override;

private:
    void Escolhido(int indice);
    QPointer<TClientDataSet> m_ds;
    QString m_campo;
};

// A grid column's pick list: the cell is edited with a combo box offering the list's texts.
class TDelegateListaEscolha : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TDelegateListaEscolha(QObject *parent = nullptr);
    QStringList PickList;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

// The pick list of a grid column (by the field names of the grid's dataset model, any case); created on
// request. nullptr when the grid has no such column.
TDelegateListaEscolha *ListaEscolhaColuna(QTableView *grid, const QString &campo, bool criar);

// Registers the adapter of these components (and the plain combo box and the grid) with the rules.
void RegistrarComplementoFontePCASP();
