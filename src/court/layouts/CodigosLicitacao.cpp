/*
 * Converts the texts of a bidding process into the court's codes for modality, criterion,
 * execution regime, roles and phases. For modality, criterion and nature, a flag selects the rules
 * of the layout from 2020 or the earlier ones. Simple tables go through one shared search for a
 * whole text; the modality also looks for fragments, which makes the order of its tests matter.
 * Depending on the function, an unlisted text gives an empty optional, -1 or a catch-all code.
 */
#include "court/layouts/CodigosLicitacao.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace {

bool Igual(const QString &a, const char *b) {
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// Unlike the whole-text comparison above, this one respects case, so lower-case register texts do
// not match.
bool Contem(const QString &a, const char *b) {
    return a.contains(QString::fromUtf8(b), Qt::CaseSensitive);
}

struct TTexto {
    const char *Texto;
    int Codigo;
};

// A register text as the database compares it: the blanks after it do not count.
QString SemBrancosFinais(QString s) {
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// The table size is deduced from the array, so a row can be added without updating a count. The
// first matching row wins.
template <size_t N> std::optional<int> Procurar(const QString &valor, const TTexto (&tabela)[N]) {
    for (const TTexto &t : tabela)
        if (Igual(valor, t.Texto))
            return t.Codigo;
    return std::nullopt;
}

} // namespace

std::optional<int> TCodigosLicitacao::CodModalidade(bool de2020, const QString &descModLei,
                                                    const QString &descMod, const QString &artigoInciso) {
    // Needs both texts: the modality must contain the one word and the second description the
    // other.
    const bool presencial = Contem(descModLei, "CONCORRÊNCIA") && Contem(descMod, "PRESENCIAL");
    // The digits "28" anywhere in the legal basis select this branch. It always returns, so an
    // unknown modality here ends without a code and does not reach the general table below.
    if (de2020 && !artigoInciso.isEmpty() && artigoInciso.contains(QLatin1String("28"))) {
        if (Contem(descModLei, "CONVITE") || Contem(descModLei, "TOMADA"))
            return 11;
        // Has to come before the table, whose last row would match the same modality and give 12
        // instead of 18.
        if (presencial)
            return 18;
        static const TTexto artigo28[] = {{"CONCURSO", 15},
                                          {"PREGÃO PRESENCIAL", 14},
                                          {"PREGÃO ELETRÔNICO", 13},
                                          {"LEILÃO", 16},
                                          {"CONCORRÊNCIA", 12}};
        for (const TTexto &t : artigo28)
            if (Contem(descModLei, t.Texto))
                return t.Codigo;
        return std::nullopt;
    }
    static const TTexto iguais[] = {{"CONVITE", 1},  {"TOMADA DE PREÇOS", 2},  {"CONCORRÊNCIA", 3},
                                    {"CONCURSO", 4}, {"PREGÃO PRESENCIAL", 5}, {"PREGÃO ELETRÔNICO", 6},
                                    {"LEILÃO", 7}};
    // Whole texts go first, so a bare "CONCORRÊNCIA" gives 3 even when the second description says
    // "PRESENCIAL"; the test for 18 below is reached by longer modality texts.
    if (auto c = Procurar(descModLei, iguais))
        return c;
    if (!de2020)
        return std::nullopt;
    if (presencial)
        return 18;
    if (Igual(descModLei, "CONCORRÊNCIA ELETRÔNICA"))
        return 12;
    return std::nullopt;
}

std::optional<int> TCodigosLicitacao::CodCriterioJulgamento(bool de2020, const QString &discr7,
                                                            bool comLotes) {
    // One row groups the texts that share both codes: Antes applies before 2020 and Depois from
    // 2020. "MENOR ACRESCIMO", for example, is 4 and then 5.
    struct TCriterio {
        QStringList Textos;
        int Antes, Depois;
    };
    static const QList<TCriterio> criterios = {
        {{QStringLiteral("MENOR PRECO UNITARIO")}, 3, 9},
        {{QStringLiteral("MAIOR DESCONTO SOBRE TABELA"), QStringLiteral("MAIOR ACRESCIMO SOBRE TABELA"),
          QStringLiteral("MAIOR DESCONTO GLOBAL"), QStringLiteral("MAIOR DESCONTO")},
         4,
         11},
        {{QStringLiteral("MENOR ACRESCIMO GLOBAL"), QStringLiteral("MENOR ACRESCIMO")}, 4, 5},
        {{QStringLiteral("MELHOR TECNICA"), QStringLiteral("MELHOR TECNICA GLOBAL")}, 6, 13},
        {{QStringLiteral("TECNICA E PRECO"), QStringLiteral("TECNICA E PRECO GLOBAL")}, 7, 13},
        {{QStringLiteral("MAIOR PRECO UNITARIO"), QStringLiteral("MAIOR PRECO GLOBAL")}, 8, 9},
    };
    // The lots count only under the earlier rules; from 2020 the answer is 9 either way.
    if (Igual(discr7, "MENOR PRECO GLOBAL"))
        return de2020 ? 9 : (comLotes ? 2 : 1);
    for (const TCriterio &c : criterios)
        for (const QString &t : c.Textos)
            if (discr7.compare(t, Qt::CaseInsensitive) == 0)
                return de2020 ? c.Depois : c.Antes;
    // From 2020 an unlisted or empty criterion also becomes 9, so the result is never empty then;
    // before 2020 it has no code.
    if (de2020)
        return 9;
    return std::nullopt;
}

// Case is ignored but blanks are not, so a padded text finds no regime.
std::optional<int> TCodigosLicitacao::CodRegimeExecucao(const QString &execucaoObra) {
    static const TTexto regimes[] = {{"EMPREITADA POR PREÇO GLOBAL", 1},
                                     {"EMPREITADA POR PREÇO UNITÁRIO", 2},
                                     {"EMPREITADA INTEGRAL", 3},
                                     {"TAREFA", 4},
                                     {"EXECUÇÃO DIRETA", 5}};
    return Procurar(execucaoObra, regimes);
}

// "MEMBRO" and "EQUIPE DE APOIO" share code 2, so the role cannot be recovered from the code.
std::optional<int> TCodigosLicitacao::CodAtribuicao(const QString &cargo) {
    static const TTexto cargos[] = {{"LEILOEIRO", 1},  {"MEMBRO", 2},     {"EQUIPE DE APOIO", 2},
                                    {"PRESIDENTE", 3}, {"SECRETARIO", 4}, {"SERVIDOR DESIGNADO", 5},
                                    {"PREGOEIRO", 6}};
    return Procurar(cargo, cargos);
}

int TCodigosLicitacao::CodNaturezaCargo(const QString &cargoTp) {
    static const TTexto naturezas[] = {{"SERVIDOR EFETIVO", 1},
                                       {"EMPREGO TEMPORÁRIO", 2},
                                       {"CARGO COMISSÃO", 3},
                                       {"EMPREGADO PÚBLICO", 4},
                                       {"AGENTE POLÍTICO", 5}};
    // 6 is the catch-all for an unlisted or empty text, so callers cannot tell the two cases
    // apart.
    return Procurar(cargoTp, naturezas).value_or(6);
}

int TCodigosLicitacao::CodResponsabilidadeFase1(const QString &nomeFase) {
    static const TTexto fases[] = {{"F1 - 1 Autorização para abertura do procedimento licitatório", 1},
                                   {"F1 - 2 Emissão do edital", 2},
                                   {"F1 - 3 Orçamento / Pesquisa de preços", 3},
                                   {"F1 - 4 Informação de existência de recursos orçamentários", 4},
                                   {"F1 - 5 Publicação", 5},
                                   {"F1 - 6 Avaliação de Bens", 6},
                                   {"F1 - 7 Termo de Referência / Projeto Básico", 7}};
    // Blanks at the end are dropped before the search, but leading ones still prevent a match, and
    // the result is then -1.
    return Procurar(SemBrancosFinais(nomeFase), fases).value_or(-1);
}

// Follows the same matching as the first phase list; its codes restart at 1, so a code has meaning
// only together with its list.
int TCodigosLicitacao::CodResponsabilidadeFase2(const QString &nomeFase) {
    static const TTexto fases[] = {{"F2 - 1 Adjudicação", 1}, {"F2 - 2 Homologação", 2}};
    return Procurar(SemBrancosFinais(nomeFase), fases).value_or(-1);
}

bool TCodigosLicitacao::NaturezaComRegime(bool de2020, const QString &especieTce) {
    const QString e = especieTce.trimmed();
    // Compared as text, so "01000" does not count as "1000".
    if (de2020)
        return e == QLatin1String("1000") || e == QLatin1String("2000") || e == QLatin1String("3000");
    bool ok = false;
    const int n = e.toInt(&ok);
    // Converting the number back rejects spellings that parse but are not plain, such as "01",
    // which would return as "1".
    if (!ok || e != QString::number(n))
        return false;
    // Both ends of each range are included: 6 and 24 are accepted, 7 and 23 are not.
    return (n >= 1 && n <= 6) || (n >= 24 && n <= 39) || n == 48;
}
