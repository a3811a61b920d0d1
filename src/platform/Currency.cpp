/*
 * Does money arithmetic on integers that count ten-thousandths, so 1.5 is held as 15000. Text,
 * doubles and scaled database integers are all brought to that unit on the way in. Products and
 * quotients are formed in 128 bits and brought back by one shared division, which keeps a single
 * rounding rule for all of them.
 */
#include "platform/Currency.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {
// Division of signed integers rounding halves away from zero.
int64_t divRound(__int128 num, __int128 den) {
    if (den == 0)
        throw std::domain_error("Divisão por zero");
    // The sign is set apart and the division done on magnitudes, so both signs round alike: -5 / 2
    // gives 2 remainder 1, then 3, then -3.
    bool neg = (num < 0) != (den < 0);
    __int128 a = num < 0 ? -num : num;
    __int128 b = den < 0 ? -den : den;
    __int128 q = a / b;
    if ((a % b) * 2 >= b)
        ++q;
    return int64_t(neg ? -q : q);
}
} // namespace

Currency Currency::FromDouble(double v) {
    // Rounded once, halves away from zero, from the shortest decimal text that reads back as the same
    // double: 1.00005 (stored 1.0000499999...) gives 1.0001, 0.00004999 gives 0.0000. A text of six
    // places first would round twice (0.00004999 -> "0.000050" -> 0.0001).
    char buf[400];
    // Fixed notation because Parse takes no exponent.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (res.ec == std::errc())
        if (auto p = Parse(QString::fromLatin1(buf, res.ptr - buf)))
            return *p;
    return FromRaw(int64_t(std::round(v * double(Scale))));
}

std::optional<Currency> Currency::Parse(const QString &input) {
    QString t = input.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool neg = false;
    int i = 0;
    if (t[0] == '-' || t[0] == '+') {
        neg = t[0] == '-';
        i = 1;
    }
    __int128 intPart = 0;
    int digits = 0;
    for (; i < t.size() && t[i].isDigit(); ++i, ++digits) {
        intPart = intPart * 10 + (t[i].unicode() - '0');
        // Tested after each digit, so a long run of digits is refused before it can overflow the
        // 128-bit value.
        if (intPart > __int128(INT64_MAX) / Scale)
            return std::nullopt;
    }
    __int128 frac = 0;
    int fracDigits = 0;
    bool roundUp = false;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        for (; i < t.size() && t[i].isDigit(); ++i) {
            int d = t[i].unicode() - '0';
            if (fracDigits < 4) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (fracDigits == 4) {
                // The fifth decimal alone settles the rounding; later ones are only checked to be
                // digits. 1.00005 goes up, 1.000049 does not.
                roundUp = d >= 5;
                ++fracDigits;
            }
            ++digits;
        }
    }
    // "1.234,56" stops at the comma and is refused, as are "-" and "."; ".5" and "5." pass.
    if (i != t.size() || digits == 0)
        return std::nullopt;
    // Pads to four places: "1,5" has frac 5, which becomes 5000.
    for (int k = std::min(fracDigits, 4); k < 4; ++k)
        frac *= 10;
    // The extra unit may carry into the whole part: 1.99995 gives 10000 + 9999 + 1 = 20000. The
    // sign comes last, so negatives round away from zero too.
    __int128 raw = intPart * Scale + frac + (roundUp ? 1 : 0);
    return FromRaw(int64_t(neg ? -raw : raw));
}

Currency Currency::FromScaled(int64_t value, int scale) {
    // scale is the number of decimals of `value` (Firebird scale is negative; callers pass -scale)
    if (scale == 4)
        return FromRaw(value);
    if (scale < 4) {
        // 123 with scale 2 is 1.23 and becomes 12300.
        __int128 v = value;
        for (int k = scale; k < 4; ++k)
            v *= 10;
        return FromRaw(int64_t(v));
    }
    __int128 den = 1;
    for (int k = 4; k < scale; ++k)
        den *= 10;
    // 123456 with scale 5 is 1.23456; divided by 10 it rounds to 12346.
    return FromRaw(divRound(value, den));
}

QString Currency::ToString() const {
    // Widened first, as the lowest 64-bit value has no positive counterpart in 64 bits.
    __int128 v = m_raw;
    bool neg = v < 0;
    if (neg)
        v = -v;
    int64_t ip = int64_t(v / Scale);
    int64_t fp = int64_t(v % Scale);
    // The sign is written separately because a whole part of 0 would lose it: -5000 gives
    // "-0.5000".
    return QStringLiteral("%1%2.%3").arg(neg ? "-" : "").arg(ip).arg(fp, 4, 10, QChar('0'));
}

Currency Currency::Round(int decimals) const {
    if (decimals >= 4)
        return *this;
    if (decimals < 0)
        decimals = 0;
    int64_t den = 1;
    for (int k = decimals; k < 4; ++k)
        den *= 10;
    // For two decimals den is 100: 12350 gives 124, then 12400, so 1.2350 becomes 1.2400.
    return FromRaw(divRound(m_raw, den) * den);
}

Currency Currency::operator*(Currency o) const {
    // The raw product carries the scale twice, so one is divided out: 15000 * 22500 / 10000 =
    // 33750, or 3.3750.
    return FromRaw(divRound(__int128(m_raw) * o.m_raw, Scale));
}

Currency Currency::operator/(Currency o) const {
    // Scaled up before dividing to keep the decimals: 1 / 3 is 100000000 / 30000 = 3333, or
    // 0.3333.
    return FromRaw(divRound(__int128(m_raw) * Scale, o.m_raw));
}

Currency Currency::operator/(int64_t k) const {
    return FromRaw(divRound(m_raw, k));
}
