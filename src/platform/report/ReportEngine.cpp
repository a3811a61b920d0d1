// Pagination of a report definition into a document: bands flow down the page, a band that does not
// fit starts a new page (page header and column headers repeated), group breaks when a key changes.
#include "platform/report/Report.h"

#include <cmath>
#include <set>
#include <utility>

// Run opens a page, sends the main report and its appended reports through RunReport, and closes
// the last page. Rows reach paper through PlaceDetail, PlaceBand and Place, which turn bands into
// blocks, append them at m_y and call NewPage when m_bottom is passed. The same path also serves
// as a dry run: inside Measure, m_measuring is above zero and heights add up in m_measureY while
// the document stays untouched. The cursor (m_pageIndex, m_y) can jump back to an earlier page for
// side-by-side sub-reports, so body tops and footer state are kept per page.
class TReportEngine {
public:
    // Keeps a reference to the main report and gives the context a pointer to its own m_active
    // map, so the report must outlive the engine and a copied engine would still point at the old
    // map.
    TReportEngine(const TReport &main, int totalPages, const QDateTime &printTime)
        : m_main(main), m_pageReport(&main) {
        m_ctx.TotalPages = totalPages;
        m_ctx.PrintDateTime = printTime;
        m_ctx.CutTextsToWidth = main.CutsTextsToWidth();
        m_ctx.m_snapshots = &m_active;
        m_doc.Title = main.Caption();
        m_doc.FileName = main.FileName();
        m_doc.PageSetup = main.PageSetup();
    }

    // Moves the finished document out, so an engine is good for one run; Prepare builds a new one
    // per pass.
    TReportDocument Run() {
        StartPage();
        RunTopLevel(m_main);
        FinishPage();
        return std::move(m_doc);
    }

    const TReportContext &Context() const { return m_ctx; }

    // Gathers every report reachable through bands, groups and appended reports. The set doubles
    // as the visited mark, so a report reached by two routes is walked once and a cycle ends.
    static void Collect(const TReport &r, std::set<const TReport *> &out) {
        if (!out.insert(&r).second)
            return;
        auto bandSubs = [&](const TReportBand *b) {
            if (b)
                for (const auto &c : b->SubReports())
                    Collect(*c, out);
        };
        for (const auto *b : {r.m_title.get(), r.m_pageHeader.get(), r.m_columnHeader.get(), r.m_detail.get(),
                              r.m_summary.get(), r.m_pageFooter.get()})
            bandSubs(b);
        for (const auto &g : r.m_groups) {
            bandSubs(g->HeaderBand());
            bandSubs(g->FooterBand());
        }
        for (const auto &a : r.m_appended)
            Collect(*a, out);
    }

private:
    struct Block {
        std::vector<TReportDrawItem> Items;
        TReportBandRecord Record;
        double Height = 0;
    };
    using Maker = std::function<std::vector<Block>()>;

    const TReportPageSetup &Page() const { return m_main.PageSetup(); }
    // Empty means that nothing has moved the cursor below the page and column headers. The break
    // tests rely on this: a block taller than a page is placed on an empty page instead of asking
    // for new pages forever.
    bool PageEmpty() const { return std::fabs(m_y - m_bodyTops[m_pageIndex]) < 1e-9; }
    double BodyHeight() const { return m_bottom - m_bodyTops[m_pageIndex]; }
    double OffsetOf(const TReport &r) const {
        const auto it = m_offsets.find(&r);
        return it == m_offsets.end() ? 0.0 : it->second;
    }

    // Lays a band out as if its top were at y = 0; Append shifts it later, so a block can be
    // measured or thrown away before its place is known.
    Block LayoutBand(const TReportBand &band, const TReport &r, int level) {
        Block b;
        b.Record.Kind = band.Kind();
        b.Record.Level = level;
        b.Record.ReportName = r.Name();
        b.Record.SubReport = &r != &m_main;
        double bottom = band.Height();
        const QPointF origin(Page().MarginLeft + OffsetOf(r), 0);
        for (const auto &e : band.Elements()) {
            if (!e->IsVisible())
                continue;
            QString text;
            // The declared height is a minimum that elements can stretch: a 10 mm band whose
            // lowest element ends at 14.5 becomes 14.5 mm high.
            bottom = std::max(bottom, e->Layout(m_ctx, origin, b.Items, text));
            if (!text.isEmpty())
                b.Record.Texts << text;
            e->VisibleNames(b.Record.Elements);
        }
        b.Height = bottom;
        return b;
    }

    void Append(Block &b, double top) {
        for (auto &it : b.Items)
            it.Rect.translate(0, top);
        // Page and top are stamped here and not during layout, because a page break may come
        // between the two.
        b.Record.Page = m_ctx.PageNo;
        b.Record.Top = top;
        b.Record.Height = b.Height;
        TReportPage &page = m_doc.Pages[m_pageIndex];
        page.Items.insert(page.Items.end(), std::make_move_iterator(b.Items.begin()),
                          std::make_move_iterator(b.Items.end()));
        page.Bands.push_back(std::move(b.Record));
    }

    // Puts blocks on the page; `keep` moves them all to a new page when they do not fit together.
    void Place(const Maker &make, bool keep, double extraHeight = 0) {
        std::vector<Block> blocks = make();
        double total = extraHeight;
        for (const auto &b : blocks)
            total += b.Height;
        // In a dry run the heights are added up and neither the cursor nor the page changes, so no
        // page break can happen below this point.
        if (m_measuring) {
            m_measureY += total - extraHeight;
            return;
        }
        if (blocks.empty())
            return;
        // With keep, the whole run of blocks must fit; otherwise the first block alone decides,
        // and the loop below breaks between later ones. The 1e-9 slack lets a block that exactly
        // fills the page stay despite rounding.
        const double first = keep ? total : blocks.front().Height;
        if (m_y + first > m_bottom + 1e-9 && !PageEmpty()) {
            NewPage();
            blocks = make(); // laid out again: texts may show the page number
        }
        for (auto &b : blocks) {
            if (m_y + b.Height > m_bottom + 1e-9 && !PageEmpty())
                NewPage();
            Append(b, m_y);
            m_y += b.Height;
        }
    }

    // Runs the real placing code with output switched off. The outer sum is saved and restored, so
    // measurements can nest, as they do for side-by-side sub-reports inside a measured band.
    double Measure(const std::function<void()> &fn) {
        const double saved = m_measureY;
        m_measureY = 0;
        ++m_measuring;
        fn();
        --m_measuring;
        const double h = m_measureY;
        m_measureY = saved;
        return h;
    }

    void StartPage() {
        m_doc.Pages.emplace_back();
        m_finished.push_back(false);
        m_bodyTops.push_back(0);
        m_pageIndex = m_doc.Pages.size() - 1;
        m_ctx.PageNo = int(m_pageIndex) + 1;
        m_y = Page().MarginTop;
        const TReportBand *footer = m_pageReport->m_pageFooter.get();
        // The footer's space is taken off the body in advance: with a 297 mm page, a 10 mm bottom
        // margin and a 12 mm footer, the body ends at 275.
        m_bottom = Page().PageSizeMm().height() - Page().MarginBottom - (footer ? footer->Height() : 0);
        // Page totals of every report now running close here, after FinishPage has printed the old
        // footer and before the new headers are laid out. The first page has no earlier scope to
        // close.
        for (const TReport *r : m_running)
            for (const auto &v : r->m_variables)
                if (v->Reset() == TReportVarReset::Page && m_ctx.PageNo > 1) {
                    v->CloseScope();
                    v->Clear();
                }
        const TReport *header = m_pageReport->m_pageHeader ? m_pageReport : &m_main;
        if (header->m_pageHeader && header->m_pageHeader->ShouldPrint()) {
            Block b = LayoutBand(*header->m_pageHeader, *header, 0);
            Append(b, m_y);
            m_y += b.Height;
        }
        // Reports enter m_running after their own column header is placed, so the first header
        // comes from RunReport and the repeats from here. The outermost running report repeats its
        // header on each new page, nested ones if they ask for it.
        for (size_t i = 0; i < m_running.size(); ++i) {
            const TReport *r = m_running[i];
            if (r->m_columnHeader && r->m_columnHeader->ShouldPrint() &&
                (i == 0 || r->m_repeatColumnHeader)) {
                Block b = LayoutBand(*r->m_columnHeader, *r, 0);
                Append(b, m_y);
                m_y += b.Height;
            }
        }
        // Recorded after all headers, since PageEmpty, BodyHeight and a neighbour continuing on
        // this page measure from here.
        m_bodyTops[m_pageIndex] = m_y;
    }

    void FinishPage() {
        // Side-by-side sub-reports can leave the same page more than once; the flag keeps its
        // footer from being printed again.
        if (m_finished[m_pageIndex])
            return;
        m_finished[m_pageIndex] = true;
        const TReport *owner = m_pageReport->m_pageFooter ? m_pageReport : &m_main;
        const TReportBand *footer = owner->m_pageFooter.get();
        if (footer && footer->ShouldPrint()) {
            Block b = LayoutBand(*footer, *owner, 0);
            Append(b, Page().PageSizeMm().height() - Page().MarginBottom - footer->Height());
        }
    }

    // The next page: a page already begun by a side-by-side neighbour is continued, else a new one.
    // A row whose detail has not been placed yet goes there: its amounts count on the next page's
    // totals, not on this one's.
    void NewPage() {
        std::vector<TReportVariable *> moved;
        // Say the page total is 100 and the pending row has already added 8. Withdraw takes the 8
        // back, the footer prints 100, the new page clears the total, and Restore makes it start
        // at 8.
        if (m_rowPending && !m_measuring)
            for (const auto &v : m_rowPending->m_variables)
                if (v->Reset() == TReportVarReset::Page) {
                    v->Withdraw();
                    moved.push_back(v.get());
                }
        FinishPage();
        // A page that exists already has its headers and has reset its page totals, so the cursor
        // just moves to its body top.
        if (m_pageIndex + 1 < m_doc.Pages.size())
            GoTo(m_pageIndex + 1, m_bodyTops[m_pageIndex + 1]);
        else
            StartPage();
        for (TReportVariable *v : moved)
            v->Restore();
    }

    void GoTo(size_t pageIndex, double y) {
        m_pageIndex = pageIndex;
        m_ctx.PageNo = int(pageIndex) + 1;
        m_y = y;
    }

    // Appended reports start on a fresh page, recursively. One that brings its own page header or
    // footer becomes m_pageReport, which must be set after the old page is finished and before the
    // new one starts.
    void RunTopLevel(const TReport &r) {
        RunReport(r);
        for (const auto &next : r.m_appended) {
            FinishPage();
            if (next->m_pageHeader || next->m_pageFooter)
                m_pageReport = next.get();
            StartPage();
            RunTopLevel(*next);
        }
    }

    // A band and the sub-reports that follow it; with keep-together both move to the next page when
    // together they do not fit here but would fit on a page of their own.
    void PlaceBand(const TReportBand *band, const TReport &r, int level) {
        if (!band || !band->ShouldPrint())
            return;
        double subsHeight = 0;
        const bool keep = band->KeepTogether() && !m_measuring;
        // Sub-reports are run dry to learn their height. Their variables and pipeline are used in
        // doing so, which the real run undoes by clearing the variables and calling First again.
        if (keep && !band->SubReports().empty())
            subsHeight = Measure([&] { RunSubReports(*band, r); });
        if (keep && !PageEmpty()) {
            const double h = LayoutBand(*band, r, level).Height + subsHeight;
            // With the body from 30 to 275 and the cursor at 250, a 40 mm group would end at 290
            // and moves on; a 260 mm one exceeds the 245 mm body, so it starts here and breaks
            // where it must.
            if (m_y + h > m_bottom + 1e-9 && h <= BodyHeight() + 1e-9)
                NewPage();
        }
        Place([&] { return std::vector<Block>{LayoutBand(*band, r, level)}; }, false);
        // From here the row counts as printed, so a page break inside its sub-reports leaves its
        // amounts on the page that holds the detail.
        if (m_rowPending && band == m_rowPending->m_detail.get())
            m_rowPending = nullptr;
        RunSubReports(*band, r);
    }

    void RunChild(const TReport &child, const TReport *parent) {
        // Offsets add up down the nesting: a child offset by 15 under a parent at 20 is drawn 35
        // mm from the left margin. It must be set before RunReport, as layout reads it.
        m_offsets[&child] = (parent ? OffsetOf(*parent) : 0.0) + child.LeftOffset();
        RunReport(child);
    }

    void RunSubReports(const TReportBand &band, const TReport &owner) {
        const TReport *parent = &owner;
        if (!band.SubReportsSideBySide() || band.SubReports().size() < 2) {
            for (const auto &child : band.SubReports())
                RunChild(*child, parent);
            return;
        }
        // Side by side: each child starts at the same place; the flow resumes below the longest.
        if (m_measuring) {
            // Neighbours share the same vertical space, so heights of 30 and 50 count as 50, not
            // 80.
            double tallest = 0;
            for (const auto &child : band.SubReports())
                tallest = std::max(tallest, Measure([&] { RunChild(*child, parent); }));
            m_measureY += tallest;
            return;
        }
        const size_t startPage = m_pageIndex;
        const double startY = m_y;
        size_t endPage = startPage;
        double endY = startY;
        for (const auto &child : band.SubReports()) {
            GoTo(startPage, startY);
            RunChild(*child, parent);
            // The furthest page wins, then the lowest position on it: if one child ends on page 3
            // at 40 mm and another on page 2 at 200 mm, the flow resumes on page 3 at 40.
            if (m_pageIndex > endPage || (m_pageIndex == endPage && m_y > endY)) {
                endPage = m_pageIndex;
                endY = m_y;
            }
        }
        GoTo(endPage, endY);
    }

    // Copies the current row's fields before the pipeline moves on, because a group break is
    // noticed only when the next row is already current.
    void Snapshot(const IReportPipeline &p) {
        QVariantMap row;
        for (const QString &f : p.FieldNames())
            row.insert(f, p.FieldValue(f));
        m_lastRow[&p] = std::move(row);
    }

    // Prints one report from title to summary. It also runs under Measure, possibly several times
    // before the real run, so it starts by clearing its variables, and scopes are closed only
    // outside a measurement.
    void RunReport(const TReport &r) {
        const IReportPipelinePtr pipe = r.m_pipeline;
        const int n = int(r.m_groups.size());
        for (const auto &v : r.m_variables)
            v->Clear();

        PlaceBand(r.m_title.get(), r, 0);
        if (r.m_columnHeader && r.m_columnHeader->ShouldPrint())
            Place([&] { return std::vector<Block>{LayoutBand(*r.m_columnHeader, r, 0)}; }, false);
        m_running.push_back(&r);

        auto closeGroupScopes = [&](int fromIndex) {
            for (const auto &v : r.m_variables)
                if (v->Reset() == TReportVarReset::Group && v->GroupLevel() - 1 >= fromIndex) {
                    if (!m_measuring)
                        v->CloseScope();
                    v->Clear();
                }
        };
        auto footers = [&](int downTo) {
            // While the footers are laid out, the context's snapshot map holds the last row of the
            // group that ended, though the pipeline stands on the next one. Footers print from the
            // innermost group outwards.
            m_active[pipe.get()] = m_lastRow[pipe.get()];
            for (int i = n - 1; i >= downTo; --i)
                PlaceBand(r.m_groups[size_t(i)]->FooterBand(), r, i + 1);
            m_active.erase(pipe.get());
        };

        bool any = false;
        int row = 0;
        // Without a pipeline the report behaves as a single row with no groups: variables add once
        // and the detail prints once.
        if (!pipe) {
            for (const auto &v : r.m_variables)
                v->Add();
            const TReport *outer = std::exchange(m_rowPending, &r);
            PlaceDetail(r, {});
            m_rowPending = outer;
        } else {
            pipe->First();
            QVariantList prevKeys;
            while (!pipe->Eof()) {
                QVariantList keys;
                for (const auto &g : r.m_groups)
                    keys << g->Key();
                int brk = 0;
                if (any) {
                    // The outermost changed key decides. With two groups, going from (A, 1) to (A,
                    // 2) gives 1 and restarts the inner group; (A, 1) to (B, 1) gives 0 and
                    // restarts both. An unchanged row gives n, and the first row keeps 0, so all
                    // headers print without footers.
                    brk = n;
                    for (int i = 0; i < n; ++i)
                        if (!(keys[i] == prevKeys[i])) {
                            brk = i;
                            break;
                        }
                    if (brk < n) {
                        // Footers must come before the scopes close, since closing clears the
                        // totals they show, and both before Add, which would count the new row in
                        // the old group.
                        footers(brk);
                        closeGroupScopes(brk);
                    }
                }
                std::vector<int> starting;
                for (int i = brk; i < n; ++i)
                    starting.push_back(i);
                for (const auto &v : r.m_variables)
                    v->Add();
                // A sub-report in a group header runs while the outer row is still pending, so the
                // outer value is put back afterwards.
                const TReport *outer = std::exchange(m_rowPending, &r);
                if (row++ == pipe->RecordCount() - 1)
                    KeepTheEndTogether(r, starting, footers);
                PlaceDetail(r, starting);
                m_rowPending = outer;
                any = true;
                prevKeys = keys;
                Snapshot(*pipe);
                pipe->Next();
            }
            if (any && n > 0) {
                footers(0);
                closeGroupScopes(0);
            }
        }
        // The pipeline is at its end by now, so the summary gets the last row through the snapshot
        // map.
        if (pipe && any)
            m_active[pipe.get()] = m_lastRow[pipe.get()];
        PlaceBand(r.m_summary.get(), r, 0);
        if (pipe)
            m_active.erase(pipe.get());
        for (const auto &v : r.m_variables)
            if (v->Reset() == TReportVarReset::Report && !m_measuring)
                v->CloseScope();
        m_running.pop_back();
    }

    // The last row takes the closing totals (group footers and the summary band) with it to the next
    // page when they do not fit below it, so that no page holds totals alone.
    template <typename Footers>
    void KeepTheEndTogether(const TReport &r, const std::vector<int> &starting, const Footers &footers) {
        const IReportPipeline *pipe = r.m_pipeline.get();
        const bool closes = (r.m_summary && r.m_summary->ShouldPrint()) || !r.m_groups.empty();
        if (m_measuring || !closes || PageEmpty())
            return;
        const QVariantMap before = m_lastRow[pipe];
        // Rehearses the rest of the report: the row, a snapshot of it as the footers expect, all
        // group footers and the summary. The snapshot overwrites m_lastRow, hence the copy
        // restored afterwards.
        const double h = Measure([&] {
            PlaceDetail(r, starting);
            Snapshot(*pipe);
            if (!r.m_groups.empty())
                footers(0);
            // The summary's own band: sub-reports after it (signatures) may start a page of their own.
            m_active[pipe] = m_lastRow[pipe];
            if (r.m_summary && r.m_summary->ShouldPrint())
                m_measureY += LayoutBand(*r.m_summary, r, 0).Height;
            m_active.erase(pipe);
        });
        m_lastRow[pipe] = before;
        // Breaks just when it helps: an ending taller than a whole body stays in the normal flow.
        if (m_y + h > m_bottom + 1e-9 && h <= BodyHeight() + 1e-9)
            NewPage();
    }

    // The headers of the groups that start at this row go with the row itself, so that a header never
    // ends a page alone.
    void PlaceDetail(const TReport &r, const std::vector<int> &startingGroups) {
        std::vector<std::pair<const TReportBand *, int>> headers;
        bool keep = false;
        bool headersWithSubs = false;
        for (int i : startingGroups) {
            const TReportGroup &g = *r.m_groups[size_t(i)];
            if (g.NewPage() && !PageEmpty() && !m_measuring &&
                &g == r.m_groups[size_t(startingGroups.front())].get())
                NewPage();
            if (g.HeaderBand() && g.HeaderBand()->ShouldPrint()) {
                headers.emplace_back(g.HeaderBand(), i + 1);
                keep = keep || g.KeepTogether();
                headersWithSubs = headersWithSubs || !g.HeaderBand()->SubReports().empty();
            }
        }
        const TReportBand *detail = r.m_detail.get();
        const bool printDetail = detail && detail->ShouldPrint();
        // Place handles plain blocks without sub-reports, so headers that have some go through
        // PlaceBand one by one, each followed by its own.
        if (headersWithSubs) {
            for (const auto &[band, level] : headers)
                PlaceBand(band, r, level);
            headers.clear();
        }
        if (printDetail && (detail->KeepTogether() || !detail->SubReports().empty()) && headers.empty()) {
            PlaceBand(detail, r, 0);
            return;
        }
        // Headers and detail are built by one maker, so after a page break Place lays them all out
        // again together.
        Place(
            [&] {
                std::vector<Block> blocks;
                for (const auto &[band, level] : headers)
                    blocks.push_back(LayoutBand(*band, r, level));
                if (printDetail)
                    blocks.push_back(LayoutBand(*detail, r, 0));
                return blocks;
            },
            keep && printDetail);
        m_rowPending = nullptr;
        if (printDetail)
            RunSubReports(*detail, r);
    }

    const TReport &m_main;
    const TReport *m_pageReport;
    TReportDocument m_doc;
    TReportContext m_ctx;
    // An entry is in m_active just while footers or a summary print; m_lastRow keeps the latest
    // copied row of each pipeline.
    std::map<const IReportPipeline *, QVariantMap> m_active, m_lastRow;
    std::vector<const TReport *> m_running;
    const TReport *m_rowPending = nullptr; // the report whose current row's detail is still to be placed
    std::map<const TReport *, double> m_offsets; // left offset of each sub-report, mm
    std::vector<double> m_bodyTops;              // per page: where its body starts
    std::vector<bool> m_finished;                // per page: footer printed
    size_t m_pageIndex = 0;
    double m_y = 0, m_bottom = 0;
    // A depth and not a flag, because measurements nest.
    int m_measuring = 0;
    double m_measureY = 0;
};

TReportDocument TReport::Prepare() const {
    std::set<const TReport *> all;
    TReportEngine::Collect(*this, all);
    struct Guard {
        std::set<const TReport *> &reports;
        // The contexts belong to engines local to each pass, so the reports' pointers are cleared
        // when Prepare is left, also by an exception.
        ~Guard() {
            for (const TReport *r : reports)
                r->m_ctx = nullptr;
        }
    } guard{all};
    // Taken once, so both passes print the same time.
    const QDateTime now = QDateTime::currentDateTime();

    // Variables and context pointers are set for every collected report, sub-reports included,
    // before the engine runs.
    auto pass = [&](int totalPages, bool keepFinals) {
        for (const TReport *r : all)
            for (const auto &v : r->m_variables)
                v->StartPass(keepFinals);
        TReportEngine engine(*this, totalPages, now);
        for (const TReport *r : all)
            r->m_ctx = &engine.Context();
        return engine.Run();
    };
    // First pass counts the pages and the totals each scope ends with; the second prints with both known.
    const TReportDocument first = pass(0, false);
    return pass(first.PageCount(), true);
}
