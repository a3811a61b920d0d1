#include "generation/year2025/DmArqs_2025.h"
#include "generation/year2025/Escritores2025.h"

void RegistraEscritores2025Mensal(TDmArqs_2025 &) {}
