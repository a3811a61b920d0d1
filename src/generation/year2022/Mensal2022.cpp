// The 2022 monthly writers of the first group (identification to payment-order annulments) that differ
// from 2023: REC names a deduction by its whole court code (one longer than the 12 characters its bank
// rows carry finds no account) and its unit check by the entry alone (a line without extra-budgetary
// flag left out of it, as of every record), and takes the changes and
// collections of every entity of the chosen ones' court organs (the initial forecast the chosen ones'); AOC reports as reallocation laws
// those marked so and the additional ones whenever the month has reallocations, and a supplementary law
// with the date of its authorisation whatever its year (the laws and decrees told by every alteration
// of their decrees, as the newer years tell them), the laws and decrees reading the lines' credit kinds
// as stored, a supplementary or reallocation law written once per authorised value, an alteration's
// type taking a blank credit kind for no ordinary credit, and only the alterations of lines flagged 'N'
// as stored having records of their own and telling a decree's credit kind; EMP and OPS are written
// whatever the table definitions (VERSAO) hold, EMP tells an auction and a trading session only by their words
// and takes a direct procurement's own legal basis whenever it is not null, EMP's contract links take
// no Colare id from the purchase order and ask for one on every contracted element; EXT, OPS and AOP
// compute the court bank-account codes in their queries
// (the stored court columns are repaired only before CTB, TRB and TFR), EXT writing each receipt as a
// source record of its own; EXT and AEX find a detail's account register by the detail's account
// code; EOC takes a blank older classification of a commitment for none; OPS tells an installment
// settled by discount by its annulled part too, and an extra-budget order without unit by M.OPS.0001,
// and AOP has no branch for such installments; OPS and AOP tell an extra-budget allocation and a
// foreign creditor by their flags 'S' as stored; RSP numbers the cancellations of each carried-over
// commitment on their own and counts the month's payments only where the paid commitment's former unit
// is registered. REC, ARE, EMP, ANL, LQD, ALQ, EXT, AEX, OPS and AOP write the source of funds as the
// group, code and binding group stored (the code 869 as it is, not "00"); otherwise ARE, ANL, LQD and
// ALQ are 2023's. IDE, ORGAO, ISI, UOC, COB and CON, and the balance IDE, ORGAO and ISI, are 2023's as
// they stand.
#include "generation/year2022/Mensal2022.h"

#include "generation/writers/MensalComum.h"
#include "generation/year2022/DmArqs_2022.h"
#include "generation/year2024/Escritores2024.h"

// The court bank-account codes that EXT, OPS and AOP compute in their queries: the lists and numbering
// of the repair, the account type read by the longer prefixes of its "02" accounts.
TRegrasContasTCE RegrasContasTCE2022() {
    TRegrasContasTCE r;
    r.TipoPelosPrefixosLongos = true;
    return r;
}

TOpcoesREC OpcoesREC2022() {
    TOpcoesREC o;
    o.DeducaoPeloCodigoInteiro = true;
    o.UnidadePeloLancamento = true;
    o.DeducaoComCodigoNaTabela = true;
    o.MovimentosDoOrgao = true;
    o.UnidadeDeLinhaSemMarca = false;
    // REC (and 2021's ARE, which starts from these options; 2022's ARE is the later exercises' writer)
    // unites the revenues' and the deductions' rows keeping the repeated ones: the revenues' headings
    // first, then the deductions', each part in the order of its codes
    o.RubricasPorParte = true;
    // the source records "12" write the detail's group, code and binding group as stored
    o.FonteComoGravada = true;
    return o;
}

// ARE: the later exercises' annulments (a line whose code the revenue table lacks left out), the source
// records "12" with the detail's group, code and binding group as stored.
TOpcoesREC OpcoesARE2022() {
    TOpcoesREC o;
    o.AnuladasSoComCodigoNaTabela = true;
    o.FonteComoGravada = true;
    return o;
}

// LQD and ALQ: the source record "11" with the group, code and binding group as stored.
TOpcoesLQD OpcoesLQD2022() {
    TOpcoesLQD o;
    o.FonteComoGravada = true;
    return o;
}

TOpcoesALQ OpcoesALQ2022() {
    TOpcoesALQ o;
    o.FonteComoGravada = true;
    return o;
}

TOpcoesPagamentos OpcoesPagamentos2022() {
    TOpcoesPagamentos o = OpcoesPagamentos2024();
    o.ExigeVersaoTabelas = false;
    o.CodigosCalculados = RegrasContasTCE2022();
    // OPS: an installment is settled by discount when its value less its discount and its annulled
    // part is zero; AOP has no branch of its own for such installments.
    o.DescontoTotalComAnulado = true;
    o.AnulacaoDeDescontoComDocumentos = false;
    // a payroll payment's id: the look-up's alone, or without the integration the order's own
    o.IdFolhaDoCadastro = true;
    // OPS: an extra-budget order whose account has no unit is told as any order without unit
    o.ExtraSemUnidadeAvisada = true;
    // OPS and AOP: an extra-budget allocation and a foreign creditor by their flags 'S' as stored (a
    // budget allocation by 'N' in any letter case); a retention's extra-budget commitment in any case
    o.ExtraEEstrangeiroComoGravados = true;
    o.RetencaoDeExtraEmQualquerCaixa = true;
    // the document's source (record "13") with the detail's group, code and binding group as stored
    o.FonteComoGravada = true;
    return o;
}

TOpcoesRSP OpcoesRSP2022() {
    TOpcoesRSP o;
    o.NumeracaoContinua = false;
    o.UnidadePelosUltimosDigitos = true;
    o.PagosSoComUnidadeAnterior = true;
    return o;
}

// EXT: the computed court codes, the account register of the detail's account code, an expense line's
// extra-budget flag in any letter case, and the movements by the sheet's whole description.
TOpcoesEXT OpcoesEXT2022() {
    TOpcoesEXT o;
    o.CodigosCalculados = RegrasContasTCE2022();
    o.RegistroPelaConta = true;
    o.ExtraDaDespesaEmQualquerCaixa = true;
    o.DescricaoInteiraNosMovimentos = true;
    // the source records "12" with the detail's group, code and binding group as stored
    o.FonteComoGravada = true;
    return o;
}

// AEX: the stored court columns of the details, the account register by the detail's account code.
TOpcoesEXT OpcoesAEX2022() {
    TOpcoesEXT o;
    o.RegistroPelaConta = true;
    o.ExtraDaDespesaEmQualquerCaixa = true;
    o.FonteComoGravada = true;
    return o;
}

TOpcoesEmpenhos OpcoesEmpenhos2022() {
    TOpcoesEmpenhos o = OpcoesEmpenhos2024();
    o.ExigeVersaoTabelas = false;
    o.IncisoPeloNumeralInteiro = true;
    // a payroll commitment's id: the look-up's alone, or without the integration its own FOLHA_CTRL_ID
    o.IdFolhaDoCadastro = true;
    // a contract link's Colare id never from the purchase order, and asked on every contracted element
    o.ColareSemPedidoEmTodoContratado = true;
    // the auction and the trading session only by their words, with or without the tilde
    o.LeilaoPregaoPorExtenso = true;
    // a direct procurement's own legal basis counts whenever it is not null (an empty one has no code)
    o.FundamentoDoEmpenhoSoPreenchido = false;
    // EMP's and ANL's source records "11" with the group, code and binding group as stored
    o.FonteComoGravada = true;
    return o;
}

TOpcoesAOC OpcoesAOC2022() {
    TOpcoesAOC o;
    o.RemanejamentoR = false;
    o.RemanejamentoPelaMarca = true;
    // a month of reallocations by any of its reallocations, whatever its decree
    o.MesDeRemanejamentoPorQualquerLancamento = true;
    o.AutorizacaoDoExercicio = false;
    // the laws and decrees read the lines' credit kinds as stored (the alterations' types in any case,
    // a blank kind being a kind of its own, neither ordinary nor none)
    o.TipoDeCreditoComoGravado = true;
    o.LeisDeCreditoComoGravadas = true;
    // a supplementary credit's or reallocation law: one record per law, date and authorised value
    o.SuplementarPorValor = true;
    o.RemanejamentoPorValor = true;
    o.PpaPelaChaveDoDecreto = true;
    // only the lines of "10" read the budgetary flag in any letter case: the alterations with records
    // of their own and the decrees' credit kinds are those of lines flagged 'N' as stored
    o.AlteracoesDeExtraComoGravado = true;
    // the source of "12" as the line's group and code stored, joined (869 kept), as the other monthly
    // files of the year write their sources
    o.FonteComoGravada = true;
    return o;
}

TOpcoesEOC OpcoesEOC2022() {
    TOpcoesEOC o;
    o.ElementoAnteriorSoPreenchido = true;
    return o;
}

void RegistraEscritores2022Mensal(TDmArqs_2022 &g) {
    TDmArqs_2022 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("REC"),
                       [p](const QString &mes) { GeraMensalREC(*p, mes, OpcoesREC2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("AOC"),
                       [p](const QString &mes) { GeraMensalAOC(*p, mes, OpcoesAOC2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("EMP"), [p](const QString &mes) {
        GeraMensalEMP(*p, mes, VerificadorGrupoVinculo(*p), OpcoesEmpenhos2022());
    });
    g.RegistraEscritor(mensal, QStringLiteral("ANL"),
                       [p](const QString &mes) { GeraMensalANL(*p, mes, OpcoesEmpenhos2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("ARE"),
                       [p](const QString &mes) { GeraMensalARE(*p, mes, OpcoesARE2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("LQD"),
                       [p](const QString &mes) { GeraMensalLQD(*p, mes, OpcoesLQD2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("ALQ"),
                       [p](const QString &mes) { GeraMensalALQ(*p, mes, OpcoesALQ2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("EOC"),
                       [p](const QString &mes) { GeraMensalEOC(*p, mes, OpcoesEOC2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("OPS"),
                       [p](const QString &mes) { GeraMensalOPS(*p, mes, OpcoesPagamentos2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("AOP"),
                       [p](const QString &mes) { GeraMensalAOP(*p, mes, OpcoesPagamentos2022()); });

    g.RegistraEscritor(mensal, QStringLiteral("EXT"),
                       [p](const QString &mes) { GeraMensalEXT(*p, mes, OpcoesEXT2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("AEX"),
                       [p](const QString &mes) { GeraMensalAEX(*p, mes, OpcoesAEX2022()); });
    g.RegistraEscritor(mensal, QStringLiteral("RSP"),
                       [p](const QString &mes) { GeraMensalRSP(*p, mes, OpcoesRSP2022()); });
}
