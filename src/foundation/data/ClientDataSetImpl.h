#pragma once
// Private state of TClientDataSet, shared by its source files (core and data packet).
#include "foundation/data/ClientDataSet.h"

#include "foundation/data/ColumnStore.h"
#include "foundation/data/FilterExpression.h"

#include <QHash>
#include <QSet>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

struct TClientDataSet::Impl {
    struct Row {
        TUpdateStatus status = TUpdateStatus::usUnmodified;
        bool alive = true; // false once dropped (inserted then deleted, merged delete)
    };
    struct FieldAttr {
        QString label;
        int width = -1;
        bool visible = true;
        bool readOnly = false;
        bool alignSet = false;
        Qt::Alignment align;
    };
    struct SortKey {
        int field = 0;
        bool desc = false;
        bool ci = false;
        bool fixed = false;
    };

    explicit Impl(TClientDataSet *owner) : q(owner) {}

    TClientDataSet *q;
    QList<TFieldDef> defs;
    QVector<FieldAttr> attrs;
    mutable QHash<QString, int> nameCache; // upper-cased names and names as asked -> index
    mutable qsizetype cacheCount = -1;
    std::vector<int> fixedFields;

    TColumnStore store;     // the values of `rows`, by row index
    TLargeVector<Row> rows; // row id = idBase + index + 1
    // Values before the first logged edit, by row index; kept apart so a loaded row stays small.
    QHash<int, QVector<QVariant>> origs;
    // The tenths of a millisecond below the moments of `origs` (TColumnStore::Tenths), by row index.
    QHash<int, QHash<int, int>> origTenths;
    // Rows applied inside a transaction that is not committed yet, by row index: the values the
    // database holds now, the change-log status before the first apply, and whether the row changed
    // again since (only that change is sent by the next apply).
    struct Applied {
        QVector<QVariant> values;
        QHash<int, int> tenths; // below the moments of `values`
        TUpdateStatus first = TUpdateStatus::usUnmodified;
        bool dirty = false;
    };
    QHash<int, Applied> applied;
    int idBase = 0;
    TLargeVector<int> order; // natural order of row indexes (deleted rows included)
    TLargeVector<int> view;  // visible rows, filtered and sorted
    int cur = 0;
    bool eof = true, bof = true;

    bool active = false;
    bool loading = false;
    bool refreshing = false;
    TDataSetState state = TDataSetState::dsInactive;
    QVector<QVariant> buf; // edit buffer in dsEdit/dsInsert
    int editRow = -1;
    int insertAt = -1; // position in `order` of an insert
    bool appending = false;
    bool logChanges = true;

    std::shared_ptr<IDataSetProvider> provider;
    QString commandText;
    QVariantMap params;
    QString updateTable;

    QString filterText;
    std::unique_ptr<TFilterExpression> filter;
    bool filtered = false;
    TFilterOptions filterOptions = 0;
    std::function<bool(TClientDataSet &)> predicate;
    int probe = -1; // row the predicate is looking at
    // Key filter: rows whose key fields read as the given texts (as TField::AsString gives them).
    QStringList filterKeyNames;
    std::vector<int> filterKeyFields; // of filterKeyNames in `defs`
    QStringList filterKeyTexts;
    // The rows of each key, in natural order, for the key filter's fields; rebuilt when `version` moved.
    struct KeyTable {
        std::vector<int> fields;
        quint64 version = 0;
        bool built = false;
        QHash<QStringList, std::vector<int>> rows;
    } keyTable;
    quint64 version = 0; // moves whenever row values or the natural order change

    QString indexFieldNames;
    QString indexName;
    QList<TIndexDef> indexDefs;
    std::vector<SortKey> keys;

    int controlsDisabled = 0;
    std::array<std::vector<TDataSetNotify>, int(TDataSetEvent::AfterRefresh) + 1> handlers;
    TReconcileErrorEvent onReconcile;
    std::optional<QSet<int>> deltaRows; // the rows Delta hands out, when narrowed

    bool interposer = true;
    int keyField = -1;
    int dbField = -1;

    // ---- helpers
    QString Msg(const QString &text) const;
    [[noreturn]] void Fail(const QString &text) const;
    void CheckActive() const;
    bool Editing() const { return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert; }
    int RowIndex(int rowId) const;
    int RowId(int rowIndex) const { return idBase + rowIndex + 1; }
    TRowRef Original(int rowIndex) const {
        const auto it = origs.constFind(rowIndex);
        return it != origs.constEnd() ? TRowRef(it.value()) : store.Row(rowIndex);
    }
    // A new row of the store holding `values` (sized to the store's columns); its index.
    static int AddRow(TColumnStore &to, TLargeVector<Row> &rows, QVector<QVariant> &&values,
                      TUpdateStatus status) {
        const int ri = to.AddRow();
        to.Assign(ri, std::move(values));
        Row r;
        r.status = status;
        rows.push_back(r);
        return ri;
    }
    int NewRow(QVector<QVariant> &&values, TUpdateStatus status = TUpdateStatus::usUnmodified) {
        return AddRow(store, rows, std::move(values), status);
    }
    int CurrentRow() const { return view.empty() ? -1 : view[size_t(cur)]; }
    QVariant Value(int field) const;
    // The stored row whose values the fields read (the probe or the current row), -1 while editing.
    int ReadRow() const {
        if (probe >= 0)
            return probe;
        if (Editing() || !active || view.empty())
            return -1;
        return view[size_t(cur)];
    }
    int FieldIndex(const QString &name) const;
    int FieldIndexOrFail(const QString &name) const;

    void Fire(TDataSetEvent ev);
    bool Quiet() const { return controlsDisabled > 0 || loading; }
    void EmitData();
    void EmitState();
    void EmitScroll();

    bool Passes(int rowIndex);
    QStringList KeyTexts(int rowIndex, const std::vector<int> &fields) const;
    const std::vector<int> &KeyRows(); // candidates of the key filter
    void BuildView();
    void Place(int rowIndex, int fallbackPos, bool firstWhenMissing);
    void RebuildKeep();
    void ResolveIndex();
    int CompareRows(int a, int b) const;
    // Search values for the active index, converted to its field types (FindKey/FindNearest).
    QVector<QVariant> SearchValues(const QVariantList &values) const;
    // Row against the leading index fields given: <0, 0, >0 in index order (descending honoured).
    int CompareWithKey(int rowIndex, const QVector<QVariant> &wanted) const;
    void ScrollTo(int pos); // make view position `pos` current and notify
    void CompactOrder();
    void ClearRows();

    // Insert and Append after BeforeInsert: the new row goes at `at` of the natural order.
    void StartInsert(int at, bool append);
    void ApplyKeyRule();
    void NewRowRule();
    void AcceptRow(int rowIndex);
    // The applied rows' outcome: merged by the commit, pending again after a rollback.
    void CommitApplied(int rowIndex);
    void RestoreApplied(int rowIndex);
    int FindInView(const QString &keyFields, const QVariantList &values, TLocateOptions options);
    void RevertRow(int rowIndex);
    void ResetAttrs(const QList<TFieldDef> &oldDefs);
};

// Helpers shared by the dataset's source files.
namespace cds {
inline const QVariant kNull;

inline std::function<QVariant()> &entityProvider() {
    static std::function<QVariant()> fn;
    return fn;
}

inline TClientDataSet::TKeyPolicy &keyPolicy() {
    static TClientDataSet::TKeyPolicy fn;
    return fn;
}

inline std::function<qint64()> &negativeKeySource() {
    static std::function<qint64()> fn;
    return fn;
}

inline QStringList splitNames(const QString &names) {
    QStringList out;
    for (const QString &p : names.split(QLatin1Char(';'))) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

inline bool containsName(const QString &list, const QString &name) {
    for (const QString &n : splitNames(list))
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

inline QString kindWord(TFieldType t) {
    switch (t) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
        return QStringLiteral("inteiro");
    case TFieldType::ftFloat:
        return QStringLiteral("de ponto flutuante");
    case TFieldType::ftCurrency:
        return QStringLiteral("monetário");
    case TFieldType::ftDate:
        return QStringLiteral("de data");
    case TFieldType::ftTime:
        return QStringLiteral("de hora");
    case TFieldType::ftTimeStamp:
        return QStringLiteral("de data e hora");
    case TFieldType::ftBoolean:
        return QStringLiteral("lógico");
    default:
        return QStringLiteral("de texto");
    }
}

inline bool isTextType(TFieldType t) {
    return t == TFieldType::ftString || t == TFieldType::ftFixedChar || t == TFieldType::ftMemo;
}
} // namespace cds
