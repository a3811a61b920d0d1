#pragma once
// Registration of the 2020 balance writers that differ from 2022; each replaces the 2022 writer of its
// code.
#include "generation/writers/BalancoComum.h"

class TDmArqs_2020;

// The balance sheet of 2020: the journal alone in the older grouping, with the note on the control accounts.
TOpcoesBalancoBLP OpcoesBalancoBLP2020();
// The bank accounts of 2020: dated movements, the court columns by the 2020 rules, one record per unit,
// the movements of every entity of the court code, the detail rows and movements by their codes.
TOpcoesBalancoAFD OpcoesBalancoAFD2020();
// The expenses of 2020: a source's authorised budget with every change, the changes and execution of
// every entity of the court organ, an allocation's unit, action and changes by their codes.
TOpcoesBalancoDES OpcoesBalancoDES2020();
// The payables of 2020: the unit's code in two characters, the end balances by part, the creditor
// optional.
TOpcoesBalancoPFR OpcoesBalancoPFR2020();
// The deposits of 2020 (and 2019): one record per entity and account.
TOpcoesBalancoPFD OpcoesBalancoPFD2020();

// ORGAO, REC, DES, AFD, AFR, APC, PFR (with and without a file list), PFD, PPD, REP and BLP: the shared
// writers with the 2020 options.
void RegistraEscritores2020Balanco(TDmArqs_2020 &g);
