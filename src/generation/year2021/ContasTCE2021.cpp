/*
 * Derives the 2021 account-code rules from 2020's by setting two flags.
 */
#include "generation/year2021/ContasTCE2021.h"

#include "generation/year2020/ContasTCE2020.h"

TRegrasContasTCE RegrasContasTCE2021() {
    // Changes to the 2020 rules carry over to 2021 here.
    TRegrasContasTCE r = RegrasContasTCE2020();
    r.MarcadoresPeloDetalheTCE = true;
    r.SubtipoFundebPeloNome = true;
    return r;
}
