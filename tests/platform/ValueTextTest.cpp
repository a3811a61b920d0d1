/*
 * Checks the conversions between values and Brazilian text: decimal comma, '.' between thousands,
 * day before month and Portuguese day and month names. Formatting is covered both in its general
 * form and through patterns, where rounding works on decimal digits. Parsing is strict: bad input
 * raises EConvertError quoting the text, while the Def variants return the caller's default and
 * TextoParaValor returns false. The tests are mostly tables, and the message of a failed row names
 * its input.
 */
#include "platform/ValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// Takes '.' as the decimal mark, unlike the functions under test. The literal must be valid,
// because dereferencing an empty optional is undefined.
Currency C(const char *t) {
    return *Currency::Parse(t);
}

// Turns an expected EConvertError into its message. When nothing is raised the marker text comes
// back, which matches no expected message, so the comparison fails; other exception types pass
// through.
template <typename F> QString errorOf(F &&f) {
    try {
        f();
    } catch (const EConvertError &e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}
} // namespace

TEST(ValueText, FloatToStrUsesGeneralFormatWithFifteenDigits) {
    struct Case {
        double v;
        const char *text;
    };
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 gives 0,3. Fixed notation holds
    // up to fifteen integer digits: 999999999999999 stays as it is and 1e15 turns into 1E15. At
    // the small end 0.0001 is still fixed and 0.00001 becomes 1E-5. The exponent has no plus sign
    // and no padding.
    const Case cases[] = {
        {1.5, "1,5"},
        {100, "100"},
        {0.1, "0,1"},
        {-2.25, "-2,25"},
        {0, "0"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {-1e20, "-1E20"},
        {123456789012345678.0, "1,23456789012346E17"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1,5E-7"},
        {1234.5, "1234,5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatToStr(c.v), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(FloatToStr(std::nan("")), "NAN");
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");
}

TEST(ValueText, CurrToStrIsExactWithoutTrailingZeros) {
    EXPECT_EQ(CurrToStr(C("1234.5")), "1234,5");
    EXPECT_EQ(CurrToStr(C("100")), "100");
    EXPECT_EQ(CurrToStr(C("-0.0001")), "-0,0001");
    EXPECT_EQ(CurrToStr(Currency()), "0");
    // The largest amount has nineteen digits, more than a double can hold, so the text has to come
    // from the integer itself.
    EXPECT_EQ(CurrToStr(Currency::FromRaw(std::numeric_limits<int64_t>::max())), "922337203685477,5807");
}

// Sections split by ';' serve positive, negative and zero values in that order. The choice allows
// for rounding: -0.001 at two places is zero and takes the third section. An empty negative
// section falls back to the first with a minus sign, so "0.00;;" gives -1,50.
TEST(ValueText, FormatFloatPatterns) {
    struct Case {
        // A '0' forces a digit and a '#' shows one only where it is needed. Digits fill the
        // pattern from the right around literals, so 1234 in "00-00" is 12-34, and digits beyond
        // the pattern are kept: 1234567 in "000000" loses nothing.
        const char *pattern;
        double v;
        const char *text;
    };
    // The double nearest 1.005 lies slightly below it, yet 1,01 is expected, so rounding must
    // start from the decimal digits and not from the binary value. A carry can lengthen the
    // number, as 999.5 becoming 1.000, or move the exponent: -99999 is -9.9999E4, which rounds to
    // -1,00E+05. A result that rounds to zero loses its minus sign.
    const Case cases[] = {
        // rounding is decimal, halves away from zero
        {"0.00", 2.345, "2,35"},
        {"0.00", 1.005, "1,01"},
        {"0.00", -2.345, "-2,35"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.49, "0"},
        {"#,##0", 999.5, "1.000"},
        // grouping and padding
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", 0.5, "0,50"},
        {"#,##0.00", 123456789012.345, "123.456.789.012,35"},
        {"000000", 42, "000042"},
        {"000000", 1234567, "1234567"},
        {"00-00", 1234, "12-34"},
        // optional digits; the point disappears with no digits after it
        {"0.####", 1.5, "1,5"},
        {"0.####", 2, "2"},
        {"#.##", 0.5, ",5"},
        {"#", 0, ""},
        // sections: a given negative section carries its own sign
        {"#,##0.00;-#,##0.00", -1234.5, "-1.234,50"},
        {"#,##0.00;(#,##0.00)", -1234.5, "(1.234,50)"},
        {"#,##0.00;(#,##0.00)", 1234.5, "1.234,50"},
        {"0.00;(0.00);'zero'", 0, "zero"},
        {"0.00;(0.00);'zero'", -0.001, "zero"},
        {"0.00", -0.001, "0,00"},
        {"0.00;;", -1.5, "-1,50"},
        // literals, quoted or not (a ';' inside quotes is not a section break)
        {"'R$ '#,##0.00", 1500, "R$ 1.500,00"},
        {"\"a;b\"0", 7, "a;b7"},
        {"0' %'", 12, "12 %"},
        // exponent
        {"0.00E+00", 12345, "1,23E+04"},
        {"0.00E+00", 0.00012345, "1,23E-04"},
        {"0.0E-0", 12345, "1,2E4"},
        {"0.00E+00", 0, "0,00E+00"},
        {"0.00E+00", -99999, "-1,00E+05"},
        // nothing given: general format; too large for fixed form: general format
        {"", 1.5, "1,5"},
        {"0.00", 1e20, "1E20"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.v), QString::fromUtf8(c.text))
            << c.pattern << " / " << c.v;
}

TEST(ValueText, FormatCurrIsExact) {
    struct Case {
        const char *pattern;
        // The amount is kept as text so that it reaches Currency without passing through a double.
        const char *v;
        const char *text;
    };
    // Halves go away from zero: -0.005 gives -0,01, while -0.004 becomes 0,00 without a sign. The
    // largest amount ends in .5807 and so shows ,58 with all its integer digits intact.
    const Case cases[] = {
        {"#,##0.00", "1234.5678", "1.234,57"},
        {"0.0000", "-0.0001", "-0,0001"},
        {"0.00", "0.005", "0,01"},
        {"0.00", "-0.004", "0,00"},
        {"0.00", "-0.005", "-0,01"},
        {"#,##0.00", "922337203685477.5807", "922.337.203.685.477,58"},
        {"", "12.50", "12,5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatCurr(c.pattern, C(c.v)), QString::fromUtf8(c.text)) << c.pattern << " / " << c.v;
}

TEST(ValueText, StrToIntFollowsOldRules) {
    struct Case {
        const char *text;
        int v;
    };
    // Hexadecimal is marked by '$' or 0x and may fill all 32 bits, read as two's complement, so
    // $FFFFFFFF is -1. In decimal the signed range applies. A sign may stand before the mark: -$10
    // is -16.
    const Case good[] = {
        {"123", 123},
        {"-45", -45},
        {"+7", 7},
        {"  12", 12},
        {"007", 7},
        {"$FF", 255},
        {"0x1A", 26},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT_MIN},
    };
    for (const auto &c : good)
        EXPECT_EQ(StrToInt(c.text), c.v) << c.text;
    // Blanks are allowed in front but not behind, hence "12 " is refused. 2147483648 is one past
    // the largest int, and $100000000 needs a 33rd bit.
    for (const char *bad : {"abc", "", " ", "12 ", "1,5", "1.5", "2147483648", "-2147483649", "1e3", "$",
                            "$1G", "- 1", "$100000000"}) {
        EXPECT_EQ(errorOf([&] { StrToInt(bad); }),
                  QStringLiteral("'%1' não é um valor inteiro válido").arg(bad))
            << bad;
        EXPECT_EQ(StrToIntDef(bad, -9), -9) << bad;
    }
    EXPECT_EQ(StrToIntDef("8", -9), 8);
    // Both ends of the 64-bit range are accepted; one more than the maximum must raise and not
    // wrap round.
    EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<qint64>::min());
    EXPECT_EQ(StrToInt64("3000000000"), 3000000000LL);
    EXPECT_EQ(errorOf([] { StrToInt64("9223372036854775808"); }),
              QString::fromUtf8("'9223372036854775808' não é um valor inteiro válido"));
    EXPECT_EQ(StrToInt64Def("x", 5), 5);
}

TEST(ValueText, StrToFloatTakesDecimalCommaOnly) {
    struct Case {
        const char *text;
        double v;
    };
    // Blanks on both sides are accepted here, unlike in StrToInt. Digits may be absent on one side
    // of the comma: ",5" is 0.5 and "1," is 1.
    const Case good[] = {
        {"1,5", 1.5}, {"-0,25", -0.25}, {" 3 ", 3}, {"1E3", 1000}, {"1,5e-2", 0.015},
        {",5", 0.5},  {"1,", 1},        {"+2", 2},  {"0", 0},      {"123456789,125", 123456789.125},
    };
    for (const auto &c : good)
        EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.v) << c.text;
    // A '.' is refused even as a thousands mark, so "1.234,5" fails here although TextoParaValor
    // reads that form. A lone comma has no digits, and 1e999 is beyond the range of a double.
    for (const char *bad : {"1.5", "1.234,5", "abc", "", ",", "1e", "--1", "1e999", "1,5x", "1 5"}) {
        EXPECT_EQ(errorOf([&] { StrToFloat(bad); }),
                  QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(bad))
            << bad;
        EXPECT_EQ(StrToFloatDef(bad, -1.0), -1.0) << bad;
    }
}

TEST(ValueText, StrToCurrIsExact) {
    // The count is 12345678.9 ten-thousandths, which rounds to 12345679.
    EXPECT_EQ(StrToCurr("1234,56789").Raw(), 12345679);
    EXPECT_EQ(StrToCurr("-0,00005").Raw(), -1);
    EXPECT_EQ(StrToCurr("0,00004").Raw(), 0);
    EXPECT_EQ(StrToCurr("1e2").Raw(), 1000000);
    EXPECT_EQ(StrToCurr(" 0,1 ").Raw(), 1000);
    // to fewer places, rounded once from the text: 0,00495 is below half a cent
    const struct {
        const char *texto;
        int casas;
        int64_t raw;
    } casos[] = {{"0,00495", 2, 0},      {"0,005", 2, 100},   {"-0,005", 2, -100},
                 {"1,004999", 2, 10000}, {"2,5", 0, 30000},   {"-2,5", 0, -30000},
                 {"1,23456", 4, 12346},  {"99,995", 2, 1000000}};
    // Rounding to four places first would turn 0,00495 into 0,0050 and then into 0,01. Going
    // straight to two places gives 0. The raw value stays in ten-thousandths whatever the number
    // of places: 99,995 becomes 100,00, stored as 1000000.
    for (const auto &k : casos)
        EXPECT_EQ(StrToCurr(k.texto, k.casas).Raw(), k.raw) << k.texto << " / " << k.casas;
    EXPECT_EQ(StrToCurr("922337203685477,5807").Raw(), std::numeric_limits<int64_t>::max());
    // 922337203685477,5808 is one ten-thousandth above the maximum and must be refused.
    for (const char *bad : {"1.5", "x", "922337203685477,5808", "1e20"})
        EXPECT_EQ(errorOf([&] { StrToCurr(bad); }),
                  QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(bad))
            << bad;
}

// An amount as typed on the screens: with or without the thousands grouped by '.', exact.
TEST(ValueText, TextoParaValorTakesTheGroupedAndTheUngroupedForms) {
    const struct {
        const char *texto;
        qint64 raw; // ten-thousandths
    } aceitos[] = {
        {"1.234,56", 12345600},     {"78.080,14", 780801400}, {"2345,67", 23456700},
        {"1.000", 10000000},        {"-1.234.567,5", -12345675000}, {" 12.345 ", 123450000},
        {"0,05", 500},              {"999.999.999.999,99", 9999999999999900}, {"+3,5", 35000},
        {"1.234,", 12340000},
    };
    // A '.' only groups, so "1.000" is one thousand, raw 10000000, and not one.
    for (const auto &a : aceitos) {
        Currency c;
        EXPECT_TRUE(TextoParaValor(QString::fromLatin1(a.texto), c)) << a.texto;
        EXPECT_EQ(c.Raw(), a.raw) << a.texto;
    }
    // After the first '.' each group needs exactly three digits, and the first group has one to
    // three; "12.34,5" and "1234.567" break this. "1.5" is refused rather than taken as one and a
    // half or as fifteen.
    for (const char *recusado : {"1.5", "12.34,5", "1234.567", ".123", "1.234.56", "1,234.56", "78,080.14",
                                 "1.234,5,6", "abc", "", "1. 234", "1.234,5.6"}) {
        // The start value is 7 and not zero, so that a refusal which reset the amount would show.
        Currency c = Currency::FromInt(7);
        EXPECT_FALSE(TextoParaValor(QString::fromLatin1(recusado), c)) << recusado;
        EXPECT_EQ(c, Currency::FromInt(7)) << "left untouched: " << recusado;
    }
}

TEST(ValueText, DateAndTimeTexts) {
    EXPECT_EQ(DateToStr(QDate(2026, 12, 15)), "15/12/2026");
    EXPECT_EQ(DateToStr(QDate(2026, 2, 1)), "01/02/2026");
    // An invalid date gives an empty text, not an error.
    EXPECT_EQ(DateToStr(QDate()), "");
    // every part padded to its width, at the ends of the day, month and year ranges
    EXPECT_EQ(DateToStr(QDate(1, 1, 9)), "09/01/0001");
    EXPECT_EQ(DateToStr(QDate(999, 10, 31)), "31/10/0999");
    EXPECT_EQ(DateToStr(QDate(9999, 12, 31)), "31/12/9999");
    // The year is padded to four digits but never cut, so 10000 takes five.
    EXPECT_EQ(DateToStr(QDate(10000, 1, 1)), "01/01/10000");
    EXPECT_EQ(TimeToStr(QTime(10, 5, 0)), "10:05:00");
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2026, 12, 15), QTime(10, 5, 0))), "15/12/2026 10:05:00");
    // At exact midnight the time is left out; one second later the full time appears.
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2026, 12, 15), QTime(0, 0, 0))), "15/12/2026");
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2026, 12, 15), QTime(0, 0, 1))), "15/12/2026 00:00:01");
}

TEST(ValueText, StrToDateReadsDayMonthYearWithSlashes) {
    struct Case {
        const char *text;
        QDate d;
    };
    // Day and month may have one digit, outer blanks are ignored and a two-digit year 26 means
    // 2026. 29/02/2024 is valid because 2024 is a leap year.
    const Case good[] = {
        {"15/12/2026", QDate(2026, 12, 15)},   {"1/2/2026", QDate(2026, 2, 1)},
        {" 15/12/2026 ", QDate(2026, 12, 15)}, {"15/12/26", QDate(2026, 12, 15)},
        {"29/02/2024", QDate(2024, 2, 29)},
    };
    for (const auto &c : good)
        EXPECT_EQ(StrToDate(c.text), c.d) << c.text;
    // Without a year in the text, only the month is checked.
    EXPECT_EQ(StrToDate("15/12").month(), 12);
    // Only '/' separates the parts, and day, month and year must form a real calendar date:
    // February 29 fails in 2023, as does June 31. Trailing letters are refused too, not ignored.
    for (const char *bad : {"29/02/2023", "15.12.2026", "15-12-2026", "", "32/01/2026", "15/13/2026",
                            "15/12/2026x", "2026-12-15", "a/b/c", "15//2026", "00/12/2026", "15/12/0000",
                            "1a/12/2026", "15/12/20x6", "31/06/2026"})
        EXPECT_EQ(errorOf([&] { StrToDate(bad); }), QString::fromUtf8("'%1' não é uma data válida").arg(bad))
            << bad;
}

TEST(ValueText, StrToDateTimeReadsDateTimeOrTimeAlone) {
    struct Case {
        const char *text;
        QDateTime dt;
    };
    // On the 12-hour clock 02:30 PM is 14:30 and 12:10 AM is ten past midnight. A time alone is
    // placed on 30/12/1899.
    const Case good[] = {
        {"15/12/2026 10:05", QDateTime(QDate(2026, 12, 15), QTime(10, 5))},
        {"15/12/2026 10:05:30", QDateTime(QDate(2026, 12, 15), QTime(10, 5, 30))},
        {"15/12/2026 10:05:30.250", QDateTime(QDate(2026, 12, 15), QTime(10, 5, 30, 250))},
        {"15/12/2026", QDateTime(QDate(2026, 12, 15), QTime(0, 0))},
        {"15/12/2026 02:30 PM", QDateTime(QDate(2026, 12, 15), QTime(14, 30))},
        {"15/12/2026 12:10 AM", QDateTime(QDate(2026, 12, 15), QTime(0, 10))},
        {"10:05", QDateTime(QDate(1899, 12, 30), QTime(10, 5))},
    };
    for (const auto &c : good) {
        EXPECT_EQ(StrToDateTime(c.text), c.dt) << c.text;
        // The date-only reader must agree with the full one, even for a time alone.
        EXPECT_EQ(StrToDateTimeDate(c.text), c.dt.date()) << c.text;
    }
    // An hour needs its minutes, so "15/12/2026 10" is refused, and 13 cannot go with PM. Both
    // readers must give the same message. The '+' before each lambda turns it into a plain
    // function pointer; without it the two would have different types and could not share one
    // list.
    for (const char *bad : {"15/12/2026 25:00", "15/12/2026 10", "x", "", "31/04/2026 10:00",
                            "15/12/2026 10:61", "15/12/2026 13:00 PM"})
        for (auto read : {+[](const char *t) { (void)StrToDateTime(t); },
                          +[](const char *t) { (void)StrToDateTimeDate(t); }})
            EXPECT_EQ(errorOf([&] { read(bad); }),
                      QString::fromUtf8("'%1' não é uma data e hora válida").arg(bad))
                << bad;
}

TEST(ValueText, FormatDateTimeTokens) {
    // Every time part has a single digit, so padded and unpadded tokens give different texts.
    const QDateTime dt(QDate(2026, 12, 15), QTime(9, 5, 3, 7)); // a Tuesday
    struct Case {
        const char *pattern;
        const char *text;
    };
    // "mm" means minutes right after an hour and the month elsewhere, so "hh:mm" gives 09:05 and
    // "dd/mm/yyyy" gives month 12; "nn" is minutes in every row. Token case does not matter,
    // except that the AM/PM marker is written in the case of the pattern. Quoted text is copied as
    // it is, which keeps the d of 'de' from being read as a day.
    const Case cases[] = {
        {"dd/mm/yyyy", "15/12/2026"},
        {"d/m/yy", "15/12/26"},
        {"yyyy-mm-dd", "2026-12-15"},
        {"hh:nn:ss", "09:05:03"},
        {"hh:mm", "09:05"},
        {"h:n:s", "9:5:3"},
        {"zzz", "007"},
        {"z", "7"},
        {"dddd", "terça-feira"},
        {"ddd", "ter"},
        {"mmmm", "dezembro"},
        {"mmm", "dez"},
        {"dd 'de' mmmm 'de' yyyy", "15 de dezembro de 2026"},
        {"\"dia\" d", "dia 15"},
        {"c", "15/12/2026 09:05:03"},
        {"ddddd", "15/12/2026"},
        {"dddddd", "terça-feira, 15 de dezembro de 2026"},
        {"t", "09:05"},
        {"tt", "09:05:03"},
        {"DD/MM/YYYY HH:NN", "15/12/2026 09:05"},
        {"h am/pm", "9 am"},
        {"h AM/PM", "9 AM"},
        {"yyyymmddhhnnss", "20261215090503"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.pattern), dt), QString::fromUtf8(c.text)) << c.pattern;
    const QDateTime night(QDate(2024, 3, 3), QTime(21, 5)); // a Sunday
    // The marker also moves the hour to the 12-hour clock, even though it comes after it: 21
    // prints as 09.
    EXPECT_EQ(FormatDateTime("hh:nn am/pm", night), "09:05 pm");
    EXPECT_EQ(FormatDateTime("h a/p", night), "9 p");
    EXPECT_EQ(FormatDateTime("dddd, ddd", night), QString::fromUtf8("domingo, dom"));
    // Half past midnight is hour 0, shown as 12 on that clock.
    EXPECT_EQ(FormatDateTime("h AM/PM", QDateTime(QDate(2024, 3, 3), QTime(0, 30))), "12 AM");
    // "c" follows the rule of DateTimeToStr and drops the time at midnight.
    EXPECT_EQ(FormatDateTime("c", QDateTime(QDate(2024, 3, 3), QTime(0, 0))), "03/03/2024");
    // An invalid date and time yields an empty text whatever the pattern asks for here.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", QDateTime()), "");
}
