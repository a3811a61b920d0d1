#pragma once
// Text helpers of the newer code (class methods only).
#include "platform/Errors.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class TStringUtils {
public:
    TStringUtils() = delete;

    // Whole-text equality; case-insensitive compares the lower-cased texts.
    static bool IsEquals(const QString &ValueA, const QString &ValueB, bool CaseSensitive = false);
    // True as soon as IsEquals holds for one of the values.
    static bool IsEqualsOr(const QString &Value, const QStringList &Values, bool CaseSensitive = false);
    // False when either is blank; else Search is a regular expression found anywhere in Text.
    // A malformed expression raises EArgumentException.
    static bool Like(const QString &Text, const QString &Search);
    // A non-empty match of Regex anywhere in Value. Raises EArgumentException
    // "Value e Regex não podem ser vazios." when either is blank after trimming.
    static bool IsMatchRegex(const QString &Value, const QString &Regex);
    // Non-digits removed (RemoverEspacos) or turned into blanks, then trimmed (FazerTrim).
    static QString GetNumeros(const QString &Valor, bool RemoverEspacos = true, bool FazerTrim = true);
    static QString UpperCase(const QString &Value);
    // Exactly "99/99/9999" (digits only; the date itself is not checked).
    static bool IsDate(const QString &Value);
    // Exactly "99/99/9999 99:99:99".
    static bool IsTimestamp(const QString &Value);
    // "yyyy-mm-dd" (day and month swapped when the middle part is above 12); any other text
    // gives the zero date 30/12/1899. Empty: EArgumentException "Data JSON não pode ser vazia.";
    // a day or month out of range: EConvertError.
    static QDateTime DateJSONToDateTime(const QString &Value);
};
