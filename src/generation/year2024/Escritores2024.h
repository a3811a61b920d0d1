#pragma once
// Registration of the 2024 writers that differ from 2025; each replaces the 2025 writer of its code.
class TDmArqs_2024;
struct TOpcoesLoa;
struct TOpcoesEmpenhos;
struct TOpcoesPagamentos;
struct TOpcoesAOC;

// Balance (type "BALANÇO") writers and the monthly files from IDE to CON of 2024.
void RegistraEscritores2024(TDmArqs_2024 &g);
// Planning (type "LOA"), payroll (type "FOLHA") and the small monthly files of 2024.
void RegistraEscritores2024B(TDmArqs_2024 &g);
// The monthly bank, transfer, fleet and accounting-entry files (CTB, TRB, TFR, CVC, ECL, LNC) of 2024.
void RegistraEscritores2024C(TDmArqs_2024 &g);

// The planning files of 2024 are those of 2025 but for LDO: the LDO_META codes of the fiscal targets,
// and the revenue schedule taken from the revenue forecast.
TOpcoesLoa OpcoesLoa2024();

// AOC of 2024: 2025's but that it knows no reallocation decree of movement 'R'.
TOpcoesAOC OpcoesAOC2024();

// The commitments of 2024 (EMP, ANL): advances without a modality of their own, linked to their
// contracts, the legal-basis texts of the older procurement law alone.
TOpcoesEmpenhos OpcoesEmpenhos2024();
// The payments of 2024 (OPS, AOP): a carried-over commitment's unit by its old code alone, the details
// always filtered on the unit, an extra-budget annulment's lines of its own commitment type, an
// annulled document tied to every paid line of its instalment on the same account.
TOpcoesPagamentos OpcoesPagamentos2024();
