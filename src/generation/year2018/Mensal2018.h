/*
 * Hooks the 2018 monthly writers into a generator; the option structs are only declared here, so
 * code calling these functions needs their full definitions.
 */
#pragma once
// The 2018 monthly writers that differ from 2019, and their options.
class TDMArqs_2018;
struct TOpcoesUOC;
struct TOpcoesREC;
struct TOpcoesAOC;
struct TOpcoesEmpenhos;
struct TOpcoesLQD;
struct TOpcoesALQ;
struct TOpcoesCON;
struct TOpcoesTransferencias;
struct TOpcoesLNC;
struct TOpcoesEXT;
struct TOpcoesRSP;
struct TOpcoesDFR;
struct TOpcoesCVC;
struct TOpcoesCTB;
struct TOpcoesPagamentos;

// The registered writers keep a pointer to g, so g must outlive them.
void RegistraEscritores2018Mensal(TDMArqs_2018 &g);

TOpcoesUOC OpcoesUOC2018();
TOpcoesREC OpcoesARE2018();
TOpcoesAOC OpcoesAOC2018();
TOpcoesEmpenhos OpcoesEmpenhos2018();
TOpcoesLQD OpcoesLQD2018();
TOpcoesALQ OpcoesALQ2018();
TOpcoesCON OpcoesCON2018();
TOpcoesTransferencias OpcoesTransferencias2018();
TOpcoesLNC OpcoesLNC2018();
TOpcoesCTB OpcoesCTB2018();
TOpcoesCVC OpcoesCVC2018();
TOpcoesDFR OpcoesDFR2018();
TOpcoesRSP OpcoesRSP2018();
TOpcoesEXT OpcoesEXT2018();
// Built on OpcoesEXT2018, so a change there reaches AEX too.
TOpcoesEXT OpcoesAEX2018();
TOpcoesPagamentos OpcoesPagamentos2018();
