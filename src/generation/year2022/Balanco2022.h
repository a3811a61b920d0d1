#pragma once
// Registration of the 2022 balance writers that differ from 2023; each replaces the 2023 writer of its
// code.
class TDmArqs_2022;

// REC, AFD, AFR, APB, PFR (with a file list and, apart, without one), PPD, BLP and REP: the shared
// writers with the 2022 options.
void RegistraEscritores2022Balanco(TDmArqs_2022 &g);
