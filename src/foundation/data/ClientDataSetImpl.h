#pragma once
// Private state of TClientDataSet, shared by its source files (core and data packet).
#include "foundation/data/ClientDataSet.h"
#include "foundation/data/FilterExpression.h"

#include <QHash>
#include <array>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

// A row's values in field order, read-only, wherever they are kept.
using TRowSpan = std::span<const QVariant>;
inline TRowSpan RowSpan(const QVector<QVariant> &v) {
    return TRowSpan(v.constData(), size_t(v.size()));
}

// Memory for the dataset's large arrays: blocks of 2 MiB or more are aligned to, and advised to be
// backed by, huge pages, which saves most page faults when a big result is loaded. Freed with free().
void *AllocateLargeBlock(size_t &bytes);

template <class T> struct TLargeBlockAllocator {
    using value_type = T;
    TLargeBlockAllocator() = default;
    template <class U> TLargeBlockAllocator(const TLargeBlockAllocator<U> &) {}
    T *allocate(size_t n) {
        size_t bytes = n * sizeof(T);
        return static_cast<T *>(AllocateLargeBlock(bytes));
    }
    void deallocate(T *p, size_t) { std::free(p); }
    template <class U> bool operator==(const TLargeBlockAllocator<U> &) const { return true; }
};
template <class T> using TLargeVector = std::vector<T, TLargeBlockAllocator<T>>;

// The values of one row: a fixed run of cells in the dataset's row store.
class TRowValues {
public:
    TRowValues() = default;
    TRowValues(QVariant *cells, int count) : m_p(cells), m_n(count) {}

    int size() const { return m_n; }
    QVariant &operator[](int i) { return m_p[i]; }
    const QVariant &operator[](int i) const { return m_p[i]; }
    const QVariant &at(int i) const { return m_p[i]; }
    QVariant value(int i) const { return i >= 0 && i < m_n ? m_p[i] : QVariant(); }
    TRowSpan Span() const { return TRowSpan(m_p, size_t(m_n)); }
    QVariant *data() { return m_p; }
    QVector<QVariant> ToVector() const { return QVector<QVariant>(m_p, m_p + m_n); }
    // Takes the given values (missing ones become null, extra ones are dropped).
    void Assign(QVector<QVariant> &&v);
    void Reset(); // every value null, releasing what they held

private:
    QVariant *m_p = nullptr;
    int m_n = 0;
};

// Keeps the values of all rows of a dataset in large blocks instead of one allocation per row: loading
// a million rows then costs a few hundred allocations, and large blocks are asked to be backed by huge
// pages, which saves most of the page faults of a big load. Slots live until Clear().
class TRowStore {
public:
    TRowStore();
    ~TRowStore();
    TRowStore(TRowStore &&o) noexcept;
    TRowStore &operator=(TRowStore &&o) noexcept;
    TRowStore(const TRowStore &) = delete;
    TRowStore &operator=(const TRowStore &) = delete;

    TRowValues Allocate(int count); // `count` null values
    // A bulk load (rows fetched one after another) maps the pages of its large blocks ahead of the rows;
    // EndBulk stops that.
    void BeginBulk() { m_bulk = true; }
    void EndBulk();
    void Clear();

private:
    struct Block {
        QVariant *cells = nullptr;
        size_t capacity = 0; // in values
        size_t used = 0;     // values constructed
    };
    struct Prefault;
    void StartPrefault(const Block &b);
    std::vector<Block> m_blocks;
    size_t m_nextBytes = 0;
    bool m_bulk = false;
    std::unique_ptr<Prefault> m_prefault; // of the last block, while it is large and being filled
};

struct TClientDataSet::Impl {
    struct Row {
        TRowValues values;
        TUpdateStatus status = TUpdateStatus::usUnmodified;
        bool alive = true; // false once dropped (inserted then deleted, merged delete)
    };
    struct FieldAttr {
        QString label;
        int width = -1;
        bool visible = true;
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

    TRowStore store;        // the values of `rows`
    TLargeVector<Row> rows; // row id = idBase + index + 1
    // Values before the first logged edit, by row index; kept apart so a loaded row stays small.
    QHash<int, QVector<QVariant>> origs;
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
    TRowSpan Original(int rowIndex) const {
        const auto it = origs.constFind(rowIndex);
        return it != origs.constEnd() ? RowSpan(it.value()) : rows[size_t(rowIndex)].values.Span();
    }
    // A row of `count` values from `store`, holding `values`.
    static Row MakeRow(TRowStore &from, int count, QVector<QVariant> &&values, TUpdateStatus status) {
        Row r;
        r.values = from.Allocate(count);
        r.values.Assign(std::move(values));
        r.status = status;
        return r;
    }
    // A new row of this dataset holding `values`, sized to the fields.
    Row NewRow(QVector<QVariant> &&values, TUpdateStatus status = TUpdateStatus::usUnmodified) {
        return MakeRow(store, int(defs.size()), std::move(values), status);
    }
    int CurrentRow() const { return view.empty() ? -1 : view[size_t(cur)]; }
    const QVariant &Value(int field) const;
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
