#pragma once
// Registration of the 2025 writers that differ from 2026; each replaces the 2026 writer of its code.
class TDmArqs_2025;
struct TOpcoesLoa;
struct TOpcoesCTB;
struct TOpcoesDFR;
struct TOpcoesEXT;
struct TOpcoesAOC;
struct TOpcoesEmpenhos;
struct TOpcoesREC;

// Planning (type "LOA") writers of 2025.
void RegistraEscritores2025Loa(TDmArqs_2025 &g);
// The options of the 2025 planning writers (the years before keep most of them).
TOpcoesLoa OpcoesLoa2025();
// Monthly (type "MENSAL") and payroll (type "FOLHA") writers of 2025.
void RegistraEscritores2025Mensal(TDmArqs_2025 &g);
// Balance (type "BALANÇO") writers of 2025.
void RegistraEscritores2025Balanco(TDmArqs_2025 &g);
// Monthly writers of 2025 from the extra-budgetary files to the accounting entries (EXT ... LNC).
void RegistraEscritores2025MensalB(TDmArqs_2025 &g);
// CTB of 2025: a discount told by its document in capitals in "10" and "11"; January's registered opening
// balance and the balances of "90"/"91" of every detail of the court account (or body and unit), of any
// entity.
TOpcoesCTB OpcoesCTB2025();
// DFR of 2025: a group whose court flag is blank is not yet confirmed, as one of 'N' or none.
TOpcoesDFR OpcoesDFR2025();
// AOC of 2025 (and 2024): a line of no dotation with a blank credit kind is ordinary for an alteration's
// type; a supplementary credit's and a reallocation law ("90", "92") is one record per law, date and
// authorised value; the credit laws ("90", "91"), the decrees' credit kind ("94") and the new-source test
// ("16") read the lines' credit kinds as stored (the alterations' types in any letter case).
TOpcoesAOC OpcoesAOC2025();
// REC of 2025 (and 2024): the details' organ and unit read as numbers, the unit check leaving out a line
// without flag, the changes and collections of every entity of the court organ (the accounts the chosen
// entity's), a deduction only with its own code in the revenue table.
TOpcoesREC OpcoesREC2025();
// EMP of 2025 (and 2024): the commitment's own legal basis only when it is filled.
TOpcoesEmpenhos OpcoesEmpenhos2025();
// EXT and AEX of 2025 (and AEX of 2024 and 2023): the account register of a detail by its account code,
// an annulled receipt found by its detail alone, every extra-budgetary flag read in any letter case.
TOpcoesEXT OpcoesEXT2025();
