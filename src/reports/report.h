#pragma once
#include "reports/reportdata.h"
#include "reports/reportdocument.h"
#include "reports/reportlayout.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class QAbstractItemModel;
class Recordset;
class ReportPaging;
class ReportTextMetrics;

// A report: a layout and the rows it prints. Code loads the layout, finds
// bands and controls by name (without regard to case) to set captions, bound
// columns and visibility, binds the data, and hands the report to an output:
// the text export here, the preview, printer and PDF in the window library
// (ReportOutput, ReportPreview).
//
// A report is a value: a copy (an open preview keeps one) is not changed when
// the original is bound and filled again.
class Report
{
public:
    Report();
    explicit Report(const ReportLayout& layout);
    // The layout compiled into the program: ":/reports/<name>.json".
    static Report fromResource(const QString& name);
    // A layout file. Throws KavError.
    static Report fromFile(const QString& path);

    const ReportLayout& layout() const { return *m_layout; }
    ReportLayout& layout();
    QString title() const { return m_layout->title; }

    // Bands and controls by name. Throw KavError (9, "Subscript out of
    // range") when there is none of that name. A reference stays good until
    // the report is paginated or copied; set what is needed, then print.
    ReportSection& section(const QString& name);
    ReportControl& control(const QString& section, const QString& name);
    // The first control of that name in any band.
    ReportControl& control(const QString& name);
    bool hasControl(const QString& section, const QString& name) const;

    void setCaption(const QString& section, const QString& name, const QString& caption);
    void setCaption(const QString& name, const QString& caption);
    // Binds a field to another column.
    void setField(const QString& section, const QString& name, const QString& column);
    void setControlVisible(const QString& section, const QString& name, bool visible);
    void setSectionVisible(const QString& section, bool visible);
    void setLandscape(bool landscape);
    void setLeftMargin(int twips);

    // The data: read once, here.
    void setData(const ReportData& data);
    // The first rows, and the source of the others: they are formed as the
    // report is laid out (a preview shows its first page before the last
    // rows are there). Whatever needs every row (data(), paginate(), the
    // text export) forms the rest first.
    void setData(const ReportData& first, std::unique_ptr<ReportRowSource> rest);
    // Rows still to be formed.
    bool rowsPending() const { return m_feed && !m_feed->complete(); }
    // A query with bound values, on cnMain or on the given connection.
    // Throws KavError when the query fails.
    void setQuery(const QString& sql, const QVariantList& binds = {});
    void setQuery(QSqlDatabase db, const QString& sql, const QVariantList& binds = {});
    void setRows(const QList<QVariantMap>& rows);
    void setModel(const QAbstractItemModel& model);
    void setRecordset(const Recordset& rs);
    // No data: the detail band never prints; the other bands print once.
    void clearData();
    // Every row (those still to come are formed first; throws KavError).
    const ReportData& data() const;

    // The date that "%d" prints; the current date when not set.
    void setPrintDate(const QDateTime& when) { m_printDate = when; }

    // Lays the report out on pages. Throws KavError (a field bound to a
    // column the data lacks).
    ReportDocument paginate(const ReportTextMetrics& metrics) const;
    // The same lay-out a part at a time (see ReportPaging), on a copy of
    // the data and with the metrics given.
    ReportPaging paging(std::unique_ptr<const ReportTextMetrics> metrics) const;
    // The text export (see ReportTextWriter for its rule).
    QList<QStringList> textPages() const;
    QString toText() const;
    // Writes the text export to a file (Windows-1252, CR LF), replacing it.
    // Throws KavError.
    void exportText(const QString& path) const;

private:
    std::shared_ptr<ReportLayout> m_layout;
    ReportData m_data;
    std::shared_ptr<ReportRowFeed> m_feed;  // rows still being formed, if any
    QDateTime m_printDate;
    ReportDocument textDocument() const;
};
