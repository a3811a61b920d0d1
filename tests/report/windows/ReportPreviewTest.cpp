// The report's windows: the preview dialog and the display the window layer installs.
#include "platform/report/windows/ReportPreview.h"
#include "report/PdfText.h"
#include "report/SampleReport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(ReportWindows, PreviewOpensWithTheSamePagesAndNavigates) {
    // The sample is declared before the dialog, so it outlives it.
    TSampleReport sample;
    TReportPreviewDialog dlg(sample.report->Prepare());
    dlg.show();
    // The 200 details, 20 group bands and the summary are 221 bands of 5 mm. The first page has
    // room for 46 and the others for 48, so four pages hold 190 and the rest need a fifth.
    EXPECT_EQ(dlg.PageCount(), 5);
    EXPECT_EQ(dlg.PageLabelText(), "Página 1 de 5");
    EXPECT_FALSE(dlg.PriorButton()->isEnabled());
    dlg.NextButton()->click();
    EXPECT_EQ(dlg.CurrentPage(), 2);
    dlg.LastButton()->click();
    EXPECT_EQ(dlg.PageLabelText(), "Página 5 de 5");
    EXPECT_FALSE(dlg.NextButton()->isEnabled());
    // Taken before the zoom changes, as the reference for both width checks.
    const int width100 = dlg.PageView()->pixmap().width();
    dlg.SetZoom(50);
    EXPECT_NEAR(dlg.PageView()->pixmap().width(), width100 / 2, 2);
    // A4 at 96 dpi: 210 mm = 794 px.
    EXPECT_NEAR(width100, 794, 2);

    QTemporaryDir dir;
    // Exported from the last page at half zoom, yet all five pages must be in the file.
    dlg.ExportPdfTo(dir.filePath("previa.pdf"));
    EXPECT_EQ(PdfPages(dir.filePath("previa.pdf")).size(), 5);
}

TEST(ReportWindows, TheInstalledDisplayShowsTheModalPreviewOfTheReport) {
    InstallReportWindows();
    TSampleReport sample;
    sample.report->SetCaption("Amostra na tela");
    // Stays at -1 if the timer finds no preview, which fails the page count below.
    int paginas = -1;
    QString titulo;
    // Queued before Print because the modal preview holds that call; the timer fires inside the
    // dialog's event loop, and reject lets Print return.
    QTimer::singleShot(0, [&] {
        if (auto *dlg = qobject_cast<TReportPreviewDialog *>(QApplication::activeModalWidget())) {
            paginas = dlg->PageCount();
            titulo = dlg->windowTitle();
            dlg->reject();
        }
    });
    sample.report->Print();
    // The display is set on the class, not on this report, so it is removed before later tests
    // run.
    TReport::SetDisplay(nullptr);
    EXPECT_EQ(paginas, 5);
    EXPECT_EQ(titulo, "Amostra na tela");
}

} // namespace
