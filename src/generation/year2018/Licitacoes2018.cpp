// The 2018 procurement files with records. Until a file has its writer here, it is the trailer alone,
// as in 2019.
#include "generation/year2018/Licitacoes2018.h"

#include "generation/year2018/DmArqs_2018.h"

void RegistraEscritores2018Licitacoes(TDMArqs_2018 &) {}
