#include "DemoComum.h"

namespace demo {

// Demo data of procurement and contract sends.
void FillContabilColare(TFDConnection &, int) {}

} // namespace demo
