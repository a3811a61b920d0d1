/*
 * Gives the dataset tests short ways to put rows in and read them back. Rows go in through the
 * BeginLoad, AppendLoadedRow, EndLoad sequence and come out as plain lists in view order, so a
 * test can compare a whole column at once. The fake provider fills a dataset by the same sequence
 * from its own lists and records what an apply hands over.
 */
#pragma once
// Small builders shared by the dataset tests.
#include "foundation/data/ClientDataSet.h"

#include <QVariant>
#include <initializer_list>

inline TFieldDef Fd(const QString &name, TFieldType t, int size = 0,
                    TProviderFlags flags = pfInUpdate | pfInWhere) {
    TFieldDef f;
    f.Name = name;
    f.DataType = t;
    f.Size = size;
    f.ProviderFlags = flags;
    if (t == TFieldType::ftCurrency) {
        // 18 digits with 4 decimals hold an amount such as 1234.5678 whole.
        f.Precision = 18;
        f.Scale = 4;
    }
    return f;
}

inline QVariant Money(const char *text) {
    // The text must be a valid amount: the parse result is dereferenced at once.
    return QVariant::fromValue(*Currency::Parse(QString::fromUtf8(text)));
}

// Loads rows the way a provider does.
inline void LoadRows(TClientDataSet &ds, const QList<TFieldDef> &defs,
                     std::initializer_list<QVector<QVariant>> rows) {
    ds.BeginLoad(defs);
    for (QVector<QVariant> r : rows)
        ds.AppendLoadedRow(std::move(r));
    ds.EndLoad();
}

// Values of one field over the visible rows, in view order.
inline QVariantList Column(TClientDataSet &ds, const QString &field) {
    QVariantList out;
    const int f = ds.FieldIndex(field);
    for (int i = 0; i < ds.RecordCount(); ++i)
        out << ds.RowValue(ds.ViewRowId(i), f);
    return out;
}

inline QList<int> IntColumn(TClientDataSet &ds, const QString &field) {
    QList<int> out;
    for (const QVariant &v : Column(ds, field))
        out << (v.isValid() ? v.toInt() : -999);
    return out;
}

class FakeProvider : public IDataSetProvider {
public:
    QList<TFieldDef> defs;
    QList<QVector<QVariant>> rows;
    int fetches = 0;
    QList<TDeltaRecord> lastDelta;
    // Differs from 0 and -1 until an apply is made.
    int lastMaxErrors = -2;
    // Row ids to refuse, with their messages.
    QList<QPair<int, QString>> refuse;

    void Fetch(TClientDataSet &ds) override {
        ++fetches;
        ds.BeginLoad(defs);
        for (const auto &r : rows)
            ds.AppendLoadedRow(QVector<QVariant>(r));
        ds.EndLoad();
    }
    int ApplyUpdates(TClientDataSet &ds, int maxErrors, QList<QPair<int, QString>> &errors) override {
        lastDelta = ds.Delta();
        lastMaxErrors = maxErrors;
        errors = refuse;
        // The count returned always equals the number of refusals listed in errors.
        return int(refuse.size());
    }
};
