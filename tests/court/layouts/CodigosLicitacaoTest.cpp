// The bidding layouts' code tables: modality (with the article-28 rule from 2020), judging
// criterion, execution regime, the committee member's role and post, and the phases.
#include "court/layouts/CodigosLicitacao.h"

#include <gtest/gtest.h>

namespace {

// Decodes the UTF-8 literals of the tables, so that letters such as Ç and Ã reach the lookups as
// single characters and not as separate bytes.
QString U(const char *s) {
    return QString::fromUtf8(s);
}

// The flag de2020 picks the table: "CONCORRÊNCIA ELETRÔNICA" has no code before 2020 and gives 12
// from then on. The article 28 rule belongs to the newer table only, since the row with the flag
// off and "ART. 28" still gives the ordinary 3.
TEST(CodigosLicitacaoTest, ModalityByTheExercisesTableAndTheArticle28Rule) {
    // Under article 28 a modality that fails the case-sensitive search does not fall back to the
    // ordinary table. "Concorrência" with "ART. 28" therefore has no code, although the same word
    // with "ART. 29" gives 3.
    const struct {
        bool de2020;
        // descMod settles what descModLei leaves open: with "CONCORRÊNCIA" under article 28,
        // PRESENCIAL leads to 18 and ELETRÔNICA to 12.
        const char *descModLei, *descMod, *artigo;
        // Accents count even where case does not: "PREGAO PRESENCIAL" without the tilde finds
        // nothing, while "tomada de preços" in lower case gives 2.
        std::optional<int> codigo;
    } casos[] = {
        {false, "CONVITE", "", "", 1},
        {false, "tomada de preços", "", "", 2},
        {false, "Concorrência", "", "", 3},
        {false, "CONCURSO", "", "", 4},
        {false, "PREGÃO PRESENCIAL", "", "", 5},
        {false, "PREGÃO ELETRÔNICO", "", "", 6},
        {false, "LEILÃO", "", "", 7},
        {false, "CONCORRÊNCIA ELETRÔNICA", "", "", std::nullopt},
        {false, "PREGAO PRESENCIAL", "", "", std::nullopt},
        {false, "CONCORRÊNCIA", "PRESENCIAL", "ART. 28", 3},
        {true, "Concorrência", "", "", 3},
        {true, "CONCORRÊNCIA SRP", "PRESENCIAL", "", 18},
        {true, "concorrência eletrônica", "", "", 12},
        {true, "DIÁLOGO COMPETITIVO", "", "", std::nullopt},
        // article 28: substrings, case respected
        {true, "CONVITE", "", "ART. 28, I", 11},
        {true, "TOMADA DE PREÇOS", "", "ART. 28", 11},
        {true, "CONCORRÊNCIA", "PRESENCIAL", "ART. 28", 18},
        {true, "CONCORRÊNCIA", "ELETRÔNICA", "ART. 28", 12},
        {true, "CONCURSO", "", "ART. 28", 15},
        {true, "PREGÃO PRESENCIAL", "", "ART. 28", 14},
        {true, "PREGÃO ELETRÔNICO", "", "ART. 28", 13},
        {true, "LEILÃO", "", "ART. 28", 16},
        {true, "Concorrência", "", "ART. 28", std::nullopt},
        {true, "Concorrência", "", "ART. 29", 3},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TCodigosLicitacao::CodModalidade(c.de2020, U(c.descModLei), U(c.descMod), U(c.artigo)),
                  c.codigo)
            << c.de2020 << " " << c.descModLei << " / " << c.descMod << " / " << c.artigo;
}

// Both tables are asked about the same text. The older one returns nothing for a criterion it does
// not know, while the newer one answers 9 even for an empty text.
TEST(CodigosLicitacaoTest, JudgingCriterionBeforeAndFrom2020) {
    const struct {
        const char *criterio;
        // Lots matter only before 2020: "MENOR PRECO GLOBAL" is 2 with lots and 1 without, but 9
        // in both cases afterwards.
        bool comLotes;
        // antes is the code expected before 2020 and depois the one from 2020. "MENOR PREÇO
        // GLOBAL" shows the gap between them: the older table spells PRECO without the cedilla, so
        // antes is empty, while depois is 9.
        std::optional<int> antes, depois;
    } casos[] = {
        {"MENOR PRECO GLOBAL", true, 2, 9},
        {"MENOR PRECO GLOBAL", false, 1, 9},
        {"menor preco unitario", false, 3, 9},
        {"MAIOR DESCONTO SOBRE TABELA", false, 4, 11},
        {"MAIOR ACRESCIMO SOBRE TABELA", false, 4, 11},
        {"MAIOR DESCONTO GLOBAL", false, 4, 11},
        {"MAIOR DESCONTO", false, 4, 11},
        {"MENOR ACRESCIMO GLOBAL", false, 4, 5},
        {"MENOR ACRESCIMO", false, 4, 5},
        {"MELHOR TECNICA", false, 6, 13},
        {"MELHOR TECNICA GLOBAL", false, 6, 13},
        {"TECNICA E PRECO", false, 7, 13},
        {"TECNICA E PRECO GLOBAL", false, 7, 13},
        {"MAIOR PRECO UNITARIO", false, 8, 9},
        {"MAIOR PRECO GLOBAL", false, 8, 9},
        {"MENOR PREÇO GLOBAL", true, std::nullopt, 9},
        {"", false, std::nullopt, 9},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(TCodigosLicitacao::CodCriterioJulgamento(false, U(c.criterio), c.comLotes), c.antes)
            << c.criterio;
        // The lots flag is passed here too, which proves that the newer table ignores it for
        // "MENOR PRECO GLOBAL".
        EXPECT_EQ(TCodigosLicitacao::CodCriterioJulgamento(true, U(c.criterio), c.comLotes), c.depois)
            << c.criterio;
    }
}

// These three lookups ignore case but not accents, and they differ in what they do with a text
// they do not find.
TEST(CodigosLicitacaoTest, RegimeRoleAndPost) {
    EXPECT_EQ(TCodigosLicitacao::CodRegimeExecucao(U("EMPREITADA POR PREÇO GLOBAL")), 1);
    EXPECT_EQ(TCodigosLicitacao::CodRegimeExecucao(U("empreitada por preço unitário")), 2);
    EXPECT_EQ(TCodigosLicitacao::CodRegimeExecucao(U("EMPREITADA INTEGRAL")), 3);
    EXPECT_EQ(TCodigosLicitacao::CodRegimeExecucao(U("TAREFA")), 4);
    EXPECT_EQ(TCodigosLicitacao::CodRegimeExecucao(U("EXECUÇÃO DIRETA")), 5);
    // The unaccented spelling is not matched to code 5, so the result is empty.
    EXPECT_EQ(TCodigosLicitacao::CodRegimeExecucao(U("EXECUCAO DIRETA")), std::nullopt);

    // Two roles may share a code, as MEMBRO and "Equipe de Apoio" do with 2. Here the table holds
    // the unaccented SECRETARIO, so the accented spelling is the one without a code.
    const std::pair<const char *, std::optional<int>> cargos[] = {
        {"LEILOEIRO", 1},       {"MEMBRO", 2},
        {"Equipe de Apoio", 2}, {"PRESIDENTE", 3},
        {"SECRETARIO", 4},      {"SERVIDOR DESIGNADO", 5},
        {"PREGOEIRO", 6},       {"SECRETÁRIO", std::nullopt}};
    for (const auto &[cargo, codigo] : cargos)
        EXPECT_EQ(TCodigosLicitacao::CodAtribuicao(U(cargo)), codigo) << cargo;

    // This lookup returns 6 for whatever it does not recognise, so a lost accent changes the
    // answer silently: "EMPREGADO PÚBLICO" is 4 and "EMPREGADO PUBLICO" is 6.
    const std::pair<const char *, int> naturezas[] = {{"SERVIDOR EFETIVO", 1},
                                                      {"EMPREGO TEMPORÁRIO", 2},
                                                      {"cargo comissão", 3},
                                                      {"EMPREGADO PÚBLICO", 4},
                                                      {"AGENTE POLÍTICO", 5},
                                                      {"EMPREGADO PUBLICO", 6},
                                                      {"", 6}};
    for (const auto &[natureza, codigo] : naturezas)
        EXPECT_EQ(TCodigosLicitacao::CodNaturezaCargo(U(natureza)), codigo) << natureza;
}

// A phase is recognised by its whole text, not by the number in it, and -1 stands for no match.
TEST(CodigosLicitacaoTest, PhasesOfTheResponsiblePersonsAndTheNaturesWithARegime) {
    EXPECT_EQ(TCodigosLicitacao::CodResponsabilidadeFase1(U("f1 - 3 orçamento / pesquisa de preços")), 3);
    EXPECT_EQ(TCodigosLicitacao::CodResponsabilidadeFase1(U("F1 - 7 Termo de Referência / Projeto Básico")),
              7);
    // The prefix has the right shape, yet the number 8 is not taken from it, because the text is
    // not in the table.
    EXPECT_EQ(TCodigosLicitacao::CodResponsabilidadeFase1(U("F1 - 8 Outro")), -1);
    EXPECT_EQ(TCodigosLicitacao::CodResponsabilidadeFase2(U("F2 - 2 Homologação")), 2);
    EXPECT_EQ(TCodigosLicitacao::CodResponsabilidadeFase2(U("F2 - 1 Adjudicação")), 1);
    // The name is that of phase 2, number 1, but the F1 prefix makes it a different text.
    EXPECT_EQ(TCodigosLicitacao::CodResponsabilidadeFase2(U("F1 - 1 Adjudicação")), -1);
    // The phase's name is compared as the database compares texts: blanks after it do not count.
    EXPECT_EQ(TCodigosLicitacao::CodResponsabilidadeFase1(U("F1 - 5 Publicação  ")), 5);
    EXPECT_EQ(TCodigosLicitacao::CodResponsabilidadeFase2(U("F2 - 1 Adjudicação ")), 1);
    // Only trailing blanks are forgiven; one more letter after the name breaks the match.
    EXPECT_EQ(TCodigosLicitacao::CodResponsabilidadeFase2(U("F2 - 1 Adjudicação x")), -1);

    // With the flag off, the short codes are the ones looked up. The values tried include close
    // neighbours on both sides, such as 6 against 7 and 23 against 24.
    for (const char *e : {"1", "6", "24", "39", "48"})
        EXPECT_TRUE(TCodigosLicitacao::NaturezaComRegime(false, U(e))) << e;
    // "01" is refused although "1" is accepted, so the codes are compared as text and not as
    // numbers.
    for (const char *e : {"7", "23", "40", "1000", "", "01"})
        EXPECT_FALSE(TCodigosLicitacao::NaturezaComRegime(false, U(e))) << e;
    for (const char *e : {"1000", "2000", "3000"})
        EXPECT_TRUE(TCodigosLicitacao::NaturezaComRegime(true, U(e))) << e;
    // The flag swaps one set for the other instead of adding to it: "24" is accepted with the flag
    // off and refused with it on, and "1000" the reverse.
    EXPECT_FALSE(TCodigosLicitacao::NaturezaComRegime(true, U("24")));
}

} // namespace
