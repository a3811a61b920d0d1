#include "foundation/data/DataValue.h"

#include "platform/Ansi.h"
#include "platform/ValueText.h"

#include <cmath>
#include <limits>

namespace {
// Day 0 of the date number scale, so 1.5 stands for 1899-12-31 12:00. It is also the date lent to
// a bare time when a full moment is needed.
const QDate kZeroDate(1899, 12, 30);

// Reads a value as a whole number, rounding fractions. Dates, times, bytes and nulls give false
// and leave out untouched.
bool toInt64(const QVariant &v, qint64 &out) {
    switch (TDataValue::KindOf(v)) {
    case TDataValue::Kind::Integer:
        out = v.toLongLong();
        return true;
    case TDataValue::Kind::Boolean:
        out = v.toBool() ? 1 : 0;
        return true;
    case TDataValue::Kind::Float: {
        const double d = v.toDouble();
        // The bound sits just below 2^63 (about 9.223e18), because casting a double outside the
        // qint64 range is undefined. NaN and the infinities are refused for the same reason.
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            return false;
        out = qint64(std::nearbyint(d)); // old rule: rounds half to even
        return true;
    }
    case TDataValue::Kind::Money: {
        const qint64 raw = v.value<Currency>().Raw();
        qint64 q = raw / Currency::Scale, r = raw % Currency::Scale;
        // Rounds half to even in pure integer arithmetic, matching the Float case. Division
        // truncates toward zero and r keeps the sign of raw, hence the absolute values: 2.5 has q
        // = 2 and an exact half, so it stays 2; 3.5 has an odd q and becomes 4; -2.6 has q = -2
        // and more than half left, so it becomes -3.
        if (2 * std::llabs(r) > Currency::Scale || (2 * std::llabs(r) == Currency::Scale && (q % 2) != 0))
            q += raw < 0 ? -1 : 1;
        out = q;
        return true;
    }
    case TDataValue::Kind::Text:
        try {
            out = StrToInt64(v.toString().trimmed());
            return true;
        } catch (const EConvertError &) {
            return false;
        }
    default:
        return false;
    }
}

bool toDouble(const QVariant &v, double &out) {
    switch (TDataValue::KindOf(v)) {
    case TDataValue::Kind::Integer:
        out = double(v.toLongLong());
        return true;
    case TDataValue::Kind::Float:
        out = v.toDouble();
        return true;
    case TDataValue::Kind::Money:
        out = v.value<Currency>().ToDouble();
        return true;
    case TDataValue::Kind::Boolean:
        out = v.toBool() ? 1 : 0;
        return true;
    case TDataValue::Kind::Text: {
        try {
            out = StrToFloat(v.toString().trimmed());
            return true;
        } catch (const EConvertError &) {
            return false;
        }
    }
    case TDataValue::Kind::Date:
    case TDataValue::Kind::DateTime:
    case TDataValue::Kind::Time: {
        QVariant dt;
        if (!TDataValue::Convert(v, TFieldType::ftTimeStamp, dt))
            return false;
        out = TDataValue::ToDateNumber(dt.toDateTime());
        return true;
    }
    default:
        return false;
    }
}

bool toCurrency(const QVariant &v, Currency &out) {
    switch (TDataValue::KindOf(v)) {
    case TDataValue::Kind::Money:
        out = v.value<Currency>();
        return true;
    case TDataValue::Kind::Integer: {
        // a whole number beyond the money range is no amount (scaled, it would wrap around)
        const qint64 n = v.toLongLong();
        if (n > std::numeric_limits<qint64>::max() / Currency::Scale ||
            n < std::numeric_limits<qint64>::min() / Currency::Scale)
            return false;
        out = Currency::FromInt(n);
        return true;
    }
    case TDataValue::Kind::Boolean:
        out = Currency::FromInt(v.toBool() ? 1 : 0);
        return true;
    case TDataValue::Kind::Float: {
        const double d = v.toDouble();
        // NaN, infinities and magnitudes above 9.2e14 are turned away before FromDouble has to
        // scale them.
        if (!std::isfinite(d) || std::fabs(d) > 9.2e14)
            return false;
        out = Currency::FromDouble(d);
        return true;
    }
    case TDataValue::Kind::Text:
        // as typed and shown: "2345,67" or "1.234,56"
        return TextoParaValor(v.toString(), out);
    default:
        return false;
    }
}

// Completes a value to a full moment: a date gets midnight, a time gets the zero date, and a
// number is read as days from the zero date, so 2.25 becomes 1900-01-01 06:00. Booleans and bytes
// have no such reading. Callers that need a real date or a real time must check the kind first,
// since the part filled in looks like any other.
bool toDateTime(const QVariant &v, QDateTime &out) {
    switch (TDataValue::KindOf(v)) {
    case TDataValue::Kind::DateTime:
        out = v.toDateTime();
        return out.isValid();
    case TDataValue::Kind::Date:
        out = MomentoLocal(v.toDate(), QTime(0, 0));
        return out.isValid();
    case TDataValue::Kind::Time:
        out = MomentoLocal(kZeroDate, v.toTime());
        return out.isValid();
    case TDataValue::Kind::Text:
        return TDataValue::ParseDateTimeText(v.toString(), out);
    case TDataValue::Kind::Float:
    case TDataValue::Kind::Integer:
    case TDataValue::Kind::Money: {
        double d = 0;
        if (!toDouble(v, d))
            return false;
        out = TDataValue::FromDateNumber(d);
        return out.isValid();
    }
    default:
        return false;
    }
}

// Three-way order needing only operator<, so it serves numbers, Currency, dates and byte arrays
// alike. It also reduces the result of QString::compare, whose size is unspecified, to -1, 0 or 1.
template <typename T> int cmp3(const T &a, const T &b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}
} // namespace

TDataValue::Kind TDataValue::KindOf(const QVariant &v) {
    // Tested before the type, so a value that counts as null is Null whatever type it carries.
    if (IsNull(v))
        return Kind::Null;
    // The id of a registered type is not one of the QMetaType constants, so it is looked up once
    // and tested ahead of the switch.
    static const int currencyId = qMetaTypeId<Currency>();
    const int id = v.typeId();
    if (id == currencyId)
        return Kind::Money;
    switch (id) {
    case QMetaType::QString:
    case QMetaType::QChar:
        return Kind::Text;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return Kind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return Kind::Float;
    case QMetaType::QDate:
        return Kind::Date;
    case QMetaType::QTime:
        return Kind::Time;
    case QMetaType::QDateTime:
        return Kind::DateTime;
    case QMetaType::QByteArray:
        return Kind::Bytes;
    case QMetaType::Bool:
        return Kind::Boolean;
    default:
        return Kind::Other;
    }
}

// Whole days from the zero date plus the time as a fraction of 86400000 ms. 1900-01-01 06:00 gives
// 2.25, and 1899-12-29 06:00 gives -1 - 0.25 = -1.25. FromDateNumber relies on this same sign
// rule.
double TDataValue::ToDateNumber(const QDateTime &dt) {
    const double days = double(kZeroDate.daysTo(dt.date()));
    const double frac = double(dt.time().msecsSinceStartOfDay()) / 86400000.0;
    // Before the zero date the fraction still counts forward from midnight (old rule).
    return days < 0 ? days - frac : days + frac;
}

QDateTime TDataValue::FromDateNumber(double d) {
    const double whole = std::trunc(d);
    // Truncation and the absolute value undo the sign rule of ToDateNumber: -1.25 splits into day
    // -1 and 0.25, which is 1899-12-29 06:00. Using floor here would land on day -2.
    const double frac = std::fabs(d - whole);
    const QDate date = kZeroDate.addDays(qint64(whole));
    const int ms = int(std::llround(frac * 86400000.0));
    // A fraction just under 1 can round up to 86400000 ms, which addMSecs would wrap to midnight
    // of the same day, almost a day too early. The cap keeps it at 23:59:59.999.
    return MomentoLocal(date, QTime(0, 0).addMSecs(qMin(ms, 86399999)));
}

// Tries StrToDateTime first and the fixed year-first formats only when that throws or yields an
// invalid moment. The content of out counts only when the result is true.
bool TDataValue::ParseDateTimeText(const QString &text, QDateTime &out) {
    const QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    try {
        out = StrToDateTime(s);
        if (out.isValid())
            return true;
    } catch (const EConvertError &) {
    }
    for (const char *fmt :
         {"yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz"}) {
        // the date (the format's first ten characters) and the time read apart, as the wall clock's:
        // a time the local clock skipped still reads
        const QString f = QLatin1String(fmt);
        constexpr qsizetype kData = 10;
        const bool comHora = f.size() > kData;
        // The separator is matched by hand and then skipped, so "2024-03-05T10:20:30" passes over
        // the format with a space and is read as "2024-03-05" and "10:20:30". The length test must
        // come first, as it guards the at() call.
        if (comHora && (s.size() <= kData || s.at(kData) != f.at(kData)))
            continue;
        const QDate d = QDate::fromString(comHora ? s.left(kData) : s, f.left(kData));
        const QTime t = comHora ? QTime::fromString(s.mid(kData + 1), f.mid(kData + 1)) : QTime(0, 0);
        const QDateTime dt = MomentoLocal(d, t);
        if (dt.isValid()) {
            out = dt;
            return true;
        }
    }
    return false;
}

bool TDataValue::ParseNumberText(const QString &text, double &out) {
    const QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    try {
        out = StrToFloat(s);
        return true;
    } catch (const EConvertError &) {
    }
    bool ok = false;
    out = s.toDouble(&ok);
    return ok;
}

// The return value says whether the text was recognised; the boolean itself is in out, which stays
// untouched otherwise. Case and surrounding blanks are ignored.
bool TDataValue::ParseBoolText(const QString &text, bool &out) {
    const QString s = text.trimmed().toUpper();
    if (s == QLatin1String("S") || s == QLatin1String("T") || s == QLatin1String("TRUE") ||
        s == QLatin1String("Y") || s == QLatin1String("SIM") || s == QLatin1String("1")) {
        out = true;
        return true;
    }
    if (s == QLatin1String("N") || s == QLatin1String("F") || s == QLatin1String("FALSE") ||
        s == QStringLiteral("NÃO") || s == QLatin1String("NAO") || s == QLatin1String("0")) {
        out = false;
        return true;
    }
    return false;
}

// Converts to the type a field expects. True with a null out is a normal result, so callers must
// not take success to mean that a value is present.
bool TDataValue::Convert(const QVariant &v, TFieldType t, QVariant &out) {
    const Kind k = KindOf(v);
    if (k == Kind::Null) {
        out = QVariant();
        return true;
    }
    const bool textType =
        t == TFieldType::ftString || t == TFieldType::ftFixedChar || t == TFieldType::ftMemo;
    // Blank text means no value for a non-text type, so it becomes null instead of failing to
    // parse. Text types keep it as text.
    if (!textType && k == Kind::Text && v.toString().trimmed().isEmpty()) {
        out = QVariant();
        return true;
    }
    switch (t) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
        out = ToText(v);
        return true;
    case TFieldType::ftFixedChar:
        out = TDataValue::TrimFixedChar(ToText(v));
        return true;
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger: {
        qint64 i = 0;
        if (!toInt64(v, i))
            return false;
        const qint64 lo = t == TFieldType::ftSmallint ? -32768 : std::numeric_limits<int>::min();
        const qint64 hi = t == TFieldType::ftSmallint ? 32767 : std::numeric_limits<int>::max();
        // Checked before the narrowing to int, which would otherwise change the number silently:
        // 40000 fits ftInteger but is refused for ftSmallint.
        if (i < lo || i > hi)
            return false;
        out = int(i);
        return true;
    }
    case TFieldType::ftLargeint: {
        qint64 i = 0;
        if (!toInt64(v, i))
            return false;
        out = qlonglong(i);
        return true;
    }
    case TFieldType::ftFloat: {
        double d = 0;
        if (!toDouble(v, d))
            return false;
        out = d;
        return true;
    }
    case TFieldType::ftCurrency: {
        Currency c;
        if (!toCurrency(v, c))
            return false;
        out = QVariant::fromValue(c);
        return true;
    }
    case TFieldType::ftDate: {
        QDateTime dt;
        // toDateTime would accept a bare time and lend it the zero date, so 1899-12-30 would come
        // out as if it were data.
        if (k == Kind::Time || !toDateTime(v, dt))
            return false;
        out = dt.date();
        return true;
    }
    case TFieldType::ftTime: {
        QDateTime dt;
        // The mirror case: a pure date would come out as midnight. A number still converts, 0.25
        // giving 06:00.
        if (k == Kind::Date || !toDateTime(v, dt))
            return false;
        out = dt.time();
        return true;
    }
    case TFieldType::ftTimeStamp: {
        QDateTime dt;
        if (!toDateTime(v, dt))
            return false;
        out = dt;
        return true;
    }
    case TFieldType::ftBlob:
        // Bytes pass unchanged; other kinds are stored as the encoded form of their display text.
        if (k == Kind::Bytes)
            out = v.toByteArray();
        else
            out = ToAnsi(ToText(v));
        return true;
    case TFieldType::ftBoolean: {
        if (k == Kind::Boolean) {
            out = v.toBool();
            return true;
        }
        // Any nonzero integer is true, while text must be one of the words ParseBoolText knows:
        // the number 5 gives true but the text "5" fails. Float and Money values are refused.
        if (k == Kind::Integer) {
            out = v.toLongLong() != 0;
            return true;
        }
        bool b = false;
        if (k == Kind::Text && ParseBoolText(v.toString(), b)) {
            out = b;
            return true;
        }
        return false;
    }
    case TFieldType::ftUnknown:
        out = v;
        return true;
    }
    return false;
}

QString TDataValue::ToText(const QVariant &v) {
    switch (KindOf(v)) {
    case Kind::Null:
        return QString();
    case Kind::Text:
        return v.toString();
    case Kind::Integer:
        return QString::number(v.toLongLong());
    case Kind::Float:
        return FloatToStr(v.toDouble());
    case Kind::Money:
        return CurrToStr(v.value<Currency>());
    case Kind::Date:
        return DateToStr(v.toDate());
    case Kind::Time:
        return TimeToStr(v.toTime());
    case Kind::DateTime:
        return DateTimeToStr(v.toDateTime());
    case Kind::Bytes:
        return FromAnsi(v.toByteArray());
    case Kind::Boolean:
        // ParseBoolText reads both words back, which Compare depends on when it takes a boolean
        // reading from text.
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Other:
        return v.toString();
    }
    return QString();
}

// Returns -1, 0 or 1. It tries the most exact reading the two kinds share and falls through to
// looser ones when a reading fails, ending with a comparison of texts.
int TDataValue::Compare(const QVariant &a, const QVariant &b, const CompareOptions &o) {
    // Sorting compares values of one column: the common same-type cases first.
    if (a.typeId() == b.typeId() && !a.isNull() && !b.isNull()) {
        // The stored values are read in place through constData, which avoids the kind lookup and
        // conversions for each pair in a sort. The cast is valid only because both type ids were
        // found equal to the case label's type.
        switch (a.typeId()) {
        case QMetaType::Int:
            return cmp3(*static_cast<const int *>(a.constData()), *static_cast<const int *>(b.constData()));
        case QMetaType::LongLong:
            return cmp3(*static_cast<const qlonglong *>(a.constData()),
                        *static_cast<const qlonglong *>(b.constData()));
        case QMetaType::Double:
            return cmp3(*static_cast<const double *>(a.constData()),
                        *static_cast<const double *>(b.constData()));
        case QMetaType::QString:
            // With trimRight the strings need TrimFixedChar, so they leave for the general text
            // branch below.
            if (!o.trimRight)
                return cmp3(QString::compare(*static_cast<const QString *>(a.constData()),
                                             *static_cast<const QString *>(b.constData()),
                                             o.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive),
                            0);
            break;
        default:
            break;
        }
    }
    const Kind ka = KindOf(a), kb = KindOf(b);
    // Nulls sort before other values and equal each other.
    if (ka == Kind::Null || kb == Kind::Null)
        return ka == kb ? 0 : (ka == Kind::Null ? -1 : 1);

    auto isNumber = [](Kind k) {
        return k == Kind::Integer || k == Kind::Float || k == Kind::Money || k == Kind::Boolean;
    };
    auto isDate = [](Kind k) { return k == Kind::Date || k == Kind::Time || k == Kind::DateTime; };

    if (ka == Kind::Text && kb == Kind::Text) {
        const Qt::CaseSensitivity cs = o.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if (o.trimRight)
            return cmp3(QString::compare(TDataValue::TrimFixedChar(a.toString()),
                                         TDataValue::TrimFixedChar(b.toString()), cs),
                        0);
        return cmp3(QString::compare(a.toString(), b.toString(), cs), 0);
    }
    if (isNumber(ka) && isNumber(kb)) {
        // Kept in qint64 because a double cannot tell neighbouring integers apart above 2^53:
        // 9007199254740993 would equal 9007199254740992.
        if ((ka == Kind::Integer || ka == Kind::Boolean) && (kb == Kind::Integer || kb == Kind::Boolean)) {
            qint64 x = 0, y = 0;
            toInt64(a, x);
            toInt64(b, y);
            return cmp3(x, y);
        }
        // With no Float involved, the amounts compare exactly. An integer beyond the money range
        // makes toCurrency fail, and the pair drops to doubles.
        if (ka != Kind::Float && kb != Kind::Float) {
            Currency x, y;
            if (toCurrency(a, x) && toCurrency(b, y))
                return cmp3(x, y);
        }
        double x = 0, y = 0;
        toDouble(a, x);
        toDouble(b, y);
        return cmp3(x, y);
    }
    if (isDate(ka) || isDate(kb)) {
        QDateTime x, y;
        if (toDateTime(a, x) && toDateTime(b, y)) {
            // A bare time has no date of its own, so only times of day are compared: 2024-03-05
            // 10:00 equals the time 10:00.
            if (ka == Kind::Time || kb == Kind::Time)
                return cmp3(x.time(), y.time());
            return cmp3(x, y);
        }
    } else if ((isNumber(ka) && kb == Kind::Text) || (ka == Kind::Text && isNumber(kb))) {
        double x = 0, y = 0;
        const bool okA = ka == Kind::Text ? ParseNumberText(a.toString(), x) : toDouble(a, x);
        const bool okB = kb == Kind::Text ? ParseNumberText(b.toString(), y) : toDouble(b, y);
        // Both sides must read as numbers. Otherwise control goes on to the boolean and text
        // comparisons, which is how true against "S" still comes out equal.
        if (okA && okB) {
            if (ka == Kind::Money || kb == Kind::Money) {
                // Keep money exact when the text is a plain decimal.
                Currency cx, cy;
                if (toCurrency(a, cx) && toCurrency(b, cy))
                    return cmp3(cx, cy);
            }
            return cmp3(x, y);
        }
    } else if (ka == Kind::Bytes && kb == Kind::Bytes) {
        return cmp3(a.toByteArray(), b.toByteArray());
    }
    if (ka == Kind::Boolean || kb == Kind::Boolean) {
        bool x = false, y = false;
        const bool okA = ka == Kind::Boolean ? (x = a.toBool(), true) : ParseBoolText(ToText(a), x);
        const bool okB = kb == Kind::Boolean ? (y = b.toBool(), true) : ParseBoolText(ToText(b), y);
        if (okA && okB)
            return cmp3(int(x), int(y));
    }
    // Different kinds without a common reading: compare their texts.
    CompareOptions to = o;
    // Recurses once at most: both arguments are now strings, which the string, null or text
    // branches above settle.
    return Compare(QVariant(ToText(a)), QVariant(ToText(b)), to);
}
