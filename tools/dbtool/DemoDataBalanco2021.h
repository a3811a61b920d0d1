#pragma once
// The rows the demo exercise 2021's balance reads beyond the 2020 journal groups.
#include "foundation/db/FDConnection.h"

namespace demo {

// An entry of the city hall for the council as receiving organ, goods on the "123111000" accounts, an
// external debt (kind "04"), the city hall's stated deficit and journal rows with one side null.
void FillContabilBalanco2021(TFDConnection &c, int ano);

} // namespace demo
