#pragma once
// The payroll file EFP: the month's personnel commitments.
#include "generation/core/DmArqsBase.h"

// `mes` is the two-digit month of the run.
void GeraFolhaEFP(TDmArqsBase &g, const QString &mes);
