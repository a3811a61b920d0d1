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
struct TOpcoesBalancoPFR;
// The payables of 2022, of a run with a file list (`lista`) or without one: the sheets and creditors
// found by their codes, a carried-over commitment counted whatever its remainder year and its unit
// (an unregistered one written as "00", unreported). With a list: the ignore choice leaving the trailer alone, the cancellations of "3211" sheets under the number
// cancelled, the end balances the amounts payable by sheet kind and date, ties in the creditor's
// order. Without one: the unit's code cut to two characters, the end balances by part, a creditor
// missing from the register written blank.
TOpcoesBalancoPFR OpcoesBalancoPFR2022(bool lista);

// REC, AFD, AFR, APB, PFR (with a file list and, apart, without one), PPD, BLP and REP: the shared
// writers with the 2022 options.
void RegistraEscritores2022Balanco(TDmArqs_2022 &g);
