/*
 * Compares, searches and checks texts, and turns a JSON date into a date-time. Expressions given
 * by callers are compiled at each call and raise an exception when malformed, while the fixed date
 * patterns are kept compiled per thread and must cover the whole text. The shape checks accept a
 * day such as 99/99/9999; only the conversion tests the calendar.
 */
#include "foundation/utils/StringUtils.h"

#include "platform/ValueText.h"

#include <QRegularExpression>

namespace {
QRegularExpression compile(const QString &pattern) {
    QRegularExpression re(pattern);
    if (!re.isValid())
        throw EArgumentException(QStringLiteral("Expressão regular inválida: %1").arg(pattern));
    return re;
}

bool matchesWhole(const QString &value, const char *pattern) {
    // Keyed by the pointer, not by the characters, so pattern must be a string literal or other
    // text that stays unchanged while the thread lives. One cache per thread needs no lock.
    static thread_local QHash<const char *, QRegularExpression> cache;
    auto it = cache.find(pattern);
    if (it == cache.end())
        it = cache.insert(
            pattern, QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern))));
    return it->match(value).hasMatch();
}
} // namespace

bool TStringUtils::IsEquals(const QString &ValueA, const QString &ValueB, bool CaseSensitive) {
    if (CaseSensitive)
        return ValueA == ValueB;
    return ValueA.toLower() == ValueB.toLower();
}

bool TStringUtils::IsEqualsOr(const QString &Value, const QStringList &Values, bool CaseSensitive) {
    for (const QString &v : Values)
        if (IsEquals(Value, v, CaseSensitive))
            return true;
    return false;
}

bool TStringUtils::Like(const QString &Text, const QString &Search) {
    if (Text.trimmed().isEmpty() || Search.trimmed().isEmpty())
        return false;
    return compile(Search).match(Text).hasMatch();
}

bool TStringUtils::IsMatchRegex(const QString &Value, const QString &Regex) {
    if (Value.trimmed().isEmpty() || Regex.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("Value e Regex não podem ser vazios."));
    auto it = compile(Regex).globalMatch(Value);
    // An expression such as "a*" also matches the empty text, so matches of length 0 are passed
    // over until one covers a character.
    while (it.hasNext())
        if (it.next().capturedLength(0) > 0)
            return true;
    return false;
}

QString TStringUtils::GetNumeros(const QString &Valor, bool RemoverEspacos, bool FazerTrim) {
    QString out;
    // Each non-digit gives its own blank when RemoverEspacos is false: "12-34" becomes "12 34".
    for (QChar c : Valor) {
        if (c >= '0' && c <= '9')
            out += c;
        else if (!RemoverEspacos)
            out += ' ';
    }
    return FazerTrim ? out.trimmed() : out;
}

QString TStringUtils::UpperCase(const QString &Value) {
    return Value.toUpper();
}

bool TStringUtils::IsDate(const QString &Value) {
    return matchesWhole(Value, "[0-9]{2}/[0-9]{2}/[0-9]{4}");
}

bool TStringUtils::IsTimestamp(const QString &Value) {
    return matchesWhole(Value, "[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}");
}

QDateTime TStringUtils::DateJSONToDateTime(const QString &Value) {
    if (Value.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("Data JSON não pode ser vazia."));
    if (!matchesWhole(Value, "[0-9]{4}-[0-9]{2}-[0-9]{2}"))
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    int y = Value.left(4).toInt();
    int m = Value.mid(5, 2).toInt();
    int d = Value.mid(8, 2).toInt();
    // "2024-25-03" is read as 25 March 2024; "2024-13-14" swaps to month 14 and raises the error
    // below.
    if (m > 12)
        std::swap(m, d);
    QDate date(y, m, d);
    if (!date.isValid())
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(Value));
    return MomentoLocal(date, QTime(0, 0));
}
