#pragma once
// The rows of the 2020 demo that show that exercise's monthly rules.
#include "foundation/db/FDConnection.h"

namespace demo {

// After the monthly and contract rows: the city hall's responsible persons of kinds 1 to 6 (and the
// head of government) under one mandate from 15 November of the previous year to 31 March, a manager
// and an accountant who succeed them from 1 April, the source 869 of a bank detail as code 00 (2020 and
// 2021), and the
// March contract C0001 complete for the whole contracts file (object, dates, procurement and
// administrative process, subject) with its work, a term extension, a value change and a cancellation
// with its annulled commitment.
void FillContabilMensal2020(TFDConnection &c, int ano);

} // namespace demo
