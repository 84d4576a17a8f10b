#include "platform/safefilewrite.h"
#include "arrival/exchange/arrivalflatfile.h"

#include <QSet>
#include "platform/failuretext.h"

#include "common/data/documentcodes.h"
#include "arrival/exchange/arrivalflatlayout.h"

#include "common/text/datetimehelpers.h"
#include "common/text/flatfields.h"
#include "common/text/textclean.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/ansi.h"
#include "platform/kaverror.h"

#include <algorithm>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTime>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

using Variant = ArrivalFlatFile::Variant;

namespace {
[[noreturn]] void refuse(const QString& text)
{
    RefuseFlatField(text);
}

QString fieldLabel(const ArrivalDocument& doc, const QString& field)
{
    return doc.label() + QStringLiteral(", ") + field;
}

QString oneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

bool blank(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// The date as yyyyMMdd (blanks when empty), or nothing when the value is
// no date.
std::optional<QString> dateDigits(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().isValid() ? value.toDate().toString(QStringLiteral("yyyyMMdd")) : QString(8, u' ');
    if (blank(value))
        return QString(8, u' ');
    // Read as every window and print reads a stored date: also the
    // yyyymmdd an older installation left is the day it names.
    const QDate d = ReadStoredDate(value);
    if (!d.isValid())
        return std::nullopt;
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// The time as HHmm (blanks when empty), or nothing when the value is no time.
std::optional<QString> timeDigits(const QVariant& value)
{
    if (value.typeId() == QMetaType::QTime || value.typeId() == QMetaType::QDateTime)
        return value.toTime().toString(QStringLiteral("HHmm"));
    if (blank(value))
        return QString(4, u' ');
    const std::optional<QTime> t = StoredTimeValue(value.toString());
    if (!t)
        return std::nullopt;
    return t->toString(QStringLiteral("HHmm"));
}

QString dateProblem(const QString& label, const QVariant& value)
{
    return QStringLiteral("%1 bukan tanggal yang sah: \"%2\".").arg(label, value.toString());
}

QString timeProblem(const QString& label, const QVariant& value)
{
    return QStringLiteral("%1 bukan jam yang sah: \"%2\".").arg(label, value.toString().trimmed());
}

QString widthProblem(const QString& label, FlatColumn c, const QString& text)
{
    return QStringLiteral("%1 tidak dapat ditulis di kolom %2 sampai %3 (%4 karakter): \"%5\".")
        .arg(label)
        .arg(c.from)
        .arg(c.to())
        .arg(c.width)
        .arg(text);
}

QString flatDate(const QVariant& value, const ArrivalDocument& doc, const QString& field)
{
    const std::optional<QString> digits = dateDigits(value);
    if (!digits)
        refuse(dateProblem(fieldLabel(doc, field), value));
    return *digits;
}

QString flatTime(const QVariant& value, const ArrivalDocument& doc, const QString& field)
{
    const std::optional<QString> digits = timeDigits(value);
    if (!digits)
        refuse(timeProblem(fieldLabel(doc, field), value));
    return *digits;
}

// One record's line, its fields placed at the columns the layout declares:
// a field that would not start at its column, or is not its column's
// width, is refused naming the document and field, so a line is never
// shifted.
class RecordLine
{
public:
    RecordLine(const char* tag, const ArrivalDocument& doc) : m_doc(doc)
    {
        m_text.reserve(160);
        m_text += QLatin1StringView(tag);
    }

    // A constant text of the record, padded with blanks to its column.
    RecordLine& put(FlatColumn c, const QString& constant)
    {
        return place(c, constant.leftJustified(c.width, u' '), QString());
    }
    // A text field: the stored text (not trimmed) padded with blanks and cut to its width.
    RecordLine& pad(FlatColumn c, const QString& value, const QString& field)
    {
        return place(c, PadRight(oneLine(value), c.width, fieldLabel(m_doc, field)), field);
    }
    // A field written as stored, which must be its column's width.
    RecordLine& stored(FlatColumn c, const QString& value, const QString& field)
    {
        return place(c, StoredText(oneLine(value), fieldLabel(m_doc, field)), field);
    }
    // The stored text (not trimmed) cut to at most its width and not padded: the line ends with it.
    RecordLine& cut(FlatColumn c, const QString& value, const QString& field)
    {
        const QString text = CutText(oneLine(value), c.width, fieldLabel(m_doc, field));
        return place(FlatColumn{c.from, int(text.size())}, text, field);
    }
    // The rest of the line from its column, as stored.
    RecordLine& rest(int from, const QString& value, const QString& field)
    {
        const QString text = StoredText(oneLine(value), fieldLabel(m_doc, field));
        return place(FlatColumn{from, int(text.size())}, text, field);
    }
    RecordLine& date(FlatColumn c, const QVariant& value, const QString& field)
    {
        return place(c, flatDate(value, m_doc, field), field);
    }
    RecordLine& time(FlatColumn c, const QVariant& value, const QString& field)
    {
        return place(c, flatTime(value, m_doc, field), field);
    }
    // A number: its integer digits zero-filled in one column and two decimals in the next; Null is zero.
    RecordLine& number(FlatColumn integer, FlatColumn decimals, const QVariant& value, const QString& field)
    {
        const QString digits = FlatDecimal(NumberText(value), integer.width, decimals.width, fieldLabel(m_doc, field));
        return place(FlatColumn{integer.from, integer.width + decimals.width}, digits, field);
    }

    QString text() const { return m_text; }

private:
    RecordLine& place(FlatColumn c, const QString& text, const QString& field)
    {
        if (m_text.size() != c.from - 1 || text.size() != c.width)
            refuse(widthProblem(fieldLabel(m_doc, field.isEmpty() ? QString::fromLatin1("record") : field), c, text));
        m_text += text;
        return *this;
    }

    const ArrivalDocument& m_doc;
    QString m_text;
};

bool isRksp(Variant v)
{
    return v == Variant::RkspMessage;
}

// A port code of an HREP0601 line (not the customs office's): in the RKSP
// message an empty code is "-".
QString portCode(Variant variant, const QString& code)
{
    if (isRksp(variant) && code.trimmed().isEmpty())
        return QStringLiteral("-");
    return code;
}

// --- reading ---------------------------------------------------------------

// The columns from and to (counted from 1) of a line, as a view: the reader
// copies only what it keeps.
QStringView col(QStringView line, FlatColumn c)
{
    return line.mid(c.from - 1, c.width);
}

[[noreturn]] void badLine(const QString& fileName, int lineNo, const QString& what)
{
    throw KavError(13, QStringLiteral("%1, baris %2: %3").arg(fileName).arg(lineNo).arg(what),
                   QStringLiteral("Flat file"));
}

// A record is read only at its declared length: one character short or
// long, its fields would be read from the wrong columns.
void needLength(QStringView line, int length, const QString& fileName, int lineNo)
{
    if (line.size() != length)
        badLine(fileName, lineNo,
                QStringLiteral("record %1 panjangnya %2 karakter, seharusnya %3.").arg(line.left(8)).arg(line.size()).arg(length));
}

void needLengthBetween(QStringView line, int shortest, int longest, const QString& fileName, int lineNo)
{
    if (line.size() < shortest || line.size() > longest)
        badLine(fileName, lineNo,
                QStringLiteral("record %1 panjangnya %2 karakter, seharusnya %3 sampai %4.")
                    .arg(line.left(8))
                    .arg(line.size())
                    .arg(shortest)
                    .arg(longest));
}

bool asciiDigits(QStringView text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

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
    if (!d.isValid() || text.size() != 8)
        badLine(fileName, lineNo, QStringLiteral("\"%1\" bukan tanggal.").arg(text));
    return d;
}

QVariant readTime(QStringView text, const QString& fileName, int lineNo)
{
    if (text.trimmed().isEmpty())
        return QVariant();
    // Four digits are read here; anything else goes to Qt's parser, which
    // reads the form the same way and is many times slower.
    const bool digits = text.size() == 4 && asciiDigits(text);
    const bool valid = digits ? text.left(2).toInt() < 24 && text.mid(2, 2).toInt() < 60
                              : QTime::fromString(text.toString(), QStringLiteral("HHmm")).isValid();
    if (!valid || text.size() != 4)
        badLine(fileName, lineNo, QStringLiteral("\"%1\" bukan jam.").arg(text));
    QString shown;
    shown.reserve(5);
    shown.append(text.left(2)).append(u':').append(text.mid(2, 2));
    return shown;
}

// The integer digits, ".", the decimal digits; commas taken as points.
QString readNumber(QStringView line, FlatColumn integer, FlatColumn decimals, const QString& fileName, int lineNo)
{
    QString joined;
    joined.reserve(integer.width + decimals.width + 1);
    joined.append(col(line, integer)).append(u'.').append(col(line, decimals));
    const QString text = CommaToDot(joined);
    bool ok = false;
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
    const ConfigMarks& marks = LoadedConfigMarks();
    const double mark006 = Val(marks.mark006);
    o.longNames = mark006 != 0;
    o.description = mark006 == 1;
    o.seaMode = Val(marks.mark003) == 1;
    return o;
}

QString ArrivalFlatFile::Envelope(Variant variant, const ArrivalDocument& doc, const QString& recipient)
{
    const QString field = QStringLiteral("EDI number penerima");
    switch (variant) {
    case Variant::RkspMessage:
    case Variant::JkspMessage: {
        namespace L = ArrivalFlatLayout::EnvTranslator;
        RecordLine line("ENV00101", doc);
        line.pad(L::recipient, recipient, field).put(L::message, QStringLiteral("DOKRKSP"));
        if (variant == Variant::RkspMessage)
            line.put(L::rkspMark, QStringLiteral("2"));
        return line.text();
    }
    case Variant::Diskette:
    case Variant::Gateway:
        break;
    }
    namespace L = ArrivalFlatLayout::EnvGateway;
    return RecordLine("ENV00101", doc)
        .put(L::sender, QStringLiteral("EDIGATEWAY"))
        .pad(L::recipient, recipient, field)
        .put(L::message, QStringLiteral("VESREP"))
        .text();
}

QString ArrivalFlatFile::DocumentRecord(Variant variant, const ArrivalDocument& doc)
{
    namespace L = ArrivalFlatLayout::Hrep0101;
    RecordLine line("HREP0101", doc);
    line.stored(L::car, doc.car, QStringLiteral("nomor dokumen")).put(L::nine, QStringLiteral("9"));
    if (variant == Variant::RkspMessage)
        line.put(L::code, QString(DocumentCode::Rksp));
    else if (variant == Variant::JkspMessage)
        line.put(L::code, QString(DocumentCode::Jksp));
    else
        line.pad(L::code, doc.kddok, QStringLiteral("kode dokumen"));
    return line.put(L::dateMark, QStringLiteral("242"))
        .date(L::date, doc.tgdok, QStringLiteral("tanggal dokumen"))
        .time(L::time, doc.jamdok, QStringLiteral("jam dokumen"))
        .put(L::closing, QStringLiteral("203"))
        .text();
}

QStringList ArrivalFlatFile::Measurements(const ArrivalDocument& doc)
{
    namespace L = ArrivalFlatLayout::Hrep0201;
    auto line = [&](const char* qualifier, const QVariant& value, const QString& field) {
        return RecordLine("HREP0201", doc)
            .put(L::qualifier, QString::fromLatin1(qualifier))
            .number(L::integer, L::decimals, value, field)
            .text();
    };
    return {line("AANAAMTNE", doc.grtkapal, QStringLiteral("GT")),
            line("LAOLM MTR", doc.loakapal, QStringLiteral("LOA"))};
}

QString ArrivalFlatFile::Agent(const ArrivalDocument& doc)
{
    namespace L = ArrivalFlatLayout::Hrep0301;
    // The agent's identity (kind digit and number) is a text like the others:
    // padded and cut to its field.
    return RecordLine("HREP0301", doc)
        .put(L::qualifier, QStringLiteral("CG"))
        .pad(L::idagen, doc.idagen, QStringLiteral("identitas agen"))
        .pad(L::nmagen, doc.nmagen, QStringLiteral("nama agen"))
        .pad(L::almagen, doc.almagen, QStringLiteral("alamat agen"))
        .pad(L::nmnahkoda, doc.nmnahkoda, QStringLiteral("pemberitahu"))
        .text();
}

QString ArrivalFlatFile::Voyage(Variant variant, const ArrivalDocument& doc, const ArrivalDocument::Row& row,
                                bool departure, bool longNames)
{
    namespace L = ArrivalFlatLayout::Hrep0401;
    RecordLine line("HREP0401", doc);
    line.put(L::qualifier, departure ? QStringLiteral("12") : QStringLiteral("11"))
        .stored(L::nodatang, row.nodatang, QStringLiteral("nomor kedatangan"));
    if (departure)
        line.pad(L::novoy, row.novoydep, QStringLiteral("nomor voyage berangkat"));
    else
        line.pad(L::novoy, row.novoy, QStringLiteral("nomor voyage"));
    line.pad(L::moda, doc.moda, QStringLiteral("moda")).pad(L::kdagen, doc.kdagen, QStringLiteral("kode agen"));
    if (isRksp(variant))
        line.pad(L::rkspRegkapal, doc.regkapal, QStringLiteral("nomor register kapal"))
            .pad(L::rkspCallsign, doc.callsign, QStringLiteral("call sign"));
    else
        line.pad(L::regkapal, doc.regkapal, QStringLiteral("nomor register kapal"));
    const bool wide = longNames && variant != Variant::Gateway;
    return line.pad(wide ? L::longNmkapal : L::nmkapal, doc.nmkapal, QStringLiteral("nama kapal"))
        .pad(wide ? L::longFlagvoy : L::flagvoy, doc.flagvoy, QStringLiteral("bendera"))
        .text();
}

QStringList ArrivalFlatFile::Dates(const ArrivalDocument& doc, const ArrivalDocument::Row& row)
{
    namespace L = ArrivalFlatLayout::Hrep0501;
    auto line = [&](const char* qualifier, const QVariant& date, const QString& dateField, const QVariant& time,
                    const QString& timeField) {
        RecordLine l("HREP0501", doc);
        l.put(L::qualifier, QString::fromLatin1(qualifier)).date(L::date, date, dateField);
        if (timeField.isEmpty())
            l.put(L::time, QString());
        else
            l.time(L::time, time, timeField);
        return l.put(L::closing, QStringLiteral("203")).text();
    };
    return {line("132", row.tgtiba, QStringLiteral("tanggal tiba"), row.jamtiba, QStringLiteral("jam tiba")),
            line("133", row.tgjalan, QStringLiteral("tanggal berangkat"), row.jamjalan, QStringLiteral("jam berangkat")),
            line("253", row.tgvoy, QStringLiteral("tanggal voyage"), QVariant(), QString()),
            line("182", row.tgdatang, QStringLiteral("tanggal kedatangan"), QVariant(), QString())};
}

QStringList ArrivalFlatFile::Places(Variant variant, const ArrivalDocument& doc)
{
    namespace L = ArrivalFlatLayout::Hrep0601;
    auto port = [&](const char* qualifier, const QString& code, const QString& field) {
        return RecordLine("HREP0601", doc)
            .put(L::qualifier, QString::fromLatin1(qualifier))
            .pad(L::code, portCode(variant, code), field);
    };
    // The customs office is no port: an empty office is blanks in every file.
    QStringList lines{
        RecordLine("HREP0601", doc)
            .put(L::qualifier, QStringLiteral("41"))
            .pad(L::code, doc.kdkpbc, QStringLiteral("kode KPBC"))
            .text(),
        port("80", doc.pelasal, QStringLiteral("pelabuhan asal")).text(),
        port("9", doc.pelasal, QStringLiteral("pelabuhan asal")).text(),
        port("127", doc.pelakhir, QStringLiteral("pelabuhan sebelumnya")).text(),
        port("61", doc.pelnext, QStringLiteral("pelabuhan berikutnya")).text(),
    };
    switch (variant) {
    case Variant::RkspMessage:
        // The port as stored and the berth straight after it, at most 12 wide.
        lines << RecordLine("HREP0601", doc)
                     .put(L::qualifier, QStringLiteral("11"))
                     .cut(L::rkspPortAndBerth, portCode(variant, doc.pelbkr) + doc.kade,
                          QStringLiteral("pelabuhan bongkar dan kade"))
                     .text();
        break;
    case Variant::Diskette:
        lines << port("11", doc.pelbkr, QStringLiteral("pelabuhan bongkar"))
                     .cut(L::berth, doc.kade, QStringLiteral("kade"))
                     .text();
        break;
    case Variant::JkspMessage:
    case Variant::Gateway:
        lines << port("11", doc.pelbkr, QStringLiteral("pelabuhan bongkar")).text();
        break;
    }
    return lines;
}

QStringList ArrivalFlatFile::Drafts(const ArrivalDocument& doc)
{
    namespace L = ArrivalFlatLayout::Hrep0701;
    auto line = [&](const char* qualifier, const QVariant& value, const QString& field) {
        return RecordLine("HREP0701", doc)
            .put(L::qualifier, QString::fromLatin1(qualifier))
            .number(L::integer, L::decimals, value, field)
            .text();
    };
    return {line("AAEAEQMTR", doc.haluan, QStringLiteral("draft depan")),
            line("AAEAERMTR", doc.buritan, QStringLiteral("draft belakang"))};
}

QString ArrivalFlatFile::Description(const ArrivalDocument& doc)
{
    namespace L = ArrivalFlatLayout::Hrep0801;
    return RecordLine("HREP0801", doc)
        .put(L::qualifier, QStringLiteral("AAI"))
        .rest(L::descriptionFrom, doc.description, QStringLiteral("keterangan"))
        .text();
}

QStringList ArrivalFlatFile::Lines(Variant variant, const ArrivalDocument& doc, const Options& options)
{
    QStringList lines;
    lines << Envelope(variant, doc, options.recipient) << DocumentRecord(variant, doc);
    if (variant != Variant::JkspMessage || options.seaMode)
        lines << Measurements(doc);
    lines << Agent(doc);
    const bool description = options.description && (variant == Variant::RkspMessage || variant == Variant::Diskette);
    const int rows = variant == Variant::RkspMessage ? qMin<int>(1, int(doc.rows.size())) : int(doc.rows.size());
    for (int i = 0; i < rows; ++i) {
        const ArrivalDocument::Row& row = doc.rows[i];
        lines << Voyage(variant, doc, row, false, options.longNames);
        if (variant == Variant::JkspMessage)
            lines << Voyage(variant, doc, row, true, options.longNames);
        lines << Dates(doc, row) << Places(variant, doc) << Drafts(doc);
        if (description)
            lines << Description(doc);
    }
    return lines;
}

QString ArrivalFlatFile::Problems(const ArrivalDocument& doc)
{
    QString list;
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
    for (const ArrivalDocument::Row& row : doc.rows) {
        text(row.nodatang, "Nomor kedatangan");
        text(row.novoy, "Nomor voyage");
        text(row.novoydep, "Nomor voyage berangkat");
    }
    number(doc.grtkapal, 6, "GT");
    number(doc.loakapal, 6, "LOA");
    number(doc.haluan, 2, "Draft depan");
    number(doc.buritan, 2, "Draft belakang");
    // What the records write as stored, and the dates and times, as the
    // writers refuse them.
    auto stored = [&](const QString& value, FlatColumn c, const char* field) {
        if (oneLine(value).size() != c.width)
            add(widthProblem(QLatin1String(field), c, value));
    };
    auto date = [&](const QVariant& value, const char* field) {
        if (!dateDigits(value))
            add(dateProblem(QLatin1String(field), value));
    };
    auto time = [&](const QVariant& value, const char* field) {
        if (!timeDigits(value))
            add(timeProblem(QLatin1String(field), value));
    };
    stored(doc.car, ArrivalFlatLayout::Hrep0101::car, "Nomor dokumen");
    date(doc.tgdok, "Tanggal dokumen");
    time(doc.jamdok, "Jam dokumen");
    for (const ArrivalDocument::Row& row : doc.rows) {
        stored(row.nodatang, ArrivalFlatLayout::Hrep0401::nodatang, "Nomor kedatangan");
        date(row.tgtiba, "Tanggal tiba");
        time(row.jamtiba, "Jam tiba");
        date(row.tgjalan, "Tanggal berangkat");
        time(row.jamjalan, "Jam berangkat");
        date(row.tgvoy, "Tanggal voyage");
        date(row.tgdatang, "Tanggal kedatangan");
    }
    return list;
}

QByteArray ArrivalFlatFile::Encode(const QStringList& lines)
{
    qsizetype size = 0;
    for (const QString& l : lines)
        size += l.size() + 2;
    QByteArray out;
    out.reserve(size);
    for (const QString& l : lines) {
        Ansi::encodeAppend(out, l);
        out.append("\r\n", 2);
    }
    return out;
}

namespace {
[[noreturn]] void cannotWrite(const QString& path, const QString& why)
{
    throw KavError(75, QStringLiteral("File %1 tidak dapat ditulis: %2").arg(path, why), QStringLiteral("Flat file"));
}
}  // namespace

void ArrivalFlatFile::WriteFile(const QString& path, const QByteArray& bytes, bool append)
{
    auto fail = [&](const QString& why) { cannotWrite(path, why); };
    QByteArray content;
    if (append && QFileInfo::exists(path)) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            fail(FailureText::ofFile(old));
        content = old.readAll();
        if (old.error() != QFile::NoError)
            fail(FailureText::ofFile(old));
    }
    content += bytes;
    SafeFileWrite f(path);
    if (!f.open())
        fail(f.reason());
    if (!f.write(content) || !f.commit())
        throw f.diskFull(QStringLiteral("Flat file"));
}

void ArrivalFlatFile::WriteFiles(const QStringList& paths, const QByteArray& bytes, int* placed)
{
    WriteFiles(paths, QList<QByteArray>{bytes}, placed);
}

void ArrivalFlatFile::WriteFiles(const QStringList& paths, const QList<QByteArray>& blocks, int* placed)
{
    if (placed)
        *placed = 0;
    // Every file written and synced under its temporary name, then renamed
    // into place in order; the files after a failure keep their temporary
    // names, which go with them.
    std::vector<std::unique_ptr<SafeFileWrite>> files;
    std::vector<bool> whole;
    for (const QString& path : paths) {
        files.push_back(std::make_unique<SafeFileWrite>(path));
        SafeFileWrite& f = *files.back();
        bool ok = f.open();
        for (qsizetype i = 0; ok && i < blocks.size(); ++i)
            ok = f.write(blocks[i]);
        whole.push_back(ok && f.sync());
    }
    for (size_t i = 0; i < files.size(); ++i) {
        SafeFileWrite& f = *files[i];
        if (!whole[i] || !f.commit()) {
            if (f.openFailed())
                cannotWrite(f.path(), f.reason());
            throw f.diskFull(QStringLiteral("Flat file"));
        }
        if (placed)
            ++*placed;
    }
}

namespace {
// One record of a document in the diskette form. Throws KavError 13 naming
// the file and the line.
void readRecord(ArrivalFlatFile::ReadDocument& cur, QStringView tag, QStringView line, int n, const QString& fileName,
                bool& rowOpen)
{
    ArrivalDocument& d = cur.doc;
    // The writers write no control character.
    for (qsizetype at = 0; at < line.size(); ++at)
        if (IsControlCharacter(line.at(at)))
            badLine(fileName, n, QStringLiteral("karakter kendali U+%1 di kolom %2.")
                                 .arg(uint(line.at(at).unicode()), 4, 16, QLatin1Char('0'))
                                 .arg(at + 1));
    namespace L = ArrivalFlatLayout;
    if (tag == QLatin1String("HREP0101")) {
        needLength(line, L::Hrep0101::length, fileName, n);
        d.car = col(line, L::Hrep0101::car).toString();
        if (const QString fault = CarNumberFault(d.car); !fault.isEmpty())
            badLine(fileName, n, fault + u'.');
        d.noaju = d.car.right(6);
        d.tgaju = readDate(d.car.mid(12, 8), fileName, n);
        d.kddok = col(line, L::Hrep0101::code).toString();
        d.tgdok = readDate(col(line, L::Hrep0101::date), fileName, n);
        d.jamdok = readTime(col(line, L::Hrep0101::time), fileName, n);
    } else if (tag == QLatin1String("HREP0201")) {
        needLength(line, L::Hrep0201::length, fileName, n);
        const QString v = readNumber(line, L::Hrep0201::integer, L::Hrep0201::decimals, fileName, n);
        if (col(line, L::Hrep0201::kind).compare(QLatin1String("AAN"), Qt::CaseInsensitive) == 0)
            d.grtkapal = v;
        else
            d.loakapal = v;
    } else if (tag == QLatin1String("HREP0301")) {
        needLength(line, L::Hrep0301::length, fileName, n);
        d.idagen = col(line, L::Hrep0301::idagen).trimmed().toString();
        d.nmagen = col(line, L::Hrep0301::nmagen).trimmed().toString();
        d.almagen = col(line, L::Hrep0301::almagen).trimmed().toString();
        d.nmnahkoda = col(line, L::Hrep0301::nmnahkoda).trimmed().toString();
    } else if (tag == QLatin1String("HREP0401")) {
        // The record's width tells the layout it was written in: a record of
        // the short-name width was written where short names are set, one of
        // the long-name width where long names are, and its ship name and
        // flag stand where that layout puts them, whatever this
        // installation's setting (read in the other layout, the name would
        // be cut and its letters taken for the flag).
        if (line.size() != L::Hrep0401::longLength)
            needLength(line, L::Hrep0401::length, fileName, n);
        const bool wide = line.size() == L::Hrep0401::longLength;
        ArrivalDocument::Row row;
        row.car = d.car;
        row.nodatang = col(line, L::Hrep0401::nodatang).toString();
        // Fixed-width fields come back without their padding.
        row.novoy = col(line, L::Hrep0401::novoy).trimmed().toString();
        d.moda = col(line, L::Hrep0401::moda).trimmed().toString();
        d.kdagen = col(line, L::Hrep0401::kdagen).trimmed().toString();
        d.regkapal = col(line, L::Hrep0401::regkapal).trimmed().toString();
        d.nmkapal = col(line, wide ? L::Hrep0401::longNmkapal : L::Hrep0401::nmkapal).trimmed().toString();
        d.flagvoy = col(line, wide ? L::Hrep0401::longFlagvoy : L::Hrep0401::flagvoy).trimmed().toString();
        d.rows << row;
        rowOpen = true;
    } else if (tag == QLatin1String("HREP0501")) {
        if (d.rows.isEmpty())
            badLine(fileName, n, QStringLiteral("HREP0501 sebelum HREP0401."));
        needLength(line, L::Hrep0501::length, fileName, n);
        const QStringView q = col(line, L::Hrep0501::qualifier);
        ArrivalDocument::Row& row = d.rows.last();
        const QVariant date = readDate(col(line, L::Hrep0501::date), fileName, n);
        if (q == QLatin1String("132") || q == QLatin1String("133")) {
            const QVariant time = readTime(col(line, L::Hrep0501::time), fileName, n);
            (q == QLatin1String("132") ? row.tgtiba : row.tgjalan) = date;
            (q == QLatin1String("132") ? row.jamtiba : row.jamjalan) = time;
        } else {
            (q == QLatin1String("253") ? row.tgvoy : row.tgdatang) = date;
        }
    } else if (tag == QLatin1String("HREP0601")) {
        const QStringView q = col(line, L::Hrep0601::qualifier).trimmed();
        if (q == QLatin1String("11"))
            needLengthBetween(line, L::Hrep0601::length, L::Hrep0601::longestLength, fileName, n);
        else
            needLength(line, L::Hrep0601::length, fileName, n);
        const QString code = col(line, L::Hrep0601::code).trimmed().toString();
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
            d.kade = col(line, L::Hrep0601::berthRead).trimmed().toString();
        }
    } else if (tag == QLatin1String("HREP0801")) {
        // The description as stored, written after each arrival row where
        // the installation sends it: the text from its column to the line's
        // end, blanks kept. Read at all, it is never null, so the loader
        // tells it from a file that carries none.
        if (col(line, L::Hrep0801::qualifier) == QLatin1String("AAI")) {
            QString text = line.mid(L::Hrep0801::descriptionFrom - 1).toString();
            d.description = text.isNull() ? QStringLiteral("") : text;
        }
    } else if (tag == QLatin1String("HREP0701")) {
        needLength(line, L::Hrep0701::length, fileName, n);
        const QString v = readNumber(line, L::Hrep0701::integer, L::Hrep0701::decimals, fileName, n);
        if (col(line, L::Hrep0701::side).trimmed() == QLatin1String("AEQ")) {
            d.haluan = v;
        } else {
            d.buritan = v;
            cur.complete = true;
            rowOpen = false;
        }
    }
}
// A record as the clerk is told of it: its tag with the qualifier that
// tells the records of one tag apart; whether it belongs to the document
// (once) or to its arrival row (once per row); empty for a record that
// opens a row or a document, and for one passed over.
struct RecordName
{
    QString name;
    bool ofRow = false;
};

RecordName recordName(QStringView tag, QStringView line)
{
    const auto qualified = [&](int from, int width, std::initializer_list<const char*> known, bool ofRow) {
        const QString q = line.mid(from - 1, width).trimmed().toString();
        for (const char* k : known)
            if (q == QLatin1String(k))
                return RecordName{tag.toString() + u' ' + q, ofRow};
        return RecordName{};
    };
    if (tag == QLatin1String("HREP0101") || tag == QLatin1String("HREP0301"))
        return {tag.toString(), false};
    if (tag == QLatin1String("HREP0201"))
        return qualified(9, 3, {"AAN", "LAO"}, false);
    if (tag == QLatin1String("HREP0501"))
        return qualified(9, 3, {"132", "133", "253", "182"}, true);
    if (tag == QLatin1String("HREP0601"))
        return qualified(9, 3, {"41", "80", "9", "127", "61", "11"}, true);
    if (tag == QLatin1String("HREP0701"))
        return qualified(12, 3, {"AEQ", "AER"}, true);
    // HREP0801, the description, follows a row's closing HREP0701 where the
    // installation writes it: it is read as before.
    return {};
}

// The records every document, and every arrival row of it, carries.
const char* const kDocumentRecords[] = {"HREP0101", "HREP0201 AAN", "HREP0201 LAO", "HREP0301"};
const char* const kRowRecords[] = {"HREP0501 132", "HREP0501 133", "HREP0501 253", "HREP0501 182", "HREP0601 41",
                                   "HREP0601 80",  "HREP0601 9",   "HREP0601 127", "HREP0601 61",  "HREP0601 11",
                                   "HREP0701 AEQ"};
}  // namespace

QList<ArrivalFlatFile::ReadDocument> ArrivalFlatFile::Read(const QByteArray& bytes,
                                                           const QString& fileName)
{
    const bool cutShort = !bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r');
    const QString text = Ansi::decode(bytes);
    // The lines are views of the text: a line ends at LF, and the CR before
    // it, written with it or doubled as a CR LF inside a text, goes with it.
    // A last line that ends the text without a line end keeps its place.
    QList<QStringView> lines;
    for (qsizetype from = 0; from < text.size();) {
        qsizetype end = text.indexOf(u'\n', from);
        const bool ended = end >= 0;
        if (!ended)
            end = text.size();
        QStringView line = QStringView(text).mid(from, end - from);
        for (int cr = ended ? 2 : 1; cr > 0 && line.endsWith(u'\r'); --cr)
            line.chop(1);
        lines.append(line);
        from = end + 1;
    }

    QList<ReadDocument> docs;
    ReadDocument* cur = nullptr;
    bool rowOpen = false;  // an arrival row not yet followed by its closing HREP0701
    // The records of the current document and of its current arrival row:
    // one given twice would replace the first one's values, one left out
    // would arrive blank.
    QSet<QString> documentGiven;
    QSet<QString> rowGiven;
    bool hadRow = false;  // the document has had an arrival row
    for (int i = 0; i < lines.size(); ++i) {
        const int n = i + 1;
        const QStringView line = lines.at(i);
        // The tag in either letters: a "hrep0401" passed over as a line of
        // another kind would bring its document in without that arrival.
        const QString tagText = line.left(8).toString().toUpper();
        const QStringView tag = tagText;
        if (tag == QLatin1String("ENV00101")) {
            if (cur)
                cur->complete = cur->complete && !rowOpen;
            // Every document starts from nothing: no value of the one before
            // it can stand in for a record it lacks.
            docs.append(ReadDocument());
            cur = &docs.last();
            cur->line = n;
            rowOpen = false;
            documentGiven.clear();
            rowGiven.clear();
            hadRow = false;
            continue;
        }
        static const QLatin1String tags[] = {QLatin1String("HREP0101"), QLatin1String("HREP0201"),
                                             QLatin1String("HREP0301"), QLatin1String("HREP0401"),
                                             QLatin1String("HREP0501"), QLatin1String("HREP0601"),
                                             QLatin1String("HREP0701"), QLatin1String("HREP0801"),
                                             QLatin1String("ENV00101")};
        const bool known = std::find(std::begin(tags), std::end(tags) - 1, tag) != std::end(tags) - 1;
        // Inside a document, a line cut inside its record's name ("HREP0")
        // is a cut record, not another kind of line to pass over; so is any
        // last line without its line end.
        const bool cutName = cur && !known && !line.trimmed().isEmpty() && line.size() < 8
            && std::any_of(std::begin(tags), std::end(tags),
                           [&line](QLatin1String t) { return t.startsWith(line, Qt::CaseInsensitive); });
        const bool cutLast = cur && i == lines.size() - 1 && cutShort && !line.trimmed().isEmpty()
            && line.trimmed() != QStringView(u"\x1a");
        // The rest of a line broken in two (a description going on, a
        // record's fields going on) holds no tag: passed over, it would be
        // missing from the record above it. It refuses the document it
        // stands in. Before the first document no record can lose it: a
        // file of another kind is told as one without documents.
        if (cur && !known && !cutName && !cutLast && IsRestOfBrokenLine(line, 8)) {
            if (cur->error.isEmpty())
                cur->error = QStringLiteral("%1, baris %2 terpotong: baris %3 bukan data RKSP/JKSP melainkan sambungannya.")
                                 .arg(fileName)
                                 .arg(n - 1)
                                 .arg(n);
            continue;
        }
        if (!known && !cutName && !cutLast)
            continue;
        if (!cur)
            badLine(fileName, n, QStringLiteral("record %1 sebelum ENV00101.").arg(tag));
        // The rest of a document with a malformed line is passed over; the
        // documents after it are read.
        if (!cur->error.isEmpty())
            continue;
        try {
            // A last line without its line end is where a copy of the file
            // broke off.
            if (cutName || (i == lines.size() - 1 && cutShort))
                badLine(fileName, n, QStringLiteral("baris terpotong, file tidak lengkap."));
            const auto missing = [&](const QSet<QString>& given, const auto& needed) {
                for (const char* need : needed)
                    if (!given.contains(QLatin1String(need)))
                        badLine(fileName, n, QStringLiteral("record %1 tidak ada.").arg(QLatin1String(need)));
            };
            if (tag == QLatin1String("HREP0401")) {
                missing(documentGiven, kDocumentRecords);
                if (rowOpen)
                    badLine(fileName, n, QStringLiteral("record HREP0701 AER tidak ada."));
                rowGiven.clear();
                hadRow = true;
            }
            // Row records before any arrival row are the loader's to tell
            // (a document without its HREP0401); after a row's closing
            // HREP0701 AER they would change that row.
            if (const RecordName r = recordName(tag, line); !r.name.isEmpty() && (!r.ofRow || hadRow)) {
                if (r.ofRow && !rowOpen)
                    badLine(fileName, n, QStringLiteral("record %1 tanpa HREP0401.").arg(r.name));
                QSet<QString>& given = r.ofRow ? rowGiven : documentGiven;
                if (given.contains(r.name))
                    badLine(fileName, n, QStringLiteral("record %1 dua kali.").arg(r.name));
                given.insert(r.name);
                if (r.name == QLatin1String("HREP0701 AER"))
                    missing(rowGiven, kRowRecords);
            }
            readRecord(*cur, tag, line, n, fileName, rowOpen);
        } catch (const KavError& e) {
            cur->error = e.description();
        }
    }
    if (cur)
        cur->complete = cur->complete && !rowOpen;
    return docs;
}
