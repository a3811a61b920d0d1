#pragma once
// The court bank-account codes of 2020: the rules the shared builders (SqlBancoTCE and its siblings)
// take for the files of this exercise, the balance's among them.
#include "generation/writers/MensalComum.h"

// 888 for five exact chart codes, 777 for the rest of the 114 group and for 111115003..., those details
// numbered by their chart code; the type by seventeen prefixes; the FUNDEB subtype by entity type alone.
TRegrasContasTCE RegrasContasTCE2020();
