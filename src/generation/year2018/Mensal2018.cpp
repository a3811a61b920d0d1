// The 2018 monthly writers that differ from 2019. The other monthly writers are 2019's.
#include "generation/year2018/Mensal2018.h"

#include "generation/year2018/DmArqs_2018.h"

void RegistraEscritores2018Mensal(TDMArqs_2018 &) {}
