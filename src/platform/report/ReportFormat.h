#pragma once
// Value texts of printed reports, always in the Brazilian format whatever the host locale:
// money "1.234,56", dates "dd/mm/yyyy". Number patterns follow the old platform's FormatFloat
// ("#,0.00;-#,0.00", "0000", "$ #,0.00"): sections positive;negative;zero, '0' and '#' digits,
// ',' for thousands, '.' for the decimal point, quoted literals.
#include "platform/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

class TReportFormat {
public:
    static QString FormatFloat(const QString &pattern, double value);
    static QString FormatCurr(const QString &pattern, const Currency &value); // exact, no double
    static QString FormatInt(const QString &pattern, qint64 value);
    // "1.234,56": two decimals, thousands separated.
    static QString Money(const Currency &value);
    // Shortest text of a float with a decimal comma ("1,5", "-3", "0,125").
    static QString FloatToStr(double value);
    static QString DateToStr(const QDate &d);          // "dd/mm/yyyy"; invalid -> ""
    static QString DateTimeToStr(const QDateTime &dt); // time omitted at midnight
    static QString TimeToStr(const QTime &t);          // "hh:nn:ss"
    // Old platform date pattern: yyyy yy mm dd hh nn ss (mm after hh is minutes), other text literal.
    static QString FormatDateTime(const QString &pattern, const QDateTime &dt);
    // Text of any pipeline value; with an empty pattern the type's default text.
    static QString ValueText(const QVariant &value, const QString &pattern = {});
    // Value read as money: Currency, numbers and numeric texts ("1234,5", "1234.5"); others raise
    // EReportError.
    static Currency ToCurrency(const QVariant &value);
};
