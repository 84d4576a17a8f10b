#include "manifest/upload/uploadfile.h"
#include "manifest/upload/uploadimport.h"

#include "common/text/transportmode.h"
#include "common/text/flatfields.h"
#include "common/text/vbformat.h"

namespace ManifestUpload {

namespace {
// A day, month or year piece as a whole number; empty when it is not made of digits.
std::optional<int> wholeNumber(const QString& piece)
{
    bool ok = false;
    const int n = piece.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}
}

Message WrongFileMessage()
{
    return Message{QStringLiteral("Format File Tidak Dikenal, Silahkan Pilih File Yang Lain...!"), QStringLiteral("Salah File"),
                   true, UploadField::None};
}

Message NoHeaderMessage()
{
    return Message{QStringLiteral("Informasi Header Manifest \r\nKavrindolo dan Sarana Kavrindolo Tidak Ditemukan\r\n"
                                  "Silahkan Entry Data Header terlebih dahulu"),
                   QStringLiteral("Header Kosong"), true, UploadField::Kdkpbc};
}

Message HeaderRecordProblem(const QStringList& lines)
{
    if (lines.isEmpty())
        return WrongFileMessage();
    bool header = false;
    for (const QString& raw : lines) {
        // A carriage return inside a line: the lines end otherwise than a
        // flat file's, and one "line" holds the whole file.
        if (raw.contains(u'\r'))
            return WrongFileMessage();
        header = header || UploadFile::Tag(UploadFile::CleanFlatText(raw)) == QLatin1String("HDR01");
    }
    if (header)
        return Message();
    // A file whose last line is blank is of another kind.
    const bool lastBlank = UploadFile::Tag(UploadFile::CleanFlatText(lines.last())).trimmed().isEmpty();
    return lastBlank ? WrongFileMessage() : NoHeaderMessage();
}

FileHeader ReadFileHeader(const QString& path, bool readFile, bool stsPlusSatu, const QDate& today)
{
    using namespace UploadFile;
    FileHeader h;
    const QString dash = QStringLiteral("-");
    h.nmangk = h.regkapal = h.voyflag = h.novoy = h.pelmuat = h.pelbkr = h.pelakhir = h.pelnext = dash;
    if (!readFile) {
        h.transferEnabled = true;
        return h;
    }
    if (stsPlusSatu)
        return h;
    h.read = true;
    const Message wrongFile = WrongFileMessage();
    const Message noHeader = NoHeaderMessage();
    const std::optional<QStringList> lines = ReadLines(path);
    if (!lines) {
        h.message = wrongFile;
        return h;
    }
    // From here on the boxes show what was read, "-" for what was not; a
    // date that cannot be read stops the reading before the time box.
    h.boxes = true;
    if (lines->isEmpty()) {
        h.message = wrongFile;
        return h;
    }
    QString header;
    bool found = false;
    for (const QString& raw : *lines) {
        const QString line = CleanFlatText(raw);
        if (Tag(line) == QLatin1String("HDR01")) {
            header = line;
            found = true;
        }
    }
    // Without a header record the values stay "-" and the date cannot be
    // read: the user enters the header by hand, unless the file's last line
    // is blank, which marks a file of another kind.
    const auto fail = [&]() {
        // A file without a header record is loaded with a header typed by
        // hand; a file of another kind is not.
        const bool otherKind = Tag(CleanFlatText(lines->last())).trimmed().isEmpty();
        h.message = otherKind ? wrongFile : noHeader;
        h.transferEnabled = !otherKind;
    };
    if (!found) {
        fail();
        return h;
    }
    h.moda = TransportModeText(Cut(header, Hdr::moda));
    h.nmangk = cek_trim(Cut(header, Hdr::nmangk));
    h.registration = cek_trim(Cut(header, Hdr::regkapal));
    h.regkapal = h.registration;
    h.voyflag = cek_trim(Cut(header, Hdr::voyflag));
    h.novoy = cek_trim(Cut(header, Hdr::novoy));
    h.pelmuat = cek_trim(Cut(header, Hdr::pelmuat));
    h.pelbkr = cek_trim(Cut(header, Hdr::pelbkr));
    h.pelakhir = cek_trim(Cut(header, Hdr::pelakhir));
    h.pelnext = cek_trim(Cut(header, Hdr::pelnext));
    h.version = versionOf(header);
    const QString date = Cut(header, Hdr::date);
    if (TrimBlanks(date).isEmpty()) {
        h.date = today;
    } else {
        const auto day = wholeNumber(GetFlatField(date, 7, 2));
        const auto month = wholeNumber(GetFlatField(date, 5, 2));
        const auto year = wholeNumber(GetFlatField(date, 1, 4));
        if (!day || !month || !year) {
            h.message = noHeader;
            h.transferEnabled = true;
            return h;
        }
        const int d = (*day < 1 || *day > 31) ? today.day() : *day;
        const int m = (*month < 1 || *month > 12) ? today.month() : *month;
        if (*year != 0) {
            const QDate value(*year, m, d);
            if (!value.isValid()) {
                h.message = noHeader;
                h.transferEnabled = true;
                return h;
            }
            h.date = value;
        }
    }
    h.time = cek_trim(Cut(header, Hdr::hour) + u':' + Cut(header, Hdr::minute));
    h.complete = true;
    h.transferEnabled = true;
    return h;
}
}
