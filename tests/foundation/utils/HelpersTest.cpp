/*
 * Checks small helpers for text, dates, streams, directories and lists, mainly at their edges:
 * empty input, blanks, letter case and malformed values. The helpers are called as static
 * functions, so the tests need no shared setup and can run in any order. Where a helper reports
 * bad input by an exception, the test checks its type and in some cases its message.
 */
#include "foundation/utils/StringUtils.h"
#include "foundation/utils/Utils.h"
#include "platform/ValueText.h"

#include <gtest/gtest.h>

TEST(TStringUtils, IsEqualsAndIsEqualsOr) {
    EXPECT_TRUE(TStringUtils::IsEquals(QString::fromUtf8("AÇÃO"), QString::fromUtf8("ação"), false));
    EXPECT_FALSE(TStringUtils::IsEquals("ABC", "abc", true));
    EXPECT_FALSE(TStringUtils::IsEquals("abc ", "abc", false)); // no trimming
    EXPECT_TRUE(TStringUtils::IsEqualsOr("s", {"N", "S"}, false));
    EXPECT_FALSE(TStringUtils::IsEqualsOr("s", {"N", "S"}, true));
    // An empty list of candidates has nothing to equal, so the answer is false.
    EXPECT_FALSE(TStringUtils::IsEqualsOr("x", {}, false));
}

TEST(TStringUtils, LikeAndIsMatchRegex) {
    EXPECT_FALSE(TStringUtils::Like("", "a"));
    // An empty value or blank pattern simply gives false here, whereas IsMatchRegex raises an
    // error for them. A malformed pattern raises an error in both.
    EXPECT_FALSE(TStringUtils::Like("abc", "  "));
    EXPECT_TRUE(TStringUtils::Like("Prefeitura", "fei"));
    EXPECT_FALSE(TStringUtils::Like("Prefeitura", "^fei"));
    EXPECT_THROW(TStringUtils::Like("abc", "["), EArgumentException);

    for (auto [v, r] : {std::pair{"", "a"}, {"a", " "}, {"  ", "a"}}) {
        try {
            TStringUtils::IsMatchRegex(v, r);
            // ADD_FAILURE records the problem and lets the remaining pairs run; FAIL would leave
            // the test at the first one.
            ADD_FAILURE() << "no error for '" << v << "' / '" << r << "'";
        } catch (const EArgumentException &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Value e Regex não podem ser vazios."));
        }
    }
    EXPECT_TRUE(TStringUtils::IsMatchRegex("ABC123", "\\d+"));
    EXPECT_FALSE(TStringUtils::IsMatchRegex("bbb", "a*")); // only empty matches
    // The pattern first matches empty text before the "b", so the search has to go on to the
    // non-empty "aa" behind it.
    EXPECT_TRUE(TStringUtils::IsMatchRegex("baa", "a*"));
    EXPECT_THROW(TStringUtils::IsMatchRegex("abc", "(a"), EArgumentException);
}

TEST(TStringUtils, GetNumerosUpperCase) {
    EXPECT_EQ(TStringUtils::GetNumeros("12a3 4", true, true), "1234");
    // With the first flag off, each non-digit becomes a blank: "a12b3c" turns into " 12 3 ". The
    // second flag then trims the ends, leaving "12 3" with the inner blank intact.
    EXPECT_EQ(TStringUtils::GetNumeros("a12b3c", false, false), " 12 3 ");
    EXPECT_EQ(TStringUtils::GetNumeros("a12b3c", false, true), "12 3");
    EXPECT_EQ(TStringUtils::GetNumeros("", true, true), "");
    EXPECT_EQ(TStringUtils::UpperCase(QString::fromUtf8("ação")), QString::fromUtf8("AÇÃO"));
}

TEST(TStringUtils, IsDateAndIsTimestampCheckTheShapeOnly) {
    struct Case {
        const char *v;
        bool date, ts;
    };
    // Digits and slashes must fill the exact places, but their values are not checked, so
    // 99/99/9999 passes. The row ending in a line feed matters because a regex "$" can also match
    // just before a final line feed.
    const Case cases[] = {
        {"15/12/2026", true, false},
        {"99/99/9999", true, false},
        {"1/12/2026", false, false},
        {"15/12/26", false, false},
        {"15/12/2026 ", false, false},
        {"15-12-2026", false, false},
        {"15/12/2026 10:05:00", false, true},
        {"15/12/2026 10:05", false, false},
        {"", false, false},
        {"15/12/2026 10:05:00\n", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TStringUtils::IsDate(c.v), c.date) << c.v;
        EXPECT_EQ(TStringUtils::IsTimestamp(c.v), c.ts) << c.v;
    }
}

TEST(TStringUtils, DateJSONToDateTime) {
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    EXPECT_EQ(TStringUtils::DateJSONToDateTime("2026-03-05"), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    // 25 cannot be a month, so the text is read as year-day-month. When both readings are
    // possible, as in 2026-03-05, the month comes first.
    EXPECT_EQ(TStringUtils::DateJSONToDateTime("2026-25-03"), QDateTime(QDate(2026, 3, 25), QTime(0, 0)));
    // Text of another shape quietly gives the zero date, while the right shape with an impossible
    // day, such as 2026-02-30, raises an error.
    EXPECT_EQ(TStringUtils::DateJSONToDateTime("2026-03-05T10:00:00"), zero);
    EXPECT_EQ(TStringUtils::DateJSONToDateTime("05/03/2026"), zero);
    EXPECT_THROW(TStringUtils::DateJSONToDateTime("2026-02-30"), EConvertError);
    try {
        TStringUtils::DateJSONToDateTime("");
        FAIL() << "no error";
    } catch (const EArgumentException &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Data JSON não pode ser vazia."));
    }
}

TEST(TAppUtils, VersionAndDebugger) {
    EXPECT_EQ(TAppUtils::GetAppVersion(), QString(ZUVGO_VERSION));
    // The tests are not run under a debugger.
    EXPECT_FALSE(TAppUtils::IsDebugging());
}

TEST(TDateUtils, IsEmpty) {
    EXPECT_TRUE(TDateUtils::IsEmpty(QDateTime(QDate(1899, 12, 30), QTime(0, 0))));
    // Three forms count as empty: 30/12/1899 at midnight, the first day of year 1, and an invalid
    // QDateTime.
    EXPECT_TRUE(TDateUtils::IsEmpty(QDateTime(QDate(1, 1, 1), QTime(0, 0))));
    EXPECT_TRUE(TDateUtils::IsEmpty(QDateTime()));
    // One second past midnight is already a value, so the time part counts too.
    EXPECT_FALSE(TDateUtils::IsEmpty(QDateTime(QDate(1899, 12, 30), QTime(0, 0, 1))));
    EXPECT_FALSE(TDateUtils::IsEmpty(QDateTime(QDate(2026, 1, 1), QTime(0, 0))));
    EXPECT_TRUE(TDateUtils::IsEmpty(QDate(1899, 12, 30)));
    EXPECT_FALSE(TDateUtils::IsEmpty(QDate(1899, 12, 31)));
}

TEST(TStreamUtils, ClearEmptiesAndRewinds) {
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    buf.write("abc");
    TStreamUtils::Clear(buf);
    EXPECT_EQ(buf.size(), 0);
    EXPECT_EQ(buf.pos(), 0);
    // Writing again shows that the position went back to the start along with the size; otherwise
    // the "x" would not be the only content.
    buf.write("x");
    EXPECT_EQ(buf.data(), QByteArray("x"));
    QByteArray bytes("abc");
    TStreamUtils::Clear(bytes);
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(TDiretorioUtils, AddBarra) {
    EXPECT_EQ(TDiretorioUtils::AddBarra("/tmp"), "/tmp/");
    // Outer blanks are removed before looking for the separator, and one already present is not
    // doubled.
    EXPECT_EQ(TDiretorioUtils::AddBarra(" /tmp/ "), "/tmp/");
    EXPECT_EQ(TDiretorioUtils::AddBarra("C:\\x", "\\"), "C:\\x\\");
    EXPECT_EQ(TDiretorioUtils::AddBarra("C:\\x\\", "\\"), "C:\\x\\");
    // An empty path does not stay empty: it becomes the bare separator, which on Unix is the root
    // directory.
    EXPECT_EQ(TDiretorioUtils::AddBarra(""), "/");
}

TEST(TArrayUtils, JoinAppends) {
    QStringList v{"a"};
    TArrayUtils::Join(v, {"b", "c"});
    EXPECT_EQ(v, QStringList({"a", "b", "c"}));
    TArrayUtils::Join(v, {});
    EXPECT_EQ(v.size(), 3);
}
