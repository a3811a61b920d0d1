// The 2021 balance writers. The eighteen files are those of 2022 but for:
// - REC: a deduction counts only where its own collected amount is not zero and is named by the court's
//   table of deduction codes; a revenue is written from the allocations with a receipt, even when its
//   receipts add up to zero; the changes and receipts of the other entities of the chosen ones' court
//   organ count as in 2022, those of their allocations with a receipt; the deductions' records before
//   the revenues';
// - AFD: a bank account whose unit is missing from the units is left out (its movements too, also
//   where another entity's account of the same court account moves);
// - AFR: the transfers to a receiving organ are written a second time, under that organ (a record of
//   either part, one per entity, account and entry year as in 2022, followed by the sources of both);
// - APB: the goods on the "123111000" accounts are of type "03" (not those on "123210198");
// - PFR: one writer for the runs with and without a file list, 2022's with a list but for the
//   cancellations;
// - PFD: one record per entity and account, each followed by the sources of every entity and account of
//   the same organ, unit, year, title, type and breakdown; the breakdown of a "2188"
//   account whose seventh to ninth characters are "000" is its sheet's subtype; every value of a
//   record sums only the entries whose own sheet gives the record's breakdown; the checks name the
//   account;
// - PPD: the type "02" for a debt of kind "04", else "01" (the debts in the order of their descriptive
//   columns, that type among them, as in 2022);
// - REP: the net positions as the credit balance of the "237" accounts of the whole journal;
// - BLP: the journal alone (no debt register, no credits document): the liabilities' group "01" on the
//   "63" accounts, no group "05" of the assets, an entry with a null side adding nothing, the sheet of
//   the balance for the next exercise through the entry's allocation.
// ORGAO and APC, which 2020 reads otherwise, are 2022's again; DES is 2020's (2022's but for its
// reduction and its special and extraordinary credits; an allocation's unit, action and changes found
// by their codes, as in both). The account columns of AFD are those of the 2021 court bank-account
// rules (ContasTCE2021.h).
// The monthly ORGAO, the identification file beside them, is 2020's but for an entity of an unmapped
// type, which takes the type of the first unit it uses, and an entity extinct before the exercise,
// left out, as in 2022.
#include "generation/year2021/Balanco2021.h"

#include "generation/writers/BalancoComum.h"
#include "generation/year2021/ContasTCE2021.h"
#include "generation/year2020/Balanco2020.h"
#include "generation/year2020/Mensal2020.h"
#include "generation/year2021/DmArqs_2021.h"
#include "generation/year2022/Balanco2022.h"

void RegistraEscritores2021Balanco(TDmArqs_2021 &g) {
    TDmArqs_2021 *p = &g;
    const QString balanco = TiposGeracao::Balanco;
    g.RegistraEscritor(TiposGeracao::Mensal, QStringLiteral("ORGAO"), [p](const QString &mes) {
        TOpcoesMensalORGAO o = OpcoesORGAO2020();
        o.TipoSemMapaPelaUnidade = true;
        o.SemEntidadesExtintas = true;
        GeraMensalORGAO(*p, mes, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("ORGAO"),
                       [p](const QString &) { GeraBalancoORGAO(*p, TAcoesPlano::PpaAcoes); });
    g.RegistraEscritor(balanco, QStringLiteral("APC"), [p](const QString &) { GeraBalancoAPC(*p); });
    g.RegistraEscritor(balanco, QStringLiteral("REC"), [p](const QString &) {
        TOpcoesBalancoREC o;
        o.FonteComoGravada = true;
        o.DeducoesPelaTabela = true;
        o.ReceitasComArrecadacao = true;
        o.MovimentosDeQualquerEntidade = true;
        // a revenue of an origin the revenue table lacks is reported under its origin's item
        o.ReceitaSemOrigemCadastrada = true;
        // the deductions' part of the query, then the revenues'
        o.DeducoesAntesDasReceitas = true;
        GeraBalancoREC(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("AFD"), [p](const QString &) {
        TOpcoesBalancoAFD o;
        o.SoMovimentosDatados = true;
        o.BancoPelosFragmentos = true;
        o.SoContasComUnidade = true;
        o.MovimentosDeQualquerEntidade = true;
        o.PelosCodigos = true;
        o.RegrasContas = RegrasContasTCE2021();
        GeraBalancoAFD(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("AFR"), [p](const QString &) {
        // 2022's records "10" per entity, account and entry year, with every account's own sources
        TOpcoesBalancoAFR o;
        o.OrgaoRecebedor = true;
        o.FontesDasContasIguais = true;
        o.FontesDeCadaConta = true;
        o.OrdemDaContaNoDiario = true;
        // the sources under each record in the order of their codes as the entries spell them (869 in its
        // own place)
        o.FontesNaOrdemGravada = true;
        GeraBalancoAFR(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("APB"), [p](const QString &) {
        TOpcoesBalancoAPB o;
        o.SoComUnidadePatrimonial = true;
        o.SoComUnidadeOrcamentaria = true;
        o.EntidadePelaSubunidade = true;
        o.TipoBem03Em123111000 = true;
        o.AlienacaoSoDasVendas = true;
        GeraBalancoAPB(*p, o);
    });
    // The runs with and without a file list write the same PFR, 2022's with a list (the unit by its
    // power, organ and unit digits), but for the cancellations: of any sheet, under the cancelling row's
    // number.
    const auto pfr = [p](const QString &) {
        TOpcoesBalancoPFR o = OpcoesBalancoPFR2022(true);
        o.CancelamentosDoEmpenhoCancelado = false;
        GeraBalancoPFR(*p, o);
    };
    g.RegistraEscritor(balanco, QStringLiteral("PFR"), pfr);
    g.RegistraEscritorSemLista(balanco, QStringLiteral("PFR"), pfr);
    g.RegistraEscritor(balanco, QStringLiteral("PFD"), [p](const QString &) {
        TOpcoesBalancoPFD o;
        o.PorConta = true;
        o.FontesDasEntidadesIguais = true;
        o.DesdobramentoPelaFicha = true;
        o.ValoresPelaFichaDoLancamento = true;
        // the sources under each record in the order of their codes as the entries spell them (869 in its
        // own place)
        o.FontesNaOrdemGravada = true;
        GeraBalancoPFD(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("PPD"), [p](const QString &) {
        TOpcoesDividaFundada o = OpcoesDivida2022(false);
        o.TipoInternaExterna = true;
        GeraBalancoPPD(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("REP"),
                       [p](const QString &) { GeraBalancoREPDoPatrimonioLiquido(*p); });
    g.RegistraEscritor(balanco, QStringLiteral("BLP"), [p](const QString &) {
        TOpcoesBalancoBLP o;
        o.NotaContasControle = true;
        o.SoDiario = true;
        o.PrefixoPassivoGrupo01 = QStringLiteral("63");
        o.SemBensIndustriais = true;
        o.NuloNaoSoma = true;
        o.FichaExtraPelaDotacao = true;
        GeraBalancoBLP(*p, o);
    });
}
