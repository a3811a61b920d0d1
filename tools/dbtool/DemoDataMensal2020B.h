#pragma once
// The rows of the 2020 demo that show that exercise's court bank-account codes.
#include "foundation/db/FDConnection.h"

namespace demo {

// After the 2022 monthly rows: two investment accounts, one on the exact code 114110901 (bank 888) and
// one on 1141109015 (bank 777 numbered by its own code, type 04), each with its opening and a March
// deposit.
void FillContabilMensal2020B(TFDConnection &c, int ano);

} // namespace demo
