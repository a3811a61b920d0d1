#include "DemoComum.h"

namespace demo {

// Demo data of registry-data validation catalogues.
void FillContabilValidacao(TFDConnection &, int) {}

} // namespace demo
