// Column storage of the dataset's row values.
#include "foundation/data/ColumnStore.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <limits>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace {

constexpr size_t kHugePage = 2 * 1024 * 1024;
constexpr qint64 kMsPerDay = 86400000;
// Instants are kept as milliseconds from the start of Julian day 0; later days than this would overflow.
constexpr qint64 kLastPackedDay = std::numeric_limits<qint64>::max() / kMsPerDay - 1;

template <typename T> int cmp3(const T &a, const T &b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Days are kept in 32 bits: every day of the years a database holds, and millions of years more.
inline bool DayFitsIn32(qint64 day) {
    return day >= std::numeric_limits<qint32>::min() && day <= std::numeric_limits<qint32>::max();
}

// Where a text of a column is: its first byte in the column's characters (40 bits), its length in
// characters (23 bits) and whether it is kept as UTF-16 (the low bit) rather than a byte per character.
constexpr int kTextOffsetShift = 24;
constexpr qsizetype kLongestText = (qsizetype(1) << 23) - 1;
constexpr size_t kTextBytesLimit = size_t(1) << 40;

struct TTextRef {
    size_t offset;
    qsizetype length;
    bool wide;
};

inline qint64 PackTextRef(size_t offset, qsizetype length, bool wide) {
    return qint64((quint64(offset) << kTextOffsetShift) | (quint64(length) << 1) | (wide ? 1 : 0));
}

inline TTextRef UnpackTextRef(qint64 raw) {
    const quint64 r = quint64(raw);
    return {size_t(r >> kTextOffsetShift), qsizetype((r >> 1) & quint64(kLongestText)), (r & 1) != 0};
}

// A text of a column as UTF-16 for comparing: its own characters when kept so, otherwise widened into
// the view's buffer.
class TWideText {
public:
    TWideText(const char *p, const TTextRef &t) {
        if (t.wide) {
            m_view = QStringView(reinterpret_cast<const char16_t *>(p), t.length);
            return;
        }
        char16_t *o = m_buf;
        if (t.length > qsizetype(std::size(m_buf))) {
            m_heap.resize(size_t(t.length));
            o = m_heap.data();
        }
        for (qsizetype i = 0; i < t.length; ++i)
            o[i] = char16_t(uchar(p[i]));
        m_view = QStringView(o, t.length);
    }
    TWideText(const TWideText &) = delete;
    TWideText &operator=(const TWideText &) = delete;
    QStringView View() const { return m_view; }

private:
    char16_t m_buf[128];
    std::vector<char16_t> m_heap;
    QStringView m_view;
};

} // namespace

void *AllocateLargeBlock(size_t &bytes) {
    void *mem = nullptr;
    if (bytes >= kHugePage) {
        bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        mem = std::aligned_alloc(kHugePage, bytes);
        if (mem)
            (void)madvise(mem, bytes, MADV_HUGEPAGE); // advice only: without it the block still works
    } else {
        mem = std::malloc(bytes ? bytes : 1);
    }
    if (!mem)
        throw std::bad_alloc();
    return mem;
}

TColumnStore::TKind TColumnStore::KindOfField(TFieldType t) {
    switch (t) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
        return TKind::Int32;
    case TFieldType::ftLargeint:
        return TKind::Int64;
    case TFieldType::ftFloat:
        return TKind::Double;
    case TFieldType::ftCurrency:
        return TKind::Money;
    case TFieldType::ftBoolean:
        return TKind::Boolean;
    case TFieldType::ftDate:
        return TKind::Date;
    case TFieldType::ftTime:
        return TKind::Time;
    case TFieldType::ftTimeStamp:
        return TKind::TimeStamp;
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftMemo:
        return TKind::Text;
    case TFieldType::ftBlob:
    case TFieldType::ftUnknown:
        break;
    }
    return TKind::Other;
}

namespace {

// Large blocks of datasets that were closed, kept for the next loads of the process (up to a limit):
// memory the process already touched is reused instead of being given back and faulted in again, page
// by page, by the next big result.
class TFreeBlocks {
public:
    static TFreeBlocks &Instance() {
        static TFreeBlocks *p = new TFreeBlocks; // never destroyed: the blocks go with the process
        return *p;
    }
    // A kept block of at least `bytes` and at most twice as large (its size in `bytes`), or null.
    void *Take(size_t &bytes) {
        std::lock_guard<std::mutex> l(m_lock);
        auto best = m_blocks.end();
        for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it)
            if (it->second >= bytes && it->second / 2 <= bytes &&
                (best == m_blocks.end() || it->second < best->second))
                best = it;
        if (best == m_blocks.end())
            return nullptr;
        void *p = best->first;
        bytes = best->second;
        m_kept -= bytes;
        m_blocks.erase(best);
        return p;
    }
    // Keeps the block, or gives it back to the system when the limit would be passed.
    void Give(void *p, size_t bytes) {
        {
            std::lock_guard<std::mutex> l(m_lock);
            if (m_kept + bytes <= kLimit) {
                m_blocks.emplace_back(p, bytes);
                m_kept += bytes;
                return;
            }
        }
        munmap(p, bytes);
    }

    // Gives every kept block back to the system.
    void Release() {
        std::vector<std::pair<void *, size_t>> blocks;
        {
            std::lock_guard<std::mutex> l(m_lock);
            blocks.swap(m_blocks);
            m_kept = 0;
        }
        for (const auto &[p, bytes] : blocks)
            munmap(p, bytes);
    }
    size_t Kept() {
        std::lock_guard<std::mutex> l(m_lock);
        return m_kept;
    }

private:
    static constexpr size_t kLimit = size_t(256) * 1024 * 1024;
    std::mutex m_lock;
    std::vector<std::pair<void *, size_t>> m_blocks;
    size_t m_kept = 0;
};

} // namespace

size_t KeptColumnBlockBytes() {
    return TFreeBlocks::Instance().Kept();
}

void ReleaseKeptColumnBlocks() {
    TFreeBlocks::Instance().Release();
}

void *GrowColumnBlock(void *p, size_t &bytes, size_t need, bool &mapped) {
    // From here on a mapping of its own: the heap blocks an array leaves behind on its way up stay with
    // the process, so they are kept small (a dataset has a few arrays per column).
    constexpr size_t kMapFrom = 256 * 1024;
    constexpr size_t kMapStep = 64 * 1024;
    size_t grown = std::max({need, bytes + bytes / 2, size_t(64)});
    if (grown < kMapFrom) {
        void *q = std::realloc(p, grown); // relocatable elements move as bytes
        if (!q)
            throw std::bad_alloc();
        std::memset(static_cast<char *>(q) + bytes, 0, grown - bytes);
        bytes = grown;
        return q;
    }
    // large blocks in whole huge pages
    const size_t step = grown >= kHugePage ? kHugePage : kMapStep;
    grown = (grown + step - 1) / step * step;
    // a kept block: the contents move into it and the rest is cleared
    size_t keptBytes = grown;
    if (void *kept = TFreeBlocks::Instance().Take(keptBytes)) {
        if (p)
            std::memcpy(kept, p, bytes);
        std::memset(static_cast<char *>(kept) + bytes, 0, keptBytes - bytes);
        FreeColumnBlock(p, bytes, mapped);
        mapped = true;
        bytes = keptBytes;
        return kept;
    }
    void *q = MAP_FAILED;
    if (mapped)
        q = mremap(p, bytes, grown, MREMAP_MAYMOVE);
    else
        q = mmap(nullptr, grown, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (q == MAP_FAILED)
        throw std::bad_alloc();
    (void)madvise(q, grown, MADV_HUGEPAGE); // advice only: without it the block still works
    if (!mapped && p) {
        std::memcpy(q, p, bytes); // a fresh mapping reads as zero past the old bytes
        std::free(p);
    }
    mapped = true;
    bytes = grown;
    return q;
}

void FreeColumnBlock(void *p, size_t bytes, bool mapped) {
    if (!p)
        return;
    if (mapped)
        TFreeBlocks::Instance().Give(p, bytes);
    else
        std::free(p);
}

void TColumnStore::Reset(const QList<TFieldDef> &defs) {
    m_cols.clear();
    m_cols.resize(size_t(defs.size()));
    for (qsizetype i = 0; i < defs.size(); ++i)
        m_cols[size_t(i)].kind = KindOfField(defs.at(i).DataType);
    m_rows = 0;
    m_capacity = 0;
}

void TColumnStore::Grow() {
    {
        // every column's arrays grow by half at a time; the new rows are null
        const int next = std::max(16, m_capacity + m_capacity / 2);
        for (Column &c : m_cols) {
            c.state.Resize(size_t(next));
            switch (c.kind) {
            case TKind::Other:
                c.other.Resize(size_t(next));
                break;
            default:
                if (UsesI32(c.kind))
                    c.i32.Resize(size_t(next));
                else
                    c.i64.Resize(size_t(next));
                break;
            }
        }
        m_capacity = next;
    }
}

bool TColumnStore::Pack(TKind k, const QVariant &v, qint64 &out) {
    if (v.isNull())
        return false; // a typed null reads back as given
    switch (k) {
    case TKind::Int32:
        if (v.typeId() != QMetaType::Int)
            return false;
        out = *static_cast<const int *>(v.constData());
        return true;
    case TKind::Int64:
        if (v.typeId() != QMetaType::LongLong)
            return false;
        out = *static_cast<const qlonglong *>(v.constData());
        return true;
    case TKind::Double:
        if (v.typeId() != QMetaType::Double)
            return false;
        out = std::bit_cast<qint64>(*static_cast<const double *>(v.constData()));
        return true;
    case TKind::Money:
        if (v.userType() != qMetaTypeId<Currency>())
            return false;
        out = static_cast<const Currency *>(v.constData())->Raw();
        return true;
    case TKind::Boolean:
        if (v.typeId() != QMetaType::Bool)
            return false;
        out = *static_cast<const bool *>(v.constData()) ? 1 : 0;
        return true;
    case TKind::Date: {
        if (v.typeId() != QMetaType::QDate)
            return false;
        const qint64 day = static_cast<const QDate *>(v.constData())->toJulianDay();
        if (!DayFitsIn32(day))
            return false; // an invalid date, or one tens of thousands of years away
        out = day;
        return true;
    }
    case TKind::Time: {
        if (v.typeId() != QMetaType::QTime)
            return false;
        const QTime &t = *static_cast<const QTime *>(v.constData());
        if (!t.isValid())
            return false;
        out = t.msecsSinceStartOfDay();
        return true;
    }
    case TKind::TimeStamp: {
        if (v.typeId() != QMetaType::QDateTime)
            return false;
        const QDateTime &dt = *static_cast<const QDateTime *>(v.constData());
        if (!dt.isValid() || dt.timeSpec() != Qt::LocalTime)
            return false;
        const qint64 day = dt.date().toJulianDay();
        if (day < 0 || day > kLastPackedDay)
            return false;
        out = day * kMsPerDay + dt.time().msecsSinceStartOfDay();
        // a wall time given twice in a day (the hour a clock is set back) keeps its own instant
        return Unpack(k, out).toDateTime() == dt;
    }
    case TKind::Text:
    case TKind::Other:
        break;
    }
    return false;
}

QVariant TColumnStore::Unpack(TKind k, qint64 raw) {
    switch (k) {
    case TKind::Int32:
        return QVariant(int(raw));
    case TKind::Int64:
        return QVariant(qlonglong(raw));
    case TKind::Double:
        return QVariant(std::bit_cast<double>(raw));
    case TKind::Money: {
        const Currency c = Currency::FromRaw(raw);
        return QVariant(QMetaType::fromType<Currency>(), &c);
    }
    case TKind::Boolean:
        return QVariant(raw != 0);
    case TKind::Date:
        return QVariant(QDate::fromJulianDay(raw));
    case TKind::Time:
        return QVariant(QTime::fromMSecsSinceStartOfDay(int(raw)));
    case TKind::TimeStamp:
        return QVariant(MomentoLocal(QDate::fromJulianDay(raw / kMsPerDay),
                                     QTime::fromMSecsSinceStartOfDay(int(raw % kMsPerDay))));
    case TKind::Text:
    case TKind::Other:
        break;
    }
    return QVariant();
}

QVariant TColumnStore::Get(int row, int col) const {
    if (col < 0 || col >= int(m_cols.size()) || row < 0 || row >= m_rows)
        return QVariant();
    const Column &c = m_cols[size_t(col)];
    switch (c.state[size_t(row)]) {
    case kNull:
        return QVariant();
    case kOdd:
        return c.odd.value(row);
    default:
        break;
    }
    switch (c.kind) {
    case TKind::Text:
        return QVariant(TextOf(c, row));
    case TKind::Other:
        return c.other[size_t(row)];
    default:
        return Unpack(c.kind, RawOf(c, row));
    }
}

bool TColumnStore::IsNull(int row, int col) const {
    if (col < 0 || col >= int(m_cols.size()) || row < 0 || row >= m_rows)
        return true;
    const Column &c = m_cols[size_t(col)];
    switch (c.state[size_t(row)]) {
    case kNull:
        return true;
    case kOdd:
        return TDataValue::IsNull(c.odd.value(row));
    default:
        break;
    }
    // a value of the typed arrays is a valid variant (a text, even empty, and every packed kind)
    return c.kind == TKind::Other && TDataValue::IsNull(c.other[size_t(row)]);
}

void TColumnStore::Set(int row, int col, QVariant v) {
    if (col < 0 || col >= int(m_cols.size()) || row < 0 || row >= m_rows)
        return;
    Column &c = m_cols[size_t(col)];
    quint8 &state = c.state[size_t(row)];
    if (state == kOdd)
        c.odd.remove(row);
    if (!c.tenths.isEmpty() && c.tenths.contains(row)) {
        // a moment set again to the millisecond it shows keeps what it holds below it; another one
        // holds nothing there
        qint64 raw = 0;
        if (state == kValue && Pack(c.kind, v, raw) && raw == RawOf(c, row))
            return;
        c.tenths.remove(row);
    }
    // what the typed arrays held is released (a replaced text's characters stay in the column's block)
    if (c.kind == TKind::Other)
        c.other[size_t(row)] = QVariant();
    if (!v.isValid()) {
        state = kNull;
        return;
    }
    if (c.kind == TKind::Text) {
        if (v.typeId() == QMetaType::QString && !v.isNull()) {
            const QString &t = *static_cast<const QString *>(v.constData());
            if (StoreText(c, row, reinterpret_cast<const char16_t *>(t.utf16()), t.size()))
                return;
        }
    } else if (c.kind == TKind::Other) {
        c.other[size_t(row)] = std::move(v);
        state = kValue;
        return;
    } else {
        qint64 raw = 0;
        if (Pack(c.kind, v, raw)) {
            if (UsesI32(c.kind))
                c.i32[size_t(row)] = qint32(raw);
            else
                c.i64[size_t(row)] = raw;
            state = kValue;
            return;
        }
    }
    c.odd.insert(row, std::move(v));
    state = kOdd;
}

void TColumnStore::Assign(int row, QVector<QVariant> &&values) {
    const int n = int(m_cols.size());
    const int have = int(qMin<qsizetype>(values.size(), n));
    for (int i = 0; i < have; ++i)
        Set(row, i, std::move(values[i]));
    for (int i = have; i < n; ++i)
        Set(row, i, QVariant());
}

void TColumnStore::ResetRow(int row) {
    for (int i = 0; i < int(m_cols.size()); ++i)
        Set(row, i, QVariant());
}

QVector<QVariant> TColumnStore::ToVector(int row) const {
    QVector<QVariant> out;
    out.reserve(qsizetype(m_cols.size()));
    for (int i = 0; i < int(m_cols.size()); ++i)
        out << Get(row, i);
    return out;
}

int TColumnStore::Compare(int a, int b, int col, const TDataValue::CompareOptions &o) const {
    if (col < 0 || col >= int(m_cols.size()))
        return 0;
    const Column &c = m_cols[size_t(col)];
    const quint8 sa = c.state[size_t(a)], sb = c.state[size_t(b)];
    if (sa == kOdd || sb == kOdd)
        return TDataValue::Compare(Get(a, col), Get(b, col), o);
    if (sa == kNull || sb == kNull)
        return sa == sb ? 0 : (sa == kNull ? -1 : 1); // NULL first
    switch (c.kind) {
    case TKind::Double:
        return cmp3(std::bit_cast<double>(c.i64[size_t(a)]), std::bit_cast<double>(c.i64[size_t(b)]));
    case TKind::Text: {
        const Qt::CaseSensitivity cs = o.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const TTextRef ta = UnpackTextRef(c.i64[size_t(a)]), tb = UnpackTextRef(c.i64[size_t(b)]);
        const TWideText wa(c.chars.data() + ta.offset, ta), wb(c.chars.data() + tb.offset, tb);
        const QStringView x = wa.View(), y = wb.View();
        if (o.trimRight)
            return cmp3(x.left(TDataValue::FixedCharLength(x.data(), x.size()))
                            .compare(y.left(TDataValue::FixedCharLength(y.data(), y.size())), cs),
                        0);
        return cmp3(x.compare(y, cs), 0);
    }
    case TKind::Other:
        return TDataValue::Compare(c.other[size_t(a)], c.other[size_t(b)], o);
    default:
        // integers, amounts, days, times of the day and wall-clock instants order as their numbers
        return cmp3(RawOf(c, a), RawOf(c, b));
    }
}

bool TColumnStore::ReadInt(int row, int col, int &out) const {
    if (col < 0 || col >= int(m_cols.size()) || row < 0 || row >= m_rows)
        return false;
    const Column &c = m_cols[size_t(col)];
    if (c.kind != TKind::Int32 || c.state[size_t(row)] != kValue)
        return false;
    out = c.i32[size_t(row)];
    return true;
}

bool TColumnStore::ReadMoney(int row, int col, Currency &out) const {
    if (col < 0 || col >= int(m_cols.size()) || row < 0 || row >= m_rows)
        return false;
    const Column &c = m_cols[size_t(col)];
    if (c.kind != TKind::Money || c.state[size_t(row)] != kValue)
        return false;
    out = Currency::FromRaw(c.i64[size_t(row)]);
    return true;
}

bool TColumnStore::ReadInt64(int row, int col, qint64 &out) const {
    if (col < 0 || col >= int(m_cols.size()) || row < 0 || row >= m_rows)
        return false;
    const Column &c = m_cols[size_t(col)];
    if ((c.kind != TKind::Int32 && c.kind != TKind::Int64) || c.state[size_t(row)] != kValue)
        return false;
    out = RawOf(c, row);
    return true;
}

bool TColumnStore::ReadDate(int row, int col, QDate &out) const {
    if (col < 0 || col >= int(m_cols.size()) || row < 0 || row >= m_rows)
        return false;
    const Column &c = m_cols[size_t(col)];
    if (c.kind != TKind::Date || c.state[size_t(row)] != kValue)
        return false;
    out = QDate::fromJulianDay(c.i32[size_t(row)]);
    return true;
}

bool TColumnStore::ReadText(int row, int col, QString &out) const {
    if (col < 0 || col >= int(m_cols.size()) || row < 0 || row >= m_rows)
        return false;
    const Column &c = m_cols[size_t(col)];
    if (c.kind != TKind::Text || c.state[size_t(row)] != kValue)
        return false;
    out = TextOf(c, row);
    return true;
}

void TColumnStore::PutOther(int row, int col, TKind kind, qint64 raw) {
    Set(row, col, Unpack(kind, raw));
}

void TColumnStore::PutDouble(int row, int col, double v) {
    PutNumber(row, col, TKind::Double, std::bit_cast<qint64>(v));
}

void TColumnStore::PutDate(int row, int col, QDate v) {
    if (m_cols[size_t(col)].kind != TKind::Date || !DayFitsIn32(v.toJulianDay()))
        Set(row, col, QVariant(v));
    else
        PutNumber(row, col, TKind::Date, v.toJulianDay());
}

void TColumnStore::PutTime(int row, int col, QTime v) {
    if (m_cols[size_t(col)].kind != TKind::Time || !v.isValid())
        Set(row, col, QVariant(v));
    else
        PutNumber(row, col, TKind::Time, v.msecsSinceStartOfDay());
}

void TColumnStore::PutTimeStamp(int row, int col, QDate d, QTime t) {
    const qint64 day = d.toJulianDay();
    if (m_cols[size_t(col)].kind != TKind::TimeStamp || !d.isValid() || !t.isValid() || day < 0 ||
        day > kLastPackedDay)
        Set(row, col, QVariant(MomentoLocal(d, t)));
    else
        PutNumber(row, col, TKind::TimeStamp, day * kMsPerDay + t.msecsSinceStartOfDay());
}

void TColumnStore::PutTime(int row, int col, QTime v, int tenth) {
    PutTime(row, col, v);
    KeepTenth(row, col, TKind::Time, tenth);
}

void TColumnStore::PutTimeStamp(int row, int col, QDate d, QTime t, int tenth) {
    PutTimeStamp(row, col, d, t);
    KeepTenth(row, col, TKind::TimeStamp, tenth);
}

void TColumnStore::KeepTenth(int row, int col, TKind kind, int tenth) {
    Column &c = m_cols[size_t(col)];
    if (c.kind != kind)
        return;
    c.exactMoments = true;
    if (tenth > 0 && tenth < 10 && c.state[size_t(row)] == kValue)
        c.tenths.insert(row, quint8(tenth));
}

QHash<int, int> TColumnStore::Tenths(int row) const {
    QHash<int, int> out;
    if (row < 0 || row >= m_rows)
        return out;
    for (int i = 0; i < int(m_cols.size()); ++i) {
        const Column &c = m_cols[size_t(i)];
        if (c.exactMoments && c.state[size_t(row)] == kValue)
            out.insert(i, c.tenths.value(row, 0));
    }
    return out;
}

void TColumnStore::RestoreTenths(int row, const QHash<int, int> &tenths) {
    if (row < 0 || row >= m_rows)
        return;
    for (auto it = tenths.cbegin(); it != tenths.cend(); ++it) {
        if (it.key() < 0 || it.key() >= int(m_cols.size()))
            continue;
        Column &c = m_cols[size_t(it.key())];
        if (!c.exactMoments || c.state[size_t(row)] != kValue)
            continue;
        if (it.value() > 0 && it.value() < 10)
            c.tenths.insert(row, quint8(it.value()));
        else
            c.tenths.remove(row);
    }
}

void TColumnStore::PutOtherText(int row, int col, QString &&v) {
    Set(row, col, QVariant(std::move(v)));
}

bool TColumnStore::StoreText(Column &c, int row, const char16_t *s, qsizetype n) {
    const size_t at = c.chars.size();
    if (n > kLongestText || at + size_t(n) * 2 + 1 >= kTextBytesLimit)
        return false;
    // a byte per character while every character is below 256 (the common case)
    c.chars.Resize(at + size_t(n));
    char *o = c.chars.data() + at;
    char16_t high = 0;
    for (qsizetype i = 0; i < n; ++i) {
        high |= s[i];
        o[i] = char(s[i]);
    }
    if (high < 0x100) {
        c.i64[size_t(row)] = PackTextRef(at, n, false);
        c.state[size_t(row)] = kValue;
        return true;
    }
    const size_t wide = (at + 1) & ~size_t(1); // UTF-16 on an even byte
    c.chars.Truncate(at);
    c.chars.Resize(wide + size_t(n) * 2);
    std::memcpy(c.chars.data() + wide, s, size_t(n) * 2);
    c.i64[size_t(row)] = PackTextRef(wide, n, true);
    c.state[size_t(row)] = kValue;
    return true;
}

bool TColumnStore::StoreLatin1(Column &c, int row, const char *s, qsizetype n) {
    const size_t at = c.chars.size();
    if (n > kLongestText || at + size_t(n) >= kTextBytesLimit)
        return false;
    c.chars.Resize(at + size_t(n));
    if (n > 0)
        std::memcpy(c.chars.data() + at, s, size_t(n));
    c.i64[size_t(row)] = PackTextRef(at, n, false);
    c.state[size_t(row)] = kValue;
    return true;
}

void TColumnStore::PutTextUtf8(int row, int col, const char *utf8, qsizetype len) {
    Column &c = m_cols[size_t(col)];
    if (c.kind == TKind::Text) {
        // ASCII bytes are their own characters; anything else is decoded first
        unsigned char high = 0;
        for (qsizetype i = 0; i < len; ++i)
            high |= static_cast<unsigned char>(utf8[i]);
        if (high < 0x80 && StoreLatin1(c, row, utf8, len))
            return;
    }
    PutText(row, col, QString::fromUtf8(utf8, len));
}

void TColumnStore::PutTextLatin1(int row, int col, const char *latin1, qsizetype len) {
    Column &c = m_cols[size_t(col)];
    if (c.kind == TKind::Text && StoreLatin1(c, row, latin1, len))
        return;
    PutText(row, col, QString::fromLatin1(latin1, len));
}

QString TColumnStore::TextOf(const Column &c, int row) {
    const TTextRef t = UnpackTextRef(c.i64[size_t(row)]);
    if (t.length == 0)
        return QStringLiteral(""); // empty, not null
    const char *p = c.chars.data() + t.offset;
    if (t.wide)
        return QString(reinterpret_cast<const QChar *>(p), t.length);
    return QString::fromLatin1(p, t.length);
}
