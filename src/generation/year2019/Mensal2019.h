#pragma once
// The 2019 monthly writers that differ from 2020.
class TDmArqs_2019;
struct TOpcoesEmpenhos;
struct TOpcoesRSP;

void RegistraEscritores2019Mensal(TDmArqs_2019 &g);
// The commitment and annulment file options of 2019 (EMP and ANL).
TOpcoesEmpenhos OpcoesEmpenhos2019();
// RSP of 2019: the 2020 rules, the initial value from the commitment of origin alone.
TOpcoesRSP OpcoesRSP2019();
