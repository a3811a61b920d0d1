#include "generation/year2024/DmArqs_2024.h"
#include "generation/year2024/Escritores2024.h"

void RegistraEscritores2024B(TDmArqs_2024 &) {}
