#pragma once
// The 2018 monthly writers that differ from 2019.
class TDMArqs_2018;

void RegistraEscritores2018Mensal(TDMArqs_2018 &g);
