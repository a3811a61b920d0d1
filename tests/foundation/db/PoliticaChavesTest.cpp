// The program's key rule on its datasets: the key fields marked after open, and the entity and a free
// negative key of a new row.
#include "foundation/db/PoliticaChaves.h"
#include "foundation/data/DataSetTestUtil.h"

#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------- interposer rules

class InterposerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The entity provider and the key source are static on TClientDataSet, so datasets created
        // later in a test use them without being told.
        InstalarPoliticaChaves();
        TClientDataSet::SetEntityProvider([] { return QVariant(7); });
    }
    void TearDown() override {
        // What a test installs is shared state: a key source that captures a local list by
        // reference would dangle once its test ends.
        TClientDataSet::SetEntityProvider(nullptr);
        TClientDataSet::SetNegativeKeySource(nullptr);
    }
    void Load(TClientDataSet &ds) {
        // The fields start with wrong flags on purpose: three other PK_ fields carry pfInKey,
        // while pk_empenho and DB do not, so opening must both add and remove it.
        const int all = pfInUpdate | pfInWhere | pfInKey;
        LoadRows(ds,
                 {Fd("PK_AD_REQ", TFieldType::ftInteger, 0, all), Fd("pk_empenho", TFieldType::ftInteger),
                  Fd("PK_OUTRO", TFieldType::ftInteger, 0, all),
                  Fd("PK_ORIGEM", TFieldType::ftInteger, 0, all),
                  Fd("DB", TFieldType::ftInteger, 0, pfInUpdate), Fd("NOME", TFieldType::ftString, 10)},
                 {{1, -5, 3, 4, 1, "a"}, {1, 10, 3, 4, 1, "b"}});
    }
};

TEST_F(InterposerTest, OpenMarksTheFirstPkFieldAndDbAsKeys) {
    TClientDataSet ds;
    Load(ds);
    EXPECT_EQ(ds.FieldByName("PK_EMPENHO").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
    EXPECT_EQ(ds.FieldByName("DB").ProviderFlags(), pfInUpdate | pfInWhere | pfInKey);
    // PK_AD_REQ stands before pk_empenho and still loses the key flag, so position alone does not
    // choose the key.
    for (const char *other : {"PK_AD_REQ", "PK_OUTRO", "PK_ORIGEM"})
        EXPECT_FALSE(ds.FieldByName(other).ProviderFlags() & pfInKey) << other;
    EXPECT_EQ(ds.FieldByName("NOME").ProviderFlags(), pfInUpdate | pfInWhere);
}

TEST_F(InterposerTest, NewRowGetsEntityAndAFreeNegativeKey) {
    // The draws are consumed in order: -5 twice and 10 are taken by the loaded rows, and -9 is
    // free. The empty list at the end proves that four draws were made.
    QList<qint64> draws = {-5, -5, 10, -9};
    TClientDataSet::SetNegativeKeySource([&] { return draws.takeFirst(); });
    TClientDataSet ds;
    Load(ds);
    ds.Append();
    EXPECT_EQ(ds.FieldByName("DB").AsInteger(), 7);
    EXPECT_EQ(ds.FieldByName("PK_EMPENHO").AsInteger(), -9) << "-5 and 10 are held by rows: drawn again";
    ds.Post();
    EXPECT_EQ(ds.UpdateStatus(), TUpdateStatus::usInserted);
    EXPECT_TRUE(draws.isEmpty());
}

TEST_F(InterposerTest, ValuesSetByOnNewRecordDecide) {
    TClientDataSet::SetNegativeKeySource([] { return -77; });
    struct Case {
        QVariant key, db;
        int expectedKey, expectedDb;
    };
    // A positive key is kept, even 10, which a loaded row holds; 0, -1 and null count as not set
    // and become -77. A null DB becomes 7, while 3 and 2 stay.
    const Case cases[] = {
        {10, 3, 10, 3}, {0, QVariant(), -77, 7}, {-1, 2, -77, 2}, {QVariant(), QVariant(), -77, 7}};
    for (const Case &c : cases) {
        TClientDataSet ds;
        Load(ds);
        // The handler's -1 ends up as -77, so the rule must look at the fields after the handler
        // has run.
        ds.AddHandler(TDataSetEvent::OnNewRecord, [&](TClientDataSet &d) {
            d.FieldByName("PK_EMPENHO").SetValue(c.key);
            d.FieldByName("DB").SetValue(c.db);
        });
        ds.Insert();
        EXPECT_EQ(ds.FieldByName("PK_EMPENHO").AsInteger(), c.expectedKey) << c.key.toString().toStdString();
        EXPECT_EQ(ds.FieldByName("DB").AsInteger(), c.expectedDb);
    }
}

TEST_F(InterposerTest, RandomKeysAreNegativeIntegersAndErrorsAreSwallowed) {
    TClientDataSet ds;
    Load(ds);
    for (int i = 0; i < 20; ++i) {
        ds.Append();
        const qint64 k = ds.FieldByName("PK_EMPENHO").AsLargeInt();
        EXPECT_LE(k, -1);
        // The lower bound is the smallest 32-bit integer, since the key field is an ftInteger.
        EXPECT_GE(k, -2147483648LL);
        ds.Post();
    }
    // A provider that throws must not break the insertion: the exception stays inside Append and
    // the new row remains open for editing.
    TClientDataSet::SetEntityProvider([]() -> QVariant { throw EZuvError("sem cliente"); });
    ds.Append();
    EXPECT_EQ(ds.State(), TDataSetState::dsInsert);
}

TEST_F(InterposerTest, RulesCanBeSwitchedOff) {
    TClientDataSet ds;
    // Switched off before the load, because the key flags are set when the dataset opens.
    ds.SetInterposerRules(false);
    Load(ds);
    EXPECT_FALSE(ds.FieldByName("PK_EMPENHO").ProviderFlags() & pfInKey);
    EXPECT_TRUE(ds.FieldByName("PK_OUTRO").ProviderFlags() & pfInKey);
    ds.Append();
    EXPECT_TRUE(ds.FieldByName("PK_EMPENHO").IsNull());
    EXPECT_TRUE(ds.FieldByName("DB").IsNull());
}

} // namespace
