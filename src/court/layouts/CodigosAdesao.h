#pragma once
// The court's code tables of the price-registry adhesion layout, as data: the kind of adhesion, the
// bidding modality and judgement criterion of the managing body, the kind of an attached document
// and the phases of the responsible persons. Texts compare ignoring case, untrimmed.
#include <QString>
#include <optional>

class TCodigosAdesao {
public:
    TCodigosAdesao() = delete;

    // `codTipoAdesao` of FORMAPARTICIPACAO.
    static std::optional<int> CodTipoAdesao(const QString &formaParticipacao);
    // `codModalidadeLicitacao` of MODLIC.DESCMODLEI.
    static std::optional<int> CodModalidadeLicitacao(const QString &descModLei);
    // `codTipoLicitacaoCriterioJulgamento` of DISCR7; "MENOR PRECO GLOBAL" is 2 when the process has
    // items in item groups, else 1.
    static std::optional<int> CodCriterioJulgamento(const QString &discr7, bool temLote);
    // `codTipoDocumentoAnexadoAdesao` of the court document code 24..27.
    static std::optional<int> CodTipoDocumentoAnexado(int codigoTce);
    // `codTipoResponsabilidade` of an "AD - n" phase name: 1..5, else -1.
    static int CodTipoResponsabilidade(const QString &nomeFase);
};
