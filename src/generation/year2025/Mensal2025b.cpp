// The 2025 monthly writers, from the extra-budgetary files to the accounting entries, whose rules
// differ from 2026 (EXT, AEX, RSP, CTB, DFR); the others of that stretch (OPS, AOP, CON, TRB, TFR, ECL, DIC,
// DCL, PAR, AAL, LNC) are the 2026 writers as they stand. So is CVC: the mini loader is matched by its
// right name, "mini-carregadeira" (a misspelt pattern would match no vehicle and send it to 03/06).
#include "generation/year2025/DmArqs_2025.h"
#include "generation/year2025/Escritores2025.h"
#include "generation/writers/MensalComum.h"

namespace {

// RSP of 2025: one count of the cancellations of a date for the whole file; the unit of the allocation
// of origin is the last two digits of its court code.
TOpcoesRSP OpcoesRSP2025() {
    TOpcoesRSP o;
    o.NumeracaoContinua = true;
    o.UnidadePelosUltimosDigitos = true;
    return o;
}

} // namespace

// EXT and AEX of 2025: the account register of a movement's bank-account detail is the one of the
// detail's account code; an annulled receipt is found by its detail alone, whatever its own account code;
// an expense line is extra-budgetary by its flag in any letter case, as a revenue line is.
TOpcoesEXT OpcoesEXT2025() {
    TOpcoesEXT o;
    o.RegistroPelaConta = true;
    o.RegistroDaContaDoLancamento = false;
    o.ExtraDaDespesaEmQualquerCaixa = true;
    return o;
}

TOpcoesCTB OpcoesCTB2025() {
    TOpcoesCTB o;
    o.DescontoEmMaiusculasNasContas = true;
    o.DescontoEmMaiusculasNasFontes = true;
    o.DeducaoEmMaiusculasNasContas = true;
    return o;
}

TOpcoesDFR OpcoesDFR2025() {
    TOpcoesDFR o;
    o.NaoConfirmadoEmBranco = true;
    return o;
}

void RegistraEscritores2025MensalB(TDmArqs_2025 &g) {
    TDmArqs_2025 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("EXT"),
                       [p](const QString &mes) { GeraMensalEXT(*p, mes, OpcoesEXT2025()); });
    g.RegistraEscritor(mensal, QStringLiteral("AEX"),
                       [p](const QString &mes) { GeraMensalAEX(*p, mes, OpcoesEXT2025()); });
    g.RegistraEscritor(mensal, QStringLiteral("RSP"),
                       [p](const QString &mes) { GeraMensalRSP(*p, mes, OpcoesRSP2025()); });
    g.RegistraEscritor(mensal, QStringLiteral("DFR"),
                       [p](const QString &mes) { GeraMensalDFR(*p, mes, OpcoesDFR2025()); });
    g.RegistraEscritor(mensal, QStringLiteral("CTB"),
                       [p](const QString &mes) { GeraMensalCTB(*p, mes, OpcoesCTB2025()); });
}
