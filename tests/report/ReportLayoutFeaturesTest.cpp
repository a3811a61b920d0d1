// Side-by-side sub-reports, blank-when-zero amounts, group headers showing their group's value and
// Letter paper.
#include "platform/report/Report.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<TReportRowsPipeline> Rows(const QString &name, int n) {
    auto p = std::make_shared<TReportRowsPipeline>(name, QStringList{"NOME"});
    for (int i = 1; i <= n; ++i)
        p->AppendRow({QStringLiteral("%1 %2").arg(name).arg(i)});
    return p;
}

// A child listing its rows, 5 mm each, starting `offset` mm right of the parent.
std::shared_ptr<TReport> Column(const QString &name, int rows, double offset) {
    auto r = std::make_shared<TReport>(name, Rows(name, rows));
    r->SetLeftOffset(offset);
    r->Detail(5).Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 90, 5), r->Pipeline(), "NOME"));
    return r;
}

struct TSideBySide {
    TReport main{"principal"};
    TSideBySide(int leftRows, int rightRows, double footerMm = 0) {
        main.Detail(0).SetSubReportsSideBySide(true);
        main.Detail().AddSubReport(Column("esq", leftRows, 0)).AddSubReport(Column("dir", rightRows, 100));
        main.Summary(5).Add(std::make_shared<TReportStaticText>(QRectF(0, 0, 50, 5), "FIM"));
        if (footerMm > 0)
            main.PageFooter(footerMm).Add(
                std::make_shared<TReportSystemText>(QRectF(0, 0, 50, 5), TReportSystemKind::PageNofM));
    }
};

const TReportBandRecord *Find(const TReportDocument &doc, const QString &text) {
    for (const auto &p : doc.Pages)
        for (const auto &b : p.Bands)
            if (b.Texts.contains(text))
                return &b;
    return nullptr;
}

double LeftOfText(const TReportDocument &doc, int page, const QString &text) {
    for (const auto &it : doc.Pages[size_t(page)].Items)
        if (it.ItemKind == TReportDrawItem::TextItem && it.Text == text)
            return it.Rect.left();
    return -1;
}

TEST(ReportSideBySide, ChildrenStartAtTheSameTopAndTheFlowGoesOnBelowTheLongest) {
    TSideBySide r(3, 5);
    const TReportDocument doc = r.main.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    // Both columns begin at the top margin; the right one 100 mm further right.
    const double tops[][2] = {{10, 10}, {15, 15}, {20, 20}};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Find(doc, QStringLiteral("esq %1").arg(i + 1)), nullptr);
        EXPECT_DOUBLE_EQ(Find(doc, QStringLiteral("esq %1").arg(i + 1))->Top, tops[i][0]);
        EXPECT_DOUBLE_EQ(Find(doc, QStringLiteral("dir %1").arg(i + 1))->Top, tops[i][1]);
    }
    EXPECT_DOUBLE_EQ(LeftOfText(doc, 0, "esq 1"), 10);
    EXPECT_DOUBLE_EQ(LeftOfText(doc, 0, "dir 1"), 110);
    // The right column has five rows: 10 + 5 x 5.
    ASSERT_NE(Find(doc, "FIM"), nullptr);
    EXPECT_DOUBLE_EQ(Find(doc, "FIM")->Top, 35);
}

TEST(ReportSideBySide, ALongColumnRunsOntoTheNextPageAndTheShortOneStaysOnTheFirst) {
    // Body 297 - 20 - 10 (footer) = 267 mm: 53 rows of 5 mm on a page.
    TSideBySide r(70, 10, 10);
    const TReportDocument doc = r.main.Prepare();
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(Find(doc, "esq 53")->Page, 1);
    EXPECT_EQ(Find(doc, "esq 54")->Page, 2);
    EXPECT_DOUBLE_EQ(Find(doc, "esq 54")->Top, 10);
    EXPECT_EQ(Find(doc, "dir 10")->Page, 1);
    EXPECT_DOUBLE_EQ(Find(doc, "dir 10")->Top, 55);
    // 17 rows on page 2 end at 10 + 85.
    EXPECT_EQ(Find(doc, "FIM")->Page, 2);
    EXPECT_DOUBLE_EQ(Find(doc, "FIM")->Top, 95);
    // One footer per page, however many columns passed through it.
    int footers[2] = {0, 0};
    for (const auto &b : doc.Bands())
        if (b.Kind == TBandKind::PageFooter)
            ++footers[b.Page - 1];
    EXPECT_EQ(footers[0], 1);
    EXPECT_EQ(footers[1], 1);
    EXPECT_EQ(Find(doc, "Página 2 de 2")->Page, 2);
}

TEST(ReportSideBySide, TheRightColumnMayBeTheLongOne) {
    TSideBySide r(2, 60, 10);
    const TReportDocument doc = r.main.Prepare();
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(Find(doc, "dir 54")->Page, 2);
    EXPECT_DOUBLE_EQ(LeftOfText(doc, 1, "dir 54"), 110);
    EXPECT_EQ(Find(doc, "FIM")->Page, 2);
    EXPECT_DOUBLE_EQ(Find(doc, "FIM")->Top, 10 + 7 * 5);
}

TEST(ReportSideBySide, KeepTogetherMeasuresTheTallestColumn) {
    // 50 rows of filler leave 267 - 250 = 17 mm; the side-by-side pair needs 4 rows (20 mm).
    TReport main("principal", Rows("enchimento", 50));
    main.Detail(5).Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 90, 5), main.Pipeline(), "NOME"));
    main.PageFooter(10);
    main.Summary(0).SetKeepTogether(true).SetSubReportsSideBySide(true);
    main.Summary().AddSubReport(Column("esq", 2, 0)).AddSubReport(Column("dir", 4, 100));
    const TReportDocument doc = main.Prepare();
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(Find(doc, "esq 1")->Page, 2);
    EXPECT_EQ(Find(doc, "dir 4")->Page, 2);
}

TEST(ReportBlankWhenZero, ZeroAndNullAmountsPrintNothing) {
    auto p = std::make_shared<TReportRowsPipeline>("linhas", QStringList{"VALOR"});
    const QVariant values[] = {
        QVariant(0.0),  QVariant(), QVariant(12.5), QVariant(-3.0), QVariant::fromValue(Currency()),
        QVariant(0.004)};
    for (const auto &v : values)
        p->AppendRow({v});
    TReport r("r", p);
    r.Detail(5)
        .Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 30, 5), p, "VALOR", "#,0.00;-#,0.00"))
        .SetBlankWhenZero(true);
    auto zeroSum = r.AddSum("zero", [] { return QVariant(0); });
    auto sum = r.AddSum("soma", "VALOR");
    r.Summary(5)
        .Add(std::make_shared<TReportVariableText>(QRectF(0, 0, 30, 5), zeroSum))
        .SetBlankWhenZero(true);
    r.Summary().Add(std::make_shared<TReportVariableText>(QRectF(30, 0, 30, 5), sum)).SetBlankWhenZero(true);
    QStringList details, summary;
    for (const auto &b : r.Prepare().Bands()) {
        if (b.Kind == TBandKind::Detail)
            details << b.Texts.join("|");
        if (b.Kind == TBandKind::Summary)
            summary << b.Texts;
    }
    // 0,004 rounds to a money amount of 0,0040: not zero, it prints as 0,00.
    EXPECT_EQ(details, (QStringList{"", "", "12,50", "-3,00", "", "0,00"}));
    EXPECT_EQ(summary, (QStringList{"9,50"})); // the blank zero sum leaves no text
}

TEST(ReportGroupValue, EachGroupHeaderShowsItsOwnGroupsValue) {
    auto p = std::make_shared<TReportRowsPipeline>("linhas", QStringList{"GRUPO", "NOME"});
    p->AppendRow({"RECEITAS", "a"});
    p->AppendRow({"RECEITAS", "b"});
    p->AppendRow({"DEDUÇÕES", "c"});
    p->AppendRow({"", "d"});
    TReport r("r", p);
    TReportGroup &g = r.AddGroup("grupo", "GRUPO");
    g.Header(5).SetPrintWhen([p] { return !p->FieldValue("GRUPO").toString().isEmpty(); });
    g.Header().Add(std::make_shared<TReportGroupValueText>(QRectF(0, 0, 50, 5), g));
    r.Detail(5).Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 50, 5), p, "NOME"));
    QStringList flow;
    for (const auto &b : r.Prepare().Bands())
        flow << BandKindName(b.Kind) + ":" + b.Texts.join("|");
    EXPECT_EQ(flow, (QStringList{"GroupHeader:RECEITAS", "Detail:a", "Detail:b", "GroupHeader:DEDUÇÕES",
                                 "Detail:c", "Detail:d"}));
}

TEST(ReportLetterPaper, PagesAreLetterSizedInTheLayoutAndThePdf) {
    TReport r("carta", Rows("linha", 60));
    r.SetPageSize(QPageSize::Letter);
    r.Detail(5).Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 90, 5), r.Pipeline(), "NOME"));
    EXPECT_NEAR(r.PageSetup().PageSizeMm().width(), 215.9, 0.05);
    EXPECT_NEAR(r.PageSetup().PageSizeMm().height(), 279.4, 0.05);
    EXPECT_NEAR(r.PageWidthMm(), 195.9, 0.05);
    // Body 279,4 - 20 = 259,4 mm: 51 rows on the first page (A4 would hold 55).
    const TReportDocument doc = r.Prepare();
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(Find(doc, "linha 51")->Page, 1);
    EXPECT_EQ(Find(doc, "linha 52")->Page, 2);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("carta.pdf");
    doc.ExportPdf(pdf);
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains("612 x 792 pts")) << out.toStdString();
}

TEST(ReportElementGroup, ChildrenAreLaidOutFromTheGroupAndHiddenOneByOneOrAllTogether) {
    bool groupVisible = true, secondVisible = true;
    TReport r("r");
    auto group = std::make_shared<TReportElementGroup>(QRectF(20, 3, 100, 10));
    group->SetName("bloco");
    group->Add(std::make_shared<TReportStaticText>(QRectF(0, 0, 40, 4), "primeiro")).SetName("um");
    group->Add(std::make_shared<TReportStaticText>(QRectF(50, 6, 40, 4), "segundo"))
        .SetName("dois")
        .SetVisibleWhen([&] { return secondVisible; });
    group->SetVisibleWhen([&] { return groupVisible; });
    r.Summary(5).Add(group);
    auto summary = [&] {
        for (const auto &b : r.Prepare().Bands())
            if (b.Kind == TBandKind::Summary)
                return b;
        return TReportBandRecord{};
    };
    TReportBandRecord b = summary();
    EXPECT_EQ(b.Texts, QStringList{"primeiro | segundo"});
    EXPECT_EQ(b.Elements, (QStringList{"bloco", "um", "dois"}));
    EXPECT_DOUBLE_EQ(b.Height, 13); // the group's 3 + 10 reach below the 5 mm band
    const TReportDocument doc = r.Prepare();
    EXPECT_DOUBLE_EQ(LeftOfText(doc, 0, "segundo"), 10 + 20 + 50);

    secondVisible = false;
    b = summary();
    EXPECT_EQ(b.Texts, QStringList{"primeiro"});
    EXPECT_EQ(b.Elements, (QStringList{"bloco", "um"}));
    groupVisible = false;
    b = summary();
    EXPECT_TRUE(b.Texts.isEmpty());
    EXPECT_TRUE(b.Elements.isEmpty());
}

} // namespace

namespace {

// The texts drawn on the first page, in order.
QStringList Desenhados(const TReportDocument &doc) {
    QStringList out;
    for (const auto &it : doc.Pages.at(0).Items)
        if (it.ItemKind == TReportDrawItem::TextItem)
            out << it.Text;
    return out;
}

TEST(ReportCutTexts, AOneLineTextWiderThanItsRectEndsAtItsRightEdgeWhenTheReportAsks) {
    const QString longo = QStringLiteral("IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA");
    QFont fonte;
    fonte.setPointSizeF(7);
    for (const bool cortar : {false, true}) {
        TReport r("cortes");
        r.SetCutTextsToWidth(cortar);
        TReportBand &s = r.Summary(5);
        s.Add(std::make_shared<TReportStaticText>(QRectF(0, 0, 30, 5), longo)).SetFont(fonte);
        s.Add(std::make_shared<TReportStaticText>(QRectF(30, 0, 30, 5), QStringLiteral("17.737,66")))
            .SetFont(fonte);
        const QStringList desenhados = Desenhados(r.Prepare());
        ASSERT_EQ(desenhados.size(), 2) << cortar;
        // what fits in 30 mm is one line of it; the neighbour is whole either way
        EXPECT_EQ(desenhados.at(1), "17.737,66");
        if (!cortar) {
            EXPECT_EQ(desenhados.at(0), longo);
            continue;
        }
        EXPECT_TRUE(longo.startsWith(desenhados.at(0)));
        EXPECT_LT(desenhados.at(0).size(), longo.size());
        EXPECT_GT(desenhados.at(0).size(), 5);
        EXPECT_EQ(ReportWrappedLineCount(desenhados.at(0), fonte, 30), 1);
        EXPECT_GT(ReportWrappedLineCount(desenhados.at(0) + longo.at(desenhados.at(0).size()), fonte, 30), 1)
            << "one character more would not fit";
    }
}

} // namespace

namespace {

// Rows of 5 mm on A4 with 10 mm margins: 55 rows fill the 277 mm body of a page.
TEST(ReportClosingTotals, TheLastRowGoesWithTheTotalsSoThatNoPageHoldsTotalsAlone) {
    struct TCaso {
        const char *Nome;
        int Linhas;
        bool ComGrupo;    // a group footer "SUBTOTAL" before the summary "TOTAL GERAL"
        int Paginas;
        int PaginaUltima; // page of the last row
        int PaginaAntes;  // page of the row before it: only the last one moves
    } casos[] = {
        // 55 rows fill page 1: the total alone would start page 2, so the 55th row goes with it.
        {"total sozinho", 55, false, 2, 2, 1},
        // 54 rows and the total fit on one page.
        {"tudo cabe", 54, false, 1, 1, 1},
        // Page 2 has rows 56 to 100 and the total below them, as before.
        {"segunda página com linhas", 100, false, 2, 2, 2},
        // The subtotal fits below row 54 but the grand total does not: both go with row 54.
        {"subtotal e total", 54, true, 2, 2, 1},
        {"subtotal e total cabem", 53, true, 1, 1, 1},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.Nome);
        auto p = Rows("linha", c.Linhas);
        TReport r("r", p);
        if (c.ComGrupo) {
            TReportGroup &g = r.AddGroup("grupo", [] { return QVariant(1); });
            g.Footer(5).Add(std::make_shared<TReportStaticText>(QRectF(0, 0, 50, 5), "SUBTOTAL"));
        }
        r.Detail(5).Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 90, 5), p, "NOME"));
        r.Summary(5).Add(std::make_shared<TReportStaticText>(QRectF(0, 0, 50, 5), "TOTAL GERAL"));
        const TReportDocument doc = r.Prepare();
        EXPECT_EQ(doc.PageCount(), c.Paginas);
        const auto *ultima = Find(doc, QStringLiteral("linha %1").arg(c.Linhas));
        const auto *total = Find(doc, "TOTAL GERAL");
        ASSERT_NE(ultima, nullptr);
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(ultima->Page, c.PaginaUltima);
        EXPECT_EQ(total->Page, c.Paginas);
        if (c.ComGrupo) {
            ASSERT_NE(Find(doc, "SUBTOTAL"), nullptr);
            EXPECT_EQ(Find(doc, "SUBTOTAL")->Page, c.Paginas);
        }
        ASSERT_NE(Find(doc, QStringLiteral("linha %1").arg(c.Linhas - 1)), nullptr);
        EXPECT_EQ(Find(doc, QStringLiteral("linha %1").arg(c.Linhas - 1))->Page, c.PaginaAntes);
    }
}

} // namespace

namespace {

// Rows of 5 mm: a page's sum and count, reset at every page and shown in its footer, are those of the
// rows printed on that page, also for the row that did not fit on the page before.
TEST(ReportPageTotals, EachPageFooterAddsTheRowsOfItsOwnPage) {
    auto p = std::make_shared<TReportRowsPipeline>("linhas", QStringList{"NOME", "VALOR"});
    for (int i = 1; i <= 130; ++i)
        p->AppendRow({QStringLiteral("linha %1").arg(i), QVariant(i)});
    TReport r("r", p);
    r.Detail(5).Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 90, 5), p, "NOME"));
    auto soma = r.AddSum("soma", "VALOR", TReportVarReset::Page);
    auto linhas = r.AddCount("linhas", TReportVarReset::Page);
    TReportBand &rodape = r.PageFooter(5);
    rodape.Add(std::make_shared<TReportVariableText>(QRectF(0, 0, 40, 5), soma, "0"));
    rodape.Add(std::make_shared<TReportVariableText>(QRectF(50, 0, 40, 5), linhas, "0"));
    const TReportDocument doc = r.Prepare();
    ASSERT_GE(doc.PageCount(), 3);
    int impressas = 0;
    for (const auto &pagina : doc.Pages) {
        long long esperada = 0;
        int contadas = 0;
        QStringList rodapes;
        for (const auto &b : pagina.Bands) {
            if (b.Kind == TBandKind::Detail) {
                esperada += b.Texts.value(0).section(' ', 1).toLongLong();
                ++contadas;
            } else if (b.Kind == TBandKind::PageFooter) {
                rodapes = b.Texts;
            }
        }
        impressas += contadas;
        EXPECT_EQ(rodapes, QStringList({QString::number(esperada), QString::number(contadas)}));
    }
    EXPECT_EQ(impressas, 130);
}

} // namespace
