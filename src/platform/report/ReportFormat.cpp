/*
 * Turns report values into printed text and reads them back as money. ValueText looks at the
 * metatype a QVariant carries and hands the value to the matching typed formatter, an empty
 * pattern selecting the type's default text; ToCurrency sorts by metatype in the same way but ends
 * in a Currency. The typed methods forward to the global functions of the same kind and keep no
 * state, so calls may come in any order.
 */
#include "platform/report/ReportFormat.h"
#include "platform/ValueText.h"
#include "platform/report/ReportPipeline.h"

#include <cmath>

// The report layer prints with the module's pt-BR value texts; these are thin names over them.

QString TReportFormat::FloatToStr(double value) {
    // The leading :: reaches the global function; without it the name would resolve to this member
    // and call itself.
    return ::FloatToStr(value);
}

QString TReportFormat::FormatFloat(const QString &pattern, double value) {
    return pattern.isEmpty() ? ::FloatToStr(value) : ::FormatFloat(pattern, value);
}

QString TReportFormat::FormatCurr(const QString &pattern, const Currency &value) {
    return pattern.isEmpty() ? ::CurrToStr(value) : ::FormatCurr(pattern, value);
}

QString TReportFormat::FormatInt(const QString &pattern, qint64 value) {
    // With a pattern the integer goes through Currency, so integers and money obey the same
    // pattern rules.
    return pattern.isEmpty() ? QString::number(value) : ::FormatCurr(pattern, Currency::FromInt(value));
}

QString TReportFormat::Money(const Currency &value) {
    return ::FormatCurr(QStringLiteral("#,0.00"), value);
}

QString TReportFormat::DateToStr(const QDate &d) {
    return ::DateToStr(d);
}

QString TReportFormat::TimeToStr(const QTime &t) {
    return ::TimeToStr(t);
}

QString TReportFormat::DateTimeToStr(const QDateTime &dt) {
    return ::DateTimeToStr(dt);
}

QString TReportFormat::FormatDateTime(const QString &pattern, const QDateTime &dt) {
    return ::FormatDateTime(pattern, dt);
}

QString TReportFormat::ValueText(const QVariant &value, const QString &pattern) {
    // A null prints as nothing, not as 0 or as some default date.
    if (!value.isValid() || value.isNull())
        return {};
    const int type = value.metaType().id();
    // The id of a user type is assigned at run time, so it cannot be a case label and is tested
    // ahead of the switch.
    if (type == qMetaTypeId<Currency>())
        return pattern.isEmpty() ? Money(value.value<Currency>())
                                 : FormatCurr(pattern, value.value<Currency>());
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
        // The pattern formatter takes a date with a time, so a bare date is set at midnight:
        // "hh:nn" on it prints "00:00".
        return pattern.isEmpty() ? DateToStr(value.toDate())
                                 : FormatDateTime(pattern, MomentoLocal(value.toDate(), QTime(0, 0)));
    case QMetaType::QDateTime:
        return pattern.isEmpty() ? DateTimeToStr(value.toDateTime())
                                 : FormatDateTime(pattern, value.toDateTime());
    case QMetaType::QTime:
        // A bare time likewise needs a day to sit on; the fixed one shows only if the pattern asks
        // for date parts.
        return pattern.isEmpty() ? TimeToStr(value.toTime())
                                 : FormatDateTime(pattern, MomentoLocal(QDate(1899, 12, 30), value.toTime()));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        // Strings and the remaining types print as QVariant converts them, and the pattern is
        // ignored.
        return value.toString();
    }
}

Currency TReportFormat::ToCurrency(const QVariant &value) {
    // Null counts as a default Currency, not as an error, and blank text further down is treated
    // the same way.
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
    // Whatever is not a number type is tried as text, so " 1234,5 " is parsed as "1234,5" while
    // "abc" raises with the text quoted.
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return Currency();
    if (auto c = Currency::Parse(text))
        return *c;
    throw EReportError(QStringLiteral("Valor '%1' não é numérico.").arg(text));
}
