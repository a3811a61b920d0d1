#pragma once
// The footer the module's printed lists share: a rule, "Data:" with the print date and "Hora:" with
// the print time. Returns the band, for a list to add its own texts.
#include "platform/report/Report.h"

TReportBand &MontarRodapeDataHora(TReport &r, double alturaMm = 7);
