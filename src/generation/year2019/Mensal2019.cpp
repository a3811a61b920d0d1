// The 2019 monthly writers that differ from 2020:
// - EMP and ANL link a commitment to its own contract only, also one whose legal basis reads "not
//   applicable", with the contract's own unit and year;
// - EMP takes the modality and the direct-procurement tests from the commitment's procurement text,
//   reads an auction and a trading session only from the words as written (with or without their
//   tilde), takes the commitment's own legal basis whenever it is not null (an empty one too), logs a
//   dispensation or non-competitive procurement without legal basis, and names a contract without unit
//   by its code;
// - RSP takes the initial value from the commitment of origin alone: a record without origin key has
//   none (2020 falls back on the record's own rows);
// - ANL takes the annulment's own contract whatever its legal basis, and EOC the commitments of any
//   registered contract (2020: not those whose legal basis is missing or reads "not applicable");
// - LQD and ALQ give a fiscal document of type "09" the type "4" of any other (2020: "5"); ALQ dates
//   the payroll document of a carried-over commitment's annulment on the annulment (2020: on the
//   annulled settlement) and types that annulment "2" only when both years are known and differ.
// - AOC writes the law numbers of records "90" to "93" without their year and reports the laws in
//   every month with their alterations (2020: in the first), sums an alteration's balances over the
//   lines of its category, group and modality (2020: of its element), and its laws and decrees read the
//   lines' credit kinds and budgetary flag as stored, and types a reallocation by its sign alone
//   ("13", "14"), whatever its decree's movement (2020: a transposition "15" or "09"); an alteration
//   whose decree is not registered has its records "11" and "12" too (2020: in the balances alone);
//   the reallocation law is the authorising row marked 'S' as stored (2020: in any letter case);
//   the laws and decrees are told by their decrees' alterations on lines of the register alone (2020:
//   also on a line without a row);
// - CVC tries the hand compactor before the compactor (2020: after).
// OPS, AOP and AEX read as in 2020, and so do the other monthly writers.
#include "generation/year2019/Mensal2019.h"

#include "generation/writers/MensalComum.h"
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/Mensal2020.h"

TOpcoesEmpenhos OpcoesEmpenhos2019() {
    TOpcoesEmpenhos o = OpcoesEmpenhos2020();
    o.SoContratoDoEmpenho = true;
    o.ModalidadeDoEmpenho = true;
    o.LeilaoPregaoPorExtenso = true;
    o.AvisoPeloNumeroDoContrato = false;
    o.ExigeFundamentoLegal = true;
    o.IncisoPeloNumeralInteiro = true;
    // a direct procurement's own legal basis counts whenever it is not null: an empty or blank one is
    // no basis (M.EMP.0003), not the procurement's inciso
    o.FundamentoDoEmpenhoSoPreenchido = false;
    return o;
}

TOpcoesEOC OpcoesEOC2019() {
    TOpcoesEOC o = OpcoesEOC2020();
    o.ContratosDeQualquerFundamento = true;
    return o;
}

TOpcoesAOC OpcoesAOC2019() {
    TOpcoesAOC o = OpcoesAOC2020();
    // the reallocation laws are the authorising rows marked 'S' as stored alone
    o.RemanejamentoAdicionais.clear();
    o.MarcaDeRemanejamentoComoGravada = true;
    // a month of reallocations by the entries under a registered decree
    o.MesDeRemanejamentoPorQualquerLancamento = false;
    o.LeisEmCadaMes = true;
    // every alteration of a budgetary line has its records, its decree registered or not; the laws
    // and decrees are told by the alterations of their decrees on any line, a decree's credit kind by
    // those of any month, and the budget law is a plan law too (the 2020 defaults)
    o.RegistrosSemDecreto = true;
    // ... but a decree's alteration counts for the laws and decrees only on a line of the register
    o.AtosSoDeLinhasRegistradas = true;
    // a line of no dotation is ordinary only by its credit kind "OR" (none gives no type); the laws and
    // decrees read the credit kinds and the budgetary flag as stored
    o.SemCreditoSoNoTipo = true;
    o.TipoSemCreditoOrdinario = false;
    o.AtosComoGravados = true;
    // the balances and the new sources by category, group and modality; a new source brought in by an
    // alteration of any kind, whether or not the element has another source
    o.SaldosPelaModalidade = true;
    o.NovaFonteDeQualquerAlteracao = true;
    // a reallocation is typed by its sign whatever its decree's movement
    o.TransposicaoPeloMovimento = false;
    return o;
}

TOpcoesCVC OpcoesCVC2019() {
    TOpcoesCVC o = OpcoesCVC2020();
    o.TestadaAntesDe.insert(QStringLiteral("%compactador de mão%"), QStringLiteral("%compactador%"));
    return o;
}

TOpcoesLQD OpcoesLQD2019() {
    TOpcoesLQD o;
    o.DocumentoFiscal09ComoOutros = true;
    // the source of "11" with the group, code and binding group as stored
    o.FonteComoGravada = true;
    return o;
}

TOpcoesALQ OpcoesALQ2019() {
    TOpcoesALQ o = OpcoesALQ2020();
    o.DocumentoFiscal09ComoOutros = true;
    o.FolhaDeRestoNaDataDaAnulacao = true;
    o.TipoRestoSoComAnosConhecidos = true;
    return o;
}

TOpcoesRSP OpcoesRSP2019() {
    TOpcoesRSP o = OpcoesRSP2020();
    o.OriginalSoDaOrigem = true;
    return o;
}

void RegistraEscritores2019Mensal(TDmArqs_2019 &g) {
    TDmArqs_2019 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("EMP"), [p](const QString &mes) {
        GeraMensalEMP(*p, mes, VerificadorGrupoVinculo(*p), OpcoesEmpenhos2019());
    });
    g.RegistraEscritor(mensal, QStringLiteral("ANL"),
                       [p](const QString &mes) { GeraMensalANL(*p, mes, OpcoesEmpenhos2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("EOC"),
                       [p](const QString &mes) { GeraMensalEOC(*p, mes, OpcoesEOC2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("LQD"),
                       [p](const QString &mes) { GeraMensalLQD(*p, mes, OpcoesLQD2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("ALQ"),
                       [p](const QString &mes) { GeraMensalALQ(*p, mes, OpcoesALQ2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("RSP"),
                       [p](const QString &mes) { GeraMensalRSP(*p, mes, OpcoesRSP2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("AOC"),
                       [p](const QString &mes) { GeraMensalAOC(*p, mes, OpcoesAOC2019()); });
    g.RegistraEscritor(mensal, QStringLiteral("CVC"),
                       [p](const QString &mes) { GeraMensalCVC(*p, mes, OpcoesCVC2019()); });
}
