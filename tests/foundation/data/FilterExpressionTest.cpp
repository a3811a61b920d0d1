/*
 * Checks how a dataset chooses its visible rows from a filter text, a predicate and a key of field
 * texts. Most tests load rows, set one or more of these, switch Filtered on and compare the IDs
 * left in the view, in order. The filters act together, and a row is shown when it passes those
 * that are set. Other tests cover the error raised for a bad text, the cursor after filtering, and
 * rows that enter or leave the view through edits, deletions, insertions and undo.
 */
#include "DataSetTestUtil.h"

#include <gtest/gtest.h>

namespace {
class FilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ds.SetName(QStringLiteral("cdsFiltro"));
        const QList<TFieldDef> defs = {
            Fd("ID", TFieldType::ftInteger),         Fd("CODORGAO", TFieldType::ftString, 2),
            Fd("TIPO", TFieldType::ftInteger),       Fd("NOME", TFieldType::ftString, 40),
            Fd("A", TFieldType::ftInteger),          Fd("B", TFieldType::ftString, 1),
            Fd("C", TFieldType::ftString, 2),        Fd("DATA", TFieldType::ftDate),
            Fd("TipoResp", TFieldType::ftString, 1), Fd("VALOR", TFieldType::ftCurrency),
            Fd("COD", TFieldType::ftFixedChar, 5),
        };
        // An invalid QVariant stands for a null field.
        const QVariant N;
        // ID, CODORGAO and TIPO are filled in on all five rows, and each other field is null in
        // exactly one. A change in null handling therefore shows up as one ID too many or too few.
        // The expected lists below depend on these values, so changing a row means tracing the
        // cases again.
        LoadRows(ds, defs,
                 {
                     {1, "01", 1, QStringLiteral("João Silva"), 1, "x", "c1", QDate(2026, 12, 15), "1",
                      Money("10.50"), "AB   "},
                     {2, "01", 2, "Maria", 2, "x", N, QDate(2026, 1, 1), "2", Money("0"), "ABC"},
                     {3, "02", 3, N, 1, "y", "c3", N, "3", Money("1234.5678"), "X"},
                     {4, "02", 2, "O'Brien", 3, N, "c4", QDate(2026, 12, 16), "1", N, N},
                     {5, "01", 3, QStringLiteral("joão pedro"), N, "x", "c5", QDate(2026, 12, 15), N,
                      Money("-5"), "AB"},
                 });
    }

    // Sets options and text anew on each call, because the cases of one test share the dataset:
    // the default of 0 clears a foCaseInsensitive left by the case before.
    QList<int> Kept(const QString &expr, TFilterOptions options = 0) {
        ds.SetFilterOptions(options);
        ds.SetFilter(expr);
        ds.SetFiltered(true);
        return IntColumn(ds, QStringLiteral("ID"));
    }

    TClientDataSet ds;
};

struct KeptCase {
    const char *expr;
    // Compared in view order, so a right set of rows in the wrong order fails too.
    QList<int> ids;
    TFilterOptions options = 0;
};

// A comparison with a null field is not true, and neither is its negated form. NOME NOT LIKE '%a%'
// keeps rows 4 and 5: rows 1 and 2 contain a plain a, row 5 has only ã, and row 3 has no name at
// all. In the case with NOT C IS NULL, row 5 passes by B although its A is null, while row 2 fails
// only because its C is null.
TEST_F(FilterTest, ValidExpressionsKeepTheMatchingRows) {
    const KeptCase cases[] = {
        {"CODORGAO = '01' and TIPO <> 2", {1, 5}},
        {"NOME IS NOT NULL", {1, 2, 4, 5}},
        {"NOME IS NULL", {3}},
        {"UPPER(NOME) LIKE '%JOÃO%'", {1, 5}},
        {"TipoResp in ('1','2')", {1, 2, 4}},
        {"(A = 1 OR B = 'x') AND NOT C IS NULL", {1, 3, 5}},
        {"tipo = 2 or tipo = 3", {2, 3, 4, 5}},
        {"NOT (TIPO = 2)", {1, 3, 5}},
        {"A IS NULL OR TIPO IN (1, 2)", {1, 2, 4, 5}},
        {"TIPO NOT IN (1, 2)", {3, 5}},
        // dates compared with pt-BR date text
        {"DATA = '15/12/2026'", {1, 5}},
        {"DATA > '15/12/2026'", {4}},
        {"DATA >= '01/06/2026' AND DATA < '16/12/2026'", {1, 5}},
        {"YEAR(DATA) = 2026 AND MONTH(DATA) = 1", {2}},
        // literals
        {"NOME = 'O''Brien'", {4}},
        {"[CODORGAO] = '02'", {3, 4}},
        {"\"ID\" = 3", {3}},
        {"VALOR > 10", {1, 3}},
        {"VALOR = 1234.5678", {3}},
        {"VALOR < 0.5 AND VALOR >= -5", {2, 5}},
        {"ID <> 1 AND TRUE", {2, 3, 4, 5}},
        {"FALSE OR ID = 2", {2}},
        {"TIPO * 2 = 6", {3, 5}},
        {"ID + 1 = 3", {2}},
        {"B + C = 'xc1'", {1}},
        // LIKE is case-sensitive by default
        {"NOME LIKE 'Jo_o%'", {1}},
        {"NOME NOT LIKE '%a%'", {4, 5}},
        {"NOME LIKE '%'", {1, 2, 4, 5}},
        // functions
        {"SUBSTRING(NOME, 1, 4) = 'João'", {1}},
        {"SUBSTRING(NOME, 6) = 'pedro'", {5}},
        {"TRIM('  a ') = 'a' AND ID = 2", {2}},
        {"LOWER(CODORGAO) = '01' AND ID < 2", {1}},
        // CHAR values: trailing blanks do not count
        {"COD = 'AB   '", {1, 5}},
        {"COD = 'AB'", {1, 5}},
        // old prefix rule for '*'
        {"NOME = 'Jo*'", {1}},
        {"NOME <> 'Jo*'", {2, 4, 5}},
        {"NOME = 'Jo*'", {}, foNoPartialCompare},
        // options
        {"NOME LIKE 'jo%'", {5}},
        {"NOME LIKE 'jo%'", {1, 5}, foCaseInsensitive},
        {"NOME = 'MARIA'", {2}, foCaseInsensitive},
        {"NOME = 'MARIA'", {}},
        // NULL compared with anything fails, except the NULL literal
        {"A <> 1", {2, 4}},
        {"A = NULL", {5}},
        {"C <> NULL", {1, 3, 4, 5}},
    };
    for (const KeptCase &c : cases)
        EXPECT_EQ(Kept(QString::fromUtf8(c.expr), c.options), c.ids) << c.expr << " options " << c.options;
}

TEST(FilterMoney, ArithmeticOfMoneyIsExact) {
    // pairs whose difference is 0.10 in money but not in binary floating point (0.7 - 0.6, 1.0 - 0.9)
    TClientDataSet ds;
    LoadRows(ds,
             {Fd("ID", TFieldType::ftInteger), Fd("VALOR", TFieldType::ftCurrency),
              Fd("PAGO", TFieldType::ftCurrency), Fd("SALDO", TFieldType::ftCurrency)},
             {
                 {1, Money("0.30"), Money("0.20"), Money("0.10")},
                 {2, Money("0.70"), Money("0.60"), Money("0.10")},
                 {3, Money("1.00"), Money("0.90"), Money("0.10")},
                 {4, Money("0.30"), Money("0.10"), Money("0.20")},
                 {5, Money("100.10"), Money("0"), Money("100.10")},
             });
    // Literals must be exact as well: 0.30 - 0.20 has to equal 0.1, and the strict comparison in
    // the last case has to leave rows 1 to 3 out. PAGO * 3 = 0.3 finds only row 4, where PAGO is
    // 0.10.
    const KeptCase cases[] = {
        {"VALOR - PAGO = 0.1", {1, 2, 3}},
        {"SALDO = VALOR - PAGO", {1, 2, 3, 4, 5}},
        {"VALOR - PAGO - SALDO = 0", {1, 2, 3, 4, 5}},
        {"VALOR + PAGO = 1.3", {2}},
        {"PAGO * 3 = 0.3", {4}},
        {"VALOR * PAGO = 0.06", {1}},
        {"SALDO + 1 = 101.1", {5}},
        {"VALOR - PAGO > 0.1", {4, 5}},
    };
    for (const KeptCase &c : cases) {
        ds.SetFilter(QString::fromUtf8(c.expr));
        ds.SetFiltered(true);
        EXPECT_EQ(IntColumn(ds, QStringLiteral("ID")), c.ids) << c.expr;
    }
}

TEST(FilterMoney, ResultsBeyondSixtyFourBitsAreApproximateNotWrapped) {
    // 8880000000000000896 * 43775 and a money value times a large whole number do not fit 64 bits:
    // wrapped around they would turn negative or small
    TClientDataSet ds;
    LoadRows(ds, {Fd("ID", TFieldType::ftInteger), Fd("VALOR", TFieldType::ftCurrency)},
             {{1, Money("2.50")}, {2, Money("-1")}});
    // In the second case ID 2 gives about 1.8e19, which wrapped would be -2. In the third, 1 -
    // 9223372036854775807 still fits and the further - 10 passes the lower limit. Money reaches
    // the limit sooner because of its four decimals: 2.50 + 922337203685477 is just beyond the
    // 922337203685477.5807 that 64 bits can hold. The last case shows that small whole numbers
    // still compare exactly.
    const KeptCase cases[] = {
        {"8880000000000000896 * 43775 > 100000000000000000000000.0", {1, 2}},
        {"ID * 9223372036854775807 > 9000000000000000000.0", {1, 2}},
        {"ID - 9223372036854775807 - 10 < 0", {1, 2}},
        {"VALOR * 9000000000000000 > 20000000000000000.0", {1}},
        {"VALOR + 922337203685477 > 922337203685478", {1}},
        {"ID * 2 = 4", {2}},
    };
    for (const KeptCase &c : cases) {
        ds.SetFilter(QString::fromUtf8(c.expr));
        ds.SetFiltered(true);
        EXPECT_EQ(IntColumn(ds, QStringLiteral("ID")), c.ids) << c.expr;
    }
}

struct BadCase {
    const char *expr;
    const char *reason;
};

TEST_F(FilterTest, InvalidExpressionsRaiseQuotingTheFilter) {
    // Positions in the messages count from 1: in A = 1 B the stray B is the seventh character.
    const BadCase cases[] = {
        {"CODORGAO = ", "fim inesperado da expressão"},
        {"CODORGAO = '01", "texto sem o apóstrofo final"},
        {"XYZ = 1", "campo 'XYZ' não encontrado"},
        {"(A = 1", "')' esperado no fim da expressão"},
        {"A = 1 B", "símbolo inesperado B na posição 7"},
        {"FOO(A) = 1", "função 'FOO' desconhecida"},
        {"A == 1", "símbolo inesperado = na posição 4"},
        {"A = 1 AND", "fim inesperado da expressão"},
        {"A # 1", "caractere inválido '#'"},
        {"SUBSTRING(NOME) = 'x'", "número de argumentos inválido para SUBSTRING"},
        {"TIPO IN 1", "'(' esperado"},
        {"NOME IS 'x'", "símbolo inesperado 'x'"},
        {"[NOME = 'x'", "sem o ']' final"},
        {"A = 1 AND OR B = 'x'", "símbolo inesperado OR"},
    };
    for (const BadCase &c : cases) {
        const QString expr = QString::fromUtf8(c.expr);
        try {
            // The error must come from setting the text itself, since Filtered is never switched
            // on here. The fields are already loaded, so an unknown name such as XYZ is caught at
            // this point too.
            ds.SetFilter(expr);
            // Does not stop the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.expr;
        } catch (const EDatabaseError &e) {
            // The message opens with the whole filter text, and the reason follows it.
            const QString prefix = QStringLiteral("Erro no filtro \"%1\": ").arg(expr);
            EXPECT_TRUE(e.Message().startsWith(prefix)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.reason))) << e.Message().toStdString();
        }
    }
}

TEST_F(FilterTest, BadFilterKeepsThePreviousOne) {
    ds.SetFilter(QStringLiteral("TIPO = 2"));
    ds.SetFiltered(true);
    // The new text has to be checked before the old one is given up: afterwards both Filter() and
    // the visible rows are still those of TIPO = 2.
    EXPECT_THROW(ds.SetFilter(QStringLiteral("TIPO =")), EDatabaseError);
    EXPECT_EQ(ds.Filter(), QStringLiteral("TIPO = 2"));
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{2, 4}));
}

TEST_F(FilterTest, NewFilterReplacesOldAndFilteredSwitchesItOnAndOff) {
    ds.SetFilter(QStringLiteral("CODORGAO = '01'"));
    EXPECT_EQ(ds.RecordCount(), 5) << "not filtered yet";
    ds.SetFiltered(true);
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{1, 2, 5}));
    // With Filtered on, a new text takes effect at once, without switching it off and on.
    ds.SetFilter(QStringLiteral("CODORGAO = '02'"));
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{3, 4}));
    ds.SetFiltered(false);
    EXPECT_EQ(ds.RecordCount(), 5);
    ds.SetFiltered(true);
    // Filtered stays on here, so it is the empty text that lets all five rows through.
    ds.SetFilter(QString());
    EXPECT_EQ(ds.RecordCount(), 5) << "an empty filter shows every row";
}

TEST_F(FilterTest, FilteringKeepsTheCurrentRowWhenVisibleElseGoesToFirst) {
    ASSERT_TRUE(ds.Locate("ID", 5));
    ds.SetFilter(QStringLiteral("CODORGAO = '01'"));
    ds.SetFiltered(true);
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 5);
    // RecNo counts within the view: the visible IDs are 1, 2 and 5, so ID 5 is third.
    EXPECT_EQ(ds.RecNo(), 3);

    // ID 5 has TIPO 3 and drops out of the view, so the cursor cannot stay on it and goes to the
    // first visible row, ID 2.
    ds.SetFilter(QStringLiteral("TIPO = 2"));
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 2);
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_TRUE(ds.Bof());
}

TEST_F(FilterTest, PredicateCombinesWithTextFilter) {
    ds.SetFilter(QStringLiteral("CODORGAO = '01'"));
    // The predicate reads the row under test through the dataset it is given. It accepts IDs 2 to
    // 5 and the text accepts 1, 2 and 5, which leaves 2 and 5.
    ds.SetFilterPredicate([](TClientDataSet &d) { return d.FieldByName("TIPO").AsInteger() >= 2; });
    ds.SetFiltered(true);
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{2, 5}));
    // Clearing the text leaves the predicate in force.
    ds.SetFilter(QString());
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{2, 3, 4, 5}));
}

TEST_F(FilterTest, EditedRowLeavesTheFilteredViewAfterPost) {
    ds.SetFilter(QStringLiteral("CODORGAO = '01'"));
    ds.SetFiltered(true);
    ASSERT_TRUE(ds.Locate("ID", 2));
    ds.Edit();
    ds.FieldByName("CODORGAO").SetAsString("02");
    // Post tests the row again: with CODORGAO now 02 it leaves the view, but it stays in the
    // dataset, as the count of 5 without the filter shows.
    ds.Post();
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{1, 5}));
    ds.SetFiltered(false);
    EXPECT_EQ(ds.RecordCount(), 5);
}

TEST_F(FilterTest, KeyFilterKeepsTheRowsWhoseFieldsReadAsTheTexts) {
    const struct {
        QStringList fields, texts;
        QString filter;
        QList<int> ids;
    } cases[] = {
        {{"CODORGAO"}, {"01"}, {}, {1, 2, 5}},
        {{"codorgao", "TIPO"}, {"01", "3"}, {}, {5}}, // numbers read as their text
        {{"DATA"}, {"15/12/2026"}, {}, {1, 5}},       // dates as the pt-BR text
        {{"NOME"}, {""}, {}, {3}},                    // a null reads as empty text
        {{"COD"}, {"AB"}, {}, {1, 5}},                // fixed-width texts without their blanks
        {{"CODORGAO"}, {"03"}, {}, {}},               // no row of that key
        {{"CODORGAO"}, {"01"}, "A = 1", {1}},         // with the text filter
        {{"CODORGAO"}, {"02"}, "B = 'x'", {}},
    };
    for (const auto &c : cases) {
        // Fields and texts pair up by position, and a row must match every pair. Key, text filter
        // and options are separate settings, so each case sets both key and text to replace those
        // of the case before.
        ds.SetFilterKey(c.fields, c.texts);
        ds.SetFilter(c.filter);
        ds.SetFiltered(true);
        EXPECT_EQ(IntColumn(ds, "ID"), c.ids)
            << c.fields.join(';').toStdString() << " = " << c.texts.join(';').toStdString();
        // An empty view stands at its end, while a view with rows has its cursor on one of them.
        EXPECT_EQ(ds.Eof(), c.ids.isEmpty());
    }
    ds.SetFilter(QString());
    // Counts the predicate's calls. The key 01 leaves rows 1, 2 and 5, so one pass makes three
    // calls; a predicate run before the key, or again while the column is read, would make more.
    int asked = 0;
    ds.SetFilterKey({"CODORGAO"}, {"01"});
    ds.SetFilterPredicate([&asked](TClientDataSet &d) {
        ++asked;
        return d.FieldByName("TIPO").AsInteger() >= 2;
    });
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{2, 5}));
    EXPECT_EQ(asked, 3) << "the predicate sees the rows of the key only";
    ds.SetFilterPredicate({});
    ds.SetFiltered(false);
    EXPECT_EQ(ds.RecordCount(), 5);
    ds.SetFiltered(true);
    // Empty lists remove the key while Filtered stays on.
    ds.SetFilterKey({}, {});
    EXPECT_EQ(ds.RecordCount(), 5);

    EXPECT_THROW(ds.SetFilterKey({"NADA"}, {"1"}), EDatabaseError);
    // There must be as many texts as fields.
    EXPECT_THROW(ds.SetFilterKey({"ID"}, {}), EDatabaseError);
    // Filtered is still on at this point, so the check after reopening shows that Close switched
    // it off.
    ds.SetFilterKey({"ID"}, {"4"});
    ds.Close();
    ds.Open();
    EXPECT_FALSE(ds.Filtered()) << "closing forgets the key filter with the others";
}

TEST_F(FilterTest, KeyFilterFollowsEditsDeletionsNewRowsAndUndo) {
    ds.SetFilterKey({"CODORGAO"}, {"01"});
    ds.SetFiltered(true);
    ASSERT_EQ(IntColumn(ds, "ID"), (QList<int>{1, 2, 5}));
    ASSERT_TRUE(ds.Locate("ID", 2));
    ds.Edit();
    ds.FieldByName("CODORGAO").SetAsString("02");
    ds.Post();
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{1, 5}));
    // Row 2 was moved to 02 by the edit above, so it appears under the new key before anything is
    // applied.
    ds.SetFilterKey({"CODORGAO"}, {"02"});
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{2, 3, 4}));
    ASSERT_TRUE(ds.Locate("ID", 3));
    ds.Delete();
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{2, 4}));
    // The new row has no CODORGAO until it is set, so it can only be judged against the key once
    // it is posted.
    ds.Append();
    ds.FieldByName("ID").SetAsInteger(6);
    ds.FieldByName("CODORGAO").SetAsString("02");
    ds.Post();
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{2, 4, 6}));
    // Undoes all three kinds of change at once: row 2 goes back to 01, row 3 returns to its old
    // place and row 6 disappears. The lists for both keys are then those of the loaded data.
    ds.CancelUpdates();
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{3, 4}));
    ds.SetFilterKey({"CODORGAO"}, {"01"});
    EXPECT_EQ(IntColumn(ds, "ID"), (QList<int>{1, 2, 5}));
}

TEST(FilterQuoting, QuotedFilterStrDoublesApostrophes) {
    EXPECT_EQ(QuotedFilterStr("O'Brien"), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(QuotedFilterStr(""), QStringLiteral("''"));
    TClientDataSet ds;
    // The second name holds two apostrophes, so doubling only the first would end the literal
    // early and make the filter invalid.
    LoadRows(ds, {Fd("NOME", TFieldType::ftString, 20)}, {{"O'Brien"}, {"D'Ávila's"}, {"Ana"}});
    ds.SetFilter(QStringLiteral("NOME = ") + QuotedFilterStr(QStringLiteral("D'Ávila's")));
    ds.SetFiltered(true);
    EXPECT_EQ(Column(ds, "NOME"), (QVariantList{QStringLiteral("D'Ávila's")}));
}

TEST(FilterBeforeOpen, FilterSetOnClosedDataSetIsBoundAtOpen) {
    TClientDataSet ds;
    // No fields are known yet, so X cannot be looked up here. The load below opens the dataset,
    // and the first and third rows then pass.
    ds.SetFilter(QStringLiteral("X = 1"));
    ds.SetFiltered(true);
    LoadRows(ds, {Fd("X", TFieldType::ftInteger)}, {{1}, {2}, {1}});
    EXPECT_EQ(ds.RecordCount(), 2);
}
} // namespace
