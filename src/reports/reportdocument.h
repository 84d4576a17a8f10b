#pragma once
#include "reports/reportlayout.h"

#include <QList>
#include <QRect>
#include <QString>
#include <memory>

// A paginated report: what stands on each page, with final texts and places.
// Places are in twips of the layout, relative to the top-left corner of the
// page's printable area (inside the margins); a printed output scales them by
// `scale` when the report is wider than the printable width.
struct ReportItem
{
    const ReportControl* control = nullptr;  // into the document's layout
    const ReportSection* section = nullptr;
    QRect rect;    // lines: x() and y() are the start, width() and height() the extent (0 or negative too)
    QString text;  // labels and fields: the text to print (page codes resolved)
};

struct ReportPage
{
    QList<ReportItem> items;  // in print order: band by band, controls in layout order
};

struct ReportDocument
{
    std::shared_ptr<const ReportLayout> layout;
    QList<ReportPage> pages;
    double scale = 1.0;  // printed size of one layout twip

    int pageCount() const { return int(pages.size()); }
    // The texts of a page's items, in print order (for tests and searching).
    QStringList texts(int page) const;
    // The first item of a page drawn for the named control (nullptr when none).
    const ReportItem* find(int page, const QString& controlName) const;
    // Every item of a page drawn for the named control.
    QList<const ReportItem*> findAll(int page, const QString& controlName) const;
};
