#pragma once
// Registration of the 2023 monthly writers that differ from 2024; each replaces the 2024 writer of its
// code.
class TDmArqs_2023;
struct TOpcoesCTB;
struct TOpcoesLNC;
struct TOpcoesDFR;

// ORGAO, REC, UOC, AOC, RSP, DFR, DIC, EMP, PCT, CTB, EXT, AEX, LNC, OPS and AOP under the rules of 2023
// (the other monthly files are those 2023 inherits).
void RegistraEscritores2023Mensal(TDmArqs_2023 &g);

// The options of the 2023 CTB and LNC, for the years built on 2023.
TOpcoesCTB OpcoesCTB2023();
TOpcoesLNC OpcoesLNC2023();
// The 2023 DFR: the groups first moved by the entity's own bank accounts with an amount, by their codes.
TOpcoesDFR OpcoesDFR2023();
