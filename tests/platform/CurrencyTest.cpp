/*
 * Pins a money type that holds a whole number of ten-thousandths in 64 bits, so that text,
 * arithmetic and conversions from double all round halves away from zero.
 */
#include "platform/Currency.h"

#include <gtest/gtest.h>

TEST(Currency, ParsesTextsExactly) {
    struct Case {
        const char *text;
        int64_t raw;
    };
    // The fifth decimal decides: 1.00005 is 10000.5 ten-thousandths and becomes 10001, while
    // 1.00004 stays at 10000. The last row is the largest value that fits.
    const Case cases[] = {
        {"0", 0},
        {"12.3456", 123456},
        {"12,3456", 123456},
        {"-0.0001", -1},
        {"1.00005", 10001},
        {"-1.00005", -10001},
        {"1.00004", 10000},
        {"7", 70000},
        {"+3.5", 35000},
        {".5", 5000},
        {"922337203685477.5807", INT64_MAX},
    };
    for (const auto &c : cases) {
        auto v = Currency::Parse(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(v->Raw(), c.raw) << c.text;
    }
    // A text with both separators is refused, as is 9999999999999999, whose count of
    // ten-thousandths exceeds 64 bits.
    for (const char *bad : {"", "abc", "1.2.3", "1,234.5", "--1", "1e5", "9999999999999999"})
        EXPECT_FALSE(Currency::Parse(bad).has_value()) << bad;
}

TEST(Currency, ArithmeticRoundsHalvesAwayFromZero) {
    auto c = [](const char *t) { return *Currency::Parse(t); };
    EXPECT_EQ((c("10") / 3).ToString(), "3.3333");
    EXPECT_EQ((c("2") / 3).ToString(), "0.6667");
    EXPECT_EQ((c("-2") / 3).ToString(), "-0.6667");
    // The exact product is 0.00025, a half at the fourth place, so it goes up to 0.0003.
    EXPECT_EQ((c("0.0005") * c("0.5")).ToString(), "0.0003");
    EXPECT_EQ(c("2.345").Round(2).ToString(), "2.3500");
    EXPECT_EQ(c("-2.345").Round(2).ToString(), "-2.3500");
    EXPECT_EQ(c("2.3449").Round(2).ToString(), "2.3400");
    EXPECT_EQ(c("0.5").Round(0).ToString(), "1.0000");
    EXPECT_EQ((c("0.1") + c("0.2")).ToString(), "0.3000");
    EXPECT_THROW(c("1") / Currency(), std::domain_error);
    EXPECT_EQ(Currency::FromDouble(0.125).ToString(), "0.1250");
    EXPECT_EQ(Currency::FromDouble(1.00005).ToString(), "1.0001");
    // rounded once, from the double's own decimal text, never through a text of six places
    const struct {
        double v;
        const char *texto;
    } casos[] = {
        {0.00004999, "0.0000"},  {1.23454999, "1.2345"}, {-1.23454999, "-1.2345"}, {2.675, "2.6750"},
        {-0.00005, "-0.0001"},   {123456789.12345, "123456789.1235"}, {0.0, "0.0000"},
    };
    // Through six places 0.00004999 would first become 0.000050 and then 0.0001; a single rounding
    // gives 0.0000.
    for (const auto &k : casos)
        EXPECT_EQ(Currency::FromDouble(k.v).ToString(), k.texto) << k.v;
    EXPECT_EQ(Currency::FromScaled(12345, 2).ToString(), "123.4500");
    EXPECT_EQ(Currency::FromScaled(123455, 5).ToString(), "1.2346");
}
