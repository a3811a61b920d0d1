#pragma once
// The 2019 monthly writers that differ from 2020.
class TDmArqs_2019;
struct TOpcoesEmpenhos;

void RegistraEscritores2019Mensal(TDmArqs_2019 &g);
// The commitment and annulment file options of 2019 (EMP and ANL).
TOpcoesEmpenhos OpcoesEmpenhos2019();
