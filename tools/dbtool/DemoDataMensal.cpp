#include "DemoComum.h"

namespace demo {

// Demo data of the 2026 monthly files.
void FillContabilMensal(TFDConnection &, int) {}

} // namespace demo
