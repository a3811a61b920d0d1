#pragma once
// The dataset's row values, kept column by column in each column's own type.
#include "foundation/data/ClientDataSet.h"
#include "foundation/data/DataValue.h"
#include "platform/Currency.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdlib>
#include <vector>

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

class TColumnStore;

// One row's values in field order, read-only: a row of a store, or a list of values.
class TRowRef {
public:
    TRowRef(const TColumnStore &store, int row) : m_store(&store), m_row(row) {}
    TRowRef(const QVector<QVariant> &values) : m_list(&values) {}
    size_t size() const;
    QVariant operator[](size_t i) const;

private:
    const TColumnStore *m_store = nullptr;
    int m_row = -1;
    const QVector<QVariant> *m_list = nullptr;
};

// Every row's values of a dataset. A value is kept in its column's type (integers, amounts, dates and
// instants as numbers, texts as shared strings), so a million loaded rows take a fraction of what one
// variant per value would, and an instant becomes a date-time only when it is read. A value of another
// type than its column's (a value set by code) is kept as it was given: every value reads back exactly.
class TColumnStore {
public:
    // No rows, one column for each field.
    void Reset(const QList<TFieldDef> &defs);
    int ColumnCount() const { return int(m_cols.size()); }
    int RowCount() const { return m_rows; }

    int AddRow(); // a row of null values; its index
    QVariant Get(int row, int col) const;
    bool IsNull(int row, int col) const { return m_cols[size_t(col)].state[size_t(row)] == kNull; }
    void Set(int row, int col, QVariant v);
    // Takes the given values (missing ones become null, extra ones are dropped).
    void Assign(int row, QVector<QVariant> &&values);
    void ResetRow(int row); // every value null, releasing what they held
    QVector<QVariant> ToVector(int row) const;
    TRowRef Row(int row) const { return TRowRef(*this, row); }
    // Orders the values of one column of two rows as TDataValue::Compare does, on the kept values.
    int Compare(int a, int b, int col, const TDataValue::CompareOptions &o) const;

    // Typed reads of a value of the column's own type; false when it is null or of another type.
    bool ReadInt(int row, int col, int &out) const;
    bool ReadMoney(int row, int col, Currency &out) const;
    bool ReadText(int row, int col, QString &out) const;

    // Fetched values written over a null cell of a new row, already of the column's type (the back
    // ends call these through TCellWriter).
    void PutInt(int row, int col, int v) { PutNumber(row, col, TKind::Int32, v); }
    void PutInt64(int row, int col, qint64 v) { PutNumber(row, col, TKind::Int64, v); }
    void PutDouble(int row, int col, double v);
    void PutMoney(int row, int col, Currency v) { PutNumber(row, col, TKind::Money, v.Raw()); }
    void PutBoolean(int row, int col, bool v) { PutNumber(row, col, TKind::Boolean, v ? 1 : 0); }
    void PutDate(int row, int col, QDate v);
    void PutTime(int row, int col, QTime v);
    // The date-time of a wall-clock date and time (local time), built when read.
    void PutTimeStamp(int row, int col, QDate d, QTime t);
    void PutText(int row, int col, QString &&v);

private:
    enum class TKind : quint8 { Int32, Int64, Double, Money, Boolean, Date, Time, TimeStamp, Text, Other };
    static constexpr quint8 kValue = 0; // in the column's typed array
    static constexpr quint8 kNull = 1;
    static constexpr quint8 kOdd = 2; // of another type, kept as given in `odd`

    struct Column {
        TKind kind = TKind::Other;
        TLargeVector<quint8> state;
        TLargeVector<qint32> i32;  // Int32, Boolean, Time (ms of the day)
        TLargeVector<qint64> i64;  // Int64, Double (bits), Money (raw), Date (Julian day), TimeStamp
        TLargeVector<QString> text; // Text
        TLargeVector<QVariant> other; // Other
        QHash<int, QVariant> odd;
    };
    static TKind KindOfField(TFieldType t);
    static bool UsesI32(TKind k) { return k == TKind::Int32 || k == TKind::Boolean || k == TKind::Time; }
    // The value as the column keeps it, or false when it must be kept as given.
    static bool Pack(TKind k, const QVariant &v, qint64 &out);
    static QVariant Unpack(TKind k, qint64 raw);
    void PutNumber(int row, int col, TKind expected, qint64 raw);
    qint64 RawOf(const Column &c, int row) const {
        return UsesI32(c.kind) ? c.i32[size_t(row)] : c.i64[size_t(row)];
    }

    std::vector<Column> m_cols;
    int m_rows = 0;
};

inline size_t TRowRef::size() const {
    return m_list ? size_t(m_list->size()) : size_t(m_store->ColumnCount());
}

inline QVariant TRowRef::operator[](size_t i) const {
    return m_list ? m_list->at(qsizetype(i)) : m_store->Get(m_row, int(i));
}

// Where a cursor writes one fetched row, value by value, each already of its column's type: the null
// cells of a list, or a new row of a dataset's store.
class TCellWriter {
public:
    explicit TCellWriter(QVariant *cells) : m_cells(cells) {}
    TCellWriter(TColumnStore &store, int row) : m_store(&store), m_row(row) {}

    void Int(int col, int v) { m_store ? m_store->PutInt(m_row, col, v) : Put(col, QVariant(v)); }
    void Int64(int col, qint64 v) { m_store ? m_store->PutInt64(m_row, col, v) : Put(col, QVariant(qlonglong(v))); }
    void Double(int col, double v) { m_store ? m_store->PutDouble(m_row, col, v) : Put(col, QVariant(v)); }
    void Money(int col, Currency v) {
        m_store ? m_store->PutMoney(m_row, col, v) : Put(col, QVariant::fromValue(v));
    }
    void Boolean(int col, bool v) { m_store ? m_store->PutBoolean(m_row, col, v) : Put(col, QVariant(v)); }
    void Date(int col, QDate v) { m_store ? m_store->PutDate(m_row, col, v) : Put(col, QVariant(v)); }
    void Time(int col, QTime v) { m_store ? m_store->PutTime(m_row, col, v) : Put(col, QVariant(v)); }
    void TimeStamp(int col, QDate d, QTime t) {
        m_store ? m_store->PutTimeStamp(m_row, col, d, t) : Put(col, QVariant(QDateTime(d, t)));
    }
    void Text(int col, QString &&v) {
        m_store ? m_store->PutText(m_row, col, std::move(v)) : Put(col, QVariant(std::move(v)));
    }
    // Any other value (blobs, values of unusual types).
    void Variant(int col, QVariant &&v) { m_store ? m_store->Set(m_row, col, std::move(v)) : Put(col, std::move(v)); }

private:
    // A null value owns nothing and its destruction does nothing, so the cell is built in place.
    void Put(int col, QVariant &&v) { new (m_cells + col) QVariant(std::move(v)); }

    QVariant *m_cells = nullptr;
    TColumnStore *m_store = nullptr;
    int m_row = -1;
};
