/*
 * Checks that state codes convert to ordinals and back, that unknown codes are refused, and that
 * the digit filter keeps order.
 */
#include "chart_of_accounts/PCASPUF.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

TEST(PCASPUF, OrdinalsFollowTheAlphabeticalOrderOfTheCodes) {
    EXPECT_EQ(StrToPCASPUF(QStringLiteral("AC")), UfAC);
    // Case is ignored.
    EXPECT_EQ(StrToPCASPUF(QStringLiteral("go")), UfGO);
    EXPECT_EQ(StrToPCASPUF(QStringLiteral("TO")), UfTO);
    // Ordinals start at 0, so 27 codes end at 26.
    EXPECT_EQ(static_cast<int>(UfTO), 26);
    EXPECT_EQ(PCASPUFToStr(UfRS), QStringLiteral("RS"));
    // The plain search answers -1 where the conversion raises.
    EXPECT_EQ(OrdemPCASPUF(QStringLiteral("XX")), -1);
}

TEST(PCASPUF, UnknownStateRaisesInsteadOfIndexingOutOfBounds) {
    try {
        StrToPCASPUF(QStringLiteral("XX"));
        FAIL();
    } catch (const EZuvError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Estado \"XX\" não reconhecido pelas regras do PCASP."));
    }
    // An empty code is unknown too.
    EXPECT_THROW(StrToPCASPUF(QString()), EZuvError);
}

TEST(PCASPUF, ApenasDigitosKeepsDigitsInOrder) {
    EXPECT_EQ(ApenasDigitos(QStringLiteral("3.3.90-39 a/01")), QStringLiteral("33903901"));
    EXPECT_EQ(ApenasDigitos(QStringLiteral("abc")), QString());
}
