#pragma once
// Registration of the 2023 balance writers that differ from 2024; each replaces the 2024 writer of its
// code.
class TDmArqs_2023;

// APB: the 2024 asset query (sub-unit and patrimonial unit required) with the asset type "03" of the
// accounts starting "123210198". DES, which takes the execution of its elements and sources by the
// commitments' key to their allocation, is the one 2023 inherits.
void RegistraEscritores2023Balanco(TDmArqs_2023 &g);
