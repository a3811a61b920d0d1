#pragma once
// The court bank-account codes of 2021: those of 2020, but the 888 and 777 details are numbered by
// their court detail (DETALHE_TCE) when it is filled, and a type-4 entity is a FUNDEB one only when
// its name says so.
#include "generation/writers/RegrasContasTCE.h"

TRegrasContasTCE RegrasContasTCE2021();
