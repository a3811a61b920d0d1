#pragma once
// The dataset's row values, kept column by column in each column's own type.
#include "foundation/data/ClientDataSet.h"
#include "foundation/data/DataValue.h"
#include "platform/Currency.h"
#include "platform/ValueText.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdlib>
#include <new>
#include <type_traits>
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

// A column's array of one type that grows without copying once it is large: small arrays live on the
// heap, large ones in their own mapping (asked to be backed by huge pages), which the kernel enlarges by
// moving page tables, so a big load neither copies its values again and again nor clears pages it
// already cleared. Elements are constructed as T() when the array grows. T must be relocatable.
template <class T> class TColumnArray {
    static_assert(QTypeInfo<T>::isRelocatable, "the array moves its elements as bytes");

public:
    TColumnArray() = default;
    ~TColumnArray() { Release(); }
    TColumnArray(TColumnArray &&o) noexcept { Steal(o); }
    TColumnArray &operator=(TColumnArray &&o) noexcept {
        if (this != &o) {
            Release();
            Steal(o);
        }
        return *this;
    }
    TColumnArray(const TColumnArray &) = delete;
    TColumnArray &operator=(const TColumnArray &) = delete;

    size_t size() const { return m_size; }
    T &operator[](size_t i) { return m_p[i]; }
    const T &operator[](size_t i) const { return m_p[i]; }
    T *data() { return m_p; }
    const T *data() const { return m_p; }
    // Grows to n elements (never shrinks); the new ones are T().
    void Resize(size_t n);
    // Gives back the elements from n on (their memory stays the array's). Plain values only.
    void Truncate(size_t n) {
        static_assert(std::is_trivially_destructible_v<T>);
        if (n < m_size)
            m_size = n;
    }

private:
    void Release();
    void Steal(TColumnArray &o) {
        m_p = o.m_p;
        m_size = o.m_size;
        m_bytes = o.m_bytes;
        m_mapped = o.m_mapped;
        o.m_p = nullptr;
        o.m_size = o.m_bytes = 0;
        o.m_mapped = false;
    }
    T *m_p = nullptr;
    size_t m_size = 0;
    size_t m_bytes = 0;    // allocated
    bool m_mapped = false; // a mapping of its own rather than heap memory
};

// Memory of the column arrays (see TColumnArray): grows the block at `p` of `bytes` (0 for none) to at
// least `need` bytes, keeping its contents; the block's bytes past the old size are zero. Throws
// std::bad_alloc.
void *GrowColumnBlock(void *p, size_t &bytes, size_t need, bool &mapped);
void FreeColumnBlock(void *p, size_t bytes, bool mapped);
// The large blocks of closed datasets kept for the process's next loads: their bytes, and every one of
// them handed back to the system.
size_t KeptColumnBlockBytes();
void ReleaseKeptColumnBlocks();

template <class T> void TColumnArray<T>::Resize(size_t n) {
    if (n <= m_size)
        return;
    if (n * sizeof(T) > m_bytes)
        m_p = static_cast<T *>(GrowColumnBlock(m_p, m_bytes, n * sizeof(T), m_mapped));
    if constexpr (!std::is_trivially_default_constructible_v<T>)
        for (size_t i = m_size; i < n; ++i)
            new (m_p + i) T();
    m_size = n;
}

template <class T> void TColumnArray<T>::Release() {
    if constexpr (!std::is_trivially_destructible_v<T>)
        for (size_t i = 0; i < m_size; ++i)
            m_p[i].~T();
    if (m_p)
        FreeColumnBlock(m_p, m_bytes, m_mapped);
    m_p = nullptr;
    m_size = m_bytes = 0;
    m_mapped = false;
}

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
// instants as numbers; the texts of a column one after another in one block of its own, a character a
// byte when the text allows), so a million loaded rows take a fraction of what one variant or one string
// per value would, and a text becomes a string, an instant a date-time, only when it is read. A value of
// another type than its column's (a value set by code) is kept as it was given: every value reads back
// exactly.
class TColumnStore {
public:
    // No rows, one column for each field.
    void Reset(const QList<TFieldDef> &defs);
    int ColumnCount() const { return int(m_cols.size()); }
    int RowCount() const { return m_rows; }

    int AddRow() { // a row of null values; its index
        if (m_rows == m_capacity)
            Grow();
        return m_rows++;
    }
    QVariant Get(int row, int col) const;
    // Whether Get would give a null value, without building it (a text is not copied out).
    bool IsNull(int row, int col) const;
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
    // An integer of a 32- or 64-bit integer column; a date of a date column.
    bool ReadInt64(int row, int col, qint64 &out) const;
    bool ReadDate(int row, int col, QDate &out) const;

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
    // The same with the tenths of a millisecond the engine keeps below `t` (0-9), from a back end that
    // reads the engine's whole value: the column then knows its moments to that precision (Tenths).
    void PutTime(int row, int col, QTime v, int tenth);
    void PutTimeStamp(int row, int col, QDate d, QTime t, int tenth);
    // The tenths of a millisecond below each moment of the row, by column, for the time and
    // date-time columns that know them (read by such a back end) and hold a moment in that cell; a
    // moment set since to another value holds none (0). Values read as QDateTime and QTime stop at the
    // millisecond.
    QHash<int, int> Tenths(int row) const;
    // Gives cells back the tenths Tenths() told (after their values were set again).
    void RestoreTenths(int row, const QHash<int, int> &tenths);
    void PutText(int row, int col, QString &&v) {
        Column &c = m_cols[size_t(col)];
        if (c.kind != TKind::Text || v.isNull() ||
            !StoreText(c, row, reinterpret_cast<const char16_t *>(v.utf16()), v.size()))
            return PutOtherText(row, col, std::move(v));
    }
    // A text given as UTF-8 bytes (read as QString::fromUtf8 reads them).
    void PutTextUtf8(int row, int col, const char *utf8, qsizetype len);
    // A text whose bytes are the Latin-1 codes of its characters.
    void PutTextLatin1(int row, int col, const char *latin1, qsizetype len);

private:
    enum class TKind : quint8 { Int32, Int64, Double, Money, Boolean, Date, Time, TimeStamp, Text, Other };
    static constexpr quint8 kNull = 0;  // what a grown array holds
    static constexpr quint8 kValue = 1; // in the column's typed array
    static constexpr quint8 kOdd = 2;   // of another type, kept as given in `odd`

    struct Column {
        TKind kind = TKind::Other;
        TColumnArray<quint8> state;
        TColumnArray<qint32> i32;     // Int32, Boolean, Date (Julian day), Time (ms of the day)
        TColumnArray<qint64> i64;     // Int64, Double (bits), Money (raw), TimeStamp,
                                      // Text (where the text is in `chars`, see TextRef)
        TColumnArray<char> chars;     // Text: every text of the column, one after another
        TColumnArray<QVariant> other; // Other
        QHash<int, QVariant> odd;
        // Time, TimeStamp: moments are known below the millisecond, and the rows whose tenths are not 0
        bool exactMoments = false;
        QHash<int, quint8> tenths;
    };
    static TKind KindOfField(TFieldType t);
    static bool UsesI32(TKind k) {
        return k == TKind::Int32 || k == TKind::Boolean || k == TKind::Date || k == TKind::Time;
    }
    // The value as the column keeps it, or false when it must be kept as given.
    static bool Pack(TKind k, const QVariant &v, qint64 &out);
    static QVariant Unpack(TKind k, qint64 raw);
    void PutNumber(int row, int col, TKind expected, qint64 raw) {
        Column &c = m_cols[size_t(col)];
        if (c.kind != expected)
            return PutOther(row, col, expected, raw);
        if (UsesI32(c.kind))
            c.i32[size_t(row)] = qint32(raw);
        else
            c.i64[size_t(row)] = raw;
        c.state[size_t(row)] = kValue;
    }
    void PutOther(int row, int col, TKind kind, qint64 raw); // kept as given
    // The column of `kind` knows its moments below the millisecond; the cell's tenths (0-9) are kept.
    void KeepTenth(int row, int col, TKind kind, int tenth);
    void PutOtherText(int row, int col, QString &&v);
    // Appends the text to the column's characters (a byte per character when every one is below 256,
    // otherwise UTF-16) and points the row's value at it; false, nothing kept, when it is too long for
    // a reference, so that the caller keeps it as given.
    static bool StoreText(Column &c, int row, const char16_t *s, qsizetype n);
    static bool StoreLatin1(Column &c, int row, const char *s, qsizetype n);
    static QString TextOf(const Column &c, int row);
    void Grow();
    qint64 RawOf(const Column &c, int row) const {
        return UsesI32(c.kind) ? c.i32[size_t(row)] : c.i64[size_t(row)];
    }

    std::vector<Column> m_cols;
    int m_rows = 0;
    int m_capacity = 0; // rows the columns' arrays hold (those past m_rows are null)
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
    void Int64(int col, qint64 v) {
        m_store ? m_store->PutInt64(m_row, col, v) : Put(col, QVariant(qlonglong(v)));
    }
    void Double(int col, double v) { m_store ? m_store->PutDouble(m_row, col, v) : Put(col, QVariant(v)); }
    void Money(int col, Currency v) {
        m_store ? m_store->PutMoney(m_row, col, v) : Put(col, QVariant::fromValue(v));
    }
    void Boolean(int col, bool v) { m_store ? m_store->PutBoolean(m_row, col, v) : Put(col, QVariant(v)); }
    void Date(int col, QDate v) { m_store ? m_store->PutDate(m_row, col, v) : Put(col, QVariant(v)); }
    void Time(int col, QTime v) { m_store ? m_store->PutTime(m_row, col, v) : Put(col, QVariant(v)); }
    void TimeStamp(int col, QDate d, QTime t) {
        m_store ? m_store->PutTimeStamp(m_row, col, d, t) : Put(col, QVariant(MomentoLocal(d, t)));
    }
    // With the tenths of a millisecond below the value (a plain cell keeps the millisecond only).
    void Time(int col, QTime v, int tenth) {
        m_store ? m_store->PutTime(m_row, col, v, tenth) : Put(col, QVariant(v));
    }
    void TimeStamp(int col, QDate d, QTime t, int tenth) {
        m_store ? m_store->PutTimeStamp(m_row, col, d, t, tenth) : Put(col, QVariant(MomentoLocal(d, t)));
    }
    void Text(int col, QString &&v) {
        m_store ? m_store->PutText(m_row, col, std::move(v)) : Put(col, QVariant(std::move(v)));
    }
    // A text of UTF-8 bytes: straight into a store's column; a plain cell takes the string `make` gives.
    template <class Make> void TextUtf8(int col, const char *utf8, qsizetype len, Make &&make) {
        m_store ? m_store->PutTextUtf8(m_row, col, utf8, len) : Put(col, QVariant(make()));
    }
    // A text whose bytes are the Latin-1 codes of its characters, as TextUtf8.
    template <class Make> void TextLatin1(int col, const char *latin1, qsizetype len, Make &&make) {
        m_store ? m_store->PutTextLatin1(m_row, col, latin1, len) : Put(col, QVariant(make()));
    }
    // True when the values go into a store, which keeps texts by their characters (sharing a string
    // between rows saves nothing there).
    bool IntoStore() const { return m_store != nullptr; }
    // Any other value (blobs, values of unusual types).
    void Variant(int col, QVariant &&v) {
        m_store ? m_store->Set(m_row, col, std::move(v)) : Put(col, std::move(v));
    }

private:
    // A null value owns nothing and its destruction does nothing, so the cell is built in place.
    void Put(int col, QVariant &&v) { new (m_cells + col) QVariant(std::move(v)); }

    QVariant *m_cells = nullptr;
    TColumnStore *m_store = nullptr;
    int m_row = -1;
};
