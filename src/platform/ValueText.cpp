/*
 * Turns numbers, currency amounts, dates and times into pt-BR text and back. Numbers mostly pass
 * through a decimal digit string with an exponent, so rounding and digit placement work on written
 * digits and not on binary fractions. The inner number parsers return false on bad text, and the
 * public functions above them turn that into an EConvertError, a default or a false result.
 * Pattern formatting picks a section, scans it for its limits, rounds the value to them and then
 * writes the digits through it. Two-digit years and dates without a year depend on the current
 * date.
 */
#include "platform/ValueText.h"

#include <QRegularExpression>

#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// A decimal value 0.d1d2d3... x 10^exp; no leading or trailing zero digits; zero has no digits.
struct Decimal {
    // The sign is kept apart from the digits and survives normalize(), so a zero can still carry
    // it ("-0"). Code that writes a sign has to test isZero() as well.
    bool neg = false;
    std::string digits;
    // Where the decimal point falls, counted from the first digit: 123,45 is "12345" with exp 3,
    // and 0,05 is "5" with exp -1.
    int exp = 0;

    bool isZero() const { return digits.empty(); }

    // Restores the digit form after any change to it. Each leading zero removed lowers exp by one,
    // so the value stays the same: "0050" with exp 2 becomes "5" with exp 0, still 0,5. Trailing
    // zeros can go without touching exp.
    void normalize() {
        size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0')
            ++lead;
        digits.erase(0, lead);
        exp -= int(lead);
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        // A zero written with a large exponent, such as "0E500", must not keep it, or the later
        // range tests on exp would refuse it.
        if (digits.empty())
            exp = 0;
    }

    // Keeps the first `count` digits, rounding halves away from zero.
    void keepDigits(int count) {
        if (count >= int(digits.size()))
            return;
        // The rounding place lies more than one position left of the first digit, so the value is
        // below half a unit: 0,0005 to two decimals gives count -1 and becomes zero. With count 0
        // the first digit still decides, and 0,006 becomes 0,01.
        if (count < 0) {
            digits.clear();
            normalize();
            return;
        }
        bool up = digits[size_t(count)] >= '5';
        digits.resize(size_t(count));
        if (up) {
            // The carry runs left through the nines. When it passes the first digit a new 1 goes
            // in front and exp grows: 9,99 to one decimal keeps "99", turns it into "00", then
            // "100" with exp 2, which is 10.
            int i = count - 1;
            for (; i >= 0; --i) {
                if (digits[size_t(i)] == '9') {
                    digits[size_t(i)] = '0';
                } else {
                    ++digits[size_t(i)];
                    break;
                }
            }
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++exp;
            }
        }
        normalize();
    }

    // exp digits stand before the point, so exp + decimals is the number of digits to keep: 12,345
    // has exp 2, and two decimals keep four digits, giving 12,35.
    void roundDecimals(int decimals) { keepDigits(exp + decimals); }
    void roundSignificant(int significant) { keepDigits(significant); }

    // Digit at decimal position: 0 is the units, 1 the tens, -1 the tenths.
    char digitAt(int pos) const {
        // Positions outside the stored digits read as '0', which lets callers pad on either side
        // without checks. For 12,5 ("125", exp 2) position 0 is index 1, the '2', and position -2
        // is index 3, past the end.
        int idx = exp - 1 - pos;
        if (idx < 0 || idx >= int(digits.size()))
            return '0';
        return digits[size_t(idx)];
    }
};

// The 15-significant-digit decimal of a double, as the old platform's conversions see it.
Decimal decimalOf(double v, int significant = 15) {
    Decimal d;
    // NaN and the infinities would come out as zero here, so FloatToStr and FormatFloat deal with
    // them before calling.
    if (v == 0 || !std::isfinite(v))
        return d;
    char buf[64];
    // Rounding to 15 significant digits drops the binary tail: 0.1 + 0.2 is written
    // 3.00000000000000e-01 and ends as the single digit "3". to_chars ignores the locale, so the
    // point is a '.' whatever the system settings.
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, significant - 1);
    std::string text(buf, res.ptr);
    auto e = text.find('e');
    std::string mant = text.substr(0, e);
    int exp10 = std::stoi(text.substr(e + 1));
    for (char c : mant)
        if (c != '.')
            d.digits.push_back(c);
    d.neg = v < 0;
    // The scientific form has its point after the first digit and Decimal has it before, hence the
    // extra one.
    d.exp = exp10 + 1;
    d.normalize();
    return d;
}

// An amount is taken from its integer units, so all its digits are kept, with no cut at 15 as for
// a double.
Decimal decimalOf(const Currency &c) {
    Decimal d;
    // 128 bits let the lowest 64-bit value change sign without overflow.
    __int128 raw = c.Raw();
    d.neg = raw < 0;
    if (raw < 0)
        raw = -raw;
    std::string s;
    while (raw > 0) {
        s.insert(s.begin(), char('0' + int(raw % 10)));
        raw /= 10;
    }
    d.digits = s;
    // The units are ten-thousandths, so the last four digits are decimals: 123400 has six digits
    // and exp 2, which reads 12,34. A raw value of 5 gives exp -3, that is 0,0005.
    d.exp = int(s.size()) - 4;
    d.normalize();
    return d;
}

// Here precision rounds nothing; it is the largest count of integer digits written out before the
// exponent form takes over. With 15, 1E15 (exp 16) goes out as "1E15". At the small end 0,0001
// (exp -3) is still written in full and 0,00001 becomes "1E-5".
QString generalText(const Decimal &d, int precision, bool allowExponent) {
    if (d.isZero())
        return QStringLiteral("0");
    QString out;
    if (d.neg)
        out += '-';
    const QString digits = QString::fromStdString(d.digits);
    if (allowExponent && (d.exp > precision || d.exp < -3)) {
        out += digits[0];
        if (digits.size() > 1)
            out += ',' + digits.mid(1);
        out += 'E' + QString::number(d.exp - 1);
        return out;
    }
    if (d.exp <= 0) {
        out += QStringLiteral("0,") + QString(-d.exp, '0') + digits;
    } else if (d.exp >= digits.size()) {
        // Puts back the trailing zeros that normalize() removed: 1500 is held as "15" with exp 4.
        out += digits + QString(d.exp - digits.size(), '0');
    } else {
        out += digits.left(d.exp) + ',' + digits.mid(d.exp);
    }
    return out;
}

// One section of a number pattern, scanned once.
struct Section {
    QString text;
    int intPlaces = 0;  // digit placeholders before the decimal point
    int minInt = 0;     // placeholders from the first '0' before the point
    int fracPlaces = 0; // digit placeholders after the point
    int minFrac = 0;    // up to the last '0' after the point
    // Set by a ',' anywhere in the section outside quotes and before an exponent; its position
    // does not matter.
    bool thousands = false;
    bool scientific = false;
};

// Cuts the pattern at each ';' outside quotes. The quote marks stay in the parts because
// scanSection and applySection need them to tell literal text from placeholders. There is at least
// one part, even for an empty pattern, so sections[0] can be read without a check.
QStringList splitSections(const QString &pattern) {
    QStringList parts;
    QString cur;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            cur += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            cur += c;
        } else if (c == ';') {
            parts << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts << cur;
    return parts;
}

// Walks the section by the same rules as applySection: quotes, exponent, placeholders, point. The
// two must change together, or the counts found here no longer fit the placeholders met while
// writing.
Section scanSection(const QString &text) {
    Section s;
    s.text = text;
    bool afterPoint = false;
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == '\'' || c == '"') {
            int j = text.indexOf(c, i + 1);
            // A quote that is never closed takes the rest of the section as literal text.
            i = j < 0 ? text.size() : j;
        } else if ((c == 'E' || c == 'e') && i + 1 < text.size() &&
                   (text[i + 1] == '+' || text[i + 1] == '-')) {
            s.scientific = true;
            break; // placeholders after the exponent belong to it
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                ++s.fracPlaces;
                if (c == '0')
                    s.minFrac = s.fracPlaces;
            } else {
                // Until the loop ends minInt holds -1 minus the number of places before the first
                // zero, negative so that it differs from "no zero yet". For "#,##0" the zero comes
                // after three places, so it holds -4 and the final step turns it into 4 - 3 = 1.
                if (c == '0' && s.minInt == 0)
                    s.minInt = -1 - s.intPlaces; // remember where the first zero is
                ++s.intPlaces;
            }
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == ',') {
            s.thousands = true;
        }
    }
    if (s.minInt < 0)
        s.minInt = s.intPlaces - (-1 - s.minInt);
    return s;
}

// Writes the (already rounded, non-negative) value through the section.
QString applySection(const Section &s, const Decimal &value, int exponent) {
    // Integer digits, padded to the minimum width.
    QString intDigits;
    // A value below 1 yields no digits here, and only a '0' placeholder brings the zero back:
    // "#.00" writes 0,5 as ",50", "0.00" as "0,50".
    for (int pos = value.exp - 1; pos >= 0; --pos)
        intDigits += QChar(value.digitAt(pos));
    if (intDigits.size() < s.minInt)
        intDigits = QString(s.minInt - intDigits.size(), '0') + intDigits;
    QString fracDigits;
    for (int k = 1; k <= s.fracPlaces; ++k)
        fracDigits += QChar(value.digitAt(-k));
    // Zeros go only down to the last '0' of the pattern: 1,5 through "0.0##" starts as "500" and
    // ends as "5", while 1 keeps one zero.
    while (fracDigits.size() > s.minFrac && fracDigits.endsWith('0'))
        fracDigits.chop(1);

    QString out;
    const int total = intDigits.size();
    int emitted = 0; // integer digits written so far
    int intSeen = 0; // integer placeholders met so far
    int fracSeen = 0;
    bool afterPoint = false;
    bool pointWritten = false;
    // Writes integer digits up to the given count, with a '.' wherever a multiple of three digits
    // is still to come: in 1234567 after the 1 (six left) and after the 4 (three left).
    auto emitInt = [&](int upTo) {
        for (; emitted < upTo; ++emitted) {
            out += intDigits[emitted];
            int left = total - 1 - emitted;
            if (s.thousands && left > 0 && left % 3 == 0)
                out += '.';
        }
    };
    const QString &t = s.text;
    for (int i = 0; i < t.size(); ++i) {
        QChar c = t[i];
        if (c == '\'' || c == '"') {
            int j = t.indexOf(c, i + 1);
            if (j < 0)
                j = t.size();
            out += t.mid(i + 1, j - i - 1);
            i = j;
        } else if ((c == 'E' || c == 'e') && s.scientific && i + 1 < t.size() &&
                   (t[i + 1] == '+' || t[i + 1] == '-')) {
            // Integer digits still waiting must go out before the exponent mark. The zeros after
            // the sign, at most four, set the least width of the exponent; "E-" shows a sign only
            // for a negative one, "E+" for both.
            emitInt(total);
            bool plus = t[i + 1] == '+';
            i += 2;
            int zeros = 0;
            while (i < t.size() && t[i] == '0' && zeros < 4) {
                ++zeros;
                ++i;
            }
            // The loop's own ++i follows, so step back onto the last character used.
            --i;
            out += c;
            if (exponent < 0)
                out += '-';
            else if (plus)
                out += '+';
            out += QStringLiteral("%1").arg(std::abs(exponent), zeros, 10, QChar('0'));
        } else if (c == '0' || c == '#') {
            if (!afterPoint) {
                // Digits are matched to placeholders from the right, so literals inside the number
                // land in the right place: 12345 through "0-00" sends three digits to the first
                // placeholder and gives "123-45".
                ++intSeen;
                // The first placeholder takes the digits the pattern has no room for.
                int upTo = total - (s.intPlaces - intSeen);
                emitInt(std::max(upTo, emitted));
            } else {
                if (fracSeen < fracDigits.size())
                    out += fracDigits[fracSeen];
                ++fracSeen;
            }
        } else if (c == '.') {
            // The comma is written only when fraction digits remain, so 3 through "0.##" is "3"
            // and not "3,".
            if (!afterPoint) {
                emitInt(total);
                afterPoint = true;
                if (!fracDigits.isEmpty()) {
                    out += ',';
                    pointWritten = true;
                }
            }
        } else if (c == ',') {
            // grouping flag only
        } else {
            out += c;
        }
    }
    emitInt(total);
    Q_UNUSED(pointWritten);
    return out;
}

QString formatDecimal(const QString &pattern, Decimal value, bool fromDouble, double original) {
    if (pattern.isEmpty())
        return fromDouble ? FloatToStr(original) : CurrToStr(Currency());
    const QStringList sections = splitSections(pattern);
    auto sectionText = [&](int idx) -> QString {
        if (idx < sections.size() && !sections[idx].isEmpty())
            return sections[idx];
        return QString();
    };
    // Sections are, in order, positive, negative and zero; a missing or empty one falls back to
    // the first. Zero must not count as negative even when its sign is set.
    bool negative = value.neg && !value.isZero();
    int idx = 0;
    if (negative && !sectionText(1).isEmpty())
        idx = 1;
    else if (value.isZero() && !sectionText(2).isEmpty())
        idx = 2;
    Section s = scanSection(sections[idx].isEmpty() ? sections[0] : sections[idx]);

    // Exp 19 means 19 integer digits: 1E18 through "0.00" comes out as "1E18". Amounts skip this
    // test.
    if (fromDouble && !s.scientific && value.exp > 18)
        return FloatToStr(original); // too large for the fixed form, as the old platform did

    Decimal v = value;
    v.neg = false;
    int exponent = 0;
    // The count of placeholders sets the significant digits, then the point is moved so that
    // intPlaces digits stand before it and the exponent takes up the difference: 1234,5 through
    // "00.0E+0" rounds to "123" with exp 4, leaves exponent 2 and gives "12,3E+2". Rounding has to
    // come first, since a carry changes exp: 9,999 through "0.00E+0" is "1,00E+1".
    if (s.scientific) {
        int sig = std::max(1, s.intPlaces + s.fracPlaces);
        v.roundSignificant(sig);
        if (!v.isZero()) {
            exponent = v.exp - s.intPlaces;
            v.exp = s.intPlaces;
        }
    } else {
        v.roundDecimals(s.fracPlaces);
    }
    // The section was chosen from the unrounded value, so it may no longer fit: -0,004 through
    // "0.00;(0.00)" starts in the second section, rounds to zero and must read "0,00", not
    // "(0,00)".
    if (v.isZero() && idx != 2) {
        // Rounded to zero: the zero section, or the first one without a minus sign.
        negative = false;
        if (!sectionText(2).isEmpty())
            s = scanSection(sections[2]);
        else if (idx == 1)
            s = scanSection(sections[0]);
    }
    QString out = applySection(s, v, exponent);
    // A negative section brings its own mark, so the minus is added only when the first section
    // serves a negative value: -1,5 is "(1,50)" through "0.00;(0.00)" and "-1,50" through "0.00".
    if (negative && idx == 0)
        out.prepend('-');
    return out;
}

// Only the space counts as blank in number text; a tab makes the text invalid.
bool isBlank(QChar c) {
    return c == ' ';
}

// Old integer rules: leading blanks, sign, decimal or "$"/"0x"/"x" hexadecimal, nothing after.
bool parseInteger(const QString &s, qint64 minV, qint64 maxV, quint64 hexMask, qint64 &out) {
    // Blanks are skipped at the start alone, so " 12" passes and "12 " is refused. out is set only
    // on success.
    int i = 0;
    const int n = s.size();
    while (i < n && isBlank(s[i]))
        ++i;
    bool neg = false;
    if (i < n && (s[i] == '-' || s[i] == '+')) {
        neg = s[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < n && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Refuses empty text and a sign or hexadecimal prefix with no digits behind it.
    if (i >= n)
        return false;
    unsigned __int128 acc = 0;
    for (; i < n; ++i) {
        int d;
        QChar c = s[i];
        if (c >= '0' && c <= '9')
            d = c.unicode() - '0';
        else if (hex && c.toUpper() >= 'A' && c.toUpper() <= 'F')
            d = c.toUpper().unicode() - 'A' + 10;
        else
            return false;
        acc = acc * (hex ? 16 : 10) + unsigned(d);
        // Tested after each digit, so the accumulator enters every step below 2^64 and cannot
        // overflow its 128 bits however long the text is.
        if (acc > (unsigned __int128)(std::numeric_limits<quint64>::max()))
            return false;
    }
    if (hex) {
        // The mask gives the width of the target, and minV and maxV apply to decimal text alone:
        // "$100000000" is refused for 32 bits, and "$FFFFFFFF" passes although it exceeds the
        // largest int.
        if (acc > hexMask)
            return false;
        // Hexadecimal fills the bits: "$FFFFFFFF" is -1 for a 32-bit integer.
        qint64 v;
        if (hexMask == 0xFFFFFFFFull)
            v = qint32(quint32(acc));
        else
            v = qint64(quint64(acc));
        out = neg ? -v : v;
        return true;
    }
    // The sign is applied in 128 bits before the range test, so the lowest value is accepted:
    // -9223372036854775808 passes, the same digits without the sign do not.
    __int128 v = neg ? -(__int128)acc : (__int128)acc;
    if (v < minV || v > maxV)
        return false;
    out = qint64(v);
    return true;
}

// Float text: blanks around, sign, digits with decimal ',', optional exponent. Fills `dec`
// with the exact decimal written.
bool parseFloatText(const QString &input, Decimal &dec) {
    // A '.' is refused here, both as decimal point and as grouping. On failure dec may be left
    // partly filled, so callers use it only after a true result.
    QString s = input;
    int b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    s = s.mid(b, e - b);
    int i = 0;
    const int n = s.size();
    dec = Decimal();
    if (i < n && (s[i] == '-' || s[i] == '+')) {
        dec.neg = s[i] == '-';
        ++i;
    }
    int intDigits = 0, fracDigits = 0;
    // isDigit() also accepts digits of other scripts, which would not survive the cast to char;
    // the limit of 128 keeps to '0'-'9'.
    for (; i < n && s[i].isDigit() && s[i].unicode() < 128; ++i, ++intDigits)
        dec.digits.push_back(char(s[i].unicode()));
    if (i < n && s[i] == ',') {
        ++i;
        for (; i < n && s[i].isDigit() && s[i].unicode() < 128; ++i, ++fracDigits)
            dec.digits.push_back(char(s[i].unicode()));
    }
    // One digit on either side of the comma is enough: ",5" and "5," pass, "," alone does not.
    if (intDigits + fracDigits == 0)
        return false;
    long long exp10 = 0;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool eneg = false;
        if (i < n && (s[i] == '-' || s[i] == '+')) {
            eneg = s[i] == '-';
            ++i;
        }
        int expDigits = 0;
        for (; i < n && s[i].isDigit() && s[i].unicode() < 128; ++i, ++expDigits) {
            exp10 = exp10 * 10 + (s[i].unicode() - '0');
            // Stops before a long exponent can overflow the counter or, later, the int that holds
            // exp.
            if (exp10 > 100000)
                return false;
        }
        if (expDigits == 0)
            return false;
        if (eneg)
            exp10 = -exp10;
    }
    if (i != n)
        return false;
    // The point stands after the integer digits and the exponent shifts it: "12,5E2" is "125" with
    // exp 2 + 2 = 4, that is 1250.
    dec.exp = intDigits + int(exp10);
    dec.normalize();
    return true;
}

// Rebuilds the number as "0.digits" with an exponent and lets from_chars convert it, independent
// of the locale. It sets ok to true at the start, so it may be called only after a successful
// parse; a value out of range, such as 1E400, sets it to false.
double decimalToDouble(const Decimal &d, bool &ok) {
    ok = true;
    if (d.isZero())
        return 0.0;
    std::string text = "0." + d.digits + "e" + std::to_string(d.exp);
    double v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || !std::isfinite(v)) {
        ok = false;
        return 0.0;
    }
    return d.neg ? -v : v;
}

QString invalidInteger(const QString &s) {
    return QStringLiteral("'%1' não é um valor inteiro válido").arg(s);
}
QString invalidFloat(const QString &s) {
    return QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(s);
}

// Indexed with Sunday as 0. The texts hold UTF-8 accents, so they are read with QString::fromUtf8.
const char *const kShortDays[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
const char *const kLongDays[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                 "quinta-feira", "sexta-feira",   "sábado"};
const char *const kShortMonths[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                    "jul", "ago", "set", "out", "nov", "dez"};
const char *const kLongMonths[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                   "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

// Two-digit years fall in the 100 years starting 50 years before now.
int expandYear(int y) {
    int current = QDate::currentDate().year();
    int windowStart = current - 50;
    // Takes the century in which the window starts and moves on by 100 years if that falls before
    // it. With 2025 as the current year the window starts in 1975: 80 gives 1980, and 30 gives
    // first 1930, then 2030.
    y += windowStart / 100 * 100;
    if (y < windowStart)
        y += 100;
    return y;
}

// Empty text is refused too, which is what rejects dates such as "1//2024" and times such as
// "10:".
bool allDigits(const QString &s) {
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool parseDate(const QString &text, QDate &out) {
    // "dd/mm/yyyy", the form dates are shown in, without splitting the text
    if (text.size() == 10 && text[2] == u'/' && text[5] == u'/') {
        int v[3] = {0, 0, 0};
        const int starts[3] = {0, 3, 6}, lengths[3] = {2, 2, 4};
        bool digits = true;
        for (int k = 0; k < 3 && digits; ++k)
            for (int i = starts[k]; i < starts[k] + lengths[k] && digits; ++i) {
                const QChar c = text[i];
                digits = c >= u'0' && c <= u'9';
                v[k] = v[k] * 10 + (c.unicode() - u'0');
            }
        if (digits) {
            // The parts were read as day, month, year and QDate takes them the other way round. It
            // also checks the calendar, so "31/02/2024" is refused.
            const QDate date(v[2], v[1], v[0]);
            if (!date.isValid() || v[2] < 1)
                return false;
            out = date;
            return true;
        }
    }
    const QStringList parts = text.split('/');
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    for (const QString &p : parts)
        if (!allDigits(p) || p.size() > 4)
            return false;
    int d = parts[0].toInt();
    int m = parts[1].toInt();
    int y;
    if (parts.size() == 3) {
        y = parts[2].toInt();
        // The number of digits written decides, not the value: "24" goes through the window, while
        // "024" is the year 24.
        if (parts[2].size() <= 2)
            y = expandYear(y);
    } else {
        y = QDate::currentDate().year();
    }
    QDate date(y, m, d);
    if (!date.isValid() || y < 1)
        return false;
    out = date;
    return true;
}

bool parseTime(const QString &input, QTime &out) {
    QString text = input.trimmed();
    int addHours = -1; // -1: 24-hour text; 0: AM; 12: PM
    // The marker is looked for in an upper-case copy, so "pm" and "PM" both work, with or without
    // a space before it.
    QString upper = text.toUpper();
    if (upper.endsWith(QLatin1String("AM")) || upper.endsWith(QLatin1String("PM"))) {
        addHours = upper.endsWith(QLatin1String("PM")) ? 12 : 0;
        text = text.left(text.size() - 2).trimmed();
    }
    const QStringList parts = text.split(':');
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    if (!allDigits(parts[0]) || !allDigits(parts[1]) || parts[0].size() > 2 || parts[1].size() > 2)
        return false;
    int h = parts[0].toInt(), m = parts[1].toInt(), s = 0, ms = 0;
    if (parts.size() == 3) {
        QString sec = parts[2];
        int dot = sec.indexOf('.');
        if (dot >= 0) {
            QString msText = sec.mid(dot + 1);
            sec = sec.left(dot);
            if (!allDigits(msText) || msText.size() > 3)
                return false;
            // The digits count as whole milliseconds, not as a fraction: "10:00:00.5" is 5 ms.
            ms = msText.toInt();
        }
        if (!allDigits(sec) || sec.size() > 2)
            return false;
        s = sec.toInt();
    }
    if (addHours >= 0) {
        if (h < 1 || h > 12)
            return false;
        // On the 12-hour clock 12 stands for 0: 12 AM is 0, 12 PM is 12, 1 PM is 13.
        h = h % 12 + addHours;
    }
    QTime t(h, m, s, ms);
    if (!t.isValid())
        return false;
    out = t;
    return true;
}

} // namespace

QString FloatToStr(double v) {
    // These must be caught before decimalOf, which would turn them into "0".
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return generalText(decimalOf(v), 15, true);
}

QString CurrToStr(const Currency &v) {
    // The general text of an amount (the integer part, then a comma and the places without their
    // trailing zeros; "0" for zero), written straight from its units: every amount field of every
    // generated record comes here.
    const qint64 raw = v.Raw();
    if (raw == 0)
        return QStringLiteral("0");
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in qint64.
    const quint64 modulo = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
    quint64 inteiro = modulo / quint64(Currency::Scale);
    quint64 fracao = modulo % quint64(Currency::Scale);
    char16_t texto[32];
    // The buffer is filled from its end backwards, t being the first character written so far.
    int t = 32;
    if (fracao != 0) {
        // casas counts the places left once trailing zeros are dropped, and the writing loop runs
        // that many times so that zeros after the comma are kept: raw 100500 has fraction 500,
        // which becomes 5 with two places and is written "10,05".
        int casas = 4;
        for (; fracao % 10 == 0; fracao /= 10)
            --casas;
        for (; casas > 0; --casas, fracao /= 10)
            texto[--t] = char16_t(u'0' + fracao % 10);
        texto[--t] = u',';
    }
    // Runs at least once, so amounts below 1 get their "0" before the comma.
    do {
        texto[--t] = char16_t(u'0' + inteiro % 10);
        inteiro /= 10;
    } while (inteiro != 0);
    if (raw < 0)
        texto[--t] = u'-';
    return QString(reinterpret_cast<const QChar *>(texto + t), 32 - t);
}

// The value is first cut to 15 significant digits and then rounded to the pattern, so halves
// behave as written: 1.005, slightly less in binary, gives "1,01" through "0.00".
QString FormatFloat(const QString &pattern, double v) {
    if (!std::isfinite(v))
        return FloatToStr(v);
    return formatDecimal(pattern, decimalOf(v), true, v);
}

QString FormatCurr(const QString &pattern, const Currency &v) {
    if (pattern.isEmpty())
        return CurrToStr(v);
    return formatDecimal(pattern, decimalOf(v), false, 0);
}

int StrToInt(const QString &s) {
    qint64 v;
    if (!parseInteger(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0xFFFFFFFFull, v))
        throw EConvertError(invalidInteger(s));
    return int(v);
}

// Accepts exactly what StrToInt does; a number out of range gives the default as well.
int StrToIntDef(const QString &s, int def) {
    qint64 v;
    if (!parseInteger(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0xFFFFFFFFull, v))
        return def;
    return int(v);
}

qint64 StrToInt64(const QString &s) {
    qint64 v;
    if (!parseInteger(s, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                      std::numeric_limits<quint64>::max(), v))
        throw EConvertError(invalidInteger(s));
    return v;
}

qint64 StrToInt64Def(const QString &s, qint64 def) {
    qint64 v;
    if (!parseInteger(s, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                      std::numeric_limits<quint64>::max(), v))
        return def;
    return v;
}

// Malformed text and a number too large for a double end in the same error.
double StrToFloat(const QString &s) {
    Decimal d;
    bool ok = parseFloatText(s, d);
    double v = ok ? decimalToDouble(d, ok) : 0.0;
    if (!ok)
        throw EConvertError(invalidFloat(s));
    return v;
}

double StrToFloatDef(const QString &s, double def) {
    Decimal d;
    bool ok = parseFloatText(s, d);
    double v = ok ? decimalToDouble(d, ok) : 0.0;
    return ok ? v : def;
}

Currency StrToCurr(const QString &s) {
    return StrToCurr(s, 4);
}

Currency StrToCurr(const QString &s, int casas) {
    Decimal d;
    if (!parseFloatText(s, d))
        throw EConvertError(invalidFloat(s));
    // Rounding comes before the range test because a carry can add an integer digit:
    // 999999999999999,99999 becomes 10^15, with exp 16, and is refused.
    d.roundDecimals(qBound(0, casas, 4));
    // Largest Currency has 15 integer digits.
    if (d.exp > 15)
        throw EConvertError(invalidFloat(s));
    // Collects the digits down to the fourth decimal, with digitAt supplying the missing zeros:
    // "12,5" gives 125000. Fifteen integer digits can still exceed 64 bits, so the sum is kept in
    // 128 and tested before it is narrowed.
    __int128 raw = 0;
    for (int pos = d.exp - 1; pos >= -4; --pos)
        raw = raw * 10 + (d.digitAt(pos) - '0');
    if (raw > std::numeric_limits<int64_t>::max())
        throw EConvertError(invalidFloat(s));
    return Currency::FromRaw(int64_t(d.neg ? -raw : raw));
}

bool TextoParaValor(const QString &s, Currency &out) {
    QString t = s.trimmed();
    if (t.contains(u'.')) {
        // Dots are accepted only as thousands marks in full groups of three: "1.234,56" is
        // 1234,56, while "1.5" and "1234.567" are refused rather than read as something else. They
        // are removed afterwards because StrToCurr takes none.
        static const QRegularExpression agrupado(
            QStringLiteral("^[+-]?[0-9]{1,3}(\\.[0-9]{3})+(,[0-9]*)?$"));
        if (!agrupado.match(t).hasMatch())
            return false;
        t.remove(u'.');
    }
    try {
        out = StrToCurr(t);
        return true;
    } catch (const EConvertError &) {
        return false;
    }
}

QString DateToStr(const QDate &d) {
    if (!d.isValid())
        return QString();
    // The date's parts found once and written straight into its ten characters: a record's date costs no
    // intermediate texts. A year outside 0-9999 keeps the general form below.
    int ano = 0, mes = 0, dia = 0;
    d.getDate(&ano, &mes, &dia);
    if (ano >= 0 && ano <= 9999) {
        // The string starts uninitialized, so each of its ten positions has to be written below.
        QString s(10, Qt::Uninitialized);
        char16_t *c = reinterpret_cast<char16_t *>(s.data());
        const auto dois = [](char16_t *o, int v) {
            o[0] = char16_t(u'0' + v / 10);
            o[1] = char16_t(u'0' + v % 10);
        };
        dois(c, dia);
        c[2] = u'/';
        dois(c + 3, mes);
        c[5] = u'/';
        dois(c + 6, ano / 100);
        dois(c + 8, ano % 100);
        return s;
    }
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QChar('0'))
        .arg(d.month(), 2, 10, QChar('0'))
        .arg(d.year(), 4, 10, QChar('0'));
}

// An invalid time reads as midnight, and milliseconds are dropped.
QString TimeToStr(const QTime &t) {
    if (!t.isValid())
        return QStringLiteral("00:00:00");
    return QStringLiteral("%1:%2:%3")
        .arg(t.hour(), 2, 10, QChar('0'))
        .arg(t.minute(), 2, 10, QChar('0'))
        .arg(t.second(), 2, 10, QChar('0'));
}

QString DateTimeToStr(const QDateTime &dt) {
    if (!dt.isValid())
        return QString();
    QString out = DateToStr(dt.date());
    QTime t = dt.time();
    // Midnight shows the date alone; milliseconds do not count, as TimeToStr would not show them.
    if (t.hour() != 0 || t.minute() != 0 || t.second() != 0)
        out += ' ' + TimeToStr(t);
    return out;
}

// The text must be a date and nothing else; one followed by a time is refused.
QDate StrToDate(const QString &s) {
    QDate d;
    if (!parseDate(s.trimmed(), d))
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(s));
    return d;
}

namespace {
void parseDateTime(const QString &s, QDate &d, QTime &t) {
    const QString text = s.trimmed();
    int space = text.indexOf(' ');
    QString datePart = space < 0 ? text : text.left(space);
    QString timePart = space < 0 ? QString() : text.mid(space + 1).trimmed();
    t = QTime(0, 0);
    bool ok = false;
    // Once the first part is a date, the rest must be a valid time or the whole text is refused.
    // Otherwise the full text is tried as a time, not just the first part, since "10:30 PM" has a
    // space of its own.
    if (parseDate(datePart, d))
        ok = timePart.isEmpty() || parseTime(timePart, t);
    else if (parseTime(text, t)) {
        d = QDate(1899, 12, 30);
        ok = true;
    }
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(s));
}
} // namespace

QDateTime MomentoLocal(const QDate &d, const QTime &t) {
    QDateTime local(d, t);
    // Goes on only when date and time are valid by themselves but the local moment is not, as when
    // a clock moved from 00:00 to 01:00 and the text says 00:30.
    if (local.isValid() || !d.isValid() || !t.isValid())
        return local;
    // the offset in force a day earlier, that is before the skip (a clock never moves twice in a day)
    const QDateTime antes(d.addDays(-1), t);
    const int offset = antes.isValid() ? antes.offsetFromUtc() : QDateTime(d.addDays(-2), t).offsetFromUtc();
    // With a fixed offset the result keeps the date and time exactly as given.
    return QDateTime(d, t, Qt::OffsetFromUTC, offset);
}

QDateTime StrToDateTime(const QString &s) {
    QDate d;
    QTime t;
    parseDateTime(s, d, t);
    return MomentoLocal(d, t);
}

// The time is discarded but still checked, so a bad one raises the error here too.
QDate StrToDateTimeDate(const QString &s) {
    QDate d;
    QTime t;
    parseDateTime(s, d, t);
    return d;
}

QString FormatDateTime(const QString &pattern, const QDateTime &dt) {
    if (!dt.isValid())
        return QString();
    const QDate date = dt.date();
    const QTime time = dt.time();
    const QString &f = pattern;
    const int n = f.size();

    // Is there an am/pm marker anywhere after position i? Then hours go on a 12-hour clock.
    auto ampmAhead = [&](int from) {
        QString rest = f.mid(from).toLower();
        return rest.contains(QLatin1String("am/pm")) || rest.contains(QLatin1String("a/p")) ||
               rest.contains(QLatin1String("ampm"));
    };
    auto num = [](int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QChar('0')); };

    QString out;
    QChar lastToken;
    for (int i = 0; i < n;) {
        QChar c = f[i];
        QChar token = c.toUpper();
        if (c == '\'' || c == '"') {
            int j = f.indexOf(c, i + 1);
            if (j < 0)
                j = n;
            out += f.mid(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        // A run of one letter, in either case, is a single token whose length picks the form;
        // other characters are taken one at a time.
        int count = 1;
        while (i + count < n && f[i + count].toUpper() == token && token.isLetter())
            ++count;
        if (token.isLetter()) {
            // An M whose last letter token was the hour means minutes: "hh:mm" against "dd/mm".
            // Punctuation in between does not matter, and since the token is stored as N, a
            // further "mm" is the month again.
            if (token == 'M' && lastToken == 'H')
                token = 'N';
            lastToken = token;
        }
        if (token == 'Y') {
            out += count <= 2 ? num(date.year() % 100, 2) : num(date.year(), 4);
        } else if (token == 'M') {
            if (count <= 2)
                out += num(date.month(), count);
            else if (count == 3)
                out += QString::fromUtf8(kShortMonths[date.month() - 1]);
            else
                out += QString::fromUtf8(kLongMonths[date.month() - 1]);
        } else if (token == 'D') {
            // Qt numbers Monday 1 to Sunday 7, and the remainder turns Sunday into index 0 of the
            // day tables.
            int dow = date.dayOfWeek() % 7; // Sunday first
            if (count <= 2)
                out += num(date.day(), count);
            else if (count == 3)
                out += QString::fromUtf8(kShortDays[dow]);
            else if (count == 4)
                out += QString::fromUtf8(kLongDays[dow]);
            else if (count == 5)
                out += DateToStr(date);
            else
                out += FormatDateTime(QStringLiteral("dddd, d 'de' mmmm 'de' yyyy"), dt);
        } else if (token == 'H') {
            int h = time.hour();
            if (ampmAhead(i + count)) {
                // Both 0 and 12 are shown as 12, and 13 as 1.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += num(h, count >= 2 ? 2 : 1);
        } else if (token == 'N') {
            out += num(time.minute(), count >= 2 ? 2 : 1);
        } else if (token == 'S') {
            out += num(time.second(), count >= 2 ? 2 : 1);
        } else if (token == 'Z') {
            out += num(time.msec(), count >= 2 ? 3 : 1);
        } else if (token == 'T') {
            out += count == 1 ? FormatDateTime(QStringLiteral("hh:nn"), dt) : TimeToStr(time);
        } else if (token == 'C') {
            out += DateTimeToStr(dt);
        } else if (token == 'A') {
            const QString rest = f.mid(i);
            const QString lower = rest.toLower();
            bool pm = time.hour() >= 12;
            // The marker branches move i past the whole marker themselves and skip the common step
            // at the end, which would add the run length once more.
            if (lower.startsWith(QLatin1String("am/pm"))) {
                // Case of the marker follows the pattern's.
                QString marker = pm ? rest.mid(3, 2) : rest.left(2);
                out += marker;
                i += 5;
                continue;
            }
            if (lower.startsWith(QLatin1String("a/p"))) {
                out += pm ? rest.mid(2, 1) : rest.left(1);
                i += 3;
                continue;
            }
            if (lower.startsWith(QLatin1String("ampm"))) {
                out += pm ? QStringLiteral("PM") : QStringLiteral("AM");
                i += 4;
                continue;
            }
            // An 'a' that starts none of the markers is copied as it stands.
            out += f.mid(i, count);
        } else if (token == '/') {
            out += '/';
        } else if (token == ':') {
            out += ':';
        } else {
            out += f.mid(i, count);
        }
        i += count;
    }
    return out;
}
