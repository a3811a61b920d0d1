// The 2022 balance writers that differ from 2023. The eighteen files keep the 2023 names, records and
// rules but for:
// - REC: the source of funds as the rows spell it (group 1 with code "0" is "010");
// - DES: the reduction takes the negative ordinary changes of every credit kind and the special and
//   extraordinary credits their positive changes alone; a source's authorised budget adds every change
//   of its allocations; a detail record "13" takes the amounts settled and paid of every entity of the
//   court organ (its amount committed the chosen entities'); an allocation's unit, action and budget
//   changes are those of its codes, whatever the keys say;
// - AFD: the court account computed from the ledger account of each bank-account detail (cash and the
//   accounts without a real bank account get the court's fixed codes), the organ the entity's;
// - AFR: a record "10" per entity, account and entry year, each followed by the sources of every account
//   of the same organ, unit, kind and title, each account's own (not summed into one per title);
// - AFD: the sources of an account in the order of their code, detail and opening balance; a court
//   account's movements those of every entity of the same court code whose account computes the same
//   codes, its opening balance the chosen entities' rows'; a detail row's account and a movement's
//   detail row found by their codes, whatever the keys say;
// - APB: an asset of a patrimonial unit without budget unit is left out (B.APB.00001 says so), the
//   court codes of an asset are those of its sub-unit's entity, and the alienation is the sales' value
//   alone (a write-off incorporated 'D' is depreciation whole);
// - PFD: one record per organ code, unit, year, title, type and breakdown, summing the entities alike,
//   followed by their sources summed likewise; the checks name the record's ledger accounts and entities;
// - PFR: the sheets and creditors found by their codes, a carried-over commitment counted whatever its
//   remainder year, an unregistered unit written as "00"; with a file list, the run's "ignore the
//   accounting movement" choice leaves the trailer alone, a cancellation counts on a "3211" sheet under the number it cancels and the end balances are the
//   amounts payable of the commitment's date, and a commitment's unit is found by its power, organ and
//   unit digits; without a list, the choice is not read, the unit's court
//   code of the budget line is padded or cut to two characters, the end balances are the commitment's
//   processed and unprocessed parts, a commitment whose creditor is missing from the register is
//   written with a blank name and the records come as the union of both parts sorts them (organ,
//   allocation code, number, date...);
// - PPD, BLP and REP: a debt's amortisation, cancellation, take-over and correction are the register's
//   movements of the year; in BLP and REP a movement of any other type adds to the debt; BLP's guidance
//   on its check ends with the note on the control accounts;
// - PPD: the debts in the order of their descriptive columns (organ, unit, description, type, law's
//   number and date, balances), not of the law's date.
#include "generation/year2022/Balanco2022.h"

#include "generation/writers/BalancoComum.h"
#include "generation/year2022/DmArqs_2022.h"

TOpcoesDividaFundada OpcoesDivida2022(bool balanco) {
    TOpcoesDividaFundada o;
    o.ValoresDosMovimentos = true;
    o.MovimentosDeQualquerTipoNoBalanco = balanco;
    // PPD's debts come as the register's grouping by their descriptive columns sorts them, not by the
    // law's date
    o.OrdemDoAgrupamento = true;
    return o;
}

TOpcoesBalancoAPB OpcoesBalancoAPB2022() {
    TOpcoesBalancoAPB o;
    o.SoComUnidadePatrimonial = true;
    o.TipoBem03Em123210198 = true;
    o.SoComUnidadeOrcamentaria = true;
    o.EntidadePelaSubunidade = true;
    o.AlienacaoSoDasVendas = true;
    return o;
}

TOpcoesBalancoPFR OpcoesBalancoPFR2022(bool lista) {
    TOpcoesBalancoPFR o;
    o.PelosCodigos = true;
    o.RestosSemAno = true;
    o.UnidadeOpcional = true;
    o.UnidadeSemCodigoSemAviso = true;
    o.UnidadeDeQualquerBase = true;
    if (lista) {
        o.SoTrailerAoIgnorarMovContabil = true;
        o.CancelamentosDoEmpenhoCancelado = true;
        o.SaldosFinaisAPagarPorData = true;
        o.OrdemPeloCredor = true;
        o.UnidadePelosDigitos = true;
    } else {
        o.UnidadeEmDoisCaracteres = true;
        o.SaldosFinaisPorParcela = true;
        o.CredorOpcional = true;
        // the plain union's rows sorted by its columns: organ, allocation code, number, date...
        o.OrdemDaUniao = true;
    }
    return o;
}

void RegistraEscritores2022Balanco(TDmArqs_2022 &g) {
    TDmArqs_2022 *p = &g;
    const QString balanco = TiposGeracao::Balanco;
    // REC is the newer years' (the source as the rows spell it)
    g.RegistraEscritor(balanco, QStringLiteral("DES"), [p](const QString &) {
        TOpcoesBalancoDES o;
        o.ReducaoDeTodoCredito = true;
        // the authorised budget is the chosen entities' own budget and changes
        o.AutorizadoSoDasEscolhidas = true;
        o.AutorizadoDasFontesComTodasAlteracoes = true;
        o.MovimentosDeQualquerEntidade = true;
        o.DetalhesDeQualquerEntidade = true;
        // an allocation's unit, action and budget changes by their codes (CODLO, PROJATIV, FICHA)
        o.PelosCodigos = true;
        GeraBalancoDES(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("AFD"), [p](const QString &) {
        TOpcoesBalancoAFD o;
        o.SoMovimentosDatados = true;
        o.BancoPelosFragmentos = true;
        o.FontesPeloCodigoESaldo = true;
        o.MovimentosDeQualquerEntidade = true;
        o.PelosCodigos = true;
        GeraBalancoAFD(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("AFR"), [p](const QString &) {
        // a record "10" per entity, account and entry year, each followed by the sources of every
        // account of its organ, unit, kind and title, account by account
        TOpcoesBalancoAFR o;
        o.FontesDasContasIguais = true;
        o.FontesDeCadaConta = true;
        o.OrdemDaContaNoDiario = true;
        // the sources under each record in the order of their codes as the entries spell them (869 in its
        // own place)
        o.FontesNaOrdemGravada = true;
        GeraBalancoAFR(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("APB"),
                       [p](const QString &) { GeraBalancoAPB(*p, OpcoesBalancoAPB2022()); });
    g.RegistraEscritor(balanco, QStringLiteral("PFR"),
                       [p](const QString &) { GeraBalancoPFR(*p, OpcoesBalancoPFR2022(true)); });
    // GeraBalancoPFRSemLista: the writer of the runs without a file list.
    g.RegistraEscritorSemLista(balanco, QStringLiteral("PFR"),
                               [p](const QString &) { GeraBalancoPFR(*p, OpcoesBalancoPFR2022(false)); });
    g.RegistraEscritor(balanco, QStringLiteral("PFD"), [p](const QString &) {
        TOpcoesBalancoPFD o;
        o.ChecksNomeiamAsContas = true;
        o.EntidadesDoGrupoSomadas = true;
        o.DesdobramentoDoSetimoAoDecimoQuinto = true;
        // the sources under each record in the order of their codes as the entries spell them (869 in its
        // own place)
        o.FontesNaOrdemGravada = true;
        GeraBalancoPFD(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("PPD"),
                       [p](const QString &) { GeraBalancoPPD(*p, OpcoesDivida2022(false)); });
    g.RegistraEscritor(balanco, QStringLiteral("BLP"), [p](const QString &) {
        TOpcoesBalancoBLP o;
        o.Divida = OpcoesDivida2022(true);
        o.NotaContasControle = true;
        GeraBalancoBLP(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("REP"),
                       [p](const QString &) { GeraBalancoREP(*p, OpcoesDivida2022(true)); });
}
