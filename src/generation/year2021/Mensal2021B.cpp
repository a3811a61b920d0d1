// The 2021 monthly files from UOC to TRB are those of 2022 (UOC, ANL and LQD as 2020 inherits them)
// but for:
// - AOC reports as a multi-year-plan law ("93") the budget law too;
// - COB writes each work once, when a contract on it was signed in the month or a commitment of the
//   month names it, under the work's own unit;
// - EMP is 2022's (with its payroll id and contract id), and so is ANL (its contract records as 2022's);
// - EOC finds a commitment's work by its number;
// - ALQ reads the annulments' documents as stored (nothing is copied into the database);
// - AEX writes one "10" per annulment movement, each but a retention's followed by its own "11" and
//   "12", under the entity's organ and the sheet's unit;
// - CON is the trailer alone.
// The bank accounts of AEX are computed by the court rules of 2020, which 2021 keeps.
#include "generation/year2021/Mensal2021B.h"

#include "generation/writers/MensalComum.h"
#include "generation/year2020/ContasTCE2020.h"
#include "generation/year2021/DmArqs_2021.h"
#include "generation/year2022/Mensal2022.h"

namespace {

TOpcoesAOC OpcoesAOC2021() {
    TOpcoesAOC o = OpcoesAOC2022();
    o.PpaSemLeiOrcamento = false;
    return o;
}

TOpcoesCOB OpcoesCOB2021() {
    TOpcoesCOB o;
    o.ContratoOuEmpenhoDoMes = true;
    return o;
}

TOpcoesEOC OpcoesEOC2021() {
    TOpcoesEOC o;
    o.ObraPeloNumero = true;
    return o;
}

TOpcoesALQ OpcoesALQ2021() {
    TOpcoesALQ o;
    o.CopiaDocumentos = false;
    return o;
}

TOpcoesEXT OpcoesAEX2021() {
    TOpcoesEXT o = OpcoesEXT2022();
    o.CodigosCalculados = RegrasContasTCE2020();
    o.AnulacoesPorMovimento = true;
    return o;
}

} // namespace

void RegistraEscritores2021MensalB(TDmArqs_2021 &g) {
    TDmArqs_2021 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("AOC"),
                       [p](const QString &mes) { GeraMensalAOC(*p, mes, OpcoesAOC2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("COB"),
                       [p](const QString &mes) { GeraMensalCOB(*p, mes, OpcoesCOB2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("EMP"), [p](const QString &mes) {
        GeraMensalEMP(*p, mes, VerificadorGrupoVinculo(*p), OpcoesEmpenhos2022());
    });
    g.RegistraEscritor(mensal, QStringLiteral("ANL"),
                       [p](const QString &mes) { GeraMensalANL(*p, mes, OpcoesEmpenhos2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("EOC"),
                       [p](const QString &mes) { GeraMensalEOC(*p, mes, OpcoesEOC2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("ALQ"),
                       [p](const QString &mes) { GeraMensalALQ(*p, mes, OpcoesALQ2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("AEX"),
                       [p](const QString &mes) { GeraMensalAEX(*p, mes, OpcoesAEX2021()); });
    g.RegistraEscritor(mensal, QStringLiteral("CON"), [p](const QString &mes) { GeraMensalCON(*p, mes); });
}
