#pragma once
// Value rules shared by the dataset, its filter expressions, indexes and data packet:
// conversion of any value to a field's storage type, "as text", and ordering of values.
#include "foundation/data/ClientDataSet.h"

#include <QVariant>

class TDataValue {
public:
    // Coarse kind of a stored value, used to decide how two values compare.
    enum class Kind { Null, Text, Integer, Float, Money, Date, Time, DateTime, Bytes, Boolean, Other };
    static Kind KindOf(const QVariant &v);
    static bool IsNull(const QVariant &v) { return !v.isValid() || v.isNull(); }
    // CHAR values: the length without the trailing blanks the column pads them with.
    template <class C> static qsizetype FixedCharLength(const C *text, qsizetype n) {
        while (n > 0 && text[n - 1] == C(u' '))
            --n;
        return n;
    }
    static QString TrimFixedChar(const QString &s) {
        const qsizetype n = FixedCharLength(s.constData(), s.size());
        return n == s.size() ? s : s.left(n);
    }

    // Converts v to the storage type of a field of type t (see TField). NULL gives NULL, and so does
    // empty text for every non-text type. Returns false when the value cannot be converted.
    static bool Convert(const QVariant &v, TFieldType t, QVariant &out);

    // Text of a stored value with the pt-BR rules: "1,5", "15/12/2026", "True"; NULL gives "".
    static QString ToText(const QVariant &v);

    // Old platform's day number: days since 30/12/1899 plus the fraction of the day.
    static double ToDateNumber(const QDateTime &dt);
    static QDateTime FromDateNumber(double d);

    // Reads "dd/mm/yyyy[ hh:nn[:ss]]", a time alone, or ISO "yyyy-mm-dd[Thh:mm:ss]".
    static bool ParseDateTimeText(const QString &s, QDateTime &out);
    // Reads "1,5" (pt-BR) or "1.5" (literal form); blanks around allowed.
    static bool ParseNumberText(const QString &s, double &out);
    // 'S', 'T', 'True', 'Y', 'Sim', '1' are true; 'N', 'F', 'False', 'Não', '0' false.
    static bool ParseBoolText(const QString &s, bool &out);

    struct CompareOptions {
        bool caseInsensitive = false;
        bool trimRight = false; // CHAR values: trailing blanks do not count
    };
    // Orders two values: NULL before everything; numbers by value, dates by instant, texts by code
    // points (or without case). Mixed kinds are brought to the more specific one (text "15/12/2026"
    // against a date is read as a date, text "2" against a number as a number).
    static int Compare(const QVariant &a, const QVariant &b, const CompareOptions &o);
    static int Compare(const QVariant &a, const QVariant &b) { return Compare(a, b, CompareOptions{}); }
};
