#pragma once
// The rows of the 2021 demo that show that exercise's monthly payment rules and its payroll link.
#include "foundation/db/FDConnection.h"

namespace demo {

// The payroll system's control id (before the exercise's offset, BaseFolhaExercicio) of the March
// payroll commitment 1004 of the monthly demo, which in 2021 and 2022 the payroll system issued itself:
// the payroll database holds it under the March reference, and the accounting one links the commitment
// to it.
constexpr int kControleFolhaMarco2021 = 4;
// The control ids (before the offset) of the main entity's January to March payroll commitments of the
// annex demo in 2021 and 2022: this one plus the month; the payroll database holds each under its
// month's reference.
constexpr int kControleFolhaAnexos2021 = 10;
// The court's id of the budget execution of the March payroll that the accounting database keeps on
// order 5002.
inline constexpr const char *kColareOrdemFolha2021 = "202103000005002";

// After the monthly and annex rows (2021 and 2022): commitment 1004 linked to its payroll control id,
// and the annex demo's payroll commitments of the main entity to theirs, as the payroll database of
// those exercises holds them; a payroll commitment's court id is looked up by them alone.
void LigaEmpenhosDaFolha(TFDConnection &c, int ano);

// After the monthly, payment and annex rows: the payroll links (LigaEmpenhosDaFolha), and order 5002 to its budget execution's
// court id (FOLHA_ID_COLARE); order
// 5006 of 30 March paying two commitments of one creditor on different units and elements (1006 and the
// annex demo's March purchase 90013, both settled and unpaid); and 300,00 of order 5003's payment of the
// carried-over commitment 612 annulled on 29 March.
void FillContabilMensal2021(TFDConnection &c, int ano);

} // namespace demo
