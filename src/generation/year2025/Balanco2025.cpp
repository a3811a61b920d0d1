// Balance writers of 2025. The files, records and rules are those of 2026 but for four readings: the
// units in use of an entity (ORGAO) find the multi-year plan's actions in PPA_ACOES by power, organ and
// unit, AFD counts only the bank movements that carry a launch date, those of every entity whose
// detail rows bear the court account, and REC and DES add to the chosen entities' revenues and actions
// the changes, receipts and execution of the other entities of their court organ.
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
        GeraBalancoAFD(*p, opcoes);
    });
    g.RegistraEscritor(balanco, QStringLiteral("REC"), [p](const QString &) {
        TOpcoesBalancoREC opcoes;
        opcoes.FonteComoGravada = true;
        opcoes.MovimentosDeQualquerEntidade = true;
        GeraBalancoREC(*p, opcoes);
    });
    g.RegistraEscritor(balanco, QStringLiteral("DES"), [p](const QString &) {
        TOpcoesBalancoDES opcoes;
        opcoes.FonteDasFontesComoGravada = true;
        opcoes.MovimentosDeQualquerEntidade = true;
        GeraBalancoDES(*p, opcoes);
    });
}
