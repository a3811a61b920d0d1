#pragma once
// Registration of the 2019 balance writers that differ from 2020; each replaces the 2020 writer of its
// code.
class TDmArqs_2019;

// REC, DES, AFD, APB, REP and BLP: the shared writers with the 2019 options (REP and BLP with the amounts of
// 13 characters, BLP's industrial assets on the "1232101" accounts).
void RegistraEscritores2019Balanco(TDmArqs_2019 &g);
