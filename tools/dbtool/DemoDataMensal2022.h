#pragma once
// The rows of the 2022 demo that show that exercise's monthly and balance rules.
#include "foundation/db/FDConnection.h"

namespace demo {

// After the bank accounts and the journal: the rows of the 2023 demo's monthly rules (a closed detail
// after a transfer into it, the investment and linked-deposit accounts with their bank entries, a debt
// updated by a movement of kind 5), two accounts the 2022 repair types on its own (an investment of
// list 04 numbered by its court detail, 114110200, and a bank account on 111115001), the reallocation
// law 1651 marked as such, the supplementary law 45 of 2022 with a decree of 25 March that
// supplements a line, the city hall's internal-control and legal heads in a mandate from November of
// the year before to June, and for the balance two bank accounts closed on 1 January and on 30 June and a
// receivable of each of the first three entities entered without a source of funds.
void FillContabilMensal2022(TFDConnection &c, int ano);
// Last of the 2022 demo: its bank details as that register keeps them (the source 869 as code 00, the
// opening of the account closed on 30 June as its movement of 1 January).
void AcertaContasBancarias2022(TFDConnection &c, int ano);

} // namespace demo
