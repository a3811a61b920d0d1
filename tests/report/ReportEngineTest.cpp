/*
 * Runs reports through Prepare() and checks the resulting document, with no printer or file
 * involved. A report takes its rows from a pipeline and turns them into band records that carry
 * kind, level, texts and position, grouped by page. The tests read these records directly or as
 * the text of TraceText(). The larger ones use a sample of 200 rows in two regions of four cities,
 * whose sums and page breaks can be worked out by hand; the others build small reports for one
 * feature each. Bands, elements and variables must be in place before Prepare(), which can be
 * called again after a change.
 */
#include "SampleReport.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

namespace {

// Returns copies in print order, so the result stays valid when the document it came from was a
// temporary. Groups of every level come back together; a caller that wants one level filters by
// Level.
std::vector<TReportBandRecord> OfKind(const std::vector<TReportBandRecord> &bands, TBandKind kind) {
    std::vector<TReportBandRecord> out;
    for (const auto &b : bands)
        if (b.Kind == kind)
            out.push_back(b);
    return out;
}

// Sums worked out by hand: a city of items a..a+24 sums 25·(2a+24)/2 + 25·0,50.
const char *const kCitySums[] = {"337,50",   "962,50",   "1.587,50", "2.212,50",
                                 "2.837,50", "3.462,50", "4.087,50", "4.712,50"};
// Each region is the sum of its four cities: 337,50 + 962,50 + 1.587,50 + 2.212,50 = 5.100,00. The
// two regions together give the 20.200,00 of the summary.
const char *const kRegionSums[] = {"5.100,00", "15.100,00"};

TEST(ReportEngine, SampleReportPrintsGroupsInOrderWithTheirSums) {
    TSampleReport sample;
    const TReportDocument doc = sample.report->Prepare();
    const auto bands = doc.Bands();

    // Everything but the page furniture, in print order.
    QStringList flow;
    // Page headers, column headers and footers depend on where the pages break, and the 200
    // details would drown the group structure. Both are left out here and checked on their own.
    for (const auto &b : bands) {
        if (b.Kind == TBandKind::PageHeader || b.Kind == TBandKind::ColumnHeader ||
            b.Kind == TBandKind::PageFooter)
            continue;
        if (b.Kind == TBandKind::Detail)
            continue;
        // The level tells the two groups apart: 1 is the region, 2 the city inside it, and 0
        // stands for bands outside the groups.
        flow << BandKindName(b.Kind) + QString::number(b.Level) + ":" + b.Texts.join("|");
    }
    QStringList expected{"Title0:Relação de cidades — exercício de 2024"};
    for (int region = 0; region < 2; ++region) {
        expected << "GroupHeader1:" + TSampleReport::Region(region);
        // The sums lie in one row of eight, so region 1, city 2 reads index 1 x 4 + 2 = 6, which
        // is 4.087,50. The region's footer comes after the footers of all its cities.
        for (int c = 0; c < 4; ++c) {
            const QString city = TSampleReport::Cities(region)[c];
            expected << "GroupHeader2:" + city;
            expected << "GroupFooter2:Total da cidade|" + city + "|" + kCitySums[region * 4 + c];
        }
        expected << "GroupFooter1:Total da região|" + TSampleReport::Region(region) + "|" +
                        kRegionSums[region];
    }
    expected << "Summary0:Total geral|20.200,00|200";
    EXPECT_EQ(flow, expected);

    // Each detail shows its own value and the running sum: row k runs to k(k+1)/2 + k/2.
    const auto details = OfKind(bands, TBandKind::Detail);
    // The running sum does not restart with a group. Row 100 gives 100 x 101 / 2 + 50 = 5.100,00,
    // which equals the first region's sum only because that region ends there.
    ASSERT_EQ(details.size(), 200u);
    EXPECT_EQ(details[0].Texts, (QStringList{"Item nº 1", "1,50", "1,50"}));
    EXPECT_EQ(details[99].Texts, (QStringList{"Item nº 100", "100,50", "5.100,00"}));
    EXPECT_EQ(details[199].Texts, (QStringList{"Item nº 200", "200,50", "20.200,00"}));
    // The variable keeps its final value after Prepare(), so it can be read from outside the
    // report.
    EXPECT_EQ(sample.grandTotal->Value(), Currency::FromInt(20200));
}

TEST(ReportEngine, SampleReportBreaksPagesAndRepeatsHeaders) {
    TSampleReport sample;
    const TReportDocument doc = sample.report->Prepare();
    // Body: 277 - 20 (header) - 5 (column header) - 10 (footer) = 242 mm, 48 bands of 5 mm;
    // page 1 also holds the 10 mm title: 46 bands. 221 bands (200 rows, 10 headers, 10 footers,
    // the summary) fill 46 + 48 + 48 + 48 + 31: five pages, no group header left at a page end.
    ASSERT_EQ(doc.PageCount(), 5);
    // Page 1 takes 46 bands: the region header, the first city with 1 + 25 + 1, the second city's
    // header and 17 rows, so it ends at row 25 + 17 = 42. Page 2 takes 48: 8 rows and a footer, 27
    // bands of the third city, then a header and 11 rows, which ends at row 86.
    const int lastRowOnPage[] = {42, 86, 128, 174, 200};
    for (int p = 0; p < 5; ++p) {
        const auto &bands = doc.Pages[size_t(p)].Bands;
        // Stops the test before front(), back() and index 2 are used on a page with too few bands.
        ASSERT_GE(bands.size(), 3u);
        EXPECT_EQ(bands.front().Kind, TBandKind::PageHeader) << p;
        EXPECT_TRUE(bands.front().Texts.contains("[imagem 64x32]")) << p;
        // On the first page the title stands between the page header and the column header, which
        // moves the latter from index 1 to 2.
        EXPECT_EQ(bands[p == 0 ? 2 : 1].Kind, TBandKind::ColumnHeader) << p;
        EXPECT_EQ(bands.back().Kind, TBandKind::PageFooter) << p;
        // The total of 5 is already right on page 1, although it is known only once the last page
        // has been laid out.
        EXPECT_EQ(bands.back().Texts.value(0), QStringLiteral("Página %1 de 5").arg(p + 1));
        // Each detail overwrites the text, so after the loop it holds the last row of the page.
        QString lastDetail;
        for (const auto &b : bands)
            if (b.Kind == TBandKind::Detail)
                lastDetail = b.Texts.value(0);
        EXPECT_EQ(lastDetail, QStringLiteral("Item nº %1").arg(lastRowOnPage[p])) << p;
        // The footer sits at the page bottom: 297 - 10 - 10.
        EXPECT_DOUBLE_EQ(bands.back().Top, 277.0);
    }
    const QString trace = doc.TraceText();
    EXPECT_TRUE(trace.startsWith("p1 PageHeader: [imagem 64x32] | ESTADO DE GOIÁS | RELATÓRIO DE ORÇAMENTO\n"
                                 "p1 Title: Relação de cidades — exercício de 2024\n"
                                 "p1 ColumnHeader: Descrição | Valor | Acumulado\n"
                                 "p1 GroupHeader[1]: Região Norte\n"
                                 "p1 GroupHeader[2]: Belém\n"
                                 "p1 Detail: Item nº 1 | 1,50 | 1,50\n"))
        << qPrintable(trace.left(600));
    EXPECT_TRUE(trace.contains("p5 Summary: Total geral | 20.200,00 | 200\n"));
}

// Without rows no group opens, so neither group headers nor footers appear. The bands outside the
// groups still print once, with sum and count at zero.
TEST(ReportEngine, EmptyPipelinePrintsHeadersZeroTotalAndSummary) {
    TSampleReport sample(0);
    const TReportDocument doc = sample.report->Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    QStringList kinds;
    for (const auto &b : doc.Bands())
        kinds << BandKindName(b.Kind);
    EXPECT_EQ(kinds, (QStringList{"PageHeader", "Title", "ColumnHeader", "Summary", "PageFooter"}));
    EXPECT_TRUE(doc.TraceText().contains("p1 Summary: Total geral | 0,00 | 0\n"));
    // The check stops at the separator, so the text that follows in the footer is not compared.
    EXPECT_TRUE(doc.TraceText().contains("p1 PageFooter: Página 1 de 1 | "));
}

TEST(ReportEngine, GroupHeaderCanShowTheTotalItsGroupWillReach) {
    TSampleReport sample;
    // The last argument, true, asks for the value the sum will have at the end of its group. The
    // header prints before the group's rows, so a plain running value could not give this total
    // there.
    sample.report->Group(2).Header().Add(
        std::make_shared<TReportVariableText>(QRectF(120, 0, 30, 5), sample.citySum, "#,0.00", true));
    const auto headers = OfKind(sample.report->Prepare().Bands(), TBandKind::GroupHeader);
    QStringList cityHeaders;
    // Region headers are skipped by level. In a city header the name is text 0, so the added total
    // is text 1.
    for (const auto &h : headers)
        if (h.Level == 2)
            cityHeaders << h.Texts.value(1);
    QStringList expected;
    for (const char *s : kCitySums)
        expected << s;
    EXPECT_EQ(cityHeaders, expected);
}

// The declared 5 mm is a minimum: the short text keeps it and the long one makes its band taller.
// The record holds the text whole, without the line breaks made for the layout.
TEST(ReportEngine, MemoGrowsItsBandAndPushesTheNextBandDown) {
    auto lines = std::make_shared<TReportTextPipeline>(
        "ppLog", QStringList{"curto", "Um texto bem mais longo que a largura da coluna, que precisa quebrar "
                                      "em várias linhas para caber."});
    TReport r("memo", lines);
    r.Detail(5).Add(std::make_shared<TReportMemo>(QRectF(0, 0, 30, 5), lines, "TEXTO"));
    const auto details = OfKind(r.Prepare().Bands(), TBandKind::Detail);
    ASSERT_EQ(details.size(), 2u);
    EXPECT_DOUBLE_EQ(details[0].Height, 5.0); // one line fits the declared height
    EXPECT_GT(details[1].Height, 10.0);       // several 8-point lines in 30 mm
    EXPECT_EQ(details[1].Texts.value(0), QStringLiteral("Um texto bem mais longo que a largura da coluna, "
                                                        "que precisa quebrar em várias linhas para caber."));
}

// Conditions are functions evaluated while the report is prepared, so one report object can give
// different results from one Prepare() to the next.
TEST(ReportEngine, VisibilityConditionsHideElementsAndBands) {
    auto rows = std::make_shared<TReportRowsPipeline>("ppDados", QStringList{"NOME", "VALOR"});
    rows->AppendRow({"A", 10});
    rows->AppendRow({"B", 20});
    rows->AppendRow({"C", 30});
    bool showCentre = false;
    TReport r("assinaturas", rows);
    // The sum runs over the rows read and not over those printed: 10 + 20 + 30 = 60,00, even
    // though the row of B is left out of the details.
    auto total = r.AddSum("Total", "VALOR");
    // Rows of B are not printed, but still counted.
    r.Detail(5).SetPrintWhen([rows] { return rows->FieldValue("NOME").toString() != "B"; });
    // Detail() without a height returns the band set up just before, so its condition stays in
    // force.
    r.Detail().Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 30, 5), rows, "NOME"));
    TReportBand &sum = r.Summary(20);
    sum.Add(std::make_shared<TReportVariableText>(QRectF(0, 0, 30, 5), total));
    const char *positions[] = {"Esquerda", "Centro", "Direita"};
    for (int i = 0; i < 3; ++i) {
        const double x = i * 60.0;
        // The index is captured by value because the condition runs after the loop has ended.
        // showCentre is captured by reference, so a later change is seen at the next Prepare().
        std::function<bool()> visible = [i, &showCentre] { return i != 1 || showCentre; };
        // A line has no text, so it can be found only by its name in Elements. The total has no
        // name and is therefore missing from that list, while its 60,00 stands in Texts.
        sum.Add(std::make_shared<TReportLine>(QRectF(x, 10, 54.5, 0)))
            .SetName(QStringLiteral("linLinhaAssinatura%1").arg(positions[i]))
            .SetVisibleWhen(visible);
        sum.Add(std::make_shared<TReportStaticText>(QRectF(x, 11, 54.5, 3),
                                                    QStringLiteral("Nome %1").arg(positions[i])))
            .SetName(QStringLiteral("lblNomeAssinatura%1").arg(positions[i]))
            .SetVisibleWhen(visible);
    }

    // Prepares the report anew on each call, which is what makes the change of showCentre take
    // effect. at(0) raises if no summary was printed.
    auto summaryOf = [&] { return OfKind(r.Prepare().Bands(), TBandKind::Summary).at(0); };
    const auto hidden = summaryOf();
    EXPECT_EQ(hidden.Texts, (QStringList{"60,00", "Nome Esquerda", "Nome Direita"}));
    EXPECT_EQ(hidden.Elements, (QStringList{"linLinhaAssinaturaEsquerda", "lblNomeAssinaturaEsquerda",
                                            "linLinhaAssinaturaDireita", "lblNomeAssinaturaDireita"}));
    showCentre = true;
    EXPECT_TRUE(summaryOf().Elements.contains("linLinhaAssinaturaCentro"));

    QStringList printed;
    for (const auto &d : OfKind(r.Prepare().Bands(), TBandKind::Detail))
        printed << d.Texts;
    EXPECT_EQ(printed, (QStringList{"A", "C"}));

    // An invisible band leaves no record at all, not an empty one.
    r.Summary().SetVisible(false);
    EXPECT_TRUE(OfKind(r.Prepare().Bands(), TBandKind::Summary).empty());
}

// The child report runs in full after each parent row. Its pipeline starts over and its count
// restarts, so the second run also prints x, y and 2, not 4.
TEST(ReportEngine, SubReportsPrintInsideTheirBandAndAppendedReportsOnANewPage) {
    auto parents = std::make_shared<TReportRowsPipeline>("ppPai", QStringList{"NOME"});
    parents->AppendRow({"P1"});
    parents->AppendRow({"P2"});
    auto children = std::make_shared<TReportTextPipeline>("ppFilho", QStringList{"x", "y"});
    auto child = std::make_shared<TReport>("filho", children);
    child->Detail(5).Add(std::make_shared<TReportFieldText>(QRectF(5, 0, 30, 5), children, "TEXTO"));
    auto childCount = child->AddCount("n");
    child->Summary(5).Add(std::make_shared<TReportVariableText>(QRectF(5, 0, 30, 5), childCount, "0"));

    TReport main("pai", parents);
    main.Detail(5).Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 30, 5), parents, "NOME"));
    main.Detail().AddSubReport(child);
    main.PageFooter(5).Add(
        std::make_shared<TReportSystemText>(QRectF(0, 0, 60, 5), TReportSystemKind::PageNofM));
    // The annex has no pipeline and so prints only its summary. Its page still gets the footer of
    // the main report and counts in the total, as "Página 2 de 2" shows.
    auto annex = std::make_shared<TReport>("anexo");
    annex->Summary(5).Add(std::make_shared<TReportStaticText>(QRectF(0, 0, 60, 5), "Declaração final"));
    main.AppendReport(annex);

    // In the trace, bands of a child or an appended report carry that report's name before the
    // kind; the main report's own bands carry none.
    const TReportDocument doc = main.Prepare();
    EXPECT_EQ(doc.TraceText(), "p1 Detail: P1\n"
                               "p1 filho/Detail: x\n"
                               "p1 filho/Detail: y\n"
                               "p1 filho/Summary: 2\n"
                               "p1 Detail: P2\n"
                               "p1 filho/Detail: x\n"
                               "p1 filho/Detail: y\n"
                               "p1 filho/Summary: 2\n"
                               "p1 PageFooter: Página 1 de 2\n"
                               "p2 anexo/Summary: Declaração final\n"
                               "p2 PageFooter: Página 2 de 2\n");
}

TEST(ReportEngine, KeepTogetherMovesABandWithItsSubReportToTheNextPage) {
    // 40 rows of 6 mm on a 277 mm body: 46 rows fit, 40 take 240 mm, 37 mm are left.
    auto rows = std::make_shared<TReportTextPipeline>("ppLinhas", QStringList(40, "linha"));
    auto signers = std::make_shared<TReportTextPipeline>("ppAssinatura",
                                                         QStringList{"Prefeito", "Contador", "Tesoureiro"});
    auto block = std::make_shared<TReport>("assinatura", signers);
    block->Detail(10).Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 50, 5), signers, "TEXTO"));

    // Builds the same report with and without the rule. Both share the pipelines and the signature
    // block, so each Prepare() has to read them from the first row again.
    auto build = [&](bool keep) {
        auto r = std::make_shared<TReport>("lista", rows);
        r->SetMargins(10, 10, 10, 10);
        r->Detail(6).Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 50, 5), rows, "TEXTO"));
        // Summary 10 mm + three 10 mm signature rows: 40 mm, more than the 37 mm left.
        r->Summary(10).SetKeepTogether(keep).AddSubReport(block);
        return r->Prepare();
    };
    const TReportDocument kept = build(true);
    ASSERT_EQ(kept.PageCount(), 2);
    EXPECT_EQ(kept.Pages[1].Bands.front().Kind, TBandKind::Summary);
    // The summary and its three signature rows move together, although the summary's own 10 mm
    // would have fitted in the 37 mm left on page 1.
    EXPECT_EQ(kept.Pages[1].Bands.size(), 4u);

    const TReportDocument split = build(false);
    ASSERT_EQ(split.PageCount(), 2);
    EXPECT_EQ(split.Pages[0].Bands.back().Texts, QStringList{"Contador"}); // 240 + 10 + 10 + 10 = 270 ≤ 277
    // The third signer would end at 280 mm, beyond the 277, so Tesoureiro alone goes to page 2.
    EXPECT_EQ(split.Pages[1].Bands.size(), 1u);
}

// Shows when each mistake is noticed: a group checks its field as soon as it is added, while a
// field text with an unknown name is accepted and raises only in Prepare().
TEST(ReportEngine, UnknownFieldsRaisePortugueseErrors) {
    auto rows = TSampleReport::Items(3);
    TReport r("erro", rows);
    try {
        r.AddGroup("g", "NAO_EXISTE");
        FAIL() << "sem exceção";
    } catch (const EReportError &e) {
        EXPECT_EQ(e.Message(), "Campo 'NAO_EXISTE' não encontrado no pipeline 'ppItens'.");
    }
    r.Detail(5).Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 30, 5), rows, "OUTRO"));
    EXPECT_THROW(r.Prepare(), EReportError);
    // The failed AddGroup left no group behind, so a sum that resets with group 1 has nothing to
    // refer to and is refused at once.
    EXPECT_THROW(r.AddSum("s", "VALOR", TReportVarReset::Group, 1), EReportError); // no group 1
}

} // namespace
