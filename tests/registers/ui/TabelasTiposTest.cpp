// The court's code tables, the revenue-deduction catalogue of each exercise, their pick windows and
// sorting a grid by its titles.
#include "registers/core/TabelasTipos.h"
#include "registers/ui/FrmPesqTipos.h"
#include "registers/ui/GridVclUtils.h"

#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "foundation/ui/DataSetTableModel.h"

#include <gtest/gtest.h>

namespace {

// Keys and codes are texts, so leading zeros count: "04" has rows and "4" has none, and the codes
// are 1, 01 or 001 wide depending on the table.
TEST(TabelasTiposTest, EachKeyGivesItsRowsInOrderAndAnUnknownKeyNone) {
    // The number of rows does not follow from the first and last code: "03" runs from 02 to 05
    // with only three rows, so its codes have a gap.
    struct Caso {
        const char *tipo;
        int linhas;
        const char *primeiro, *ultimo, *ultimaDescr;
    } casos[] = {
        {"04", 14, "1", "14", "FME - FUNDO MUNICIPAL DE EDUCAÇÃO"},
        {"08", 3, "01", "03", "Diversos"},
        {"01", 1, "01", "01", "Depósitos e Consignações"},
        {"03", 3, "02", "05", "Diversos"},
        {"TLF", 5, "01", "05", "Diversos"},
        {"02", 4, "001", "004", "ISSQN"},
        {"09", 2, "01", "02", "Déficit"},
    };
    for (const Caso &c : casos) {
        const auto l = TTabelasTipos::Linhas(QString::fromLatin1(c.tipo));
        // This check must stop the test, because first() and last() are not allowed on an empty
        // list.
        ASSERT_EQ(l.size(), c.linhas) << c.tipo;
        EXPECT_EQ(l.first().first, QString::fromLatin1(c.primeiro)) << c.tipo;
        EXPECT_EQ(l.last().first, QString::fromLatin1(c.ultimo)) << c.tipo;
        EXPECT_EQ(l.last().second, QString::fromUtf8(c.ultimaDescr)) << c.tipo;
    }
    // Index 3 is the fourth of the five rows, which the table above does not look at.
    EXPECT_EQ(TTabelasTipos::Linhas("TLF")[3].second, QStringLiteral("Transferências Financeiras"));
    EXPECT_TRUE(TTabelasTipos::Linhas("XX").isEmpty());
    EXPECT_TRUE(TTabelasTipos::Linhas("4").isEmpty());
}

// The key is set after construction and before show(), and the rows are there once the window is
// shown. An unknown key still gives an open dataset, so reading the code with no current row
// returns an empty text and does not raise.
TEST(TabelasTiposTest, ThePickWindowOfAnUnknownKeyIsEmptyAndGivesABlankCode) {
    TFrmPesqTipos f;
    f.tipo = "XX";
    f.show();
    EXPECT_TRUE(f.CdsTipo.Active());
    EXPECT_EQ(f.CdsTipo.RecordCount(), 0);
    EXPECT_EQ(f.CdsTipocodigo(), QString());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Pesquisa Tipos"));
    EXPECT_EQ(f.PnTitulo->text(), QStringLiteral("  Tipos"));
    f.close();

    TFrmPesqTipos g;
    g.tipo = "09";
    g.show();
    ASSERT_EQ(g.CdsTipo.RecordCount(), 2);
    EXPECT_EQ(g.CdsTipocodigo(), QStringLiteral("01"));
    EXPECT_EQ(g.gridpesquisa->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_EQ(g.gridpesquisa->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    // With a row current, the confirm button ends the window with mrOk, which tells the caller to
    // take the code.
    g.btnConfirmar->click();
    EXPECT_EQ(g.ModalResult(), int(mrOk));
}

// Preencher fills the caller's dataset and leaves a filter on it, so RecordCount and the
// First/Next loop see only the visible rows.
TEST(CatalogoDeducoesTest, Until2021OnlyTheEighteenAnalyticCodesShow) {
    TClientDataSet cds;
    TCatalogoDeducoes::Preencher(cds, 2021);
    ASSERT_EQ(cds.RecordCount(), 18);
    EXPECT_EQ(cds.FieldByName("CODRE").AsString(), QStringLiteral("91113.03.1.1"));
    bool sintetico = false;
    // One row of another type is enough to set the flag for good, so the whole list is covered by
    // a single check.
    for (cds.First(); !cds.Eof(); cds.Next())
        sintetico = sintetico || cds.FieldByName("TIPO").AsString() != QLatin1String("A");
    EXPECT_FALSE(sintetico);
    cds.Last();
    EXPECT_EQ(cds.FieldByName("CODRE").AsString(), QStringLiteral("91770.00.1.1"));
    EXPECT_EQ(cds.FieldByName("NOMRE").AsString(),
              QStringLiteral("Dedução de Receitas de Transferências de Pessoas Físicas - Principal"));
    // The synthetic parent is in the list, only hidden.
    cds.SetFiltered(false);
    // The 18 visible rows plus the parent make 19. The filter has to be off before Locate looks
    // for that parent.
    EXPECT_EQ(cds.RecordCount(), 19);
    EXPECT_TRUE(cds.Locate("CODRE", "90000.00.0.0"));
    EXPECT_EQ(cds.FieldByName("TIPO").AsString(), QStringLiteral("S"));
}

// Each of the 25 bases is combined with 8 suffixes, 25 x 8 = 200. The suffix adds to both the code
// and the name: the first ends in 1.1 and PRINCIPAL, the third in 0.3 and DÍVIDA ATIVA.
TEST(CatalogoDeducoesTest, From2022TwentyFiveBasesExpandIntoTwoHundredCodes) {
    TClientDataSet cds;
    TCatalogoDeducoes::Preencher(cds, 2022);
    ASSERT_EQ(cds.RecordCount(), 200);
    EXPECT_EQ(cds.FieldByName("CODRE").AsString(), QStringLiteral("91113.03.1.1"));
    EXPECT_EQ(
        cds.FieldByName("NOMRE").AsString(),
        QStringLiteral("Restituição IRRF - Imposto sobre a Renda - Retido na Fonte - Trabalho - PRINCIPAL"));
    // Record 11 has 10 rows before it: 8 of the first base and 2 of the second. Its base 91112
    // comes after 91113, so the catalogue keeps its own order and is not sorted by code.
    cds.SetRecNo(11); // the second base, third suffix
    EXPECT_EQ(cds.FieldByName("CODRE").AsString(), QStringLiteral("91112.50.0.3"));
    EXPECT_EQ(cds.FieldByName("NOMRE").AsString(),
              QStringLiteral(
                  "Restituição do Imposto sobre a Propriedade Predial e Territorial Urbana - DÍVIDA ATIVA"));
    cds.Last();
    EXPECT_EQ(cds.FieldByName("CODRE").AsString(), QStringLiteral("91791.01.0.8"));
    EXPECT_EQ(
        cds.FieldByName("NOMRE").AsString(),
        QStringLiteral("Transferências de Pessoas Físicas para Órgãos e Entidades da União - JUROS DE MORA "
                       "DA DÍVIDA ATIVA"));
    // Unlike the list for 2021, this one hides nothing, so the count stays the same without the
    // filter.
    cds.SetFiltered(false);
    EXPECT_EQ(cds.RecordCount(), 200);
    EXPECT_EQ(TCatalogoDeducoes::Lista(2026).size(), 200);
}

TEST(CatalogoDeducoesTest, TheDeductionWindowShowsTheExercisesCatalogue) {
    TFrmLocRecFundeb f;
    // The exercise has to be set before show(), since it selects the catalogue that the window
    // loads.
    f.exercicio = 2021;
    f.show();
    EXPECT_EQ(f.CdsRec.RecordCount(), 18);
    EXPECT_EQ(f.CdsRecCODRE(), QStringLiteral("91113.03.1.1"));
    // The grid follows the filter: 18 rows, without the hidden parent.
    EXPECT_EQ(f.gridpesquisa->model()->rowCount(), 18);
    EXPECT_EQ(f.PnTitulo->text(), QStringLiteral("   RECEITAS FUNDEB ZUV/GO"));
    // the program's caption, as every window of the module shows it
    QWidget programa;
    TDM::CaptionForm(&programa);
    // Without this check, two empty titles would pass as equal in the next one.
    EXPECT_FALSE(programa.windowTitle().isEmpty());
    EXPECT_EQ(f.windowTitle(), programa.windowTitle());
}

// The rows go in as 2, 3, 1, so no expected order equals the order of entry. The state of the sort
// is the index name, a column plus _ASC or _DESC: a click on the column already sorted ascending
// turns it round, and another column starts ascending.
TEST(GridVclUtilsTest, ClicksSortAscendingThenDescendingAndAnotherTitleAscending) {
    TClientDataSet ds;
    ds.AddFieldDef("CODIGO", TFieldType::ftInteger);
    ds.AddFieldDef("NOME", TFieldType::ftString, 20);
    ds.CreateDataSet();
    for (auto [c, n] : std::initializer_list<std::pair<int, const char *>>{{2, "B"}, {3, "A"}, {1, "C"}}) {
        ds.Append();
        ds.FieldByName("CODIGO").SetAsInteger(c);
        ds.FieldByName("NOME").SetAsString(n);
        ds.Post();
    }
    QTableView grid;
    TDataSetTableModel::Ligar(&grid, &ds);
    // The walk leaves the cursor at the end, so RecNo is checked before this is called.
    auto codigos = [&ds] {
        QString s;
        for (ds.First(); !ds.Eof(); ds.Next())
            s += ds.FieldByName("CODIGO").AsString();
        return s;
    };
    TGridVclUtils::OrdenarGrid(&grid, 0);
    EXPECT_EQ(ds.IndexName(), QStringLiteral("CODIGO_ASC"));
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(codigos(), QStringLiteral("123"));
    TGridVclUtils::OrdenarGrid(&grid, 0);
    EXPECT_EQ(ds.IndexName(), QStringLiteral("CODIGO_DESC"));
    EXPECT_EQ(codigos(), QStringLiteral("321"));
    TGridVclUtils::OrdenarGrid(&grid, 1);
    // The index name is needed here: A, B, C belong to 3, 2, 1, the same text as the descending
    // codes just before.
    EXPECT_EQ(ds.IndexName(), QStringLiteral("NOME_ASC"));
    EXPECT_EQ(codigos(), QStringLiteral("321")); // A, B, C
    // Whichever row was current, a sort goes to the first one.
    ds.First();
    ds.Next(); // B
    TGridVclUtils::OrdenarGrid(&grid, 1);
    EXPECT_EQ(ds.IndexName(), QStringLiteral("NOME_DESC"));
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), QStringLiteral("C"));
    // Column 0 was last sorted descending, yet it starts ascending again: only the current index
    // counts, not what each column had before.
    TGridVclUtils::OrdenarGrid(&grid, 0);
    EXPECT_EQ(ds.IndexName(), QStringLiteral("CODIGO_ASC"));
}

TEST(GridVclUtilsTest, AGridWithoutADatasetIsRefused) {
    QTableView grid;
    // Wrapping both calls as functions lets one loop check that sorting and indexing refuse a bare
    // grid with the same message.
    for (auto chamada : {std::function<void()>([&] { TGridVclUtils::OrdenarGrid(&grid, 0); }),
                         std::function<void()>([&] { TGridVclUtils::IndexarGrid(&grid); })}) {
        // The exception is caught by hand because its message is compared too. ADD_FAILURE does
        // not leave the test, so the second call is still tried if the first raises nothing.
        try {
            chamada();
            ADD_FAILURE() << "no error";
        } catch (const EArgumentException &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("DataSource ou DataSet não foram definidos."));
        }
    }
}

} // namespace
