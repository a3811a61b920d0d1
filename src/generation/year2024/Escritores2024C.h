#pragma once
// The options of the 2024 monthly writers that differ from 2025's, for the years built on 2024.
#include "generation/writers/MensalComum.h"
#include "generation/writers/MensalContabil.h"

// CTB: every register account whatever its opening date; the empty movements beside the balance carried
// over kept among the sources; every account without source rows reported; the accounts' court columns
// as stored (untrimmed), as their sources have them; a discount told by its document in capitals in
// "10" and "11".
TOpcoesCTB OpcoesCTB2024();
// CVC: the hand compactor tried before the compactor.
TOpcoesCVC OpcoesCVC2024();
// ECL: the unit of the first cost centre whose plate is not null, a blank one too.
TOpcoesECL OpcoesECL2024();
// LNC: a transfer's source group as stored.
TOpcoesLNC OpcoesLNC2024();
// PCT: only a manager and expense authoriser taking office sends the chart, in any month.
TOpcoesPCT OpcoesPCT2024();
// DFR: a group is reported in the first month in which it moves, whatever the court confirmed.
TOpcoesDFR OpcoesDFR2024();
