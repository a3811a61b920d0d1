#pragma once
// Our banded report layer: a report definition in code (page, bands, groups, variables, sub-reports),
// laid out in millimetres into a document of pages that is shown in a preview, printed, exported to PDF
// or read back as a plain-text trace of what each band printed.
#include "platform/Currency.h"
#include "platform/report/ReportPipeline.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TReport;
class TReportDocument;
class TReportEngine;
class QPagedPaintDevice;
class QPainter;

enum class TBandKind {
    Title,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    Summary,
    PageFooter
};
QString BandKindName(TBandKind kind);
// How many lines a text takes when word-wrapped at that width, and the height of one line, as the
// report lays them out (so a layout can size a band to its longest caption ahead).
int ReportWrappedLineCount(const QString &text, const QFont &font, double widthMm);
double ReportLineHeightMm(const QFont &font);

// What the engine tells elements while it lays a band out.
class TReportContext {
public:
    int PageNo = 0;
    int TotalPages = 0; // 0 during the first pass
    QDateTime PrintDateTime;
    // One-line texts end at their rect's right edge (the main report's choice, TReport::SetCutTextsToWidth).
    bool CutTextsToWidth = false;
    // Value of a pipeline field as the band must show it: group footers and the summary see the
    // last row of their group, not the row the pipeline already moved to.
    QVariant FieldValue(const IReportPipeline &pipeline, const QString &field) const;

private:
    friend class TReportEngine;
    const std::map<const IReportPipeline *, QVariantMap> *m_snapshots = nullptr;
};

// One thing to paint, in millimetres from the page's top-left corner.
struct TReportDrawItem {
    enum Kind { TextItem, LineItem, BoxItem, ImageItem };
    Kind ItemKind = TextItem;
    QRectF Rect; // for lines: from top-left to bottom-right
    QString Text;
    QFont Font;
    int Alignment = 0;
    QImage Picture;
    double PenWidth = 0.2; // mm
    bool Filled = false;
    QColor Color = Qt::black;
};

// ---- elements

class TReportElement {
public:
    explicit TReportElement(const QRectF &rectMm) : m_rect(rectMm) {}
    virtual ~TReportElement() = default;

    QString Name() const { return m_name; }
    TReportElement &SetName(const QString &name) {
        m_name = name;
        return *this;
    }
    QRectF Rect() const { return m_rect; }
    void SetRect(const QRectF &r) { m_rect = r; }
    TReportElement &SetVisible(bool v) {
        m_visible = v;
        return *this;
    }
    TReportElement &SetVisibleWhen(std::function<bool()> fn) {
        m_visibleWhen = std::move(fn);
        return *this;
    }
    bool IsVisible() const { return m_visible && (!m_visibleWhen || m_visibleWhen()); }

    // Appends its draw items at the band origin (mm) and its text for the trace (empty: none);
    // returns the bottom it reached, relative to the band top (a memo may reach below its rect).
    virtual double Layout(const TReportContext &ctx, QPointF origin, std::vector<TReportDrawItem> &out,
                          QString &traceText) const = 0;
    // Names of the visible named elements this element stands for (itself; a group adds its children).
    virtual void VisibleNames(QStringList &names) const {
        if (!m_name.isEmpty())
            names << m_name;
    }

private:
    QRectF m_rect;
    QString m_name;
    bool m_visible = true;
    std::function<bool()> m_visibleWhen;
};
using TReportElementPtr = std::shared_ptr<TReportElement>;

// A text of one line (or word-wrapped, growing its band, when WordWrap is on).
class TReportTextElement : public TReportElement {
public:
    using TSource = std::function<QString(const TReportContext &)>;
    TReportTextElement(const QRectF &rectMm, TSource source);

    TReportTextElement &SetFont(const QFont &f) {
        m_font = f;
        return *this;
    }
    TReportTextElement &SetFontSize(double points) {
        m_font.setPointSizeF(points);
        return *this;
    }
    TReportTextElement &SetBold(bool b) {
        m_font.setBold(b);
        return *this;
    }
    TReportTextElement &SetItalic(bool b) {
        m_font.setItalic(b);
        return *this;
    }
    TReportTextElement &SetAlignment(Qt::Alignment a) {
        m_alignment = a;
        return *this;
    }
    TReportTextElement &SetWordWrap(bool w) {
        m_wordWrap = w;
        return *this;
    }
    QFont Font() const { return m_font; }
    bool WordWrap() const { return m_wordWrap; }
    QString Text(const TReportContext &ctx) const { return m_source ? m_source(ctx) : QString(); }

    double Layout(const TReportContext &ctx, QPointF origin, std::vector<TReportDrawItem> &out,
                  QString &traceText) const override;

protected:
    void SetSource(TSource s) { m_source = std::move(s); }

private:
    TSource m_source;
    QFont m_font;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_wordWrap = false;
};

class TReportStaticText : public TReportTextElement {
public:
    TReportStaticText(const QRectF &rectMm, const QString &text);
    void SetText(const QString &text) { *m_text = text; }
    QString Caption() const { return *m_text; }

private:
    std::shared_ptr<QString> m_text;
};

// Value of a pipeline field; with a display format ("#,0.00;-#,0.00", "0000", "dd/mm/yyyy") or a formatter.
class TReportFieldText : public TReportTextElement {
public:
    TReportFieldText(const QRectF &rectMm, IReportPipelinePtr pipeline, const QString &field,
                     const QString &displayFormat = {});
    TReportFieldText &SetFormatter(std::function<QString(const QVariant &)> fn) {
        *m_formatter = std::move(fn);
        return *this;
    }
    // A null or zero amount prints nothing.
    TReportFieldText &SetBlankWhenZero(bool b) {
        *m_blankWhenZero = b;
        return *this;
    }

private:
    std::shared_ptr<std::function<QString(const QVariant &)>> m_formatter;
    std::shared_ptr<bool> m_blankWhenZero;
};

class TReportComputedText : public TReportTextElement {
public:
    TReportComputedText(const QRectF &rectMm, std::function<QString()> fn);
};

// Word-wrapped text that grows its band: from a field, a function or a fixed text.
class TReportMemo : public TReportTextElement {
public:
    TReportMemo(const QRectF &rectMm, IReportPipelinePtr pipeline, const QString &field);
    TReportMemo(const QRectF &rectMm, std::function<QString()> fn);
    TReportMemo(const QRectF &rectMm, const QString &text);
};

enum class TReportSystemKind { PageNofM, PageNo, PageCount, PrintDate, PrintTime, PrintDateTime };
// "Página n de m", the page number, the print date "dd/mm/yyyy" or time "hh:nn:ss".
class TReportSystemText : public TReportTextElement {
public:
    TReportSystemText(const QRectF &rectMm, TReportSystemKind kind);
};

class TReportVariable;
// Value of a variable. With `ahead` a header shows the total its scope will reach (known from the first
// pass).
class TReportVariableText : public TReportTextElement {
public:
    TReportVariableText(const QRectF &rectMm, std::shared_ptr<TReportVariable> var,
                        const QString &displayFormat = QStringLiteral("#,0.00;-#,0.00"), bool ahead = false);
    // A zero sum prints nothing.
    TReportVariableText &SetBlankWhenZero(bool b) {
        *m_blankWhenZero = b;
        return *this;
    }

private:
    std::shared_ptr<bool> m_blankWhenZero;
};

class TReportGroup;
// The key of a group as its header shows it (the value of the group's first row).
class TReportGroupValueText : public TReportTextElement {
public:
    TReportGroupValueText(const QRectF &rectMm, const TReportGroup &group);
};

// Picture kept to its proportions inside its rect: a fixed image or the bytes of a blob field.
class TReportImage : public TReportElement {
public:
    TReportImage(const QRectF &rectMm, const QImage &image);
    TReportImage(const QRectF &rectMm, IReportPipelinePtr pipeline, const QString &field);
    double Layout(const TReportContext &ctx, QPointF origin, std::vector<TReportDrawItem> &out,
                  QString &traceText) const override;

private:
    QImage m_image;
    IReportPipelinePtr m_pipeline;
    QString m_field;
};

// A straight line from the rect's top-left to its bottom-right (height 0: horizontal, width 0: vertical).
class TReportLine : public TReportElement {
public:
    explicit TReportLine(const QRectF &rectMm, double penWidthMm = 0.2);
    double Layout(const TReportContext &, QPointF origin, std::vector<TReportDrawItem> &out,
                  QString &) const override;

private:
    double m_pen;
};

// A frame, optionally filled (column title boxes, framed headers).
class TReportBox : public TReportElement {
public:
    explicit TReportBox(const QRectF &rectMm, double penWidthMm = 0.2,
                        std::optional<QColor> fill = std::nullopt);
    double Layout(const TReportContext &, QPointF origin, std::vector<TReportDrawItem> &out,
                  QString &) const override;

private:
    double m_pen;
    std::optional<QColor> m_fill;
};

// Elements placed and shown together (a region): children are laid out from the group's top-left
// corner; hiding the group hides them all, and each child keeps its own visibility.
class TReportElementGroup : public TReportElement {
public:
    explicit TReportElementGroup(const QRectF &rectMm) : TReportElement(rectMm) {}
    template <class T> T &Add(std::shared_ptr<T> element) {
        m_children.push_back(element);
        return *element;
    }
    const std::vector<TReportElementPtr> &Elements() const { return m_children; }
    TReportElement *FindElement(const QString &name) const;
    // The trace text is the children's texts joined by " | ".
    double Layout(const TReportContext &ctx, QPointF origin, std::vector<TReportDrawItem> &out,
                  QString &traceText) const override;
    void VisibleNames(QStringList &names) const override;

private:
    std::vector<TReportElementPtr> m_children;
};

// ---- bands, groups, variables

class TReportBand {
public:
    TReportBand(TBandKind kind, double heightMm) : m_kind(kind), m_height(heightMm) {}
    TBandKind Kind() const { return m_kind; }
    double Height() const { return m_height; }
    TReportBand &SetHeight(double mm) {
        m_height = mm;
        return *this;
    }

    template <class T> T &Add(std::shared_ptr<T> element) {
        m_elements.push_back(element);
        return *element;
    }
    const std::vector<TReportElementPtr> &Elements() const { return m_elements; }
    TReportElement *FindElement(const QString &name) const;

    TReportBand &SetVisible(bool v) {
        m_visible = v;
        return *this;
    }
    bool Visible() const { return m_visible; }
    // Checked each time the band would print (per row for the detail).
    TReportBand &SetPrintWhen(std::function<bool()> fn) {
        m_printWhen = std::move(fn);
        return *this;
    }
    bool ShouldPrint() const { return m_visible && (!m_printWhen || m_printWhen()); }
    // The band and its sub-reports go to the next page together when they do not fit on this one.
    TReportBand &SetKeepTogether(bool k) {
        m_keepTogether = k;
        return *this;
    }
    bool KeepTogether() const { return m_keepTogether; }
    // Child reports printed right below the band, over their own pipelines.
    TReportBand &AddSubReport(std::shared_ptr<TReport> child) {
        m_subReports.push_back(std::move(child));
        return *this;
    }
    const std::vector<std::shared_ptr<TReport>> &SubReports() const { return m_subReports; }
    // The sub-reports run side by side from the same top, each at its own left offset
    // (TReport::SetLeftOffset), instead of one below the other; the flow goes on below the longest.
    TReportBand &SetSubReportsSideBySide(bool b) {
        m_sideBySide = b;
        return *this;
    }
    bool SubReportsSideBySide() const { return m_sideBySide; }

private:
    TBandKind m_kind;
    double m_height;
    std::vector<TReportElementPtr> m_elements;
    bool m_visible = true;
    std::function<bool()> m_printWhen;
    bool m_keepTogether = false;
    bool m_sideBySide = false;
    std::vector<std::shared_ptr<TReport>> m_subReports;
};

class TReportGroup {
public:
    TReportGroup(const QString &name, std::function<QVariant()> key) : m_name(name), m_key(std::move(key)) {}
    QString Name() const { return m_name; }
    QVariant Key() const { return m_key(); }
    TReportBand &Header(double heightMm = -1); // created on first use; a height >= 0 sets it
    TReportBand &Footer(double heightMm = -1);
    TReportBand *HeaderBand() const { return m_header.get(); }
    TReportBand *FooterBand() const { return m_footer.get(); }
    // Each group starts on a new page.
    TReportGroup &SetNewPage(bool b) {
        m_newPage = b;
        return *this;
    }
    bool NewPage() const { return m_newPage; }
    // The header never ends a page alone: it goes with the first detail row (on by default).
    TReportGroup &SetKeepTogether(bool b) {
        m_keepTogether = b;
        return *this;
    }
    bool KeepTogether() const { return m_keepTogether; }

private:
    QString m_name;
    std::function<QVariant()> m_key;
    std::unique_ptr<TReportBand> m_header, m_footer;
    bool m_newPage = false;
    bool m_keepTogether = true;
};

enum class TReportVarKind { Sum, Count };
enum class TReportVarReset { Report, Group, Page };

// A running sum or count, updated at every detail row (also when the detail band is hidden),
// reset at the start of its report, group or page.
class TReportVariable {
public:
    TReportVariable(const QString &name, TReportVarKind kind, std::function<QVariant()> source,
                    TReportVarReset reset, int groupLevel);
    QString Name() const { return m_name; }
    TReportVarKind Kind() const { return m_kind; }
    TReportVarReset Reset() const { return m_reset; }
    int GroupLevel() const { return m_groupLevel; }
    Currency Value() const { return m_value; } // sums; counts as whole numbers
    int Count() const { return m_count; }
    // The value this scope ends with: known from the first pass, else the value so far.
    Currency Total() const;
    int TotalCount() const;
    QString Text(const QString &pattern = QStringLiteral("#,0.00;-#,0.00"), bool ahead = false) const;

private:
    friend class TReportEngine;
    friend class TReport;
    void Clear();
    void Add();
    // The last row's part taken off and put back: a row that goes to the next page counts on that page.
    void Withdraw();
    void Restore();
    void CloseScope(); // remembers the scope's final value (kept readable until the next Clear)
    void StartPass(bool keepFinals);

    QString m_name;
    TReportVarKind m_kind;
    std::function<QVariant()> m_source;
    TReportVarReset m_reset;
    int m_groupLevel;
    Currency m_value;
    int m_count = 0;
    Currency m_last; // what the last row added to a sum
    std::vector<std::pair<Currency, int>> m_finals, m_prevFinals;
    size_t m_scope = 0;
};
using TReportVariablePtr = std::shared_ptr<TReportVariable>;

struct TReportPageSetup {
    QPageSize::PageSizeId PageSize = QPageSize::A4;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    double MarginLeft = 10, MarginTop = 10, MarginRight = 10, MarginBottom = 10; // mm
    QSizeF PageSizeMm() const;                                                   // oriented
    // The device's page: the layout draws the margins itself, so the device page has none.
    QPageLayout DeviceLayout() const;
};

enum class TReportDevice { Screen, Printer, PdfFile };

class TReport {
public:
    explicit TReport(const QString &name, IReportPipelinePtr pipeline = nullptr);
    ~TReport();

    QString Name() const { return m_name; }
    IReportPipelinePtr Pipeline() const { return m_pipeline; }
    void SetPipeline(IReportPipelinePtr p) { m_pipeline = std::move(p); }
    TReportPageSetup &PageSetup() { return m_page; }
    const TReportPageSetup &PageSetup() const { return m_page; }
    void SetOrientation(QPageLayout::Orientation o) { m_page.Orientation = o; }
    void SetPageSize(QPageSize::PageSizeId size) { m_page.PageSize = size; } // A4, Letter...
    void SetMargins(double left, double top, double right, double bottom);
    double PageWidthMm() const; // printable width between the margins

    // Bands are created on first use; a height >= 0 sets the height.
    TReportBand &Title(double heightMm = -1);
    TReportBand &PageHeader(double heightMm = -1);
    TReportBand &ColumnHeader(double heightMm = -1);
    TReportBand &Detail(double heightMm = -1);
    TReportBand &Summary(double heightMm = -1);
    TReportBand &PageFooter(double heightMm = -1);
    TReportBand *Band(TBandKind kind) const;

    // Groups, outermost first; the key of a field of the report's pipeline or any function.
    TReportGroup &AddGroup(const QString &name, const QString &keyField);
    TReportGroup &AddGroup(const QString &name, std::function<QVariant()> key);
    int GroupCount() const { return int(m_groups.size()); }
    TReportGroup &Group(int level); // 1 = outermost

    // Sum of a field (or function) of the detail rows: over the report (grand total), per group
    // (reset when that group level starts again) or per page.
    TReportVariablePtr AddSum(const QString &name, const QString &field,
                              TReportVarReset reset = TReportVarReset::Report, int groupLevel = 0);
    TReportVariablePtr AddSum(const QString &name, std::function<QVariant()> source,
                              TReportVarReset reset = TReportVarReset::Report, int groupLevel = 0);
    TReportVariablePtr AddCount(const QString &name, TReportVarReset reset = TReportVarReset::Report,
                                int groupLevel = 0);
    TReportVariablePtr Variable(const QString &name) const;

    // A report printed after this one, from a new page, with its own page header and footer when it has them.
    void AppendReport(std::shared_ptr<TReport> next) { m_appended.push_back(std::move(next)); }
    // For a sub-report: repeat its column header on each new page it runs into (default on).
    void SetRepeatColumnHeader(bool b) { m_repeatColumnHeader = b; }
    // For a sub-report: where it starts, in mm right of its parent's left edge.
    void SetLeftOffset(double mm) { m_leftOffset = mm; }
    double LeftOffset() const { return m_leftOffset; }

    // Page numbers while laying out (for computed texts).
    int PageNo() const;
    int TotalPages() const;

    // Lays the whole report out (two passes, so "Página n de m" knows m).
    TReportDocument Prepare() const;

    // Output
    TReportDevice Device() const { return m_device; }
    void SetDevice(TReportDevice d) { m_device = d; }
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString &f) { m_fileName = f; } // PDF target and the name the preview proposes
    QString Caption() const { return m_caption.isEmpty() ? m_name : m_caption; }
    void SetCaption(const QString &c) { m_caption = c; }
    // A one-line text wider than its rect is cut at the rect's right edge instead of running into the
    // next column (for the whole run: sub-reports and appended sections follow the main report).
    void SetCutTextsToWidth(bool b) { m_cutTexts = b; }
    bool CutsTextsToWidth() const { return m_cutTexts; }
    void ExportPdf(const QString &fileName) const;
    // Prints to the chosen device: a PDF file here; the screen (a modal preview, returning when it is
    // closed) and the printer through the display the window layer installed (SetDisplay).
    void Print() const;

    // Tests and batch runs: instead of the screen's preview, hand the document to this handler.
    static void SetPreviewHandler(std::function<void(const TReportDocument &)> handler);
    // The window layer's preview and printer, installed at start-up; without one a report for the
    // screen or the printer raises EReportError.
    static void SetDisplay(std::shared_ptr<class IReportDisplay> display);
    static std::shared_ptr<IReportDisplay> Display();
    // Font family used by new text elements ("DejaVu Sans": it has every Portuguese glyph).
    static QString DefaultFontFamily();
    static void SetDefaultFontFamily(const QString &family);

private:
    friend class TReportEngine;
    QString m_name;
    IReportPipelinePtr m_pipeline;
    TReportPageSetup m_page;
    std::unique_ptr<TReportBand> m_title, m_pageHeader, m_columnHeader, m_detail, m_summary, m_pageFooter;
    std::vector<std::unique_ptr<TReportGroup>> m_groups;
    std::vector<TReportVariablePtr> m_variables;
    std::vector<std::shared_ptr<TReport>> m_appended;
    bool m_repeatColumnHeader = true;
    double m_leftOffset = 0;
    TReportDevice m_device = TReportDevice::Screen;
    QString m_fileName = QStringLiteral("Report.pdf");
    QString m_caption;
    bool m_cutTexts = false;
    mutable const TReportContext *m_ctx = nullptr;
};

// ---- the laid-out document

struct TReportBandRecord {
    int Page = 0;
    TBandKind Kind = TBandKind::Detail;
    int Level = 0; // group level, 1 = outermost; 0 for other bands
    QString ReportName;
    bool SubReport = false;     // printed by a child or appended report
    double Top = 0, Height = 0; // mm from the page top
    QStringList Texts;          // texts of the visible elements, in band order
    QStringList Elements;       // names of the visible named elements
};

struct TReportPage {
    std::vector<TReportDrawItem> Items;
    std::vector<TReportBandRecord> Bands;
};

class TReportDocument {
public:
    QString Title;
    QString FileName;
    TReportPageSetup PageSetup;
    std::vector<TReportPage> Pages;

    int PageCount() const { return int(Pages.size()); }
    std::vector<TReportBandRecord> Bands() const; // all pages, in print order
    // One line per band: "p1 PageHeader: text | text", "p2 GroupFooter[1]: ...", "p3 child/Detail: ...".
    QString TraceText() const;
    // Paints one page (0-based) with `pxPerMm` device pixels per millimetre.
    void RenderPage(QPainter &painter, int page, double pxPerMmX, double pxPerMmY) const;
    QImage PageImage(int page, double zoom) const; // zoom 1.0 = 96 dpi
    void ExportPdf(const QString &fileName) const; // raises EReportError when the file cannot be written
    // Paints every page on a paged device (a PDF writer, a printer) already begun by `painter`.
    void RenderPages(QPagedPaintDevice &device, QPainter &painter) const;
};

// Showing and printing a laid-out document needs windows: the window layer implements this.
class IReportDisplay {
public:
    virtual ~IReportDisplay() = default;
    // The modal preview; returns when it is closed.
    virtual void Preview(TReportDocument document) = 0;
    // Straight to the default printer.
    virtual void PrintToPrinter(const TReportDocument &document) = 0;
};
