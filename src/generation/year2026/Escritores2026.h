#pragma once
// Registration of the 2026 writers built outside the generator class itself.
class TDmArqsBase;

// The planning writers (type "LOA": IDE, ORGAO, UOC, ISI, LPP, PRO, AMP, LDO, LOC, REC, DSP) and the
// payroll writer (type "FOLHA": EFP).
void RegistraEscritores2026Loa(TDmArqsBase &g);
