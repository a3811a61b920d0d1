#pragma once
// Registration of the 2022 monthly writers (first group) that differ from 2023; each replaces the 2023
// writer of its code.
class TDmArqs_2022;
struct TOpcoesAOC;
struct TOpcoesEmpenhos;
struct TOpcoesEXT;
struct TOpcoesEOC;
struct TOpcoesREC;
struct TOpcoesPagamentos;
struct TOpcoesRSP;

void RegistraEscritores2022Mensal(TDmArqs_2022 &g);
// The 2022 options of REC, AOC, EMP, OPS/AOP, EXT and RSP, for the exercises built on 2022.
TOpcoesREC OpcoesREC2022();
TOpcoesPagamentos OpcoesPagamentos2022();
TOpcoesRSP OpcoesRSP2022();
TOpcoesAOC OpcoesAOC2022();
TOpcoesEmpenhos OpcoesEmpenhos2022();
TOpcoesEXT OpcoesEXT2022();
TOpcoesEOC OpcoesEOC2022();
