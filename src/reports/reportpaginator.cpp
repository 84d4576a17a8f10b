#include "reports/reportpaginator.h"

#include "common/text/typeddate.h"
#include "common/text/regional.h"
#include "platform/kaverror.h"
#include "reports/reportdata.h"
#include "reports/reportformat.h"
#include "reports/reporttextmetrics.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kErrNoColumn = 3265;

struct Group
{
    QString field;
    int column = -1;
    const ReportSection* header = nullptr;
    const ReportSection* footer = nullptr;
};

// The rows a Sum or Count covers, and where the running total stops.
struct Scope
{
    int first = 0;
    int last = -1;
};

class Run
{
public:
    Run(std::shared_ptr<const ReportLayout> layout, const ReportData& data, const ReportTextMetrics& metrics,
        const QDateTime& printed, ReportRowFeed* feed = nullptr)
        : m_layout(std::move(layout)), m_data(data), m_feed(feed), m_metrics(metrics),
          m_date(DateNamesLocale().toString(printed.date(), Regional::current().shortDate))
    {
        const ReportLayout& l = *m_layout;
        m_doc.layout = m_layout;
        m_doc.scale = l.reportWidth() > l.printableWidth() ? double(l.printableWidth()) / l.reportWidth() : 1.0;
        m_room = int(std::floor(l.printableHeight() / m_doc.scale));
        for (const ReportSection& s : l.sections) {
            switch (s.kind) {
            case ReportBandKind::ReportHeader: m_reportHeader = &s; break;
            case ReportBandKind::PageHeader: m_pageHeader = &s; break;
            case ReportBandKind::Detail: m_detail = &s; break;
            case ReportBandKind::PageFooter: m_pageFooter = &s; break;
            case ReportBandKind::ReportFooter: m_reportFooter = &s; break;
            default: break;
            }
        }
        for (const QString& f : l.groupFields()) {
            Group g;
            g.field = f;
            for (const ReportSection& s : l.sections) {
                if (s.groupField.compare(f, Qt::CaseInsensitive) != 0)
                    continue;
                (s.kind == ReportBandKind::GroupHeader ? g.header : g.footer) = &s;
            }
            g.column = m_data.column(f);
            const bool used = (g.header && g.header->visible) || (g.footer && g.footer->visible);
            if (g.column < 0 && used && have(0))
                throw KavError(kErrNoColumn, QStringLiteral("The report's group field %1 is not a column of its data.").arg(f),
                               QStringLiteral("Report"));
            m_groups.append(g);
        }
        m_groupFirst.fill(0, m_groups.size());
        if (m_pageFooter && m_pageFooter->visible)
            m_footerRoom = m_pageFooter->height;
    }

    // Lays rows out until `pages` pages are whole (a later page has begun)
    // or the rows end; true when the whole report is laid out. 0: to the end.
    bool layOut(int pages)
    {
        if (m_done)
            return true;
        const int levels = int(m_groups.size());
        if (!m_started) {
            m_started = true;
            openPage(true);
        }
        for (; have(m_row); ++m_row) {
            if (pages > 0 && m_doc.pages.size() > pages)
                return false;
            const int i = m_row;
            int changed = i == 0 ? 0 : levels;
            for (int k = 0; k < levels && i > 0; ++k)
                if (key(k, i) != key(k, i - 1)) {
                    changed = k;
                    break;
                }
            if (i > 0)
                for (int k = levels - 1; k >= changed; --k)
                    if (m_groups[k].footer)
                        place(*m_groups[k].footer, i - 1, Scope{m_groupFirst[k], i - 1}, false);
            for (int k = changed; k < levels; ++k) {
                m_groupFirst[k] = i;
                if (m_groups[k].header)
                    place(*m_groups[k].header, i, Scope{i, groupLast(k, i)}, true);
            }
            if (m_detail)
                place(*m_detail, i, Scope{levels ? m_groupFirst[levels - 1] : 0, i}, false);
        }
        const int rows = m_data.rowCount();
        if (rows > 0)
            for (int k = levels - 1; k >= 0; --k)
                if (m_groups[k].footer)
                    place(*m_groups[k].footer, rows - 1, Scope{m_groupFirst[k], rows - 1}, false);
        if (m_reportFooter)
            place(*m_reportFooter, rows - 1, Scope{0, rows - 1}, false);
        closePage();

        const QString count = QString::number(m_doc.pages.size());
        for (const auto& [page, item] : std::as_const(m_pageCounts)) {
            QString& t = m_doc.pages[page].items[item].text;
            t.replace(QLatin1String("%P"), count);
        }
        m_done = true;
        return true;
    }

    bool done() const { return m_done; }
    int rowsLaidOut() const { return m_row; }
    const ReportDocument& document() const { return m_doc; }
    ReportDocument take() { return std::move(m_doc); }

private:
    std::shared_ptr<const ReportLayout> m_layout;
    const ReportData& m_data;
    ReportRowFeed* m_feed = nullptr;  // forms the rows still to come, if any
    const ReportTextMetrics& m_metrics;
    QString m_date;
    ReportDocument m_doc;
    int m_room = 0;        // printable height in layout twips
    int m_footerRoom = 0;  // kept free for the page footer
    int m_y = 0;
    int m_contentTop = 0;  // below the page header
    bool m_breakPending = false;
    int m_lastRow = -1;    // the row of the last band placed
    int m_nextRow = -1;    // the row of the band being placed
    const ReportSection* m_reportHeader = nullptr;
    const ReportSection* m_pageHeader = nullptr;
    const ReportSection* m_detail = nullptr;
    const ReportSection* m_pageFooter = nullptr;
    const ReportSection* m_reportFooter = nullptr;
    QList<Group> m_groups;
    QList<int> m_groupFirst;
    QList<std::pair<int, int>> m_pageCounts;  // items whose text holds "%P"
    QHash<const ReportControl*, int> m_columns;
    QHash<int, QList<qint64>> m_sums;    // per column: prefix sums in ten-thousandths
    QHash<int, QList<int>> m_counts;     // per column (-1: rows): prefix counts
    bool m_started = false;
    bool m_done = false;
    int m_row = 0;  // the next row to lay out

    int pageNumber() const { return int(m_doc.pages.size()); }

    // Whether the row is there, forming rows still to come up to it.
    bool have(int row) { return row < m_data.rowCount() || (m_feed && m_feed->reach(row)); }
    // Every row, those still to come formed first.
    int allRows()
    {
        if (m_feed)
            m_feed->finish();
        return m_data.rowCount();
    }

    QString key(int level, int row) const
    {
        QString k = m_data.value(row, m_groups[level].column).toString();
        while (k.endsWith(u' '))
            k.chop(1);
        return k.toLower();
    }

    int groupLast(int level, int row)
    {
        int last = row;
        while (have(last + 1)) {
            bool same = true;
            for (int k = 0; k <= level && same; ++k)
                same = key(k, last + 1) == key(k, row);
            if (!same)
                break;
            ++last;
        }
        return last;
    }

    void openPage(bool first)
    {
        m_doc.pages.append(ReportPage());
        m_y = 0;
        const int row = first ? (have(0) ? 0 : -1) : m_nextRow;
        bool breakAfter = false;
        if (first && m_reportHeader && m_reportHeader->visible) {
            QList<ReportItem> items;
            // Its totals are those of every row: only they need the rows
            // still to come (see aggregate()).
            const bool totals = std::any_of(m_reportHeader->controls.cbegin(), m_reportHeader->controls.cend(),
                                            [](const ReportControl& c) {
                                                return c.visible && c.kind == ReportControlKind::Field
                                                    && c.aggregate != ReportAggregate::None;
                                            });
            const int rows = totals ? allRows() : m_data.rowCount();
            const int h = instance(*m_reportHeader, row, Scope{0, rows - 1}, true, items);
            put(items, h);
            breakAfter = m_reportHeader->pageBreak == ReportPageBreak::After
                || m_reportHeader->pageBreak == ReportPageBreak::BeforeAndAfter;
        }
        if (m_pageHeader && m_pageHeader->visible) {
            QList<ReportItem> items;
            const int h = instance(*m_pageHeader, row, Scope{0, row}, false, items);
            put(items, h);
        }
        // After a report header that ends its page, the next band opens page 2.
        m_contentTop = breakAfter ? -1 : m_y;
        m_breakPending = breakAfter;
    }

    void closePage()
    {
        if (!m_pageFooter || !m_pageFooter->visible)
            return;
        QList<ReportItem> items;
        const int h = instance(*m_pageFooter, m_lastRow, Scope{0, m_lastRow}, false, items);
        m_y = m_room - h;
        put(items, h);
    }

    void newPage()
    {
        closePage();
        openPage(false);
    }

    // A band for a row; `header` bands show the whole total of their scope.
    void place(const ReportSection& s, int row, const Scope& scope, bool header)
    {
        if (!s.visible)
            return;
        m_nextRow = row;
        const bool before = s.pageBreak == ReportPageBreak::Before || s.pageBreak == ReportPageBreak::BeforeAndAfter;
        if ((m_breakPending || before) && m_y > m_contentTop) {
            m_breakPending = false;
            newPage();
        }
        m_breakPending = false;
        QList<ReportItem> items;
        int h = instance(s, row, scope, header, items);
        if (m_y + h > m_room - m_footerRoom && m_y > m_contentTop) {
            newPage();
            // Only a caption with the page number reads otherwise on the new
            // page; a band without one goes there as it was laid out.
            const bool numbered = std::any_of(items.cbegin(), items.cend(), [](const ReportItem& it) {
                return it.control->kind == ReportControlKind::Label && it.control->caption.contains(QLatin1String("%p"));
            });
            if (numbered) {
                items.clear();
                h = instance(s, row, scope, header, items);
            }
        }
        // A band that grew taller than a page's room below its header (a pos
        // with more container lines than a page holds) goes on over the next
        // pages, its growing texts parted between two lines: set whole, it
        // ran past the page foot, under the page footer and off the paper. A
        // band laid out taller than that room (a form of one page) stands as
        // it is laid out.
        while (m_y + h > m_room - m_footerRoom) {
            int cut = m_room - m_footerRoom - m_y;
            QList<ReportItem> rest;
            int restHeight = 0;
            if (cut <= 0 || s.height > cut || !split(items, cut, rest, restHeight))
                break;
            restHeight = qMax(restHeight, h - cut);
            // A whole label with the page number reads the page it goes to.
            QList<int> numbered;
            for (int i = 0; i < rest.size(); ++i)
                if (rest[i].control->kind == ReportControlKind::Label && rest[i].control->caption.contains(QLatin1String("%p"))
                    && rest[i].text == caption(rest[i].control->caption))
                    numbered << i;
            put(items, cut);
            m_lastRow = row;
            newPage();
            for (int i : std::as_const(numbered))
                rest[i].text = caption(rest[i].control->caption);
            items = std::move(rest);
            h = restHeight;
        }
        put(items, h);
        m_lastRow = row;
        if (s.pageBreak == ReportPageBreak::After || s.pageBreak == ReportPageBreak::BeforeAndAfter)
            m_breakPending = true;
    }

    // Parts a band's items at most `cut` twips below its top, where no line
    // of a growing text is cut: what ends above the part stays in `items`;
    // what lies below goes to `rest`, moved up by the part's height (set in
    // `cut`); a growing text across it keeps the lines that end above it and
    // gives the others to `rest`. Anything else across it stays whole. False
    // when nothing would go on (the band then stands as it is).
    bool split(QList<ReportItem>& items, int& cut, QList<ReportItem>& rest, int& restHeight) const
    {
        const auto span = [](const ReportItem& it) {
            return std::pair{qMin(it.rect.top(), it.rect.top() + it.rect.height()),
                             qMax(it.rect.top(), it.rect.top() + it.rect.height())};
        };
        // The lines of a growing text that end above the cut.
        const auto fitting = [this](const ReportItem& it, int top, int at, QStringList& lines) {
            const ReportControl& c = *it.control;
            if (!c.hasText() || !c.canGrow)
                return -1;
            lines = m_metrics.lines(it.text, c.font, it.rect.width(), c.wordWrap);
            int fit = 0;
            while (fit < lines.size() && top + m_metrics.height(c.font, fit + 1) <= at)
                ++fit;
            if (fit == 0 && top <= 0)
                fit = 1;  // a line taller than the page prints, cut, rather than never
            return fit;
        };
        // The part ends where the first line that goes on begins.
        for (const ReportItem& it : std::as_const(items)) {
            const auto [top, bottom] = span(it);
            QStringList lines;
            if (top < cut && bottom > cut)
                if (const int fit = fitting(it, top, cut, lines); fit >= 0 && fit < lines.size())
                    cut = qMin(cut, top + m_metrics.height(it.control->font, fit));
        }
        if (cut <= 0)
            return false;
        QList<ReportItem> keep;
        for (ReportItem& it : items) {
            const auto [top, bottom] = span(it);
            if (bottom <= cut) {
                keep.append(std::move(it));
                continue;
            }
            if (top >= cut) {
                it.rect.translate(0, -cut);
                restHeight = qMax(restHeight, span(it).second);
                rest.append(std::move(it));
                continue;
            }
            QStringList lines;
            const int fit = fitting(it, top, cut, lines);
            if (fit < 0 || fit >= lines.size()) {
                keep.append(std::move(it));
                continue;
            }
            ReportItem next = it;
            next.text = lines.mid(fit).join(u'\n');
            next.rect = QRect(it.rect.left(), 0, it.rect.width(),
                              qMax(bottom - cut, m_metrics.height(it.control->font, int(lines.size()) - fit)));
            restHeight = qMax(restHeight, next.rect.height());
            rest.append(std::move(next));
            if (fit > 0) {
                it.text = lines.mid(0, fit).join(u'\n');
                it.rect.setHeight(cut - top);
                keep.append(std::move(it));
            }
        }
        items = std::move(keep);
        return !rest.isEmpty();
    }

    void put(QList<ReportItem>& items, int height)
    {
        ReportPage& page = m_doc.pages.last();
        for (ReportItem& it : items) {
            it.rect.translate(0, m_y);
            if (it.control->kind == ReportControlKind::Label && it.text.contains(QLatin1String("%P")))
                m_pageCounts.append({int(m_doc.pages.size()) - 1, int(page.items.size())});
            page.items.append(std::move(it));
        }
        m_y += height;
    }

    QString caption(const QString& text) const
    {
        if (!text.contains(u'%'))
            return text;
        QString out;
        out.reserve(text.size());
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] == u'%' && i + 1 < text.size()) {
                const QChar c = text[i + 1];
                if (c == u'p') {
                    out += QString::number(pageNumber());
                    ++i;
                    continue;
                }
                if (c == u'd') {
                    out += m_date;
                    ++i;
                    continue;
                }
            }
            out += text[i];
        }
        return out;
    }

    int column(const ReportControl& c)
    {
        auto it = m_columns.constFind(&c);
        if (it != m_columns.cend())
            return *it;
        int col = -1;
        if (!c.field.isEmpty()) {
            col = m_data.column(c.field);
            if (col < 0)
                throw KavError(kErrNoColumn,
                               QStringLiteral("The field %1 of the report control %2 is not a column of its data.")
                                   .arg(c.field, c.name),
                               QStringLiteral("Report"));
        }
        m_columns.insert(&c, col);
        return col;
    }

    static qint64 tenThousandths(const QVariant& v)
    {
        if (v.isNull() || !v.isValid())
            return 0;
        bool ok = false;
        const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
        return ok ? qint64(std::llround(d * 10000.0)) : 0;
    }

    QVariant aggregate(const ReportControl& c, int col, const Scope& scope)
    {
        // The running totals are counted over every row at once.
        const int rows = allRows();
        if (scope.last < scope.first)
            return c.aggregate == ReportAggregate::Count ? QVariant(0) : QVariant(0.0);
        if (c.aggregate == ReportAggregate::Count) {
            QList<int>& p = m_counts[col];
            if (p.isEmpty()) {
                p.resize(rows + 1);
                p[0] = 0;
                for (int i = 0; i < rows; ++i)
                    p[i + 1] = p[i] + (col < 0 || !m_data.value(i, col).isNull() ? 1 : 0);
            }
            return p[scope.last + 1] - p[scope.first];
        }
        QList<qint64>& p = m_sums[col];
        if (p.isEmpty()) {
            p.resize(rows + 1);
            p[0] = 0;
            for (int i = 0; i < rows; ++i)
                p[i + 1] = p[i] + tenThousandths(m_data.value(i, col));
        }
        return double(p[scope.last + 1] - p[scope.first]) / 10000.0;
    }

    QString text(const ReportControl& c, int row, const Scope& scope, bool header)
    {
        if (c.kind == ReportControlKind::Label)
            return caption(c.caption);
        const int col = column(c);
        if (c.aggregate != ReportAggregate::None) {
            const Scope report{0, header ? allRows() - 1 : row};
            return ReportFormat::format(
                aggregate(c, col, c.aggregateScope == ReportAggregateScope::Report ? report : scope), c.format);
        }
        return ReportFormat::format(row >= 0 ? m_data.value(row, col) : QVariant(), c.format);
    }

    // The band's items at its own top (0) and its height on the page.
    int instance(const ReportSection& s, int row, const Scope& scope, bool header, QList<ReportItem>& items)
    {
        struct Grow
        {
            int index;
            int top, bottom, grow;
        };
        QList<Grow> growth;
        bool grows = false;
        for (const ReportControl& c : s.controls) {
            if (!c.visible)
                continue;
            ReportItem it;
            it.control = &c;
            it.section = &s;
            it.rect = QRect(c.left, c.top, c.width, c.height);
            int grow = 0;
            if (c.hasText()) {
                it.text = text(c, row, scope, header);
                if (c.canGrow && !it.text.isEmpty()) {
                    const int lines = int(m_metrics.lines(it.text, c.font, c.width, c.wordWrap).size());
                    grow = qMax(0, m_metrics.height(c.font, lines) - c.height);
                    grows = grows || grow > 0;
                }
            }
            growth.append({int(items.size()), c.top, c.top + qMax(0, c.height), grow});
            items.append(std::move(it));
        }
        if (!grows)
            return s.height;

        // Controls move down by the most that any control ending above them grew
        // or moved; taken in order of their tops, every such control is known.
        std::stable_sort(growth.begin(), growth.end(), [](const Grow& a, const Grow& b) { return a.top < b.top; });
        QList<int> delta(growth.size(), 0);  // how much lower each bottom ends
        int most = 0;
        for (int i = 0; i < growth.size(); ++i) {
            int shift = 0;
            for (int j = 0; j < i; ++j)
                if (growth[j].bottom <= growth[i].top)
                    shift = qMax(shift, delta[j]);
            ReportItem& it = items[growth[i].index];
            it.rect.translate(0, shift);
            it.rect.setHeight(it.rect.height() + growth[i].grow);
            delta[i] = shift + growth[i].grow;
            most = qMax(most, delta[i]);
        }
        return s.canGrow ? s.height + most : s.height;
    }
};

}  // namespace

ReportDocument ReportPaginator::paginate(std::shared_ptr<const ReportLayout> layout, const ReportData& data,
                                         const ReportTextMetrics& metrics, const QDateTime& printed)
{
    Run run(std::move(layout), data, metrics, printed);
    run.layOut(0);
    return run.take();
}

struct ReportPaging::State
{
    ReportData data;
    std::shared_ptr<ReportRowFeed> feed;
    std::unique_ptr<const ReportTextMetrics> metrics;
    std::unique_ptr<Run> run;
};

ReportPaging::ReportPaging(std::shared_ptr<const ReportLayout> layout, const ReportData& data,
                           std::unique_ptr<const ReportTextMetrics> metrics, const QDateTime& printed)
    : m_state(std::make_unique<State>())
{
    m_state->data = data;
    m_state->metrics = std::move(metrics);
    m_state->run = std::make_unique<Run>(std::move(layout), m_state->data, *m_state->metrics, printed);
}

ReportPaging::ReportPaging(std::shared_ptr<const ReportLayout> layout, std::shared_ptr<ReportRowFeed> rows,
                           std::unique_ptr<const ReportTextMetrics> metrics, const QDateTime& printed)
    : m_state(std::make_unique<State>())
{
    m_state->feed = std::move(rows);
    m_state->metrics = std::move(metrics);
    m_state->run = std::make_unique<Run>(std::move(layout), m_state->feed->data(), *m_state->metrics, printed,
                                         m_state->feed.get());
}

ReportPaging::~ReportPaging() = default;
ReportPaging::ReportPaging(ReportPaging&&) noexcept = default;
ReportPaging& ReportPaging::operator=(ReportPaging&&) noexcept = default;

bool ReportPaging::layOut(int pages)
{
    return m_state->run->layOut(pages);
}

bool ReportPaging::done() const
{
    return m_state->run->done();
}

int ReportPaging::rowsLaidOut() const
{
    return m_state->run->rowsLaidOut();
}

const ReportDocument& ReportPaging::document() const
{
    return m_state->run->document();
}
