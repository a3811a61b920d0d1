// The revenue-to-source link (rules and the lookup on a chart-of-accounts database), the link groups
// of the older "MG" system and the OCA lists.
#include "RegrasTestSupport.h"
#include "ValidadorFixture.h"

namespace {

// A row gives year, input group and the two expected answers; empty answers mean the group has no
// counterpart in that year. The year matters: 48 gives 11 and 1 in 2022 but nothing in 2023. Zero
// is a real group with its own answer, while blank and negative input give empty text.
TEST(VinculoReceitaRegrasTest, OlderLinkGroupsOfMG) {
    struct {
        const char *ano, *vingrupo, *grupo, *iduso;
    } casos[] = {
        {"2022", "48", "11", "1"}, {"2023", "48", "", ""},    {"2022", "9", "", ""},
        {"2022", "94", "", ""},    {"2022", "  ", "", ""},    {"2022", "0", "00", "0"},
        {"2022", "70", "00", "0"}, {"2022", "3", "40", "4"},  {"2022", "93", "40", "4"},
        {"2022", "89", "25", "2"}, {"2022", "-1", "", ""},    {"2020", "56", "31", "3"},
        {"2020", "41", "", ""},    {"2020", "43", "22", "2"}, {"2020", "47", "22", "2"},
        {"2020", "36", "40", "4"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.ano) + " [" + c.vingrupo + "]");
        const TRegrasCadastro r = Regras("SP", c.ano); // the state is not looked at
        EXPECT_EQ(r.RetornaFongrupo_TORVIMMG(c.vingrupo), c.grupo);
        EXPECT_EQ(r.RetornaFoniduso_TORVIMMG(c.vingrupo), c.iduso);
    }
    // Text that is not a clean number must throw, and one trailing blank is enough, as in "48 ".
    // The all-blank text in the table above is the exception that gives an empty answer.
    EXPECT_THROW(Regras("MG", "2022").RetornaFongrupo_TORVIMMG("4x"), EConvertError);
    EXPECT_THROW(Regras("MG", "2022").RetornaFoniduso_TORVIMMG("48 "), EConvertError);
}

// Dots are dropped first, then the code is cut to a length that depends on state and leading
// digits. MG keeps 8 digits, or 10 when the code begins with 91 or 95; GO keeps 7, or 8 for those
// same beginnings. So 9.1.1.2.50.0.1.7 in GO becomes 911250017 and is cut to 91125001. A shorter
// code stays whole, and SP has no prefix.
TEST(VinculoReceitaRegrasTest, RevenuePrefixByState) {
    struct {
        const char *uf, *codre, *prefixo;
    } casos[] = {
        {"MG", "91123456789", "9112345678"},   {"MG", "99912345678", "99912345"},
        {"MG", "41123456789", "41123456"},     {"MG", "9.1.1.2.3.4.5.6.7.8.9", "9112345678"},
        {"GO", "1.1.1.2.50.0.1", "1112500"},   {"GO", "9.1.1.2.50.0.1.7", "91125001"},
        {"GO", "9.9.9.2.50.0.1.7", "9992500"}, {"GO", "1.1.1", "111"},
        {"SP", "1.1.1.2.50.0.1", ""},          {"GO", "", ""},
        {"GO", "9.5.1.2.50.0.1.7", "95125001"}, {"MG", "95123456789", "9512345678"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.codre);
        EXPECT_EQ(Regras(c.uf, "2020").PrefixoVinculoReceita(c.codre), c.prefixo);
    }
    // the special entity of MG (up to 2017) has no link
    EXPECT_EQ(Regras("MG", "2017", false, "18.715.391/0001-96", "18.715.391/0001-96")
                  .PrefixoVinculoReceita("41123456789"),
              "");
}

// Names are matched with case, so "frg=2" drops out, as do an unknown name, a blank value and a
// line without "=". The two lines left keep their order and the zero of "07". MG takes no filter
// from the same list.
TEST(VinculoReceitaRegrasTest, OnlyNonBlankFRGAndFRCLinesOfGOFilter) {
    const QStringList filtros = {"FRG=1", "FRC=  ", "XYZ=3", "frg=2", "FRC", "FRC=07"};
    const QList<QPair<QString, QString>> esperado = {{"FRG", "1"}, {"FRC", "07"}};
    EXPECT_EQ(Regras("GO", "2023").FiltrosVinculoReceita(filtros), esperado);
    EXPECT_TRUE(Regras("MG", "2020").FiltrosVinculoReceita(filtros).isEmpty());
}

// The rows pin the year in which the link ends: MG still has it in 2022 and GO in 2023, and a year
// later neither does. A year that is not a number must raise an error and not count as "no".
TEST(VinculoReceitaRegrasTest, WhetherTheLinkApplies) {
    Verificar({{"MG", "2022", "", S},
               {"MG", "2023", "", N},
               {"GO", "2023", "", S},
               {"GO", "2024", "", N},
               {"SP", "2020", "", N},
               {"GO", "x", "", ERRO}},
              [](const TRegrasCadastro &r, const QString &) { return r.UtilizaVinculoReceitaFonte(); });
}

TEST(VinculoReceitaRegrasTest, SourceAgainstTheListAndTheFilterOfAColumn) {
    // A list entry is a prefix of the source: 1501000 passes because it begins with 1501, while
    // 150 is shorter than 1500 and fails. Blanks around the source are ignored.
    EXPECT_TRUE(TRegrasCadastro::FonteNaLista("1500, 1501", "1501000"));
    EXPECT_TRUE(TRegrasCadastro::FonteNaLista("1500, 1501", " 1500 "));
    EXPECT_FALSE(TRegrasCadastro::FonteNaLista("1500, 1501", "150"));
    EXPECT_FALSE(TRegrasCadastro::FonteNaLista("500", "1500")); // the source must begin with it
    EXPECT_FALSE(TRegrasCadastro::FonteNaLista("1.500, 1.501", "1700"));
    // A blank list sets no limit, so any source passes. A lookup that returned blank values as
    // entries would therefore matter, which BlankRowsNeverMakeEverySourceValid covers.
    EXPECT_TRUE(TRegrasCadastro::FonteNaLista("  ", "1700"));

    // Dots leave the entries and each one becomes a LIKE on its beginning. The outer parentheses
    // keep the OR terms together when the fragment is appended to a longer WHERE clause.
    EXPECT_EQ(TRegrasCadastro::FiltroDaLista("FRG", "1.500, 1.501"),
              " AND ((FRG LIKE '1500%') OR (FRG LIKE '1501%')) ");
    // Blank and non-numeric entries are skipped, so "1500, ,x" leaves one condition and no "LIKE
    // '%'" that would match all rows.
    EXPECT_EQ(TRegrasCadastro::FiltroDaLista("FRC", "1500, ,x"), " AND ((FRC LIKE '1500%')) ");
    // An empty list gives empty text, so the caller's query stays as it was.
    EXPECT_EQ(TRegrasCadastro::FiltroDaLista("FRC", ""), "");
}

// The third argument picks the form of the answer: "D" gives code and description, "V" the code
// alone, and "X" gives nothing. The order of the list is part of the contract, since whole lists
// are compared.
TEST(OcaTest, AreasInTableOrder) {
    const auto area = TRegrasCadastro::CarregaComboarea_OCA;
    EXPECT_EQ(area("08", "243", "D"),
              QStringList({QString::fromUtf8("3.2 - Exploração Sexual"), "3.3 - Trabalho Infantil",
                           QString::fromUtf8("3.4 - Assistência Social")}));
    EXPECT_EQ(area("10", "302", "V"), QStringList({"1.1", "1.2", "1.3", "1.7"}));
    EXPECT_EQ(area("12", "361", "V"), QStringList({"2.2", "2.8", "2.9"}));
    EXPECT_EQ(area("04", "999", "V"), QStringList({"1.10"}));
    EXPECT_EQ(area("27", "812", "D"), QStringList({"2.12 - Desporto e Lazer"}));
    EXPECT_EQ(area("14", "572", "V"), QStringList({"3.6"}));
    // An empty second argument finds nothing, although "04" with 999 does give 1.10 above.
    EXPECT_TRUE(area("04", "", "D").isEmpty());
    EXPECT_TRUE(area("08", "243", "X").isEmpty());
    EXPECT_TRUE(area(" 08", "243", "D").isEmpty()); // compared as given
    EXPECT_TRUE(area("99", "243", "D").isEmpty());
}

// The second argument works as for the areas, "D" with description and "V" with the code alone. An
// unknown area, a blank one or an unknown form gives an empty list and no error.
TEST(OcaTest, SubAreasOfAnArea) {
    const auto sub = TRegrasCadastro::CarregaComboSubArea_OCA;
    EXPECT_TRUE(sub("2.2", "X").isEmpty());
    EXPECT_EQ(sub("2.2", "D"), QStringList({"2.2.1 - Ensino Fundamental", "2.2.2 - FUNDEF"}));
    EXPECT_EQ(sub("1.4", "V"), QStringList({"1.4.1", "1.4.2", "1.4.3", "1.4.4"}));
    // Only the first entry is compared. value(0) gives an empty string on an empty list, so a
    // missing entry shows as a failed comparison and not as an access out of range.
    EXPECT_EQ(sub("3.4", "D").value(0), QString::fromUtf8("3.4.1 - Assistência à Criança e ao Adolescente"));
    EXPECT_TRUE(sub("9.9", "D").isEmpty());
    EXPECT_TRUE(sub(" ", "D").isEmpty());
}

// Fills the link table with rows that each test one condition of the lookup, for a GO client in
// 2023. Tests add rows through Fonte and create the object under test with Novo(5), the client
// registered in SetUp.
class VinculoReceitaTest : public TValidadorFixture {
protected:
    // FRG and FRC are QVariant so that a test can store NULL as well as text. VINGRUPO is 100 in
    // each row, which the tests on that column rely on.
    void Fonte(const char *codre, const char *exercicio, const char *uf, const char *origem,
               const QVariant &frg, const QVariant &frc) {
        m_pcasp->ExecSQL(
            "INSERT INTO TABRECEITA_FONTE (CODRE, EXERCICIO, UF, FONTE_ORIGEM, FRG, FRC, VINGRUPO) "
            "VALUES (:C, :E, :U, :O, :G, :F, '100')",
            {{"C", codre}, {"E", exercicio}, {"U", uf}, {"O", origem}, {"G", frg}, {"F", frc}});
    }
    void SetUp() override {
        TValidadorFixture::SetUp();
        // Rows already in the table would mix with the ones below and change the expected lists.
        m_pcasp->ExecSQL("DELETE FROM TABRECEITA_FONTE");
        // In GO the revenue 1.1.1.2.50.0.1 is searched by its prefix 1112500, so this longer code
        // and the one ending in 0.2 both match. 1501 goes in before 1500, yet the tests expect
        // "1500, 1501": the result is sorted and not in insertion order.
        Fonte("1.1.1.2.50.0.1.01", "2023", "GO", "N", "1", "1501");
        Fonte("1.1.1.2.50.0.1", "2023", "GO", "N", "1", "1500");
        Fonte("1.1.1.2.50.0.2", "2023", "GO", "N", "1", "1500"); // the same value once
        Fonte("1.1.1.2.50.0.1", "2023", "GO", "N", "2", "1700"); // another group
        Fonte("1.1.1.2.50.0.1", "2023", "GO", "S", "1", "1600"); // a source of origin
        Fonte("1.1.1.2.50.0.1", "2022", "GO", "N", "1", "1800"); // another exercise
        Fonte("1.1.1.2.50.0.1", "2023", "MG", "N", "1", "1900"); // another state
        Fonte("1.1.1.3.00.0.1", "2023", "GO", "N", "1", "1100"); // another revenue
        Cliente(5, "2023", "GO");
    }
    // The blank FRC line is ignored, so only FRG=1 narrows the lookup.
    const QStringList kFiltros = {"FRG=1", "FRC="};
};

TEST_P(VinculoReceitaTest, SourcesOfARevenueUnderTheGroupFilter) {
    auto v = Novo(5);
    // Of the eight rows, the filter and the fixed conditions leave 1501 and 1500 twice; the
    // duplicate is listed once.
    EXPECT_EQ(v->RetornaFiltroVincReceita("1.1.1.2.50.0.1", "FRC", "FRC", kFiltros), "1500, 1501");
    // Column names are accepted in any case and with blanks around them. Without filters the row
    // of group 2 joins in, hence 1700.
    EXPECT_EQ(v->RetornaFiltroVincReceita("1.1.1.2.50.0.1", "frc", " FRC ", {}), "1500, 1501, 1700");
    EXPECT_EQ(v->RetornaFiltroVincReceita("1.1.1.2.50.0.1", "FRC", "FRC", {"FRG=2"}), "1700");
    // A lookup must not leave a connection open behind it, neither to the chart of accounts nor to
    // the main database.
    EXPECT_FALSE(v->ConexaoPCASP().Connected());
    EXPECT_FALSE(v->Conexao().Connected());

    EXPECT_TRUE(v->ValidaVinculoReceitaFonte("1.1.1.2.50.0.1", "1501000", "FRC", kFiltros));
    EXPECT_FALSE(v->ValidaVinculoReceitaFonte("1.1.1.2.50.0.1", "150", "FRC", kFiltros));
    // 1700 belongs to FRG 2 and fails under FRG=1; the next check drops the filters and the same
    // source passes.
    EXPECT_FALSE(v->ValidaVinculoReceitaFonte("1.1.1.2.50.0.1", "1700", "FRC", kFiltros));
    EXPECT_TRUE(v->ValidaVinculoReceitaFonte("1.1.1.2.50.0.1", "1700", "FRC"));
    // Without a revenue there is no link to check, so the source is accepted.
    EXPECT_TRUE(v->ValidaVinculoReceitaFonte("", "1700", "FRC", kFiltros));
    // The rows hold 100 in VINGRUPO and 17 does not begin with it, so this result shows that the
    // column puts no limit on the source here. The filter built from it further down is empty for
    // the same reason.
    EXPECT_TRUE(v->ValidaVinculoReceitaFonte("1.1.1.2.50.0.1", "17", " vingrupo ", kFiltros));
    // a revenue without rows: nothing to hold the source to
    EXPECT_TRUE(v->ValidaVinculoReceitaFonte("4.1.1.2", "1700", "FRC", kFiltros));

    // The first argument is the column written into the fragment and the third is the column whose
    // values are read, so FRC values end up compared with FRG.
    EXPECT_EQ(v->MontaFiltroVinculoReceitaFonte("FRG", "1.1.1.2.50.0.1", "FRC", kFiltros),
              " AND ((FRG LIKE '1500%') OR (FRG LIKE '1501%')) ");
    EXPECT_EQ(v->MontaFiltroVinculoReceitaFonte("FRG", "1.1.1.2.50.0.1", " vingrupo ", kFiltros), "");
    EXPECT_EQ(v->MontaFiltroVinculoReceitaFonte("FRG", "4.1.1.2", "FRC", kFiltros), "");
}

// The fragment goes into the caller's own query: its column stands as the caller wrote it.
TEST_P(VinculoReceitaTest, TheFilterCarriesTheColumnAsTheCallerWroteIt) {
    auto v = Novo(5);
    EXPECT_EQ(v->MontaFiltroVinculoReceitaFonte("frg", "1.1.1.2.50.0.1", "FRC", kFiltros),
              " AND ((frg LIKE '1500%') OR (frg LIKE '1501%')) ");
    // The lookup column may be in lower case too; FRG=2 leaves 1700 as the single value.
    EXPECT_EQ(v->MontaFiltroVinculoReceitaFonte("Frc", "1.1.1.2.50.0.1", "frc", {"FRG=2"}),
              " AND ((Frc LIKE '1700%')) ");
}

// An empty entry would be the beginning of any source and would let all of them through. The added
// rows share the searched prefix and hold empty text, NULL and blanks; 150 must still be refused
// and the filter must keep its two terms.
TEST_P(VinculoReceitaTest, BlankRowsNeverMakeEverySourceValid) {
    Fonte("1.1.1.2.50.0.1.02", "2023", "GO", "N", "1", "");
    Fonte("1.1.1.2.50.0.1.03", "2023", "GO", "N", "1", QVariant());
    Fonte("1.1.1.2.50.0.1.04", "2023", "GO", "N", "1", "   ");
    auto v = Novo(5);
    EXPECT_EQ(v->RetornaFiltroVincReceita("1.1.1.2.50.0.1", "FRC", "FRC", kFiltros), "1500, 1501");
    EXPECT_FALSE(v->ValidaVinculoReceitaFonte("1.1.1.2.50.0.1", "150", "FRC", kFiltros));
    EXPECT_EQ(v->MontaFiltroVinculoReceitaFonte("FRG", "1.1.1.2.50.0.1", "FRC", kFiltros),
              " AND ((FRG LIKE '1500%') OR (FRG LIKE '1501%')) ");
}

TEST_P(VinculoReceitaTest, FilterValuesAreBoundNotPasted) {
    auto v = Novo(5);
    // Bound as a value, the whole text is compared with FRG and no row equals it. Pasted into the
    // SQL it would close the condition and bring back rows.
    EXPECT_EQ(v->RetornaFiltroVincReceita("1.1.1.2.50.0.1", "FRC", "FRC", {"FRG=1') OR (1=1"}), "");
    // Filter values are compared with LIKE, so "%" matches both groups and 1700 appears again.
    EXPECT_EQ(v->RetornaFiltroVincReceita("1.1.1.2.50.0.1", "FRC", "FRC", {"FRG=%"}), "1500, 1501, 1700");
}

TEST_P(VinculoReceitaTest, ColumnsOutsideTheTableAreRefusedBeforeAnyQuery) {
    // the chart-of-accounts database does not exist: a query would fail with another error
    auto v = std::make_unique<TVerificacoesCadastro>("1", m_arquivo, m_arquivoPCASP + ".nao-existe", false, 5,
                                                     Config());
    const QString esperado =
        QString::fromUtf8("A coluna \"FRG; DELETE\" não pertence à tabela de vínculo receita x "
                          "fonte (TABRECEITA_FONTE).");
    // These cover both columns of RetornaFiltroVincReceita, the looked-up column of
    // ValidaVinculoReceitaFonte and the target column of MontaFiltroVinculoReceitaFonte.
    const std::function<void()> chamadas[] = {
        [&] { v->RetornaFiltroVincReceita("1.1.1.2.50.0.1", "FRG; DELETE", "FRG"); },
        [&] { v->RetornaFiltroVincReceita("1.1.1.2.50.0.1", "FRG", "FRG; DELETE"); },
        [&] { v->ValidaVinculoReceitaFonte("1.1.1.2.50.0.1", "1500", "FRG; DELETE"); },
        [&] { v->MontaFiltroVinculoReceitaFonte("FRG; DELETE", "1.1.1.2.50.0.1", "FRC"); },
    };
    for (const auto &chamada : chamadas) {
        // Only EZuvError is caught. The error of a failed connection, if it has another type,
        // leaves the test as a failure; if it has this type, the text check catches it.
        try {
            chamada();
            ADD_FAILURE() << "the column should be refused";
        } catch (const EZuvError &e) {
            EXPECT_TRUE(e.Message().startsWith(esperado)) << e.Message().toStdString();
        }
    }
    // a state without the link runs no query at all
    m_admin->ExecSQL("UPDATE CADCLI SET EST = 'SP'");
    auto sp = std::make_unique<TVerificacoesCadastro>("1", m_arquivo, m_arquivoPCASP + ".nao-existe", false,
                                                      5, Config());
    // The path leads to no database, so getting plain answers here proves that nothing was opened.
    // Source 9 fits none of the rows, yet it passes because SP has no link.
    EXPECT_EQ(sp->RetornaFiltroVincReceita("1.1.1.2.50.0.1", "FRC", "FRC"), "");
    EXPECT_TRUE(sp->ValidaVinculoReceitaFonte("1.1.1.2.50.0.1", "9", "FRC"));
    EXPECT_EQ(sp->MontaFiltroVinculoReceitaFonte("FRG", "1.1.1.2.50.0.1", "FRC"), "");
}

// GoogleTest runs a TEST_P only through an instantiation; this one repeats each of them for the
// entries of kBackends.
INSTANTIATE_TEST_SUITE_P(Backends, VinculoReceitaTest, ::testing::ValuesIn(kBackends), NomeBackend);

} // namespace
