/*
 * Exercises TClientDataSet from the outside: cursor movement, value conversion, editing with its
 * change log, provider fetch and apply, indexes, searches and bulk loads. Rows reach a dataset
 * through LoadRows, a FakeProvider or the BeginLoad/EndLoad pair. The tests then drive it through
 * edit states and check both what the fields read and what Delta would send. Cases that share
 * starting data use fixtures whose SetUp runs anew for each test, so changes never leak between
 * them. Error texts are compared in full, in Portuguese, including the dataset or field name they
 * carry.
 */
#include "DataSetTestUtil.h"

#include "foundation/data/ColumnStore.h"
#include "foundation/data/DataValue.h"
#include "platform/ValueText.h"
#include "support/FusoHorario.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Turns an expected exception into a string that EXPECT_EQ can compare. Just EZuvError and types
// derived from it are caught; another exception escapes and fails the test. When nothing is thrown
// the marker "<no error>" comes back, so a missing exception shows up as a text mismatch, and a
// test can also compare with the marker to demand that a call succeeds.
QString messageOf(const std::function<void()> &fn) {
    try {
        fn();
    } catch (const EZuvError &e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

// Three loaded rows with IDs 1 to 3, already in ID and NOME order, on the first of which the
// cursor stands. Carla's VALOR is NULL. Loaded rows do not count as changes, so ChangeCount starts
// at 0 and the tests below count from there. The name cdsTeste is set because error messages are
// prefixed with it.
class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ds.SetName(QStringLiteral("cdsTeste"));
        LoadRows(ds,
                 {Fd("ID", TFieldType::ftInteger), Fd("NOME", TFieldType::ftString, 30),
                  Fd("VALOR", TFieldType::ftCurrency)},
                 {{1, "Ana", Money("10")}, {2, "Bruno", Money("20.5")}, {3, "Carla", QVariant()}});
    }
    TClientDataSet ds;
};

// ---------------------------------------------------------------- structure and navigation

TEST_F(DataSetTest, FieldLookupIsCaseInsensitiveAndUnknownNamesRaise) {
    // Field indexes start at 0, so NOME, the second field, is 1. The lookup ignores case, but
    // FieldName gives back the spelling of the definition.
    EXPECT_EQ(ds.FieldByName("nome").Index(), 1);
    EXPECT_EQ(ds.FieldByName("Nome").FieldName(), QStringLiteral("NOME"));
    EXPECT_EQ(ds.FieldIndex("valor"), 2);
    // Three ways to ask for an unknown field: FieldIndex answers -1, FindField an empty optional,
    // and FieldByName raises. Code that is unsure of a name has to use one of the first two.
    EXPECT_EQ(ds.FieldIndex("XX"), -1);
    EXPECT_FALSE(ds.FindField("XX").has_value());
    EXPECT_EQ(messageOf([&] { ds.FieldByName("XX"); }),
              QStringLiteral("cdsTeste: Campo 'XX' não encontrado"));
    EXPECT_EQ(ds.FieldNames(), (QStringList{"ID", "NOME", "VALOR"}));
}

TEST_F(DataSetTest, WalksForwardAndBackwardWithEofAndBof) {
    QList<int> seen;
    // Next on row 3 cannot move, so it sets Eof and leaves the cursor there. That is why the loop
    // reads row 3 once and still ends, and why RecNo is 3 rather than 4 afterwards.
    for (ds.First(); !ds.Eof(); ds.Next())
        seen << ds.FieldByName("ID").AsInteger();
    EXPECT_EQ(seen, (QList<int>{1, 2, 3}));
    EXPECT_EQ(ds.RecNo(), 3) << "Next at the last row stays on it";

    seen.clear();
    // The mirror of the forward walk: Bof is not yet set when Last lands on row 3, and becomes
    // true when Prior is tried on row 1.
    for (ds.Last(); !ds.Bof(); ds.Prior())
        seen << ds.FieldByName("ID").AsInteger();
    EXPECT_EQ(seen, (QList<int>{3, 2, 1}));

    ds.First();
    // MoveBy returns the steps really taken. From row 1 a request for 5 can move 2, to row 3, and
    // sets Eof because it ran past the end. The following -1 leaves row 3 for row 2. RecNo counts
    // from 1.
    EXPECT_EQ(ds.MoveBy(5), 2);
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.MoveBy(-1), -1);
    EXPECT_EQ(ds.RecNo(), 2);
    ds.SetRecNo(3);
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), QStringLiteral("Carla"));
}

TEST_F(DataSetTest, BookmarksFollowTheRowNotThePosition) {
    ds.SetRecNo(2);
    // The bookmark is taken on ID 2, then the order is changed twice and the cursor sent to the
    // last row, so GotoBookmark has to find the row again by its identity and not by where the
    // cursor was.
    const auto bm = ds.GetBookmark();
    ds.SetIndexFieldNames("NOME");
    ds.First();
    ds.SetIndexFieldNames("ID");
    ds.Last();
    ASSERT_TRUE(ds.BookmarkValid(bm));
    ds.GotoBookmark(bm);
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 2);
    ds.Delete();
    // Deleting the row kills its bookmark: BookmarkValid turns false and GotoBookmark raises
    // instead of landing on a neighbour. Code holding a bookmark across deletes should ask
    // BookmarkValid first.
    EXPECT_FALSE(ds.BookmarkValid(bm));
    EXPECT_THROW(ds.GotoBookmark(bm), EDatabaseError);
}

TEST(DataSetState, ClosedAndEmptyDataSets) {
    TClientDataSet ds;
    ds.SetName("cdsVazio");
    EXPECT_FALSE(ds.Active());
    // RecNo tells the two rowless cases apart: -1 for a closed dataset here, 0 for an open and
    // empty one further down. Eof is true in both.
    EXPECT_EQ(ds.RecNo(), -1);
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(
        messageOf([&] { ds.First(); }),
        QStringLiteral("cdsVazio: Não é possível executar esta operação em um conjunto de dados fechado"));
    // Without a provider and without field definitions there is nothing to build the dataset from,
    // so Open and CreateDataSet both raise. Once AddFieldDef has given it a field, the same Open
    // succeeds and yields an empty dataset.
    EXPECT_EQ(messageOf([&] { ds.Open(); }),
              QStringLiteral("cdsVazio: Nenhum provedor definido para o conjunto de dados"));
    EXPECT_THROW(ds.CreateDataSet(), EDatabaseError);

    ds.AddFieldDef("A", TFieldType::ftInteger);
    ds.Open();
    EXPECT_TRUE(ds.Active());
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_TRUE(ds.Eof() && ds.Bof());
    EXPECT_EQ(ds.RecNo(), 0);
    // With no current row a field can still be asked for and reads as NULL, whereas Delete, which
    // needs a row, raises.
    EXPECT_TRUE(ds.FieldByName("A").IsNull());
    EXPECT_THROW(ds.Delete(), EDatabaseError);
    ds.Edit(); // on an empty dataset Edit starts an insert
    EXPECT_EQ(ds.State(), TDataSetState::dsInsert);
    ds.FieldByName("A").SetAsInteger(4);
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 1);
}

// ---------------------------------------------------------------- values

struct SetCase {
    TFieldType type;
    QVariant input;
    QVariant stored; // invalid = NULL
};

TEST(FieldValues, SetValueConvertsToTheFieldType) {
    // Text uses the Brazilian forms: "1234,5678" has a decimal comma, dates are day first. An
    // empty text becomes NULL in a float field but stays an empty text in a string field. 2.5
    // becomes 2 because the half goes to the even neighbour. A moment put in a date field loses
    // its time, and a date put in a timestamp gets midnight. The blob case stores é as the single
    // byte E9, not as its two UTF-8 bytes.
    const SetCase cases[] = {
        {TFieldType::ftFloat, "1,5", 1.5},
        {TFieldType::ftFloat, 3, 3.0},
        {TFieldType::ftFloat, "", QVariant()},
        {TFieldType::ftInteger, "42", 42},
        {TFieldType::ftInteger, " 7", 7},
        {TFieldType::ftInteger, 2.5, 2}, // rounds half to even
        {TFieldType::ftInteger, true, 1},
        {TFieldType::ftSmallint, "-32768", -32768},
        {TFieldType::ftLargeint, "9000000000", qlonglong(9000000000LL)},
        {TFieldType::ftCurrency, "1234,5678", Money("1234.5678")},
        {TFieldType::ftCurrency, 7, Money("7")},
        {TFieldType::ftDate, "15/12/2026", QDate(2026, 12, 15)},
        {TFieldType::ftDate, QDateTime(QDate(2026, 12, 15), QTime(10, 0)), QDate(2026, 12, 15)},
        {TFieldType::ftTimeStamp, "15/12/2026 10:11:12", QDateTime(QDate(2026, 12, 15), QTime(10, 11, 12))},
        {TFieldType::ftTimeStamp, QDate(2026, 12, 15), QDateTime(QDate(2026, 12, 15), QTime(0, 0))},
        {TFieldType::ftTime, "10:05:00", QTime(10, 5)},
        {TFieldType::ftBoolean, "S", true},
        {TFieldType::ftBoolean, "False", false},
        {TFieldType::ftBoolean, 0, false},
        {TFieldType::ftString, 1.5, "1,5"},
        {TFieldType::ftString, QDate(2026, 1, 2), "02/01/2026"},
        {TFieldType::ftString, "", ""},
        {TFieldType::ftFixedChar, "AB  ", "AB"},
        {TFieldType::ftBlob, QStringLiteral("é"), QByteArray("\xE9")},
        {TFieldType::ftInteger, QVariant(), QVariant()},
    };
    for (const SetCase &c : cases) {
        // A new dataset for each case, so a value left by one conversion cannot make the next one
        // pass.
        TClientDataSet ds;
        ds.AddFieldDef("F", c.type, 10);
        ds.CreateDataSet();
        ds.Append();
        ds.FieldByName("F").SetValue(c.input);
        // The value is read after Post, so the check covers what the row keeps and not just what
        // the edit buffer held.
        ds.Post();
        const QVariant got = ds.FieldByName("F").Value();
        const std::string what =
            FieldTypeName(c.type).toStdString() + " <- " + c.input.toString().toStdString();
        if (!c.stored.isValid()) {
            EXPECT_TRUE(ds.FieldByName("F").IsNull()) << what;
        } else {
            // Type ids are compared first because QVariant equality converts between numeric
            // types: an int 3 would equal the double 3.0 and hide a value stored with the wrong
            // type.
            EXPECT_EQ(got.typeId(), c.stored.typeId()) << what;
            // Currency is a custom type inside the QVariant, so both sides are unpacked and
            // compared with its own operator.
            if (c.stored.userType() == qMetaTypeId<Currency>())
                EXPECT_EQ(got.value<Currency>(), c.stored.value<Currency>()) << what;
            else
                EXPECT_EQ(got, c.stored) << what;
        }
    }
}

TEST(FieldValues, BadTextRaisesNamingTheField) {
    // A text that a field of this type must refuse, with the whole message expected. The texts are
    // UTF-8 literals, hence the fromUtf8 calls in the loop.
    struct Bad {
        TFieldType type;
        const char *input;
        const char *message;
    };
    // Not all of these are malformed: "40000" is a proper number beyond the Smallint limit of
    // 32767, and "31/02/2026" has the right shape but names a day that does not exist. "1.5x"
    // shows that trailing characters are refused rather than cut off.
    const Bad cases[] = {
        {TFieldType::ftInteger, "abc", "'abc' não é um valor inteiro válido para o campo 'F'"},
        {TFieldType::ftSmallint, "40000", "'40000' não é um valor inteiro válido para o campo 'F'"},
        {TFieldType::ftFloat, "1.5x", "'1.5x' não é um valor de ponto flutuante válido para o campo 'F'"},
        {TFieldType::ftCurrency, "dez", "'dez' não é um valor monetário válido para o campo 'F'"},
        {TFieldType::ftDate, "31/02/2026", "'31/02/2026' não é um valor de data válido para o campo 'F'"},
        {TFieldType::ftBoolean, "talvez", "'talvez' não é um valor lógico válido para o campo 'F'"},
    };
    for (const Bad &c : cases) {
        TClientDataSet ds;
        ds.AddFieldDef("F", c.type);
        ds.CreateDataSet();
        ds.Append();
        // The setter itself raises, before any Post, so the dataset is still in insert state when
        // the field is checked for NULL.
        EXPECT_EQ(messageOf([&] { ds.FieldByName("F").SetAsString(QString::fromUtf8(c.input)); }),
                  QString::fromUtf8(c.message));
        EXPECT_TRUE(ds.FieldByName("F").IsNull()) << "a refused value leaves the field as it was";
    }
}

TEST(FieldValues, ReadAsTextAndNumbersWithPtBrRules) {
    TClientDataSet ds;
    LoadRows(
        ds,
        {Fd("F", TFieldType::ftFloat), Fd("C", TFieldType::ftCurrency), Fd("D", TFieldType::ftDate),
         Fd("T", TFieldType::ftTimeStamp), Fd("B", TFieldType::ftBoolean), Fd("S", TFieldType::ftString, 5),
         Fd("N", TFieldType::ftInteger)},
        {{1.5, Money("1234.5000"), QDate(2026, 12, 15), QDateTime(QDate(2026, 12, 15), QTime(10, 5)), true,
          "12", QVariant()},
         {100.0, Money("-0.0001"), QVariant(), QDateTime(QDate(2026, 12, 15), QTime(0, 0)), false, "x", 3}});
    EXPECT_EQ(ds.FieldByName("F").AsString(), QStringLiteral("1,5"));
    EXPECT_EQ(ds.FieldByName("C").AsString(), QStringLiteral("1234,5"));
    // The raw form counts ten-thousandths: 1234.5 times 10000 is 12345000. As text the same value
    // drops its trailing zeros and reads "1234,5".
    EXPECT_EQ(ds.FieldByName("C").AsCurrency(), Currency::FromRaw(12345000));
    EXPECT_EQ(ds.FieldByName("D").AsString(), QStringLiteral("15/12/2026"));
    EXPECT_EQ(ds.FieldByName("T").AsString(), QStringLiteral("15/12/2026 10:05:00"));
    EXPECT_EQ(ds.FieldByName("B").AsString(), QStringLiteral("True"));
    // A string field can be read as a number if its text is one: "12" gives 12, while "x" in the
    // second row raises and names field S.
    EXPECT_EQ(ds.FieldByName("S").AsInteger(), 12);
    EXPECT_EQ(ds.FieldByName("N").AsInteger(), 0) << "NULL reads as 0";
    EXPECT_EQ(ds.FieldByName("N").AsString(), QString());
    // 01/01/2026 is day 46023 of this count and 15/12/2026 comes 348 days later, which gives
    // 46371.
    EXPECT_EQ(ds.FieldByName("D").AsFloat(), 46371.0) << "days since 30/12/1899";
    ds.Next();
    EXPECT_EQ(ds.FieldByName("F").AsString(), QStringLiteral("100"));
    EXPECT_EQ(ds.FieldByName("C").AsString(), QStringLiteral("-0,0001"));
    EXPECT_EQ(ds.FieldByName("T").AsString(), QStringLiteral("15/12/2026")) << "midnight leaves the time out";
    // A NULL date read as a moment is an invalid QDateTime, not day zero, so callers have to test
    // isValid.
    EXPECT_FALSE(ds.FieldByName("D").AsDateTime().isValid());
    EXPECT_EQ(messageOf([&] { ds.FieldByName("S").AsInteger(); }),
              QStringLiteral("'x' não é um valor inteiro válido para o campo 'S'"));
}

// Integers and dates are read straight from the loaded columns; what a row holds while it is edited,
// and a value set by code as text, read the same way through the field.
TEST(FieldValues, IntegersReadAsLargeIntegersAndDatesAsDatesLoadedOrEdited) {
    TClientDataSet ds;
    // The first row holds extremes. The smallest 32-bit integer is written as -2147483647 - 1
    // because the literal 2147483648 does not fit an int, and 1 is widened before the shift by 40
    // for the same reason. The second row is all NULL. The third uses 30/12/1899, the zero of the
    // day count, which must stay a date and not be taken for NULL.
    LoadRows(ds,
             {Fd("I", TFieldType::ftInteger), Fd("L", TFieldType::ftLargeint), Fd("D", TFieldType::ftDate),
              Fd("T", TFieldType::ftTimeStamp)},
             {{-2147483647 - 1, qlonglong(1) << 40, QDate(2026, 3, 31), QDateTime(QDate(2026, 3, 1), QTime(23, 59))},
              {QVariant(), QVariant(), QVariant(), QVariant()},
              {7, -5, QDate(1899, 12, 30), QDateTime(QDate(2026, 2, 28), QTime(0, 0))}});
    // What one loaded row must read as: i and l through AsLargeInt, d and t through AsDate. NULL
    // integers are expected as 0 and NULL dates as an invalid QDate.
    struct TLinha {
        qint64 i, l;
        QDate d, t;
    };
    const TLinha esperadas[] = {{-2147483648LL, 1099511627776LL, QDate(2026, 3, 31), QDate(2026, 3, 1)},
                                {0, 0, QDate(), QDate()},
                                {7, -5, QDate(1899, 12, 30), QDate(2026, 2, 28)}};
    // The four TField handles are fetched once and reused while the cursor moves. They follow the
    // dataset's current row, so the same handle reads a different value after Next or Edit.
    TField i = ds.FieldByName("I"), l = ds.FieldByName("L"), d = ds.FieldByName("D"),
                 t = ds.FieldByName("T");
    // There is no call to First: the walk relies on LoadRows leaving the first row current, and
    // goes through the expected rows in load order.
    for (const TLinha &e : esperadas) {
        SCOPED_TRACE(ds.RecNo());
        EXPECT_EQ(i.AsLargeInt(), e.i);
        EXPECT_EQ(l.AsLargeInt(), e.l);
        EXPECT_EQ(d.AsDate(), e.d);
        EXPECT_EQ(t.AsDate(), e.t);
        ds.Next();
    }
    // while the first row is edited its fields read the edit, not what was loaded
    ds.First();
    ds.Edit();
    i.SetAsInteger(12);
    // Minus 2 to the 35th is -34359738368, outside the 32-bit range, so a setter or edit buffer
    // that narrowed it would be noticed.
    l.SetAsLargeInt(-(qlonglong(1) << 35));
    d.SetAsDateTime(QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
    EXPECT_EQ(i.AsLargeInt(), 12);
    EXPECT_EQ(l.AsLargeInt(), -34359738368LL);
    EXPECT_EQ(d.AsDate(), QDate(2025, 12, 31));
    ds.Post();
    EXPECT_EQ(i.AsLargeInt(), 12);
    EXPECT_EQ(d.AsDate(), QDate(2025, 12, 31));
    // a text set by code in an integer column reads as its number
    ds.Edit();
    i.SetValue(QStringLiteral("41"));
    ds.Post();
    EXPECT_EQ(i.AsLargeInt(), 41);
}

TEST(FieldValues, FixedCharIsRightTrimmedWhenLoaded) {
    TClientDataSet ds;
    LoadRows(ds, {Fd("C", TFieldType::ftFixedChar, 6), Fd("S", TFieldType::ftString, 6)},
             {{"AB    ", "AB  "}});
    EXPECT_EQ(ds.FieldByName("C").AsString(), QStringLiteral("AB"));
    EXPECT_EQ(ds.FieldByName("S").AsString(), QStringLiteral("AB  ")) << "VARCHAR keeps its blanks";
}

// ---------------------------------------------------------------- editing and change log

TEST_F(DataSetTest, SettersNeedEditOrInsertState) {
    // A loaded dataset is in browse state, where a setter raises; Edit, Insert or Append has to
    // come first.
    EXPECT_EQ(messageOf([&] { ds.FieldByName("NOME").SetAsString("x"); }),
              QStringLiteral("cdsTeste: Dataset não está em modo de edição ou inserção"));
}

TEST_F(DataSetTest, EditPostMarksModifiedAndKeepsOldValues) {
    ds.SetRecNo(2);
    ds.Edit();
    EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
    ds.FieldByName("NOME").SetAsString("Beto");
    // During the edit the field reads the new text while OldValue still gives "Bruno", the text as
    // loaded.
    EXPECT_EQ(ds.FieldByName("NOME").OldValue(), QVariant("Bruno"));
    ds.Post();
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(ds.UpdateStatus(), TUpdateStatus::usModified);
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), QStringLiteral("Beto"));

    ds.Edit(); // a second edit keeps the values as loaded
    ds.FieldByName("NOME").SetAsString("Bia");
    ds.Post();
    EXPECT_EQ(ds.FieldByName("NOME").OldValue(), QVariant("Bruno"));

    // Two posted edits of one row make a single delta entry. It spans from the loaded value to the
    // latest one, Bruno to Bia; the intermediate Beto leaves no trace.
    const auto delta = ds.Delta();
    ASSERT_EQ(delta.size(), 1);
    EXPECT_EQ(delta[0].Status, TUpdateStatus::usModified);
    EXPECT_EQ(delta[0].OldValues.value(1), QVariant("Bruno"));
    EXPECT_EQ(delta[0].NewValues.value(1), QVariant("Bia"));
    // A delta entry's RowId is the same number as the row's bookmark. ApplyTest depends on this to
    // recognise its rows in the delta.
    EXPECT_EQ(delta[0].RowId, ds.GetBookmark());
}

TEST_F(DataSetTest, CancelRestoresTheRowBeingEdited) {
    ds.SetRecNo(1);
    ds.Edit();
    ds.FieldByName("NOME").SetAsString("Xuxa");
    // Cancel throws the edit away before it reaches the log, so ChangeCount stays 0. After Insert
    // it also removes the new row, which brings RecordCount back to 3.
    ds.Cancel();
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), QStringLiteral("Ana"));
    EXPECT_EQ(ds.ChangeCount(), 0);

    ds.Insert();
    ds.FieldByName("ID").SetAsInteger(9);
    ds.Cancel();
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.ChangeCount(), 0);
}

TEST_F(DataSetTest, InsertGoesBeforeTheCurrentRowAppendAtTheEnd) {
    // Inserting while row 2 is current puts ID 10 in second place and pushes ID 2 down, so RecNo
    // remains 2 after the post. The appended 11 goes last, giving 1, 10, 2, 3, 11 and RecNo 5.
    ds.SetRecNo(2);
    ds.Insert();
    ds.FieldByName("ID").SetAsInteger(10);
    ds.Post();
    EXPECT_EQ(ds.RecNo(), 2);
    ds.Append();
    ds.FieldByName("ID").SetAsInteger(11);
    ds.Post();
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{1, 10, 2, 3, 11}));
    EXPECT_EQ(ds.RecNo(), 5);
    EXPECT_EQ(ds.UpdateStatus(), TUpdateStatus::usInserted);
    EXPECT_EQ(ds.ChangeCount(), 2);
}

TEST_F(DataSetTest, NavigationPostsThePendingEdit) {
    ds.First();
    ds.Edit();
    ds.FieldByName("NOME").SetAsString("Alice");
    // Moving away acts as a Post: the state returns to browse and "Alice" is kept. Code that wants
    // to drop an edit must call Cancel before it navigates.
    ds.Next();
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
    ds.First();
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), QStringLiteral("Alice"));
}

// An inserted row that is deleted again cancels itself out, since the source never knew it. A
// loaded row has to stay in the log after it disappears from view, or the provider could not be
// told to delete it.
TEST_F(DataSetTest, DeleteOfLoadedRowStaysInDeltaDeleteOfInsertedRowVanishes) {
    ds.Append();
    ds.FieldByName("ID").SetAsInteger(4);
    ds.Post();
    ds.Delete(); // the row just inserted
    EXPECT_EQ(ds.ChangeCount(), 0);
    EXPECT_TRUE(ds.Delta().isEmpty());

    ds.SetRecNo(1);
    ds.Delete();
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{2, 3}));
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 2) << "the next row becomes current";
    const auto delta = ds.Delta();
    ASSERT_EQ(delta.size(), 1);
    EXPECT_EQ(delta[0].Status, TUpdateStatus::usDeleted);
    // Position 0 is the ID field. A deleted row's entry carries its loaded values as OldValues,
    // which identify what to delete, and has no NewValues.
    EXPECT_EQ(delta[0].OldValues.value(0), QVariant(1));
    EXPECT_TRUE(delta[0].NewValues.isEmpty());
}

TEST_F(DataSetTest, DeleteOfModifiedRowReportsTheLoadedValues) {
    ds.First();
    ds.Edit();
    ds.FieldByName("NOME").SetAsString("Zé");
    ds.Post();
    ds.Delete();
    const auto delta = ds.Delta();
    // The edit and the delete fold into one usDeleted entry whose old value is "Ana", not the
    // posted "Zé": the source still holds what was loaded. CancelUpdates then undoes both steps,
    // bringing back the row and its first name.
    ASSERT_EQ(delta.size(), 1);
    EXPECT_EQ(delta[0].Status, TUpdateStatus::usDeleted);
    EXPECT_EQ(delta[0].OldValues.value(1), QVariant("Ana"));
    ds.CancelUpdates();
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{1, 2, 3}));
    ds.First();
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), QStringLiteral("Ana"));
}

TEST_F(DataSetTest, CancelUpdatesUndoesEverythingMergeAcceptsEverything) {
    ds.First();
    ds.Edit();
    ds.FieldByName("NOME").SetAsString("Alice");
    ds.Post();
    ds.Append();
    ds.FieldByName("ID").SetAsInteger(4);
    ds.Post();
    // Record 3 is the row with ID 3, since the appended row went to position 4. The log now holds
    // one edit, one insert and one delete.
    ds.SetRecNo(3);
    ds.Delete();
    EXPECT_EQ(ds.ChangeCount(), 3);

    TClientDataSet copy;
    // The copy is made before the changes are undone and receives the change log along with the
    // rows. That lets the same three changes be cancelled in ds and merged in copy. If the XML
    // lost the log, the final ChangeCount of 0 would still hold, but the copy's rows and name must
    // also show the accepted state: 1, 2, 4 and Alice.
    copy.LoadFromXml(ds.SaveToXml());

    ds.CancelUpdates();
    EXPECT_EQ(ds.ChangeCount(), 0);
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{1, 2, 3}));
    EXPECT_EQ(Column(ds, "NOME").value(0), QVariant("Ana"));

    copy.MergeChangeLog();
    EXPECT_EQ(copy.ChangeCount(), 0);
    EXPECT_EQ(IntColumn(copy, "ID"), (QList<int>{1, 2, 4}));
    EXPECT_EQ(Column(copy, "NOME").value(0), QVariant("Alice"));
}

TEST_F(DataSetTest, WithoutLogChangesEditsApplyUnlogged) {
    // With logging off an edit, an insert and a delete take effect at once and leave no old
    // values. Turning it on again does not rebuild them, so the later CancelUpdates has nothing to
    // act on.
    ds.SetLogChanges(false);
    ds.First();
    ds.Edit();
    ds.FieldByName("NOME").SetAsString("Alice");
    ds.Post();
    ds.Append();
    ds.FieldByName("ID").SetAsInteger(4);
    ds.Post();
    ds.SetRecNo(2);
    ds.Delete();
    EXPECT_EQ(ds.ChangeCount(), 0);
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{1, 3, 4}));
    ds.SetLogChanges(true);
    ds.CancelUpdates();
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{1, 3, 4})) << "nothing was logged, nothing to undo";
}

TEST_F(DataSetTest, PostChecksRequiredFields) {
    ds.FieldByName("NOME").SetRequired(true);
    ds.Append();
    ds.FieldByName("ID").SetAsInteger(5);
    // The check runs at Post and raises, leaving the insert open with its values. The same row is
    // completed and posted below, without a second Append.
    EXPECT_EQ(messageOf([&] { ds.Post(); }), QStringLiteral("Campo 'NOME' precisa ter um valor"));
    EXPECT_EQ(ds.State(), TDataSetState::dsInsert) << "the row stays in insert for the user to fix";
    ds.FieldByName("NOME").SetAsString("Eva");
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 4);
}

TEST_F(DataSetTest, EventsRunInOrderAroundEdits) {
    QStringList log;
    ds.AddHandler(TDataSetEvent::BeforeInsert, [&](TClientDataSet &) { log << "BeforeInsert"; });
    // OnNewRecord runs with the new row already accepting values, so a handler can fill in
    // defaults. It comes between BeforeInsert and AfterInsert, and the default it sets survives
    // the post.
    ds.AddHandler(TDataSetEvent::OnNewRecord, [&](TClientDataSet &d) {
        log << "OnNewRecord";
        d.FieldByName("NOME").SetAsString("padrão");
    });
    ds.AddHandler(TDataSetEvent::AfterInsert, [&](TClientDataSet &) { log << "AfterInsert"; });
    ds.AddHandler(TDataSetEvent::BeforePost, [&](TClientDataSet &) { log << "BeforePost"; });
    ds.AddHandler(TDataSetEvent::AfterPost, [&](TClientDataSet &) { log << "AfterPost"; });
    // The exception thrown by the handler passes through Delete to the caller. The row stays, so
    // the count is the three loaded rows plus the one appended.
    ds.AddHandler(TDataSetEvent::BeforeDelete, [&](TClientDataSet &) { throw EAbort(); });
    ds.Append();
    ds.Post();
    EXPECT_EQ(log, (QStringList{"BeforeInsert", "OnNewRecord", "AfterInsert", "BeforePost", "AfterPost"}));
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), QStringLiteral("padrão"));
    EXPECT_THROW(ds.Delete(), EAbort);
    EXPECT_EQ(ds.RecordCount(), 4) << "a Before handler that raises stops the operation";
}

TEST_F(DataSetTest, SignalsAreHeldWhileControlsAreDisabled) {
    QSignalSpy data(&ds, &TClientDataSet::DataChanged);
    QSignalSpy scroll(&ds, &TClientDataSet::Scrolled);
    // Between DisableControls and EnableControls the move, the edit and the post raise no signal.
    // On enabling they are folded into one DataChanged and one Scrolled, the latter carrying 2,
    // where Next left the cursor.
    ds.DisableControls();
    ds.Next();
    ds.Edit();
    ds.FieldByName("NOME").SetAsString("x");
    ds.Post();
    EXPECT_EQ(data.count(), 0);
    EXPECT_EQ(scroll.count(), 0);
    ds.EnableControls();
    EXPECT_EQ(data.count(), 1);
    // ASSERT rather than EXPECT, because the next line takes the first recorded signal and would
    // index an empty list if there were none.
    ASSERT_EQ(scroll.count(), 1);
    EXPECT_EQ(scroll.at(0).at(0).toInt(), 2);
}

// ---------------------------------------------------------------- provider

TEST(DataSetProvider, OpenFetchesThroughTheProviderAndRefreshKeepsPosition) {
    auto p = std::make_shared<FakeProvider>();
    p->defs = {Fd("ID", TFieldType::ftInteger)};
    p->rows = {{1}, {2}, {3}};
    TClientDataSet ds;
    ds.SetProvider(p);
    int opened = 0;
    ds.AddHandler(TDataSetEvent::AfterOpen, [&](TClientDataSet &) { ++opened; });
    ds.Open();
    // Open fetches from the provider once and fires AfterOpen once. The provider object is shared
    // with the test, which is how its counter can be read here.
    EXPECT_EQ(p->fetches, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(ds.RecordCount(), 3);
    ds.SetRecNo(2);
    // Refresh returns to the record number, not to the old key. The cursor was on row 2 with ID 2;
    // in the new rows ID 2 is gone and position 2 holds ID 5, so that row becomes current.
    p->rows = {{1}, {5}, {3}, {4}};
    ds.Refresh();
    EXPECT_EQ(p->fetches, 2);
    EXPECT_EQ(ds.RecordCount(), 4);
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 5);
}

TEST(DataSetProvider, ParamsAreCaseInsensitiveAndUpdateTableComesFromSql) {
    TClientDataSet ds;
    ds.SetParam("Empresa", 1);
    // The second call differs just in case, so it overwrites the first parameter instead of adding
    // another.
    ds.SetParam("EMPRESA", 2);
    EXPECT_EQ(ds.Params().size(), 1);
    EXPECT_EQ(ds.Param("empresa"), QVariant(2));
    // The table is taken from the FROM clause: CONTABIL, without its alias c. A name set
    // explicitly afterwards wins over the one derived from the SQL.
    ds.SetCommandText("select a, b from CONTABIL c where c.db = :db");
    EXPECT_EQ(ds.UpdateTableName(), QStringLiteral("CONTABIL"));
    ds.SetUpdateTableName("OUTRA");
    EXPECT_EQ(ds.UpdateTableName(), QStringLiteral("OUTRA"));
}

// Opens three provider rows and then makes one edit, one delete and one insert. Each test
// therefore starts with a log of three changes and with IDs 1, 3 and 4 visible, and sets
// provider->refuse to choose which rows fail.
class ApplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        provider = std::make_shared<FakeProvider>();
        provider->defs = {Fd("ID", TFieldType::ftInteger), Fd("NOME", TFieldType::ftString, 10)};
        provider->rows = {{1, "a"}, {2, "b"}, {3, "c"}};
        ds.SetName("cdsApply");
        ds.SetProvider(provider);
        ds.Open();
        // one change of each kind
        ds.First();
        ds.Edit();
        ds.FieldByName("NOME").SetAsString("A");
        ds.Post();
        editedId = ds.GetBookmark();
        ds.Next();
        // The bookmark has to be taken before Delete, since afterwards the current row is another
        // one. The three ids match the RowId values the provider sees.
        deletedId = ds.GetBookmark();
        ds.Delete();
        ds.Append();
        ds.FieldByName("ID").SetAsInteger(4);
        ds.Post();
        insertedId = ds.GetBookmark();
    }
    // Kept by the test as well as by the dataset, so the delta and error limit that ApplyUpdates
    // passed on can be inspected afterwards.
    std::shared_ptr<FakeProvider> provider;
    TClientDataSet ds;
    int editedId = 0, deletedId = 0, insertedId = 0;
};

TEST_F(ApplyTest, WithoutProviderRaises) {
    TClientDataSet other;
    other.SetName("cdsSem");
    EXPECT_EQ(messageOf([&] { other.ApplyUpdates(-1); }),
              QStringLiteral("Provedor não definido para o conjunto de dados cdsSem"));
}

TEST_F(ApplyTest, SuccessMergesEveryChange) {
    // The argument is the number of errors tolerated and the result the number that occurred. The
    // limit reaches the provider unchanged.
    EXPECT_EQ(ds.ApplyUpdates(0), 0);
    EXPECT_EQ(provider->lastMaxErrors, 0);
    ASSERT_EQ(provider->lastDelta.size(), 3);
    // Collected by row id, so the test does not depend on the order in which the provider gets the
    // changes.
    QMap<int, TUpdateStatus> kinds;
    for (const auto &r : provider->lastDelta)
        kinds[r.RowId] = r.Status;
    EXPECT_EQ(kinds.value(editedId), TUpdateStatus::usModified);
    EXPECT_EQ(kinds.value(deletedId), TUpdateStatus::usDeleted);
    EXPECT_EQ(kinds.value(insertedId), TUpdateStatus::usInserted);
    EXPECT_EQ(ds.ChangeCount(), 0);
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{1, 3, 4}));
    ds.CancelUpdates();
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{1, 3, 4})) << "merged changes cannot be undone";
}

TEST_F(ApplyTest, RefusedRowsStayInTheLogAndGoToTheReconcileHandler) {
    provider->refuse = {{insertedId, "violação de chave"}};
    QList<QPair<QString, TUpdateStatus>> seen;
    int idAtHandler = 0;
    // The action parameter is left as it came, so this shows the default outcome: the refused row
    // stays in the log, and so do the two that were not refused.
    ds.SetOnReconcileError(
        [&](TClientDataSet &d, const QString &msg, TUpdateStatus kind, TReconcileAction &) {
            seen << qMakePair(msg, kind);
            idAtHandler = d.FieldByName("ID").AsInteger();
        });
    // -1 sets no limit on errors. One refused row of three returns 1.
    EXPECT_EQ(ds.ApplyUpdates(-1), 1);
    EXPECT_EQ(ds.ChangeCount(), 3) << "a refused row keeps the whole log";
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].first, QStringLiteral("violação de chave"));
    EXPECT_EQ(seen[0].second, TUpdateStatus::usInserted);
    EXPECT_EQ(idAtHandler, 4) << "the handler sees the refused row";
    EXPECT_EQ(ds.Delta().size(), 3);
}

TEST_F(ApplyTest, MoreErrorsThanAllowedKeepsTheWholeLog) {
    // One refusal against a limit of 0. The call returns the error count instead of raising, and
    // the three changes remain for another attempt.
    provider->refuse = {{editedId, "erro"}};
    EXPECT_EQ(ds.ApplyUpdates(0), 1);
    EXPECT_EQ(ds.ChangeCount(), 3);
}

TEST_F(ApplyTest, ReconcileCancelUndoesTheRefusedRow) {
    provider->refuse = {{editedId, "erro"}};
    // raCancel undoes the refused edit alone: the log falls from 3 to 2 and NOME goes back from
    // "A" to the loaded "a".
    ds.SetOnReconcileError([](TClientDataSet &, const QString &, TUpdateStatus, TReconcileAction &a) {
        a = TReconcileAction::raCancel;
    });
    EXPECT_EQ(ds.ApplyUpdates(-1), 1);
    EXPECT_EQ(ds.ChangeCount(), 2) << "only the refused row is undone; the others wait for a new apply";
    ds.First();
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), QStringLiteral("a"));
}

// ---------------------------------------------------------------- indexes

class IndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        ds.SetName("cdsIdx");
        LoadRows(ds,
                 {Fd("ID", TFieldType::ftInteger), Fd("GRUPO", TFieldType::ftString, 5),
                  Fd("VALOR", TFieldType::ftFloat)},
                 {{1, "b", 2.0},
                  {2, "A", 1.0},
                  {3, QVariant(), 3.0},
                  {4, "b", 1.0},
                  {5, "a", QVariant()},
                  {6, "A", 2.0}});
    }
    TClientDataSet ds;
};

TEST_F(IndexTest, IndexFieldNamesSortsAscendingStableNullFirst) {
    // NULL comes first (3), then "A" (2, 6), "a" (5) and "b" (1, 4). Upper and lower case are
    // different keys, and equal keys keep load order. Adding VALOR swaps the two "b" rows, because
    // 1.0 of row 4 goes before 2.0 of row 1.
    ds.SetIndexFieldNames("GRUPO");
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{3, 2, 6, 5, 1, 4}));
    ds.SetIndexFieldNames("GRUPO;VALOR");
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{3, 2, 6, 5, 4, 1}));
    EXPECT_EQ(messageOf([&] { ds.SetIndexFieldNames("NADA"); }),
              QStringLiteral("cdsIdx: Campo 'NADA' não encontrado"));
    EXPECT_EQ(ds.IndexFieldNames(), QStringLiteral("GRUPO;VALOR")) << "a bad order leaves the old one";
}

TEST_F(IndexTest, NamedIndexesDescendingPartlyDescendingAndWithoutCase) {
    // The fourth argument names the fields sorted descending, the fifth those compared without
    // case. A descending index puts NULL last but still keeps ties in load order: 1 before 6 at
    // 2.0. GRUPO_VALOR turns VALOR alone around, so 6 precedes 2 within "A". GRUPO_CI treats "A"
    // and "a" as one group and orders it by ID: 2, 5, 6.
    ds.AddIndex("VALOR_DESC", "VALOR", ixDescending);
    ds.AddIndex("GRUPO_VALOR", "GRUPO;VALOR", 0, "VALOR");
    ds.AddIndex("GRUPO_CI", "GRUPO;ID", 0, {}, "GRUPO");
    ds.SetIndexName("VALOR_DESC");
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{3, 1, 6, 2, 4, 5}));
    ds.SetIndexName("GRUPO_VALOR");
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{3, 6, 2, 5, 1, 4}));
    ds.SetIndexName("grupo_ci");
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{3, 2, 5, 6, 1, 4}));
    EXPECT_EQ(messageOf([&] { ds.SetIndexName("X"); }), QStringLiteral("cdsIdx: Índice 'X' não encontrado"));
}

// A dataset has one active order, given either by index name or by field list. Setting one empties
// the other, and an empty index name removes the order.
TEST_F(IndexTest, IndexNameAndIndexFieldNamesClearEachOther) {
    ds.AddIndex("I", "VALOR");
    ds.SetIndexName("I");
    ds.SetIndexFieldNames("ID");
    EXPECT_TRUE(ds.IndexName().isEmpty());
    ds.SetIndexName("I");
    EXPECT_TRUE(ds.IndexFieldNames().isEmpty());
    ds.SetIndexName(QString());
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{1, 2, 3, 4, 5, 6})) << "no index: load order";
}

TEST_F(IndexTest, PostedRowsTakeTheirSortedPlace) {
    ds.SetIndexFieldNames("VALOR");
    ds.Append();
    ds.FieldByName("ID").SetAsInteger(7);
    ds.FieldByName("VALOR").SetAsFloat(1.5);
    ds.Post();
    // 1.5 falls between the 1.0 of rows 2 and 4 and the 2.0 of rows 1 and 6, so the appended row
    // lands fourth although Append started it at the end. IntColumn leaves the cursor alone, as
    // the next check on the current row requires.
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{5, 2, 4, 7, 1, 6, 3}));
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 7) << "the posted row stays current";
    // Changing the key of a posted row moves it again: with 9 it becomes the largest and goes to
    // position 7, and the cursor goes with it.
    ds.Edit();
    ds.FieldByName("VALOR").SetAsFloat(9);
    ds.Post();
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{5, 2, 4, 1, 6, 3, 7}));
    EXPECT_EQ(ds.RecNo(), 7);
}

TEST_F(IndexTest, CloseClearsFilterAndIndex) {
    ds.SetIndexFieldNames("GRUPO");
    ds.SetFilter("ID > 2");
    ds.SetFiltered(true);
    // Close drops the filter, its switch and the order, so code that reopens the dataset has to
    // set them again.
    ds.Close();
    EXPECT_TRUE(ds.Filter().isEmpty());
    EXPECT_FALSE(ds.Filtered());
    EXPECT_TRUE(ds.IndexFieldNames().isEmpty());
    EXPECT_TRUE(ds.IndexName().isEmpty());
}

TEST_F(IndexTest, IndexarClientDataSetAddsAscAndDescPerFieldOnce) {
    // Creates two indexes per field, in field order, named after the field with _ASC and _DESC:
    // three fields give six. The second call finds indexes present and adds none, so calling it
    // repeatedly does no harm.
    TClientDataSetUtils::IndexarClientDataSet(ds);
    QStringList names;
    for (const TIndexDef &i : ds.IndexDefs())
        names << i.Name;
    EXPECT_EQ(names,
              (QStringList{"ID_ASC", "ID_DESC", "GRUPO_ASC", "GRUPO_DESC", "VALOR_ASC", "VALOR_DESC"}));
    ds.SetIndexName("ID_DESC");
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{6, 5, 4, 3, 2, 1}));
    TClientDataSetUtils::IndexarClientDataSet(ds);
    EXPECT_EQ(ds.IndexDefs().size(), 6) << "a dataset with indexes is left alone";
}

TEST_F(IndexTest, FindKeyAndFindNearestUseTheCurrentIndex) {
    // Without an index there is no key to search, so FindKey raises rather than returning false.
    EXPECT_THROW(ds.FindKey({1}), EDatabaseError);
    ds.SetIndexFieldNames("GRUPO;VALOR");
    // The values match the index fields from the left: "b" with 1 finds row 4, the integer
    // matching the stored 1.0. A shorter key is allowed and lands on the first row of its group,
    // row 2 for "A".
    EXPECT_TRUE(ds.FindKey({"b", 1}));
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 4);
    EXPECT_TRUE(ds.FindKey({"A"}));
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 2);
    EXPECT_FALSE(ds.FindKey({"c"}));
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 2) << "a miss does not move";
    // Keys compare by character code, where "B" comes after "A" but before "a". The nearest row at
    // or after it is therefore row 5. Nothing follows "z", so that search ends at Eof.
    ds.FindNearest({"B"});
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 5) << "first row at or after 'B' is 'a'";
    ds.FindNearest({"z"});
    EXPECT_TRUE(ds.Eof());
}

// ---------------------------------------------------------------- locate

TEST(Locate, OptionsAndMultipleFields) {
    TClientDataSet ds;
    LoadRows(ds,
             {Fd("ID", TFieldType::ftInteger), Fd("NOME", TFieldType::ftString, 20),
              Fd("DATA", TFieldType::ftDate)},
             {{1, QStringLiteral("José"), QDate(2026, 1, 1)},
              {2, QStringLiteral("joão"), QDate(2026, 2, 1)},
              {3, QStringLiteral("João"), QVariant()}});
    // One search from the first row. The fields are separated by semicolons and values has one
    // entry for each of them.
    struct Case {
        const char *fields;
        QVariantList values;
        TLocateOptions options;
        int id; // 0: not found
    };
    // Without options text must match entirely, case and accents included. When several rows
    // qualify the first one wins: "JOÃO" without case gives row 2, not 3. A partial key alone is
    // still case sensitive, so "Jo" finds José and "jo" finds joão. Search values are converted to
    // the field's type, as with "2" for the integer and "01/02/2026" for the date, and a NULL
    // value finds the NULL date of row 3.
    const Case cases[] = {
        {"NOME", {QStringLiteral("João")}, 0, 3},
        {"NOME", {QStringLiteral("JOÃO")}, 0, 0},
        {"NOME", {QStringLiteral("JOÃO")}, loCaseInsensitive, 2},
        {"NOME", {"Jo"}, 0, 0},
        {"NOME", {"Jo"}, loPartialKey, 1},
        {"NOME", {QStringLiteral("jo")}, loPartialKey, 2},
        {"NOME", {QStringLiteral("JOÃ")}, loPartialKey | loCaseInsensitive, 2},
        {"ID;NOME", {3, QStringLiteral("João")}, 0, 3},
        {"ID;NOME", {2, QStringLiteral("João")}, 0, 0},
        {"id", {"2"}, 0, 2},
        {"DATA", {"01/02/2026"}, 0, 2},
        {"DATA", {QVariant()}, 0, 3},
    };
    for (const Case &c : cases) {
        // Back to row 1 before each search, so a failed one can be recognised: the cursor must
        // still be there.
        ds.First();
        const bool found = ds.Locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, c.id != 0) << c.fields << " " << c.values.value(0).toString().toStdString();
        EXPECT_EQ(ds.FieldByName("ID").AsInteger(), c.id ? c.id : 1) << c.fields;
    }
    // Two fields with one value is an error, not a partial search, and so is an unknown field
    // name.
    EXPECT_THROW(ds.Locate("ID;NOME", QVariantList{1}), EDatabaseError);
    EXPECT_THROW(ds.Locate("XX", 1), EDatabaseError);
    ds.SetRecNo(3);
    // One result field gives its plain value, several give a list in the order asked. No match
    // gives an invalid QVariant.
    EXPECT_EQ(ds.Lookup("ID", {2}, "NOME"), QVariant(QStringLiteral("joão")));
    EXPECT_EQ(ds.Lookup("ID", {2}, "ID;NOME"), QVariant(QVariantList{2, QStringLiteral("joão")}));
    EXPECT_FALSE(ds.Lookup("ID", {9}, "NOME").isValid());
    EXPECT_EQ(ds.RecNo(), 3) << "Lookup does not move";
    // nor does it scroll: a detail kept on the master's row by its scroll handler stays there
    int scrolls = 0;
    int detailOf = ds.FieldByName("ID").AsInteger();
    // Plays the part of a detail dataset's scroll handler. If Lookup moved the cursor to read the
    // row and then moved it back, this handler would run and scrolls would show it, even though
    // RecNo looked unchanged.
    ds.AddHandler(TDataSetEvent::AfterScroll, [&](TClientDataSet &m) {
        ++scrolls;
        detailOf = m.FieldByName("ID").AsInteger();
    });
    QSignalSpy scrolled(&ds, &TClientDataSet::Scrolled);
    EXPECT_EQ(ds.Lookup("ID", {1}, "NOME"), QVariant(QStringLiteral("José")));
    EXPECT_FALSE(ds.Lookup("ID", {9}, "NOME").isValid());
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(scrolled.count(), 0);
    EXPECT_EQ(detailOf, ds.FieldByName("ID").AsInteger());
}

// ---------------------------------------------------------------- bulk load

TEST(BulkLoad, LoadsManyRowsAndWalksThem) {
    TClientDataSet ds;
    QSignalSpy data(&ds, &TClientDataSet::DataChanged);
    const int n = 20000;
    // A bulk load is BeginLoad with the fields, then the rows, then EndLoad. DataChanged is raised
    // once for all 20000 rows, and none of them enters the change log.
    ds.BeginLoad({Fd("ID", TFieldType::ftInteger), Fd("NOME", TFieldType::ftString, 10)});
    for (int i = 0; i < n; ++i)
        ds.AppendLoadedRow(QVector<QVariant>{i, QString::number(i % 7)});
    ds.EndLoad();
    EXPECT_EQ(data.count(), 1) << "one notice for the whole load";
    EXPECT_EQ(ds.RecordCount(), n);
    EXPECT_EQ(ds.ChangeCount(), 0);
    qint64 sum = 0;
    int sevens = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        sum += ds.FieldByName("ID").AsInteger();
        sevens += ds.FieldByName("nome").AsString() == QLatin1String("0");
    }
    // The IDs 0 to n-1 add up to n(n-1)/2, so a skipped or repeated row would normally shift the
    // sum.
    EXPECT_EQ(sum, qint64(n) * (n - 1) / 2);
    // Counts the multiples of 7 below n, rounded up because 0 is one of them: (20000 + 6) / 7 is
    // 2858.
    EXPECT_EQ(sevens, (n + 6) / 7);
}

TEST(BulkLoad, ChangesAfterALargeLoadKeepEveryOtherRowIntact) {
    // Enough rows for the values to span many storage blocks; every change must touch its own row only.
    TClientDataSet ds;
    const int n = 30000;
    ds.BeginLoad({Fd("ID", TFieldType::ftInteger), Fd("NOME", TFieldType::ftString, 10),
                  Fd("SOBRA", TFieldType::ftString, 10)});
    for (int i = 0; i < n; ++i) {
        // Row lengths need not match the fields. Row 7 has one value and gets NULL for the rest;
        // the other rows bring a fourth value, 99, which is dropped, as the FieldCount of 3
        // confirms.
        if (i == 7)
            ds.AppendLoadedRow(QVector<QVariant>{i}); // short row: the missing values are null
        else
            ds.AppendLoadedRow(QVector<QVariant>{i, QStringLiteral("N%1").arg(i), QStringLiteral("S"), 99});
    }
    ds.EndLoad();
    ASSERT_EQ(ds.RecordCount(), n);
    ASSERT_EQ(ds.FieldCount(), 3);

    ASSERT_TRUE(ds.Locate("ID", 7));
    EXPECT_TRUE(ds.FieldByName("NOME").IsNull());
    ASSERT_TRUE(ds.Locate("ID", 20000));
    ds.Edit();
    ds.FieldByName("NOME").SetAsString("MUDOU");
    ds.Post();
    ASSERT_TRUE(ds.Locate("ID", 123));
    // One row deleted and one appended leaves RecordCount at n while the log holds three changes,
    // the edit of row 20000 included.
    ds.Delete();
    ds.Append();
    ds.FieldByName("ID").SetAsInteger(n);
    ds.FieldByName("NOME").SetAsString("NOVA");
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), n);
    EXPECT_EQ(ds.ChangeCount(), 3);

    int checked = 0;
    // Looks at the whole dataset, since a change written to a wrong place would damage some row
    // nobody touched. Row 7 is left out of the name check because its NOME is NULL.
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const int id = ds.FieldByName("ID").AsInteger();
        const QString nome = ds.FieldByName("NOME").AsString();
        if (id == 20000)
            EXPECT_EQ(nome, "MUDOU");
        else if (id == n)
            EXPECT_EQ(nome, "NOVA");
        else if (id != 7 && nome != QStringLiteral("N%1").arg(id))
            ADD_FAILURE() << "row " << id << " holds " << nome.toStdString();
        EXPECT_NE(id, 123);
        ++checked;
    }
    // Confirms that the walk met all n rows; a loop that ended early would otherwise pass
    // unnoticed.
    EXPECT_EQ(checked, n);

    // Undoing the log brings back the name N20000 and row 123 and removes row n, so the count is n
    // again.
    ds.CancelUpdates();
    EXPECT_EQ(ds.RecordCount(), n);
    ASSERT_TRUE(ds.Locate("ID", 20000));
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), "N20000");
    EXPECT_TRUE(ds.Locate("ID", 123));
    EXPECT_FALSE(ds.Locate("ID", n));

    ds.Close();
    ds.Open(); // no provider: reopens empty with the same fields
    EXPECT_EQ(ds.RecordCount(), 0);
}

// Fills `rows` rows of the provider's cells: ID = i, NOME = "N<i>", VALOR = i/100, then five columns of i +
// k.
void FillCells(TClientDataSet &ds, int rows, int from = 0) {
    for (int i = from; i < from + rows; ++i) {
        TCellWriter c = ds.AppendLoadedCells();
        c.Int(0, i);
        c.Text(1, QStringLiteral("N%1").arg(i));
        // Two decimal places: i = 1234 becomes 12.34.
        c.Money(2, Currency::FromScaled(i, 2));
        for (int k = 3; k < 8; ++k)
            c.Int(k, i + k);
    }
}

// The columns FillCells writes, in its order: ID, NOME and VALOR at 0 to 2, then C3 to C7, whose
// number is also their position.
QList<TFieldDef> EightFields() {
    QList<TFieldDef> defs{Fd("ID", TFieldType::ftInteger), Fd("NOME", TFieldType::ftString, 12),
                          Fd("VALOR", TFieldType::ftCurrency)};
    for (int k = 3; k < 8; ++k)
        defs << Fd(QStringLiteral("C%1").arg(k), TFieldType::ftInteger);
    return defs;
}

TEST(BulkLoad, ALoadOverManyLargeBlocksKeepsEveryValue) {
    // Two million values: the store's columns grow through many reallocations of huge-page blocks. The
    // rows must read back exactly, also after a second load into the same dataset, and a load abandoned
    // half-way (no EndLoad) must let the dataset go.
    const int n = 250000;
    TClientDataSet ds;
    for (int load = 0; load < 2; ++load) {
        // The second pass starts its IDs at 1 instead of 0, so a cell left over from the first
        // load would differ by one from what its row should hold.
        ds.BeginLoad(EightFields());
        FillCells(ds, n, load);
        ds.EndLoad();
        ASSERT_EQ(ds.RecordCount(), n);
        int wrong = 0;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            const int i = ds.FieldByName("ID").AsInteger();
            bool ok = ds.FieldByName("NOME").AsString() == QStringLiteral("N%1").arg(i) &&
                      ds.FieldByName("VALOR").AsCurrency() == Currency::FromScaled(i, 2);
            for (int k = 3; k < 8; ++k)
                ok = ok && ds.Fields(k).AsInteger() == i + k;
            // wrong goes up for each bad row, but just the first three are printed, so a broken
            // store does not flood the log with 250000 failures.
            if (!ok && ++wrong <= 3)
                ADD_FAILURE() << "load " << load << ", row " << i << " holds "
                              << ds.FieldByName("NOME").AsString().toStdString();
        }
        EXPECT_EQ(wrong, 0);
        ASSERT_TRUE(ds.Locate("ID", load + n - 1));
        EXPECT_EQ(ds.FieldByName("C7").AsInteger(), load + n - 1 + 7);
    }
    {
        // Goes out of scope with its load still open; the destructor has to cope with the rows
        // already written and no EndLoad.
        TClientDataSet abandoned;
        abandoned.BeginLoad(EightFields());
        FillCells(abandoned, n / 2);
    }
    ds.BeginLoad(EightFields());
    FillCells(ds, n / 2);
    // A second BeginLoad discards the 125000 rows written since the first one. With three rows
    // from 10 the dataset must hold 10, 11 and 12 and nothing else.
    ds.BeginLoad(EightFields()); // a retried statement starts over
    FillCells(ds, 3, 10);
    ds.EndLoad();
    EXPECT_EQ(Column(ds, "ID"), (QVariantList{10, 11, 12}));
}

// ---------------------------------------------------------------- a desk in Brasília's time zone

// In Brasília the clock went from 03/11/2018 23:59:59 to 04/11/2018 01:00 (summer time): a date of that
// day is a date like any other, and a moment of its first hour is the wall-clock moment written.
TEST(FieldValues, TheDaySummerTimeBeganAtMidnightIsADateLikeAnyOther) {
    // Comes before the first date is handled, and brasilia lives until the test ends. In this zone
    // the local times from 00:00 to 00:59:59 of the day do not exist, so a moment built as local
    // time could come out invalid or an hour later.
    TFusoHorario brasilia("America/Sao_Paulo");
    const QDate dia(2018, 11, 4);
    // entrada goes into a field of type tipo; texto and hora are what it must read back as. A
    // timestamp at midnight shows the date alone, while 00:30 typed without seconds is shown with
    // them. The ISO form with a T is accepted as well.
    struct {
        TFieldType tipo;
        QVariant entrada;
        const char *texto;
        QTime hora;
    } const casos[] = {
        {TFieldType::ftDate, QStringLiteral("04/11/2018"), "04/11/2018", QTime(0, 0)},
        {TFieldType::ftDate, QVariant(dia), "04/11/2018", QTime(0, 0)},
        {TFieldType::ftTimeStamp, QStringLiteral("04/11/2018"), "04/11/2018", QTime(0, 0)},
        {TFieldType::ftTimeStamp, QVariant(dia), "04/11/2018", QTime(0, 0)},
        {TFieldType::ftTimeStamp, QStringLiteral("04/11/2018 00:30"), "04/11/2018 00:30:00", QTime(0, 30)},
        {TFieldType::ftTimeStamp, QStringLiteral("2018-11-04T00:45:10"), "04/11/2018 00:45:10", QTime(0, 45, 10)},
    };
    for (const auto &c : casos) {
        const std::string what = FieldTypeName(c.tipo).toStdString() + " <- " + c.entrada.toString().toStdString();
        TClientDataSet ds;
        ds.AddFieldDef("F", c.tipo);
        ds.CreateDataSet();
        ds.Append();
        // Here the marker is the wanted result: the value must be accepted. Going through
        // messageOf puts the error text in the failure message if it is refused.
        EXPECT_EQ(messageOf([&] { ds.FieldByName("F").SetValue(c.entrada); }), "<no error>") << what;
        ds.Post();
        EXPECT_FALSE(ds.FieldByName("F").IsNull()) << what;
        EXPECT_EQ(ds.FieldByName("F").AsDate(), dia) << what;
        EXPECT_EQ(ds.FieldByName("F").AsString(), QString::fromUtf8(c.texto)) << what;
        EXPECT_EQ(ds.FieldByName("F").AsDateTime().date(), dia) << what;
        EXPECT_EQ(ds.FieldByName("F").AsDateTime().time(), c.tipo == TFieldType::ftDate ? QTime(0, 0) : c.hora)
            << what;
        // the data packet keeps it
        TClientDataSet volta;
        // Writes the dataset to XML and reads it into a second one, since a moment that survives
        // in memory could still be lost or shifted when turned into text and parsed again.
        volta.LoadFromXml(ds.SaveToXml());
        volta.First();
        EXPECT_EQ(volta.FieldByName("F").AsString(), QString::fromUtf8(c.texto)) << what << " (packet)";
    }
    // a date column as a provider loads it, read as a moment
    TClientDataSet lido;
    LoadRows(lido, {Fd("D", TFieldType::ftDate)}, {{dia}});
    lido.First();
    EXPECT_EQ(messageOf([&] { lido.FieldByName("D").AsDateTime(); }), "<no error>");
    EXPECT_EQ(lido.FieldByName("D").AsDateTime().date(), dia);
    // the day's midnight is the day
    EXPECT_EQ(TDataValue::Compare(StrToDateTime("04/11/2018"), QVariant(dia)), 0);
    EXPECT_GT(TDataValue::Compare(StrToDateTime("04/11/2018 00:30"), StrToDateTime("04/11/2018")), 0);
    // the typed text's moment, and the old date numbers
    EXPECT_EQ(StrToDateTime("04/11/2018 00:30").time(), QTime(0, 30));
    EXPECT_EQ(DateTimeToStr(StrToDateTime("04/11/2018")), "04/11/2018");
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", StrToDateTime("04/11/2018 00:30")), "04/11/2018 00:30");
    // The day number carries the time as a fraction: 00:30 is half an hour of 24, about 0.0208.
    // Going to the number and back must give 00:30 exactly, with no shift from the zone and no
    // rounding left over.
    EXPECT_EQ(TDataValue::FromDateNumber(TDataValue::ToDateNumber(StrToDateTime("04/11/2018 00:30"))).time(),
              QTime(0, 30));
}
} // namespace
