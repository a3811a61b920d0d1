// Painting a laid-out document on a device: the PDF writer, a printer, or a page image for the preview.
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

std::function<void(const TReportDocument &)> &PreviewHandler() {
    static std::function<void(const TReportDocument &)> handler;
    return handler;
}

QPageLayout LayoutOf(const TReportPageSetup &s) {
    // Margins are drawn by the layout itself: the device page has none.
    return QPageLayout(QPageSize(s.PageSize), s.Orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void RenderPages(const TReportDocument &doc, QPagedPaintDevice &device, QPainter &painter) {
    const QRect full = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QSizeF mm = doc.PageSetup.PageSizeMm();
    const double sx = full.width() / mm.width();
    const double sy = full.height() / mm.height();
    for (int i = 0; i < doc.PageCount(); ++i) {
        if (i > 0)
            device.newPage();
        doc.RenderPage(painter, i, sx, sy);
    }
}

} // namespace

std::vector<TReportBandRecord> TReportDocument::Bands() const {
    std::vector<TReportBandRecord> out;
    for (const auto &p : Pages)
        out.insert(out.end(), p.Bands.begin(), p.Bands.end());
    return out;
}

QString TReportDocument::TraceText() const {
    QString out;
    for (const auto &b : Bands()) {
        out += QStringLiteral("p%1 ").arg(b.Page);
        if (b.SubReport)
            out += b.ReportName + QLatin1Char('/');
        out += BandKindName(b.Kind);
        if (b.Kind == TBandKind::GroupHeader || b.Kind == TBandKind::GroupFooter)
            out += QStringLiteral("[%1]").arg(b.Level);
        out += QLatin1Char(':');
        if (!b.Texts.isEmpty())
            out += QLatin1Char(' ') + b.Texts.join(QStringLiteral(" | "));
        out += QLatin1Char('\n');
    }
    return out;
}

void TReportDocument::RenderPage(QPainter &painter, int page, double sx, double sy) const {
    if (page < 0 || page >= PageCount())
        return;
    auto px = [&](const QRectF &r) {
        return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto &it : Pages[size_t(page)].Items) {
        switch (it.ItemKind) {
        case TReportDrawItem::TextItem:
            painter.setPen(it.Color);
            painter.setFont(it.Font);
            painter.drawText(px(it.Rect), it.Alignment | Qt::TextDontClip | Qt::TextSingleLine, it.Text);
            break;
        case TReportDrawItem::LineItem: {
            QPen pen(it.Color);
            pen.setWidthF(std::max(1.0, it.PenWidth * sx));
            painter.setPen(pen);
            const QRectF r = px(it.Rect);
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case TReportDrawItem::BoxItem: {
            QPen pen(Qt::black);
            pen.setWidthF(std::max(1.0, it.PenWidth * sx));
            painter.setPen(pen);
            painter.setBrush(it.Filled ? QBrush(it.Color) : QBrush(Qt::NoBrush));
            painter.drawRect(px(it.Rect));
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case TReportDrawItem::ImageItem:
            painter.drawImage(px(it.Rect), it.Picture);
            break;
        }
    }
    painter.restore();
}

QImage TReportDocument::PageImage(int page, double zoom) const {
    const double dpi = 96.0 * zoom;
    const QSizeF mm = PageSetup.PageSizeMm();
    const double pxPerMm = dpi / 25.4;
    QImage img(QSize(int(mm.width() * pxPerMm + 0.5), int(mm.height() * pxPerMm + 0.5)),
               QImage::Format_RGB32);
    img.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    img.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    img.fill(Qt::white);
    QPainter painter(&img);
    RenderPage(painter, page, pxPerMm, pxPerMm);
    return img;
}

void TReportDocument::ExportPdf(const QString &fileName) const {
    QPdfWriter writer(fileName);
    writer.setTitle(Title);
    writer.setCreator(QStringLiteral("ZUV-GO"));
    writer.setPageLayout(LayoutOf(PageSetup));
    QPainter painter;
    if (!painter.begin(&writer))
        throw EReportError(QStringLiteral("Não foi possível gravar o arquivo PDF '%1'.").arg(fileName));
    RenderPages(*this, writer, painter);
    painter.end();
    if (!QFileInfo::exists(fileName))
        throw EReportError(QStringLiteral("Não foi possível gravar o arquivo PDF '%1'.").arg(fileName));
}

void TReportDocument::Print(QPrinter &printer) const {
    printer.setFullPage(true);
    printer.setPageLayout(LayoutOf(PageSetup));
    printer.setDocName(Title);
    QPainter painter;
    if (!painter.begin(&printer))
        throw EReportError(QStringLiteral("Não foi possível iniciar a impressão de '%1'.").arg(Title));
    RenderPages(*this, printer, painter);
    painter.end();
}

void TReport::ExportPdf(const QString &fileName) const {
    Prepare().ExportPdf(fileName);
}

void TReport::PrintTo(QPrinter &printer) const {
    Prepare().Print(printer);
}

void TReport::Print(QWidget *parent) const {
    switch (m_device) {
    case TReportDevice::PdfFile:
        ExportPdf(m_fileName);
        return;
    case TReportDevice::Printer: {
        QPrinter printer(QPrinter::HighResolution);
        PrintTo(printer);
        return;
    }
    case TReportDevice::Screen:
        break;
    }
    TReportDocument doc = Prepare();
    if (PreviewHandler()) {
        PreviewHandler()(doc);
        return;
    }
    TReportPreviewDialog dlg(std::move(doc), parent);
    dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
    dlg.exec();
}

void TReport::SetPreviewHandler(std::function<void(const TReportDocument &)> handler) {
    PreviewHandler() = std::move(handler);
}
