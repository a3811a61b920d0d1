#pragma once
// Registration of the 2026 writers built outside the generator class itself.
class TDmArqsBase;
class TDmArqsEscritores;

// The planning writers (type "LOA": IDE, ORGAO, UOC, ISI, LPP, PRO, AMP, LDO, LOC, REC, DSP) and the
// payroll writer (type "FOLHA": EFP).
void RegistraEscritores2026Loa(TDmArqsBase &g);
// The monthly writers (type "MENSAL") built so far: IDE, ORGAO, ISI, UOC, AOC, COB, EMP, ANL, EOC, LQD,
// ALQ, RSP, CON, REC, ARE, EXT, AEX, CTB, TRB, TFR, DFR, DIC, DCL, PAR, AAL, PCT, LNC and the
// procurement files.
void RegistraEscritores2026Mensal(TDmArqsEscritores &g);
// The balance writers (type "BALANÇO") built so far: IDE, ORGAO, ISI, REC, DES, AFD, AFR, APB, ROP.
void RegistraEscritores2026Balanco(TDmArqsEscritores &g);
