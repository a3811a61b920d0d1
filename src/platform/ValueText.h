#pragma once
// Brazilian value texts with the old platform's conversion rules under FIXED pt-BR settings:
// decimal ',', thousands '.', short date "dd/mm/yyyy", long time "hh:nn:ss".
// Never depends on the host locale: screens, files and filters must read the same everywhere.
#include "platform/Currency.h"
#include "platform/Errors.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// Raised by the Str* conversions on bad text (Portuguese messages quoting the text).
class EConvertError : public EZuvError {
public:
    using EZuvError::EZuvError;
    QString ClassName() const override { return QStringLiteral("EConvertError"); }
};

// General format, 15 significant digits, trailing zeros dropped: 1.5 -> "1,5", 1e20 -> "1E20".
// Exponent form when the decimal exponent is >= 15 or < -4 (0.0001 -> "0,0001", 0.00001 -> "1E-5").
// NaN and infinities give "NAN", "INF", "-INF".
QString FloatToStr(double v);
// Exact; no trailing zeros, never exponent form: 1234.5 -> "1234,5".
QString CurrToStr(const Currency &v);

// Old pattern language: '0' digit, '#' optional digit, '.' decimal point (written ','),
// ',' anywhere turns on thousands grouping (written '.'), "E+00"/"E-00" exponent,
// up to three sections "positive;negative;zero", text in '...' or "..." kept literally,
// any other character kept as it stands. Halves round away from zero on the decimal
// value (the 15-digit text of a double), so "0.00" of 1.005 is "1,01".
// A value that rounds to zero uses the zero section (or the first) without a minus sign.
// An empty pattern gives FloatToStr.
QString FormatFloat(const QString &pattern, double v);
// Same patterns on the exact value.
QString FormatCurr(const QString &pattern, const Currency &v);

// Leading blanks allowed, nothing after the number; optional sign; "$FF", "0xFF" hexadecimal.
// Bad or out-of-range text: EConvertError "'abc' não é um valor inteiro válido".
int StrToInt(const QString &s);
int StrToIntDef(const QString &s, int def);
qint64 StrToInt64(const QString &s);
qint64 StrToInt64Def(const QString &s, qint64 def);

// Blanks around allowed; decimal ',' only (no thousands separators), optional exponent "E-3".
// Bad text: EConvertError "'x' não é um valor de ponto flutuante válido".
double StrToFloat(const QString &s);
double StrToFloatDef(const QString &s, double def);
// Same text rules, exact; more than four decimals round halves away from zero.
Currency StrToCurr(const QString &s);
// The same rounded once, straight from the text, to `casas` decimals (0 to 4), halves away from zero.
Currency StrToCurr(const QString &s, int casas);
// An amount as a user types it and the screens show it: StrToCurr's text, or the same with the
// integer digits grouped in threes by '.' ("1.234,56", "78.080,14", "-1.000"). False on any other
// text (a group of other than three digits, a '.' after the ','), leaving `out` untouched.
bool TextoParaValor(const QString &s, Currency &out);

// The moment of a date and time of the local clock, as a date-time column or a typed text holds it.
// Where the local clock never showed that time (the hour it skipped when summer time began; in
// Brasília the clock went from 03/11/2018 23:59:59 to 04/11/2018 01:00), the same date and time at the
// clock's offset before the skip: a valid moment that reads back the date and time given, where a
// plain local date-time would be invalid and the date lost. An invalid date or time gives an invalid
// moment.
QDateTime MomentoLocal(const QDate &d, const QTime &t);

// "15/12/2026"; an invalid date gives "".
QString DateToStr(const QDate &d);
// "10:05:00"
QString TimeToStr(const QTime &t);
// "15/12/2026 10:05:00"; the time is left out at exactly midnight; invalid gives "".
QString DateTimeToStr(const QDateTime &dt);

// Day/month/year separated by '/': "15/12/2026", "15/12/26" (two-digit years fall within
// 50 years before the current year and 49 after), "15/12" (current year). Blanks around allowed.
// Bad: EConvertError "'x' não é uma data válida".
QDate StrToDate(const QString &s);
// A date optionally followed by "hh:nn[:ss[.zzz]]" (with optional AM/PM), or a time alone
// (then the date is 30/12/1899, the old zero date). Bad: "'x' não é uma data e hora válida".
QDateTime StrToDateTime(const QString &s);
// The date of such a text, by the same rules, without building the time stamp.
QDate StrToDateTimeDate(const QString &s);

// Old tokens: c d dd ddd dddd ddddd dddddd m mm mmm mmmm (m after h is minutes) yy yyyy
// h hh n nn s ss z zzz t tt am/pm a/p ampm, '/' and ':' separators, text in quotes.
// Names of days and months in Portuguese. An invalid value gives "".
QString FormatDateTime(const QString &pattern, const QDateTime &dt);
