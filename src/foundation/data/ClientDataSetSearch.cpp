// Indexes of the dataset and searching it: locate, lookup, find key.
#include "foundation/data/ClientDataSet.h"

#include "foundation/data/ClientDataSetImpl.h"
#include "foundation/data/DataValue.h"
#include "platform/Ansi.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <numeric>

using Impl = TClientDataSet::Impl;
using namespace cds;

// ---- indexes

QString TClientDataSet::IndexFieldNames() const {
    return d->indexFieldNames;
}

// Sorting by field names and sorting by a named index exclude each other, so setting one clears
// the other. A dataset without definitions only stores the names, as there are no fields to
// resolve them against.
void TClientDataSet::SetIndexFieldNames(const QString &fields) {
    CheckBrowseMode();
    const QString oldFields = d->indexFieldNames, oldName = d->indexName;
    d->indexFieldNames = fields.trimmed();
    d->indexName.clear();
    if (!d->defs.isEmpty()) {
        try {
            d->ResolveIndex();
        } catch (...) {
            // Both names go back together before the exception leaves, so the properties do not
            // report an order that was refused.
            d->indexFieldNames = oldFields;
            d->indexName = oldName;
            throw;
        }
    }
    if (d->active)
        d->RebuildKeep();
}

// Hands out the live list: a change made through this reference neither resolves the index again
// nor re-sorts the view, as AddIndex does for the index in use.
QList<TIndexDef> &TClientDataSet::IndexDefs() {
    return d->indexDefs;
}

// A name already present, in any letter case, has its definition replaced in place, so the list
// gains no second entry for it. A new name is appended and does not become the active index.
void TClientDataSet::AddIndex(const QString &name, const QString &fields, TIndexOptions options,
                              const QString &descFields, const QString &caseInsFields) {
    TIndexDef def;
    def.Name = name;
    def.Fields = fields;
    def.Options = options;
    def.DescFields = descFields;
    def.CaseInsFields = caseInsFields;
    for (TIndexDef &x : d->indexDefs) {
        if (x.Name.compare(name, Qt::CaseInsensitive) == 0) {
            x = def;
            // Redefining the index in use changes the sort keys under an open view, so they are
            // resolved again before the rows are re-sorted.
            if (d->indexName.compare(name, Qt::CaseInsensitive) == 0 && d->active) {
                d->ResolveIndex();
                d->RebuildKeep();
            }
            return;
        }
    }
    d->indexDefs << def;
}

QString TClientDataSet::IndexName() const {
    return d->indexName;
}

void TClientDataSet::SetIndexName(const QString &name) {
    CheckBrowseMode();
    const QString n = name.trimmed();
    // A blank name and DEFAULT_ORDER both mean no index; they are stored as an empty name and skip
    // the search in the definitions.
    const bool natural = n.isEmpty() || n.compare(QLatin1String("DEFAULT_ORDER"), Qt::CaseInsensitive) == 0;
    if (!natural) {
        bool found = false;
        for (const TIndexDef &x : d->indexDefs)
            found = found || x.Name.compare(n, Qt::CaseInsensitive) == 0;
        // An unknown name fails here, before the current index is touched.
        if (!found)
            d->Fail(QStringLiteral("Índice '%1' não encontrado").arg(n));
    }
    const QString oldFields = d->indexFieldNames, oldName = d->indexName;
    d->indexName = natural ? QString() : n;
    d->indexFieldNames.clear();
    if (!d->defs.isEmpty()) {
        try {
            d->ResolveIndex();
        } catch (...) {
            d->indexFieldNames = oldFields;
            d->indexName = oldName;
            // The failed attempt may have disturbed the resolved keys, so they are built again
            // from the restored names before the error is passed on.
            d->ResolveIndex();
            throw;
        }
    }
    if (d->active)
        d->RebuildKeep();
}

// ---- search

namespace {
// One field of a search with its wanted value, prepared once so that the scan does not convert it
// again for every row.
struct KeyMatch {
    int field;
    QVariant value;
    bool text;  // compare as text (partial key, case)
    bool fixed; // CHAR: trailing blanks do not count
};
} // namespace

// Position in the view of the first row matching the values, or -1; the cursor does not move.
int Impl::FindInView(const QString &keyFields, const QVariantList &values, TLocateOptions options) {
    // Blank pieces between semicolons are dropped before counting: 'A;;B' is two names and needs
    // two values.
    const QStringList names = splitNames(keyFields);
    if (names.isEmpty() || names.size() != values.size())
        Fail(QStringLiteral("Número de valores diferente do número de campos em '%1'").arg(keyFields));
    std::vector<KeyMatch> keys;
    for (int i = 0; i < names.size(); ++i) {
        const int f = FieldIndexOrFail(names.at(i));
        KeyMatch k{f, values.at(i), false, defs.at(f).DataType == TFieldType::ftFixedChar};
        const TFieldType t = defs.at(f).DataType;
        QVariant conv;
        // A value that does not convert to the field's type stays as given and is compared in that
        // form.
        if (TDataValue::Convert(values.at(i), t, conv))
            k.value = conv;
        k.text = isTextType(t);
        keys.push_back(k);
    }
    const bool ci = options & loCaseInsensitive;
    const bool partial = options & loPartialKey;
    // A linear scan in view order: rows the filter hides are not found, and among duplicates the
    // first in the current sort wins.
    for (size_t pos = 0; pos < view.size(); ++pos) {
        const int ri = view[pos];
        bool all = true;
        for (const KeyMatch &k : keys) {
            const QVariant v = store.Get(ri, k.field);
            // A null wanted value matches only a null field; a null field never matches anything
            // else.
            if (TDataValue::IsNull(k.value)) {
                all = TDataValue::IsNull(v);
            } else if (TDataValue::IsNull(v)) {
                all = false;
            } else if (k.text && partial) {
                // A partial key is a prefix test, so 'Sil' finds 'Silva'. Fields that are not text
                // ignore the option and must compare equal.
                all = TDataValue::ToText(v).startsWith(TDataValue::ToText(k.value),
                                                       ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
            } else {
                all = TDataValue::Compare(v, k.value, TDataValue::CompareOptions{ci && k.text, k.fixed}) == 0;
            }
            if (!all)
                break;
        }
        if (all)
            return int(pos);
    }
    return -1;
}

// When no row matches, the result is false and ScrollTo is not called, so the search itself leaves
// the cursor where it was.
bool TClientDataSet::Locate(const QString &keyFields, const QVariantList &values, TLocateOptions options) {
    d->CheckActive();
    CheckBrowseMode();
    const int pos = d->FindInView(keyFields, values, options);
    if (pos < 0)
        return false;
    d->ScrollTo(pos);
    return true;
}

bool TClientDataSet::Locate(const QString &keyField, const QVariant &value, TLocateOptions options) {
    // A list is spread over the fields only when several are named. With a single field it stays
    // one value, and a plain value given for several fields fails the count check in FindInView.
    if (value.typeId() == QMetaType::QVariantList && splitNames(keyField).size() > 1)
        return Locate(keyField, value.toList(), options);
    return Locate(keyField, QVariantList{value}, options);
}

QVariant TClientDataSet::Lookup(const QString &keyFields, const QVariantList &values,
                                const QString &resultFields) {
    d->CheckActive();
    CheckBrowseMode();
    // Looking up reads the found row in place: the cursor, the grids and the scroll handlers of a
    // master-detail pair are left as they were.
    const int pos = d->FindInView(keyFields, values, 0);
    // No match gives an invalid variant. A match gives the bare value for one result field, and a
    // list in the order of the names otherwise.
    if (pos < 0)
        return QVariant();
    const QStringList names = splitNames(resultFields);
    const int ri = d->view[size_t(pos)];
    if (names.size() == 1)
        return d->store.Get(ri, d->FieldIndexOrFail(names.first()));
    QVariantList list;
    for (const QString &n : names)
        list << d->store.Get(ri, d->FieldIndexOrFail(n));
    return list;
}

namespace {
// First position of the view whose index key equals `wanted` (exact) or is not below it; -1 if none.
int keyPosition(Impl &d, const QVariantList &values, bool exact) {
    // The wanted values are converted to the index's field types once, ahead of the scan.
    const QVector<QVariant> wanted = d.SearchValues(values);
    for (size_t pos = 0; pos < d.view.size(); ++pos) {
        const int c = d.CompareWithKey(d.view[pos], wanted);
        // With ascending keys 10, 20, 30, a wanted 20 stops at position 1 either way; a wanted 25
        // gives -1 when exact and position 2 otherwise. The inexact case depends on the view being
        // sorted by the active index.
        if (exact ? c == 0 : c >= 0)
            return int(pos);
    }
    return -1;
}
} // namespace

// Needs values for the leading fields of the active index, unlike Locate, which takes field names.
// A miss does not scroll.
bool TClientDataSet::FindKey(const QVariantList &values) {
    d->CheckActive();
    CheckBrowseMode();
    const int pos = keyPosition(*d, values, true);
    if (pos >= 0)
        d->ScrollTo(pos);
    return pos >= 0;
}

void TClientDataSet::FindNearest(const QVariantList &values) {
    d->CheckActive();
    CheckBrowseMode();
    const int pos = keyPosition(*d, values, false);
    // When every key sorts before the wanted one, as 40 does after 10, 20, 30, the cursor goes to
    // the last row.
    if (pos >= 0)
        d->ScrollTo(pos);
    else
        Last();
}
