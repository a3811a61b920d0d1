// Lays out and exports a 10,000-row grouped report to PDF and prints how many pages per second
// the engine produces (layout of both passes plus PDF painting).
#include "platform/report/Report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the default has to be in
    // the environment before that; a value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number makes atoi return 0, which the lower bound turns into one row.
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;

    auto data =
        std::make_shared<TReportRowsPipeline>("ppDados", QStringList{"ORGAO", "FICHA", "CREDOR", "VALOR"});
    // Rows of one ORGAO are consecutive: i = 499 still gives "Órgão 01" and i = 500 starts "Órgão
    // 02", so the default 10,000 rows form 20 groups of 500.
    for (int i = 0; i < rows; ++i)
        data->AppendRow({QStringLiteral("Órgão %1").arg(i / 500 + 1, 2, 10, QLatin1Char('0')), i + 1,
                         QStringLiteral("Credor nº %1 — São João da Aliança").arg(i % 97),
                         QVariant::fromValue(Currency::FromRaw(qint64(i % 1000) * 1234 + 5))});

    TReport r("bench", data);
    r.SetOrientation(QPageLayout::Landscape);
    r.PageHeader(15).Add(std::make_shared<TReportStaticText>(QRectF(0, 0, 150, 6), "RELAÇÃO DE EMPENHOS"));
    // The x offsets 0, 25 and 200 recur in the detail band, and 200 also in both total bands, so a
    // column has to be moved in all of them together.
    r.ColumnHeader(5).Add(std::make_shared<TReportStaticText>(QRectF(0, 0, 20, 5), "FICHA"));
    r.ColumnHeader().Add(std::make_shared<TReportStaticText>(QRectF(25, 0, 100, 5), "CREDOR"));
    r.ColumnHeader().Add(std::make_shared<TReportStaticText>(QRectF(200, 0, 40, 5), "VALOR"));
    r.AddGroup("orgao", "ORGAO")
        .Header(6)
        .Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 100, 6), data, "ORGAO"));
    // The 1 is the same group number that Group(1) uses below for the footer printing this sum.
    auto groupSum = r.AddSum("soma", "VALOR", TReportVarReset::Group, 1);
    auto total = r.AddSum("total", "VALOR");
    r.Group(1).Footer(6).Add(std::make_shared<TReportVariableText>(QRectF(200, 0, 40, 6), groupSum));
    r.Detail(5).Add(std::make_shared<TReportFieldText>(QRectF(0, 0, 20, 5), data, "FICHA", "0000"));
    r.Detail().Add(std::make_shared<TReportFieldText>(QRectF(25, 0, 150, 5), data, "CREDOR"));
    r.Detail().Add(
        std::make_shared<TReportFieldText>(QRectF(200, 0, 40, 5), data, "VALOR", "#,0.00;-#,0.00"));
    r.Summary(6).Add(std::make_shared<TReportVariableText>(QRectF(200, 0, 40, 6), total));
    r.PageFooter(8).Add(
        std::make_shared<TReportSystemText>(QRectF(0, 2, 60, 5), TReportSystemKind::PageNofM));

    QTemporaryDir dir;
    QElapsedTimer timer;
    // The clock starts after the rows and bands are built, so their cost stays out of the rate.
    timer.start();
    const TReportDocument doc = r.Prepare();
    const double layoutSec = timer.nsecsElapsed() / 1e9;
    timer.restart();
    doc.ExportPdf(dir.filePath("bench.pdf"));
    const double pdfSec = timer.nsecsElapsed() / 1e9;
    const double totalSec = layoutSec + pdfSec;
    std::printf("rows: %d, pages: %d\n", rows, doc.PageCount());
    std::printf("layout (two passes): %.3f s, PDF: %.3f s\n", layoutSec, pdfSec);
    // The rate divides by layout and PDF time together; a zero elapsed time prints 0.0 instead of
    // dividing by it.
    std::printf("pages per second: %.1f\n", totalSec > 0 ? doc.PageCount() / totalSec : 0.0);
    return 0;
}
