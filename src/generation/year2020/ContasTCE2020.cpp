/*
 * Builds, from constants alone, the rule set by which the shared builders turn a chart code into
 * the court's bank-account codes; it reads no data and keeps no state.
 */
#include "generation/year2020/ContasTCE2020.h"

TRegrasContasTCE RegrasContasTCE2020() {
    TRegrasContasTCE r;
    r.Contas888 = {QStringLiteral("114110901"), QStringLiteral("114110902"), QStringLiteral("114111201"),
                   QStringLiteral("114111301"), QStringLiteral("111115001")};
    // Four of the five exact codes above also begin with 114, so the exact list has to win over
    // these prefixes.
    r.Prefixos777 = {QStringLiteral("114"), QStringLiteral("111115003")};
    r.NumeroPeloDetalheTCE = false;
    // the order counts: the longer prefixes of 1141109 before it
    r.TiposPorPrefixo = {{"1111101", "03"},   {"111115001", "04"}, {"111115003", "05"}, {"114110901", "04"},
                         {"114110902", "04"}, {"114111201", "04"}, {"114111301", "04"}, {"114110904", "05"},
                         {"114110905", "05"}, {"114110906", "05"}, {"114110907", "05"}, {"114110908", "05"},
                         {"1141109", "02"},   {"1141110", "05"},   {"114111101", "05"}, {"114111401", "02"},
                         {"1111150", "02"}};
    r.SubtipoFundebPeloNome = false;
    return r;
}
