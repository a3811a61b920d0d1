#include "DemoComum.h"

namespace demo {

// Demo data of the chart-of-accounts rules (TCE_PCASP.FDB).
void FillPcaspRegras(TFDConnection &) {}

} // namespace demo
