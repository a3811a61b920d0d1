// Whole runs of the 2024 generator against the 2025 one on one database (the demo's exercise 2024): the
// planning, the months of March and July, the payroll and the annual balance. Every file of both runs
// is the same but in the fields the 2024 rules change, listed below with the rule.
#include "generation/support/ComparacaoExecucoes.h"
#include "generation/year2024/DmArqs_2024.h"

namespace {

// The expected differences are built first, each with the rule that explains it, and then handed
// to one comparison of both generators' runs. A change to a 2024 rule that moves or adds a field
// has to be mirrored in the list.
TEST(Diferencial2024, WholeRunsDifferFrom2025OnlyInTheFieldsOfThe2024Rules) {
    // Division gives six equal amounts while pairs of months follow the forecast, so any of the
    // six bimonthly fields may differ and each has its own entry below.
    const char *const cronograma =
        "LDO bimonthly schedule: the revenue forecast's months (PREREC) summed two "
        "by two, instead of the revenue target divided in six";
    // Shared by the March and July files, since the accounts without an opening day are missing
    // from 2025's in both.
    const char *const contas =
        "CTB: every register account whatever the day it was opened; the accounts of "
        "unit 11/01 carry no opening day, which 2025 leaves out: their unit's records 90 "
        "and 91 are added";
    const char *const remanejamento =
        "AOC alteration type: a reallocation under a decree of movement 'R' adds "
        "as a plain reallocation, 13 (15 in 2025)";
    // One reason for two adjacent fields: 99 against 04 at position 116, 06 against 09 at 118.
    const char *const compactador = "CVC vehicle type and subtype: the hand compactor is tried before the "
                                    "compactor, 99/06 (04/09 in 2025)";
    // Each entry gives file, record type, zero-based start, width and reason. The LDO fields
    // follow the two-character type: bimester n starts at 2 + 15 * (n - 1), so the sixth is at 77.
    // Entries with "*", 0, 0 name no record type or column; their rules mostly add or drop whole
    // records.
    const QList<TDiferencaEsperada> lista = {
        {"LDO2024.txt", "21", 2, 15, cronograma},  // bim1
        {"LDO2024.txt", "21", 17, 15, cronograma}, // bim2
        {"LDO2024.txt", "21", 32, 15, cronograma}, // bim3
        {"LDO2024.txt", "21", 47, 15, cronograma}, // bim4
        {"LDO2024.txt", "21", 62, 15, cronograma}, // bim5
        {"LDO2024.txt", "21", 77, 15, cronograma}, // bim6
        {"AOC0324.txt", "11", 36, 2, remanejamento},
        {"AOC0324.txt", "12", 36, 2, remanejamento},
        {"CVC0324.txt", "10", 116, 2, compactador},
        {"CVC0324.txt", "10", 118, 2, compactador},
        {"CTB0324.txt", "*", 0, 0, contas},
        {"CTB0724.txt", "*", 0, 0, contas},
        {"DFR0324.txt", "*", 0, 0,
         "DFR: a detail group is reported in the first month it moves only; 2025 reports it again while the "
         "court has not confirmed it (its group's ENVIADO_TCE not 'S')"},
        {"EMP0324.txt", "*", 0, 0,
         "EMP: an advance takes its modality from its procurement texts (2025: 15 of its own) and is linked "
         "to "
         "its contract in a record 13; the legal-basis texts of the newer procurement law are unknown"},
        {"ANL0324.txt", "*", 0, 0,
         "ANL: the annulment of an advance is linked to the advance's contract in a record 13 (2025 links no "
         "advance)"},
        {"AOP0324.txt", "*", 0, 0,
         "AOP: an annulled payment's documents are every paid line of its instalment on the account, a record "
         "12 and its 13 per document (2025: the paid line of the annulment's cheque text alone)"},
        {"APB2024.txt", "*", 0, 0,
         "APB: an asset whose sub-unit the register lacks is left out (2025 writes it)"},
    };
    // Both factories take the context as given. Gerador2025 would not do here, as it moves the
    // client record to 2025 and the annual files would then be named for that year.
    ComparaExecucoesInteiras(
        2024, [](const TContextoGeracao &ctx) { return std::make_unique<TDmArqs_2024>(ctx); },
        [](const TContextoGeracao &ctx) { return std::make_unique<TDmArqs_2025>(ctx); }, lista);
}

} // namespace
