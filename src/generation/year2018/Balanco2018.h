#pragma once
// Registration of the 2018 balance writers that differ from 2019; each replaces the 2019 writer of its
// code.
class TDMArqs_2018;

// IDE, DES, AFD, APB, ROP, PFR, PPD, REP and DDA: the shared writers with the 2018 options.
void RegistraEscritores2018Balanco(TDMArqs_2018 &g);
