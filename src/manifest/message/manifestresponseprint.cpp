/*
 * Turns one customs response to a manifest into a filled report. Prepare picks the layout by the
 * response code and then runs the fill steps, which hand what they read to each other through one
 * Current record. The order matters: fillHeaderLabels stores the office and the nihil flag that
 * fillOfficeLabels and bindReport use, and responseRows stores the pos key by which
 * fillResponseDates finds the split results. Response rows come from ResponseDatabase, which may
 * be the gateway's file, while header, totals and reference tables are read through the default
 * connection. Problems are collected as notices in the order of the steps.
 */
#include "manifest/message/manifestresponseprint.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

#include "common/text/typeddate.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "manifest/message/resmaniffile.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
// Section names as the layouts spell them; captions, field bindings and the hiding of the detail
// lines address sections by these texts.
const QString kHeader = QStringLiteral("Header");
const QString kDetail = QStringLiteral("Detil");

// A stored date (ISO, a day-first text, or the yyyymmdd an older
// installation left) written "dd-MM-yyyy"; empty when Null, blank or no date.
QString dateText(const QVariant& v)
{
    const QDate d = ReadStoredDate(v);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// A stored time ("HH:mm", "HH:mm:ss" or four digits "HHmm") written "hh:mm".
QString timeText(const QVariant& v)
{
    const QString t = v.toString().trimmed();
    // "0830" becomes "08:30" and "08:30:15" is cut to "08:30". The colon test keeps a
    // four-character "9:05" from being cut into "9::0".
    if (t.size() == 4 && !t.contains(u':'))
        return t.left(2) + u':' + t.mid(2, 2);
    return t.left(5);
}

// Sets a label when the layout has it.
void put(Report& report, const QString& name, const QString& caption)
{
    // Only the first section holding the control is written. A name no section has is passed over
    // silently, so the fill steps can offer a label to every layout without knowing which one
    // carries it.
    for (const ReportSection& s : report.layout().sections) {
        if (report.hasControl(s.name, name)) {
            report.setCaption(s.name, name, caption);
            return;
        }
    }
}

// First column of the first row found for the key, or empty text when there is none, so an unknown
// country, port or office code leaves its name blank and the print goes on.
QString lookup(const QString& sql, const QString& key)
{
    QSqlQuery q = Database::exec(sql, {key});
    return q.next() ? q.value(0).toString() : QString();
}

// The state of one print. Prepare sets the request, the trimmed code and the date text; the other
// fields are filled by the steps on the way and hold their defaults until then.
struct Current
{
    ManifestResponsePrint::Request request;
    QString code;
    QString dateText;
    // Customs office from the manifest header, not from the response; stays empty when the header
    // row is missing.
    QString kdkpbc;
    // Set from the header; a nihil manifest is printed without group totals.
    bool nihil = false;
    // Group, pos and sub-pos of the first response row read; null texts when no row matched.
    QString kdgrup, nopos, subpos;
};

// The direction is judged by the response code alone, so "48" reads the outward header and "47"
// the inward one.
QString responseHeaderTable(const QString& code)
{
    return ManifestResponsePrint::IsOutward(code) ? QStringLiteral("tblOutManHeader") : QStringLiteral("tblInManHeader");
}

void fillTitleAndFooter(Report* report, const Current& c, const QDateTime& now)
{
    if (!report)
        return;
    report->setCaption(kHeader, QStringLiteral("lblJudul"), ManifestResponsePrint::Title(c.code));
    put(*report, QStringLiteral("lbltextTgldatang"),
        ManifestResponsePrint::IsOutward(c.code) ? QStringLiteral("Tanggal Keberangkatan") : QStringLiteral("Tanggal Kedatangan"));
    // The time is cut by position: "0830" prints as "08:30". An empty time leaves just the colon.
    const QString w = c.request.wkres;
    put(*report, QStringLiteral("lblTgkirimRes"),
        c.dateText + QStringLiteral("  Pukul ") + w.left(2) + u':' + w.mid(2, 2) + u' ');
    put(*report, QStringLiteral("lblcar"), ManifestResponsePrint::SplitCar(c.request.car));
    put(*report, QStringLiteral("lblcetakdi"),
        QStringLiteral("Dicetak di (") + ReadSetting(0) + QStringLiteral(") ") + ReadSetting(1) + QStringLiteral(" // ")
            + ShownDateText(now.date(), QStringLiteral("ddMMMyy")) + QStringLiteral(" // ")
            + now.time().toString(QStringLiteral("HH:mm:ss")));
}

// Returns false when the manifest has no header row. Prepare still runs the remaining steps and
// gives up only at its end, so their notices are told as well.
bool fillHeaderLabels(Report* report, Current& c, Notices& notices)
{
    const QString table = responseHeaderTable(c.code);
    const bool outward = ManifestResponsePrint::IsOutward(c.code);
    // The table and the two movement columns are put into the text because SQL cannot bind names;
    // they come from fixed words here, and the CAR is bound. Columns 10 and 11 are the arrival or
    // the departure, depending on the direction.
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT kdkpbc, nihil, nmangk, novoy, tgvoy, voyflag, namapguna, pelmuat, nobc11, tgbc11, %1, %2 "
                       "FROM %3 WHERE car = ?")
            .arg(outward ? QStringLiteral("tgjalan") : QStringLiteral("tgtiba"),
                 outward ? QStringLiteral("jamjalan") : QStringLiteral("jamtiba"), table),
        {c.request.car});
    if (!q.next()) {
        notices << Notice::msgBox(QStringLiteral("Data Manifes untuk Respon ini tidak ada")
                                      + (outward ? QStringLiteral("tblOutmanHeader") : QStringLiteral("tblInmanHeader")),
                                  MsgBoxFlag::OKOnly, AppTitle());
        return false;
    }
    // Office and nihil flag are stored before the check for a report, as they belong to the shared
    // state and not to the labels.
    c.kdkpbc = q.value(0).toString();
    c.nihil = q.value(1).toInt() != 0;
    if (!report)
        return true;
    const QString when = dateText(q.value(10)) + QStringLiteral("  Pukul ") + timeText(q.value(11));
    // The movement time is shown by the code's first digit, not by IsOutward: codes beginning with
    // "2" give an arrival and with "3" a departure, while "05", "47" and "48" leave lbltgdatang
    // empty.
    const QString arrival = c.code.startsWith(u'2') ? when : QString();
    const QString departure = c.code.startsWith(u'3') ? when : QString();
    const QString flag = q.value(5).toString();
    const QString port = q.value(7).toString();
    put(*report, QStringLiteral("lblNamaSP"), q.value(2).toString() + u' ');
    put(*report, QStringLiteral("lblVoy"), q.value(3).toString() + QStringLiteral(" / ") + dateText(q.value(4)));
    put(*report, QStringLiteral("lblBendera"),
        flag + QStringLiteral(" / ")
            + lookup(QStringLiteral("SELECT nmcountry FROM tblCountry WHERE kdcountry = ?"), flag.trimmed()));
    put(*report, QStringLiteral("lblNmKavrindolo"), q.value(6).toString() + u' ');
    put(*report, QStringLiteral("lblPelasal"),
        port + QStringLiteral(" / ") + lookup(QStringLiteral("SELECT nmport FROM tblPelabuhan WHERE kdport = ?"), port.trimmed()));
    put(*report, QStringLiteral("lblnobc11"), q.value(8).toString() + u' ');
    put(*report, QStringLiteral("lbltgbc11"), dateText(q.value(9)) + u' ');
    put(*report, QStringLiteral("lbltgdatang"), c.code.startsWith(u'3') ? departure : arrival);
    return true;
}

// Gives the rows the report may be bound to and, on the way, notes the pos key for the split
// results. The bound code is already trimmed, so only the stored column needs TRIM; a row stored
// as " 23" is found too.
ReportData responseRows(Current& c, Report* report, Notices& notices)
{
    const QSqlDatabase db = ManifestResponsePrint::ResponseDatabase(GatewayClientFlag(notices));
    ReportData rows = ReportData::fromQuery(db,
        QStringLiteral("SELECT DISTINCT car, kdgrup, kdres, tgres, wkres, nopos, subpos, kdkpbc, nodok, tgdok, keterangan "
                       "FROM tblResponMan WHERE car = ? AND TRIM(kdres) = ? COLLATE NOCASE"),
        {c.request.car, c.code});
    QSqlQuery q = Database::exec(db,
        QStringLiteral("SELECT kdgrup, nopos, subpos, tgres, keterangan FROM tblResponMan WHERE car = ? AND TRIM(kdres) = ? COLLATE NOCASE"),
        {c.request.car, c.code});
    // The first row alone supplies the pos key and the response text, even when several responses
    // share the code.
    if (q.next()) {
        c.kdgrup = q.value(0).toString();
        c.nopos = q.value(1).toString();
        c.subpos = q.value(2).toString();
        const QDate stored = ReadStoredDate(q.value(3));
        // The text is printed only when the stored date and the requested date are both valid and
        // the same day; otherwise lblKeterangan keeps the layout's own caption.
        if (report && stored.isValid() && c.request.tgres.isValid() && stored == c.request.tgres)
            put(*report, QStringLiteral("lblKeterangan"), ManifestResponsePrint::ResponseText(q.value(4).toString()));
    }
    return rows;
}

void fillOfficeLabels(Report* report, const Current& c)
{
    if (!report)
        return;
    const QString sql = QStringLiteral("SELECT urkdkpbc FROM tblKPBC WHERE kdkpbc = ?");
    const QString office = lookup(sql, c.kdkpbc);
    // The regional office is looked up under the office code's first two characters followed by
    // four zeros: "040300" gives "040000".
    const QString region = lookup(sql, c.kdkpbc.left(2) + QStringLiteral("0000"));
    put(*report, QStringLiteral("lblKanwil"), QStringLiteral("KANTOR WILAYAH ") + region);
    put(*report, QStringLiteral("lblKpbc"), QStringLiteral("KANTOR PELAYANAN ") + office);
    put(*report, QStringLiteral("lblurkdkpbc"), c.kdkpbc + QStringLiteral("/KPBC ") + office);
}

void fillResponseDates(Report* report, const Current& c, Notices& notices)
{
    if (!report)
        return;
    const QString sending = c.dateText + QStringLiteral("  Pukul ") + c.request.wkres.left(2) + u':' + c.request.wkres.mid(2, 2);
    if (ResManifFile::CodeIsOneOf(c.code, {"22", "32", "24", "26", "23", "25"}))
        put(*report, QStringLiteral("lblTglPengiriman"), sending);
    // A null QString is bound as SQL NULL, and a comparison with NULL matches no row. A null pos
    // or sub-pos is therefore bound as empty text, which meets the ifnull on the column's side.
    if (c.code == QLatin1String("23")) {
        // The split results lie beside the response they belong to (the gateway's at a client).
        // The pos and sub-pos without the blanks around them, a Null as empty
        // text: a response row and its split results stored by another
        // reader or installation are of one pos all the same.
        QSqlQuery q = Database::exec(ManifestResponsePrint::ResponseDatabase(GatewayClientFlag(notices)),
                                     QStringLiteral("SELECT pecahan FROM tblResponManDetil WHERE car = ? AND kdgrup = ? "
                                                    "AND trim(ifnull(nopos, '')) = trim(?) COLLATE NOCASE "
                                                    "AND trim(ifnull(subpos, '')) = trim(?) COLLATE NOCASE "
                                                    "ORDER BY rowid"),
                                     {c.request.car, c.kdgrup, c.nopos.isNull() ? QStringLiteral("") : c.nopos,
                                      c.subpos.isNull() ? QStringLiteral("") : c.subpos});
        QStringList values;
        while (q.next())
            values << q.value(0).toString();
        put(*report, QStringLiteral("lblhasilpecah"), ManifestResponsePrint::SplitResultList(values) + u' ');
    }
    // Reads the same header row as fillHeaderLabels, so a missing manifest adds this notice after
    // the one given there.
    if (c.code == QLatin1String("21") || c.code == QLatin1String("31")) {
        QSqlQuery q = Database::exec(
            QStringLiteral("SELECT nobc10, tgbc10 FROM %1 WHERE car = ?").arg(responseHeaderTable(c.code)),
            {c.request.car});
        if (!q.next()) {
            notices << Notice::msgBox(QStringLiteral("Data RKSP/JKSP tidak ditemukan"), MsgBoxFlag::OKOnly, MsgTitle());
        } else {
            put(*report, QStringLiteral("lblnobc10"), q.value(0).toString() + u' ');
            put(*report, QStringLiteral("lbltgbc10"), dateText(q.value(1)) + u' ');
        }
    }
    // "21" and "31" share one layout. Its captions stand as they are for "21"; for "31" the group
    // captions are replaced and the two labels below are emptied.
    if (c.code == QLatin1String("31")) {
        put(*report, QStringLiteral("LblGrup_01"), QStringLiteral("03. Barang Ekspor yang akan diangkut terus"));
        put(*report, QStringLiteral("LblGrup_02"), QStringLiteral("05. Barang Ekspor yang dimuat di Kantor Pabean setempat"));
        put(*report, QStringLiteral("LblGrup_03"), QStringLiteral("07. Barang Import yang akan diangkut lanjut"));
        put(*report, QStringLiteral("LblGrup_04"), QStringLiteral("08. Barang Import yang akan diangkut terus"));
        put(*report, QStringLiteral("LblGrup_05"),
            QStringLiteral("09. Barang asal Daerah Pabean yang diangkut dari satu  Kawasan ")
                + QStringLiteral("Pabean ke Kawasan Pabean lainnya melalui luar Daerah Pabean"));
        put(*report, QStringLiteral("Label30"), QString());
        put(*report, QStringLiteral("Lbl_Container"), QString());
    }
}

// One row per group of the manifest. Containers are counted in a subquery because a join would
// repeat the pos rows and inflate the sums: 3 pos joined with 2 containers would count 6. DISTINCT
// counts a container listed under several pos once, and NULLIF turns a count of 0 into Null.
ReportData groupTotals(const Current& c)
{
    const bool outward = ManifestResponsePrint::IsOutward(c.code);
    const QString detail = outward ? QStringLiteral("tblOutManDetil") : QStringLiteral("tblInManDetil");
    const QString containers = outward ? QStringLiteral("tblOutManContainer") : QStringLiteral("tblInManContainer");
    return ReportData::fromQuery(
        QStringLiteral("SELECT d.car AS car, d.kdgrup AS kdgrup, COUNT(d.nopos) AS posgrup, "
                       "(SELECT NULLIF(COUNT(DISTINCT k.nocont), 0) FROM %2 k WHERE k.car = d.car AND k.kdgrup = d.kdgrup) "
                       "AS banyak, SUM(d.bruto) AS brutogrup, SUM(d.volume) AS volgrup, SUM(d.jmlkemas) AS kemasgrup "
                       "FROM %1 d WHERE d.car = ? GROUP BY d.car, d.kdgrup ORDER BY d.kdgrup")
            .arg(detail, containers),
        {c.request.car});
}

void bindReport(Report* report, const Current& c, const ReportData& responses)
{
    if (!report)
        return;
    // Group totals replace the response rows for these codes unless the manifest is nihil. Codes
    // such as "05" and "48" are bound to the response rows with the detail section left visible.
    const bool totals = ResManifFile::CodeIsOneOf(c.code, {"21", "31", "33", "47"}) && !c.nihil;
    if (totals) {
        report->setData(groupTotals(c));
        return;
    }
    report->setData(responses);
    if (c.code == QLatin1String("21") || c.code == QLatin1String("31")) {
        // Reached only for a nihil manifest. The response rows have no total columns such as
        // posgrup, so the fields are pointed at car, a column these rows do have, and the section
        // is hidden.
        for (const char* f : {"txtposgrup", "Text5", "Text4", "Text3", "Text2", "Text1"})
            report->setField(kDetail, QLatin1String(f), QStringLiteral("car"));
        report->setSectionVisible(kDetail, false);
    } else if (c.code == QLatin1String("33") || c.code == QLatin1String("47")) {
        report->setSectionVisible(kDetail, false);
    }
}
}  // namespace

// An empty name is the sign for Prepare to build no report. A new code needs an entry here and in
// Title, and must fit the direction rule of IsOutward.
QString ManifestResponsePrint::LayoutName(const QString& code)
{
    const QString c = code.trimmed();
    if (ResManifFile::CodeIsOneOf(c, {"21", "31"}))
        return QStringLiteral("RptResMan21_31");
    if (ResManifFile::CodeIsOneOf(c, {"22", "32"}))
        return QStringLiteral("RptResMan22_32");
    if (ResManifFile::CodeIsOneOf(c, {"23", "25"}))
        return QStringLiteral("RptResMan23_25");
    if (ResManifFile::CodeIsOneOf(c, {"24", "26"}))
        return QStringLiteral("RptResMan24_26");
    if (ResManifFile::CodeIsOneOf(c, {"33", "05", "47", "48"}))
        return QStringLiteral("RptResMan33");
    return QString();
}

// Codes that share a layout can differ in title: "33", "05" and "48" all print on RptResMan33 and
// are told apart by this text.
QString ManifestResponsePrint::Title(const QString& code)
{
    const QString c = code.trimmed();
    if (c == QLatin1String("21"))
        return QStringLiteral("PEMBERIAN NOMOR DAN TANGGAL BC 1.1 (INWARD MANIFES)");
    if (c == QLatin1String("31"))
        return QStringLiteral("PEMBERIAN NOMOR DAN TANGGAL BC 1.1 (OUTWARD MANIFES)");
    if (c == QLatin1String("22"))
        return QStringLiteral("PENERIMAAN PEMBERITAHUAN PERUBAHAN INWARD MANIFES");
    if (c == QLatin1String("32"))
        return QStringLiteral("PENERIMAAN PEMBERITAHUAN PERUBAHAN OUTWARD MANIFES");
    if (ResManifFile::CodeIsOneOf(c, {"23", "25"}))
        return QStringLiteral("PERSETUJUAN PEMECAHAN POS INWARD MANIFES");
    if (ResManifFile::CodeIsOneOf(c, {"24", "26"}))
        return QStringLiteral("PENOLAKAN PEMECAHAN POS INWARD MANIFES");
    if (c == QLatin1String("33"))
        return QStringLiteral("PEMBERIAN NOMOR DAN TANGGAL BCP BC 1.1 (OUTWARD MANIFEST)");
    if (ResManifFile::CodeIsOneOf(c, {"05", "47"}))
        return QStringLiteral("PENOLAKAN DOKUMEN MANIFEST INWARD");
    if (c == QLatin1String("48"))
        return QStringLiteral("PENOLAKAN DOKUMEN MANIFEST OUTWARD");
    return QString();
}

bool ManifestResponsePrint::IsOutward(const QString& code)
{
    const QString c = code.trimmed();
    return c.startsWith(u'3') || c.endsWith(u'8');
}

// Counted from the line's end: two characters of code, one between, 26 of CAR and six more make
// the 35. Text of varying length before them does no harm, but the tail must keep its widths.
ManifestResponsePrint::Request ManifestResponsePrint::FromListedLine(const QString& line)
{
    Request r;
    r.kdres = line.right(35).left(2);
    r.car = line.right(32).left(26);
    const int comma = int(line.indexOf(u','));
    // Five characters after the comma, "08:30", become "0830". Without a comma the time stays
    // empty.
    if (comma >= 0)
        r.wkres = line.mid(comma + 1, 5).remove(u':');
    const QString d = r.car.mid(12, 8);
    // form: the document number's yyyyMMdd
    r.tgres = QDate::fromString(d, QStringLiteral("yyyyMMdd"));
    return r;
}

ManifestResponsePrint::Request ManifestResponsePrint::FromRow(const QString& kdres, const QString& car,
                                                             const QString& wkres)
{
    Request r;
    r.kdres = kdres.trimmed().left(2);
    r.car = car;
    // The hour is padded to two places so that the minutes always begin at the third character,
    // where the fill steps cut them; an empty time becomes two blanks.
    r.wkres = wkres.left(2).leftJustified(2, u' ') + wkres.mid(2, 2);
    // form: the document number's yyyyMMdd
    r.tgres = QDate::fromString(car.mid(12, 8), QStringLiteral("yyyyMMdd"));
    return r;
}

// Each row overwrites the one before, so the last row the query returns is kept. The date here is
// the response's own stored date, whereas FromListedLine and FromRow take it from the CAR.
std::optional<ManifestResponsePrint::Request> ManifestResponsePrint::FromManifest(const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT kdres, wkres, tgres FROM tblResponMan WHERE car = ?"), {car});
    std::optional<Request> r;
    while (q.next()) {
        Request each;
        each.car = car;
        each.kdres = q.value(0).toString();
        each.wkres = q.value(1).toString();
        each.tgres = ReadStoredDate(q.value(2));
        r = each;
    }
    return r;
}

std::optional<Report> ManifestResponsePrint::Prepare(const Request& request, Notices& notices, const QDateTime& now)
{
    Current c;
    c.request = request;
    c.code = request.kdres.trimmed();
    c.dateText = request.tgres.isValid() ? request.tgres.toString(QStringLiteral("dd-MM-yyyy")) : QString();
    const QString layout = LayoutName(c.code);
    std::optional<Report> report;
    if (!layout.isEmpty())
        report = Report::fromResource(layout);
    // Null for a code without a layout. The steps accept that and skip their labels, but the
    // header and response queries still run, so a missing manifest is reported in this case too.
    Report* r = report ? &*report : nullptr;

    fillTitleAndFooter(r, c, now);
    const bool found = fillHeaderLabels(r, c, notices);
    const ReportData responses = responseRows(c, r, notices);
    fillOfficeLabels(r, c);
    fillResponseDates(r, c, notices);
    bindReport(r, c, responses);
    // Tested after all steps, so this closing message comes last in the notices. A code without a
    // layout, by contrast, returns an empty result with no notice of its own.
    if (!found) {
        notices << Notice::msgBox(QStringLiteral("Data tidak lengkap. Respon tidak bisa dicetak"), MsgBoxFlag::OKOnly,
                                  MsgTitle());
        return std::nullopt;
    }
    if (r) {
        r->setLandscape(false);
        r->layout().maximized = true;
    }
    return report;
}

QSqlDatabase ManifestResponsePrint::ResponseDatabase(bool gatewayClient)
{
    if (!gatewayClient)
        return Database::main();
    const QString name = QStringLiteral("cnGatewayRespon");
    // The folder and file name are joined as they are, so GatewayFolder must end with a separator.
    const QString file = GatewayFolder() + QStringLiteral("zov.mdb");
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        // The open connection is used again only while it points at the same file; a changed
        // gateway folder leads to a new one.
        if (db.databaseName() == file && db.isOpen())
            return db;
        db.close();
        // Qt requires that no QSqlDatabase handle to a connection is left when it is removed, so
        // the local copy is cleared first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    return Database::openFile(file, name);
}

QString ManifestResponsePrint::SplitCar(const QString& car)
{
    // "04030012345620240503000123" becomes "040300-123456-20240503-000123". A shorter CAR still
    // gets its three dashes, with the missing parts empty.
    return car.left(6) + u'-' + car.mid(6, 6) + u'-' + car.mid(12, 8) + u'-' + car.mid(20, 6);
}

QString ManifestResponsePrint::SplitResultList(const QStringList& values)
{
    QString out;
    // Six values A to F give "A, B, C, D, E", a line break, then "F, ": the last value keeps its
    // separator too.
    for (int i = 0; i < values.size(); ++i)
        out += values[i] + ((i + 1) % 5 == 0 ? QStringLiteral("\n") : QStringLiteral(", "));
    return out;
}

QString ManifestResponsePrint::ResponseText(const QString& keterangan)
{
    const QStringList parts = keterangan.split(u'#');
    QString out;
    // "a##b" gives "==a==b". Empty parts print nothing but still count toward the limit of 100.
    for (int i = 0; i < parts.size() && i < 100; ++i)
        if (!parts[i].isEmpty())
            out += QStringLiteral("==") + parts[i];
    return out;
}
