/*
 * Checks how currency, floating-point, date and null values become Brazilian report text, with a
 * dot between thousands and a comma before decimals, and how variants convert to Currency. The
 * first two tests loop over tables of patterns and expected strings, while the others assert
 * single calls. No test leaves state for another, but one depends on the time zone in force while
 * it runs.
 */
#include "platform/report/ReportFormat.h"
#include "platform/Errors.h"
#include "support/FusoHorario.h"

#include <gtest/gtest.h>

namespace {

struct CurrCase {
    const char *pattern;
    // Counts ten-thousandths of a unit, so 15000 is 1,5 and 12345600 is 1.234,56.
    int64_t raw;
    const char *expected;
};

TEST(ReportFormat, FormatCurrFollowsPatternSectionsInBrazilianFormat) {
    const CurrCase cases[] = {
        {"#,0.00", 12345600, "1.234,56"},
        {"#,0.00", 12345650, "1.234,57"}, // half rounds away from zero
        {"#,0.00;-#,0.00", -12345650, "-1.234,57"},
        {"#,0.00;-#,0.00", 0, "0,00"},
        {"#,0.00;-#,0.00", -40, "0,00"}, // -0,004 prints as zero, not "-0,00"
        {"#,0.00", 9999999999999999, "1.000.000.000.000,00"},
        {"$ #,0.00;-$ #,0.00", -10000, "-$ 1,00"},
        {"#,0.00", 1234567890000, "123.456.789,00"},
        {"0000", 70000, "0007"},
        {"#,##0.00", 5000, "0,50"},
        {"", 15000, "1,5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TReportFormat::FormatCurr(QString::fromUtf8(c.pattern), Currency::FromRaw(c.raw)),
                  QString::fromUtf8(c.expected))
            << c.pattern << " " << c.raw;
}

TEST(ReportFormat, FormatFloatRoundsOnDecimalDigits) {
    struct Case {
        const char *pattern;
        double v;
        const char *expected;
    };
    // 2.5 giving 3 shows that ties do not go to the even digit. A # is an optional digit, so zero
    // under a lone # leaves an empty string.
    const Case cases[] = {
        {"#,0.00", 2.675, "2,68"}, // the binary value is 2.67499..., the printed rule is decimal
        {"#,0.00", 1234567.891, "1.234.567,89"},
        {"#,0.00;-#,0.00", -0.5, "-0,50"},
        {"0.###", 3.1, "3,1"},
        {"0", 2.5, "3"},
        {"#", 0.0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TReportFormat::FormatFloat(QString::fromUtf8(c.pattern), c.v),
                  QString::fromUtf8(c.expected))
            << c.pattern << " " << c.v;
    EXPECT_EQ(TReportFormat::FloatToStr(1.5), "1,5");
    EXPECT_EQ(TReportFormat::FloatToStr(-3.0), "-3");
    EXPECT_EQ(TReportFormat::FloatToStr(0.125), "0,125");
}

TEST(ReportFormat, ValueTextUsesTypeDefaults) {
    EXPECT_EQ(TReportFormat::ValueText(QVariant::fromValue(Currency::FromRaw(12345600))), "1.234,56");
    EXPECT_EQ(TReportFormat::ValueText(QDate(2024, 3, 5)), "05/03/2024");
    // A time of exactly midnight is dropped, so the value prints as a plain date.
    EXPECT_EQ(TReportFormat::ValueText(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "05/03/2024");
    EXPECT_EQ(TReportFormat::ValueText(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), "05/03/2024 14:07:09");
    EXPECT_EQ(TReportFormat::ValueText(QVariant(42), "0000"), "0042");
    EXPECT_EQ(TReportFormat::ValueText(QVariant()), "");
    // Minutes are nn in these patterns, because mm is the month.
    EXPECT_EQ(TReportFormat::FormatDateTime("dd/mm/yyyy hh:nn", QDateTime(QDate(2024, 12, 1), QTime(9, 5))),
              "01/12/2024 09:05");
}

// A desk in Brasília: the day summer time began at midnight (04/11/2018) prints like any other day,
// with or without a pattern.
TEST(ReportFormat, TheDaySummerTimeBeganAtMidnightPrintsItsDate) {
    // Clocks there jumped from 00:00 to 01:00 on this date, so formatting that went through local
    // midnight would meet a time that does not exist.
    TFusoHorario brasilia("America/Sao_Paulo");
    EXPECT_EQ(TReportFormat::ValueText(QDate(2018, 11, 4)), "04/11/2018");
    EXPECT_EQ(TReportFormat::ValueText(QDate(2018, 11, 4), "dd/mm/yyyy"), "04/11/2018");
    EXPECT_EQ(TReportFormat::ValueText(QDate(2018, 11, 4), "d 'de' mmmm 'de' yyyy"), "4 de novembro de 2018");
}

TEST(ReportFormat, ToCurrencyAcceptsNumbersAndRefusesText) {
    EXPECT_EQ(TReportFormat::ToCurrency(QVariant(2.5)), Currency::FromRaw(25000));
    EXPECT_EQ(TReportFormat::ToCurrency(QVariant(3)), Currency::FromInt(3));
    // Text that reads as a number with a decimal comma is accepted; abc below raises.
    EXPECT_EQ(TReportFormat::ToCurrency(QVariant(QStringLiteral("10,25"))), Currency::FromRaw(102500));
    EXPECT_EQ(TReportFormat::ToCurrency(QVariant()), Currency());
    EXPECT_THROW(TReportFormat::ToCurrency(QVariant(QStringLiteral("abc"))), EZuvError);
}

} // namespace
