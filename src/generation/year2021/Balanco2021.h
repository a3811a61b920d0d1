#pragma once
// Registration of the 2021 balance writers: the 2022 ones with the 2021 differences; each replaces the
// 2020 writer of its code.
class TDmArqs_2021;

// ORGAO, REC, AFD, AFR, APB, APC, PFR (one writer with and without a file list), PFD, PPD, REP and BLP, and
// the monthly ORGAO.
void RegistraEscritores2021Balanco(TDmArqs_2021 &g);
