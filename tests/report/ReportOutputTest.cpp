#include "SampleReport.h"
#include "platform/report/ReportPreview.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Pages of a PDF as pdftotext lays them out (form feed between pages).
QStringList PdfPages(const QString &pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// pdftotext -layout may widen the gaps between words; compare with single spaces.
QString Squeezed(const QString &s) {
    return QString(s).replace(QRegularExpression("[ ]+"), " ");
}

TEST(ReportOutput, PdfHasThePagesHeadersAccentsAndTotals) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("amostra.pdf");
    TSampleReport sample;
    sample.report->ExportPdf(file);

    const QStringList pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 5);
    for (int i = 0; i < pages.size(); ++i) {
        const QString page = Squeezed(pages[i]);
        EXPECT_TRUE(page.contains("ESTADO DE GOIÁS")) << i;
        EXPECT_TRUE(page.contains("RELATÓRIO DE ORÇAMENTO")) << i;
        EXPECT_TRUE(page.contains("Descrição")) << i;
        EXPECT_TRUE(page.contains(QStringLiteral("Página %1 de 5").arg(i + 1))) << i;
    }
    EXPECT_TRUE(Squeezed(pages[0]).contains("Relação de cidades — exercício de 2024"));
    EXPECT_TRUE(Squeezed(pages[0]).contains("Belém"));
    EXPECT_TRUE(Squeezed(pages[0]).contains("Total da cidade Belém 337,50"));
    EXPECT_TRUE(Squeezed(pages[2]).contains("Total da região Região Norte 5.100,00"));
    EXPECT_TRUE(Squeezed(pages[4]).contains("Total da cidade Porto Alegre 4.712,50"));
    EXPECT_TRUE(Squeezed(pages[4]).contains("Total da região Região Sul 15.100,00"));
    EXPECT_TRUE(Squeezed(pages[4]).contains("Total geral 20.200,00 200"));
}

TEST(ReportOutput, EmptyReportExportsOnePage) {
    QTemporaryDir dir;
    const QString file = dir.filePath("vazio.pdf");
    TSampleReport sample(0);
    sample.report->ExportPdf(file);
    const QStringList pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(Squeezed(pages[0]).contains("Total geral 0,00 0"));
    EXPECT_TRUE(Squeezed(pages[0]).contains("Página 1 de 1"));
}

TEST(ReportOutput, PdfToAnUnwritablePlaceRaises) {
    TSampleReport sample(3);
    EXPECT_THROW(sample.report->ExportPdf("/nao/existe/pasta/x.pdf"), EReportError);
}

TEST(ReportOutput, PreviewOpensWithTheSamePagesAndNavigates) {
    TSampleReport sample;
    TReportPreviewDialog dlg(sample.report->Prepare());
    dlg.show();
    EXPECT_EQ(dlg.PageCount(), 5);
    EXPECT_EQ(dlg.PageLabelText(), "Página 1 de 5");
    EXPECT_FALSE(dlg.PriorButton()->isEnabled());
    dlg.NextButton()->click();
    EXPECT_EQ(dlg.CurrentPage(), 2);
    dlg.LastButton()->click();
    EXPECT_EQ(dlg.PageLabelText(), "Página 5 de 5");
    EXPECT_FALSE(dlg.NextButton()->isEnabled());
    const int width100 = dlg.PageView()->pixmap().width();
    dlg.SetZoom(50);
    EXPECT_NEAR(dlg.PageView()->pixmap().width(), width100 / 2, 2);
    // A4 at 96 dpi: 210 mm = 794 px.
    EXPECT_NEAR(width100, 794, 2);

    QTemporaryDir dir;
    dlg.ExportPdfTo(dir.filePath("previa.pdf"));
    EXPECT_EQ(PdfPages(dir.filePath("previa.pdf")).size(), 5);
}

TEST(ReportOutput, PrintToScreenHandsTheDocumentToThePreview) {
    TSampleReport sample(30);
    int pages = -1;
    TReport::SetPreviewHandler([&](const TReportDocument &doc) { pages = doc.PageCount(); });
    sample.report->Print();
    TReport::SetPreviewHandler(nullptr);
    // 30 rows, 2 groups, 4 city groups (25 + 5): 30 + 3 + 3 + 1 = 37 bands of 5 mm fit page 1's 46.
    EXPECT_EQ(pages, 1);
}

} // namespace
