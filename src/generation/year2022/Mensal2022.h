#pragma once
// Registration of the 2022 monthly writers (first group) that differ from 2023; each replaces the 2023
// writer of its code.
class TDmArqs_2022;
struct TOpcoesAOC;
struct TOpcoesEmpenhos;

void RegistraEscritores2022Mensal(TDmArqs_2022 &g);
// The 2022 options of AOC and EMP, for the exercises built on 2022.
TOpcoesAOC OpcoesAOC2022();
TOpcoesEmpenhos OpcoesEmpenhos2022();
