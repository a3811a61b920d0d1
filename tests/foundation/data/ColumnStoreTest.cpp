// The dataset's column storage: every value reads back exactly as it was given, whatever its type, and
// values order as the dataset's comparison of the values themselves orders them.
#include "DataSetTestUtil.h"
#include "foundation/data/ColumnStore.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// One value and the type of the column it is stored in. The value need not match that type:
// several cases put a text or a wider number into a column of another type, and it must still read
// back unchanged. The label names the case in a failure.
struct TCase {
    const char *what;
    TFieldType type;
    QVariant value;
};

// Checks more than variant equality, which is too loose for storage: an int 3 and a qlonglong 3
// compare equal, so the stored type is checked by itself. A typed null int holds 0, so the null
// flag is compared too.
void ExpectSame(const QVariant &got, const QVariant &want, const char *what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(got.isValid(), want.isValid());
    EXPECT_EQ(got.metaType(), want.metaType());
    EXPECT_EQ(got.isNull(), want.isNull());
    // QDateTime equality compares moments, so 10:00 UTC equals the same moment in local time. The
    // time spec is checked separately, or a store that turned every instant into local time would
    // pass.
    if (want.typeId() == QMetaType::QDateTime) {
        EXPECT_EQ(got.toDateTime(), want.toDateTime());
        EXPECT_EQ(got.toDateTime().timeSpec(), want.toDateTime().timeSpec());
    } else if (want.isValid()) {
        EXPECT_TRUE(got == want) << got.toString().toStdString() << " / " << want.toString().toStdString();
    }
}

// A local time with 250 milliseconds, so storage that kept whole seconds only would be noticed.
const QDateTime kMarch(QDate(2026, 3, 1), QTime(10, 15, 30, 250));

// Values grouped by column type. Types that appear more than once matter, because the first test
// writes the values of one type over each other in the same cell.
std::vector<TCase> Cases() {
    // Many entries sit at a limit. 1 << 40 does not fit a 32-bit int. The year 6000000 falls near
    // Julian day 2,193 million, past the 2,147,483,647 a signed 32-bit day count can hold. The
    // long text is 300 plain letters and then ÿ, U+00FF, the last character that fits one byte,
    // while € and the emoji need more.
    return {
        {"integer", TFieldType::ftInteger, QVariant(42)},
        {"smallest integer", TFieldType::ftInteger, QVariant(std::numeric_limits<int>::min())},
        {"large integer in an integer column", TFieldType::ftInteger, QVariant(qlonglong(1) << 40)},
        {"text in an integer column", TFieldType::ftInteger, QVariant(QStringLiteral("7"))},
        {"typed null integer", TFieldType::ftInteger, QVariant(QMetaType::fromType<int>())},
        {"null", TFieldType::ftInteger, QVariant()},
        {"large integer", TFieldType::ftLargeint, QVariant(std::numeric_limits<qlonglong>::max())},
        {"integer in a large-integer column", TFieldType::ftLargeint, QVariant(3)},
        {"fraction", TFieldType::ftFloat, QVariant(0.1)},
        {"huge number", TFieldType::ftFloat, QVariant(-1e300)},
        {"amount", TFieldType::ftCurrency, Money("-12.3456")},
        {"double in an amount column", TFieldType::ftCurrency, QVariant(1.5)},
        {"true", TFieldType::ftBoolean, QVariant(true)},
        {"false", TFieldType::ftBoolean, QVariant(false)},
        {"date", TFieldType::ftDate, QVariant(QDate(2028, 2, 29))},
        {"date before the common era", TFieldType::ftDate, QVariant(QDate(-4000, 1, 1))},
        {"invalid date", TFieldType::ftDate, QVariant(QDate())},
        {"date six million years on", TFieldType::ftDate, QVariant(QDate(6000000, 1, 1))},
        {"time", TFieldType::ftTime, QVariant(QTime(23, 59, 59, 999))},
        {"invalid time", TFieldType::ftTime, QVariant(QTime())},
        {"local instant", TFieldType::ftTimeStamp, QVariant(kMarch)},
        {"midnight", TFieldType::ftTimeStamp, QVariant(QDateTime(QDate(1900, 1, 1), QTime(0, 0)))},
        {"UTC instant", TFieldType::ftTimeStamp,
         QVariant(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC))},
        {"invalid instant", TFieldType::ftTimeStamp, QVariant(QDateTime())},
        {"date in an instant column", TFieldType::ftTimeStamp, QVariant(QDate(2026, 3, 1))},
        {"text", TFieldType::ftString, QVariant(QStringLiteral("Ação às 10h"))},
        {"text beyond one byte a character", TFieldType::ftString, QVariant(QStringLiteral("Preço 5 € 😀"))},
        {"long text", TFieldType::ftString, QVariant(QString(300, u'x') + QStringLiteral("ÿ"))},
        {"empty text", TFieldType::ftString, QVariant(QStringLiteral(""))},
        {"null text", TFieldType::ftString, QVariant(QString())},
        {"number in a text column", TFieldType::ftString, QVariant(12)},
        {"fixed text", TFieldType::ftFixedChar, QVariant(QStringLiteral("S"))},
        {"memo", TFieldType::ftMemo, QVariant(QStringLiteral("linha 1\nlinha 2"))},
        {"bytes", TFieldType::ftBlob, QVariant(QByteArray("\0\1\2", 3))},
        {"text in a blob column", TFieldType::ftBlob, QVariant(QStringLiteral("x"))},
    };
}

} // namespace

// Takes each case through a cell's whole life: new, set, overwritten, set to null, assigned from a
// list and reset. The neighbouring row and column are read along the way to show that a write
// stays in its own cell.
TEST(ColumnStore, EveryValueReadsBackAsItWasSetAndAfterItIsReplaced) {
    const std::vector<TCase> cases = Cases();
    for (const TCase &c : cases) {
        TColumnStore s;
        // Reset fixes the column types before any row is added. Column B is there to reveal a
        // write to A that spills into the next column.
        s.Reset({Fd("A", c.type), Fd("B", TFieldType::ftInteger)});
        // r0 is never written and must stay null, while r1 takes every write.
        const int r0 = s.AddRow(), r1 = s.AddRow();
        EXPECT_FALSE(s.Get(r0, 0).isValid()) << c.what << ": a new row is null";
        EXPECT_TRUE(s.IsNull(r0, 0)) << c.what << ": a new row is null";
        s.Set(r1, 0, c.value);
        // B is written after A, so the checks below also show that this write leaves A alone.
        s.Set(r1, 1, QVariant(5));
        ExpectSame(s.Get(r1, 0), c.value, c.what);
        // the null test of a cell answers as the value it holds would
        EXPECT_EQ(s.IsNull(r1, 0), TDataValue::IsNull(c.value)) << c.what;
        EXPECT_FALSE(s.IsNull(r1, 1)) << c.what;
        // Column 2 is one past the last column, r1 + 1 is a row never added and -1 lies before the
        // first. The null test must answer true for each of them.
        EXPECT_TRUE(s.IsNull(r1, 2) && s.IsNull(r1 + 1, 0) && s.IsNull(-1, 0)) << c.what << ": outside the store";
        EXPECT_FALSE(s.Get(r0, 0).isValid()) << c.what << ": the other row is untouched";
        EXPECT_EQ(s.Get(r1, 1), QVariant(5)) << c.what;
        // every other case's value over this one, then null, then this one again
        for (const TCase &o : cases) {
            // The column's type was fixed by Reset, so only values meant for the same type take
            // part.
            if (o.type != c.type)
                continue;
            // Each write lands on what the previous turn left. With 42 as the case, an integer
            // column holds 42, the smallest int, 1 << 40, the text "7", a typed null and a plain
            // null in turn, so a value of the column's own type and one of another type replace
            // each other both ways.
            s.Set(r1, 0, o.value);
            ExpectSame(s.Get(r1, 0), o.value, o.what);
            EXPECT_EQ(s.IsNull(r1, 0), TDataValue::IsNull(o.value)) << o.what << " over " << c.what;
        }
        // An invalid variant must clear the cell, whatever kind of value it held before.
        s.Set(r1, 0, QVariant());
        EXPECT_FALSE(s.Get(r1, 0).isValid()) << c.what;
        EXPECT_TRUE(s.IsNull(r1, 0)) << c.what;
        // The list has one value for two columns. A gets the case's value again and B, which held
        // 5, must become null rather than keep it.
        s.Assign(r1, QVector<QVariant>{c.value});
        ExpectSame(s.Get(r1, 0), c.value, c.what);
        EXPECT_FALSE(s.Get(r1, 1).isValid()) << c.what << ": a value missing from the list becomes null";
        ExpectSame(s.ToVector(r1).at(0), c.value, c.what);
        // Clears a row that holds a value, so the null read next cannot come from a cell that was
        // never written.
        s.ResetRow(r1);
        EXPECT_FALSE(s.Get(r1, 0).isValid()) << c.what;
    }
}

// Covers the typed writer a fetch uses in place of variants. It has two targets, a row of the
// store or an array of plain cells, and what it writes must read as the variant holding the same
// value.
TEST(ColumnStore, FetchedValuesReadAsTheValuesTheyStandFor) {
    TColumnStore s;
    s.Reset({Fd("I", TFieldType::ftInteger), Fd("M", TFieldType::ftCurrency), Fd("D", TFieldType::ftDate),
             Fd("T", TFieldType::ftTime), Fd("TS", TFieldType::ftTimeStamp), Fd("S", TFieldType::ftString),
             Fd("X", TFieldType::ftInteger)});
    const int r = s.AddRow();
    TCellWriter w(s, r);
    w.Int(0, -7);
    // The scaled form is the digits and the count of decimals: 12345 with 2 decimals is 123.45.
    w.Money(1, Currency::FromScaled(12345, 2));
    w.Date(2, QDate(2026, 12, 31));
    w.Time(3, QTime(8, 30));
    // Date and time arrive apart and without a zone. The value must read back as a local instant,
    // which the time spec check in ExpectSame enforces.
    w.TimeStamp(4, kMarch.date(), kMarch.time());
    w.Text(5, QStringLiteral("São José"));
    w.Text(6, QStringLiteral("not a number")); // a value of another type than its column's
    ExpectSame(s.Get(r, 0), QVariant(-7), "integer");
    ExpectSame(s.Get(r, 1), Money("123.45"), "amount");
    ExpectSame(s.Get(r, 2), QVariant(QDate(2026, 12, 31)), "date");
    ExpectSame(s.Get(r, 3), QVariant(QTime(8, 30)), "time");
    ExpectSame(s.Get(r, 4), QVariant(kMarch), "instant");
    ExpectSame(s.Get(r, 5), QVariant(QStringLiteral("São José")), "text");
    ExpectSame(s.Get(r, 6), QVariant(QStringLiteral("not a number")), "text in an integer column");
    for (int col = 0; col < 7; ++col)
        EXPECT_FALSE(s.IsNull(r, col)) << "fetched column " << col;

    // texts given as UTF-8 bytes read as the strings those bytes decode to (a bad byte as U+FFFD)
    const QByteArray utf8[] = {QByteArray("ABC 123"), QByteArray(""), QByteArray("Jos\xC3\xA9 \xE2\x82\xAC"),
                               QByteArray("\xEF\xBB\xBFinicio"), QByteArray("bad \xC3 byte")};
    const QString lidos[] = {QStringLiteral("ABC 123"), QStringLiteral(""), QStringLiteral("José €"),
                             QStringLiteral("inicio"), // a byte-order mark at the start is no character
                             QStringLiteral("bad ") + QChar(QChar::ReplacementCharacter) + QStringLiteral(" byte")};
    // Every text goes into a new row, and the first row's text is read again each time, so adding
    // texts must not disturb those already stored.
    for (int k = 0; k < 5; ++k) {
        const int rk = s.AddRow();
        TCellWriter wk(s, rk);
        // The function passed last returns an empty string, yet the expected text is the decoded
        // bytes. For a row of the store the value therefore has to come from the bytes and not
        // from the function.
        wk.TextUtf8(5, utf8[k].constData(), utf8[k].size(), [] { return QString(); });
        ExpectSame(s.Get(rk, 5), QVariant(lidos[k]), lidos[k].toUtf8().constData());
        EXPECT_FALSE(s.IsNull(rk, 5)) << "a fetched text, even empty, is a value";
        EXPECT_TRUE(s.IsNull(rk, 0)) << "a column the fetch left alone";
        ExpectSame(s.Get(r, 5), QVariant(QStringLiteral("São José")), "an earlier row's text");
    }

    // the same values written into plain cells
    QVector<QVariant> cells(7);
    // The writer is given a bare pointer into the vector, so the vector must keep its size and its
    // buffer while the writer is in use.
    TCellWriter c(cells.data());
    c.Int(0, -7);
    c.TimeStamp(4, kMarch.date(), kMarch.time());
    // With plain cells it is the other way round: the cell takes the string the function makes,
    // and the byte "x" does not show up in it.
    c.TextUtf8(5, "x", 1, [] { return QStringLiteral("made by the back end"); });
    ExpectSame(cells[5], QVariant(QStringLiteral("made by the back end")), "text cell");
    ExpectSame(cells[0], QVariant(-7), "integer cell");
    ExpectSame(cells[4], QVariant(kMarch), "instant cell");
    // A cell the writer was not asked to fill stays an invalid variant, which is a null.
    EXPECT_FALSE(cells[1].isValid());
}

// Compares two rows of a single column for each pair, in both directions, so an order that holds
// one way only is caught.
TEST(ColumnStore, ValuesOrderAsTheirComparisonDoes) {
    struct TPair {
        const char *what;
        TFieldType type;
        QVariant a, b;
        // Compare must return exactly -1, 0 or 1, since the result is tested for equality and not
        // just for its sign.
        int sign; // of a against b
        // Left empty, the comparison is exact. In the pairs below the first flag goes with
        // ignoring case and the second with ignoring trailing blanks.
        TDataValue::CompareOptions options = {};
    };
    const QDateTime later = kMarch.addSecs(1);
    // Some pairs would come out differently under a simpler rule. As texts, "10" sorts before "9",
    // but against the number 9 the answer must be 1. "B" (66) precedes "a" (97) by code point,
    // though not in a dictionary. ÿ fits one byte and its capital Ÿ, U+0178, does not, so ignoring
    // case has to work across both kinds of text. The two long texts differ only at character 201.
    const std::vector<TPair> pairs = {
        {"null before a value", TFieldType::ftInteger, QVariant(), QVariant(-5), -1},
        {"two nulls", TFieldType::ftString, QVariant(), QVariant(), 0},
        {"negative before positive", TFieldType::ftInteger, QVariant(-2), QVariant(1), -1},
        {"large integers", TFieldType::ftLargeint, QVariant(qlonglong(1) << 40), QVariant(qlonglong(-1)), 1},
        {"fractions", TFieldType::ftFloat, QVariant(0.25), QVariant(0.5), -1},
        {"negative amount", TFieldType::ftCurrency, Money("-0.0001"), Money("0"), -1},
        {"false before true", TFieldType::ftBoolean, QVariant(false), QVariant(true), -1},
        {"days", TFieldType::ftDate, QVariant(QDate(2025, 12, 31)), QVariant(QDate(2026, 1, 1)), -1},
        {"times of the day", TFieldType::ftTime, QVariant(QTime(23, 0)), QVariant(QTime(1, 0)), 1},
        {"instants a second apart", TFieldType::ftTimeStamp, QVariant(later), QVariant(kMarch), 1},
        {"same instant", TFieldType::ftTimeStamp, QVariant(kMarch), QVariant(kMarch), 0},
        {"code points", TFieldType::ftString, QVariant(QStringLiteral("B")), QVariant(QStringLiteral("a")), -1},
        {"ignoring case", TFieldType::ftString, QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("ABC")), 0,
         {true, false}},
        // a text of one-byte characters against one that needs two bytes a character
        {"code points beyond one byte", TFieldType::ftString, QVariant(QStringLiteral("É")),
         QVariant(QStringLiteral("€")), -1},
        {"ignoring case across kinds of text", TFieldType::ftString, QVariant(QStringLiteral("ÿ ção")),
         QVariant(QStringLiteral("Ÿ ÇÃO")), 0, {true, false}},
        {"long texts", TFieldType::ftString, QVariant(QString(200, u'a') + u'b'),
         QVariant(QString(200, u'a') + u'c'), -1},
        {"trailing blanks of a fixed text beyond one byte", TFieldType::ftFixedChar,
         QVariant(QStringLiteral("€  ")), QVariant(QStringLiteral("€")), 0, {false, true}},
        {"trailing blanks of fixed text", TFieldType::ftFixedChar, QVariant(QStringLiteral("AB  ")),
         QVariant(QStringLiteral("AB")), 0, {false, true}},
        {"number text against a number", TFieldType::ftInteger, QVariant(QStringLiteral("10")), QVariant(9), 1},
        {"UTC instant against a local one", TFieldType::ftTimeStamp, QVariant(kMarch.toUTC().addSecs(-1)),
         QVariant(kMarch), -1},
        {"bytes", TFieldType::ftBlob, QVariant(QByteArray("a")), QVariant(QByteArray("a")), 0},
    };
    for (const TPair &p : pairs) {
        TColumnStore s;
        s.Reset({Fd("A", p.type)});
        const int a = s.AddRow(), b = s.AddRow();
        s.Set(a, 0, p.a);
        s.Set(b, 0, p.b);
        EXPECT_EQ(s.Compare(a, b, 0, p.options), p.sign) << p.what;
        // The swapped comparison must give the opposite sign, and 0 for equal values.
        EXPECT_EQ(s.Compare(b, a, 0, p.options), -p.sign) << p.what;
    }
}

// Follows an instant column through a dataset: bulk load, sort, edit and undo.
TEST(ColumnStore, ALoadedInstantColumnSortsWithItsNullsFirstAndEditsKeepTheirValues) {
    TClientDataSet ds;
    // The load is bracketed: BeginLoad sets the fields, each AppendLoadedCells gives a writer for
    // one new row, and EndLoad comes before the sorting and reading.
    ds.BeginLoad({Fd("ID", TFieldType::ftInteger), Fd("MOMENTO", TFieldType::ftTimeStamp)});
    // IDs 1, 2 and 3 get these instants, the latest first, so load order and sorted order differ.
    const QDateTime t[] = {kMarch.addDays(2), kMarch, kMarch.addDays(-40)};
    for (int i = 0; i < 4; ++i) {
        TCellWriter w = ds.AppendLoadedCells();
        w.Int(0, i + 1);
        if (i < 3)
            w.TimeStamp(1, t[i].date(), t[i].time()); // row 4 stays null
    }
    ds.EndLoad();
    ds.SetIndexFieldNames("MOMENTO");
    // The null row 4 comes first, then 3 (40 days before), 2 and 1 (two days after), the exact
    // reverse of the load.
    EXPECT_EQ(Column(ds, "ID"), (QVariantList{4, 3, 2, 1}));
    ds.First();
    EXPECT_TRUE(ds.FieldByName("MOMENTO").IsNull());
    ds.Last();
    EXPECT_EQ(ds.FieldByName("MOMENTO").AsDateTime(), t[0]);

    // a value set by code keeps its own time zone; undoing the edit brings the loaded one back
    const QDateTime utc(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC);
    // The cursor is still on the last row, ID 1. The new instant in 2027 is later than the others,
    // so the row stays last after Post and Last() finds it again.
    ds.Edit();
    ds.FieldByName("MOMENTO").SetValue(utc);
    ds.Post();
    ds.Last();
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 1);
    EXPECT_EQ(ds.FieldByName("MOMENTO").AsDateTime().timeSpec(), Qt::UTC);
    // Drops the pending edit. The row must return to its loaded instant and also to local time,
    // not keep the UTC spec of the edit.
    ds.CancelUpdates();
    ds.Last();
    EXPECT_EQ(ds.FieldByName("MOMENTO").AsDateTime(), t[0]);
    EXPECT_EQ(ds.FieldByName("MOMENTO").AsDateTime().timeSpec(), Qt::LocalTime);
}

TEST(ColumnStore, TheBlocksOfAClosedLoadAreKeptUntilReleasedAndALoadAfterTheReleaseReadsItsOwnValues) {
    // 200,000 rows: the column's arrays grow past the heap's sizes into blocks of their own, which stay
    // with the process when the store goes, until they are released (then every one of them, and a second
    // release finds none).
    const int n = 200000;
    const QList<TFieldDef> defs{Fd("A", TFieldType::ftLargeint)};
    // Blocks kept from stores used earlier in the process would upset the counts below, so the
    // test begins with none.
    ReleaseKeptColumnBlocks();
    ASSERT_EQ(KeptColumnBlockBytes(), 0u);
    {
        // The inner scope matters: the blocks pass to the process only when this store is
        // destroyed at the closing brace.
        TColumnStore first;
        first.Reset(defs);
        for (int i = 0; i < n; ++i)
            first.PutInt64(first.AddRow(), 0, i);
        EXPECT_EQ(KeptColumnBlockBytes(), 0u) << "a live store's blocks are its own";
    }
    // at least the column's array of values, whole
    EXPECT_GE(KeptColumnBlockBytes(), size_t(n) * sizeof(qint64));
    ReleaseKeptColumnBlocks();
    EXPECT_EQ(KeptColumnBlockBytes(), 0u);
    ReleaseKeptColumnBlocks();
    EXPECT_EQ(KeptColumnBlockBytes(), 0u);
    // the next load maps blocks afresh: every third row given, the others null
    TColumnStore second;
    // The kept blocks were released, so this store cannot lean on memory left by the first one.
    second.Reset(defs);
    for (int i = 0; i < n; ++i) {
        const int r = second.AddRow();
        if (i % 3 == 0)
            second.PutInt64(r, 0, -qint64(i));
    }
    // Stops after three wrong rows, so a broken store does not print 200,000 failures.
    int wrong = 0;
    for (int i = 0; i < n && wrong < 3; ++i) {
        const QVariant a = second.Get(i, 0);
        // Row 0 was given the value 0 and must read as 0, not as null. Row 3 reads -3, and rows 1
        // and 2 read as null.
        if (i % 3 == 0 ? a != QVariant(-qlonglong(i)) : a.isValid()) {
            ADD_FAILURE() << "row " << i << " reads " << a.toString().toStdString();
            ++wrong;
        }
    }
}

// Guards against reused memory being taken as clean: a null in the second store must not show the
// value the first one had in the same place.
TEST(ColumnStore, ALargeLoadAfterAClosedOneReadsItsNullsAsNull) {
    // More than a million rows: every column's arrays, its null marks too, grow into blocks of their own,
    // which the second load gets back from the first with the first's bytes still in them.
    const int n = 1200000;
    const QList<TFieldDef> defs{Fd("A", TFieldType::ftLargeint), Fd("B", TFieldType::ftInteger),
                                Fd("C", TFieldType::ftString)};
    {
        // Every cell gets a value, so any mark or value that survives into the next store can be
        // seen.
        TColumnStore first;
        first.Reset(defs);
        for (int i = 0; i < n; ++i) {
            const int r = first.AddRow();
            first.PutInt64(r, 0, i);
            first.PutInt(r, 1, i);
            first.PutText(r, 2, QStringLiteral("x"));
        }
    }
    TColumnStore second;
    second.Reset(defs);
    // Only A of the odd rows is written. B and C are never touched and have to be null in every
    // row.
    for (int i = 0; i < n; ++i) {
        const int r = second.AddRow();
        if (i % 2)
            second.PutInt64(r, 0, -qint64(i));
    }
    int wrong = 0;
    for (int i = 0; i < n && wrong < 3; ++i) {
        const QVariant a = second.Get(i, 0), b = second.Get(i, 1), c = second.Get(i, 2);
        // Row 3 must read -3, null, null and row 2 three nulls. Leftovers of the first store would
        // show there as 2, 2 and "x".
        const bool ok = (i % 2 ? a == QVariant(-qlonglong(i)) : !a.isValid()) && !b.isValid() && !c.isValid();
        // The increment sits in the condition to count the bad row. Its result is never zero, so
        // it does not affect the test.
        if (!ok && ++wrong)
            ADD_FAILURE() << "row " << i << " reads " << a.toString().toStdString() << ", "
                          << b.toString().toStdString() << ", " << c.toString().toStdString();
    }
}
