#include "manifest/split/manifestsplitimportfile.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "common/text/flatfields.h"
#include "common/text/vbformat.h"
#include "manifest/upload/uploadfile.h"
#include "platform/ansi.h"
#include "platform/failuretext.h"
#include "platform/kaverror.h"

namespace {

const QString kSource = QStringLiteral("Pecah pos");
constexpr int kMalformed = 13;

// The columns of the DTL01 fields that differ between the two layouts.
struct PosColumns
{
    int width;  // the record's full length
    int nobl, noblLength, tgbl, bruto, volume;
    int jmlcont, jmlkemas;              // own counts
    int partialJmlcont, partialJmlkemas; // own counts of a partial shipment ("E"), 0 when the layout has none
    int jnkemas;
};
constexpr PosColumns kNarrow{170, 90, 20, 110, 120, 138, 156, 161, 0, 0, 169};
constexpr PosColumns kWide{244, 90, 30, 120, 168, 186, 204, 209, 230, 235, 243};

bool wideVersion(const QString& version)
{
    static const QStringList wide = {QStringLiteral("V21"), QStringLiteral("V22"), QStringLiteral("V23"),
                                     QStringLiteral("V30")};
    return wide.contains(version);
}

struct Reader
{
    QString fileName;
    int lineNumber = 0;
    QString line;

    [[noreturn]] void fail(const QString& why) const
    {
        throw KavError(kMalformed, QStringLiteral("File %1 baris %2: %3").arg(fileName).arg(lineNumber).arg(why), kSource);
    }
    void need(int width) const
    {
        if (line.size() < width)
            fail(QStringLiteral("%1 terlalu pendek: %2 karakter, seharusnya %3.").arg(line.left(5)).arg(line.size()).arg(width));
    }
    QString field(int start, int length) const { return GetFlatField(line, start, length); }
    // A record holding more than its columns (a text past its 200
    // characters, another record run into it without its line end): what
    // lies past the last column would be dropped unseen.
    void within(int lastColumn) const
    {
        const QString trimmed = TrimBlanks(line);
        if (trimmed.size() > lastColumn)
            fail(QStringLiteral("%1 berisi data melewati kolom %2: \"%3\".")
                     .arg(trimmed.left(5))
                     .arg(lastColumn)
                     .arg(trimmed.mid(lastColumn).left(40)));
    }

    // A weight of 18 digits holds 4 implied decimals; any other text is read
    // as a plain number ("1250.5", as the gateway's client file has it).
    QString weight(int start) const
    {
        const QString f = field(start, 18);
        if (f.size() == 18 && std::all_of(f.begin(), f.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
            return ManifestSplitFile::LeadingNumber(f.left(14) + u'.' + f.mid(14));
        return ManifestSplitFile::LeadingNumber(f);
    }
    QString number(int start, int length) const { return ManifestSplitFile::LeadingNumber(field(start, length)); }

    QString date(int start) const
    {
        const QString f = field(start, 8);
        if (f == QStringLiteral(" "))
            return f;
        // form: the split file's yyyyMMdd
        const QDate d = QDate::fromString(f, QStringLiteral("yyyyMMdd"));
        if (!d.isValid())
            fail(QStringLiteral("tanggal B/L \"%1\" bukan tanggal yyyymmdd.").arg(f));
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    }
};

// One party's name and address texts as the split joins them.
struct Party
{
    QString* name;
    QString* address;
    bool nameMark = false;
};

} // namespace

QString ManifestSplitFile::LeadingNumber(const QString& text)
{
    QString whole, fraction;
    bool negative = false, signSeen = false, point = false;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n')
            continue;
        if (!signSeen && whole.isEmpty() && !point && (c == u'-' || c == u'+')) {
            signSeen = true;
            negative = c == u'-';
            continue;
        }
        signSeen = true;
        if (c >= u'0' && c <= u'9') {
            (point ? fraction : whole) += c;
            continue;
        }
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        break;
    }
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString out = whole;
    if (!fraction.isEmpty())
        out += u'.' + fraction;
    if (negative && out != QStringLiteral("0"))
        out.prepend(u'-');
    return out;
}

ManifestSplitFile ManifestSplitFile::Parse(const QByteArray& bytes, const QString& fileName)
{
    ManifestSplitFile f;
    Reader in;
    in.fileName = fileName;
    QStringList lines = Ansi::decode(bytes).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    bool layoutChosen = false;
    bool haveHeader = false;
    Pos* pos = nullptr;
    QList<Party> parties;

    // The HS code last read and its description, stored when the next HSC
    // line, the next pos or the end of the file comes, provided it has a
    // description line.
    bool hsPending = false;
    Hs hs;
    int descriptionLines = 0;
    auto flushHs = [&] {
        if (hsPending && descriptionLines > 0 && pos) {
            hs.description = TrimBlanks(hs.description);
            pos->hs << hs;
        }
        hsPending = false;
        hs = Hs();
        descriptionLines = 0;
    };

    for (const QString& raw : std::as_const(lines)) {
        ++in.lineNumber;
        in.line = raw.endsWith(u'\r') ? raw.chopped(1) : raw;
        // The tag and a text's kind in either letters: a "dtl01" or "hsc"
        // passed over as another kind of line would leave its containers or
        // descriptions to the pos or HS code above it.
        const QString tag = in.line.left(5).toUpper();
        if (tag == QStringLiteral("HDR01")) {
            // The writers write one header line: after a second one (two
            // files run together) the other file's pos would be taken as
            // parts of this split.
            if (haveHeader)
                in.fail(QStringLiteral("baris HDR01 kedua; file rusak atau gabungan dua file."));
            haveHeader = true;
            // The first header line before any pos chooses the layout.
            if (!layoutChosen && f.pos.isEmpty()) {
                layoutChosen = true;
                f.version = TrimBlanks(in.line.mid(108, 3)).toUpper();
                f.layout = wideVersion(f.version) ? Layout::Wide : Layout::Narrow;
            }
            continue;
        }
        if (tag == QStringLiteral("DTL01")) {
            layoutChosen = true;
            flushHs();
            const PosColumns& c = f.layout == Layout::Wide ? kWide : kNarrow;
            in.need(c.width);
            Pos p;
            p.line = in.lineNumber;
            // Texts without a line in the file are stored empty, not Null.
            for (QString* t : {&p.nmshipper, &p.alshipper, &p.nmconsg, &p.alconsg, &p.nmnotify, &p.alnotify, &p.merkkemas})
                *t = QStringLiteral("");
            p.kdgrup = in.field(6, 3);
            p.dpelmuat = in.field(20, 5);
            p.kpbcmuat = in.field(25, 5);
            p.dpelbkr = in.field(30, 5);
            p.kpbcbkr = in.field(35, 5);
            p.mothervessel = in.field(40, 40);
            p.nobl = in.field(c.nobl, c.noblLength);
            p.tgbl = in.date(c.tgbl);
            p.bruto = in.weight(c.bruto);
            p.volume = in.weight(c.volume);
            const bool partial = c.partialJmlcont > 0 && in.field(18, 1).toUpper() == QStringLiteral("E");
            p.jmlcont = in.number(partial ? c.partialJmlcont : c.jmlcont, 5);
            p.jmlkemas = in.number(partial ? c.partialJmlkemas : c.jmlkemas, 8);
            p.jnkemas = in.field(c.jnkemas, 2);
            f.pos << p;
            pos = &f.pos.last();
            parties = {{&pos->nmshipper, &pos->alshipper}, {&pos->nmconsg, &pos->alconsg}, {&pos->nmnotify, &pos->alnotify}};
            continue;
        }
        if (tag == QStringLiteral("DTL02")) {
            in.need(8);
            if (!pos)
                in.fail(QStringLiteral("DTL02 sebelum DTL01."));
            const QString sub = in.field(6, 3).toUpper();
            in.within(210);
            QString text = in.field(11, 200);
            text.replace(u'\r', u' ').replace(u'\n', u' ');
            if (TrimBlanks(text).isEmpty())
                text = QStringLiteral("-");
            static const QStringList names = {QStringLiteral("SNM"), QStringLiteral("CNM"), QStringLiteral("NNM")};
            static const QStringList addresses = {QStringLiteral("SNA"), QStringLiteral("CNA"), QStringLiteral("NNA")};
            if (const qsizetype i = names.indexOf(sub); i >= 0) {
                *parties[i].name += text;
                parties[i].nameMark = true;
            } else if (const qsizetype j = addresses.indexOf(sub); j >= 0) {
                // The first address line after name lines starts a new line.
                if (parties[j].nameMark)
                    *parties[j].name += u'\n';
                *parties[j].name += text;
                parties[j].nameMark = false;
                *parties[j].address = QStringLiteral(" ");
            } else if (sub == QStringLiteral("SMR")) {
                pos->merkkemas += text + u'\n';
            } else if (sub == QStringLiteral("HSC")) {
                flushHs();
                hsPending = true;
                hs.code = text.left(12);
            } else if (sub == QStringLiteral("DES")) {
                if (!hsPending)
                    in.fail(QStringLiteral("DES tanpa HSC."));
                text.replace(QStringLiteral("||"), QStringLiteral("\n"));
                hs.description += QStringLiteral(" ") + text + u'\n';
                ++descriptionLines;
            }
            continue;
        }
        if (tag == QStringLiteral("CNT01")) {
            in.need(37);
            in.within(54);
            if (!pos)
                in.fail(QStringLiteral("CNT01 sebelum DTL01."));
            pos->containers << Container{in.field(10, 20), in.field(35, 2), in.field(37, 1)};
            continue;
        }
        // A record cut to the first letters of its tag is a line cut short,
        // not a line of another kind: passed over, its container would be lost.
        if (UploadFile::IsCutTag(in.line))
            in.fail(QStringLiteral("baris terpotong, file tidak lengkap."));
        // The rest of a line broken in two (an address going on, a record's
        // counts going on) holds no tag: passed over, it would be lost from
        // the record above it.
        if (UploadFile::IsLineRest(UploadFile::CleanFlatText(in.line)))
            in.fail(QStringLiteral("bukan data manifest: sambungan baris sebelumnya yang terpotong; file rusak."));
        // DOK01 and any other line: not read.
    }
    // A file cut short would split the pos into fewer or poorer parts than
    // were sent: every line ends with its line end, so a last line without
    // one is where the copy broke off. A pos with fewer container lines than
    // its count is taken as it stands, the last pos as every other.
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r') && !TrimBlanks(in.line).isEmpty())
        in.fail(QStringLiteral("baris terpotong, file tidak lengkap."));
    flushHs();
    for (Pos& p : f.pos)
        p.merkkemas += u' ';
    return f;
}

ManifestSplitFile ManifestSplitFile::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw KavError(53, QStringLiteral("File %1 tidak dapat dibuka: %2").arg(QDir::toNativeSeparators(path), FailureText::ofFile(file)),
                       kSource);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw KavError(57, QStringLiteral("File %1 tidak dapat dibaca: %2").arg(QDir::toNativeSeparators(path), FailureText::ofFile(file)),
                       kSource);
    return Parse(bytes, QFileInfo(path).fileName());
}
