/*
 * Turns report elements into draw items placed in page millimetres, and holds the bands, groups
 * and running variables a report is defined with. A text element gets its string from a source
 * function that receives a TReportContext, measures it on one fixed reference device, appends its
 * items and returns the bottom it reached, which lets a memo ask for more height than its rect.
 * Setters used after construction still take effect because elements share their settings with the
 * source functions through shared pointers. Variables keep the final value of each scope of one
 * pass so that the next pass can show it ahead of time. Groups have to be added before the
 * variables that reset on them.
 */
#include "platform/report/Report.h"
#include "platform/report/ReportFormat.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace {

// The one stored family, returned by reference so that SetDefaultFontFamily can write through it.
// Text elements copy it when they are built, so a change reaches only elements created afterwards.
QString &DefaultFamily() {
    static QString family = QStringLiteral("DejaVu Sans");
    return family;
}

// Text is measured on a fixed 1200 dpi reference, so the layout (and the page count) does not
// depend on the device it is later painted on.
constexpr double kRefDpi = 1200.0;
// About 47.24 reference pixels per millimetre: a rect 20 mm wide measures about 945 pixels.
constexpr double kRefPxPerMm = kRefDpi / 25.4;

// Only the resolution of this 1x1 image matters: font metrics take it to turn points into pixels.
// It is set in dots per metre, 1200 / 0.0254 = 47244 after rounding, and the image is built once,
// on first use.
QImage &ReferenceDevice() {
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(int(kRefDpi / 0.0254 + 0.5));
        i.setDotsPerMeterY(int(kRefDpi / 0.0254 + 0.5));
        return i;
    }();
    return img;
}

// Splits the text at its own line breaks, then wraps each paragraph to the width. An empty text
// gives one empty line, not none, so callers test for empty text first.
QStringList WrapLines(const QString &text, const QFont &font, double widthMm) {
    QStringList out;
    // Works on a copy because replace changes the string in place. "\r\n" has to go before the
    // lone '\r', otherwise each Windows line break would count as two and add a blank line.
    const QStringList paragraphs = QString(text)
                                       .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                       .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                       .split(QLatin1Char('\n'));
    for (const QString &para : paragraphs) {
        // A blank line in the text keeps its place and height as an empty output line.
        if (para.isEmpty()) {
            out << QString();
            continue;
        }
        QTextLayout layout(para, font, &ReferenceDevice());
        QTextOption opt;
        // Breaks between words where possible, and inside a word only when the word alone is wider
        // than the line.
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // The width has to be set before the length is read: it decides how many characters
            // this line takes and where the next one starts.
            line.setLineWidth(widthMm * kRefPxPerMm);
            // Trimming drops the blank left at the wrap point, and also any indentation at the
            // start of a paragraph.
            out << para.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return out;
}

} // namespace

// Uses the same wrapping as TReportTextElement::Layout, so a band sized from this count matches
// what is laid out. Empty text counts as 0 lines, as it does there.
int ReportWrappedLineCount(const QString &text, const QFont &font, double widthMm) {
    return text.isEmpty() ? 0 : int(WrapLines(text, font, widthMm).size());
}

// The distance from one line to the next, the same step Layout uses, so lines times this height
// gives the height of a wrapped text.
double ReportLineHeightMm(const QFont &font) {
    return QFontMetricsF(font, &ReferenceDevice()).lineSpacing() / kRefPxPerMm;
}

QString BandKindName(TBandKind kind) {
    switch (kind) {
    case TBandKind::Title:
        return QStringLiteral("Title");
    case TBandKind::PageHeader:
        return QStringLiteral("PageHeader");
    case TBandKind::ColumnHeader:
        return QStringLiteral("ColumnHeader");
    case TBandKind::GroupHeader:
        return QStringLiteral("GroupHeader");
    case TBandKind::Detail:
        return QStringLiteral("Detail");
    case TBandKind::GroupFooter:
        return QStringLiteral("GroupFooter");
    case TBandKind::Summary:
        return QStringLiteral("Summary");
    case TBandKind::PageFooter:
        return QStringLiteral("PageFooter");
    }
    return {};
}

QVariant TReportContext::FieldValue(const IReportPipeline &pipeline, const QString &field) const {
    // The snapshots are keyed by the pipeline's address. A pipeline without one is read at its
    // current row.
    if (m_snapshots) {
        auto it = m_snapshots->find(&pipeline);
        if (it != m_snapshots->end()) {
            // The map's own lookup is case-sensitive, so the keys are scanned one by one to accept
            // a field name in any case.
            for (auto f = it->second.constBegin(); f != it->second.constEnd(); ++f)
                if (f.key().compare(field, Qt::CaseInsensitive) == 0)
                    return f.value();
            // Unknown names still raise, through the pipeline itself.
        }
    }
    return pipeline.FieldValue(field);
}

// ---- elements

namespace {
// Null, a zero number or a text that reads as zero.
bool IsNullOrZero(const QVariant &v) {
    if (v.isNull() || !v.isValid())
        return true;
    // A text that cannot be read as an amount raises here and counts as not zero, so
    // blank-when-zero still prints it.
    try {
        return TReportFormat::ToCurrency(v).IsZero();
    } catch (const EReportError &) {
        return false;
    }
}
} // namespace

TReportTextElement::TReportTextElement(const QRectF &rectMm, TSource source)
    : TReportElement(rectMm), m_source(std::move(source)), m_font(DefaultFamily(), 8) {}

// Without word wrap it makes at most one item and returns the bottom of the rect; with it, one
// item per line, and the bottom may lie below the rect. The result is relative to the band, while
// the items are moved by origin to page coordinates.
double TReportTextElement::Layout(const TReportContext &ctx, QPointF origin,
                                  std::vector<TReportDrawItem> &out, QString &traceText) const {
    const QString text = Text(ctx);
    // The trace gets the full text, even when the painted text is cut below.
    traceText = text;
    const QRectF r = Rect();
    if (!m_wordWrap) {
        if (!text.isEmpty()) {
            QString visivel = text;
            const double largura = r.width() * kRefPxPerMm;
            // Drops characters from the end until the rest fits, with half a reference pixel
            // (about 0.01 mm) of tolerance for rounding. A rect without width is left uncut, since
            // nothing would fit in it.
            if (ctx.CutTextsToWidth && largura > 0) {
                const QFontMetricsF fm(m_font, &ReferenceDevice());
                while (!visivel.isEmpty() && fm.horizontalAdvance(visivel) > largura + 0.5)
                    visivel.chop(1);
            }
            TReportDrawItem it;
            it.ItemKind = TReportDrawItem::TextItem;
            it.Rect = r.translated(origin);
            it.Text = visivel;
            it.Font = m_font;
            it.Alignment = int(m_alignment);
            out.push_back(std::move(it));
        }
        return r.bottom();
    }
    const QFontMetricsF fm(m_font, &ReferenceDevice());
    const double lineMm = fm.lineSpacing() / kRefPxPerMm;
    const QStringList lines = text.isEmpty() ? QStringList() : WrapLines(text, m_font, r.width());
    // Only the horizontal part is kept: each line gets a rect exactly one line high, so vertical
    // alignment of the whole text does not apply.
    const Qt::Alignment hAlign = m_alignment & Qt::AlignHorizontal_Mask;
    double y = r.top();
    for (const QString &line : lines) {
        TReportDrawItem it;
        it.ItemKind = TReportDrawItem::TextItem;
        it.Rect = QRectF(r.left(), y, r.width(), lineMm).translated(origin);
        it.Text = line;
        it.Font = m_font;
        it.Alignment = int(hAlign | Qt::AlignTop);
        out.push_back(std::move(it));
        y += lineMm;
    }
    // The text can push the bottom down but never pull it up. With a rect from 2 to 7 mm and lines
    // of 4 mm, one line ends at 6 and gives 7, three lines end at 14 and give 14.
    return std::max(r.bottom(), y);
}

// The base gets an empty source first because m_text does not exist yet while the base is being
// built. The source then shares the string, so a later SetText changes what is printed.
TReportStaticText::TReportStaticText(const QRectF &rectMm, const QString &text)
    : TReportTextElement(rectMm, {}), m_text(std::make_shared<QString>(text)) {
    auto t = m_text;
    SetSource([t](const TReportContext &) { return *t; });
}

// The formatter and the blank flag live in shared pointers because the source is built here,
// before the setters are called; it reads their current contents at each layout. The source also
// holds the pipeline, which keeps it alive as long as the element.
TReportFieldText::TReportFieldText(const QRectF &rectMm, IReportPipelinePtr pipeline, const QString &field,
                                   const QString &displayFormat)
    : TReportTextElement(rectMm, {}),
      m_formatter(std::make_shared<std::function<QString(const QVariant &)>>()),
      m_blankWhenZero(std::make_shared<bool>(false)) {
    if (!pipeline)
        throw EReportError(QStringLiteral("Campo '%1' sem pipeline de dados.").arg(field));
    auto fmt = m_formatter;
    auto blank = m_blankWhenZero;
    SetSource([pipeline, field, displayFormat, fmt, blank](const TReportContext &ctx) {
        const QVariant v = ctx.FieldValue(*pipeline, field);
        // Tested before the formatter, which therefore does not see null or zero values when
        // blanking is on.
        if (*blank && IsNullOrZero(v))
            return QString();
        // A formatter takes the place of the display format; the two are not combined.
        if (*fmt)
            return (*fmt)(v);
        return TReportFormat::ValueText(v, displayFormat);
    });
}

// The function runs anew each time the text is asked for, so it sees the state at that moment. An
// empty function prints nothing.
TReportComputedText::TReportComputedText(const QRectF &rectMm, std::function<QString()> fn)
    : TReportTextElement(rectMm, [fn](const TReportContext &) { return fn ? fn() : QString(); }) {}

TReportMemo::TReportMemo(const QRectF &rectMm, IReportPipelinePtr pipeline, const QString &field)
    : TReportTextElement(rectMm, [pipeline, field](const TReportContext &ctx) {
          return TReportFormat::ValueText(ctx.FieldValue(*pipeline, field));
      }) {
    // Checking after the source is built is early enough: the source dereferences the pipeline
    // only when it runs, and this raises before the element exists.
    if (!pipeline)
        throw EReportError(QStringLiteral("Campo '%1' sem pipeline de dados.").arg(field));
    SetWordWrap(true);
}

TReportMemo::TReportMemo(const QRectF &rectMm, std::function<QString()> fn)
    : TReportTextElement(rectMm, [fn](const TReportContext &) { return fn ? fn() : QString(); }) {
    SetWordWrap(true);
}

// The source holds its own copy of the text; unlike TReportStaticText there is no setter to change
// it later.
TReportMemo::TReportMemo(const QRectF &rectMm, const QString &text)
    : TReportTextElement(rectMm, [text](const TReportContext &) { return text; }) {
    SetWordWrap(true);
}

// The text is built from the context at each layout: "Página 3 de ?" in the first pass becomes
// "Página 3 de 12" once the total is known.
TReportSystemText::TReportSystemText(const QRectF &rectMm, TReportSystemKind kind)
    : TReportTextElement(rectMm, [kind](const TReportContext &ctx) -> QString {
          // During the first pass the page count is not known yet; its width never moves a band.
          const QString total = ctx.TotalPages > 0 ? QString::number(ctx.TotalPages) : QStringLiteral("?");
          switch (kind) {
          case TReportSystemKind::PageNofM:
              return QStringLiteral("Página %1 de %2").arg(ctx.PageNo).arg(total);
          case TReportSystemKind::PageNo:
              return QString::number(ctx.PageNo);
          case TReportSystemKind::PageCount:
              return total;
          case TReportSystemKind::PrintDate:
              return TReportFormat::DateToStr(ctx.PrintDateTime.date());
          case TReportSystemKind::PrintTime:
              return TReportFormat::TimeToStr(ctx.PrintDateTime.time());
          case TReportSystemKind::PrintDateTime:
              return TReportFormat::DateToStr(ctx.PrintDateTime.date()) + QLatin1Char(' ') +
                     TReportFormat::TimeToStr(ctx.PrintDateTime.time());
          }
          return {};
      }) {}

// Keeps the variable alive and reads it at layout time, so the same variable shows a different
// value in each band. A null variable prints nothing.
TReportVariableText::TReportVariableText(const QRectF &rectMm, std::shared_ptr<TReportVariable> var,
                                         const QString &displayFormat, bool ahead)
    : TReportTextElement(rectMm, {}), m_blankWhenZero(std::make_shared<bool>(false)) {
    auto blank = m_blankWhenZero;
    SetSource([var, displayFormat, ahead, blank](const TReportContext &) {
        if (!var)
            return QString();
        // Tests the same figure that would be printed. With ahead on, a sum still at 0 but due to
        // reach 150 is shown, not blanked. Counts print even at zero.
        if (*blank && var->Kind() == TReportVarKind::Sum && (ahead ? var->Total() : var->Value()).IsZero())
            return QString();
        return var->Text(displayFormat, ahead);
    });
    SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Holds a reference, so the group must outlive the element; the report keeps each group at a fixed
// address even as more are added. The key function runs directly, not through the context's
// snapshots, so it reads the row the pipeline is on at that moment, as suits a header.
TReportGroupValueText::TReportGroupValueText(const QRectF &rectMm, const TReportGroup &group)
    : TReportTextElement(rectMm,
                         [&group](const TReportContext &) { return TReportFormat::ValueText(group.Key()); }) {
}

TReportImage::TReportImage(const QRectF &rectMm, const QImage &image)
    : TReportElement(rectMm), m_image(image) {}

TReportImage::TReportImage(const QRectF &rectMm, IReportPipelinePtr pipeline, const QString &field)
    : TReportElement(rectMm), m_pipeline(std::move(pipeline)), m_field(field) {
    // Tests the member because the parameter has already been moved from.
    if (!m_pipeline)
        throw EReportError(QStringLiteral("Imagem '%1' sem pipeline de dados.").arg(field));
}

// Reads the picture from the field at each layout when there is a pipeline, otherwise uses the
// fixed image. The height never grows: the result is the bottom of the rect, with or without a
// picture.
double TReportImage::Layout(const TReportContext &ctx, QPointF origin, std::vector<TReportDrawItem> &out,
                            QString &traceText) const {
    QImage img = m_image;
    if (m_pipeline) {
        const QVariant v = ctx.FieldValue(*m_pipeline, m_field);
        // A value that already holds an image is used as it is; anything else is taken as the
        // bytes of an image file. Bytes that cannot be decoded give a null image, which prints
        // nothing.
        img = v.canConvert<QImage>() && v.metaType().id() == QMetaType::QImage
                  ? v.value<QImage>()
                  : QImage::fromData(v.toByteArray());
    }
    const QRectF r = Rect().translated(origin);
    if (img.isNull() || r.isEmpty()) {
        traceText.clear();
        return Rect().bottom();
    }
    traceText = QStringLiteral("[imagem %1x%2]").arg(img.width()).arg(img.height());
    QSizeF s(img.width(), img.height());
    // Fits the picture inside the rect and centres it below: 400x200 pixels in a 30x30 mm rect
    // become 30x15 mm, placed 7.5 mm from the top.
    s.scale(r.size(), Qt::KeepAspectRatio);
    TReportDrawItem it;
    it.ItemKind = TReportDrawItem::ImageItem;
    it.Rect = QRectF(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2,
                     s.width(), s.height());
    it.Picture = img;
    out.push_back(std::move(it));
    return Rect().bottom();
}

TReportLine::TReportLine(const QRectF &rectMm, double penWidthMm)
    : TReportElement(rectMm), m_pen(penWidthMm) {}

// Adds no trace text, so a line leaves no entry among the texts of its band or group.
double TReportLine::Layout(const TReportContext &, QPointF origin, std::vector<TReportDrawItem> &out,
                           QString &) const {
    TReportDrawItem it;
    it.ItemKind = TReportDrawItem::LineItem;
    it.Rect = Rect().translated(origin);
    it.PenWidth = m_pen;
    out.push_back(std::move(it));
    return Rect().bottom();
}

TReportBox::TReportBox(const QRectF &rectMm, double penWidthMm, std::optional<QColor> fill)
    : TReportElement(rectMm), m_pen(penWidthMm), m_fill(fill) {}

double TReportBox::Layout(const TReportContext &, QPointF origin, std::vector<TReportDrawItem> &out,
                          QString &) const {
    TReportDrawItem it;
    it.ItemKind = TReportDrawItem::BoxItem;
    it.Rect = Rect().translated(origin);
    it.PenWidth = m_pen;
    // Without a fill the item stays unfilled and only the frame is described.
    if (m_fill) {
        it.Filled = true;
        it.Color = *m_fill;
    }
    out.push_back(std::move(it));
    return Rect().bottom();
}

// Looks at direct children only, with the exact case, and gives the first match, visible or not.
// The group still owns the element; null means not found.
TReportElement *TReportElementGroup::FindElement(const QString &name) const {
    for (const auto &e : m_children)
        if (e->Name() == name)
            return e.get();
    return nullptr;
}

double TReportElementGroup::Layout(const TReportContext &ctx, QPointF origin,
                                   std::vector<TReportDrawItem> &out, QString &traceText) const {
    // Children are placed relative to the group's corner, so moving the group moves them all.
    const QPointF at = origin + Rect().topLeft();
    // Starting from the group's own bottom means that short children never shrink it.
    double bottom = Rect().bottom();
    QStringList texts;
    for (const auto &e : m_children) {
        // Only the children's visibility is tested here; the group's own is left to the caller, as
        // for every element.
        if (!e->IsVisible())
            continue;
        QString text;
        // A child reports its bottom from the group's top, so that top is added back. In a group
        // from 10 to 18 mm, a memo that reaches 12 gives 22.
        bottom = std::max(bottom, Rect().top() + e->Layout(ctx, at, out, text));
        if (!text.isEmpty())
            texts << text;
    }
    traceText = texts.join(QStringLiteral(" | "));
    return bottom;
}

// The group's own name comes first, then those of its visible children; nested groups go down the
// same way.
void TReportElementGroup::VisibleNames(QStringList &names) const {
    TReportElement::VisibleNames(names);
    for (const auto &e : m_children)
        if (e->IsVisible())
            e->VisibleNames(names);
}

// ---- bands, groups, variables

TReportElement *TReportBand::FindElement(const QString &name) const {
    // Finds only elements placed directly on the band. One inside a TReportElementGroup has to be
    // searched for through that group.
    for (const auto &e : m_elements)
        if (e->Name() == name)
            return e.get();
    return nullptr;
}

// Any call creates the band, even one without a height, which leaves a new band at 0 mm and an
// existing one as it was. To test whether a header exists, use HeaderBand, which creates nothing.
TReportBand &TReportGroup::Header(double heightMm) {
    if (!m_header)
        m_header = std::make_unique<TReportBand>(TBandKind::GroupHeader, 0);
    if (heightMm >= 0)
        m_header->SetHeight(heightMm);
    return *m_header;
}

TReportBand &TReportGroup::Footer(double heightMm) {
    if (!m_footer)
        m_footer = std::make_unique<TReportBand>(TBandKind::GroupFooter, 0);
    if (heightMm >= 0)
        m_footer->SetHeight(heightMm);
    return *m_footer;
}

TReportVariable::TReportVariable(const QString &name, TReportVarKind kind, std::function<QVariant()> source,
                                 TReportVarReset reset, int groupLevel)
    : m_name(name), m_kind(kind), m_source(std::move(source)), m_reset(reset), m_groupLevel(groupLevel) {}

// Leaves m_last alone on purpose of the order Withdraw, Clear, Restore: the row taken off the old
// scope can still be added to the new one.
void TReportVariable::Clear() {
    m_value = Currency();
    m_count = 0;
}

void TReportVariable::Add() {
    ++m_count;
    // Reset first so that a row which adds no amount leaves nothing for Withdraw to take off.
    m_last = Currency();
    // The count is mirrored in m_value, so Value and Total also work for counts.
    if (m_kind == TReportVarKind::Count)
        m_value = Currency::FromInt(m_count);
    else if (m_source) {
        m_last = TReportFormat::ToCurrency(m_source());
        m_value += m_last;
    }
}

// Undoes the latest Add only, since a single row's amount is remembered. With rows 10, 20 and 5
// the sum goes from 35 to 30; after CloseScope and Clear, Restore starts the new page at 5.
void TReportVariable::Withdraw() {
    --m_count;
    if (m_kind == TReportVarKind::Count)
        m_value = Currency::FromInt(m_count);
    else
        m_value -= m_last;
}

void TReportVariable::Restore() {
    ++m_count;
    if (m_kind == TReportVarKind::Count)
        m_value = Currency::FromInt(m_count);
    else
        m_value += m_last;
}

// Finals are stored in the order the scopes close, and m_scope is the index of the one now open.
// The running value stays until Clear, but Total already looks at the next scope.
void TReportVariable::CloseScope() {
    m_finals.emplace_back(m_value, m_count);
    ++m_scope;
}

// With keepFinals the finals just collected become the ones Total looks up, so they must be copied
// before the list is cleared. Without it there is nothing to look ahead to.
void TReportVariable::StartPass(bool keepFinals) {
    m_prevFinals = keepFinals ? m_finals : decltype(m_finals)();
    m_finals.clear();
    m_scope = 0;
    Clear();
}

// Matches scopes by position, so both passes must close them in the same order. If the first pass
// ended groups at 30 and 45, the second shows 30 until the first CloseScope and 45 after it.
// Without a stored final it gives the value so far.
Currency TReportVariable::Total() const {
    return m_scope < m_prevFinals.size() ? m_prevFinals[m_scope].first : m_value;
}

int TReportVariable::TotalCount() const {
    return m_scope < m_prevFinals.size() ? m_prevFinals[m_scope].second : m_count;
}

QString TReportVariable::Text(const QString &pattern, bool ahead) const {
    // A pattern with decimals, such as the default one, is dropped for counts so that they print
    // as whole numbers.
    if (m_kind == TReportVarKind::Count)
        return TReportFormat::FormatInt(pattern.contains(QLatin1Char('.')) ? QString() : pattern,
                                        ahead ? TotalCount() : m_count);
    return TReportFormat::FormatCurr(pattern, ahead ? Total() : m_value);
}

// ---- report definition

QSizeF TReportPageSetup::PageSizeMm() const {
    QSizeF s = QPageSize(PageSize).size(QPageSize::Millimeter);
    // Page sizes are given upright, so landscape swaps the sides: A4 goes from 210x297 to 297x210
    // mm.
    if (Orientation == QPageLayout::Landscape)
        s.transpose();
    return s;
}

TReport::TReport(const QString &name, IReportPipelinePtr pipeline)
    : m_name(name), m_pipeline(std::move(pipeline)) {}
TReport::~TReport() = default;

void TReport::SetMargins(double left, double top, double right, double bottom) {
    m_page.MarginLeft = left;
    m_page.MarginTop = top;
    m_page.MarginRight = right;
    m_page.MarginBottom = bottom;
}

// A4 upright with the default 10 mm margins leaves 190 mm; landscape leaves 277 mm.
double TReport::PageWidthMm() const {
    return m_page.PageSizeMm().width() - m_page.MarginLeft - m_page.MarginRight;
}

// Shared by the band accessors below: creates the band at 0 mm on first use and changes its height
// only when h is not negative, so a plain call keeps the height already set.
static TReportBand &Lazy(std::unique_ptr<TReportBand> &b, TBandKind kind, double h) {
    if (!b)
        b = std::make_unique<TReportBand>(kind, 0);
    if (h >= 0)
        b->SetHeight(h);
    return *b;
}

TReportBand &TReport::Title(double h) {
    return Lazy(m_title, TBandKind::Title, h);
}
TReportBand &TReport::PageHeader(double h) {
    return Lazy(m_pageHeader, TBandKind::PageHeader, h);
}
TReportBand &TReport::ColumnHeader(double h) {
    return Lazy(m_columnHeader, TBandKind::ColumnHeader, h);
}
TReportBand &TReport::Detail(double h) {
    return Lazy(m_detail, TBandKind::Detail, h);
}
TReportBand &TReport::Summary(double h) {
    return Lazy(m_summary, TBandKind::Summary, h);
}
TReportBand &TReport::PageFooter(double h) {
    return Lazy(m_pageFooter, TBandKind::PageFooter, h);
}

// Unlike the accessors above, creates nothing: a band not used yet gives null. Group headers and
// footers also give null, because they belong to their TReportGroup.
TReportBand *TReport::Band(TBandKind kind) const {
    switch (kind) {
    case TBandKind::Title:
        return m_title.get();
    case TBandKind::PageHeader:
        return m_pageHeader.get();
    case TBandKind::ColumnHeader:
        return m_columnHeader.get();
    case TBandKind::Detail:
        return m_detail.get();
    case TBandKind::Summary:
        return m_summary.get();
    case TBandKind::PageFooter:
        return m_pageFooter.get();
    default:
        return nullptr;
    }
}

TReportGroup &TReport::AddGroup(const QString &name, const QString &keyField) {
    if (!m_pipeline)
        throw EReportError(
            QStringLiteral("O relatório '%1' não tem pipeline para o grupo '%2'.").arg(m_name, name));
    // The key function keeps this pipeline, so a later SetPipeline does not redirect groups
    // already added.
    IReportPipelinePtr p = m_pipeline;
    // Fails now, not in the middle of printing, when the field does not exist.
    ReportFieldIndex(p->FieldNames(), keyField, p->Name());
    return AddGroup(name, [p, keyField] { return p->FieldValue(keyField); });
}

// The order of the calls sets the nesting: the first group is level 1, the outermost. The returned
// reference stays valid as more groups are added, because the vector holds pointers.
TReportGroup &TReport::AddGroup(const QString &name, std::function<QVariant()> key) {
    m_groups.push_back(std::make_unique<TReportGroup>(name, std::move(key)));
    return *m_groups.back();
}

// Levels count from 1, so level 2 is m_groups[1]; 0 or a level beyond the last group raises.
TReportGroup &TReport::Group(int level) {
    if (level < 1 || level > int(m_groups.size()))
        throw EReportError(QStringLiteral("Grupo %1 inexistente no relatório '%2'.").arg(level).arg(m_name));
    return *m_groups[size_t(level - 1)];
}

TReportVariablePtr TReport::AddSum(const QString &name, const QString &field, TReportVarReset reset,
                                   int groupLevel) {
    if (!m_pipeline)
        throw EReportError(
            QStringLiteral("O relatório '%1' não tem pipeline para somar '%2'.").arg(m_name, field));
    // As with a group key, the sum stays tied to the pipeline set now, and an unknown field is
    // refused here, before any row is read.
    IReportPipelinePtr p = m_pipeline;
    ReportFieldIndex(p->FieldNames(), field, p->Name());
    return AddSum(
        name, [p, field] { return p->FieldValue(field); }, reset, groupLevel);
}

TReportVariablePtr TReport::AddSum(const QString &name, std::function<QVariant()> source,
                                   TReportVarReset reset, int groupLevel) {
    // The group has to exist already, so add groups before their variables. The level is checked
    // only for a group reset.
    if (reset == TReportVarReset::Group && (groupLevel < 1 || groupLevel > int(m_groups.size())))
        throw EReportError(
            QStringLiteral("Grupo %1 inexistente para a variável '%2'.").arg(groupLevel).arg(name));
    m_variables.push_back(
        std::make_shared<TReportVariable>(name, TReportVarKind::Sum, std::move(source), reset, groupLevel));
    return m_variables.back();
}

TReportVariablePtr TReport::AddCount(const QString &name, TReportVarReset reset, int groupLevel) {
    if (reset == TReportVarReset::Group && (groupLevel < 1 || groupLevel > int(m_groups.size())))
        throw EReportError(
            QStringLiteral("Grupo %1 inexistente para a variável '%2'.").arg(groupLevel).arg(name));
    // A count needs no source: Add counts the rows themselves.
    m_variables.push_back(
        std::make_shared<TReportVariable>(name, TReportVarKind::Count, nullptr, reset, groupLevel));
    return m_variables.back();
}

// Ignores case, unlike FindElement. Names are not checked for duplicates when variables are added;
// the first one added is found.
TReportVariablePtr TReport::Variable(const QString &name) const {
    for (const auto &v : m_variables)
        if (v->Name().compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return nullptr;
}

// The context is only borrowed, so without one the page number is 0. TotalPages is 0 then too, and
// also during the first pass.
int TReport::PageNo() const {
    return m_ctx ? m_ctx->PageNo : 0;
}
int TReport::TotalPages() const {
    return m_ctx ? m_ctx->TotalPages : 0;
}

QString TReport::DefaultFontFamily() {
    return DefaultFamily();
}
void TReport::SetDefaultFontFamily(const QString &family) {
    DefaultFamily() = family;
}
