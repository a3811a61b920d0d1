#pragma once
// The options of the 2024 monthly bank, fleet and accounting-entry writers (where they differ from
// 2025's).
#include "generation/writers/MensalComum.h"
#include "generation/writers/MensalContabil.h"

// CTB: every register account whatever its opening date; the empty movements beside the balance carried
// over kept among the sources; every account without source rows reported; the accounts' court columns
// as stored (untrimmed), as their sources have them.
TOpcoesCTB OpcoesCTB2024();
// CVC: the hand compactor tried before the compactor.
TOpcoesCVC OpcoesCVC2024();
// LNC: a transfer's source group as stored.
TOpcoesLNC OpcoesLNC2024();
