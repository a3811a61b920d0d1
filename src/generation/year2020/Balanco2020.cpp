// The 2020 balance writers that differ from 2022. The eighteen files keep the 2022 names, records and
// rules but for:
// - REC: a deduction named by the court's table of deduction codes; the deductions' records before the
//   revenues';
// - DES: the reduction and the special and extraordinary credits of 2023 (a reduction of an ordinary
//   credit alone, every change of a special or extraordinary one); a source's authorised budget adds
//   every change of its allocations;
// - REC and DES take the changes, receipts and execution of every entity of the chosen ones' court
//   organ, the budget the chosen entities' alone (as the newer years), DES's detail records "13" the
//   amounts settled and paid of the organ, their amount committed the chosen entities';
// - DES: an allocation's unit, action and budget changes found by their codes, not by their keys;
// - AFD: one record per court account of each budget unit, with that unit's sources only, the codes
//   by the 2020 rules (ContasTCE2020.h); its movements those of every entity of the court code on a
//   unit of the same code; an account whose unit is not registered left out with its movements;
// - PFR: one writer for every run (the year has no file list nor the "ignore the accounting movement"
//   choice): the unit's code in two characters, the end balances by part, the creditor and the unit
//   optional (a unit without court code written "00" with no log row), a carried-over commitment
//   without its remainder year written too, its year's values those of every entity of its court organ;
// - ORGAO: every entity of the database, also the extinct ones, and "00" for a type the court table
//   does not map;
// - APC: the permanent credits read from the journal, not from the stored register document;
// - AFR: only the entries of an allocation that belongs to an extra-budget sheet, and the sources'
//   opening balance without the entries of kind 2; a record "10" per entity and account (every entry
//   year together), each followed by the sources of every account of its organ, unit, kind and title,
//   each account's own;
// - PFD: one record per entity and account, each followed by the sources of every entity and account of
//   the same organ, unit, year, title, type and breakdown, the checks naming the account;
// - PPD: the type "02" for a debt of kind "04", else "01";
// - REP: the net positions as the credit balance of the "237" accounts of the whole journal;
// - BLP: the journal alone in the older grouping (no debt register, no credits document).
#include "generation/year2020/Balanco2020.h"

#include "generation/writers/BalancoComum.h"
#include "generation/year2020/ContasTCE2020.h"
#include "generation/year2020/DmArqs_2020.h"

TOpcoesBalancoBLP OpcoesBalancoBLP2020() {
    TOpcoesBalancoBLP o;
    o.NotaContasControle = true;
    o.SoDiario = true;
    return o;
}

TOpcoesBalancoPFD OpcoesBalancoPFD2020() {
    TOpcoesBalancoPFD o;
    o.PorConta = true;
    o.FontesDasEntidadesIguais = true;
    o.DesdobramentoDoSetimoAoDecimoQuinto = true;
    // the sources under each record in the order of their codes as the entries spell them (869 in its own
    // place)
    o.FontesNaOrdemGravada = true;
    return o;
}

TOpcoesBalancoAFD OpcoesBalancoAFD2020() {
    TOpcoesBalancoAFD o;
    o.SoMovimentosDatados = true;
    o.BancoPelosFragmentos = true;
    o.PorUnidade = true;
    o.MovimentosDeQualquerEntidade = true;
    o.PelosCodigos = true;
    // a bank account whose unit is not registered is left out with its movements
    o.SoContasComUnidade = true;
    o.RegrasContas = RegrasContasTCE2020();
    return o;
}

TOpcoesBalancoDES OpcoesBalancoDES2020() {
    TOpcoesBalancoDES o;
    // the authorised budget is the chosen entities' own budget and changes
    o.AutorizadoSoDasEscolhidas = true;
    o.AutorizadoDasFontesComTodasAlteracoes = true;
    o.MovimentosDeQualquerEntidade = true;
    o.DetalhesDeQualquerEntidade = true;
    o.PelosCodigos = true;
    return o;
}

TOpcoesBalancoPFR OpcoesBalancoPFR2020() {
    TOpcoesBalancoPFR o;
    // the records as the union of both parts comes sorted: organ, allocation code, number, date...
    o.OrdemDaUniao = true;
    o.UnidadeEmDoisCaracteres = true;
    o.SaldosFinaisPorParcela = true;
    o.CredorOpcional = true;
    o.UnidadeOpcional = true;
    o.UnidadeSemCodigoSemAviso = true;
    o.RestosSemAno = true;
    o.PelosCodigos = true;
    o.DetalhesDoOrgao = true;
    o.UnidadeDeQualquerBase = true;
    return o;
}

void RegistraEscritores2020Balanco(TDmArqs_2020 &g) {
    TDmArqs_2020 *p = &g;
    const QString balanco = TiposGeracao::Balanco;
    g.RegistraEscritor(balanco, QStringLiteral("ORGAO"), [p](const QString &) {
        TOpcoesBalancoORGAO o;
        o.TodasAsEntidades = true;
        o.TipoNaoMapeadoZerado = true;
        GeraBalancoORGAO(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("REC"), [p](const QString &) {
        TOpcoesBalancoREC o;
        o.FonteComoGravada = true;
        o.DeducoesPelaTabela = true;
        o.NomeDaOrigemPeloNOMRE = true;
        o.MovimentosDeQualquerEntidade = true;
        // a revenue of an origin the revenue table lacks is reported under its origin's item
        o.ReceitaSemOrigemCadastrada = true;
        // the deductions' part of the query, then the revenues'
        o.DeducoesAntesDasReceitas = true;
        GeraBalancoREC(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("DES"),
                       [p](const QString &) { GeraBalancoDES(*p, OpcoesBalancoDES2020()); });
    g.RegistraEscritor(balanco, QStringLiteral("AFD"),
                       [p](const QString &) { GeraBalancoAFD(*p, OpcoesBalancoAFD2020()); });
    g.RegistraEscritor(balanco, QStringLiteral("AFR"), [p](const QString &) {
        TOpcoesBalancoAFR o;
        o.SoComFichaExtra = true;
        o.FontesDasContasIguais = true;
        o.FontesDeCadaConta = true;
        o.ContasDeTodosOsAnos = true;
        o.OrdemDaContaNoDiario = true;
        // the sources under each record in the order of their codes as the entries spell them (869 in its
        // own place)
        o.FontesNaOrdemGravada = true;
        GeraBalancoAFR(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("APC"), [p](const QString &) {
        TOpcoesBalancoAPC o;
        o.DoDiario = true;
        GeraBalancoAPC(*p, o);
    });
    // The runs with and without a file list write the same PFR.
    const auto pfr = [p](const QString &) { GeraBalancoPFR(*p, OpcoesBalancoPFR2020()); };
    g.RegistraEscritor(balanco, QStringLiteral("PFR"), pfr);
    g.RegistraEscritorSemLista(balanco, QStringLiteral("PFR"), pfr);
    g.RegistraEscritor(balanco, QStringLiteral("PFD"),
                       [p](const QString &) { GeraBalancoPFD(*p, OpcoesBalancoPFD2020()); });
    g.RegistraEscritor(balanco, QStringLiteral("PPD"), [p](const QString &) {
        TOpcoesDividaFundada o;
        o.ValoresDosMovimentos = true;
        o.TipoInternaExterna = true;
        o.OrdemDoAgrupamento = true;
        GeraBalancoPPD(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("REP"),
                       [p](const QString &) { GeraBalancoREPDoPatrimonioLiquido(*p); });
    g.RegistraEscritor(balanco, QStringLiteral("BLP"),
                       [p](const QString &) { GeraBalancoBLP(*p, OpcoesBalancoBLP2020()); });
}
