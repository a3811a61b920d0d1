#pragma once
// The rows of the 2019 demo that show that exercise's monthly rules.
#include "foundation/db/FDConnection.h"

namespace demo {

// After the 2020 monthly rows (exercise 2019 only): the internal controller's term ending on 15 March
// with a successor from the 16th; contract C0019, whose legal basis reads "OUTRO NÃO APLICÁVEL", with
// its March commitment; the unit of the older contract 0021/21; an opening deposit on the annexes' bank
// account 9001; and the sub-accounts of bank account 7001 all of source 2.00.100, so that its transfers
// between them stay within one source.
void FillContabilMensal2019(TFDConnection &c, int ano);

} // namespace demo
