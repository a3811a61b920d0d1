#pragma once
// Registration of the 2020 balance writers that differ from 2022; each replaces the 2022 writer of its
// code.
#include "generation/writers/BalancoComum.h"

class TDmArqs_2020;

// The bank accounts of 2020: dated movements, the court columns by the 2020 rules, one record per unit,
// a blank missing check digit.
TOpcoesBalancoAFD OpcoesBalancoAFD2020();
// The balance sheet of 2020: the journal alone in the older grouping, with the note on the control accounts.
TOpcoesBalancoBLP OpcoesBalancoBLP2020();
// The bank accounts of 2020: by unit, the court codes by the 2020 rules, a blank missing check digit.
TOpcoesBalancoAFD OpcoesBalancoAFD2020();
// The payables of 2020: the unit's code in two characters, the end balances by part, the creditor
// optional.
TOpcoesBalancoPFR OpcoesBalancoPFR2020();
// The deposits of 2020 (and 2019): one record per entity and account.
TOpcoesBalancoPFD OpcoesBalancoPFD2020();

// ORGAO, REC, AFD, AFR, APC, PFR (with and without a file list), PFD, PPD, REP and BLP: the shared writers with the 2020 options.
void RegistraEscritores2020Balanco(TDmArqs_2020 &g);
