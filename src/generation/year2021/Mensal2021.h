#pragma once
// The 2021 monthly writers that differ from 2020: CVC, DIC, TFR and LNC.
class TDmArqs_2021;
struct TOpcoesLNC;

void RegistraEscritores2021Mensal(TDmArqs_2021 &g);
// LNC of 2021: the 2021 court codes, and no financial indicator on the 2371 accounts.
TOpcoesLNC OpcoesLNC2021();
