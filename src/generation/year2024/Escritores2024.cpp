// The 2024 writers of the balance files and of the monthly files from IDE to CON that differ from 2025:
// APB counts only the assets whose sub-unit and patrimonial unit exist; AOC knows no reallocation decree
// of movement 'R'; EMP gives advances no modality of their own, links them to their contracts and knows
// only the legal-basis texts of the older procurement law; ANL links the annulments of advances to their
// contracts; OPS finds a carried-over commitment's unit by its old code alone and always filters its
// details on the unit; AOP takes for an extra-budget annulment the payment lines of its own commitment
// type and ties an annulled document to every paid line of its instalment on the same account.
#include "generation/year2024/Escritores2024.h"
#include "generation/year2024/DmArqs_2024.h"
#include "generation/year2025/Escritores2025.h"
#include "generation/writers/BalancoComum.h"

TOpcoesEmpenhos OpcoesEmpenhos2024() {
    TOpcoesEmpenhos o = OpcoesEmpenhos2025();
    o.ModalidadeAdiantamento = false;
    o.AdiantamentoNosContratos = true;
    o.FundamentosLeiNova = false;
    return o;
}

TOpcoesAOC OpcoesAOC2024() {
    TOpcoesAOC o = OpcoesAOC2025();
    o.RemanejamentoR = false;
    return o;
}

TOpcoesPagamentos OpcoesPagamentos2024() {
    TOpcoesPagamentos o;
    o.UnidadeAnteriorDoResto = false;
    o.UnidadeOpcionalNosFiltros = false;
    o.MesmoChequeNosDocumentos = false;
    o.ExtrasDoMesmoTipo = true;
    return o;
}

void RegistraEscritores2024(TDmArqs_2024 &g) {
    TDmArqs_2024 *p = &g;
    const QString mensal = TiposGeracao::Mensal;
    g.RegistraEscritor(TiposGeracao::Balanco, QStringLiteral("APB"), [p](const QString &) {
        TOpcoesBalancoAPB opcoes;
        opcoes.SoComUnidadePatrimonial = true;
        GeraBalancoAPB(*p, opcoes);
    });
    g.RegistraEscritor(mensal, QStringLiteral("AOC"),
                       [p](const QString &mes) { GeraMensalAOC(*p, mes, OpcoesAOC2024()); });
    g.RegistraEscritor(mensal, QStringLiteral("EMP"), [p](const QString &mes) {
        GeraMensalEMP(*p, mes, VerificadorGrupoVinculo(*p), OpcoesEmpenhos2024());
    });
    g.RegistraEscritor(mensal, QStringLiteral("ANL"),
                       [p](const QString &mes) { GeraMensalANL(*p, mes, OpcoesEmpenhos2024()); });
    g.RegistraEscritor(mensal, QStringLiteral("OPS"),
                       [p](const QString &mes) { GeraMensalOPS(*p, mes, OpcoesPagamentos2024()); });
    g.RegistraEscritor(mensal, QStringLiteral("AOP"),
                       [p](const QString &mes) { GeraMensalAOP(*p, mes, OpcoesPagamentos2024()); });
}
