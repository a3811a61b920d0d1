#pragma once
// Registers the 2021 monthly files from the budget units to the transfers over those of 2020: the 2022
// writers with the 2022 options and the points where 2021 differs.
class TDmArqs_2021;

void RegistraEscritores2021MensalB(TDmArqs_2021 &g);
