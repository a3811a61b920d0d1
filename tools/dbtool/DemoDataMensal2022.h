#pragma once
// The rows of the 2022 demo that show that exercise's monthly rules.
#include "foundation/db/FDConnection.h"

namespace demo {

// After the monthly rows: the reallocation law 1651 marked as such, and the supplementary law 45 of
// 2022 with a decree of 25 March that supplements a line.
void FillContabilMensal2022(TFDConnection &c, int ano);

} // namespace demo
