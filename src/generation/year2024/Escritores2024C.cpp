// The 2024 monthly bank, fleet and accounting-entry writers that differ from 2025's: CTB, CVC, ECL and
// LNC. TRB and TFR are those of 2025.
#include "generation/year2024/Escritores2024C.h"

#include "generation/year2024/DmArqs_2024.h"
#include "generation/year2024/Escritores2024.h"

// Starts from the struct's defaults, not from OpcoesCTB2025(), so a change to the 2025 options
// does not reach 2024; OpcoesCTB2023() builds on this result and inherits changes made here.
TOpcoesCTB OpcoesCTB2024() {
    TOpcoesCTB o;
    o.SoContasAbertasAteOMes = false;
    o.IgnoraMovimentoVazioDoSaldo = false;
    o.InconsistenciaSoComValores = false;
    o.ContasAparadas = false;
    o.DescontoEmMaiusculasNasContas = true;
    o.DescontoEmMaiusculasNasFontes = true;
    o.DeducaoEmMaiusculasNasContas = true;
    return o;
}

TOpcoesECL OpcoesECL2024() {
    TOpcoesECL o;
    o.CentroDePlacaNaoNula = true;
    return o;
}

TOpcoesCVC OpcoesCVC2024() {
    TOpcoesCVC o;
    // The wider pattern also matches "compactador de mão", so unless the narrower one is tested
    // first a hand compactor is taken for a plain one.
    o.TestadaAntesDe.insert(QStringLiteral("%compactador de mão%"), QStringLiteral("%compactador%"));
    return o;
}

TOpcoesLNC OpcoesLNC2024() {
    TOpcoesLNC o;
    o.GrupoDaFonteComoTexto = true;
    return o;
}

// Must run after the 2025 writers are registered, as the constructor chain ensures, for these to
// replace them; the 2023 constructor later replaces CTB and LNC again.
void RegistraEscritores2024C(TDmArqs_2024 &g) {
    // The lambdas copy this pointer, since a reference to the local would dangle once the function
    // returns.
    TDmArqs_2024 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("CTB"),
                       [p](const QString &mes) { GeraMensalCTB(*p, mes, OpcoesCTB2024()); });
    g.RegistraEscritor(mensal, QStringLiteral("ECL"),
                       [p](const QString &mes) { GeraMensalECL(*p, mes, OpcoesECL2024()); });
    g.RegistraEscritor(mensal, QStringLiteral("CVC"),
                       [p](const QString &mes) { GeraMensalCVC(*p, mes, OpcoesCVC2024()); });
    g.RegistraEscritor(mensal, QStringLiteral("LNC"),
                       [p](const QString &mes) { GeraMensalLNC(*p, mes, OpcoesLNC2024()); });
}
