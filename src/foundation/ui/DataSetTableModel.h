#pragma once
// Table model over the in-memory dataset: one column per field, one row per record of the dataset's
// current (filtered, indexed) view. Editing a cell writes through the dataset (Edit, set, Post).
// Column titles, alignments and number patterns may be overridden per model, leaving the dataset's fields untouched,
// so two grids over one dataset can look different.
#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <functional>

class QTableView;
#include "foundation/data/ClientDataSet.h"

class TDataSetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Roles {
        FieldNameRole = Qt::UserRole + 1, // header: the field's name
        ColumnAlignmentRole,              // header: the cells' alignment (set to override)
        ColumnFormatRole,                 // header: the display pattern of a number column ("#,0.00")
        ColumnBackgroundRole,             // header: the cells' background colour (set to override)
    };

    explicit TDataSetTableModel(TClientDataSet *dataSet, QObject *parent = nullptr);

    TClientDataSet *DataSet() const { return m_ds; }
    void SetReadOnly(bool ro) { m_readOnly = ro; }
    bool ReadOnly() const { return m_readOnly; }
    QString FieldName(int column) const;
    int ColumnOf(const QString &fieldName) const; // -1 when absent (case-insensitive)
    // Current record of the dataset as a model row (-1 when none).
    int CurrentRow() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Puts a model over `dataSet` into `grid` and keeps the grid's current row and the dataset's
    // record in step both ways. The model belongs to the grid.
    static TDataSetTableModel *Ligar(QTableView *grid, TClientDataSet *dataSet);
    // The same with a model of the caller's (a derived model); the grid takes it over.
    static TDataSetTableModel *Ligar(QTableView *grid, TDataSetTableModel *model);
    // The dataset model of a grid, or nullptr.
    static TDataSetTableModel *DoGrid(const QTableView *grid);

    // The grid shows only these fields' columns, now and whenever the dataset is opened again
    // (titles, patterns and alignments set on the model are kept by field name the same way).
    void MostrarSomente(QTableView *grid, const QStringList &campos);
    // Moves the grid's columns of `campos` to the left, in that order.
    void OrdenarColunas(QTableView *grid, const QStringList &campos) const;
    const QStringList &ColunasVisiveis() const { return m_visiveis; }

    // A value as the grid shows it (pt-BR: decimal comma, dd/mm/yyyy).
    static QString TextoExibicao(const QVariant &value, int fieldType);
    // The text the grid shows for each value of that field, in place of the value itself (the value
    // stays as it is for editing and for the dataset); kept by field name as the titles are. An empty
    // function shows the values again.
    using TTextoCampo = std::function<QString(const QVariant &value)>;
    void SetTextoCampo(const QString &campo, TTextoCampo texto);

signals:
    void CurrentRowChanged(int row);
    void ColumnVisibilityChanged(int column); // its field was shown or hidden

private:
    void Recarregar();
    void LinhaAlterada(int recNo);

    QPointer<TClientDataSet> m_ds;
    bool m_readOnly = false;
    int m_linhas = 0;
    int m_colunas = 0;
    QStringList m_nomes;
    QHash<int, QString> m_titulos;
    QHash<int, int> m_alinhamentos;
    QHash<int, QString> m_formatos;
    QHash<int, QColor> m_fundos;
    QHash<QString, QString> m_titulosPorNome;
    QHash<QString, int> m_alinhamentosPorNome;
    QHash<QString, QString> m_formatosPorNome;
    QHash<QString, TTextoCampo> m_textosPorNome;
    QStringList m_visiveis;
};
