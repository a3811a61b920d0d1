#pragma once
// The court's code tables of the bidding layouts (phase 1 and phase 2), as data: the modality
// (with the article-28 rule from 2020), the judging criterion, the execution regime, the committee
// member's role and post, and the phases of the responsible persons. Whole-text tests ignore case
// and keep accents; "contains" tests respect case.
#include <QString>
#include <optional>

class TCodigosLicitacao {
public:
    TCodigosLicitacao() = delete;

    // `codModalidadeLicitacao` of DESCMODLEI (DESCMOD and ARTIGO_INCISO count from 2020); none
    // when no test holds.
    static std::optional<int> CodModalidade(bool de2020, const QString &descModLei, const QString &descMod,
                                            const QString &artigoInciso);
    // `codTipoLicitacaoCriterioJulgamento` of DISCR7; `comLotes`: some item of the process has an
    // item group (read only for "MENOR PRECO GLOBAL" before 2020).
    static std::optional<int> CodCriterioJulgamento(bool de2020, const QString &discr7, bool comLotes);
    // `codRegimeExecucao` of EXECUCAO_OBRA.
    static std::optional<int> CodRegimeExecucao(const QString &execucaoObra);
    // `codAtribuicao` of a committee member's CARGO.
    static std::optional<int> CodAtribuicao(const QString &cargo);
    // `codNaturezaCargo` of a member's CARGOTP: 1..5, any other text 6.
    static int CodNaturezaCargo(const QString &cargoTp);
    // `codTipoResponsabilidade` of a phase name (blanks after it do not count): phase 1 1..7,
    // phase 2 1..2, else -1.
    static int CodResponsabilidadeFase1(const QString &nomeFase);
    static int CodResponsabilidadeFase2(const QString &nomeFase);
    // Whether a ESPECIETCE sends `codRegimeExecucao`: "1".."6", "24".."39", "48" before 2020;
    // "1000", "2000", "3000" from 2020.
    static bool NaturezaComRegime(bool de2020, const QString &especieTce);
};
