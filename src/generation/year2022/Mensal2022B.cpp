// The 2022 monthly writers of the second group that differ from 2023. None yet: every one of them is
// 2023's.
#include "generation/year2022/Mensal2022B.h"

#include "generation/year2022/DmArqs_2022.h"

void RegistraEscritores2022MensalB(TDmArqs_2022 &) {}
