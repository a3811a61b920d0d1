#pragma once
// The 27 states in alphabetical order of their codes; tables by state are indexed by it.
#include <QString>

enum TPCASPUF {
    UfAC,
    UfAL,
    UfAM,
    UfAP,
    UfBA,
    UfCE,
    UfDF,
    UfES,
    UfGO,
    UfMA,
    UfMG,
    UfMS,
    UfMT,
    UfPA,
    UfPB,
    UfPE,
    UfPI,
    UfPR,
    UfRJ,
    UfRN,
    UfRO,
    UfRR,
    UfRS,
    UfSC,
    UfSE,
    UfSP,
    UfTO
};
constexpr int QuantidadeUFsPCASP = 27;

// Ordinal of a state code (any case); raises "Estado "XX" não reconhecido pelas regras do PCASP." for any
// other text, so that no state table is indexed outside its bounds.
TPCASPUF StrToPCASPUF(const QString &uf);
// Ordinal of a state code, or -1 for any other text.
int OrdemPCASPUF(const QString &uf);
// Code of a state ("AC" ... "TO").
QString PCASPUFToStr(TPCASPUF uf);
// The characters '0' to '9' of the text, in order.
QString ApenasDigitos(const QString &texto);
