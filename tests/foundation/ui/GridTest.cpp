// The dataset table model, grid configurations (builders and JSON layouts), sorting by title and
// the zebra cell painting.
#include "UiFixtures.h"

#include "foundation/ui/ConfiguraVisual.h"
#include "foundation/ui/DataSetTableModel.h"
#include "foundation/ui/GridConfig.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The rows come in as codes 3, 1, 2, so row 0 is Carla, row 1 Ana and row 2 Bruno until something
// sorts them. The columns are CODIGO, NOME, CIDADE and OBS, at 0 to 3. The tests below count on
// both orders. Sorting by NOME or by CIDADE gives codes 1, 2, 3.
std::unique_ptr<TClientDataSet> Pessoas() {
    return NovoDataSetPessoas({
        {3, QStringLiteral("Carla"), QStringLiteral("Goiás"), QStringLiteral("x")},
        {1, QStringLiteral("Ana"), QStringLiteral("Anápolis"), {}},
        {2, QStringLiteral("Bruno"), QStringLiteral("Catalão"), {}},
    });
}

// The role's value is an int that may join horizontal and vertical flags; the mask drops the
// vertical part so the result compares with a plain Qt::AlignRight. It reads the cell in row 0, so
// the model needs at least one row.
Qt::Alignment AlinhamentoDaColuna(QTableView &g, int col) {
    return Qt::Alignment(g.model()->index(0, col).data(Qt::TextAlignmentRole).toInt()) &
           Qt::AlignHorizontal_Mask;
}

// The layout used by both the builder and the JSON tests.
void ConferirLayout(QTableView &g) {
    // The grid must already be bound to the Pessoas dataset and configured, since columns are
    // checked by their position.
    auto *m = g.model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_EQ(g.columnWidth(0), 60);
    EXPECT_EQ(AlinhamentoDaColuna(g, 0), Qt::AlignRight);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(g.columnWidth(1), 210);
    // The builder sets no alignment for NOME while the JSON asks for "esquerda". Both must end up
    // left, so left is also what this column gets by default.
    EXPECT_EQ(AlinhamentoDaColuna(g, 1), Qt::AlignLeft);
    EXPECT_EQ(AlinhamentoDaColuna(g, 2), Qt::AlignHCenter);
    EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("CIDADE")); // untitled: as it was
    EXPECT_FALSE(g.isColumnHidden(0));
    // OBS is hidden in the view, not taken out of the model, so a column's index stays equal to
    // its field's position.
    EXPECT_TRUE(g.isColumnHidden(3));
}

} // namespace

TEST(DataSetTableModel, ShowsTheDatasetViewAndPassesTheModelTester) {
    auto ds = Pessoas();
    TDataSetTableModel model(ds.get());
    // In Fatal mode an inconsistent index or signal ends the test program at once. The tester is
    // attached before the Append below, so it also watches the row being inserted.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("Carla"));
    // FieldNameRole gives the dataset's field name, the key to use when a column may carry another
    // title.
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, TDataSetTableModel::FieldNameRole).toString(),
              QStringLiteral("NOME"));
    ds->Append();
    ds->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(9);
    ds->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Davi"));
    ds->Post();
    // Nobody refreshes the model: it has to notice the posted record by itself.
    EXPECT_EQ(model.rowCount(), 4);
    // The field is CIDADE, so the lookup by name ignores case.
    EXPECT_EQ(model.ColumnOf(QStringLiteral("cidade")), 2);
}

TEST(DataSetTableModel, DisplayTextsFollowTheSystemsFormats) {
    // Currency raw values count ten-thousandths: 12345000 is 1234.5 and -10000 is -1. Without a
    // pattern the text has a decimal comma, no thousands separator and no trailing zeros. A null
    // value gives an empty text. A timestamp at exactly midnight shows the date alone; any other
    // shown here adds the time down to the seconds.
    const struct {
        QVariant v;
        TFieldType t;
        const char *texto;
    } casos[] = {
        {QVariant(), TFieldType::ftString, ""},
        {QVariant::fromValue(Currency::FromRaw(12345000)), TFieldType::ftCurrency, "1234,5"},
        {QVariant::fromValue(Currency::FromRaw(-10000)), TFieldType::ftCurrency, "-1"},
        {2.25, TFieldType::ftFloat, "2,25"},
        {QDate(2024, 3, 5), TFieldType::ftDate, "05/03/2024"},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), TFieldType::ftTimeStamp, "05/03/2024"},
        {QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)), TFieldType::ftTimeStamp, "05/03/2024 14:30:00"},
        {true, TFieldType::ftBoolean, "True"},
        {QStringLiteral("São João"), TFieldType::ftString, "São João"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TDataSetTableModel::TextoExibicao(c.v, int(c.t)), QString::fromUtf8(c.texto)) << c.texto;
}

TEST(DataSetTableModel, EditingACellWritesThroughTheDataset) {
    // While this scope lives, dialogs are recorded, so a test can count the messages and read the
    // last one.
    TRecordingDialogService::TScope rec;
    auto ds = Pessoas();
    QTableView grid;
    auto *m = TDataSetTableModel::Ligar(&grid, ds.get());
    // The dataset stands on its first record here, but the cell belongs to row 1. setData
    // therefore has to move the dataset to that record before it writes.
    ASSERT_TRUE(m->setData(m->index(1, 1), QStringLiteral("Ana Paula"), Qt::EditRole));
    ASSERT_TRUE(m->setData(m->index(1, 0), QStringLiteral("12"), Qt::EditRole)); // text into an integer
    // Back in browse state means that setData posted the edit itself and left nothing pending.
    EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
    // RecNo counts from 1 and model rows from 0, so row 1 is record 2.
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana Paula"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("CODIGO")).AsInteger(), 12);
    EXPECT_EQ(m->index(1, 1).data().toString(), QStringLiteral("Ana Paula"));
    EXPECT_EQ(rec->Count(), 0);
}

TEST(DataSetTableModel, ABadValueIsRefusedWithAMessageAndNothingChanges) {
    TRecordingDialogService::TScope rec;
    auto ds = Pessoas();
    QTableView grid;
    auto *m = TDataSetTableModel::Ligar(&grid, ds.get());
    // CODIGO is an integer field, so "abc" cannot be converted. The refusal must also leave the
    // edit state, otherwise the dataset would stay half edited; the cell still shows 3.
    EXPECT_FALSE(m->setData(m->index(0, 0), QStringLiteral("abc"), Qt::EditRole));
    EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("3"));
    ASSERT_EQ(rec->Count(), 1);
    EXPECT_EQ(rec->Last().Title, QStringLiteral("Erro"));
    EXPECT_FALSE(rec->Last().Text.isEmpty());
    // Read-only has to act in two places: the missing editable flag keeps the view from opening an
    // editor, and setData itself refuses a direct call.
    m->SetReadOnly(true);
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("Zé"), Qt::EditRole));
}

TEST(DataSetTableModel, TheGridRowAndTheDatasetRecordFollowEachOther) {
    auto ds = Pessoas();
    QTableView grid;
    TDataSetTableModel::Ligar(&grid, ds.get());
    // Binding alone already selects the row of the dataset's current record.
    EXPECT_EQ(grid.currentIndex().row(), 0);
    // From dataset to grid: record 3 is row 2.
    ds->SetRecNo(3);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    // From grid to dataset: row 1 is record 2, which holds Ana because the rows are unsorted.
    grid.setCurrentIndex(grid.model()->index(1, 2));
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Ana"));
}

TEST(DataSetTableModel, InvisibleFieldsGetNoColumn) {
    auto ds = Pessoas();
    // The field is made invisible before the grid is bound; Ligar reads that and hides the column,
    // which still exists at index 3.
    ds->FieldByName(QStringLiteral("OBS")).SetVisible(false);
    QTableView grid;
    TDataSetTableModel::Ligar(&grid, ds.get());
    EXPECT_TRUE(grid.isColumnHidden(3));
    EXPECT_FALSE(grid.isColumnHidden(1));
}

TEST(GridConfig, TheBuildersHideTitleSizeAndAlignColumns) {
    auto ds = Pessoas();
    QTableView grid;
    TDataSetTableModel::Ligar(&grid, ds.get());
    auto cfg = TGridConfigFactory::Configuracao();
    // Coluna opens a column, the calls after it apply to that column, and FimColuna goes back to
    // the grid so that the next one can be opened. "nome" must find the field NOME despite its
    // case. CIDADE gets no title and must keep its caption. NAO_EXISTE matches no field.
    cfg->Configurar(TTipoGrid::tgVclDBGrid)
        .Coluna(QStringLiteral("CODIGO"))
        .Titulo(QStringLiteral("Código"))
        .Largura(60)
        .Alinhamento(TAlinhamentoColuna::taDireita)
        .FimColuna()
        .Coluna(QStringLiteral("nome"))
        .Titulo(QStringLiteral("Nome"))
        .Largura(210)
        .FimColuna()
        .Coluna(QStringLiteral("CIDADE"))
        .Alinhamento(TAlinhamentoColuna::taCentro)
        .FimColuna()
        .Coluna(QStringLiteral("OBS"))
        .Oculta()
        .FimColuna()
        .Coluna(QStringLiteral("NAO_EXISTE"))
        .Titulo(QStringLiteral("Ignorada"))
        .FimColuna();
    // The unknown column is counted too: the configuration does not know the dataset, so the name
    // is passed over only when the layout is applied to the grid.
    ASSERT_EQ(cfg->Colunas().size(), 5);
    TGridConfigFactory::ConfiguradorVclDBGrid()->Configurar(&grid, cfg);
    ConferirLayout(grid);
}

TEST(GridConfig, TheSameLayoutFromJson) {
    // Same layout as the builder's, with "cidade" in lower case this time. A key left out, such as
    // the title of "cidade" or the "visivel" of CODIGO, leaves that property as it was.
    const QByteArray json = R"({
        "grid": "VclDBGrid",
        "colunas": [
            {"nome": "CODIGO", "titulo": "Código", "largura": 60, "alinhamento": "direita"},
            {"nome": "NOME", "titulo": "Nome", "largura": 210, "alinhamento": "esquerda", "visivel": true},
            {"nome": "cidade", "alinhamento": "centro"},
            {"nome": "OBS", "visivel": false}
        ]})";
    auto ds = Pessoas();
    QTableView grid;
    TDataSetTableModel::Ligar(&grid, ds.get());
    auto cfg = TGridConfigFactory::DeJson(json);
    TGridConfigFactory::ConfiguradorVclDBGrid()->Configurar(&grid, cfg);
    ConferirLayout(grid);

    // Written back and read again, the layout is the same; from a file too.
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("grid.json"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TGridConfigFactory::ParaJson(*cfg));
    // Closing flushes the buffered bytes; without it the load below could read an incomplete file.
    f.close();
    auto lido = TGridConfigFactory::CarregarArquivo(caminho);
    // Comparing the JSON texts checks every property that is written out, with no need for an
    // equality operator on the configuration.
    EXPECT_EQ(TGridConfigFactory::ParaJson(*lido), TGridConfigFactory::ParaJson(*cfg));
    // A fresh grid is used because the first one already has the layout and would pass even if the
    // loaded one did nothing.
    QTableView grid2;
    TDataSetTableModel::Ligar(&grid2, ds.get());
    TGridConfigFactory::ConfiguradorVclDBGrid()->Configurar(&grid2, lido);
    ConferirLayout(grid2);
}

TEST(GridConfig, BadLayoutsAreRefusedNamingTheProblem) {
    // trecho is a piece the message must contain. Columns are numbered from 1 in messages, so the
    // first one without a name is "coluna 1". A width may be neither negative nor fractional: -5
    // and 2.5 are both refused. "visivel" must be a real boolean, not the text "sim".
    const struct {
        const char *json;
        const char *trecho;
    } casos[] = {
        {"{", "Layout de grade inválido: "},
        {"[]", "o documento deve ser um objeto"},
        {R"({"colunas": 1})", "falta a lista \"colunas\""},
        {R"({"colunas": [{"titulo": "x"}]})", "a coluna 1 não tem \"nome\""},
        {R"({"colunas": [{"nome": "A", "alinhamento": "meio"}]})", "alinhamento \"meio\" da coluna A"},
        {R"({"colunas": [{"nome": "A", "largura": -5}]})", "largura da coluna A"},
        {R"({"colunas": [{"nome": "A", "largura": 2.5}]})", "largura da coluna A"},
        {R"({"colunas": [{"nome": "A", "visivel": "sim"}]})", "\"visivel\" da coluna A"},
        {R"({"grid": "Outro", "colunas": []})", "tipo de grade \"Outro\""},
    };
    for (const auto &c : casos) {
        try {
            TGridConfigFactory::DeJson(QByteArray(c.json));
            // Reached only when DeJson accepted the layout. It records the failure and lets the
            // loop go on to the remaining cases.
            ADD_FAILURE() << c.json;
        } catch (const EZuvError &e) {
            // The prefix is shared by every refusal. For the "{" case it is also the whole trecho,
            // so the parser's own wording is not pinned down.
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Layout de grade inválido: "))) << c.json;
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.trecho))) << qPrintable(e.Message());
        }
    }
    // A file that cannot be opened raises the same exception type as a bad layout, so callers need
    // one handler.
    EXPECT_THROW(TGridConfigFactory::CarregarArquivo(QStringLiteral("/nao/existe.json")), EZuvError);
}

TEST(GridConfig, AConfiguratorWithoutGridOrConfigDoesNothing) {
    auto conf = TGridConfigFactory::ConfiguradorVclDBGrid();
    QTableView semModelo;
    // Three incomplete calls: no grid, a grid without a model, and a grid with neither model nor
    // configuration. The test passes if each one simply returns.
    conf->Configurar(nullptr, TGridConfigFactory::Configuracao());
    conf->Configurar(&semModelo, TGridConfigFactory::Configuracao());
    conf->Configurar(&semModelo, nullptr);
    SUCCEED();
}

TEST(Ordenacao, ClickingATitleSortsAscendingThenDescendingThroughTheIndexes) {
    auto ds = Pessoas();
    QTableView grid;
    TDataSetTableModel::Ligar(&grid, ds.get());
    TConfiguraVisual::HabilitarOrdenacao(&grid);
    // Emitting the signal replaces a real click on the title, so the grid need not be shown. The
    // index name is the field name plus _ASC or _DESC.
    emit grid.horizontalHeader()->sectionClicked(1); // NOME
    EXPECT_EQ(ds->IndexName(), QStringLiteral("NOME_ASC"));
    EXPECT_EQ(Codigos(*ds), (QList<int>{1, 2, 3})); // Ana, Bruno, Carla
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), QStringLiteral("Ana"));
    // A second click on the same title reverses the order.
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(ds->IndexName(), QStringLiteral("NOME_DESC"));
    EXPECT_EQ(Codigos(*ds), (QList<int>{3, 2, 1}));
    emit grid.horizontalHeader()->sectionClicked(2); // another column starts ascending
    EXPECT_EQ(ds->IndexName(), QStringLiteral("CIDADE_ASC"));
    EXPECT_EQ(Codigos(*ds), (QList<int>{1, 2, 3})); // Anápolis, Catalão, Goiás
}

// ---- zebra painting

class Zebra : public ::testing::Test {
protected:
    void SetUp() override {
        // Five records give odd and even rows on both sides of the current one.
        ds = NovoDataSetPessoas(
            {{1, "a", "", ""}, {2, "b", "", ""}, {3, "c", "", ""}, {4, "d", "", ""}, {5, "e", "", ""}});
        TDataSetTableModel::Ligar(&grid, ds.get());
        visual.ConfigurarGrid(&grid);
        ds->SetRecNo(3); // the current row is the third
    }
    // Paints one cell through the grid's delegate into an image and returns the colour of a corner
    // pixel (away from the text).
    QColor Pintar(int row, QStyle::State state, bool texto = false, QImage *saida = nullptr) {
        QImage img(60, 20, QImage::Format_RGB32);
        // Magenta is none of the expected colours, so a pixel the delegate fails to paint cannot
        // pass for a right one.
        img.fill(Qt::magenta);
        QPainter p(&img);
        QStyleOptionViewItem opt;
        opt.rect = img.rect();
        opt.state = state | QStyle::State_Enabled;
        opt.font = grid.font();
        // The cast holds only because SetUp ran ConfigurarGrid, which installs a TZebraDelegate on
        // the grid. Another delegate here would make it undefined behaviour.
        auto *d = static_cast<TZebraDelegate *>(grid.itemDelegate());
        // The setting stays in the delegate between calls, so it is set on each painting.
        d->SetDesenharTexto(texto);
        d->paint(&p, opt, grid.model()->index(row, 1));
        // The painter is ended before the image is copied or read, so that the drawing is
        // complete.
        p.end();
        if (saida)
            *saida = img;
        return img.pixelColor(58, 1);
    }
    // Members are destroyed in reverse order, so the dataset outlives the grid bound to it.
    std::unique_ptr<TClientDataSet> ds;
    QTableView grid;
    TConfiguraVisual visual;
};

TEST_F(Zebra, CellsTakeTheColoursOfOddEvenCurrentAndSelected) {
    // Rows count from 0 and records from 1: row 0 is record 1, odd and white. The last cases fix
    // the precedence: focus or selection wins over the current row, and the current row wins over
    // the stripe. Row 2 is record 3, which would be white if it were not current.
    const struct {
        int row;
        QStyle::State state;
        QColor cor;
        const char *caso;
    } casos[] = {
        {0, QStyle::State_None, QColor(255, 255, 255), "registro 1 (ímpar)"},
        {1, QStyle::State_None, QColor(220, 220, 220), "registro 2 (par)"},
        {3, QStyle::State_None, QColor(220, 220, 220), "registro 4 (par)"},
        {4, QStyle::State_None, QColor(255, 255, 255), "registro 5 (ímpar)"},
        {2, QStyle::State_None, QColor(166, 200, 200), "linha atual"},
        {3, QStyle::State_Selected, QColor(102, 160, 160), "célula selecionada"},
        {0, QStyle::State_HasFocus, QColor(102, 160, 160), "célula com foco"},
        {2, QStyle::State_HasFocus, QColor(102, 160, 160), "foco na linha atual"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Pintar(c.row, c.state).rgb(), c.cor.rgb()) << c.caso;
}

TEST_F(Zebra, WithWholeRowSelectionTheSelectedRowTakesTheCurrentRowColour) {
    // Configuring the same grid again replaces the style set in SetUp. Whole rows are selected and
    // cells can no longer be edited by the user.
    visual.ConfigurarGrid(&grid, TTipoVisualGrid::PadraoSelecionaLinha);
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    // Row 4 is not the current one and would be white by its stripe. Selected, it takes 166, 200,
    // 200 here instead of the 102, 160, 160 of single-cell selection.
    EXPECT_EQ(Pintar(4, QStyle::State_Selected).rgb(), QColor(166, 200, 200).rgb());
    EXPECT_EQ(Pintar(1, QStyle::State_None).rgb(), QColor(220, 220, 220).rgb());
}

TEST_F(Zebra, TextIsBlackAndDrawnOnlyWhenAsked) {
    QImage semTexto, comTexto;
    Pintar(0, QStyle::State_None, false, &semTexto);
    Pintar(0, QStyle::State_None, true, &comTexto);
    // Counts the dark pixels. As each pixel is checked to be a grey, the red channel alone tells
    // how dark it is; pale antialiased edges, from 100 up, are not counted.
    auto escuros = [](const QImage &img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Only black ink over white: every pixel is a grey.
                EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue()) << x << "," << y;
                n += c.red() < 100;
            }
        return n;
    };
    EXPECT_EQ(escuros(semTexto), 0);
    EXPECT_GT(escuros(comTexto), 0);
}

TEST_F(Zebra, TheRenderedGridShowsTheStripesAndTheTitleColour) {
    grid.resize(400, 200);
    grid.show();
    const QImage img = grid.grab().toImage();
    auto corEm = [&](int row) {
        // visualRect answers in viewport coordinates, which do not include the header, so the
        // point is mapped to the grid before it is looked up. The factor covers screens with more
        // than one image pixel per unit. The cities are empty in this fixture, so no text lies at
        // the centre of the cell.
        const QRect r = grid.visualRect(grid.model()->index(row, 2));
        const QPoint p = grid.viewport()->mapTo(&grid, r.center());
        return img.pixelColor(p * img.devicePixelRatio());
    };
    EXPECT_EQ(corEm(0).rgb(), QColor(255, 255, 255).rgb());
    EXPECT_EQ(corEm(1).rgb(), QColor(220, 220, 220).rgb());
    EXPECT_EQ(corEm(2).rgb(), QColor(166, 200, 200).rgb());
    // The section position is relative to the header. Three units in from the section's left and
    // top edges hits its background.
    const QPoint titulo(grid.horizontalHeader()->sectionViewportPosition(2) + 3, 3);
    const QPoint noGrid = grid.horizontalHeader()->mapTo(&grid, titulo);
    EXPECT_EQ(img.pixelColor(noGrid * img.devicePixelRatio()).rgb(), QColor(0, 96, 96).rgb());
}

// A check that has told the user already aborts silently: the grid adds no box of its own (the
// abort's English text never reaches the user).
TEST(DataSetTableModel, ASilentAbortOfACellEditShowsOnlyTheChecksOwnMessage) {
    TRecordingDialogService::TScope rec;
    auto ds = Pessoas();
    // The handler runs inside the Post that setData makes. Its warning is the one message
    // expected, and EAbort then stops the record from being stored.
    ds->AddHandler(TDataSetEvent::BeforePost, [](TClientDataSet &) {
        TDialogsFactory::Warning(QStringLiteral("Código já informado."));
        throw EAbort();
    });
    QTableView grid;
    auto *m = TDataSetTableModel::Ligar(&grid, ds.get());
    EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("Carla Maria"), Qt::EditRole));
    ASSERT_EQ(rec->Count(), 1);
    EXPECT_EQ(rec->Last().Text, QStringLiteral("Código já informado."));
    // The aborted edit is undone, not left pending in the row.
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("Carla"));
}

// A dataset closed and created again (as a save reopens it) comes back with the columns the grid was
// told to show, their titles and their number patterns.
TEST(DataSetTableModel, ShownColumnsTitlesAndPatternsOutliveADatasetOpenedAgain) {
    auto ds = Pessoas();
    QTableView grid;
    auto *m = TDataSetTableModel::Ligar(&grid, ds.get());
    // The names are matched without regard to case, and their order does not move the model's
    // columns: CODIGO stays at 0 and NOME at 1.
    m->MostrarSomente(&grid, {QStringLiteral("nome"), QStringLiteral("CODIGO")});
    m->setHeaderData(1, Qt::Horizontal, QStringLiteral("Nome completo"), Qt::DisplayRole);
    // In the pattern the comma asks for thousands and the point for decimals; the shown text uses
    // the local signs, so 1234 becomes "1.234,00".
    m->setHeaderData(0, Qt::Horizontal, QStringLiteral("#,0.00"), TDataSetTableModel::ColumnFormatRole);
    m->setHeaderData(0, Qt::Horizontal, int(Qt::AlignRight), TDataSetTableModel::ColumnAlignmentRole);
    const auto conferir = [&](const char *quando) {
        // The label tells in a failure report whether the check before or after the reopening
        // failed.
        SCOPED_TRACE(quando);
        EXPECT_FALSE(grid.isColumnHidden(0));
        EXPECT_FALSE(grid.isColumnHidden(1));
        EXPECT_TRUE(grid.isColumnHidden(2));
        EXPECT_TRUE(grid.isColumnHidden(3));
        EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nome completo"));
        EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("CIDADE"));
        EXPECT_EQ(m->headerData(0, Qt::Horizontal, TDataSetTableModel::ColumnFormatRole).toString(),
                  QStringLiteral("#,0.00"));
        EXPECT_EQ(AlinhamentoDaColuna(grid, 0), Qt::AlignRight);
    };
    conferir("before");
    ds->Close();
    // A closed dataset leaves the model with no columns at all, so the settings must survive a
    // moment when there is nothing to attach them to.
    EXPECT_EQ(m->columnCount(), 0);
    ds->CreateDataSet();
    // The dataset comes back empty, and the alignment check reads a cell in row 0, so a record is
    // needed first.
    ds->Append();
    ds->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(1234);
    ds->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Ana"));
    ds->Post();
    ASSERT_EQ(m->columnCount(), 4);
    conferir("after");
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("1.234,00"));
}

// An amount typed in a cell as the screens show it, with or without the thousands, is stored exactly;
// another form is refused with a message and the value stays.
TEST(DataSetTableModel, AnAmountTypedInACellTakesTheShownForm) {
    TRecordingDialogService::TScope rec;
    // Declared before the grid, so it is destroyed after it.
    TClientDataSet ds;
    ds.AddFieldDef(QStringLiteral("VALOR"), TFieldType::ftCurrency);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("VALOR")).SetAsCurrency(Currency::FromInt(1));
    ds.Post();
    QTableView grid;
    auto *m = TDataSetTableModel::Ligar(&grid, &ds);
    // "-1.000" is minus one thousand, not minus one, because the point separates thousands.
    // "1.234.5" ends in a group of one digit and "1,234.56" has the two signs swapped, so both are
    // refused.
    const struct {
        const char *texto;
        bool aceito;
        qint64 raw; // ten-thousandths
    } casos[] = {{"78.080,14", true, 780801400}, {"2345,67", true, 23456700}, {"-1.000", true, -10000000},
                 {"1.234.5", false, 0},          {"1,234.56", false, 0}};
    // Starts at the raw form of the 1 stored above. It changes only on accepted texts, so the two
    // refused ones at the end must leave -10000000 in the field.
    qint64 atual = 10000;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        // Counting from here proves that each refusal adds exactly one message and each accepted
        // text none.
        const int caixas = rec->Count();
        EXPECT_EQ(m->setData(m->index(0, 0), QString::fromLatin1(c.texto), Qt::EditRole), c.aceito);
        if (c.aceito)
            atual = c.raw;
        EXPECT_EQ(rec->Count(), caixas + (c.aceito ? 0 : 1));
        EXPECT_EQ(ds.FieldByName(QStringLiteral("VALOR")).AsCurrency().Raw(), atual);
    }
}
