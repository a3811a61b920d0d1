// The order of the 2023 balance records where a fixture of one row cannot show it: DES writes its
// actions by organ, unit and action number, whatever their programs, and the sources of an element by
// their codes as texts; AFD, AFR and PFD the sources of an account by their codes as texts, 869 read as
// "00"; AFR its accounts by entity and account before their titles.
#include "generation/year2023/Balanco2023Fixture.h"

namespace {

class Balanco2023OrdemTest : public Balanco2023TestBase {};

// The two actions of DuasAcoes, the second (2001, MANUTENCAO) moved to program 0000 and the number 002
// (2002): the action of number 001 (program 0001) comes first, the lower program after it.
TEST_F(Balanco2023OrdemTest, DesWritesTheActionsByOrganUnitAndNumberWhateverTheirPrograms) {
    DuasAcoes();
    Exec("UPDATE DESDIS SET PROGRAMA = '0000', PROJATIV = '2002' WHERE PK_DESDIS = 2");
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    // program, organ, unit, function, subfunction, nature and number of each record "10"
    QStringList acoes;
    for (const QString &l : Linhas("DES2023.txt"))
        if (l.startsWith(u"10"))
            acoes << l.mid(2, 17);
    EXPECT_EQ(acoes, QStringList({Reg({"0001", "01", "01", "04", "122", "1", "001"}),
                                  Reg({"0000", "01", "01", "04", "122", "2", "002"})}));
}

// Sheets of the action 1001 and its element under the codes "20", "869" and "100" beside its "5": the
// source records come in the order of the codes as the sheets store them, "100", "20", "5", "869" (the
// code 869 in its own place, not read as "00" as 2024 reads it).
TEST_F(Balanco2023OrdemTest, DesWritesTheSourcesOfAnElementByTheirCodesAsTexts) {
    DuasAcoes();
    FichasDeFontes(5, "1001", {"20", "869", "100"});
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"DES"}));
    EXPECT_EQ(FontesDES("DES2023.txt", "1001"), QStringList({"110", "120", "015", "100"}));
}

TEST_F(Balanco2023OrdemTest, AfrWritesTheAccountsInTheOrderOfTheJournalsGrouping) {
    ConfereAfrNaOrdemDasContas([this] { return Novo2023(); }, 2023);
}

// Detail rows of one court account under the codes "20", "5" and "869" of group 1: "00" (869), "20",
// "5", as the sources' grouping reads and sorts the codes.
TEST_F(Balanco2023OrdemTest, AfdWritesTheSourcesOfAnAccountByTheirCodesAsTexts) {
    ContaTCEComFontes({"20", "5", "869"});
    auto g = Novo2023();
    ASSERT_TRUE(GeraBalanco(*g, {"AFD"}));
    EXPECT_EQ(FontesAFD("AFD2023.txt"), QStringList({"100100", "120100", "105100"}));
}

// Entries under the codes "5", "869" and "20" of group 1: the sources of AFR and of PFD come as their
// grouping reads and sorts the codes, as texts with 869 read as "00": "00", "20", "5".
TEST_F(Balanco2023OrdemTest, AfrAndPfdWriteTheSourcesOfAnAccountByTheirCodesAsTexts) {
    ConfereFontesAfrNaOrdem([this] { return Novo2023(); }, 2023, {"100100", "120100", "105100"});
    ConfereFontesPfdNaOrdem([this] { return Novo2023(); }, 2023, {"100100", "120100", "105100"});
}

} // namespace
