#pragma once
class TDmArqs_2020;
struct TOpcoesTransferencias;
struct TOpcoesLNC;
struct TOpcoesREC;
struct TOpcoesEXT;
struct TOpcoesPagamentos;
struct TOpcoesCTB;
// Registers the 2020 bank-account files over those of 2022.
void RegistraEscritores2020MensalB(TDmArqs_2020 &g);
// The 2020 options of TRB/TFR and of LNC, the base of the exercises built on 2020.
TOpcoesTransferencias OpcoesTransferencias2020();
TOpcoesLNC OpcoesLNC2020();
// The 2020 options of REC and ARE, the base of the exercises built on 2020.
TOpcoesREC OpcoesREC2020();
// The 2020 options of EXT and AEX (the receipts of one entry, account and source summed; the 2020 codes).
TOpcoesEXT OpcoesEXT2020();
// The 2020 options of OPS and AOP (no payroll field, PIX or checks; the 2020 codes), and those of AOP.
TOpcoesPagamentos OpcoesPagamentos2020();
TOpcoesPagamentos OpcoesAOP2020();
// The 2020 options of CTB (the court codes computed by the 2020 rules), the base of 2019 and 2018.
TOpcoesCTB OpcoesCTB2020();
