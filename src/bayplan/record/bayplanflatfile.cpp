/*
 * Turns one stored bay plan into the fixed-width text of BAPLIE.FLT and puts it on disk. Build
 * reads the header row, refuses doubled cells, then adds one line per cargo row; Write passes that
 * text to WriteText, while Problem runs Build only to learn whether a field is refused. Stored
 * dates and numbers go through the Format and Picture helpers first, because a value of the wrong
 * length would move the fields behind it. A refusal is thrown out of Build, so no partial text
 * reaches WriteText.
 */
#include "platform/safefilewrite.h"
#include "bayplan/record/bayplanflatfile.h"

#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

#include "bayplan/record/bayplantransfer.h"
#include "common/text/datetimehelpers.h"
#include "common/text/flatfields.h"
#include "common/text/vbformat.h"
#include "common/data/lookups.h"
#include "platform/ansi.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
// The column name is spliced into the SQL because a name cannot be bound, so callers pass a
// literal of their own; the code is bound. An unknown code gives a null text, which Build pads to
// blanks.
QString partnerColumn(const char* column, const QString& code)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT %1 FROM tblPartner WHERE kdkpbc = ?").arg(QLatin1String(column)), {code});
    return q.next() ? FieldText(q.value(0)) : QString();
}

// Puts the document's name before the field's, so a refusal reads "Bayplan, berat barang ...".
QString field(const QString& name)
{
    return QStringLiteral("Bayplan, ") + name;
}
}  // namespace

QString BayplanFlatFile::GetEdiNumber(const QString& code)
{
    return partnerColumn("edinumber", code);
}

QString BayplanFlatFile::GetPartnerName(const QString& code)
{
    return partnerColumn("nmlokal", code);
}

// The entry window stores "dd-mm-yyyy" and "HH:mm", which are cut as they
// stand. A date or time another installation or an older database left in
// another form ("6-3-2026", "2026-03-06", "8:30", "0830") is read as the day
// and time it names, so the message does not carry "8:" for an hour; text
// that names none is cut as it stands.
namespace {
// The two formatters cut by position and need two-digit day and month: "6-3-2026" becomes
// "06-03-2026" here. Text that cannot be read comes back unchanged, and Build's padding then holds
// it to its width.
QString storedDate(const QString& date)
{
    const QDate d = ReadStoredDate(date);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : date;
}

// Does for the hour what storedDate does for the day: "0830" becomes "08:30", so the cuts at both
// ends find hour and minute.
QString storedTime(const QString& time)
{
    const std::optional<QTime> t = StoredTimeValue(time);
    return t ? t->toString(QStringLiteral("HH:mm")) : time;
}
}  // namespace

QString BayplanFlatFile::FormatBayplanDate(const QString& stored)
{
    const QString date = storedDate(stored);
    // "06-03-2026" is cut into "2026", "03" and "06" and gives "20260306". An empty date gives an
    // empty text.
    return date.right(4) + date.mid(3, 2) + date.left(2);
}

QString BayplanFlatFile::FormatBayplanDateTime(const QString& storedDay, const QString& storedHour)
{
    const QString date = storedDate(storedDay), time = storedTime(storedHour);
    // "06-03-2026" with "08:30" gives "26", "03", "06", "08", "30", thus "2603060830". Only the
    // last two digits of the year go out, unlike in FormatBayplanDate.
    return date.right(2) + date.mid(3, 2) + date.left(2) + time.left(2) + time.right(2);
}

QString BayplanFlatFile::Picture(const QVariant& value, int width, const QString& name)
{
    double v = 0;
    // Null and blank text skip the conversion and keep the 0, so an unfilled measure goes out as
    // zeros instead of being refused.
    if (!value.isNull() && !value.toString().trimmed().isEmpty()) {
        bool ok = false;
        v = value.toDouble(&ok);
        // A text such as "inf" or "nan" can convert without an error, hence the separate test for
        // a finite value.
        if (!ok || !std::isfinite(v))
            RefuseFlatField(QStringLiteral("%1 bukan angka: %2").arg(field(name), value.toString()));
    }
    // Rounding comes before both checks, so they judge the number that would be written: -0.4
    // becomes zero and passes, while 999.5 in a picture of 3 becomes 1000 and is refused.
    const double r = std::round(v);
    if (r < 0)
        RefuseFlatField(QStringLiteral("%1 tidak boleh negatif: %2").arg(field(name)).arg(r));
    const QString digits = QString::number(qulonglong(r));
    if (digits.size() > width)
        RefuseFlatField(QStringLiteral("%1 terlalu besar: %2 (maksimal %3 digit).").arg(field(name), digits).arg(width));
    // Fills from the left: 13 in a picture of 3 gives "013".
    return QString(width - digits.size(), u'0') + digits;
}

void BayplanFlatFile::RefuseCellTwice(const QString& noaju, const QString& tgaju)
{
    // Groups by the trimmed cell without regard to ASCII case, so "01a" and " 01A " fall into one
    // group of two. Only the first such cell is fetched; with several doubled cells the next is
    // named after this one is mended.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT trim(lokasi_sel) FROM tblDetilBayplanBkr WHERE noaju = ? AND tgaju = ? "
                                                "GROUP BY trim(lokasi_sel) COLLATE NOCASE HAVING count(*) > 1 "
                                                "ORDER BY 1 LIMIT 1"),
                                 {noaju, tgaju});
    if (q.next())
        RefuseFlatField(QStringLiteral("lokasi sel %1 bayplan %2 / %3 tercatat dua kali. Hapus salah satu detilnya di "
                                       "layar Bayplan.")
                            .arg(FieldText(q.value(0)), noaju, tgaju));
}

QString BayplanFlatFile::Build(const QString& noaju, const QString& tgaju)
{
    QSqlQuery h = Database::exec(QStringLiteral("SELECT * FROM tblHeaderBayplanBkr WHERE noaju = ? AND tgaju = ?"), {noaju, tgaju});
    // The null text is the sign for a missing header that Write tests for; a bay plan with a
    // header but no cargo still gives its two opening lines.
    if (!h.next())
        return QString();
    // Checked before any record is built, so a doubled cell is reported ahead of a field that does
    // not fit.
    RefuseCellTwice(noaju, tgaju);
    // Reads from the row the header query stands on, so that query must stay on it until the
    // header record is complete.
    auto t = [&h](const char* c) { return FieldText(h.value(QString::fromLatin1(c))); };
    // A text padded and cut to its width; its characters checked, naming it.
    auto pad = [](const QString& value, int width, const char* name) {
        return PadRight(value, width, field(QLatin1String(name)));
    };
    const QString crlf = QStringLiteral("\r\n");
    // The terminal code is used three times: to look up the EDI number and the name, and as a
    // field itself.
    const QString kdto = t("kdto");

    QString out = QStringLiteral("ENV00101") + pad(GetEdiNumber(kdto), 20, "EDI number") + QStringLiteral("BAPLIE    2") + crlf;
    // Dates are cut from their stored text and kept to their width, so a
    // date not in its stored form cannot shift the fields after it.
    out += QStringLiteral("BPCONTNR") + pad(t("noaju"), 10, "nomor aju") + QStringLiteral("9 ") +
           pad(FormatBayplanDate(t("tgaju")), 8, "tanggal aju") + pad(t("nobc10"), 6, "nomor BC 1.0") +
           pad(FormatBayplanDate(t("tgbc10")), 8, "tanggal BC 1.0") + pad(kdto, 5, "kode terminal") +
           pad(GetPartnerName(kdto), 25, "nama terminal") + pad(t("novoy"), 7, "nomor voyage") +
           pad(t("regkapal"), 4, "register kapal") + pad(t("nmkapal"), 15, "nama kapal") +
           pad(t("bendera"), 2, "bendera") + pad(t("kdagen"), 3, "kode agen") + pad(t("nmagen"), 25, "nama agen") +
           pad(t("pelasal"), 5, "pelabuhan asal") + pad(t("pelnext"), 5, "pelabuhan berikutnya") +
           pad(FormatBayplanDateTime(t("tgtiba"), t("jamtiba")), 10, "waktu tiba") +
           pad(FormatBayplanDateTime(t("tgjalan"), t("jamjalan")), 10, "waktu berangkat") + crlf;

    // Goods of one name stay together, and within them the cells follow in text order; the records
    // go out in this order.
    QSqlQuery d = Database::exec(QStringLiteral("SELECT * FROM tblDetilBayplanBkr WHERE noaju = ? AND tgaju = ? "
                                     "ORDER BY nmbarang, lokasi_sel"),
                      {noaju, tgaju});
    while (d.next()) {
        auto s = [&d](const char* c) { return FieldText(d.value(QString::fromLatin1(c))); };
        auto v = [&d](const char* c) { return d.value(QString::fromLatin1(c)); };
        const QString cell = s("lokasi_sel");
        // A row is its own first cell when it names itself, in the letters
        // of any installation (cells are compared without regard to case
        // everywhere else), or names none: an older database stored first
        // cells without it, and a further cell is never stored without its
        // first cell. Its goods, ports, owner and dangerous-goods code go
        // out; "ET" then names the row's own cell.
        const QString storedParent = s("parent_sel");
        const bool main = storedParent.isEmpty() || cell.compare(storedParent, Qt::CaseInsensitive) == 0;
        const QString parent = storedParent.isEmpty() ? cell : storedParent;
        const QString kind = s("jnbarang");
        const bool container = kind == u"4", inContainer = kind == u"5";
        // Added to each field name of the row, so that a refusal also tells which cell to correct.
        const QString where = QStringLiteral(" sel ") + cell;
        auto cellPad = [&](const QString& value, int width, const char* name) {
            return PadRight(value, width, field(QLatin1String(name) + where));
        };

        // The two weight fields of eight digits go out for first and further cells alike. Kind "5"
        // sends cargo weight, then container weight; kind "4" sends the container weight and
        // zeros; other kinds send the cargo weight and zeros.
        QString first, second;
        if (inContainer) {
            first = Picture(v("brbarang"), 8, QStringLiteral("berat barang") + where);
            second = Picture(v("brcont"), 8, QStringLiteral("berat container") + where);
        } else if (container) {
            first = Picture(v("brcont"), 8, QStringLiteral("berat container") + where);
            second = QStringLiteral("00000000");
        } else {
            first = Picture(v("brbarang"), 8, QStringLiteral("berat barang") + where);
            second = QStringLiteral("00000000");
        }
        QString rec = QStringLiteral("BAPLIE01") + cellPad(cell, 7, "sel");
        // Both branches must add the same number of characters, or the fields after them shift.
        if (main) {
            rec += cellPad(s("nmbarang"), 45, "nama barang") + cellPad(s("overremark"), 15, "keterangan lebih") + first + second +
                   Picture(v("pjbarang"), 3, QStringLiteral("panjang") + where) +
                   Picture(v("lbbarang"), 3, QStringLiteral("lebar") + where) +
                   Picture(v("tgbarang"), 3, QStringLiteral("tinggi") + where) +
                   Picture(v("overlength"), 3, QStringLiteral("kelebihan panjang") + where) +
                   Picture(v("overwidth"), 3, QStringLiteral("kelebihan lebar") + where) +
                   Picture(v("overheight"), 3, QStringLiteral("kelebihan tinggi") + where) +
                   cellPad(s("temperatur"), 5, "temperatur") + cellPad(s("pelmuat"), 5, "pelabuhan muat") + cellPad(s("pelbkr"), 5, "pelabuhan bongkar") +
                   cellPad(s("pelkirim"), 5, "pelabuhan kirim");
        } else {
            // The blanks match the fields left out: 45 + 15 = 60 before the weights, and six
            // measures of 3 plus four texts of 5 = 38 after them. Change a width above and these
            // counts must follow.
            rec += QString(60, u' ') + first + second + QString(38, u' ');
        }
        rec += container ? QStringLiteral("BM") : QStringLiteral("ET");
        // A container row carries "1" in place of a parent cell; the other kinds name the first
        // cell, which for a first cell is itself.
        rec += cellPad(container ? QStringLiteral("1") : parent, 7, "sel induk");
        const QString nocont = s("nocont");
        // Cargo without a container number sends "BB" there, so the field is not left blank.
        rec += cellPad(nocont.isEmpty() ? QStringLiteral("BB") : nocont, 14, "nomor kontainer");
        rec += cellPad(s("kdiso"), 4, "kode ISO");
        const QString mode = s("mode");
        // Compared exactly as stored; any text other than "FULL" and "EMPTY" gives two blanks.
        rec += mode == u"FULL" ? QStringLiteral("5 ") : mode == u"EMPTY" ? QStringLiteral("4 ") : QStringLiteral("  ");
        // A further row of kind "5" has its own container and so sends its own owner. Other
        // further rows send 28 blanks, the 3 + 25 of the two fields.
        if (main || inContainer)
            rec += cellPad(s("kdagenbrg"), 3, "kode agen barang") + cellPad(s("nmagenbrg"), 25, "nama agen barang");
        else
            rec += QString(28, u' ');
        rec += main ? cellPad(s("kdimdg"), 4, "kode IMDG") : QString(4, u' ');
        // With either branch taken, the record is 190 characters long before its line end.
        out += rec + crlf;
    }
    return out;
}

QString BayplanFlatFile::Problem(const QString& noaju, const QString& tgaju)
{
    // The built text is dropped; only a refusal matters. Build runs first, so when it refuses, the
    // transfer lines are not tried and its field is the one named.
    return FlatBuildProblem([&] {
        Build(noaju, tgaju);
        BayplanTransfer::DocumentLines(noaju, tgaju);
    });
}

bool BayplanFlatFile::Write(const QString& folder, const QString& noaju, const QString& tgaju)
{
    // The text is complete before the file is touched, so a refused field leaves an earlier
    // BAPLIE.FLT as it was.
    const QString text = Build(noaju, tgaju);
    if (text.isNull())
        return false;
    WriteText(folder, text);
    return true;
}

void BayplanFlatFile::WriteText(const QString& folder, const QString& text)
{
    // The folder is joined to the name as it stands and must therefore end with its separator.
    SafeFileWrite f(folder + QStringLiteral("BAPLIE.FLT"));
    // A file that could not be opened is reported with its reason; a failure after opening goes
    // through diskFull instead.
    if (!f.writeWhole(Ansi::encode(text)))
        throw f.openFailed() ? KavError(75, QStringLiteral("BAPLIE.FLT tidak dapat ditulis: ") + f.reason(),
                                        QStringLiteral("Gen_Bayplan"))
                             : f.diskFull(QStringLiteral("Gen_Bayplan"));
}
