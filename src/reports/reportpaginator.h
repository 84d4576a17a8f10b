#pragma once
#include "reports/reportdocument.h"

#include <QDateTime>
#include <memory>

class ReportData;
class ReportRowFeed;
class ReportTextMetrics;

// Lays a report's bands out on A4 pages.
//
// Page 1 begins with the report header, every page with the page header and
// ends with the page footer at the foot of its printable area. At each row
// the group footers of the groups that end there are printed (innermost
// first), then the group headers of the groups that begin (outermost first),
// then the detail band. The report footer follows the last row. A band that
// does not fit in the room left above the page footer goes to the next page
// whole (unless nothing but the page header stands on the page yet); one
// that grew taller than that room goes on over the next pages, a growing text
// parted between two of its lines, whatever lies below the cut moved along
// (one laid out taller than the room stands as laid out); a page
// break before or after a band starts a new page. Hidden bands and hidden
// controls print nothing and take no room.
//
// A growing control that needs more height than it has grows, and every
// control whose top lies at or below the bottom of a growing control moves
// down by as much; a growing band grows to hold its moved controls.
//
// Fields take their value from the row the band belongs to: a detail band's
// row, a group header's first row and a group footer's last row, the first
// row for the report header and the page header, the last row placed for the
// report footer and a page footer. A Sum or Count field shows the running
// total up to that row over its group (the innermost group around the band)
// or over the report; in a report or group header it shows the scope's whole
// total. Labels resolve "%p" (the page number), "%P" (the number of pages,
// after the last page is laid out) and "%d" (the date of printing, in the
// regional short date).
//
// Throws KavError when a visible field is bound to a column the data lacks.
class ReportPaginator
{
public:
    static ReportDocument paginate(std::shared_ptr<const ReportLayout> layout, const ReportData& data,
                                   const ReportTextMetrics& metrics, const QDateTime& printed);
};

// The same lay-out a part at a time, for a window that shows the first pages
// while the others are still to come. It keeps its own copy of the data and
// the metrics it is given.
class ReportPaging
{
public:
    ReportPaging(std::shared_ptr<const ReportLayout> layout, const ReportData& data,
                 std::unique_ptr<const ReportTextMetrics> metrics, const QDateTime& printed);
    // On rows still being formed: rows are formed as the lay-out reaches
    // them (a Sum or Count forms every row first).
    ReportPaging(std::shared_ptr<const ReportLayout> layout, std::shared_ptr<ReportRowFeed> rows,
                 std::unique_ptr<const ReportTextMetrics> metrics, const QDateTime& printed);
    ~ReportPaging();
    ReportPaging(ReportPaging&&) noexcept;
    ReportPaging& operator=(ReportPaging&&) noexcept;

    // Lays rows out until the first `pages` pages are whole or the report is
    // laid out (0: to the end); true when the whole report is. Throws KavError
    // as the paginator does, or when rows still to come cannot be formed.
    bool layOut(int pages);
    bool done() const;
    // The rows laid out so far.
    int rowsLaidOut() const;
    // The pages so far: the last one is unfinished, and "%P" is resolved on
    // every page, until done().
    const ReportDocument& document() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
