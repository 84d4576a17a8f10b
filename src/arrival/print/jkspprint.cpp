#include "arrival/print/jkspprint.h"

#include "arrival/lists/listcelltext.h"
#include "arrival/print/printliststatement.h"
#include "arrival/print/printlookups.h"
#include "arrival/print/printtexts.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
QString portText(const QVariant& code)
{
    const QString c = PrintTexts::text(code);
    if (c.trimmed().isEmpty())
        return QString();
    return PrintLookups::text(QStringLiteral("Port"), c) + QStringLiteral(" (") + c + u')';
}

QString dimension(const QVariant& value)
{
    return value.isNull() ? QString() : Format(value, QStringLiteral("#,##0.00"));
}

// Whether the print window's row shows the report: its mode read as a number
// is 1 or 2. A mode that is not a number is an error of the document.
bool showsMode(const QString& mode)
{
    const QString m = mode.trimmed();
    if (!IsNumeric(m))
        throw KavError(13, PrintTexts::modeNotANumber(m), QStringLiteral("JKSP print: mode"));
    const double n = CDbl(m);
    return n == 1.0 || n == 2.0;
}

// Writes the detail lines of the JKSP: the old lines go and the new ones come
// in the caller's transaction, so the table never holds half a print. The
// report's rows are read back before the commit: another copy of the program
// printing on the same database empties and fills the table as soon as this
// one lets it go.
int writeLines(const QString& car, ReportData& printed)
{
    QList<QSqlRecord> arrivals;
    {
        QSqlQuery rows = Database::exec(QStringLiteral("SELECT tgtiba, jamtiba, tgjalan, jamjalan, novoy, tgvoy, "
                                                       "nodatang, tgdatang, nobc, tgbc FROM tblDetilPKK WHERE car = ? "
                                                       "ORDER BY nodatang"),
                                        {car});
        while (rows.next())
            arrivals << rows.record();
    }
    // Every row of the print's scratch table.
    Database::exec(QStringLiteral("DELETE FROM tblPrintJKSP"));
    QSqlQuery insert(Database::main());
    if (!insert.prepare(QStringLiteral("INSERT INTO tblPrintJKSP (nomor, tgtiba, jamtiba, tgjalan, jamjalan, novoy, "
                                       "tgvoy, noref, nobc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        Database::raise(insert.lastError(), QStringLiteral("tblPrintJKSP"));
    int line = 0;
    for (const QSqlRecord& r : arrivals) {
        auto v = [&r](const char* c) { return r.value(QLatin1String(c)); };
        const QString nobc = PrintTexts::text(v("nobc"));
        // Every value as the text it prints: a missing one as empty text.
        auto put = [&insert](const QString& text) { insert.addBindValue(text.isNull() ? QStringLiteral("") : text); };
        ++line;
        put(QString::number(line));
        put(PrintTexts::date(v("tgtiba")));
        put(PrintTexts::time(v("jamtiba")));
        put(PrintTexts::date(v("tgjalan")));
        put(PrintTexts::time(v("jamjalan")));
        put(PrintTexts::text(v("novoy")));
        put(PrintTexts::date(v("tgvoy")));
        put(PrintTexts::text(v("nodatang")) + u'/' + PrintTexts::date(v("tgdatang")));
        put(nobc.trimmed().isEmpty() ? QString() : nobc + u'/' + PrintTexts::date(v("tgbc")));
        if (!insert.exec())
            Database::raise(insert.lastError(), QStringLiteral("tblPrintJKSP"));
    }
    insert.finish();
    printed = ReportData::fromQuery(QStringLiteral("SELECT * FROM tblPrintJKSP ORDER BY rowid"));
    return line;
}
}

QList<JkspPrint::ListRow> JkspPrint::printList(const QString& userAgent)
{
    QList<ListRow> rows;
    for (const PrintListStatement::Row& r : PrintListStatement::read(PrintListStatement::Kind::Jksp, userAgent)) {
        const QStringList& c = r.cells;
        rows << ListRow{r.car, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]};
    }
    return rows;
}

JkspPrint::Result JkspPrint::print(const Request& request, const QDateTime& now)
{
    Result result;
    const QString office = PrintLookups::text(QStringLiteral("OffCode"), request.kdagen);
    const QString noreg = PrintLookups::text(QStringLiteral("Noreg"), request.kdagen);
    const QString date = PrintTexts::yyyymmdd(request.tgaju);
    const QString number = office + u'-' + noreg + u'-' + date + u'-' + request.noaju;
    const QString car = request.entry == Entry::PrintWindow ? request.car : office + noreg + date + request.noaju;

    const QString stamp = PrintTexts::printStamp(now);
    const QString officeName = PrintLookups::text(QStringLiteral("Cabang"), request.kdkpbc);

    // The header and its arrival rows read in one transaction that holds the
    // write lock from its start: another copy of the program renumbering,
    // deleting or changing the JKSP waits, and the print never shows one
    // document's header over another state of its rows.
    Transaction tx;
    // The header, read whole before anything is written.
    QSqlQuery hq = Database::exec(QStringLiteral("SELECT * FROM HdrJKSP WHERE car = ?"), {car});
    if (!hq.next()) {
        result.outcome = Outcome::NotFound;
        return result;
    }
    const QSqlRecord h = hq.record();
    hq.finish();
    auto v = [&h](const char* c) { return h.value(QLatin1String(c)); };
    auto s = [&v](const char* c) { return PrintTexts::text(v(c)); };

    const QString nmagen = s("nmagen");
    const QString agentLine = nmagen + QStringLiteral(" ( NPWP : ") + PrintTexts::npwpText(v("idagen")) + u')';
    const QString sending = PrintTexts::sendingLine(v("status"), v("tgkirim"), v("jamkirim"), v("snrf"));
    const QString flag =
        PrintLookups::text(QStringLiteral("Country"), s("flagvoy")) + QStringLiteral(" (") + s("flagvoy") + u')';

    ReportData printed;
    result.lines = writeLines(car, printed);
    tx.commit();

    const bool show = request.entry == Entry::PrintWindow ? showsMode(request.moda)
                                                          : request.statusWord.trimmed() == QLatin1String("READY");
    if (!show) {
        result.outcome = Outcome::NoReport;
        return result;
    }

    Report r = Report::fromResource(QStringLiteral("rptJKSP"));
    r.setData(printed);
    const QString hdr = QStringLiteral("rptHeader");
    r.setCaption(hdr, QStringLiteral("lblPerush"), agentLine);
    r.setCaption(hdr, QStringLiteral("lblAlamat"), s("almagen"));
    r.setCaption(hdr, QStringLiteral("lblCar"), number);
    r.setCaption(hdr, QStringLiteral("lblKantor"), QStringLiteral("KANTOR PELAYANAN BEA DAN CUKAI"));
    r.setCaption(hdr, QStringLiteral("lblKPBC"), officeName);
    r.setCaption(hdr, QStringLiteral("lblNmkapal"), s("nmkapal"));
    r.setCaption(hdr, QStringLiteral("lblRegkapal"), s("regkapal"));
    r.setCaption(hdr, QStringLiteral("lblBendera"), flag);
    r.setCaption(hdr, QStringLiteral("lblGrtkapal"), dimension(v("grtkapal")));
    r.setCaption(hdr, QStringLiteral("lblLoakapal"), dimension(v("loakapal")));
    r.setCaption(hdr, QStringLiteral("lblHaluan"), dimension(v("haluan")));
    r.setCaption(hdr, QStringLiteral("lblBuritan"), dimension(v("buritan")));
    r.setCaption(hdr, QStringLiteral("lblKavrindolo"), s("kdagen") + QStringLiteral(" - ") + nmagen);
    r.setCaption(hdr, QStringLiteral("lblPelasal"), portText(v("pelasal")));
    r.setCaption(hdr, QStringLiteral("lblPelakhir"), portText(v("pelakhir")));
    r.setCaption(hdr, QStringLiteral("lblPelbkr"), portText(v("pelbkr")));
    r.setCaption(hdr, QStringLiteral("lblPelnext"), portText(v("pelnext")));
    r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblNmnahkoda"), s("nmnahkoda"));
    r.setCaption(QStringLiteral("rptFooter"), QStringLiteral("lblKavrindolo2"), nmagen);
    r.setCaption(QStringLiteral("Section3"), QStringLiteral("lblCetakdi"), stamp);
    r.setCaption(QStringLiteral("Section3"), QStringLiteral("lblKirim"), sending);
    result.outcome = Outcome::Show;
    result.report = r;
    return result;
}

QString JkspPrint::emptyListMessage()
{
    return QStringLiteral("Tidak ada dokumen JKSP siap dicetak.");
}

QString JkspPrint::refusalMessage()
{
    return QStringLiteral("Data ini tidak dapat dicetak.\r\nIdentitas data pengguna telah berubah.");
}
