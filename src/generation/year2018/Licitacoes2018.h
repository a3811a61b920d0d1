#pragma once
// The 2018 procurement files with records (later exercises write them as the trailer alone).
class TDMArqs_2018;

void RegistraEscritores2018Licitacoes(TDMArqs_2018 &g);
