// The 2018 monthly writers that differ from 2019:
// - UOC also writes the former units of the commitments on remainder lines;
// - ARE heads an annulled deduction by the first 11 characters of its court or origin code, and its source
//   records "12" write the check digit as a number;
// - AOC writes no ".DOC" companions, types the entries of kinds 8 and 9 as "13"/"14", writes a line's
//   element as "00", takes its budgetary flag and its lines' credit kinds as stored and counts an entry's
//   balances over the earlier entries of every month;
// - EMP writes every commitment in form A with its contract's sequence, without contract records, checks
//   the binding groups by the application-group rule (one that is no number refused) and finds the
//   legal-basis texts by their two-digit codes only;
// - EOC takes the commitments of the budgetary kinds only, reinforcements included, the line's budgetary
//   flag as stored and the element from its parts;
// - LQD and ALQ number the settlements by NUMSUB, take the carried-over element from CATEC_ANT alone and
//   report a payroll settlement by its payroll document alone; LQD keeps an empty series blank but in the
//   other documents of the carried-over commitments; ALQ writes the documents of a settlement of an
//   earlier exercise as records "13";
// - EXT and AEX take a line as extra-budgetary by its flag as stored; EXT writes the three records of a
//   movement from one row of one statement (the payments summed by order, account and source), and
//   types a transfer between entities by the destination's type alone; AEX writes each annulment
//   movement on its own;
// - CON writes the contracts started and the addenda opened in the month, without value changes, under
//   the 2018 rules of modality, legal basis and process number (the first year it holds taken out
//   wherever it stands), reading the creditor's foreign flag and the bidding's works flag as stored;
// - RSP takes the nature of the allocation of origin from CATEC_ANT alone and sums the initial values
//   of a commitment's rows (its month's payments, as 2019's, only with a registered former unit);
// - TRB takes the transfers between two register accounts and logs every change of source; TFR those
//   inside one register account;
// - CVC's table of vehicle types has no row of the hand compactor;
// - DFR reports a binding group for an account detail that moves with an amount for the first time
//   in the exercise, whatever the group's other details did;
// - CTB tells a discount in the accounts' records "10" by its document as written ("desconto" counts),
//   as its other records do (January's opening balances of every entity of the same codes, as 2019's);
// - LNC sums an account's lines of an entry whatever their group (credits before debits), ends the
//   reference of kind 11 with its date and that of kind 13 with the contract's year, reads the bank
//   columns of kind 14 from the journal line, types an extra-budget transfer between entities (kinds
//   08/09) by the destination entity's type alone, reads the unit type's FUNDEB/FUNDEF and kind 14's
//   financial mark as stored, and logs an incomplete transfer (kind 15) under the bank accounts' code
//   M.LNC.0014;
// - OPS compares its flags as stored, reads a carried-over element by position, numbers a settlement
//   by NUMSUB, tells a document by its text (its value the month's payments of that text), takes the
//   zero-value documents of orders settled wholly by discount and follows every order with its
//   retentions; AOP hangs its documents and retentions under the settlements of each annulment, tells
//   the advances and refunds by the related commitment's first paid installment and stamps SUBORD for
//   the annulments of an installment only; both report an extra-budget payment or annulment also
//   without its sheet's registered account, as 2019 does (OPS's zero-value discount documents of an
//   extra-budget order only with it).
// - AAL asks for the client records of the exercise '-1' and writes a record of empty values for each
//   (none in a register without such a record, so its trailer alone, as 2019's).
// The other monthly writers are 2019's.
#include "generation/year2018/Mensal2018.h"

#include "generation/year2019/Mensal2019B.h"

#include "foundation/utils/Rotinas.h"
#include "generation/writers/MensalComum.h"
#include "generation/writers/MensalContabil.h"
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2019/Mensal2019.h"
#include "generation/year2020/Mensal2020.h"
#include "generation/year2020/Mensal2020B.h"

TOpcoesUOC OpcoesUOC2018() {
    TOpcoesUOC o;
    o.UnidadesAnterioresDosRestos = true;
    return o;
}

TOpcoesREC OpcoesARE2018() {
    TOpcoesREC o = OpcoesREC2019();
    o.RubricaDeducaoAnulada = 11;
    o.DvContaNumericoNasFontes = true;
    return o;
}

TOpcoesAOC OpcoesAOC2018() {
    TOpcoesAOC o = OpcoesAOC2019();
    o.SemArquivosDoc = true;
    o.TiposTransposicao1314 = true;
    o.ElementoZerado = true;
    o.ExtraComoGravado = true;
    o.SaldosDeTodosOsMeses = true;
    o.CreditoComoGravado = true;
    return o;
}

TOpcoesEmpenhos OpcoesEmpenhos2018() {
    TOpcoesEmpenhos o = OpcoesEmpenhos2019();
    o.SemRegistroContrato = true;
    o.FundamentoSoComZero = true;
    o.SequenciaDoContrato = true;
    return o;
}

TOpcoesEOC OpcoesEOC2018() {
    TOpcoesEOC o = OpcoesEOC2019();
    o.Orcamentarios2018 = true;
    return o;
}

// LQD and ALQ over 2019's (its fiscal-document types, payroll texts in capitals, and ALQ's payroll dates
// and carried-over types).
TOpcoesLQD OpcoesLQD2018() {
    TOpcoesLQD o = OpcoesLQD2019();
    o.NumeroPeloNUMSUB = true;
    o.NaturezaSoCatecAnt = true;
    o.FolhaSemDocumentos = true;
    o.SerieVaziaMantida = true;
    return o;
}

TOpcoesALQ OpcoesALQ2018() {
    TOpcoesALQ o = OpcoesALQ2019();
    o.NumeroPeloNUMSUB = true;
    o.NaturezaSoCatecAnt = true;
    o.FolhaSemDocumentos = true;
    o.AnterioresComo13 = true;
    return o;
}

TOpcoesEXT OpcoesEXT2018() {
    TOpcoesEXT o = OpcoesEXT2020();
    o.ExtraComoGravado = true;
    o.ConsultaUnica = true;
    o.SubtipoPeloTipoDestino = true;
    return o;
}

TOpcoesEXT OpcoesAEX2018() {
    TOpcoesEXT o = OpcoesEXT2018();
    o.AnulacoesPorMovimento = true;
    return o;
}

TOpcoesCON OpcoesCON2018() {
    TOpcoesCON o = OpcoesCON2019();
    o.ContratosEAditamentos = true;
    o.SemAlteracoesDeValor = true;
    o.OutroComoZero = true;
    o.FundamentoComoEscrito = true;
    o.JustificativaPeloFundamento = true;
    o.ProcessoAdministrativoComoNumero = true;
    o.MarcasComoGravadas = true;
    return o;
}

TOpcoesRSP OpcoesRSP2018() {
    TOpcoesRSP o;
    o.UnidadePelosUltimosDigitos = true;
    o.NaturezaSoCatecAnt = true;
    o.OriginalSomado = true;
    o.PagosSoComUnidadeAnterior = true;
    return o;
}

TOpcoesTransferencias OpcoesTransferencias2018() {
    TOpcoesTransferencias o = OpcoesTransferencias2019();
    o.PelaContaDoRegistro = true;
    o.ConfereFontes = false;
    o.FontesSemPares = true;
    o.ConfereFontesTFR = false;
    return o;
}

TOpcoesCVC OpcoesCVC2018() {
    TOpcoesCVC o = OpcoesCVC2020();
    o.TiposAusentes = {QStringLiteral("%compactador de mão%")};
    return o;
}

TOpcoesDFR OpcoesDFR2018() {
    TOpcoesDFR o;
    o.ReenviaNaoConfirmado = false;
    o.ComEmpenhos = false;
    o.AnteriorSoDaEntidade = true;
    o.AnteriorSoComValor = true;
    o.AnteriorSoDoDetalhe = true;
    // the group, the details' movements and their accounts found by their codes, as 2019 finds them
    o.PelosCodigos = true;
    // a movement of the month, or of an earlier one, by the month of its date alone
    o.MovimentoPeloMes = true;
    return o;
}

TOpcoesLNC OpcoesLNC2018() {
    TOpcoesLNC o = OpcoesLNC2020();
    o.TransferenciaComCodigoProprio = false;
    o.SomasPorGrupo = false;
    o.SequenciaAposDataNoPagamento = false;
    o.ContratoTerminaEmUm = false;
    o.BancoDaLinha = true;
    o.SubtipoTransferenciaPeloTipo = true;
    o.NomeDaEntidadeComoGravado = true;
    o.IndicadorDoBancoComoGravado = true;
    return o;
}

TOpcoesCTB OpcoesCTB2018() {
    TOpcoesCTB o = OpcoesCTB2019();
    o.DescontoEmMaiusculasNasContas = false;
    return o;
}

TOpcoesPagamentos OpcoesPagamentos2018() {
    TOpcoesPagamentos o = OpcoesPagamentos2019();
    o.FlagsComoGravadas = true;
    o.ElementoPelasPosicoesCatecAnt = true;
    o.LiquidacaoPeloNUMSUB = true;
    o.DocumentoPeloTexto = true;
    o.QuitacoesPorDocumento = true;
    o.RetencoesEmTodaOrdem = true;
    o.AnulacoesPorLiquidacao = true;
    // OPS: the person responsible for payments by the flag RESP_PAG 'S' as stored
    o.ResponsavelPagamentoComoGravado = true;
    return o;
}

void RegistraEscritores2018Mensal(TDMArqs_2018 &g) {
    TDMArqs_2018 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("UOC"),
                       [p](const QString &mes) { GeraMensalUOC(*p, mes, OpcoesUOC2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("ARE"),
                       [p](const QString &mes) { GeraMensalARE(*p, mes, OpcoesARE2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("AOC"),
                       [p](const QString &mes) { GeraMensalAOC(*p, mes, OpcoesAOC2018()); });
    // the binding group checked by the application-group rule: a missing group reads as 0; one that is no
    // whole number is refused (it names no group), neither taken for 0 nor left to stop the run
    g.RegistraEscritor(mensal, QStringLiteral("EMP"), [p](const QString &mes) {
        GeraMensalEMP(
            *p, mes,
            [](const QString &vingrupo) {
                const QString v = vingrupo.trimmed();
                if (v.isEmpty())
                    return true;
                bool numero = false;
                const int grupo = v.toInt(&numero);
                return numero && GrupoAplicacaoValido(grupo);
            },
            OpcoesEmpenhos2018());
    });
    g.RegistraEscritor(mensal, QStringLiteral("EOC"),
                       [p](const QString &mes) { GeraMensalEOC(*p, mes, OpcoesEOC2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("LQD"),
                       [p](const QString &mes) { GeraMensalLQD(*p, mes, OpcoesLQD2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("ALQ"),
                       [p](const QString &mes) { GeraMensalALQ(*p, mes, OpcoesALQ2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("EXT"),
                       [p](const QString &mes) { GeraMensalEXT(*p, mes, OpcoesEXT2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("AEX"),
                       [p](const QString &mes) { GeraMensalAEX(*p, mes, OpcoesAEX2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("CON"),
                       [p](const QString &mes) { GeraMensalCON2020(*p, mes, OpcoesCON2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("RSP"),
                       [p](const QString &mes) { GeraMensalRSP(*p, mes, OpcoesRSP2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("CTB"),
                       [p](const QString &mes) { GeraMensalCTB(*p, mes, OpcoesCTB2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("TRB"),
                       [p](const QString &mes) { GeraMensalTRB(*p, mes, OpcoesTransferencias2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("TFR"),
                       [p](const QString &mes) { GeraMensalTFR(*p, mes, OpcoesTransferencias2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("CVC"),
                       [p](const QString &mes) { GeraMensalCVC(*p, mes, OpcoesCVC2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("DFR"),
                       [p](const QString &mes) { GeraMensalDFR(*p, mes, OpcoesDFR2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("OPS"),
                       [p](const QString &mes) { GeraMensalOPS(*p, mes, OpcoesPagamentos2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("AOP"),
                       [p](const QString &mes) { GeraMensalAOP(*p, mes, OpcoesPagamentos2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("LNC"),
                       [p](const QString &mes) { GeraMensalLNC(*p, mes, OpcoesLNC2018()); });
    g.RegistraEscritor(mensal, QStringLiteral("AAL"), [p](const QString &mes) {
        TOpcoesAAL o;
        o.ClienteDoExercicioMenosUm = true;
        GeraMensalAAL(*p, mes, o);
    });
}
