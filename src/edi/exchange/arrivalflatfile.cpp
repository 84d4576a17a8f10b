/*
 * Writes arrival documents as fixed-width records and reads them back from the diskette layout.
 * Lines puts a document together from the record builders, Encode turns the lines into bytes and
 * WriteFile stores them. Problems gathers text and number faults into one list, whereas the
 * builders stop at a value they refuse. Read splits the bytes into lines, opens a document at an
 * envelope and lets readRecord fill it, keeping a malformed line as that document's error. The
 * reader's column numbers rest on the writer's field widths, so a changed width has to be carried
 * into both.
 */
#include "edi/exchange/arrivalflatfile.h"

#include "common/text/datetimehelpers.h"
#include "common/text/flatfields.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/ansi.h"
#include "platform/kaverror.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTime>

using Variant = ArrivalFlatFile::Variant;

namespace {
// The agent's identity field of the HREP0301 record: the kind digit and the
// number.
constexpr int kIdentityWidth = 16;

// Marked as not returning so that flatTime can end in a call to it without a return value.
[[noreturn]] void refuse(const QString& text)
{
    RefuseFlatField(text);
}

QString fieldLabel(const ArrivalDocument& doc, const QString& field)
{
    return doc.label() + QStringLiteral(", ") + field;
}

// A line break inside a field would split the record in two for a reader. One blank replaces one
// character, so CR LF becomes two blanks and the text keeps its length.
QString oneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// The stored text (not trimmed) cut to at most width characters, not padded.
QString fitted(const QString& value, int width, const ArrivalDocument& doc, const QString& field)
{
    return CutText(oneLine(value), width, fieldLabel(doc, field));
}

// A text field: the stored text (not trimmed) padded with blanks and cut to
// its width.
QString pad(const QString& value, int width, const ArrivalDocument& doc, const QString& field)
{
    return PadRight(oneLine(value), width, fieldLabel(doc, field));
}

// A field written as stored, neither padded nor cut.
QString stored(const QString& value, const ArrivalDocument& doc, const QString& field)
{
    return StoredText(oneLine(value), fieldLabel(doc, field));
}

bool blank(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// A missing date still takes its eight columns as blanks, so the fields behind it stay in place. A
// filled value that cannot be read as a date is refused rather than written blank.
QString flatDate(const QVariant& value, const ArrivalDocument& doc, const QString& field)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().isValid() ? value.toDate().toString(QStringLiteral("yyyyMMdd")) : QString(8, u' ');
    if (blank(value))
        return QString(8, u' ');
    // Text and date-time values take this way; of a date-time only the date is written.
    const std::optional<QDateTime> d = ToDateValue(value);
    if (!d || !d->date().isValid())
        refuse(QStringLiteral("%1 bukan tanggal yang sah: \"%2\".").arg(fieldLabel(doc, field), value.toString()));
    return d->date().toString(QStringLiteral("yyyyMMdd"));
}

QString flatTime(const QVariant& value, const ArrivalDocument& doc, const QString& field)
{
    if (value.typeId() == QMetaType::QTime || value.typeId() == QMetaType::QDateTime)
        return value.toTime().toString(QStringLiteral("HHmm"));
    if (blank(value))
        return QString(4, u' ');
    const QString s = value.toString().trimmed();
    // The forms are tried in order until one fits the whole text: "8:05" fails the form with
    // seconds, fits "H:mm" and is written as "0805", while "0805" fits only the last form.
    for (const char* form : {"H:mm:ss", "H:mm", "HHmm"}) {
        const QTime t = QTime::fromString(s, QString::fromLatin1(form));
        if (t.isValid())
            return t.toString(QStringLiteral("HHmm"));
    }
    refuse(QStringLiteral("%1 bukan jam yang sah: \"%2\".").arg(fieldLabel(doc, field), s));
}

// Six (or two) integer digits and two decimals, without the point; a Null
// number is zero.
QString flatNumber(const QVariant& value, int integerDigits, const ArrivalDocument& doc, const QString& field)
{
    return FlatDecimal(NumberText(value), integerDigits, 2, fieldLabel(doc, field));
}

bool isRksp(Variant v)
{
    return v == Variant::RkspMessage;
}

// A port code of an HREP0601 line: in the RKSP message an empty code is "-".
QString portCode(Variant variant, const QString& code)
{
    if (isRksp(variant) && code.trimmed().isEmpty())
        return QStringLiteral("-");
    return code;
}

// --- reading ---------------------------------------------------------------

// The columns from and to (counted from 1) of a line, as a view: the reader
// copies only what it keeps.
QStringView col(QStringView line, int from, int to)
{
    // Both ends are included: columns 9 to 11 are mid(8, 3). Columns past the end of the line give
    // a shorter or empty view, so needLength has to come first where a field must be there. The
    // view is good only while the decoded text lives.
    return line.mid(from - 1, to - from + 1);
}

// Line numbers are counted from 1, and the message names the file, so the user can find the record
// in an editor.
[[noreturn]] void badLine(const QString& fileName, int lineNo, const QString& what)
{
    throw KavError(13, QStringLiteral("%1, baris %2: %3").arg(fileName).arg(lineNo).arg(what),
                   QStringLiteral("Flat file"));
}

// Sets a minimum only; a longer line passes, as records may carry trailing fields that are not
// read.
void needLength(QStringView line, int length, const QString& fileName, int lineNo)
{
    if (line.size() < length)
        badLine(fileName, lineNo,
                QStringLiteral("record %1 terlalu pendek (%2 karakter, minimal %3).").arg(line.left(8)).arg(line.size()).arg(length));
}

// Limited to 0 to 9, where QChar's own digit test would accept digits of other scripts. Empty text
// passes, so callers test the length first.
bool asciiDigits(QStringView text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Blanks and eight zeros both mean no date and come back as Null, not as an error.
QVariant readDate(QStringView text, const QString& fileName, int lineNo)
{
    if (text.trimmed().isEmpty() || text == QLatin1String("00000000"))
        return QVariant();
    // Eight digits are read here; anything else goes to the slower parser,
    // which reads them the same way.
    QDate d;
    if (text.size() == 8 && asciiDigits(text))
        d = QDate(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
    else
        d = DateFromYyyymmdd(text.toString());
    // Catches impossible dates such as "20240230", for which QDate is invalid, and text of another
    // length that the parser may have accepted.
    if (!d.isValid() || text.size() != 8)
        badLine(fileName, lineNo, QStringLiteral("\"%1\" bukan tanggal.").arg(text));
    return d;
}

// The time comes back as text with a colon, not as a QTime: "0805" gives "08:05". Blanks give
// Null.
QVariant readTime(QStringView text, const QString& fileName, int lineNo)
{
    if (text.trimmed().isEmpty())
        return QVariant();
    // Four digits are read here; anything else goes to Qt's parser, which
    // reads the form the same way and is many times slower.
    const bool digits = text.size() == 4 && asciiDigits(text);
    // Digits alone are not enough: "2359" passes, "2400" and "1260" are refused.
    const bool valid = digits ? text.left(2).toInt() < 24 && text.mid(2, 2).toInt() < 60
                              : QTime::fromString(text.toString(), QStringLiteral("HHmm")).isValid();
    if (!valid || text.size() != 4)
        badLine(fileName, lineNo, QStringLiteral("\"%1\" bukan jam.").arg(text));
    QString shown;
    shown.reserve(5);
    shown.append(text.left(2)).append(u':').append(text.mid(2, 2));
    return shown;
}

// Digits, ".", the two last characters of the line; commas taken as points.
QString readNumber(QStringView digits, QStringView line, const QString& fileName, int lineNo)
{
    // The decimals come from the end of the line, not from fixed columns: integer columns "001234"
    // on a line ending in "50" give "001234.50". This holds only while nothing follows the number
    // in the record.
    QString joined;
    joined.reserve(digits.size() + 3);
    joined.append(digits).append(u'.').append(line.right(2));
    const QString text = CommaToDot(joined);
    bool ok = false;
    // The conversion serves only as a check of the form; the text itself is returned, so leading
    // zeros stay and no digits are lost to rounding.
    text.toDouble(&ok);
    if (!ok)
        badLine(fileName, lineNo, QStringLiteral("\"%1\" bukan angka.").arg(text));
    return text;
}

}  // namespace

ArrivalFlatFile::Options ArrivalFlatFile::Options::FromConfig(const QString& recipient)
{
    Options o;
    o.recipient = recipient;
    // One setting drives two options: 0 gives short names and no description, 1 gives long names
    // with the description, and another value such as 2 gives long names alone.
    const double mark006 = Val(strMark006);
    o.longNames = mark006 != 0;
    o.description = mark006 == 1;
    o.seaMode = Val(strMark003) == 1;
    return o;
}

QString ArrivalFlatFile::Envelope(Variant variant, const ArrivalDocument& doc, const QString& recipient)
{
    const QString to = pad(recipient, 20, doc, QStringLiteral("EDI number penerima"));
    // The two message variants return from the switch; diskette and gateway leave it and share the
    // envelope below, which also names the sender. Read recognises the first eight columns, the
    // same in the three forms.
    switch (variant) {
    case Variant::RkspMessage:
        return QStringLiteral("ENV00101") + to + QStringLiteral("DOKRKSP   2");
    case Variant::JkspMessage:
        return QStringLiteral("ENV00101") + to + QStringLiteral("DOKRKSP   ");
    case Variant::Diskette:
    case Variant::Gateway:
        break;
    }
    return QStringLiteral("ENV00101EDIGATEWAY          ") + to + QStringLiteral("VESREP    ");
}

QString ArrivalFlatFile::DocumentRecord(Variant variant, const ArrivalDocument& doc)
{
    QString code;
    if (variant == Variant::RkspMessage)
        code = QStringLiteral("781");
    else if (variant == Variant::JkspMessage)
        code = QStringLiteral("957");
    else
        code = pad(doc.kddok, 3, doc, QStringLiteral("kode dokumen"));
    // The car is written at its stored length, so that length decides where the rest stands. With
    // 26 characters it fills columns 9 to 34, the code 37 to 39, the date 43 to 50 and the time 51
    // to 54, which is where readRecord looks.
    return QStringLiteral("HREP0101") + stored(doc.car, doc, QStringLiteral("nomor dokumen")) + QStringLiteral("9 ")
        + code + QStringLiteral("242") + flatDate(doc.tgdok, doc, QStringLiteral("tanggal dokumen"))
        + flatTime(doc.jamdok, doc, QStringLiteral("jam dokumen")) + QStringLiteral("203");
}

QStringList ArrivalFlatFile::Measurements(const ArrivalDocument& doc)
{
    // The fixed part takes 17 columns and the number eight, which makes the 25 columns the reader
    // asks for. The qualifier in columns 9 to 11 tells the two records apart.
    return {QStringLiteral("HREP0201AANAAMTNE") + flatNumber(doc.grtkapal, 6, doc, QStringLiteral("GT")),
            QStringLiteral("HREP0201LAOLM MTR") + flatNumber(doc.loakapal, 6, doc, QStringLiteral("LOA"))};
}

QString ArrivalFlatFile::Agent(const ArrivalDocument& doc)
{
    // The agent's identity (kind digit and number) travels whole or not at all.
    return QStringLiteral("HREP0301CG ")
        + PadIdentity(oneLine(doc.idagen), kIdentityWidth, fieldLabel(doc, QStringLiteral("identitas agen")))
        + pad(doc.nmagen, 40, doc, QStringLiteral("nama agen")) + pad(doc.almagen, 50, doc, QStringLiteral("alamat agen"))
        + pad(doc.nmnahkoda, 30, doc, QStringLiteral("pemberitahu"));
}

// Builds the arrival line with qualifier 11 or the departure line with 12; they differ further
// only in the voyage number used. The arrival number is written at its stored length, so it has to
// be six characters for the later fields to stand in their columns.
QString ArrivalFlatFile::Voyage(Variant variant, const ArrivalDocument& doc, const ArrivalDocument::Row& row,
                                bool departure, bool longNames)
{
    QString line = QStringLiteral("HREP0401") + (departure ? QStringLiteral("12 ") : QStringLiteral("11 "))
        + stored(row.nodatang, doc, QStringLiteral("nomor kedatangan"))
        + (departure ? pad(row.novoydep, 7, doc, QStringLiteral("nomor voyage berangkat"))
                     : pad(row.novoy, 7, doc, QStringLiteral("nomor voyage")))
        + pad(doc.moda, 2, doc, QStringLiteral("moda")) + pad(doc.kdagen, 3, doc, QStringLiteral("kode agen"));
    // Four columns of register and five of call sign fill the same nine columns as the plain
    // register field, so the ship name starts at column 39 in both layouts.
    if (isRksp(variant))
        line += pad(doc.regkapal, 4, doc, QStringLiteral("nomor register kapal"))
            + pad(doc.callsign, 5, doc, QStringLiteral("call sign"));
    else
        line += pad(doc.regkapal, 9, doc, QStringLiteral("nomor register kapal"));
    // The gateway form keeps the 17-column name whatever the setting. The flag follows the name
    // and so moves with it, from columns 56 and 57 to 74 and 75.
    const bool wide = longNames && variant != Variant::Gateway;
    return line + pad(doc.nmkapal, wide ? 35 : 17, doc, QStringLiteral("nama kapal"))
        + pad(doc.flagvoy, 2, doc, QStringLiteral("bendera"));
}

QStringList ArrivalFlatFile::Dates(const ArrivalDocument& doc, const ArrivalDocument::Row& row)
{
    // The last two records have no time and put four blanks in its place, so the closing "203"
    // stands in columns 24 to 26 in the four of them.
    const QString tail = QStringLiteral("203");
    const QString noTime(4, u' ');
    return {QStringLiteral("HREP0501132") + flatDate(row.tgtiba, doc, QStringLiteral("tanggal tiba"))
                + flatTime(row.jamtiba, doc, QStringLiteral("jam tiba")) + tail,
            QStringLiteral("HREP0501133") + flatDate(row.tgjalan, doc, QStringLiteral("tanggal berangkat"))
                + flatTime(row.jamjalan, doc, QStringLiteral("jam berangkat")) + tail,
            QStringLiteral("HREP0501253") + flatDate(row.tgvoy, doc, QStringLiteral("tanggal voyage")) + noTime + tail,
            QStringLiteral("HREP0501182") + flatDate(row.tgdatang, doc, QStringLiteral("tanggal kedatangan")) + noTime
                + tail};
}

QStringList ArrivalFlatFile::Places(Variant variant, const ArrivalDocument& doc)
{
    // Qualifiers are passed already padded to three characters, which puts the code in columns 12
    // to 17. The customs office line is built without this helper, so its blank code is not
    // replaced by "-".
    auto port = [&](const QString& qualifier, const QString& code, const QString& field) {
        return QStringLiteral("HREP0601") + qualifier + pad(portCode(variant, code), 6, doc, field);
    };
    // The origin port goes out under both 80 and 9. On reading, 80 fills pelasal and 9 fills
    // pelmuat, so both fields come back with the same code.
    QStringList lines{
        QStringLiteral("HREP060141 ") + pad(doc.kdkpbc, 6, doc, QStringLiteral("kode KPBC")),
        port(QStringLiteral("80 "), doc.pelasal, QStringLiteral("pelabuhan asal")),
        port(QStringLiteral("9  "), doc.pelasal, QStringLiteral("pelabuhan asal")),
        port(QStringLiteral("127"), doc.pelakhir, QStringLiteral("pelabuhan sebelumnya")),
        port(QStringLiteral("61 "), doc.pelnext, QStringLiteral("pelabuhan berikutnya")),
    };
    // The berth's place depends on the variant: port "IDJKT" with berth "101" ends as "IDJKT101"
    // in the RKSP message and as "IDJKT 101" on diskette. JKSP and gateway leave the berth out.
    QString discharge = QStringLiteral("HREP060111 ");
    switch (variant) {
    case Variant::RkspMessage:
        // The port as stored and the berth straight after it, at most 12 wide.
        discharge += fitted(portCode(variant, doc.pelbkr) + doc.kade, 12, doc, QStringLiteral("pelabuhan bongkar dan kade"));
        break;
    case Variant::Diskette:
        discharge += pad(doc.pelbkr, 6, doc, QStringLiteral("pelabuhan bongkar"))
            + fitted(doc.kade, 6, doc, QStringLiteral("kade"));
        break;
    case Variant::JkspMessage:
    case Variant::Gateway:
        discharge += pad(doc.pelbkr, 6, doc, QStringLiteral("pelabuhan bongkar"));
        break;
    }
    lines << discharge;
    return lines;
}

QStringList ArrivalFlatFile::Drafts(const ArrivalDocument& doc)
{
    // The order matters: the reader takes the aft draft, written last, as the end of an arrival
    // row. Two integer digits and two decimals after 17 fixed columns make 21.
    return {QStringLiteral("HREP0701AAEAEQMTR") + flatNumber(doc.haluan, 2, doc, QStringLiteral("draft depan")),
            QStringLiteral("HREP0701AAEAERMTR") + flatNumber(doc.buritan, 2, doc, QStringLiteral("draft belakang"))};
}

QString ArrivalFlatFile::Description(const ArrivalDocument& doc)
{
    // The text runs to its stored length, as no field follows it. Read does not take this record
    // in, so the description is missing from a document read back.
    return QStringLiteral("HREP0801AAI") + stored(doc.description, doc, QStringLiteral("keterangan"));
}

// The order of the records is part of the format: the reader needs the envelope first, the voyage
// before its dates and the aft draft after them. Faults in a field surface here as a refusal,
// before a byte is written.
QStringList ArrivalFlatFile::Lines(Variant variant, const ArrivalDocument& doc, const Options& options)
{
    QStringList lines;
    lines << Envelope(variant, doc, options.recipient) << DocumentRecord(variant, doc);
    // A JKSP carries the measurements only in sea mode; the other variants carry them regardless.
    if (variant != Variant::JkspMessage || options.seaMode)
        lines << Measurements(doc);
    lines << Agent(doc);
    const bool description = options.description && (variant == Variant::RkspMessage || variant == Variant::Diskette);
    // The RKSP message describes one arrival: of three rows it writes the first, while the other
    // variants write three. A document without rows yields only its header records.
    const int rows = variant == Variant::RkspMessage ? qMin<int>(1, int(doc.rows.size())) : int(doc.rows.size());
    for (int i = 0; i < rows; ++i) {
        const ArrivalDocument::Row& row = doc.rows[i];
        lines << Voyage(variant, doc, row, false, options.longNames);
        if (variant == Variant::JkspMessage)
            lines << Voyage(variant, doc, row, true, options.longNames);
        // Only the dates belong to the row; places and drafts come from the document and are
        // repeated unchanged for the next row.
        lines << Dates(doc, row) << Places(variant, doc) << Drafts(doc);
        if (description)
            lines << Description(doc);
    }
    return lines;
}

// Empty text means that no fault was found. Otherwise the faults are listed one per line, starting
// with a line break, so the list can follow a heading. Dates and times are not checked here; a bad
// one is refused when its record is built.
QString ArrivalFlatFile::Problems(const ArrivalDocument& doc)
{
    QString list;
    // Skips empty answers, so the checks can hand over their result without testing it first.
    auto add = [&](const QString& problem) {
        if (!problem.isEmpty())
            list += QStringLiteral("\r\n- ") + problem;
    };
    auto text = [&](const QString& value, const char* field) { add(FlatTextProblem(oneLine(value), QLatin1String(field))); };
    auto number = [&](const QVariant& value, int digits, const char* field) {
        add(FlatNumberProblem(NumberText(value), digits, QLatin1String(field), 2));
    };
    text(doc.car, "Nomor dokumen");
    text(doc.kddok, "Kode dokumen");
    text(doc.idagen, "Identitas agen");
    // The identity gets a second check for its width because it may not be cut to fit, unlike the
    // padded texts around it.
    add(FlatIdentityProblem(oneLine(doc.idagen), kIdentityWidth, QStringLiteral("Identitas agen")));
    text(doc.nmagen, "Nama agen");
    text(doc.almagen, "Alamat agen");
    text(doc.nmnahkoda, "Pemberitahu");
    text(doc.moda, "Moda");
    text(doc.kdagen, "Kode agen");
    text(doc.regkapal, "Nomor register kapal");
    text(doc.callsign, "Call sign");
    text(doc.nmkapal, "Nama kapal");
    text(doc.flagvoy, "Bendera");
    text(doc.kdkpbc, "Kode KPBC");
    text(doc.pelasal, "Pelabuhan asal");
    text(doc.pelakhir, "Pelabuhan sebelumnya");
    text(doc.pelnext, "Pelabuhan berikutnya");
    text(doc.pelbkr, "Pelabuhan bongkar");
    text(doc.kade, "Kade");
    text(doc.description, "Keterangan");
    // Row fields are checked for the whole list, also for the variant that writes only the first
    // row.
    for (const ArrivalDocument::Row& row : doc.rows) {
        text(row.nodatang, "Nomor kedatangan");
        text(row.novoy, "Nomor voyage");
        text(row.novoydep, "Nomor voyage berangkat");
    }
    // The integer digits repeat those given to flatNumber in Measurements and Drafts; a change
    // there belongs here too, or the check and the writer disagree.
    number(doc.grtkapal, 6, "GT");
    number(doc.loakapal, 6, "LOA");
    number(doc.haluan, 2, "Draft depan");
    number(doc.buritan, 2, "Draft belakang");
    return list;
}

QByteArray ArrivalFlatFile::Encode(const QStringList& lines)
{
    // Counts one byte per character plus the line end. It only sets the memory reserved, so a
    // differing encoded length does no harm.
    qsizetype size = 0;
    for (const QString& l : lines)
        size += l.size() + 2;
    QByteArray out;
    out.reserve(size);
    for (const QString& l : lines) {
        Ansi::encodeAppend(out, l);
        // The last line gets its line end as well; Read takes a file without one as broken off.
        out.append("\r\n", 2);
    }
    return out;
}

// Appending rewrites the whole file: the old content is read, the new bytes are added and the
// result replaces the file. A failure before the commit therefore leaves the old file as it was,
// where a direct append could leave half a document behind.
void ArrivalFlatFile::WriteFile(const QString& path, const QByteArray& bytes, bool append)
{
    auto fail = [&](const QString& why) {
        throw KavError(75, QStringLiteral("File %1 tidak dapat ditulis: %2").arg(path, why), QStringLiteral("Flat file"));
    };
    QByteArray content;
    if (append && QFileInfo::exists(path)) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            fail(old.errorString());
        content = old.readAll();
        // readAll returns what it got even after an error, so without this test a partly read file
        // would replace the full one.
        if (old.error() != QFile::NoError)
            fail(old.errorString());
    }
    content += bytes;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        fail(f.errorString());
    // A short write counts as a failure too; leaving before commit makes QSaveFile drop its
    // temporary file.
    if (f.write(content) != content.size())
        fail(f.errorString());
    // Only here does the new content take the place of the old file.
    if (!f.commit())
        fail(f.errorString());
}


namespace {
// One record of a document in the diskette form. Throws KavError 13 naming
// the file and the line.
void readRecord(ArrivalFlatFile::ReadDocument& cur, QStringView tag, QStringView line, int n, bool longNames,
                const QString& fileName, bool& rowOpen)
{
    // Fields are set as their records arrive, so a repeated record overwrites the earlier value;
    // HREP0401 also adds a row.
    ArrivalDocument& d = cur.doc;
    // The writers write no control character.
    for (qsizetype at = 0; at < line.size(); ++at)
        if (IsControlCharacter(line.at(at)))
            badLine(fileName, n, QStringLiteral("karakter kendali U+%1 di kolom %2.")
                                 .arg(uint(line.at(at).unicode()), 4, 16, QLatin1Char('0'))
                                 .arg(at + 1));
    if (tag == QLatin1String("HREP0101")) {
        // Column 54 ends the time, the last field read; the closing "203" is not required.
        needLength(line, 54, fileName, n);
        d.car = col(line, 9, 34).toString();
        // The number is checked before it is taken apart, since the next two lines rely on its
        // fixed positions for the date and the agenda number.
        if (const QString fault = CarNumberFault(d.car); !fault.isEmpty())
            badLine(fileName, n, fault + u'.');
        d.noaju = d.car.right(6);
        d.tgaju = readDate(d.car.mid(12, 8), fileName, n);
        d.kddok = col(line, 37, 39).toString();
        d.tgdok = readDate(col(line, 43, 50), fileName, n);
        d.jamdok = readTime(col(line, 51, 54), fileName, n);
    } else if (tag == QLatin1String("HREP0201")) {
        needLength(line, 25, fileName, n);
        const QString v = readNumber(col(line, 18, 23), line, fileName, n);
        // Only AAN, in either case, means the tonnage; another qualifier is stored as the length.
        if (col(line, 9, 11).compare(QLatin1String("AAN"), Qt::CaseInsensitive) == 0)
            d.grtkapal = v;
        else
            d.loakapal = v;
    } else if (tag == QLatin1String("HREP0301")) {
        needLength(line, 147, fileName, n);
        d.idagen = col(line, 12, 27).trimmed().toString();
        d.nmagen = col(line, 28, 67).trimmed().toString();
        d.almagen = col(line, 68, 117).trimmed().toString();
        d.nmnahkoda = col(line, 118, 147).trimmed().toString();
    } else if (tag == QLatin1String("HREP0401")) {
        // 57 columns are the short-name layout, the smallest that holds both name and flag.
        needLength(line, 57, fileName, n);
        // A record of the short-name width was written where short names are
        // set: its ship name and flag stand where that layout puts them,
        // whatever this installation's setting.
        const bool wide = longNames && line.size() >= 75;
        // The row takes its key from the document, so HREP0101 has to come before this record for
        // the key to be filled.
        ArrivalDocument::Row row;
        row.car = d.car;
        row.nodatang = col(line, 12, 17).toString();
        // Fixed-width fields come back without their padding.
        row.novoy = col(line, 18, 24).trimmed().toString();
        d.moda = col(line, 25, 26).trimmed().toString();
        d.kdagen = col(line, 27, 29).trimmed().toString();
        // Taken as one field of nine columns, as the diskette form writes it; callsign is not set
        // by the reader.
        d.regkapal = col(line, 30, 38).trimmed().toString();
        d.nmkapal = (wide ? col(line, 39, 73) : col(line, 39, 55)).trimmed().toString();
        d.flagvoy = (wide ? col(line, 74, 75) : col(line, 56, 57)).trimmed().toString();
        d.rows << row;
        // Stays set until the aft draft arrives, so a document that ends in between can be told
        // from a finished one.
        rowOpen = true;
    } else if (tag == QLatin1String("HREP0501")) {
        // Dates belong to the latest row, and last() on an empty list is not allowed.
        if (d.rows.isEmpty())
            badLine(fileName, n, QStringLiteral("HREP0501 sebelum HREP0401."));
        const QStringView q = col(line, 9, 11);
        ArrivalDocument::Row& row = d.rows.last();
        // 132 and 133 carry a date and a time and need 23 columns; the other qualifiers carry only
        // a date and need 19.
        if (q == QLatin1String("132") || q == QLatin1String("133")) {
            needLength(line, 23, fileName, n);
            const QVariant date = readDate(col(line, 12, 19), fileName, n);
            const QVariant time = readTime(col(line, 20, 23), fileName, n);
            (q == QLatin1String("132") ? row.tgtiba : row.tgjalan) = date;
            (q == QLatin1String("132") ? row.jamtiba : row.jamjalan) = time;
        } else {
            needLength(line, 19, fileName, n);
            (q == QLatin1String("253") ? row.tgvoy : row.tgdatang) = readDate(col(line, 12, 19), fileName, n);
        }
    } else if (tag == QLatin1String("HREP0601")) {
        needLength(line, 17, fileName, n);
        // Trimmed because the qualifiers are padded to three columns: "9  " has to match "9". An
        // unlisted qualifier changes nothing.
        const QStringView q = col(line, 9, 11).trimmed();
        const QString code = col(line, 12, 17).trimmed().toString();
        if (q == QLatin1String("41"))
            d.kdkpbc = code;
        else if (q == QLatin1String("80"))
            d.pelasal = code;
        else if (q == QLatin1String("9"))
            d.pelmuat = code;
        else if (q == QLatin1String("127"))
            d.pelakhir = code;
        else if (q == QLatin1String("61"))
            d.pelnext = code;
        else if (q == QLatin1String("11")) {
            d.pelbkr = code;
            d.kade = col(line, 18, 22).trimmed().toString();
        }
    } else if (tag == QLatin1String("HREP0701")) {
        needLength(line, 21, fileName, n);
        // Here the integer part has two columns: "07" on a line ending in "25" gives "07.25".
        const QString v = readNumber(col(line, 18, 19), line, fileName, n);
        if (col(line, 12, 14).trimmed() == QLatin1String("AEQ")) {
            d.haluan = v;
        } else {
            d.buritan = v;
            // One closed row is enough to set this. If another row is opened and not closed,
            // rowOpen is still set when the document ends, and Read takes the mark back.
            cur.complete = true;
            rowOpen = false;
        }
    }
}
}  // namespace

QList<ArrivalFlatFile::ReadDocument> ArrivalFlatFile::Read(const QByteArray& bytes, bool longNames,
                                                           const QString& fileName)
{
    // Tested on the raw bytes, as the line splitting below no longer shows whether the last line
    // had its end. An empty file does not count as cut short.
    const bool cutShort = !bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r');
    // The lines and the fields cut from them are views into this text, so it must stay alive and
    // unchanged until the loop is done.
    const QString text = Ansi::decode(bytes);
    // The lines are views of the text: a line ends at LF, and the CR before
    // it, written with it or doubled as a CR LF inside a text, goes with it.
    // A last line that ends the text without a line end keeps its place.
    QList<QStringView> lines;
    // A text that ends in LF gives no extra empty line, because the start then equals the size and
    // the loop stops.
    for (qsizetype from = 0; from < text.size();) {
        qsizetype end = text.indexOf(u'\n', from);
        const bool ended = end >= 0;
        if (!ended)
            end = text.size();
        QStringView line = QStringView(text).mid(from, end - from);
        // Removes up to two CRs before an LF and one from an unended last line: "ABC" followed by
        // CR CR LF gives "ABC". Further CRs stay and are reported as control characters in a known
        // record.
        for (int cr = ended ? 2 : 1; cr > 0 && line.endsWith(u'\r'); --cr)
            line.chop(1);
        lines.append(line);
        from = end + 1;
    }

    QList<ReadDocument> docs;
    // Points into docs, and appending may move the elements, so it is set anew right after the
    // append.
    ReadDocument* cur = nullptr;
    bool rowOpen = false;  // an arrival row not yet followed by its closing HREP0701
    for (int i = 0; i < lines.size(); ++i) {
        const int n = i + 1;
        const QStringView line = lines.at(i);
        const QStringView tag = line.left(8);
        if (tag == QLatin1String("ENV00101")) {
            // Settles the previous document while the pointer to it is still good and before
            // rowOpen is reset.
            if (cur)
                cur->complete = cur->complete && !rowOpen;
            // Every document starts from nothing: no value of the one before
            // it can stand in for a record it lacks.
            docs.append(ReadDocument());
            cur = &docs.last();
            cur->line = n;
            rowOpen = false;
            continue;
        }
        // Other records, HREP0801 among them, are skipped without a check, even ahead of the first
        // envelope.
        const bool known = tag == QLatin1String("HREP0101") || tag == QLatin1String("HREP0201")
            || tag == QLatin1String("HREP0301") || tag == QLatin1String("HREP0401") || tag == QLatin1String("HREP0501")
            || tag == QLatin1String("HREP0601") || tag == QLatin1String("HREP0701");
        if (!known)
            continue;
        // With no document to hold the error, this one leaves Read and ends the reading of the
        // whole file.
        if (!cur)
            badLine(fileName, n, QStringLiteral("record %1 sebelum ENV00101.").arg(tag));
        // The rest of a document with a malformed line is passed over; the
        // documents after it are read.
        if (!cur->error.isEmpty())
            continue;
        // A KavError from a record stays with its document, so one bad document does not cost the
        // user the others. Other exceptions pass through.
        try {
            // A last line without its line end is where a copy of the file
            // broke off.
            if (i == lines.size() - 1 && cutShort)
                badLine(fileName, n, QStringLiteral("baris terpotong, file tidak lengkap."));
            readRecord(*cur, tag, line, n, longNames, fileName, rowOpen);
        } catch (const KavError& e) {
            // Fields read before the fault stay in the document, and complete may already be set
            // by an earlier row, so callers have to look at error as well.
            cur->error = e.description();
        }
    }
    // No envelope follows the last document, so its mark is settled here.
    if (cur)
        cur->complete = cur->complete && !rowOpen;
    return docs;
}
