// Painting a laid-out document on a device: the PDF writer, a paged device, or a page image for the preview.
#include "platform/report/Report.h"

#include <QSaveFile>
#include <QPainter>
#include <QPdfWriter>

namespace {

// A function-local static is built on the first call, so a handler may be installed even during
// another unit's static initialisation. The reference lets SetPreviewHandler assign through it;
// the function is empty until then.
std::function<void(const TReportDocument &)> &PreviewHandler() {
    static std::function<void(const TReportDocument &)> handler;
    return handler;
}

std::shared_ptr<IReportDisplay> &DisplayInstalled() {
    static std::shared_ptr<IReportDisplay> display;
    return display;
}

} // namespace

// Margins are zero so that the painter's origin falls on the paper's corner, the point from which
// RenderPage scales item rectangles.
QPageLayout TReportPageSetup::DeviceLayout() const {
    return QPageLayout(QPageSize(PageSize), Orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The painter must already have begun on this device. That opens the first page, so newPage comes
// only before the second and later ones; calling it for page 0 would leave a blank sheet in front.
void TReportDocument::RenderPages(QPagedPaintDevice &device, QPainter &painter) const {
    const QRect full = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QSizeF mm = PageSetup.PageSizeMm();
    // Pixels per millimetre, measured on each axis. A sheet 210 mm wide at 1200 dpi is 9921
    // pixels, which gives about 47.24.
    const double sx = full.width() / mm.width();
    const double sy = full.height() / mm.height();
    for (int i = 0; i < PageCount(); ++i) {
        if (i > 0)
            device.newPage();
        RenderPage(painter, i, sx, sy);
    }
}

// Copies the band records of the pages into one list, in page order.
std::vector<TReportBandRecord> TReportDocument::Bands() const {
    std::vector<TReportBandRecord> out;
    for (const auto &p : Pages)
        out.insert(out.end(), p.Bands.begin(), p.Bands.end());
    return out;
}

// Gives one line per band. A band on page 2 of sub-report X with texts A and B starts with "p2
// X/", then its kind, then ": A | B"; a band without texts ends at the colon. Only group headers
// and footers carry their level in brackets.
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

// Items are drawn in list order, so a later one covers an earlier one. The PDF, the printer and
// the preview image all come through here, differing only in their scales.
void TReportDocument::RenderPage(QPainter &painter, int page, double sx, double sy) const {
    // The page is zero-based. Out of range nothing is drawn, so PageImage returns a plain white
    // sheet.
    if (page < 0 || page >= PageCount())
        return;
    auto px = [&](const QRectF &r) {
        return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
    };
    // Paired with restore() at the end, so the pens, fonts and brushes set here do not leak into
    // the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto &it : Pages[size_t(page)].Items) {
        switch (it.ItemKind) {
        case TReportDrawItem::TextItem:
            painter.setPen(it.Color);
            painter.setFont(it.Font);
            // Text wider than its rectangle runs past the edge instead of being cut, and line
            // breaks in it do not start a new line.
            painter.drawText(px(it.Rect), it.Alignment | Qt::TextDontClip | Qt::TextSingleLine, it.Text);
            break;
        case TReportDrawItem::LineItem: {
            QPen pen(it.Color);
            // Never thinner than one pixel: 0.2 mm at 96 dpi is 0.76 pixel and is raised to 1.
            pen.setWidthF(std::max(1.0, it.PenWidth * sx));
            painter.setPen(pen);
            // The line is the rectangle's diagonal, so a rectangle of zero height gives a
            // horizontal rule.
            const QRectF r = px(it.Rect);
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case TReportDrawItem::BoxItem: {
            // The outline is black whatever the item's colour, which is used for the filling only.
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
    // Zoom 1 means 96 dpi: a width of 210 mm becomes 210 * 96 / 25.4 = 793.7, rounded to 794
    // pixels, and zoom 0.5 gives 397.
    const double dpi = 96.0 * zoom;
    const QSizeF mm = PageSetup.PageSizeMm();
    const double pxPerMm = dpi / 25.4;
    QImage img(QSize(int(mm.width() * pxPerMm + 0.5), int(mm.height() * pxPerMm + 0.5)),
               QImage::Format_RGB32);
    // The resolution makes fonts sized in points follow the zoom; without it text would keep its
    // size while the page grew. 96 dpi is stored as 3780 dots per metre.
    img.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    img.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    // A new QImage holds uninitialised pixels, so it is filled before painting.
    img.fill(Qt::white);
    QPainter painter(&img);
    RenderPage(painter, page, pxPerMm, pxPerMm);
    return img;
}

void TReportDocument::ExportPdf(const QString &fileName) const {
    // Written under a temporary name beside the file and put in its place only when whole: a full disk
    // or a failure while painting leaves what was there before (the earlier PDF or no file).
    const auto falha = [&fileName](const QString &motivo) {
        // Builds the error and leaves the throw to the caller; an empty reason drops the colon and
        // what follows it.
        return EReportError(QStringLiteral("Não foi possível gravar o arquivo PDF '%1'").arg(fileName) +
                            (motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo) + u'.');
    };
    // Until commit() the target is untouched, and a throw destroys the uncommitted QSaveFile,
    // which discards the temporary.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw falha(file.errorString());
    {
        // The inner block destroys painter and writer, in that order, before the size of the file
        // is checked below.
        QPdfWriter writer(&file);
        writer.setTitle(Title);
        writer.setCreator(QStringLiteral("ZUV-GO"));
        writer.setPageLayout(PageSetup.DeviceLayout());
        QPainter painter;
        if (!painter.begin(&writer))
            throw falha(QString());
        RenderPages(writer, painter);
        // The closing part of a PDF is written when painting ends, so this result matters as much
        // as that of begin().
        if (!painter.end())
            throw falha(QString());
    }
    // the size on disk is checked too: a write the disk cut short may still say it went through
    if (!file.flush() || file.size() != file.pos())
        throw falha(file.error() != QFileDevice::NoError ? file.errorString()
                                                         : QStringLiteral("o arquivo não foi gravado por inteiro"));
    // Renames the temporary over the target; a resource error is reported as a full disk.
    if (!file.commit())
        throw falha(file.error() == QFileDevice::ResourceError ? QStringLiteral("não há espaço livre no disco")
                                                                 : file.errorString());
}

void TReport::ExportPdf(const QString &fileName) const {
    Prepare().ExportPdf(fileName);
}

// PdfFile goes straight to m_fileName. Screen prefers the preview handler when one is set, and
// otherwise shares the installed display with Printer. A missing display raises before Prepare()
// is called.
void TReport::Print() const {
    if (m_device == TReportDevice::PdfFile) {
        ExportPdf(m_fileName);
        return;
    }
    if (m_device == TReportDevice::Screen && PreviewHandler()) {
        PreviewHandler()(Prepare());
        return;
    }
    // A copy of the shared pointer keeps the display alive while its window is open, even if
    // SetDisplay replaces it meanwhile.
    const std::shared_ptr<IReportDisplay> display = DisplayInstalled();
    if (!display)
        throw EReportError(QStringLiteral("Não há como mostrar ou imprimir o relatório '%1' neste programa.")
                               .arg(Caption()));
    if (m_device == TReportDevice::Printer)
        display->PrintToPrinter(Prepare());
    else
        display->Preview(Prepare());
}

// An empty function removes the handler and sends Screen reports back to the display.
void TReport::SetPreviewHandler(std::function<void(const TReportDocument &)> handler) {
    PreviewHandler() = std::move(handler);
}

// A null pointer uninstalls the display, after which Print raises for whatever would have needed
// it.
void TReport::SetDisplay(std::shared_ptr<IReportDisplay> display) {
    DisplayInstalled() = std::move(display);
}

std::shared_ptr<IReportDisplay> TReport::Display() {
    return DisplayInstalled();
}
