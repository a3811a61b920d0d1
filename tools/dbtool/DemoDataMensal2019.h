#pragma once
// The rows of the 2019 demo that show that exercise's monthly rules.
#include "foundation/db/FDConnection.h"

namespace demo {

// After the 2020 monthly rows (exercise 2019 only): the internal controller's term ending on 15 March
// with a successor from the 16th; contract C0019, whose legal basis reads "OUTRO NÃO APLICÁVEL", with
// its March commitment; the unit of the older contract 0021/21; an opening deposit on the annexes' bank
// account 9001; and the sub-accounts of bank account 7001 all of source 2.00.100, so that its transfers
// between them stay within one source. In 2019 and 2018 also: the annexes' accounts 9001 and 9002 and
// the account 7010 on source 2.00.100, with opening deposits on 2 January of 7010 and, in 2018, of the
// payments account 0001, so that no balance goes below zero; the unit of contract 0026/21 too.
void FillContabilMensal2019(TFDConnection &c, int ano);

// Last (2019 and 2018, after the annexes' cash): every cash-book entry carries both its detail's key and
// its account and sub-account codes, as the register keeps them; a detail of the main entity's accounts
// (found by the account code) whose cash book would fall below zero at a month's end opens the year with
// a deposit of 2 January that covers it.
void LigaCaixaAosDetalhes2019(TFDConnection &c, int ano);

} // namespace demo
