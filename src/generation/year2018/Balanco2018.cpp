// The 2018 balance writers that differ from 2019. The eighteen files keep the 2019 names, records and
// rules but for:
// - IDE: the head of government is the city hall's manager (responsibility type "1" or "2");
// - DES: blanks in place of the three zero amounts after the amount paid (records "11" to "13");
// - AFD: a bank account closed by 31 December of the exercise is left out;
// - APB: a query of its own (one row per asset and distinct commitment and work, the values by the
//   movement dates), no check of the patrimonial units, the asset checks numbered from B.APB.00001,
//   the revaluation with its sign;
// - ROP: the values of the asset linked to the work (the work's own value when it has none);
// - PFR: the carried-over commitments grouped also by their original value;
// - PFD: the journal without the extra-budget sheets, the type from the account ("01" for "2188", "03"
//   for 113510800), the inscriptions every kind but the openings, no take-over, no check of the type;
// - PPD: the contracted amount from the debt's movements "05", a debt without movements left out, the
//   debts by their numbers;
// - REP: one record per chosen entity, from the chosen entities' journal (the result by the
//   variations, the net position with its sign);
// - BLP: the journal and the chart alone, without the sheets' balance type: every "63" account in the
//   liabilities' group "01", "2188" and "2288" in "03", the permanent "21" in "05", the "23" in "08"
//   (net of the control accounts), the industrial assets on the "1232101" accounts only;
// - DDA: one record of empty values before the trailer.
#include "generation/year2018/Balanco2018.h"

#include "generation/writers/BalancoComum.h"
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2019/Balanco2019.h"
#include "generation/year2020/Balanco2020.h"

void RegistraEscritores2018Balanco(TDMArqs_2018 &g) {
    TDMArqs_2018 *p = &g;
    const QString balanco = TiposGeracao::Balanco;
    g.RegistraEscritor(balanco, QStringLiteral("IDE"), [p](const QString &) {
        TOpcoesBalancoIDE o;
        o.ChefePeloGestor = true;
        GeraBalancoIDE(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("DES"), [p](const QString &) {
        TOpcoesBalancoDES o = OpcoesBalancoDES2019();
        o.ExecucaoSemZeros = true;
        GeraBalancoDES(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("AFD"), [p](const QString &) {
        TOpcoesBalancoAFD o = OpcoesBalancoAFD2019();
        o.EncerradasAteOFimDoAno = true;
        GeraBalancoAFD(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("APB"), [p](const QString &) {
        TOpcoesBalancoAPB o = OpcoesBalancoAPB2019();
        o.SemVerificacaoDeUnidades = true;
        o.ReavaliacaoSemSinal = false;
        o.ReavaliacaoComSinal = true;
        o.UmaLinhaPorVinculo = true;
        GeraBalancoAPB(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("ROP"), [p](const QString &) {
        TOpcoesBalancoROP o;
        o.ValoresDoBem = true;
        GeraBalancoROP(*p, o);
    });
    // the runs with and without a file list write the same PFR
    const auto pfr = [p](const QString &) {
        TOpcoesBalancoPFR o = OpcoesBalancoPFR2020();
        o.AgrupaPorValorOriginal = true;
        GeraBalancoPFR(*p, o);
    };
    g.RegistraEscritor(balanco, QStringLiteral("PFR"), pfr);
    g.RegistraEscritorSemLista(balanco, QStringLiteral("PFR"), pfr);
    g.RegistraEscritor(balanco, QStringLiteral("PFD"), [p](const QString &) {
        TOpcoesBalancoPFD o = OpcoesBalancoPFD2019();
        o.TipoPelaConta = true;
        GeraBalancoPFD(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("PPD"), [p](const QString &) {
        TOpcoesDividaFundada o;
        o.ValoresDosMovimentos = true;
        o.TipoInternaExterna = true;
        o.ContratacaoDosMovimentos = true;
        // one group per debt, so the debts come by their numbers
        o.DividasPeloNumero = true;
        GeraBalancoPPD(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("REP"), [p](const QString &) {
        TOpcoesBalancoREPPatrimonio o;
        o.LarguraValor = 13;
        o.PorEntidadeEscolhida = true;
        GeraBalancoREPDoPatrimonioLiquido(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("BLP"), [p](const QString &) {
        TOpcoesBalancoBLP o = OpcoesBalancoBLP2019();
        o.PrefixoPassivoGrupo01 = QStringLiteral("63");
        o.PassivoSemTipoBalanco = true;
        GeraBalancoBLP(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("DDA"), [p](const QString &) {
        TOpcoesBalancoDDA o;
        o.RegistroVazio = true;
        GeraBalancoDDA(*p, o);
    });
}
