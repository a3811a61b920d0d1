#pragma once
// Registration of the 2022 monthly writers (second group) that differ from 2023; each replaces the 2023
// writer of its code.
class TDmArqs_2022;
struct TOpcoesCVC;
struct TOpcoesECL;

void RegistraEscritores2022MensalB(TDmArqs_2022 &g);
// The 2022 options of CVC, for the exercises built on 2022.
TOpcoesCVC OpcoesCVC2022();
// The 2022 options of ECL (the stock month by month, no cost centre named), for the exercises built on
// 2022.
TOpcoesECL OpcoesECL2022();
