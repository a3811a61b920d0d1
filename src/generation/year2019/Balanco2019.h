#pragma once
// Registration of the 2019 balance writers that differ from 2020; each replaces the 2020 writer of its
// code.
class TDmArqs_2019;
struct TOpcoesBalancoDES;
struct TOpcoesBalancoAFD;
struct TOpcoesBalancoAPB;
struct TOpcoesBalancoBLP;
struct TOpcoesBalancoPFD;

// REC, DES, AFD, APB, PFD, REP and BLP: the shared writers with the 2019 options (REP and BLP with the amounts of
// 13 characters, BLP's industrial assets on the "1232101" accounts).
void RegistraEscritores2019Balanco(TDmArqs_2019 &g);

// The 2019 options of DES, AFD, APB, PFD and BLP, for the exercises built on 2019.
TOpcoesBalancoDES OpcoesBalancoDES2019();
TOpcoesBalancoAFD OpcoesBalancoAFD2019();
TOpcoesBalancoAPB OpcoesBalancoAPB2019();
TOpcoesBalancoPFD OpcoesBalancoPFD2019();
TOpcoesBalancoBLP OpcoesBalancoBLP2019();
