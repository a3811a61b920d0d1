#pragma once
// Registration of the 2022 balance writers that differ from 2023; each replaces the 2023 writer of its
// code.
class TDmArqs_2022;
struct TOpcoesDividaFundada;

// The consolidated debt of 2022: the register's movements of the year; `balanco` for BLP's and REP's
// liability groups, where every movement type counts.
TOpcoesDividaFundada OpcoesDivida2022(bool balanco);
struct TOpcoesBalancoAPB;
// The assets of 2022: only those of a patrimonial unit with its budget unit, the court codes of the
// sub-unit's entity, the "123210198" accounts of type "03".
TOpcoesBalancoAPB OpcoesBalancoAPB2022();

// REC, AFD, AFR, APB, PFR (with a file list and, apart, without one), PPD, BLP and REP: the shared
// writers with the 2022 options.
void RegistraEscritores2022Balanco(TDmArqs_2022 &g);
