// The range lists the code tables are written in.
#include "validation/Faixas.h"

#include <gtest/gtest.h>

namespace {

// Checks how range text turns into a set of numbers, how sets are combined, and how the set for a
// given year is picked from a table. Com and Sem return new sets, so base can be reused throughout
// its test.
TEST(FaixasTest, ParsesRangesAndSingleValues) {
    const TFaixas f("0, 2-17, 19-21, 99");
    EXPECT_TRUE(f.Contem(0));
    EXPECT_FALSE(f.Contem(1));
    EXPECT_TRUE(f.Contem(2));
    EXPECT_TRUE(f.Contem(17));
    EXPECT_FALSE(f.Contem(18));
    EXPECT_TRUE(f.Contem(21));
    EXPECT_FALSE(f.Contem(22));
    EXPECT_TRUE(f.Contem(99));
    EXPECT_FALSE(f.Contem(-1));
    // Ranges include both ends: 2-17 gives 16 values and 19-21 gives 3.
    EXPECT_EQ(f.Tamanho(), 1 + 16 + 3 + 1);
    EXPECT_TRUE(TFaixas("").Vazia());
    EXPECT_FALSE(TFaixas().Contem(0));
    // unsorted, overlapping and adjacent items make one set
    EXPECT_EQ(TFaixas("10-12, 5, 11-20, 21").Valores(),
              (QVector<qint64>{5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    // Above 2147483647, so the values need 64 bits.
    EXPECT_TRUE(TFaixas("2899000001").Contem(2899000001LL));
}

TEST(FaixasTest, UnionDifferenceAndMultiples) {
    const TFaixas base("31-32, 601-609, 847");
    EXPECT_EQ(base.Sem("601-604").Valores(), (QVector<qint64>{31, 32, 605, 606, 607, 608, 609, 847}));
    EXPECT_EQ(base.Sem("603-604, 847").Com("245-246").Valores(),
              (QVector<qint64>{31, 32, 245, 246, 601, 602, 605, 606, 607, 608, 609}));
    EXPECT_EQ(base.Sem("0-1000").Tamanho(), 0);
    EXPECT_EQ(base.Sem("605").Tamanho(), base.Tamanho() - 1);
    // Multiplies the values, not the bounds: 2-4 becomes 2000, 3000 and 4000, without the numbers
    // between.
    EXPECT_EQ(TFaixas::Multiplos("2-4, 70", 1000).Valores(), (QVector<qint64>{2000, 3000, 4000, 70000}));
}

TEST(FaixasTest, RowOfTheExercise) {
    const QVector<TFaixasAno> t{
        {kAnoMin, 2019, TFaixas("1")}, {2020, 2020, TFaixas("2")}, {2022, kAnoMax, TFaixas("3")}};
    EXPECT_TRUE(ListaDoAno(t, 1990)->Contem(1));
    EXPECT_TRUE(ListaDoAno(t, 2020)->Contem(2));
    // 2021 falls between two rows; the null result must be tested before use.
    EXPECT_EQ(ListaDoAno(t, 2021), nullptr);
    EXPECT_TRUE(ListaDoAno(t, 2099)->Contem(3));
}

} // namespace
