// The 2022 balance writers that differ from 2023. None yet: every one of them is 2023's.
#include "generation/year2022/Balanco2022.h"

#include "generation/year2022/DmArqs_2022.h"

void RegistraEscritores2022Balanco(TDmArqs_2022 &) {}
