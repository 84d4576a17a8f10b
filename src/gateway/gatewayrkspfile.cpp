/*
 * Turns one stored RKSP, a header row and its arrival rows, into fixed-column text lines and adds
 * them to a drop file. WriteRkspGatewayFile drives it: it checks that the header exists, has Lines
 * build the text and Encode turn it into bytes, then writes these behind what the file still
 * holds. Within Lines, a Line object grows one record from left to right through chained calls, so
 * the fields must be called in column order. Refusals travel as KavError up to
 * WriteRkspGatewayFile, which turns them into a notice and returns false.
 */
#include "gateway/gatewayrkspfile.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

#include "common/text/datetimehelpers.h"
#include "common/text/flatfields.h"
#include "common/text/vbformat.h"
#include "gateway/dropbox.h"
#include "platform/ansi.h"
#include "platform/database.h"
#include "platform/failuretext.h"
#include "platform/kaverror.h"

namespace GatewayRkspFile {

namespace {

// One line, its fields placed at their positions: a field that would not
// start where the reader takes it is the writer's fault, never shifted.
class Line
{
public:
    // The tag fills the first columns: after the five characters of "<HDR>" the first field can
    // only be one at column 6. The car is kept just to name the document in error messages.
    Line(const char* tag, const QString& car) : m_car(car), m_text(QLatin1String(tag)) {}

    QString label(const char* field) const
    {
        return QStringLiteral("RKSP %1, %2").arg(m_car, QLatin1String(field));
    }
    // A text padded with blanks and cut to its width; as in every
    // fixed-width file, CR and LF each become a blank.
    Line& text(int at, int width, const QVariant& value, const char* field)
    {
        QString t = value.isNull() ? QString() : value.toString();
        // Each break is replaced one for one, so CR LF gives two blanks and the length stays as it
        // was. A break left in would split the record, since Encode ends lines with CR LF.
        t.replace(u'\r', u' ').replace(u'\n', u' ');
        return place(at, PadRight(t, width, label(field)));
    }
    // A stored date as "dd/MM/yyyy"; none as blanks.
    Line& date(int at, const QVariant& value, const char* field)
    {
        if (value.isNull() || value.toString().trimmed().isEmpty())
            return place(at, QString(10, u' '));
        // Also the yyyymmdd an older installation left is the day it names.
        const QDate d = ReadStoredDate(value);
        // A value that is present but names no day stops the document; only a null or blank one
        // may go out as ten blanks.
        if (!d.isValid())
            RefuseFlatField(QStringLiteral("%1 bukan tanggal yang sah: \"%2\".").arg(label(field), value.toString()));
        return place(at, d.toString(QStringLiteral("dd/MM/yyyy")));
    }
    // A time of the arrival row as "HH:mm"; none as blanks.
    Line& time(int at, int width, const QVariant& value, const char* field)
    {
        const QString t = value.isNull() ? QString() : value.toString().trimmed();
        if (t.isEmpty())
            return place(at, QString(width, u' '));
        // The stored text is parsed and written anew, so the field has one form whatever
        // StoredTimeValue accepted. RefuseFlatField must not return here, because v is
        // dereferenced right after.
        const std::optional<QTime> v = StoredTimeValue(t);
        if (!v)
            RefuseFlatField(QStringLiteral("%1 bukan jam yang sah: \"%2\".").arg(label(field), t));
        return place(at, PadRight(v->toString(QStringLiteral("HH:mm")), width, label(field)));
    }
    // A number as its plain decimal text: cut, it would be another number.
    Line& number(int at, int width, const QVariant& value, const char* field)
    {
        // An empty number text counts as valid and becomes a field of blanks, not a zero. Text
        // that does not parse leaves ok false, skips the rounding and is refused below.
        QString n = NumberText(value);
        bool ok = n.isEmpty();
        double v = 0;
        if (!ok)
            v = n.toDouble(&ok);
        // A stored binary fraction may print with more decimals than the
        // field holds: rounded to four, then two places, it is the same
        // measurement.
        for (int places : {4, 2}) {
            // Rounding happens only while the text is too long, and both passes start from v, so
            // no rounding is built on another. With width 10, 1234567.891234 has 14 characters;
            // four places give 1234567.8912, still 12, and two give 1234567.89, which fits.
            if (!ok || n.size() <= width)
                break;
            n = QString::number(v, 'f', places);
            // The test for a point protects whole numbers: 150.0000 shrinks to 150 and stops there
            // instead of losing its last zero. Once the zeros are gone the point itself is
            // chopped.
            while (n.contains(u'.') && (n.endsWith(u'0') || n.endsWith(u'.')))
                n.chop(1);
        }
        // Reached with a number whose whole part alone is too wide, such as 12345678901 in 10
        // characters, which rounding cannot shorten.
        if (!ok || n.size() > width)
            RefuseFlatField(QStringLiteral("%1 tidak dapat ditulis dalam %2 karakter: \"%3\".")
                                .arg(label(field))
                                .arg(width)
                                .arg(n));
        return place(at, PadRight(n, width, label(field)));
    }
    // The rest of the line, as stored, its line breaks marked "<\n>".
    Line& memo(int at, const QVariant& value, const char* field)
    {
        QString t = value.isNull() ? QString() : value.toString();
        // CR LF must be folded first; otherwise the pair would count as two breaks and yield two
        // markers. A lone CR is then treated as a break as well.
        t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        t.replace(u'\n', QLatin1String("<\\n>"));
        // A blank memo adds nothing, so the line ends with the field before it. As a memo is not
        // padded to a width, it has to be the last field of its line.
        if (t.trimmed().isEmpty())
            return *this;
        return place(at, StoredText(t, label(field)));
    }
    QString done() const { return m_text; }

private:
    // All field methods that add text end here. Columns count from 1, so a field at column 32
    // needs exactly 31 characters before it; a wrong width or a skipped field therefore shows at
    // the next field as KavError 5. The count is in QString characters, before Encode makes bytes
    // of them.
    Line& place(int at, const QString& text)
    {
        if (m_text.size() != at - 1)
            throw KavError(5, QStringLiteral("RKSP %1: field pada kolom %2 tidak pada tempatnya.").arg(m_car).arg(at),
                           QStringLiteral("GatewayRkspFile"));
        m_text += text;
        return *this;
    }

    QString m_car;
    QString m_text;
};

}  // namespace

// Gives the header line first, then one line per arrival row in nodatang order; without arrivals
// the header stands alone. A car without a header throws KavError 3021, and one refused field
// abandons the whole document, so no partial list is returned.
QStringList Lines(const QString& car)
{
    QSqlQuery h = Database::exec(QStringLiteral("SELECT * FROM tblHeaderPKK WHERE car = ?"), {car});
    if (!h.next())
        throw KavError(3021, QStringLiteral("RKSP %1 tidak ditemukan.").arg(car), QStringLiteral("WriteRkspGatewayFile"));
    // Reads from the row h stands on. Qt returns an invalid QVariant for an unknown column name,
    // which text() and date() write as blanks, so a misspelt name raises no error here.
    auto v = [&h](const char* column) { return h.value(QLatin1String(column)); };
    using namespace Hdr;
    Line hdr("<HDR>", car);
    // Hdr::car is qualified because the parameter car hides the column constant. The header's
    // times jamdok and jamkirim go through text() and keep their stored form, while the arrival
    // times are parsed by time().
    hdr.text(Hdr::car, 26, v("car"), "nomor dokumen")
        .text(noaju, 6, v("noaju"), "nomor agenda")
        .date(tgaju, v("tgaju"), "tanggal agenda")
        .text(Hdr::kdkpbc, 6, v("kdkpbc"), "kode KPBC")
        .text(nmnahkoda, 30, v("nmnahkoda"), "pemberitahu")
        .text(kddok, 3, v("kddok"), "kode dokumen")
        .date(tgdok, v("tgdok"), "tanggal dokumen")
        .text(jamdok, 10, v("jamdok"), "jam dokumen")
        .text(moda, 1, v("moda"), "moda")
        .text(status, 2, v("status"), "status")
        .text(nmkapal, 30, v("nmkapal"), "nama kapal")
        .text(regkapal, 9, v("regkapal"), "nomor register kapal")
        .number(grtkapal, 10, v("grtkapal"), "GT")
        .number(loakapal, 10, v("loakapal"), "LOA")
        .number(haluan, 10, v("haluan"), "draft depan")
        .number(buritan, 10, v("buritan"), "draft belakang")
        .text(kdagen, 3, v("kdagen"), "kode agen")
        .text(idagen, 20, v("idagen"), "identitas agen")
        .text(nmagen, 40, v("nmagen"), "nama agen")
        .text(almagen, 50, v("almagen"), "alamat agen")
        .text(flagvoy, 2, v("flagvoy"), "bendera")
        .text(pelasal, 5, v("pelasal"), "pelabuhan asal")
        .text(pelmuat, 5, v("pelmuat"), "pelabuhan muat")
        .text(pelakhir, 5, v("pelakhir"), "pelabuhan sebelumnya")
        .text(pelbkr, 5, v("pelbkr"), "pelabuhan bongkar")
        .text(pelnext, 5, v("pelnext"), "pelabuhan berikutnya")
        .text(snrf, 14, v("snrf"), "SNRF")
        .date(tgkirim, v("tgkirim"), "tanggal kirim")
        .text(jamkirim, 10, v("jamkirim"), "jam kirim")
        .text(kade, 5, v("kade"), "kade")
        .memo(description, v("description"), "keterangan");
    QStringList lines{hdr.done()};

    QSqlQuery d = Database::exec(QStringLiteral("SELECT * FROM tblDetilPKK WHERE car = ? ORDER BY nodatang"), {car});
    while (d.next()) {
        auto r = [&d](const char* column) { return d.value(QLatin1String(column)); };
        using namespace Dtl;
        Line dtl("<DTL>", car);
        // Names found in both Hdr and Dtl need their qualifier, as both namespaces are in effect
        // inside the loop. The unnamed text() near the end fills the columns between the
        // ten-character tgdepvoy date and novoydep with blanks; without it place() would refuse
        // novoydep wherever such a gap exists.
        dtl.text(Dtl::car, 26, QVariant(car), "nomor dokumen")
            .text(nodatang, 6, r("nodatang"), "nomor kedatangan")
            .date(tgdatang, r("tgdatang"), "tanggal kedatangan")
            .text(nobc, 6, r("nobc"), "nomor BC 1.0")
            .date(tgbc, r("tgbc"), "tanggal BC 1.0")
            .text(novoy, novoyWidth, r("novoy"), "nomor voyage")
            .date(tgvoy, r("tgvoy"), "tanggal voyage")
            .time(jamvoy, 10, r("jamvoy"), "jam voyage")
            .date(tgtiba, r("tgtiba"), "tanggal tiba")
            .time(jamtiba, 10, r("jamtiba"), "jam tiba")
            .date(tgjalan, r("tgjalan"), "tanggal berangkat")
            .time(jamjalan, 10, r("jamjalan"), "jam berangkat")
            .text(Dtl::kdkpbc, 6, r("kdkpbc"), "kode KPBC")
            .date(tgrespon, r("tgrespon"), "tanggal respon")
            .time(jamrespon, 5, r("jamrespon"), "jam respon")
            .text(carrespon, 26, r("carrespon"), "nomor respon")
            .text(note1, 70, r("note1"), "catatan 1")
            .text(note2, 70, r("note2"), "catatan 2")
            .date(tgdepvoy, r("tgdepvoy"), "tanggal voyage berangkat")
            .text(tgdepvoy + 10, novoydep - tgdepvoy - 10, QVariant(), "")
            .text(novoydep, 7, r("novoydep"), "nomor voyage berangkat");
        lines << dtl.done();
    }
    return lines;
}

// The last line gets its CR LF too, which lets another document be appended directly behind these
// bytes.
QByteArray Encode(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += Ansi::encode(l) + QByteArrayLiteral("\r\n");
    return bytes;
}

// Returns true only once the file has been written; on false a notice has been added. Only
// KavError is caught, so other exceptions reach the caller.
bool WriteRkspGatewayFile(const QString& path, const QString& car, Notices& notices)
{
    try {
        if (!Database::exec(QStringLiteral("SELECT 1 FROM tblHeaderPKK WHERE car = ?"), {car}).next()) {
            notices << Notice::mbox(QStringLiteral("Identitas data pengguna telah berubah.\r\nData ini tidak dapat diproses."),
                                    4, QStringLiteral("Informasi"));
            return false;
        }
        // The new bytes are complete before the drop file is touched, so a refused field leaves an
        // earlier copy as it was.
        const QByteArray bytes = Encode(Lines(car));
        // A copy sent earlier and not yet taken stays ahead of this one.
        QByteArray content;
        if (QFileInfo::exists(path)) {
            QFile old(path);
            // An existing file that cannot be opened must stop the write: taken as empty, it would
            // be replaced and its waiting documents lost.
            if (!old.open(QIODevice::ReadOnly))
                throw KavError(75, QStringLiteral("File %1 tidak dapat dibaca: %2").arg(path, FailureText::ofFile(old)),
                               QStringLiteral("WriteRkspGatewayFile"));
            content = old.readAll();
        }
        // Old and new content are handed over together. If a three-line document is waiting and
        // another of three lines is sent, six lines are written, the older first, even when both
        // have the same car.
        DropBox::WriteWhole(path, content + bytes);
        return true;
    } catch (const KavError& e) {
        notices << FlatFileErrorNotice(e, QStringLiteral("WriteRkspGatewayFile at frmRKSP"));
        return false;
    }
}

}  // namespace GatewayRkspFile
