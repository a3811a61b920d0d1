// The 2023 monthly writers that differ from 2024: AOC dates a supplementary credit's law by its authorising rows of the
// exercise; RSP numbers the cancellations of each carried-over commitment on their own and counts a payment only
// with a registered former unit; DFR reports the groups first moved by the entity's
// own bank accounts (an earlier movement counts only when it has an amount) and nothing of the
// commitments; DIC leaves the movements of kind 5 out of the update; EMP reads a procurement's inciso
// by its whole numeral; PCT sends the chart every January
// whoever took office; CTB leaves a transfer within one court account and source out of the sources'
// figures whatever the details' closing dates; LNC writes the history of a line of the entry, computes
// the bank columns from the court ledger account, checks no bank or transfer detail and reads a
// transfer's source group as a number; EXT finds a detail's account register by the detail's account
// code; OPS reads the flags of the person responsible for payments, of an extra-budget allocation and
// of a foreign creditor as stored, AOP the last two, and both report the documents of a payment without
// document text; ORGAO and UOC write a telephone whose area code or
// number is empty as the other part (2024: none); COB gives a work the units of its own entity's
// commitments of the month alone; REC gives a deduction the accounts and sources of its lines whose own
// code is in the revenue table only. Every other monthly writer is 2024's.
#include "generation/year2023/Mensal2023.h"

#include "generation/year2023/DmArqs_2023.h"
#include "generation/year2024/Escritores2024.h"
#include "generation/year2024/Escritores2024C.h"
#include "generation/year2025/Escritores2025.h"

TOpcoesDFR OpcoesDFR2023() {
    TOpcoesDFR o = OpcoesDFR2024();
    o.ComEmpenhos = false;
    o.AnteriorSoDaEntidade = true;
    o.AnteriorSoComValor = true;
    o.PelosCodigos = true;
    // a movement of the month, or of an earlier one, by the month of its date alone
    o.MovimentoPeloMes = true;
    return o;
}

namespace {

// OPS: the person responsible for payments, an extra-budget allocation and a foreign creditor by their
// flags 'S' as stored (a budget allocation by 'N' in any letter case); AOP the same allocation and
// creditor; in both a payment without document text is no payment by discount, its documents reported;
// as 2024's otherwise
TOpcoesPagamentos OpcoesPagamentos2023() {
    TOpcoesPagamentos o = OpcoesPagamentos2024();
    o.ResponsavelPagamentoComoGravado = true;
    o.ExtraEEstrangeiroComoGravados = true;
    o.SemTextoNaoEDesconto = true;
    return o;
}

TOpcoesDIC OpcoesDIC2023() {
    TOpcoesDIC o;
    o.TiposAtualizacao = {2, 8, 11, 12};
    return o;
}

// EMP reads the procurement's inciso by its whole numeral, a non-competitive one's too, and the
// commitment's own legal basis whenever it is not null.
TOpcoesEmpenhos OpcoesEmpenhos2023() {
    TOpcoesEmpenhos o = OpcoesEmpenhos2024();
    o.IncisoPeloNumeralInteiro = true;
    o.InexigibilidadePeloNumeralInteiro = true;
    // the commitment's legal basis counts whenever it is not null
    o.FundamentoDoEmpenhoSoPreenchido = false;
    return o;
}

TOpcoesPCT OpcoesPCT2023() {
    TOpcoesPCT o = OpcoesPCT2024();
    o.EmQualquerMes = false;
    o.SoComGestorNoMes = false;
    return o;
}

// AOC dates a supplementary credit's law ("90") by its authorising rows of the exercise; a supplementary
// credit's and a reallocation law ("90", "92") is one record per law, date and authorised value; the
// laws and decrees ("90" to "94") and the new-source test ("16") read their lines' credit kinds as
// stored (the alterations' types in any letter case), the laws and decrees their budgetary flag too; a
// sheet of no dotation whose credit kind is blank (not null) is no ordinary one for an alteration's
// type; a plan law's decree ("93") is the decree's key; the balances around an alteration ("11", "12")
// take every sheet of its element (and source), budgetary or not; a sheet is budgetary by its flag 'N'
// as stored.
TOpcoesAOC OpcoesAOC2023() {
    TOpcoesAOC o = OpcoesAOC2024();
    o.AtosComoGravados = true;
    o.PpaPelaChaveDoDecreto = true;
    o.ExtraComoGravado = true;
    o.TipoBrancoSemCredito = false;
    return o;
}

// RSP numbers the cancellations of each carried-over commitment on their own, within their dates; the
// unit of the allocation of origin is the last two digits of its court code; the month's payments count
// only where the paid commitment's former unit is registered.
TOpcoesRSP OpcoesRSP2023() {
    TOpcoesRSP o;
    o.UnidadePelosUltimosDigitos = true;
    o.PagosSoComUnidadeAnterior = true;
    return o;
}

// EXT finds the account register of a movement's detail by the detail's account code. Only a receipt's
// line is extra-budgetary by its flag in any letter case; a transfer received's, a payment's and a
// transfer paid's by 'S' as stored.
TOpcoesEXT OpcoesEXT2023() {
    TOpcoesEXT o;
    o.RegistroPelaConta = true;
    o.TransferenciaRecebidaComoGravada = true;
    return o;
}

// AEX as 2024's but that both the annulled receipts' and the annulled payments' lines are extra-budgetary
// by their flag 'S' as stored, and an annulled receipt needs the account register of its own account
// code besides its detail's.
TOpcoesEXT OpcoesAEX2023() {
    TOpcoesEXT o = OpcoesEXT2025();
    o.ExtraComoGravado = true;
    o.RegistroDaContaDoLancamento = true;
    return o;
}

// REC as 2024's but that the accounts and sources of a deduction take only the collections of deduction
// lines whose own code is in the revenue table.
TOpcoesREC OpcoesREC2023() {
    TOpcoesREC o = OpcoesREC2025();
    o.DeducaoNasContasComCodigoNaTabela = true;
    return o;
}

// ORGAO as 2024's but that a telephone with an empty area code or number is the other part.
TOpcoesMensalORGAO OpcoesORGAO2023() {
    TOpcoesMensalORGAO o;
    o.AcoesPlano = TAcoesPlano::PpaAcoes;
    return o;
}

// COB: a work takes the units of its own entity's commitments of the month (its sheets' units are its
// entity's)
TOpcoesCOB OpcoesCOB2023() {
    TOpcoesCOB o;
    o.EmpenhosDaEntidadeDaObra = true;
    return o;
}

} // namespace

TOpcoesCTB OpcoesCTB2023() {
    TOpcoesCTB o = OpcoesCTB2024();
    o.InternaSoEntreAbertos = false;
    return o;
}

TOpcoesLNC OpcoesLNC2023() {
    TOpcoesLNC o = OpcoesLNC2024();
    o.GrupoDaFonteComoTexto = false;
    o.HistoricoDaLinha = true;
    o.BancoPelosFragmentos = true;
    o.ConfereBancosETransferencias = false;
    return o;
}

void RegistraEscritores2023Mensal(TDmArqs_2023 &g) {
    TDmArqs_2023 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(mensal, QStringLiteral("ORGAO"),
                       [p](const QString &mes) { GeraMensalORGAO(*p, mes, OpcoesORGAO2023()); });
    g.RegistraEscritor(mensal, QStringLiteral("REC"),
                       [p](const QString &mes) { GeraMensalREC(*p, mes, OpcoesREC2023()); });
    g.RegistraEscritor(mensal, QStringLiteral("UOC"),
                       [p](const QString &mes) { GeraMensalUOC(*p, mes, TOpcoesUOC()); });
    g.RegistraEscritor(mensal, QStringLiteral("AOC"),
                       [p](const QString &mes) { GeraMensalAOC(*p, mes, OpcoesAOC2023()); });
    g.RegistraEscritor(mensal, QStringLiteral("COB"),
                       [p](const QString &mes) { GeraMensalCOB(*p, mes, OpcoesCOB2023()); });
    g.RegistraEscritor(mensal, QStringLiteral("RSP"),
                       [p](const QString &mes) { GeraMensalRSP(*p, mes, OpcoesRSP2023()); });
    g.RegistraEscritor(mensal, QStringLiteral("DFR"),
                       [p](const QString &mes) { GeraMensalDFR(*p, mes, OpcoesDFR2023()); });
    g.RegistraEscritor(mensal, QStringLiteral("DIC"),
                       [p](const QString &mes) { GeraMensalDIC(*p, mes, OpcoesDIC2023()); });
    g.RegistraEscritor(mensal, QStringLiteral("EMP"), [p](const QString &mes) {
        GeraMensalEMP(*p, mes, VerificadorGrupoVinculo(*p), OpcoesEmpenhos2023());
    });
    g.RegistraEscritor(mensal, QStringLiteral("PCT"),
                       [p](const QString &mes) { GeraMensalPCT(*p, mes, OpcoesPCT2023()); });
    g.RegistraEscritor(mensal, QStringLiteral("CTB"),
                       [p](const QString &mes) { GeraMensalCTB(*p, mes, OpcoesCTB2023()); });
    g.RegistraEscritor(mensal, QStringLiteral("EXT"),
                       [p](const QString &mes) { GeraMensalEXT(*p, mes, OpcoesEXT2023()); });
    g.RegistraEscritor(mensal, QStringLiteral("AEX"),
                       [p](const QString &mes) { GeraMensalAEX(*p, mes, OpcoesAEX2023()); });
    g.RegistraEscritor(mensal, QStringLiteral("LNC"),
                       [p](const QString &mes) { GeraMensalLNC(*p, mes, OpcoesLNC2023()); });
    g.RegistraEscritor(mensal, QStringLiteral("OPS"),
                       [p](const QString &mes) { GeraMensalOPS(*p, mes, OpcoesPagamentos2023()); });
    g.RegistraEscritor(mensal, QStringLiteral("AOP"),
                       [p](const QString &mes) { GeraMensalAOP(*p, mes, OpcoesPagamentos2023()); });
}
