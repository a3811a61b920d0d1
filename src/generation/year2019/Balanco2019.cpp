// The 2019 balance writers that differ from 2020. The eighteen files keep the 2020 names, records and
// rules but for:
// - REP: the three amounts in 13 characters (a record of 59);
// - BLP: the two amounts in 13 characters (a record of 38), and the industrial assets (group "05") on
//   every "1232101" account instead of the "123210198" ones only;
// - REC: the deductions only under the codes starting "95", each gathered once in a record whatever the
//   allocations of its code, the other "9" codes summed as revenues with their signs inverted;
// - DES: every non-zero change of kind 8 or above a transposition (the negative ones are no
//   reduction), the authorised budget of a source with all its changes;
// - AFD: a bank account whose unit is not registered left out;
// - PFD: only the entries on an extra-budget sheet, every value of a record (the balances too) summing
//   the entries whose sheet has its balance type;
// - APB: one row per asset on its own account (no per-account values), in the order of its columns (the
//   year of acquisition before the type), the type "03" on every "1232101" account, a sale written off
//   at its book value and a negative revaluation without sign.
#include "generation/year2019/Balanco2019.h"

#include "generation/writers/BalancoComum.h"
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/Balanco2020.h"

TOpcoesBalancoDES OpcoesBalancoDES2019() {
    TOpcoesBalancoDES o;
    // the authorised budget is the chosen entities' own budget and changes
    o.AutorizadoSoDasEscolhidas = true;
    o.TransposicoesComNegativas = true;
    o.AutorizadoDasFontesComTodasAlteracoes = true;
    o.MovimentosDeQualquerEntidade = true;
    o.DetalhesDeQualquerEntidade = true;
    o.PelosCodigos = true;
    return o;
}

TOpcoesBalancoAFD OpcoesBalancoAFD2019() {
    TOpcoesBalancoAFD o = OpcoesBalancoAFD2020();
    o.SoContasComUnidade = true;
    return o;
}

TOpcoesBalancoAPB OpcoesBalancoAPB2019() {
    TOpcoesBalancoAPB o;
    o.SoComUnidadePatrimonial = true;
    o.SoComUnidadeOrcamentaria = true;
    o.EntidadePelaSubunidade = true;
    o.TipoBem03Em1232101 = true;
    o.SoContaDoBem = true;
    o.BaixasPeloValorDoBem = true;
    o.ReavaliacaoSemSinal = true;
    return o;
}

TOpcoesBalancoPFD OpcoesBalancoPFD2019() {
    TOpcoesBalancoPFD o = OpcoesBalancoPFD2020();
    o.SoLancamentosDaFichaDoTipo = true;
    return o;
}

TOpcoesBalancoBLP OpcoesBalancoBLP2019() {
    TOpcoesBalancoBLP o = OpcoesBalancoBLP2020();
    o.LarguraValor = 13;
    o.ContaBensIndustriais = QStringLiteral("1232101");
    return o;
}

void RegistraEscritores2019Balanco(TDmArqs_2019 &g) {
    TDmArqs_2019 *p = &g;
    const QString balanco = TiposGeracao::Balanco;
    g.RegistraEscritor(balanco, QStringLiteral("REC"), [p](const QString &) {
        TOpcoesBalancoREC o;
        o.FonteComoGravada = true;
        o.DeducoesPelaTabela = true;
        o.OutrasDeducoesComoReceitas = true;
        o.NomeDaOrigemPeloNOMRE = true;
        o.MovimentosDeQualquerEntidade = true;
        // each record gathers a deduction once, whatever the allocations of its code
        o.DeducaoPrevistaUmaVez = true;
        GeraBalancoREC(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("DES"),
                       [p](const QString &) { GeraBalancoDES(*p, OpcoesBalancoDES2019()); });
    g.RegistraEscritor(balanco, QStringLiteral("AFD"),
                       [p](const QString &) { GeraBalancoAFD(*p, OpcoesBalancoAFD2019()); });
    g.RegistraEscritor(balanco, QStringLiteral("APB"),
                       [p](const QString &) { GeraBalancoAPB(*p, OpcoesBalancoAPB2019()); });
    g.RegistraEscritor(balanco, QStringLiteral("PFD"),
                       [p](const QString &) { GeraBalancoPFD(*p, OpcoesBalancoPFD2019()); });
    g.RegistraEscritor(balanco, QStringLiteral("REP"), [p](const QString &) {
        TOpcoesBalancoREPPatrimonio o;
        o.LarguraValor = 13;
        GeraBalancoREPDoPatrimonioLiquido(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("BLP"),
                       [p](const QString &) { GeraBalancoBLP(*p, OpcoesBalancoBLP2019()); });
}
