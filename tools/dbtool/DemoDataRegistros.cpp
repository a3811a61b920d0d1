#include "DemoComum.h"

namespace demo {

// Demo data of the registers.
void FillContabilRegistros(TFDConnection &, int) {}

} // namespace demo
