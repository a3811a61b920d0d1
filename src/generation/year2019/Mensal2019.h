#pragma once
// The 2019 monthly writers that differ from 2020.
class TDmArqs_2019;
struct TOpcoesEmpenhos;
struct TOpcoesRSP;
struct TOpcoesEOC;
struct TOpcoesLQD;
struct TOpcoesALQ;
struct TOpcoesCVC;
struct TOpcoesAOC;

void RegistraEscritores2019Mensal(TDmArqs_2019 &g);
// The commitment and annulment file options of 2019 (EMP and ANL).
TOpcoesEmpenhos OpcoesEmpenhos2019();
// RSP of 2019: the 2020 rules, the initial value from the commitment of origin alone.
TOpcoesRSP OpcoesRSP2019();
// EOC of 2019: the 2020 file with the commitments of every registered contract, whatever its legal basis.
TOpcoesEOC OpcoesEOC2019();
// LQD and ALQ of 2019: a fiscal document of type "09" is of type "4"; ALQ reads the annulments as
// stored and dates a carried-over commitment's payroll annulment on the annulment.
TOpcoesLQD OpcoesLQD2019();
TOpcoesALQ OpcoesALQ2019();
// CVC of 2019: the 2020 file with the hand compactor tried before the compactor.
TOpcoesCVC OpcoesCVC2019();
// AOC of 2019: the 2020 file with the law numbers alone and the laws of every month with alterations.
TOpcoesAOC OpcoesAOC2019();
