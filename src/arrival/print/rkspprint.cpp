/*
 * Turns one RKSP document into a report ready to show. fromListRow and chosen each prepare the
 * document number and the captions that depend on their source, then hand both to fill, which
 * reads the document's rows, checks the transport mode and sets up the layout. Most captions are
 * fixed texts taken from the first row, while the BC 1.0 and voyage lines are added to the data as
 * extra columns so that they follow each arrival. printList supplies the rows that fromListRow
 * takes.
 */
#include "arrival/print/rkspprint.h"

#include "arrival/lists/listcelltext.h"
#include "arrival/print/printliststatement.h"
#include "arrival/print/printlookups.h"
#include "arrival/print/printtexts.h"
#include "common/data/lookups.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QString kOfficeHeading = QStringLiteral("KANTOR PELAYANAN BEA DAN CUKAI");

// The captions each road works out for itself before fill. trimPorts is set only by chosen; a
// print from the list keeps port names as stored.
struct Texts
{
    QString numberLine;
    QString officeName;
    QString stamp;
    QString companyName;  // setting 1
    bool trimPorts = false;
};

// Whether a mode shows the report: compared as a number with 1, then with 2,
// so "1" and "01" are the same. A Null mode shows nothing; a mode that is not
// a number is an error of the document.
bool rkspShowsMode(const QVariant& mode)
{
    // Null has to be settled before the numeric test, so that a document without a mode ends as
    // NoReport and not as an error.
    if (mode.isNull())
        return false;
    if (!IsNumeric(mode))
        throw KavError(13, PrintTexts::modeNotANumber(mode.toString()), QStringLiteral("RKSP print: mode"));
    const double m = CDbl(mode);
    return m == 1.0 || m == 2.0;
}

// A blank code prints nothing at all, while a code without a matching port still prints, as " ("
// code ")". trimName touches the name only, never the code.
QString rkspPortText(const QVariant& code, bool trimName)
{
    const QString c = PrintTexts::text(code);
    if (c.trimmed().isEmpty())
        return QString();
    QString name = PrintLookups::text(QStringLiteral("Port"), c);
    if (trimName)
        name = name.trimmed();
    return name + QStringLiteral(" (") + c + u')';
}

// The two lines an RKSP prints for each of its arrivals: its BC 1.0 number
// with its date (empty while it has none) and its voyage with its date.
const QString kBc10Line = QStringLiteral("bc10line");
const QString kVoyageLine = QStringLiteral("voyageline");

QString bc10Line(const QVariant& nobc, const QVariant& tgbc)
{
    // The number alone decides: without it a stored date is not shown, and with it but without a
    // date the line ends in " / ".
    const QString number = PrintTexts::text(nobc);
    return number.trimmed().isEmpty() ? QString() : number + QStringLiteral(" / ") + PrintTexts::date(tgbc);
}

// Unlike bc10Line the separator is always written, so an arrival with neither value prints " / ".
QString voyageLine(const QVariant& novoy, const QVariant& tgvoy)
{
    return PrintTexts::text(novoy) + QStringLiteral(" / ") + PrintTexts::date(tgvoy);
}

// The document's rows with each arrival's two lines beside them.
ReportData withArrivalLines(const ReportData& data)
{
    const int nobc = data.column(QStringLiteral("nobc"));
    const int tgbc = data.column(QStringLiteral("tgbc"));
    const int novoy = data.column(QStringLiteral("novoy"));
    const int tgvoy = data.column(QStringLiteral("tgvoy"));
    // A negative index stands for a column the data does not have; it is read as Null and so
    // prints as empty text.
    auto at = [](const QVariantList& row, int c) { return c < 0 ? QVariant() : row.at(c); };
    QList<QVariantList> rows;
    for (int i = 0; i < data.rowCount(); ++i) {
        const QVariantList& stored = data.row(i);
        // The two lines are appended in the same order as their names are added to the column list
        // below; changing one order without the other would swap voyage and BC 1.0 number on the
        // print.
        rows << (QVariantList(stored) << bc10Line(at(stored, nobc), at(stored, tgbc))
                                      << voyageLine(at(stored, novoy), at(stored, tgvoy)));
    }
    return ReportData(data.columns() + QStringList{kBc10Line, kVoyageLine}, rows);
}

// A label that shows its line from the row it prints with: an RKSP with two
// arrivals prints each arrival with its own voyage and BC 1.0 number (the
// number in the heading of the arrival's page), not the first arrival's twice.
void showPerArrival(Report& r, const QString& section, const QString& name, const QString& line)
{
    ReportControl& c = r.control(section, name);
    c.kind = ReportControlKind::Field;
    c.field = line;
    // The line is already finished text with its date formatted, so no format of the control may
    // be applied to it.
    c.format.clear();
}

// listMode carries the mode of the list row; a null pointer means the document's own moda column
// decides.
RkspPrint::Result fill(const QString& car, const Texts& t, const QVariant* listMode)
{
    RkspPrint::Result result;
    const ReportData data = ReportData::fromQuery(QStringLiteral("SELECT * FROM RKSP WHERE car = ?"), {car});
    if (data.rowCount() == 0) {
        result.outcome = RkspPrint::Outcome::NotFound;
        return result;
    }
    // Reads the first row only, so captions built through v and s are the same for all arrivals of
    // the document.
    auto v = [&data](const char* column) {
        const int c = data.column(QLatin1String(column));
        return c < 0 ? QVariant() : data.value(0, c);
    };
    auto s = [&v](const char* column) { return PrintTexts::text(v(column)); };

    const QString sending = PrintTexts::sendingLine(v("status"), v("tgkirim"), v("jamkirim"), v("snrf"));
    const QString npwp = PrintTexts::npwpText(v("idagen"));

    // Stands before the layout is loaded: a mode such as 3 leaves with NoReport and an empty
    // report, and a mode that is not a number throws from here.
    if (!rkspShowsMode(listMode ? *listMode : v("moda"))) {
        result.outcome = RkspPrint::Outcome::NoReport;
        return result;
    }

    Report r = Report::fromResource(QStringLiteral("rptRKSP"));
    // Supplies the two added columns that the showPerArrival calls below name as their fields.
    r.setData(withArrivalLines(data));
    const QString nmagen = s("nmagen");
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblPerush"),
                 nmagen + QStringLiteral(" ( NPWP : ") + npwp + u')');
    r.setCaption(QStringLiteral("rptHeader"), QStringLiteral("lblAlamat"), s("almagen"));
    r.setCaption(QStringLiteral("pageHeader"), QStringLiteral("lblCar"), t.numberLine);
    showPerArrival(r, QStringLiteral("pageHeader"), QStringLiteral("lblNobc"), kBc10Line);
    r.setCaption(QStringLiteral("pageHeader"), QStringLiteral("lblKantor"), kOfficeHeading);
    r.setCaption(QStringLiteral("pageHeader"), QStringLiteral("lblKPBC"), t.officeName);
    r.setCaption(QStringLiteral("Detil"), QStringLiteral("lblKavrindolo"), s("kdagen") + QStringLiteral(" - ") + nmagen);
    r.setCaption(QStringLiteral("Detil"), QStringLiteral("lblKavrindolo2"), nmagen);
    r.setCaption(QStringLiteral("Detil"), QStringLiteral("lblBendera"),
                 PrintLookups::text(QStringLiteral("Country"), s("flagvoy")) + QStringLiteral(" (") + s("flagvoy") + u')');
    showPerArrival(r, QStringLiteral("Detil"), QStringLiteral("lblVoyage"), kVoyageLine);
    r.setCaption(QStringLiteral("Detil"), QStringLiteral("lblPelasal"), rkspPortText(v("pelasal"), t.trimPorts));
    r.setCaption(QStringLiteral("Detil"), QStringLiteral("lblPelakhir"), rkspPortText(v("pelakhir"), t.trimPorts));
    r.setCaption(QStringLiteral("Detil"), QStringLiteral("lblPelbkr"), rkspPortText(v("pelbkr"), t.trimPorts));
    r.setCaption(QStringLiteral("Detil"), QStringLiteral("lblPelnext"), rkspPortText(v("pelnext"), t.trimPorts));
    r.setCaption(QStringLiteral("Detil"), QStringLiteral("lblQAV"), t.companyName);
    r.setCaption(QStringLiteral("Section3"), QStringLiteral("lblCetakdi"), t.stamp);
    r.setCaption(QStringLiteral("Section3"), QStringLiteral("lblKirim"), sending);
    r.setLandscape(false);
    result.outcome = RkspPrint::Outcome::Show;
    result.report = r;
    return result;
}
}

QList<RkspPrint::ListRow> RkspPrint::printList(const QString& userAgent)
{
    QList<ListRow> rows;
    for (const PrintListStatement::Row& r : PrintListStatement::read(PrintListStatement::Kind::Rksp, userAgent)) {
        const QStringList& c = r.cells;
        // The cells are taken by position in the order of PrintListStatement::Column: c[3] is the
        // arrival date because the RKSP kind is read, and c[7] is the mode the window hides.
        rows << ListRow{r.car, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]};
    }
    return rows;
}

RkspPrint::Result RkspPrint::fromListRow(const ListRow& row, const QDateTime& now)
{
    Texts t;
    // Trimmed because numberLine cuts by position, and a leading blank would shift each group by
    // one; the query further down gets the untrimmed number.
    t.numberLine = PrintTexts::numberLine(row.car.trimmed(), row.noaju);
    t.officeName = PrintLookups::text(QStringLiteral("Cabang"), row.kdkpbc);
    t.stamp = PrintTexts::printStamp(now);
    t.companyName = ReadSetting(1);
    const QVariant mode(row.moda.trimmed());
    // The document by its number as stored (a number stored with a blank
    // is still its own).
    return fill(row.car, t, &mode);
}

RkspPrint::Result RkspPrint::chosen(const QString& noaju, const QString& tgaju, const QString& kdkpbc,
                                    const QString& agent, const QDateTime& now)
{
    const QString office = PrintLookups::text(QStringLiteral("OffCode"), agent);
    const QString noreg = PrintLookups::text(QStringLiteral("Noreg"), agent);
    const QString date = PrintTexts::yyyymmdd(tgaju);
    // The same parts in the same order as PrintTexts::rebuildCar, kept apart here because the
    // number line joins them with dashes.
    const QString car = office + noreg + date + noaju;
    Texts t;
    t.numberLine = office + u'-' + noreg + u'-' + date + u'-' + noaju;
    t.companyName = ReadSetting(1);
    t.officeName = PrintLookups::text(QStringLiteral("Cabang"), kdkpbc);
    t.stamp = PrintTexts::printStamp(now);
    t.trimPorts = true;
    // Only the last 26 characters are looked up: parts of 6, 6, 8 and 6 characters fit exactly,
    // and anything longer loses characters from its front. The null pointer lets the document's
    // own mode decide.
    return fill(PrintTexts::right(car, 26), t, nullptr);
}

QString RkspPrint::emptyListMessage()
{
    return QStringLiteral("Tidak ada dokumen RKSP siap dicetak.");
}

// Suits the road through chosen: once the agent's office code or registration number has changed,
// the rebuilt number no longer matches the stored one and fill returns NotFound.
QString RkspPrint::refusalMessage()
{
    return QStringLiteral("Data ini tidak dapat dicetak.\r\nIdentitas data pengguna telah berubah.");
}
