// The waiver layout's code tables: the kind of process by modality and legal basis in both tables,
// the publication vehicles, the phases and the opinions.
#include "court/layouts/CodigosDispensa.h"
#include "court/layouts/LayoutColare.h"

#include <gtest/gtest.h>

namespace {

// Each row runs CodTipoProcesso once and compares the code it returns. The years 2019 and 2020 sit
// on either side of the change of rules, so the same legal text can appear under both. "ART. 24,
// INCISO II E MAIS" has no code in 2019 because the whole text must match, while "ART. 24, INCISO
// IX COMPRAS URGENTES" still gives 13 in 2020.
TEST(CodigosDispensaTest, KindOfProcessFollowsTheTableOfTheExercise) {
    // In the article 24 rows without a call, the code is the numeral plus 4: II gives 6, XIV gives
    // 18 and XXXIII gives 37. The long numerals matter from 2020 because "INCISO XXVIII" also
    // contains "INCISO XXV" and "INCISO II" contains "INCISO I", so a shorter numeral must not win
    // the search. Numerals outside the table, such as XXXV, have no code.
    const struct {
        int ano;
        const char *modalidade;
        // In 2019 a call of "S" moves a waiver under article 24, II from 6 to 3, and it separates
        // 1 from 2 for INEXIGIBILIDADE.
        const char *chamada; // nullptr: null
        const char *artigo;
        // An empty optional means that no code may be returned. It is a result of its own, not a
        // row to be skipped.
        std::optional<int> codigo;
    } casos[] = {
        // before 2020: whole texts, case ignored
        {2019, "inexigibilidade", "s", "", 1},
        {2019, "INEXIGIBILIDADE", nullptr, "ART. 25", 2},
        {2019, "DISPENSA", "S", "ART. 24, INCISO II", 3},
        {2019, "DISPENSA", "N", "art. 24, inciso ii", 6},
        {2019, "DISPENSA", "N", "ART. 24, INCISO I", 5},
        {2019, "DISPENSA", "N", "ART. 24, INCISO VI", std::nullopt},
        {2019, "DISPENSA", "N", "ART. 24, INCISO XXXI", 35},
        {2019, "DISPENSA", "N", "ART. 24, INCISO XIV", 18},
        {2019, "DISPENSA", "N", "ART. 24, INCISO II E MAIS", std::nullopt},
        {2019, "DISPENSA", "N", "ART. 4, LEI 13.979/2020", 200},
        {2019, "DISPENSA PARA COMPRAS", "N", "ART. 24, INCISO II", std::nullopt},
        // from 2020: "contains" respects case on the modality, the article upper-cased
        {2020, "INEXIGIBILIDADE", "s", "ART. 74, INCISO I, LEI 14.133/2021", 1},
        {2020, "INEXIGIBILIDADE", "N", "art. 25, caput", 2},
        {2020, "DISPENSA", "N", "art. 17, I", 4},
        {2020, "DISPENSA", "N", "art. 24, inciso ii", 6},
        {2020, "DISPENSA", "N", "ART. 24, INCISO IX COMPRAS URGENTES", 13},
        {2020, "DISPENSA", "N", "ART. 24, INCISO XXVIII", 32},
        {2020, "DISPENSA", "N", "ART. 24, INCISO XXXIII", 37},
        {2020, "DISPENSA", "N", "ART. 24, INCISO XIV", 18},
        {2020, "DISPENSA", "N", "ART. 24, INCISO XXXV", std::nullopt},
        {2020, "inexigibilidade", "N", "ART. 25", std::nullopt},
        {2020, "inexigibilidade", "S", "ART. 25", std::nullopt},
        {2020, "inexigibilidade", "N", "ART. 30, LEI 13303/16", 100},
        {2020, "DISPENSA", "N", "art. 29, inciso xviii", 118},
        {2020, "DISPENSA", "N", "ART. 29, INCISO XIX", std::nullopt},
        {2020, "inexigibilidade", "N", "ART. 74, INCISO II, LEI 14.133/2021", 301},
        {2020, "INEXIGIBILIDADE", "N", "ART. 74, INCISO III, ALÍNEA \"A\", LEI 14.133/2021", 302},
        {2020, "INEXIGIBILIDADE", "N", "art. 74, inciso iii, alínea \"h\", lei 14.133/2021", 309},
        {2020, "INEXIGIBILIDADE", "N", "ART. 74, INCISO V, LEI 14.133/2021", 311},
        {2020, "DISPENSA", "N", "ART. 75, INCISO III, LEI 14.133/2021", 402},
        {2020, "DISPENSA", "N", "ART. 75, INCISO IV, ALÍNEA \"M\", LEI 14.133/2021", 415},
        {2020, "DISPENSA", "N", "ART. 75, INCISO V, LEI 14.133/2021", 416},
        {2020, "DISPENSA", "N", "ART. 75, INCISO XVI, LEI 14.133/2021", 427},
        {2020, "DISPENSA ELETRÔNICA", "N", "ART. 4, LEI 13.979/2020", 200},
        {2020, "CONVITE", "S", "ART. 24, INCISO II", std::nullopt},
    };
    for (const auto &c : casos) {
        // The trace builds a std::string from both texts, so modalidade and artigo must never be
        // nullptr in a row; a missing article is written as "".
        SCOPED_TRACE(std::string(c.modalidade) + " / " + c.artigo);
        // Keeps a null QString apart from an empty one, which Qt distinguishes through isNull.
        const QString chamada = c.chamada ? QString::fromUtf8(c.chamada) : QString();
        EXPECT_EQ(TCodigosDispensa::CodTipoProcesso(c.ano, QString::fromUtf8(c.modalidade), chamada,
                                                    QString::fromUtf8(c.artigo)),
                  c.codigo);
    }
}

// Pins the small lookups together with their different answers to unknown input: 9999 for a
// vehicle, -1 for a phase, and an empty optional for an opinion or a state.
TEST(CodigosDispensaTest, RomanNumeralsAndTheSmallTables) {
    // The subtractive form is required: 4 is IV and not IIII, and 34 is XXX followed by IV. Zero
    // has no numeral and gives an empty string.
    EXPECT_EQ(TCodigosDispensa::Romano(4), "IV");
    EXPECT_EQ(TCodigosDispensa::Romano(14), "XIV");
    EXPECT_EQ(TCodigosDispensa::Romano(34), "XXXIV");
    EXPECT_EQ(TCodigosDispensa::Romano(0), "");

    EXPECT_EQ(TCodigosDispensa::CodVeiculoPublicacao(QString::fromUtf8("DOU - DIÁRIO OFICIAL DA UNIÃO")), 1);
    EXPECT_EQ(TCodigosDispensa::CodVeiculoPublicacao(QString::fromUtf8("Jornal O Hoje")), 9);
    EXPECT_EQ(
        TCodigosDispensa::CodVeiculoPublicacao(QString::fromUtf8("Outros/Descrever veículo de publicação")),
        9999);
    // An empty text gets the same 9999 as the "Outros" entry, so a caller cannot tell the two
    // apart by the code.
    EXPECT_EQ(TCodigosDispensa::CodVeiculoPublicacao(""), 9999);

    // The same phase is accepted in two wordings, with and without the leading zero, and in either
    // case.
    EXPECT_EQ(TCodigosDispensa::CodTipoResponsabilidade(QString::fromUtf8("5 - publicação")), 5);
    EXPECT_EQ(TCodigosDispensa::CodTipoResponsabilidade(QString::fromUtf8("05- PUBLICAÇÃO EM ÓRGÃO OFICIAL")),
              5);
    EXPECT_EQ(TCodigosDispensa::CodTipoResponsabilidade("06- OUTRA"), -1);

    EXPECT_EQ(TCodigosDispensa::CodTipoParecer("o"), 1);
    EXPECT_EQ(TCodigosDispensa::CodTipoParecer("T"), 2);
    EXPECT_EQ(TCodigosDispensa::CodTipoParecer("m"), 3);
    EXPECT_EQ(TCodigosDispensa::CodTipoParecer("X"), std::nullopt);
    EXPECT_EQ(TCodigosDispensa::CodIbgeUF("ro"), 11);
    EXPECT_EQ(TCodigosDispensa::CodIbgeUF("DF"), 53);
    EXPECT_EQ(TCodigosDispensa::CodIbgeUF("XX"), std::nullopt);

    // Pins the number and the accented description of the layouts, so a change to either mapping
    // fails here.
    EXPECT_EQ(TColareLayoutsHelper::ToInteger(TColareLayouts::RecDesCovid19), 4);
    EXPECT_EQ(TColareLayoutsHelper::Descricao(TColareLayouts::Licitacoes),
              QString::fromUtf8("Licitações, Dispensas e Adesão a Registro de Preços"));
}

} // namespace
