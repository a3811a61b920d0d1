#pragma once
class TDmArqs_2020;
// Registers the 2020 bank-account files over those of 2022.
void RegistraEscritores2020MensalB(TDmArqs_2020 &g);
