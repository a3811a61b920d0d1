/*
 * Translates descriptive texts of a price-registry adhesion into the court's numeric codes. The
 * text functions share one linear search over a small inline table, and attached documents are
 * converted by arithmetic instead. Most results are optional, and an empty value means that the
 * input has no code; the caller has to handle that case.
 */
#include "court/layouts/CodigosAdesao.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace {

struct TCodigo {
    const char *Texto;
    int Codigo;
};

// The whole text must match, so a trailing blank or an empty text finds nothing. Table texts are
// decoded as UTF-8 because many carry accents; the first match wins.
std::optional<int> Procurar(const QString &texto, std::initializer_list<TCodigo> tabela) {
    for (const TCodigo &c : tabela)
        if (texto.compare(QString::fromUtf8(c.Texto), Qt::CaseInsensitive) == 0)
            return c.Codigo;
    return std::nullopt;
}

} // namespace

std::optional<int> TCodigosAdesao::CodTipoAdesao(const QString &formaParticipacao) {
    return Procurar(formaParticipacao, {{"ÓRGÃO PARTICIPANTE", 1}, {"ÓRGÃO NÃO-PARTICIPANTE", 2}});
}

std::optional<int> TCodigosAdesao::CodModalidadeLicitacao(const QString &descModLei) {
    return Procurar(descModLei, {{"CONVITE", 1},
                                 {"TOMADA DE PREÇOS", 2},
                                 {"CONCORRÊNCIA", 3},
                                 {"CONCURSO", 4},
                                 {"PREGÃO PRESENCIAL", 5},
                                 {"PREGÃO ELETRÔNICO", 6},
                                 {"LEILÃO", 7}});
}

std::optional<int> TCodigosAdesao::CodCriterioJulgamento(const QString &discr7, bool temLote) {
    // Handled before the table because this is the one criterion whose code depends on the lots.
    if (discr7.compare(QLatin1String("MENOR PRECO GLOBAL"), Qt::CaseInsensitive) == 0)
        return temLote ? 2 : 1;
    // Several texts share a code, so the code cannot be turned back into the text.
    return Procurar(discr7, {{"MENOR PRECO UNITARIO", 3},
                             {"MAIOR DESCONTO SOBRE TABELA", 4},
                             {"MAIOR ACRESCIMO SOBRE TABELA", 4},
                             {"MAIOR DESCONTO GLOBAL", 4},
                             {"MENOR ACRESCIMO GLOBAL", 4},
                             {"MAIOR DESCONTO", 4},
                             {"MENOR ACRESCIMO", 4},
                             {"MELHOR TECNICA", 6},
                             {"MELHOR TECNICA GLOBAL", 6},
                             {"TECNICA E PRECO", 7},
                             {"TECNICA E PRECO GLOBAL", 7},
                             {"MAIOR PRECO UNITARIO", 8},
                             {"MAIOR PRECO GLOBAL", 8}});
}

std::optional<int> TCodigosAdesao::CodTipoDocumentoAnexado(int codigoTce) {
    // Codes 24 to 27 are consecutive and map to 1 to 4: 24 - 23 = 1, 27 - 23 = 4.
    if (codigoTce >= 24 && codigoTce <= 27)
        return codigoTce - 23;
    return std::nullopt;
}

// Lowering the case does not affect the match, since the search ignores case. An unlisted name
// gives -1 rather than an empty optional.
int TCodigosAdesao::CodTipoResponsabilidade(const QString &nomeFase) {
    return Procurar(nomeFase.toLower(), {{"AD - 1 Pesquisa de preços", 1},
                                         {"AD - 2 Informação de existência de recursos orçamentários", 2},
                                         {"AD - 3 Publicação", 3},
                                         {"AD - 4 Termo de referência da adesão", 4},
                                         {"AD - 5 Adesão a registro de preços", 5}})
        .value_or(-1);
}
