/*
 * Builds the whole report in the constructor and leaves it ready for a caller to run Prepare or
 * Print on its report member. Generated rows and a logo drawn in memory go into two row pipelines,
 * so no database or image file is needed. The bands' elements then read those pipelines by column
 * name, or show variables that sum and count the rows. The order matters in the constructor:
 * pipelines come first, then the report, groups, variables and the bands that print them.
 */
#pragma once
// The sample report of the engine tests: a logo in the page header, two nested groups with sums,
// a detail row per item, a grand total and "Página n de m" in the page footer.
//
// Fixture: 200 items, item k (1..200) worth k + 0,50. Items 1-100 are in "Região Norte", 101-200 in
// "Região Sul"; each region has four cities of 25 consecutive items.
#include "platform/report/Report.h"

#include <QBuffer>
#include <QImage>

struct TSampleReport {
    // Both lists need four names, since Items picks one with an index from 0 to 3.
    static QStringList Cities(int region) {
        return region == 0 ? QStringList{"Belém", "Macapá", "Manaus", "Palmas"}
                           : QStringList{"Curitiba", "Florianópolis", "Joinville", "Porto Alegre"};
    }
    static QString Region(int region) {
        return region == 0 ? QStringLiteral("Região Norte") : QStringLiteral("Região Sul");
    }

    // The image is encoded to PNG in memory, the form in which the LOGO column holds it.
    static QByteArray LogoPng() {
        QImage img(64, 32, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        return bytes;
    }

    static std::shared_ptr<TReportRowsPipeline> Items(int count = 200) {
        auto p = std::make_shared<TReportRowsPipeline>("ppItens",
                                                       QStringList{"REGIAO", "CIDADE", "DESCRICAO", "VALOR"});
        // Rows come out already in group order, region then city, so each group is one unbroken
        // run.
        for (int k = 1; k <= count; ++k) {
            // Item 100 gives 99 / 100 = 0, Norte, and item 101 gives 1, Sul. With a count above
            // 200 the region becomes 2, which Region and Cities still treat as Sul.
            const int region = (k - 1) / 100;
            // Item 26 gives 25 / 25 = 1, the second city. Item 101 gives 4 % 4 = 0, so the second
            // region starts again at its first city.
            const int city = ((k - 1) / 25) % 4;
            p->AppendRow({Region(region), Cities(region)[city], QStringLiteral("Item nº %1").arg(k),
                          QVariant::fromValue(Currency::FromRaw(k * 10000LL + 5000))});
        }
        return p;
    }

    std::shared_ptr<TReportRowsPipeline> items;
    std::shared_ptr<TReportRowsPipeline> logo;
    std::shared_ptr<TReport> report;
    TReportVariablePtr citySum, regionSum, grandTotal, count, running;

    explicit TSampleReport(int rows = 200) {
        items = Items(rows);
        logo = std::make_shared<TReportRowsPipeline>("ppLogo", QStringList{"LOGO"});
        logo->AppendRow({LogoPng()});
        // The report is built over the items, not the logo, so the logo's cursor is put on its
        // only row here.
        logo->First();

        // A4 portrait, 10 mm margins: 277 mm between them. Every band is 5 mm but the page header (20),
        // the title (10) and the page footer (10).
        report = std::make_shared<TReport>("relatorio", items);
        report->SetMargins(10, 10, 10, 10);
        TReport &r = *report;
        r.PageHeader(20).Add(std::make_shared<TReportImage>(QRectF(0, 0, 30, 18), logo, "LOGO"));
        r.PageHeader().Add(std::make_shared<TReportStaticText>(QRectF(35, 0, 100, 6), "ESTADO DE GOIÁS"));
        r.PageHeader()
            .Add(std::make_shared<TReportStaticText>(QRectF(35, 7, 140, 6), "RELATÓRIO DE ORÇAMENTO"))
            .SetFontSize(11)
            .SetBold(true);
        r.Title(10).Add(std::make_shared<TReportStaticText>(QRectF(0, 0, 150, 8),
                                                            "Relação de cidades — exercício de 2024"));
        r.ColumnHeader(5).Add(std::make_shared<TReportStaticText>(QRectF(0, 0, 80, 5), "Descrição"));
        r.ColumnHeader().Add(std::make_shared<TReportStaticText>(QRectF(120, 0, 30, 5), "Valor"));
        r.ColumnHeader().Add(std::make_shared<TReportStaticText>(QRectF(155, 0, 30, 5), "Acumulado"));

        // The order of the AddGroup calls sets the nesting: region is group 1 and city, inside it,
        // group 2. The sums below name their group by these numbers.
        TReportGroup &g1 = r.AddGroup("Regiao", "REGIAO");
        TReportGroup &g2 = r.AddGroup("Cidade", "CIDADE");
        // Restarts for each city; Belém, items 1 to 25, ends at 325 + 12,50 = 337,50.
        citySum = r.AddSum("SomaCidade", "VALOR", TReportVarReset::Group, 2);
        // Restarts for each region: 5.100,00 for Norte and 15.100,00 for Sul.
        regionSum = r.AddSum("SomaRegiao", "VALOR", TReportVarReset::Group, 1);
        // With no reset given it runs over the whole report and ends at 20.200,00.
        grandTotal = r.AddSum("TotalGeral", "VALOR");
        // Set up like the grand total but printed on each detail row, so it shows 1,50, 4,00 and
        // 7,50 on the first three.
        running = r.AddSum("Acumulado", "VALOR");
        count = r.AddCount("Quantidade");

        g1.Header(5).Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 100, 5), items, "REGIAO"));
        g1.Footer(5).Add(std::make_shared<TReportStaticText>(QRectF(0, 0, 40, 5), "Total da região"));
        // The name is read from the items, so the footer must see the closing group's row, not the
        // first row of the next group.
        g1.Footer().Add(std::make_shared<TReportFieldText>(QRectF(40, 0, 60, 5), items, "REGIAO"));
        g1.Footer().Add(std::make_shared<TReportVariableText>(QRectF(120, 0, 30, 5), regionSum));
        g2.Header(5).Add(std::make_shared<TReportFieldText>(QRectF(5, 0, 100, 5), items, "CIDADE"));
        g2.Footer(5).Add(std::make_shared<TReportStaticText>(QRectF(5, 0, 40, 5), "Total da cidade"));
        g2.Footer().Add(std::make_shared<TReportFieldText>(QRectF(45, 0, 60, 5), items, "CIDADE"));
        g2.Footer().Add(std::make_shared<TReportVariableText>(QRectF(120, 0, 30, 5), citySum));

        r.Detail(5).Add(std::make_shared<TReportFieldText>(QRectF(10, 0, 100, 5), items, "DESCRICAO"));
        r.Detail()
            .Add(std::make_shared<TReportFieldText>(QRectF(120, 0, 30, 5), items, "VALOR", "#,0.00;-#,0.00"))
            .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r.Detail().Add(std::make_shared<TReportVariableText>(QRectF(155, 0, 30, 5), running));

        r.Summary(5).Add(std::make_shared<TReportStaticText>(QRectF(0, 0, 40, 5), "Total geral"));
        r.Summary().Add(std::make_shared<TReportVariableText>(QRectF(120, 0, 30, 5), grandTotal));
        r.Summary().Add(std::make_shared<TReportVariableText>(QRectF(155, 0, 20, 5), count, "0"));

        r.PageFooter(10).Add(
            std::make_shared<TReportSystemText>(QRectF(0, 2, 60, 5), TReportSystemKind::PageNofM));
        r.PageFooter().Add(
            std::make_shared<TReportSystemText>(QRectF(120, 2, 60, 5), TReportSystemKind::PrintDate));
    }
};
