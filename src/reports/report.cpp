/*
 * Holds a report's layout and rows and passes both to the paginator. The layout is shared between
 * copies and split off by layout() before a change, so the setters go through it. Rows live either
 * in `m_data` or in `m_feed`, and data() prefers the feed; each way of binding rows therefore
 * replaces the one and drops or renews the other. The text outputs all start from textDocument().
 */
#include "reports/report.h"

#include "platform/kaverror.h"
#include "reports/reportgridmetrics.h"
#include "reports/reportpaginator.h"
#include "reports/reporttextwriter.h"

// The layouts live in the core library's resources, registered here before use
// (and not from within a namespace, as Q_INIT_RESOURCE requires).
static void initReportResources()
{
    // The static's initializer runs once, on the first call, so later loads skip the registration.
    static const bool done = [] {
        Q_INIT_RESOURCE(reports);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

[[noreturn]] void notFound(const QString& what)
{
    throw KavError::runtime(9, what, QStringLiteral("Report"));
}

}  // namespace

Report::Report() : m_layout(std::make_shared<ReportLayout>()) {}

Report::Report(const ReportLayout& layout) : m_layout(std::make_shared<ReportLayout>(layout)) {}

Report Report::fromResource(const QString& name)
{
    initReportResources();
    return Report(ReportLayout::load(QStringLiteral(":/reports/%1.json").arg(name)));
}

Report Report::fromFile(const QString& path)
{
    return Report(ReportLayout::load(path));
}

ReportLayout& Report::layout()
{
    // Paginated documents and copies of this report share the layout; a
    // change goes to a copy of its own.
    if (m_layout.use_count() > 1)
        m_layout = std::make_shared<ReportLayout>(*m_layout);
    return *m_layout;
}

// Looks first in the shared layout, so an unknown name throws without a copy being made. The
// reference must come from layout(), as a pointer found before it could belong to the layout other
// reports still use.
ReportSection& Report::section(const QString& name)
{
    if (!m_layout->section(name))
        notFound(name);
    return *layout().section(name);
}

ReportControl& Report::control(const QString& section, const QString& name)
{
    const ReportSection* s = m_layout->section(section);
    if (!s)
        notFound(section);
    if (!s->control(name))
        notFound(section + u'.' + name);
    return *layout().section(section)->control(name);
}

// Bands are searched in layout order; the two-name overload then looks the control up again in a
// layout that this report may change.
ReportControl& Report::control(const QString& name)
{
    for (const ReportSection& s : m_layout->sections)
        if (s.control(name))
            return control(s.name, name);
    notFound(name);
}

bool Report::hasControl(const QString& section, const QString& name) const
{
    const ReportSection* s = m_layout->section(section);
    return s && s->control(name);
}

void Report::setCaption(const QString& section, const QString& name, const QString& caption)
{
    control(section, name).caption = caption;
}

void Report::setCaption(const QString& name, const QString& caption)
{
    control(name).caption = caption;
}

void Report::setField(const QString& section, const QString& name, const QString& column)
{
    ReportControl& c = control(section, name);
    // Only a field has a column to bind; another kind of control throws 438 and keeps its
    // settings.
    if (c.kind != ReportControlKind::Field)
        throw KavError(438, QStringLiteral("Object doesn't support this property or method: ") + name,
                       QStringLiteral("Report"));
    c.field = column;
}

void Report::setControlVisible(const QString& section, const QString& name, bool visible)
{
    control(section, name).visible = visible;
}

void Report::setSectionVisible(const QString& name, bool visible)
{
    section(name).visible = visible;
}

void Report::setLandscape(bool landscape)
{
    layout().landscape = landscape;
}

void Report::setLeftMargin(int twips)
{
    layout().marginLeft = twips;
}

void Report::setData(const ReportData& data)
{
    m_feed.reset();
    m_data = data;
}

void Report::setData(const ReportData& first, std::unique_ptr<ReportRowSource> rest)
{
    // The first rows go into the feed, so `m_data` is left empty rather than holding rows of an
    // earlier binding.
    m_data = ReportData();
    m_feed = std::make_shared<ReportRowFeed>(first, std::move(rest));
}

// Although const, this may take long and may throw: with a feed, it forms the remaining rows,
// which copies of the report sharing that feed then see too.
const ReportData& Report::data() const
{
    if (!m_feed)
        return m_data;
    m_feed->finish();
    return m_feed->data();
}

void Report::setQuery(const QString& sql, const QVariantList& binds)
{
    // Dropped before the query runs. If that throws, data() falls back on what `m_data` held,
    // which is nothing when the earlier rows came from a feed.
    m_feed.reset();
    m_data = ReportData::fromQuery(sql, binds);
}

void Report::setQuery(QSqlDatabase db, const QString& sql, const QVariantList& binds)
{
    m_feed.reset();
    m_data = ReportData::fromQuery(db, sql, binds);
}

void Report::setRows(const QList<QVariantMap>& rows)
{
    m_feed.reset();
    m_data = ReportData::fromMaps(rows);
}

void Report::setModel(const QAbstractItemModel& model)
{
    m_feed.reset();
    m_data = ReportData::fromModel(model);
}

void Report::setRecordset(const Recordset& rs)
{
    m_feed.reset();
    m_data = ReportData::fromRecordset(rs);
}

void Report::clearData()
{
    m_feed.reset();
    m_data = ReportData();
}

// Calls data(), so all pending rows are formed before the first page is laid out.
ReportDocument Report::paginate(const ReportTextMetrics& metrics) const
{
    return ReportPaginator::paginate(m_layout, data(), metrics,
                                     m_printDate.isValid() ? m_printDate : QDateTime::currentDateTime());
}

ReportPaging Report::paging(std::unique_ptr<const ReportTextMetrics> metrics) const
{
    const QDateTime printed = m_printDate.isValid() ? m_printDate : QDateTime::currentDateTime();
    // Hands over the feed itself, without finishing it, so rows formed during the lay-out are also
    // there for this report.
    if (m_feed)
        return ReportPaging(m_layout, m_feed, std::move(metrics), printed);
    return ReportPaging(m_layout, m_data, std::move(metrics), printed);
}

ReportDocument Report::textDocument() const
{
    return paginate(ReportGridMetrics());
}

QList<QStringList> Report::textPages() const
{
    return ReportTextWriter::pages(textDocument());
}

QString Report::toText() const
{
    return ReportTextWriter::text(textDocument());
}

void Report::exportText(const QString& path) const
{
    ReportTextWriter::write(textDocument(), path);
}
