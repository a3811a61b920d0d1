#pragma once
// The 2019 contracts, fuel stock and court bank-account rules that differ from 2020.
#include "generation/writers/RegrasContasTCE.h"

class TDmArqs_2019;
struct TOpcoesCON;
struct TOpcoesECL;
struct TOpcoesTransferencias;
struct TOpcoesDIC;
struct TOpcoesREC;
struct TOpcoesPagamentos;
struct TOpcoesCTB;

void RegistraEscritores2019MensalB(TDmArqs_2019 &g);
// CON of 2019: every contract of the month whatever its legal basis, written also without year, the
// works check under M.CON.0008, the new value of a value change by its term alone, and the
// cancellations without the commitments they cancelled; an auction and a trading session by their words.
TOpcoesCON OpcoesCON2019();
// ECL of 2019: the stock chained month by month from January; without a cost centre with a plate (a
// blank unit) every quantity is zero.
TOpcoesECL OpcoesECL2019();
// TRB and TFR of 2019: the 2020 transfers with the source checks of 2019 (TRB by group and code only,
// TFR's compatible pairs).
TOpcoesTransferencias OpcoesTransferencias2019();
// REC and ARE of 2019: the "95" deductions by their court code, the other "9" ones by their origin code;
// the account of a detail by its code; a REC heading over every entity of the court organ, as 2020's; the
// revenues' headings before the deductions'.
TOpcoesREC OpcoesREC2019();
// CTB of 2019: January's court account opened with the open details of every entity of the same codes;
// an account without source rows told as an inconsistency of its details' court codes.
TOpcoesCTB OpcoesCTB2019();
// DIC of 2019: the module's debt register (ZUVGO_DIC) and its monthly details.
TOpcoesDIC OpcoesDIC2019();
// The court bank-account codes of 2019: the rules of 2020 (888 for five exact chart codes, 777 for the
// rest of the 114 group and for 111115003..., the type by seventeen prefixes, the FUNDEB subtype by
// entity type alone), so the 2020 bank files serve 2019 as they are.
TRegrasContasTCE RegrasContasTCE2019();
// OPS of 2019: the 2020 file with one "10" per order and commitment in the order of the commitment
// numbers, each with the details of its order and commitment; an extra-budget payment also without its
// registered extra-budget account; the person responsible for payments by the flag in any letter case.
TOpcoesPagamentos OpcoesPagamentos2019();
// AOP of 2019: as OPS, a carried-over annulment typed as a budgetary one, the annulled payment's
// documents of any account, none for the annulment of a payment by withholdings, an annulled retention
// classed by its allocation, an extra-budget annulment also without its registered account.
TOpcoesPagamentos OpcoesAOP2019();
