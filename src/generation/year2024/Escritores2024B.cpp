// The 2024 planning and small monthly writers that differ from 2025: the fiscal targets of LDO under
// their 2024 codes and its revenue schedule from the forecast, the chart of accounts sent in any month a
// manager takes office, and the detail groups of DFR reported only in the first month in which they move.
#include "generation/year2024/DmArqs_2024.h"
#include "generation/year2024/Escritores2024.h"
#include "generation/year2024/Escritores2024C.h"

#include "generation/writers/LoaComum.h"
#include "generation/writers/MensalComum.h"
#include "generation/writers/MensalContabil.h"
#include "generation/year2025/Escritores2025.h"

TOpcoesLoa OpcoesLoa2024() {
    TOpcoesLoa o = OpcoesLoa2025();
    o.CodigosMetas = {1, 3, 9, 15, 14};
    o.CronogramaDaPrevisao = true;
    // AMP: the action rows grouped by the sphere as the record writes it
    o.EsferaMapeadaNaConsultaAMP = true;
    return o;
}

TOpcoesPCT OpcoesPCT2024() {
    TOpcoesPCT o;
    o.SoOrdenadorDespesa = true;
    o.EmQualquerMes = true;
    return o;
}

TOpcoesDFR OpcoesDFR2024() {
    TOpcoesDFR o;
    o.ReenviaNaoConfirmado = false;
    return o;
}

void RegistraEscritores2024B(TDmArqs_2024 &g) {
    RegistraEscritoresLoa(g, OpcoesLoa2024());
    TDmArqs_2024 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("PCT"),
                       [p](const QString &mes) { GeraMensalPCT(*p, mes, OpcoesPCT2024()); });
    g.RegistraEscritor(mensal, QStringLiteral("DFR"),
                       [p](const QString &mes) { GeraMensalDFR(*p, mes, OpcoesDFR2024()); });
}
