// The 2020 monthly writers that differ from 2022:
// - ORGAO names the missing manager as "Gestor do Orgão", takes a manager with a day of the month in
//   office, and writes "00" for an entity of an unmapped type;
// - AOC reports a reallocation law in a month with an entry of kind 8 or 9 under any decree, registered
//   or not (2022: 9 alone, of a registered decree), a law of
//   supplementary or special credits in every month of its alterations, a plan law that is the budget
//   law too, a decree's credit kind by its alterations of any month; a line of no dotation and no credit
//   kind is not ordinary, and a line of no dotation brings a new source in by any alteration; a
//   decree's credit kind reads the lines' credit kinds as stored, a plan law's decree is the decree's key,
//   the balances of "11" and "12" take every line of the element, budgetary or not, and the source of
//   "12" is the line's group and code as stored;
// - EMP has no payroll send id and no contract id (the responsible person's name takes their place),
//   reads the procurement's inciso by its whole numeral, an auction and a trading session only by their
//   words, and a direct procurement's own legal basis whenever it is not null;
// - EOC writes the commitments tied to a contract too, each contract as a record "12", and finds a
//   commitment's work by its number;
// - EMP and ANL link a commitment to its own contract alone, when the contract's legal basis is stored
//   and applies, with the contract's unit and year; ANL takes the annulment's own contract; EMP logs a
//   dispensation or non-competitive procurement without legal basis, and names a contract without
//   unit by the number its record "13" writes;
// - COB takes the works with a contract signed or a commitment issued in the month, each once with its
//   own unit, and finds their inspectors by the work's number;
// - RSP writes one record per commitment of origin and counts the payments of commitments whose old
//   unit is registered;
// - ALQ reads the annulments' documents as stored (no copy from the annulled settlements), writes an
//   annulment whose creditor is not registered, and gives a carried-over annulment whose annulled
//   settlement is missing TipoLiquidacao "1";
// - CON is the whole file of contracts with their works, extensions, value changes and cancellations
//   (a contract without its organ's or unit's court code has its details looked for under "00");
// - CVC takes the highest readings of the previous month and of the month, and knows no odometer turn;
// - DIC sums the movements of kinds 2, 11 and 12 as the month's update;
// - DFR takes a group for new while no movement with an amount precedes the month, of whatever year;
// - PCT sends the chart every January, under every unit type, whether or not a manager took office.
// The other monthly writers are 2022's.
#include "generation/year2020/Mensal2020.h"

#include "generation/writers/MensalComum.h"
#include "generation/writers/MensalContabil.h"
#include "generation/year2020/DmArqs_2020.h"
#include "generation/year2022/Mensal2022.h"
#include "generation/year2022/Mensal2022B.h"
#include "generation/year2023/Mensal2023.h"

namespace {

// COB: the works with a contract signed or a commitment of the month, their inspectors by number
TOpcoesCOB OpcoesCOB2020() {
    TOpcoesCOB o;
    o.ContratoOuEmpenhoDoMes = true;
    o.FiscalPeloNumero = true;
    return o;
}

// PCT: every January, whoever took office
TOpcoesPCT OpcoesPCT2020() {
    TOpcoesPCT o;
    o.EmQualquerMes = false;
    o.SoComGestorNoMes = false;
    return o;
}

} // namespace

TOpcoesMensalORGAO OpcoesORGAO2020() {
    TOpcoesMensalORGAO o;
    o.AcoesPlano = TAcoesPlano::PpaAcoes;
    o.ProblemaSemGestor = QStringLiteral("Campo \"Gestor do Orgão\" não foi informado");
    o.MandatoComDiaNoMes = true;
    o.TipoSemMapaPelaUnidade = false;
    o.SemEntidadesExtintas = false;
    return o;
}

TOpcoesEOC OpcoesEOC2020() {
    TOpcoesEOC o;
    o.ComContratos = true;
    o.ObraPeloNumero = true;
    return o;
}

TOpcoesALQ OpcoesALQ2020() {
    TOpcoesALQ o;
    o.CopiaDocumentos = false;
    // the source record "11" with the group, code and binding group as stored
    o.FonteComoGravada = true;
    return o;
}

// RSP: one record per commitment of origin, payments counted only where the old unit is registered
TOpcoesRSP OpcoesRSP2020() {
    TOpcoesRSP o;
    o.UnidadePelosUltimosDigitos = true;
    o.AgrupaPelaOrigem = true;
    o.PagosSoComUnidadeAnterior = true;
    return o;
}

TOpcoesAOC OpcoesAOC2020() {
    TOpcoesAOC o = OpcoesAOC2022();
    // the law number of "90" to "93" is the law's number alone
    o.LeiSemAno = true;
    o.IERemanejamento = {8, 9};
    // a month of reallocations by any of its entries, whatever its decree
    o.MesDeRemanejamentoPorQualquerLancamento = true;
    o.LeisDeCreditoEmCadaMes = true;
    o.PpaSemLeiOrcamento = false;
    o.TipoSemCreditoOrdinario = false;
    o.NovaFonteDeQualquerAlteracao = true;
    // every alteration of a budgetary line, its flag 'N' in any letter case, has its records
    o.AlteracoesDeExtraComoGravado = false;
    // the source of "12" as the line's group and code stored, joined (869 kept)
    o.FonteComoGravada = true;
    return o;
}

TOpcoesCVC OpcoesCVC2020() {
    TOpcoesCVC o = OpcoesCVC2022();
    o.LeituraMaisAlta = true;
    o.SemViradaHodometro = true;
    return o;
}

namespace {

// DFR: a group is new in the month (of the exercise) while no movement with an amount on the entity's
// own accounts precedes the month, whatever its year
TOpcoesDFR OpcoesDFR2020() {
    TOpcoesDFR o = OpcoesDFR2023();
    o.AnteriorSoDoExercicio = false;
    o.MovimentoPeloMes = false;
    return o;
}

} // namespace

TOpcoesDIC OpcoesDIC2020() {
    TOpcoesDIC o;
    o.TiposAtualizacao = {2, 11, 12};
    return o;
}

TOpcoesEmpenhos OpcoesEmpenhos2020() {
    TOpcoesEmpenhos o = OpcoesEmpenhos2022();
    o.SemFolhaNemColare = true;
    o.ExigeFundamentoLegal = true;
    o.ContratoComFundamento = true;
    o.AvisoPeloNumeroDoContrato = true;
    // an auction and a trading session only by their words, with or without the tilde
    o.LeilaoPregaoPorExtenso = true;
    // a direct procurement's own legal basis counts whenever it is not null: an empty or blank one is no
    // basis (M.EMP.0003), not the procurement's inciso
    o.FundamentoDoEmpenhoSoPreenchido = false;
    return o;
}

void RegistraEscritores2020Mensal(TDmArqs_2020 &g) {
    TDmArqs_2020 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("ORGAO"),
                       [p](const QString &mes) { GeraMensalORGAO(*p, mes, OpcoesORGAO2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("AOC"),
                       [p](const QString &mes) { GeraMensalAOC(*p, mes, OpcoesAOC2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("EMP"), [p](const QString &mes) {
        GeraMensalEMP(*p, mes, VerificadorGrupoVinculo(*p), OpcoesEmpenhos2020());
    });
    g.RegistraEscritor(mensal, QStringLiteral("ANL"),
                       [p](const QString &mes) { GeraMensalANL(*p, mes, OpcoesEmpenhos2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("COB"),
                       [p](const QString &mes) { GeraMensalCOB(*p, mes, OpcoesCOB2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("RSP"),
                       [p](const QString &mes) { GeraMensalRSP(*p, mes, OpcoesRSP2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("PCT"),
                       [p](const QString &mes) { GeraMensalPCT(*p, mes, OpcoesPCT2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("EOC"),
                       [p](const QString &mes) { GeraMensalEOC(*p, mes, OpcoesEOC2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("ALQ"),
                       [p](const QString &mes) { GeraMensalALQ(*p, mes, OpcoesALQ2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("CON"),
                       [p](const QString &mes) { GeraMensalCON2020(*p, mes); });
    g.RegistraEscritor(mensal, QStringLiteral("CVC"),
                       [p](const QString &mes) { GeraMensalCVC(*p, mes, OpcoesCVC2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("DIC"),
                       [p](const QString &mes) { GeraMensalDIC(*p, mes, OpcoesDIC2020()); });
    g.RegistraEscritor(mensal, QStringLiteral("DFR"),
                       [p](const QString &mes) { GeraMensalDFR(*p, mes, OpcoesDFR2020()); });
}
