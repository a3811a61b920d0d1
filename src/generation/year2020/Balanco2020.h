#pragma once
// Registration of the 2020 balance writers that differ from 2022; each replaces the 2022 writer of its
// code.
#include "generation/writers/BalancoComum.h"

class TDmArqs_2020;

// The balance sheet of 2020: the journal alone in the older grouping, with the note on the control accounts.
TOpcoesBalancoBLP OpcoesBalancoBLP2020();

// ORGAO, REC, AFD, AFR, APC, PFR (with and without a file list), PFD, PPD, REP and BLP: the shared writers with the 2020 options.
void RegistraEscritores2020Balanco(TDmArqs_2020 &g);
