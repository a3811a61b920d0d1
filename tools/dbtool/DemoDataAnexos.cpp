#include "DemoComum.h"

namespace demo {

// Demo data of the annex reports.
void FillContabilAnexos(TFDConnection &, int) {}

} // namespace demo
