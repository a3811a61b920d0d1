// Balance writers of 2025. The files, records and rules are those of 2026 but for these readings: the
// units in use of an entity (ORGAO) find the multi-year plan's actions in PPA_ACOES by power, organ and
// unit, AFD counts only the bank movements that carry a launch date, those of every entity whose
// detail rows bear the court account, DES takes the execution of its element and source records from
// the commitments whose key names the allocation, BLP's guidance on its check ends with an empty line,
// and PFD's breakdown of a deposits account is its seventh to fifteenth characters.
#include "generation/year2025/DmArqs_2025.h"
#include "generation/year2025/Escritores2025.h"
#include "generation/writers/BalancoComum.h"

void RegistraEscritores2025Balanco(TDmArqs_2025 &g) {
    TDmArqs_2025 *p = &g;
    const QString balanco = TiposGeracao::Balanco;
    g.RegistraEscritor(balanco, QStringLiteral("ORGAO"),
                       [p](const QString &) { GeraBalancoORGAO(*p, TAcoesPlano::PpaAcoes); });
    g.RegistraEscritor(balanco, QStringLiteral("AFD"), [p](const QString &) {
        TOpcoesBalancoAFD opcoes;
        opcoes.SoMovimentosDatados = true;
        opcoes.MovimentosDeQualquerEntidade = true;
        opcoes.Fonte869NaOrdemComo00 = true;
        GeraBalancoAFD(*p, opcoes);
    });
    g.RegistraEscritor(balanco, QStringLiteral("DES"), [p](const QString &) {
        TOpcoesBalancoDES opcoes = OpcoesBalancoDESDoOrgao();
        opcoes.ExecucaoPelaChaveDaDotacao = true;
        GeraBalancoDES(*p, opcoes);
    });
    g.RegistraEscritor(balanco, QStringLiteral("PFD"), [p](const QString &) {
        TOpcoesBalancoPFD o = OpcoesBalancoPFDDoOrgao();
        o.DesdobramentoDoSetimoAoDecimoQuinto = true;
        GeraBalancoPFD(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("BLP"), [p](const QString &) {
        TOpcoesBalancoBLP o;
        o.RegrasComLinhaFinal = true;
        GeraBalancoBLP(*p, o);
    });
}
