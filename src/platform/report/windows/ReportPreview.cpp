/*
 * Shows a laid-out document in a window and paints it on a printer. The dialog keeps its own
 * document; SetPage and SetZoom change m_page or m_zoom and then call Refresh, which draws the
 * current page anew as an image. Printing, from the dialog or directly, goes through
 * PrintDocument. InstallReportWindows registers the display that lets TReport::Print reach both,
 * so it has to run before a report relies on that display.
 */
#include "platform/report/windows/ReportPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

TReportPreviewDialog::TReportPreviewDialog(TReportDocument document, QWidget *parent)
    : QDialog(parent), m_doc(std::move(document)) {
    setWindowTitle(m_doc.Title);
    auto *top = new QHBoxLayout;
    m_first = new QPushButton(QStringLiteral("Primeira"));
    m_prior = new QPushButton(QStringLiteral("Anterior"));
    m_next = new QPushButton(QStringLiteral("Próxima"));
    m_last = new QPushButton(QStringLiteral("Última"));
    m_pageLabel = new QLabel;
    m_zoomBox = new QComboBox;
    // The number is kept as item data, so the zoom is read from there and not from the "100%"
    // label.
    for (int z : {50, 75, 100, 125, 150, 200})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z);
    // Index 2 is 100, the initial m_zoom. It is set before the signal is connected, so no redraw
    // is triggered while the window is half built.
    m_zoomBox->setCurrentIndex(2);
    m_print = new QPushButton(QStringLiteral("Imprimir"));
    m_pdf = new QPushButton(QStringLiteral("Exportar PDF"));
    auto *close = new QPushButton(QStringLiteral("Fechar"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_first, m_prior, m_next, m_last, m_pageLabel,
                                                       m_zoomBox, m_print, m_pdf, close})
        top->addWidget(w);
    top->addStretch();

    m_view = new QLabel;
    m_view->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_view);
    // The label grows with the view, which keeps a page smaller than the window centred.
    m_scroll->setWidgetResizable(true);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_scroll, 1);

    connect(m_first, &QPushButton::clicked, this, [this] { SetPage(1); });
    // Neither step tests its bounds, since SetPage clamps the number.
    connect(m_prior, &QPushButton::clicked, this, [this] { SetPage(CurrentPage() - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { SetPage(CurrentPage() + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { SetPage(PageCount()); });
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this](int i) { SetZoom(m_zoomBox->itemData(i).toInt()); });
    connect(m_print, &QPushButton::clicked, this, &TReportPreviewDialog::OnPrint);
    connect(m_pdf, &QPushButton::clicked, this, &TReportPreviewDialog::OnExportPdf);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 1000);
    // Comes last because Refresh touches the label, the buttons and the view, which must all exist
    // by now.
    Refresh();
}

void TReportPreviewDialog::SetPage(int pageNo) {
    // Takes a 1-based number and stores it zero-based: with 5 pages, 9 is clamped to 5 and kept as
    // 4. The inner max keeps the upper bound at 1 for an empty document, as std::clamp needs low
    // <= high.
    const int p = std::clamp(pageNo, 1, std::max(1, PageCount())) - 1;
    if (p != m_page) {
        m_page = p;
        Refresh();
    }
}

void TReportPreviewDialog::SetZoom(int percent) {
    percent = std::clamp(percent, 10, 400);
    if (percent != m_zoom) {
        // Stored before the combo box is moved. setCurrentIndex fires the handler, which calls
        // SetZoom again with the same percent, and that nested call stops at the comparison above.
        m_zoom = percent;
        const int i = m_zoomBox->findData(percent);
        // findData gives -1 for a percent that is not in the list, such as 110; the zoom is still
        // applied and the box is left alone.
        if (i >= 0 && i != m_zoomBox->currentIndex())
            m_zoomBox->setCurrentIndex(i);
        Refresh();
    }
}

QString TReportPreviewDialog::PageLabelText() const {
    return QStringLiteral("Página %1 de %2").arg(CurrentPage()).arg(PageCount());
}

void TReportPreviewDialog::Refresh() {
    m_pageLabel->setText(PageLabelText());
    m_first->setEnabled(m_page > 0);
    m_prior->setEnabled(m_page > 0);
    // m_page is zero-based: on the last of 3 pages 2 + 1 < 3 is false and both buttons go grey. An
    // empty document disables all four.
    m_next->setEnabled(m_page + 1 < PageCount());
    m_last->setEnabled(m_page + 1 < PageCount());
    if (PageCount() > 0)
        m_view->setPixmap(QPixmap::fromImage(m_doc.PageImage(m_page, m_zoom / 100.0)));
}

void TReportPreviewDialog::ExportPdfTo(const QString &fileName) {
    m_doc.ExportPdf(fileName);
}

void TReportPreviewDialog::OnPrint() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dlg(&printer, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    try {
        PrintDocument(m_doc, printer);
    } catch (const EZuvError &e) {
        QMessageBox::critical(this, windowTitle(), e.Message());
    }
}

void TReportPreviewDialog::OnExportPdf() {
    QString proposed = m_doc.FileName.isEmpty() ? QStringLiteral("Report.pdf") : m_doc.FileName;
    // A bare name is proposed inside the user's documents folder; an absolute path is proposed as
    // it stands.
    if (QDir::isRelativePath(proposed))
        proposed =
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(proposed);
    const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar PDF"), proposed,
                                                      QStringLiteral("Arquivos PDF (*.pdf)"));
    // The dialog returns an empty name when cancelled.
    if (name.isEmpty())
        return;
    try {
        // A failed export throws, so the success message is skipped and the error's own text is
        // shown instead.
        ExportPdfTo(name);
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Arquivo PDF salvo em \"%1\".").arg(QDir::toNativeSeparators(name)));
    } catch (const EZuvError &e) {
        QMessageBox::critical(this, windowTitle(), e.Message());
    }
}

void PrintDocument(const TReportDocument &document, QPrinter &printer) {
    // Full-page mode puts the origin at the paper's corner, matching the zero-margin layout. Both
    // are set before begin(), because the first page takes its layout when painting starts.
    printer.setFullPage(true);
    printer.setPageLayout(document.PageSetup.DeviceLayout());
    printer.setDocName(document.Title);
    QPainter painter;
    if (!painter.begin(&printer))
        throw EReportError(QStringLiteral("Não foi possível iniciar a impressão de '%1'.").arg(document.Title));
    document.RenderPages(printer, painter);
    painter.end();
}

namespace {

class TReportWindowDisplay final : public IReportDisplay {
public:
    // The document is moved into the dialog, and exec() blocks until it closes, so the dialog can
    // live on the stack.
    void Preview(TReportDocument document) override {
        TReportPreviewDialog dlg(std::move(document), QApplication::activeWindow());
        dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
        dlg.exec();
    }
    void PrintToPrinter(const TReportDocument &document) override {
        // Built without a printer name, QPrinter takes the system's default, and no dialog is
        // shown.
        QPrinter printer(QPrinter::HighResolution);
        PrintDocument(document, printer);
    }
};

} // namespace

void InstallReportWindows() {
    TReport::SetDisplay(std::make_shared<TReportWindowDisplay>());
}
