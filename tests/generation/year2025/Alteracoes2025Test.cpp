// The 2025 budget-alterations file AOC: the authorising laws of supplementary credits and reallocations
// one record per law, date and authorised value; the credit kinds of the lines read in any letter case
// for an alteration's type and as stored for the laws, the decrees and the new-source test.
#include "generation/year2025/Fixture2025.h"

namespace {

class Alteracoes2025Test : public Teste2025Base {};

TEST_F(Alteracoes2025Test, ALawOfTwoAuthorisedSharesIsARecordForEachShare) {
    ConfereAocLeiDeDuasParcelas([this] { return Novo2025(); }, 2025);
}

TEST_F(Alteracoes2025Test, TheLawsAndDecreesReadTheCreditKindsAsStoredTheTypesInAnyLetterCase) {
    ConfereAocCreditosComoGravados([this] { return Novo2025(); }, 2025);
}

TEST_F(Alteracoes2025Test, ALineOfTheCreditKindEsInSmallLettersBringsInANewSource) {
    ConfereAocNovaFonteDeCreditoEs([this] { return Novo2025(); }, 2025);
}

} // namespace
