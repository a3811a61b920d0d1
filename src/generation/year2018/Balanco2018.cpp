#include "generation/year2018/Balanco2018.h"

#include "generation/year2018/DmArqs_2018.h"

void RegistraEscritores2018Balanco(TDMArqs_2018 &) {}
