#include "platform/report/ReportFormat.h"
#include "platform/report/ReportPipeline.h"

#include <cmath>

namespace {

// A non-negative decimal number as digit strings, so that rounding happens on decimal digits
// (2,675 rounds to 2,68 as the old platform does, not to the binary neighbour).
struct Decimal {
    bool negative = false;
    QString intDigits;   // no leading zeros except "0"
    QString fracDigits;  // may be empty
};

Decimal DecimalFromRaw(qint64 raw, int scale)
{
    Decimal d;
    d.negative = raw < 0;
    // Work on the magnitude as unsigned: the minimum int64 has no positive counterpart.
    const quint64 mag = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
    QString all = QString::number(mag);
    if (all.size() <= scale)
        all = QString(scale - all.size() + 1, QLatin1Char('0')) + all;
    d.intDigits = all.left(all.size() - scale);
    d.fracDigits = all.right(scale);
    return d;
}

Decimal DecimalFromDouble(double v)
{
    Decimal d;
    d.negative = v < 0;
    // 15 significant digits, the precision the old platform formats floats with.
    const QString e = QString::number(std::fabs(v), 'e', 14);   // "d.dddddddddddddde+XX"
    const int ePos = e.indexOf(QLatin1Char('e'));
    QString mant = e.left(ePos);
    mant.remove(QLatin1Char('.'));
    const int exp = e.mid(ePos + 1).toInt();
    const int intLen = exp + 1;
    if (intLen <= 0) {
        d.intDigits = QStringLiteral("0");
        d.fracDigits = QString(-intLen, QLatin1Char('0')) + mant;
    } else if (intLen >= mant.size()) {
        d.intDigits = mant + QString(intLen - mant.size(), QLatin1Char('0'));
    } else {
        d.intDigits = mant.left(intLen);
        d.fracDigits = mant.mid(intLen);
    }
    return d;
}

bool IsZero(const Decimal &d)
{
    for (QChar c : d.intDigits + d.fracDigits)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

void StripLeadingZeros(Decimal &d)
{
    int i = 0;
    while (i < d.intDigits.size() - 1 && d.intDigits[i] == QLatin1Char('0'))
        ++i;
    d.intDigits = d.intDigits.mid(i);
    if (d.intDigits.isEmpty())
        d.intDigits = QStringLiteral("0");
}

// Rounds to `decimals` digits, halves away from zero.
Decimal Round(Decimal d, int decimals)
{
    if (d.fracDigits.size() <= decimals) {
        d.fracDigits += QString(decimals - d.fracDigits.size(), QLatin1Char('0'));
        return d;
    }
    const bool up = d.fracDigits[decimals] >= QLatin1Char('5');
    QString digits = d.intDigits + d.fracDigits.left(decimals);
    if (up) {
        int i = digits.size() - 1;
        while (i >= 0) {
            if (digits[i] == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
                --i;
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0)
            digits.prepend(QLatin1Char('1'));
    }
    d.intDigits = digits.left(digits.size() - decimals);
    d.fracDigits = digits.right(decimals);
    StripLeadingZeros(d);
    return d;
}

QStringList SplitSections(const QString &pattern)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            cur += c;
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

struct Section {
    QString prefix, suffix;
    int minInt = 0;        // '0' before the point
    int minFrac = 0;       // '0' after the point
    int maxFrac = 0;       // '0' and '#' after the point
    bool thousands = false;
    bool hasDigits = false;
};

Section ParseSection(const QString &s)
{
    Section sec;
    bool seenPoint = false;
    bool seenDigit = false;
    QChar quote;
    for (QChar c : s) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (seenDigit ? sec.suffix : sec.prefix) += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            seenDigit = true;
            sec.hasDigits = true;
            if (seenPoint) {
                ++sec.maxFrac;
                if (c == QLatin1Char('0'))
                    sec.minFrac = sec.maxFrac;
            } else if (c == QLatin1Char('0')) {
                ++sec.minInt;
            }
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            seenDigit = true;
        } else if (c == QLatin1Char(',') && !seenPoint) {
            sec.thousands = true;
        } else {
            (seenDigit ? sec.suffix : sec.prefix) += c;
        }
    }
    return sec;
}

QString Apply(const Section &sec, const Decimal &value, bool withMinus)
{
    Decimal r = Round(value, sec.maxFrac);
    QString frac = r.fracDigits;
    while (frac.size() > sec.minFrac && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    QString ip = r.intDigits;
    if (ip == QLatin1String("0"))
        ip.clear();
    if (ip.size() < sec.minInt)
        ip = QString(sec.minInt - ip.size(), QLatin1Char('0')) + ip;
    if (sec.thousands) {
        for (int i = ip.size() - 3; i > 0; i -= 3)
            ip.insert(i, QLatin1Char('.'));
    }
    QString num = ip;
    if (!frac.isEmpty())
        num += QLatin1Char(',') + frac;
    if (num.isEmpty() && !sec.hasDigits)
        return sec.prefix + sec.suffix;
    return (withMinus ? QStringLiteral("-") : QString()) + sec.prefix + num + sec.suffix;
}

QString Format(const QString &pattern, const Decimal &value, const QString &generalText)
{
    if (pattern.isEmpty())
        return generalText;
    const QStringList sections = SplitSections(pattern);
    // The section follows the sign of the value as printed: what rounds to zero is zero.
    const Section first = ParseSection(sections[0]);
    const bool zero = IsZero(Round(value, first.maxFrac));
    if (zero) {
        if (sections.size() >= 3 && !sections[2].isEmpty())
            return Apply(ParseSection(sections[2]), value, false);
        return Apply(first, value, false);
    }
    if (value.negative) {
        if (sections.size() >= 2 && !sections[1].isEmpty())
            return Apply(ParseSection(sections[1]), value, false);
        return Apply(first, value, true);
    }
    return Apply(first, value, false);
}

} // namespace

QString TReportFormat::FloatToStr(double value)
{
    if (std::isnan(value) || std::isinf(value))
        return QStringLiteral("NAN");
    Decimal d = DecimalFromDouble(value);
    QString frac = d.fracDigits;
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    StripLeadingZeros(d);
    QString out = (d.negative && !(IsZero(d)) ? QStringLiteral("-") : QString()) + d.intDigits;
    if (!frac.isEmpty())
        out += QLatin1Char(',') + frac;
    return out;
}

QString TReportFormat::FormatFloat(const QString &pattern, double value)
{
    return Format(pattern, DecimalFromDouble(value), FloatToStr(value));
}

QString TReportFormat::FormatCurr(const QString &pattern, const Currency &value)
{
    Decimal d = DecimalFromRaw(value.Raw(), 4);
    QString general = d.intDigits;
    QString frac = d.fracDigits;
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    if (!frac.isEmpty())
        general += QLatin1Char(',') + frac;
    if (value.Raw() < 0)
        general.prepend(QLatin1Char('-'));
    return Format(pattern, d, general);
}

QString TReportFormat::FormatInt(const QString &pattern, qint64 value)
{
    return Format(pattern, DecimalFromRaw(value, 0), QString::number(value));
}

QString TReportFormat::Money(const Currency &value)
{
    return FormatCurr(QStringLiteral("#,0.00"), value);
}

QString TReportFormat::DateToStr(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString TReportFormat::TimeToStr(const QTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
}

QString TReportFormat::DateTimeToStr(const QDateTime &dt)
{
    if (!dt.isValid())
        return {};
    if (dt.time() == QTime(0, 0))
        return DateToStr(dt.date());
    return DateToStr(dt.date()) + QLatin1Char(' ') + TimeToStr(dt.time());
}

QString TReportFormat::FormatDateTime(const QString &pattern, const QDateTime &dt)
{
    if (!dt.isValid())
        return {};
    QString out;
    const QString p = pattern;
    bool afterHour = false;
    int i = 0;
    auto run = [&](QChar c) {
        int n = 0;
        while (i + n < p.size() && p[i + n].toLower() == c)
            ++n;
        return n;
    };
    while (i < p.size()) {
        const QChar c = p[i].toLower();
        int n = 0;
        if (c == QLatin1Char('y')) {
            n = run(c);
            out += n <= 2 ? QString::number(dt.date().year() % 100).rightJustified(2, QLatin1Char('0'))
                          : QString::number(dt.date().year()).rightJustified(4, QLatin1Char('0'));
        } else if (c == QLatin1Char('m')) {
            n = run(c);
            const int v = afterHour ? dt.time().minute() : dt.date().month();
            out += n >= 2 ? QString::number(v).rightJustified(2, QLatin1Char('0')) : QString::number(v);
            afterHour = false;
        } else if (c == QLatin1Char('d') || c == QLatin1Char('h') || c == QLatin1Char('n') || c == QLatin1Char('s')) {
            n = run(c);
            int v = 0;
            if (c == QLatin1Char('d')) v = dt.date().day();
            if (c == QLatin1Char('h')) v = dt.time().hour();
            if (c == QLatin1Char('n')) v = dt.time().minute();
            if (c == QLatin1Char('s')) v = dt.time().second();
            out += n >= 2 ? QString::number(v).rightJustified(2, QLatin1Char('0')) : QString::number(v);
            afterHour = c == QLatin1Char('h');
        } else {
            out += p[i];
            n = 1;
        }
        i += n;
    }
    return out;
}

QString TReportFormat::ValueText(const QVariant &value, const QString &pattern)
{
    if (!value.isValid() || value.isNull())
        return {};
    const int type = value.metaType().id();
    if (type == qMetaTypeId<Currency>())
        return pattern.isEmpty() ? Money(value.value<Currency>()) : FormatCurr(pattern, value.value<Currency>());
    switch (type) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FormatFloat(pattern, value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return FormatInt(pattern, value.toLongLong());
    case QMetaType::QDate:
        return pattern.isEmpty() ? DateToStr(value.toDate()) : FormatDateTime(pattern, QDateTime(value.toDate(), QTime(0, 0)));
    case QMetaType::QDateTime:
        return pattern.isEmpty() ? DateTimeToStr(value.toDateTime()) : FormatDateTime(pattern, value.toDateTime());
    case QMetaType::QTime:
        return pattern.isEmpty() ? TimeToStr(value.toTime()) : FormatDateTime(pattern, QDateTime(QDate(1899, 12, 30), value.toTime()));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

Currency TReportFormat::ToCurrency(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return Currency();
    const int type = value.metaType().id();
    if (type == qMetaTypeId<Currency>())
        return value.value<Currency>();
    switch (type) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Currency::FromDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return Currency::FromInt(value.toLongLong());
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return Currency();
    if (auto c = Currency::Parse(text))
        return *c;
    throw EReportError(QStringLiteral("Valor '%1' não é numérico.").arg(text));
}
