// Whole runs of the 2025 generator against the 2026 one on one database (the demo's exercise 2025): the
// planning, the months of March and July, the payroll and the annual balance. Every file of both runs
// is the same but in the fields the 2025 rules change, listed below with the rule.
#include "generation/support/ComparacaoExecucoes.h"
#include "generation/year2025/DmArqs_2025.h"

namespace {

TEST(Diferencial2025, WholeRunsDifferFrom2026OnlyInTheFieldsOfThe2025Rules) {
    // The demo's autarchy (entity 7, of a type without court code, no budget) has one action, of
    // program 0003, in the plan tables before 2026 only.
    const char *const soma =
        "PRO: the program's figures are the sums of its actions in the plan tables before 2026 "
        "(PPA_LISTA_ACOES), the autarchy's among them";
    const QList<TDiferencaEsperada> lista = {
        {"ORGAO.TXT", "*", 0, 0,
         "planning ORGAO: the entities with an action in PPA_ACOES are reported, the autarchy's record "
         "added"},
        {"UOC2025.txt", "*", 0, 0, "UOC: the units of the actions in PPA_ACOES, the autarchy's unit added"},
        {"AMP2025.txt", "*", 0, 0, "AMP: the actions of PPA_LISTA_ACOES, the autarchy's action added"},
        {"PRO2025.txt", "10", 357, 15, soma}, // ano1
        {"PRO2025.txt", "10", 372, 15, soma}, // ano2
        {"PRO2025.txt", "10", 387, 15, soma}, // ano3
        {"PRO2025.txt", "10", 402, 15, soma}, // ano4
        {"RSP0325.txt", "11", 120, 3,
         "RSP cancellation sequence: the cancellations of one date are counted across the whole file, so the "
         "third of 18 March (of another carried-over commitment) is 003; 2026 counts per commitment"},
        {"ORGAO.txt", "10", 54, 2,
         "balance ORGAO court type: an entity type without code takes the type of its unit in use, found "
         "through PPA_ACOES (the autarchy: 07; 2026 finds no unit: 00)"},
    };
    ComparaExecucoesInteiras(
        2025, [](const TContextoGeracao &ctx) { return std::make_unique<TDmArqs_2025>(ctx); },
        [](const TContextoGeracao &ctx) { return std::make_unique<TDmArqs_2026>(ctx); }, lista);
}

} // namespace
