/*
 * Reads one header row by its car, turns the sending fields into a single caption line and puts
 * that line into the report, with a left margin chosen by kind. The car can be put together
 * beforehand from a list row's agenda number, date and agent.
 */
#include "arrival/print/statussheet.h"

#include "arrival/print/printtexts.h"
#include "common/data/lookups.h"

int StatusSheet::leftMargin(const QString& kind)
{
    return kind == QLatin1String("RKSP") ? 1440 : 440;
}

QString StatusSheet::rebuildCar(const QString& noaju, const QString& tgaju, const QString& kdagen, Notices& notices)
{
    // Looked up in its own statement so that its notice comes before the one for Noreg; the
    // operands of + have no fixed order of evaluation.
    const QString office = GetLookupValue(QStringLiteral("OffCode"), kdagen, notices);
    return office + GetLookupValue(QStringLiteral("Noreg"), kdagen, notices) + PrintTexts::yyyymmdd(tgaju) + noaju;
}

std::optional<Report> StatusSheet::build(const QString& kind, const QString& car)
{
    const ReportData data =
        ReportData::fromQuery(QStringLiteral("SELECT tgkirim, jamkirim, snrf, status FROM tblHeaderPKK WHERE car = ?"), {car});
    if (data.rowCount() == 0)
        return std::nullopt;
    // The status goes in first although it is column 3, so changing the order of the SELECT
    // changes the line.
    const QString line = PrintTexts::sendingLine(data.value(0, 3), data.value(0, 0), data.value(0, 1), data.value(0, 2));
    if (line.isEmpty())
        return std::nullopt;
    Report r = Report::fromResource(QStringLiteral("rptStatus"));
    r.setData(data);
    r.setLeftMargin(leftMargin(kind));
    r.setCaption(QStringLiteral("Section3"), QStringLiteral("lblKirim"), line);
    return r;
}
