// The 2023 balance writers that differ from 2024. The eighteen files keep the 2024 names, records and
// rules but for: APB classifies the lines on an account starting "123210198" as asset type "03"; DES
// groups its sources by the code as stored, so a code 869 comes among the codes as texts, not as "00";
// AFR writes its accounts by entity and account, before their organ, unit, year and title.
#include "generation/year2023/Balanco2023.h"
#include "generation/writers/BalancoComum.h"
#include "generation/year2023/DmArqs_2023.h"

void RegistraEscritores2023Balanco(TDmArqs_2023 &g) {
    TDmArqs_2023 *p = &g;
    g.RegistraEscritor(TiposGeracao::Balanco, QStringLiteral("APB"), [p](const QString &) {
        TOpcoesBalancoAPB opcoes;
        opcoes.SoComUnidadePatrimonial = true;
        opcoes.TipoBem03Em123210198 = true;
        GeraBalancoAPB(*p, opcoes);
    });
    g.RegistraEscritor(TiposGeracao::Balanco, QStringLiteral("DES"), [p](const QString &) {
        TOpcoesBalancoDES opcoes = OpcoesBalancoDESDoOrgao();
        opcoes.ExecucaoPelaChaveDaDotacao = true;
        opcoes.Fonte869NaOrdemComo00 = false;
        GeraBalancoDES(*p, opcoes);
    });
    // AFR as 2026 writes it, its accounts in the order of the journal's grouping
    g.RegistraEscritor(TiposGeracao::Balanco, QStringLiteral("AFR"),
                       [p](const QString &) { GeraBalancoAFR(*p); });
}
