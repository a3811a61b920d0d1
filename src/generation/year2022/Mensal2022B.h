#pragma once
// Registration of the 2022 monthly writers (second group) that differ from 2023; each replaces the 2023
// writer of its code.
class TDmArqs_2022;

void RegistraEscritores2022MensalB(TDmArqs_2022 &g);
