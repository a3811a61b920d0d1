#pragma once
// Exact money value: a 64-bit integer scaled by 10^4, as the old platform's Currency.
// Money read from NUMERIC/DECIMAL columns goes in and out of here without passing through double.
#include <QMetaType>
#include <QString>
#include <cstdint>
#include <optional>

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromRaw(int64_t raw) {
        Currency c;
        c.m_raw = raw;
        return c;
    }
    static constexpr Currency FromInt(int64_t units) { return FromRaw(units * Scale); }
    // Rounds to four decimals, halves away from zero.
    static Currency FromDouble(double v);
    // Accepts "-1234.5", "1234,5678", "1.234,56" is NOT accepted (thousand separators are refused).
    // More than four decimals are rounded, halves away from zero. Returns nullopt on bad text.
    static std::optional<Currency> Parse(const QString &text);
    // Parses a value with the given number of implied decimals from an integer (e.g. Firebird scaled ints).
    static Currency FromScaled(int64_t value, int scale);

    constexpr int64_t Raw() const { return m_raw; }
    double ToDouble() const { return double(m_raw) / double(Scale); }
    // Canonical text with '.' and exactly four decimals: "-12.3400".
    QString ToString() const;
    // Rounded to `decimals` (0..4) decimals, halves away from zero.
    Currency Round(int decimals) const;

    constexpr bool IsZero() const { return m_raw == 0; }
    constexpr Currency operator-() const { return FromRaw(-m_raw); }
    constexpr Currency operator+(Currency o) const { return FromRaw(m_raw + o.m_raw); }
    constexpr Currency operator-(Currency o) const { return FromRaw(m_raw - o.m_raw); }
    Currency &operator+=(Currency o) {
        m_raw += o.m_raw;
        return *this;
    }
    Currency &operator-=(Currency o) {
        m_raw -= o.m_raw;
        return *this;
    }
    constexpr Currency operator*(int64_t k) const { return FromRaw(m_raw * k); }
    // Product of two amounts, rounded to four decimals, halves away from zero.
    Currency operator*(Currency o) const;
    // Quotient rounded to four decimals, halves away from zero; division by zero throws std::domain_error.
    Currency operator/(Currency o) const;
    Currency operator/(int64_t k) const;
    constexpr auto operator<=>(const Currency &) const = default;

private:
    int64_t m_raw = 0;
};

Q_DECLARE_METATYPE(Currency)
