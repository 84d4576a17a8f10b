/*
 * Carries one stored manifest into a flat text file of fixed columns, and reads such a file back
 * into the same structure. Load gathers the header row, the pos rows and what belongs to each pos;
 * FromRecords makes field values of them, cutting or refusing what does not fit. Lines sets the
 * values in their columns, Bytes encodes them and Write stores the result, so a refused value
 * throws before the file is touched. Parse is the reverse of Lines: a width changed in one must be
 * changed in the other, with every start column after it.
 */
#include "manifest/lists/manifesttext.h"

#include "common/text/flatfields.h"
#include "common/text/vbformat.h"
#include "manifest/record/manifestrows.h"
#include "platform/safefilewrite.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTime>

using Header = ManifestTextFile::Header;
using Pos = ManifestTextFile::Pos;

namespace {

const QString kSource = QStringLiteral("File flat manifest");
// Kinds and columns pair up by place: SNM is read from nmshipper, SMR from merkkemas. A kind added
// or moved here needs the same change in kPosTextColumns. Besides HSC and DES, Parse accepts only
// the DTL02 kinds in this list.
const QStringList kPosTexts = {QStringLiteral("SNM"), QStringLiteral("SNA"), QStringLiteral("CNM"), QStringLiteral("CNA"),
                               QStringLiteral("NNM"), QStringLiteral("NNA"), QStringLiteral("SMR")};
const QStringList kPosTextColumns = {QStringLiteral("nmshipper"), QStringLiteral("alshipper"), QStringLiteral("nmconsg"),
                                     QStringLiteral("alconsg"),   QStringLiteral("nmnotify"),  QStringLiteral("alnotify"),
                                     QStringLiteral("merkkemas")};

// The noreturn mark is what lets time() end in a refusal with no return value after it, so
// RefuseFlatField has to throw in every case.
[[noreturn]] void refuse(const QString& text)
{
    RefuseFlatField(text);
}

// Drops blanks at the end only: "  AB  " becomes "  AB". Blanks in front belong to the value, and
// tabs or line breaks stay too, which trimmed() would take away.
QString rtrim(QString s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    s.truncate(n);
    return s;
}

// Null and empty text come out alike here, so callers that must tell them apart, such as count and
// RepBatasText, test the variant itself.
QString str(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Names the manifest, the pos and the field in every refusal.
struct Label
{
    QString car;
    QString pos;
    QString operator()(const QString& field) const
    {
        // With car A1 and pos 0012 a refused B/L number is named "Manifest A1, pos 0012, nomor
        // B/L". While the header is read pos is still empty and its part is left out.
        QString s = QStringLiteral("Manifest %1").arg(car);
        if (!pos.isEmpty())
            s += QStringLiteral(", pos %1").arg(pos);
        return s + QStringLiteral(", ") + field;
    }
};

// A padded field's value: stored as it is (not trimmed) and cut to the
// field's width; blanks at its end are dropped (they are padding either way).
QString fit(const QVariant& v, int width, const QString& label)
{
    // Cut first, stripped after: at width 5 "ABCD EF" is cut to "ABCD " and ends as "ABCD".
    return rtrim(CutText(str(v), width, label));
}

// A value that stands in its columns whole or not at all: a document's
// office and number are read back from their columns, and one cut to them
// would name another document. A longer one is refused.
QString whole(const QVariant& v, int width, const QString& label)
{
    // The blanks go before the length is measured, so "123456  " fits a width of 6 while "1234567"
    // is refused.
    const QString s = rtrim(StoredText(str(v), label));
    if (s.size() > width)
        refuse(QStringLiteral("%1 lebih dari %2 karakter: \"%3\".").arg(label).arg(width).arg(s));
    return s;
}

// A count as zero-filled digits; Null stays blank.
QString count(const QVariant& v, int width, const QString& label)
{
    // A stored 0 is a count like any other and fills its digits: at width 5 it gives 00000, and 3
    // gives 00003.
    if (v.isNull())
        return QString();
    return FlatDecimal(NumberText(v), width, 0, label);
}

// yyyymmdd of a stored date (day first or ISO); empty when blank.
QString date(const QVariant& v, const QString& label)
{
    const QString s = str(v).trimmed();
    if (s.isEmpty())
        return QString();
    // The yyyymmdd an older installation left is the day it names.
    const QDate d = ReadStoredDate(QVariant(s));
    if (!d.isValid())
        refuse(QStringLiteral("%1 bukan tanggal yang sah: \"%2\".").arg(label, s));
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// The B/L dates are day/month/year texts whose parts are joined year, month,
// day. A one-digit day or month gets its zero (1/2/2024 is 20240201: the
// bare join "202421" is a date no reader can read). A text that is not such
// a date but is a date all the same (an ISO text) is converted; anything
// else is refused.
QString blDate(const QVariant& v, const QString& label)
{
    const QString s = str(v);
    if (s.trimmed().isEmpty())
        return QString();
    const QStringList parts = s.trimmed().split(u'/');
    // A text with fewer than two slashes does not come apart into day, month and year, and goes on
    // to date() below: "2024-02-01" is a single part.
    if (parts.size() >= 3) {
        auto two = [](const QString& part) {
            const QString t = part.trimmed();
            return t.size() == 1 ? u'0' + t : t;
        };
        return fit(parts.at(2).trimmed() + two(parts.at(1)) + two(parts.at(0)), 8, label);
    }
    return date(v, label);
}

// Tries the three forms in turn and takes the first that reads the whole text: "8:05:30", "8:05"
// and "0805" all give 0805, the seconds being dropped. A blank time stays blank, and a text no
// form can read, such as "25:00", is refused.
QString time(const QVariant& v, const QString& label)
{
    const QString s = str(v).trimmed();
    if (s.isEmpty())
        return QString();
    for (const char* form : {"H:mm:ss", "H:mm", "HHmm"}) {
        const QTime t = QTime::fromString(s, QString::fromLatin1(form));
        if (t.isValid())
            return t.toString(QStringLiteral("HHmm"));
    }
    refuse(QStringLiteral("%1 bukan jam yang sah: \"%2\".").arg(label, s));
}

// Only lengthens: "ABC" at width 5 gets two blanks, but a text over the width comes back whole and
// would push every later column to the right. Values must therefore be brought to their width
// before they get here.
QString pad(const QString& s, int width)
{
    return s + QString(qMax<qsizetype>(0, width - s.size()), u' ');
}

// A pos counts as partial unless its flag is Null, "-" or blank: "Y" is partial, "-" and " " are
// not. FromRecords decides by this which pair of counts goes into the first columns.
bool partial(const QVariant& except)
{
    return !(except.isNull() || str(except) == QStringLiteral("-") || str(except).toUpper().trimmed().isEmpty());
}

// Any code other than 1, 2 and 3, Null included, gives PKB, so the kind is never blank in a line
// made from records.
QString documentKind(const QVariant& code)
{
    const QString c = str(code);
    if (c == QStringLiteral("1"))
        return QStringLiteral("PEB");
    if (c == QStringLiteral("2"))
        return QStringLiteral("SAD");
    if (c == QStringLiteral("3"))
        return QStringLiteral("PBB");
    return QStringLiteral("PKB");
}

// Reads a file's lines: each line ends with CR LF, a lone LF is taken too.
struct LineReader
{
    QString fileName;
    // Parse raises it before it looks at a line, so messages count lines from 1.
    int number = 0;
    QString line;
    [[noreturn]] void fail(const QString& why) const
    {
        throw KavError(kFlatFieldError, QStringLiteral("File %1 baris %2: %3").arg(fileName).arg(number).arg(why), kSource);
    }
    // To be called before fixed columns are read. at() returns a short or empty text for columns
    // past the line's end, so without this check a line broken off halfway would pass as one with
    // blank fields.
    void need(int width) const
    {
        if (line.size() < width)
            fail(QStringLiteral("%1 terlalu pendek: %2 karakter, seharusnya %3.").arg(line.left(5)).arg(line.size()).arg(width));
    }
    // Columns counted from 1, padding blanks dropped.
    QString at(int start, int width) const { return rtrim(line.mid(start - 1, width)); }
};

} // namespace

// Each line break character becomes one blank, so CR LF gives two and the length stays the same.
// Left in, a break would split the flat line and Parse would take the rest for a line of its own.
// Null gives a single blank, not an empty text.
QString ManifestTextFile::RepBatasText(const QVariant& value)
{
    // Only the blanks around the text go: a line break at its end stays, and
    // becomes blanks below.
    QString s = value.isNull() ? QStringLiteral(" ") : TrimBlanks(value.toString());
    s.replace(u'\n', u' ');
    s.replace(u'\r', u' ');
    return s;
}

// Cuts the text into runs of width characters: 25 characters at width 10 give pieces of 10, 10 and
// 5. An empty text gives one empty piece rather than none, so its line is still written.
QStringList ManifestTextFile::Pieces(const QString& text, int width)
{
    // With a width of 0 the loop below would never move on.
    if (width < 1)
        throw KavError::runtime(5, QString(), kSource);
    QStringList out;
    if (text.size() <= width)
        return {text};
    for (qsizetype i = 0; i < text.size(); i += width)
        out << text.mid(i, width);
    return out;
}

// The prefix does not count toward v_batas: a prefix of 10 and a limit of 70 give lines of up to
// 80 characters. Null gives one line, the prefix and a blank.
QStringList ManifestTextFile::txt_rep_batas(const QVariant& rsbts, int v_batas, const QString& v_tulis2)
{
    QStringList out;
    for (const QString& piece : Pieces(RepBatasText(rsbts), v_batas))
        out << v_tulis2 + piece;
    return out;
}

// Works on rows already read and does no reading of its own. The blocks keep the order of the rows
// given, and the first value that cannot stand in its field throws, so the caller never gets a
// half-filled result.
ManifestTextFile ManifestTextFile::FromRecords(const QSqlRecord& h, const QList<PosRows>& rows, bool inward)
{
    ManifestTextFile f;
    const QString car = str(h.value(QStringLiteral("car")));
    Label label{car, QString()};
    auto v = [](const QSqlRecord& r, const char* column) { return r.value(QLatin1String(column)); };

    Header& hd = f.header;
    // Older data and uploaded files hold the mode as "1 ": it reads as "1".
    const QString mode = str(v(h, "kdmoang")).trimmed();
    hd.kdmoang = fit(mode, 1, label(QStringLiteral("moda angkut")));
    // Mode 1 gives IS or OS; every other mode, a blank one included, gives IA or OA.
    hd.direction = QString(inward ? u'I' : u'O') + QString(mode == QStringLiteral("1") ? u'S' : u'A');
    hd.nmangk = fit(v(h, "nmangk"), 40, label(QStringLiteral("nama sarana angkut")));
    hd.regkapal = fit(v(h, "regkapal"), 10, label(QStringLiteral("register kapal")));
    hd.voyflag = fit(v(h, "voyflag"), 2, label(QStringLiteral("bendera")));
    hd.novoy = fit(v(h, "novoy"), 10, label(QStringLiteral("nomor voyage")));
    hd.pelmuat = fit(v(h, "pelmuat"), 5, label(QStringLiteral("pelabuhan muat")));
    hd.pelakhir = fit(v(h, "pelakhir"), 5, label(QStringLiteral("pelabuhan akhir")));
    hd.pelbkr = fit(v(h, "pelbkr"), 5, label(QStringLiteral("pelabuhan bongkar")));
    hd.pelnext = fit(v(h, "pelnext"), 5, label(QStringLiteral("pelabuhan berikut")));
    hd.date = date(v(h, inward ? "tgtiba" : "tgjalan"), label(inward ? QStringLiteral("tanggal tiba") : QStringLiteral("tanggal berangkat")));
    hd.time = time(v(h, inward ? "jamtiba" : "jamjalan"), label(inward ? QStringLiteral("jam tiba") : QStringLiteral("jam berangkat")));

    for (const PosRows& pr : rows) {
        const QSqlRecord& r = pr.row;
        // Set before any field of this pos is read, so that each refusal below names the right
        // pos. The label is shared by the whole loop and would otherwise still carry the pos
        // before.
        label.pos = str(v(r, "nopos"));
        Pos p;
        // The group code without the blanks another installation stored
        // around it, as the pos number: " 01I" is group 01I, never " 01".
        p.kdgrup = fit(str(v(r, "kdgrup")).trimmed(), 3, label(QStringLiteral("kode grup")));
        p.nopos = fit(ManifestRows::posNumberText(str(v(r, "nopos"))), 4, label(QStringLiteral("nomor pos")));
        p.console = fit(v(r, "console"), 1, label(QStringLiteral("konsolidasi")));
        p.except = fit(v(r, "except"), 1, label(QStringLiteral("partial")));
        p.dpelmuat = fit(v(r, "dpelmuat"), 5, label(QStringLiteral("pelabuhan muat")));
        p.kpbcmuat = fit(v(r, "kpbcmuat"), 5, label(QStringLiteral("KPBC muat")));
        p.dpelbkr = fit(v(r, "dpelbkr"), 5, label(QStringLiteral("pelabuhan bongkar")));
        p.kpbcbkr = fit(v(r, "kpbcbkr"), 5, label(QStringLiteral("KPBC bongkar")));
        p.mothervessel = fit(v(r, "mothervessel"), 40, label(QStringLiteral("mother vessel")));
        p.nobl = fit(v(r, "nobl"), 30, label(QStringLiteral("nomor B/L")));
        p.tgbl = blDate(v(r, "tgbl"), label(QStringLiteral("tanggal B/L")));
        p.mnobl = fit(v(r, "mnobl"), 30, label(QStringLiteral("nomor master B/L")));
        p.mtgbl = blDate(v(r, "mtgbl"), label(QStringLiteral("tanggal master B/L")));
        p.bruto = FlatNumber14(NumberText(v(r, "bruto")), label(QStringLiteral("bruto")));
        p.volume = FlatNumber14(NumberText(v(r, "volume")), label(QStringLiteral("volume")));
        const QString own = count(v(r, "jmlcont"), 5, label(QStringLiteral("jumlah kontainer")));
        const QString ownPk = count(v(r, "jmlkemas"), 8, label(QStringLiteral("jumlah kemasan")));
        const QString part = count(v(r, "pjmlcont"), 5, label(QStringLiteral("jumlah kontainer partial")));
        const QString partPk = count(v(r, "pjmlkemas"), 8, label(QStringLiteral("jumlah kemasan partial")));
        // For a partial pos the two pairs change places. With jmlcont 3 and pjmlcont 1, flag "Y"
        // puts 00001 in cont1 and 00003 in cont2; without a flag cont1 is 00003 and cont2 is
        // 00001. Containers and packages must be swapped together.
        const bool swap = partial(v(r, "except"));
        p.cont1 = swap ? part : own;
        p.kemas1 = swap ? partPk : ownPk;
        p.cont2 = swap ? own : part;
        p.kemas2 = swap ? ownPk : partPk;
        p.mjmlcont = count(v(r, "mjmlcont"), 5, label(QStringLiteral("jumlah kontainer master B/L")));
        p.mjmlkemas = count(v(r, "mjmlkemas"), 8, label(QStringLiteral("jumlah kemasan master B/L")));
        p.jnkemas = fit(v(r, "jnkemas"), 2, label(QStringLiteral("jenis kemasan")));
        // Each pos gets an entry for every kind, with or without a stored text. The texts are not
        // cut, since Lines spreads them over several lines. They are checked here because the
        // label still knows pos and column; the check in Bytes can only name the file.
        for (int i = 0; i < kPosTexts.size(); ++i) {
            const QString t = RepBatasText(r.value(kPosTextColumns.at(i)));
            CheckFlatText(t, label(kPosTextColumns.at(i)));
            p.texts << Text{kPosTexts.at(i), t};
        }
        // Code and description run to the end of lines of their own, so neither is cut to a width;
        // both are only checked.
        for (const QSqlRecord& hs : pr.hs) {
            const QString code = str(v(hs, "hs")).trimmed();
            CheckFlatText(code, label(QStringLiteral("kode HS")));
            const QString desc = RepBatasText(v(hs, "description"));
            CheckFlatText(desc, label(QStringLiteral("uraian HS")));
            p.hs << Hs{code, desc};
        }
        for (const QSqlRecord& d : pr.documents)
            p.documents << Document{documentKind(v(d, "dokkode")),
                                    whole(v(d, "dokkpbc"), 6, label(QStringLiteral("KPBC dokumen"))),
                                    whole(v(d, "dokno"), 6, label(QStringLiteral("nomor dokumen"))),
                                    date(v(d, "doktg"), label(QStringLiteral("tanggal dokumen")))};
        // The number written is the container row's own, brought to the same form as the block's
        // nopos.
        for (const QSqlRecord& c : pr.containers)
            p.containers << Container{fit(ManifestRows::posNumberText(str(v(c, "nopos"))), 4,
                                          label(QStringLiteral("nomor pos kontainer"))),
                                      fit(v(c, "nocont"), 20, label(QStringLiteral("nomor kontainer"))),
                                      fit(v(c, "ukcont"), 2, label(QStringLiteral("ukuran kontainer"))),
                                      fit(v(c, "tipecont"), 1, label(QStringLiteral("tipe kontainer"))),
                                      fit(v(c, "sealnum"), 15, label(QStringLiteral("nomor segel")))};
        f.pos << p;
    }
    return f;
}

// Reads the header, then the pos rows, then three lists for each pos, and leaves all shaping to
// FromRecords. A car without a header row is refused, so a manifest never comes back empty for
// want of one.
ManifestTextFile ManifestTextFile::Load(const QString& car, bool inward)
{
    // Picks the whole set of five tables at once: inward reads tblInManHeader, tblInManDetil and
    // so on, outward tblOutManHeader and its fellows.
    const QString dir = inward ? QStringLiteral("In") : QStringLiteral("Out");
    const QString header = QStringLiteral("tbl%1ManHeader").arg(dir);
    const QString detil = QStringLiteral("tbl%1ManDetil").arg(dir);
    const QString hsTable = QStringLiteral("tbl%1ManHS").arg(dir);
    const QString docTable = QStringLiteral("tbl%1ManDokumen").arg(dir);
    const QString contTable = QStringLiteral("tbl%1ManContainer").arg(dir);

    QSqlQuery qh = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(header), {car});
    if (!qh.next())
        refuse(QStringLiteral("Manifest %1 tidak ditemukan.").arg(car));
    const QSqlRecord h = qh.record();
    // qh stays open to the end: the reads below are of the moment the header
    // was read, so a pos renumbered by another copy meanwhile does not give a
    // B/L the HS, documents or containers of the pos that took its number.

    auto all = [](const QString& sql, const QVariantList& binds) {
        // The rows are copied out before the query closes, so the pos query is finished by the
        // time the three reads for each pos begin.
        QList<QSqlRecord> out;
        QSqlQuery q = Database::exec(sql, binds);
        while (q.next())
            out << q.record();
        return out;
    };
    QList<PosRows> rows;
    // Every row, recap rows without a pos number too: the other installation
    // gets the whole manifest. Sub-pos rows of a split pos each make a block
    // of their own.
    for (const QSqlRecord& r : all(QStringLiteral("SELECT * FROM %1 WHERE car = ? "
                                                  "ORDER BY car, kdgrup, nopos, subpos, subsubpos")
                                       .arg(detil),
                                   {car})) {
        PosRows pr;
        pr.row = r;
        // The HS codes and documents under the pos number without the
        // blanks around it, as the HS and documents windows store them.
        const QVariant nopos = r.value(QStringLiteral("nopos"));
        // In the order of the question marks: car, number, group. posNumberIs writes the condition
        // the middle value belongs to, so both calls must be given the same nopos. The key holds
        // no sub-pos, so the sub-pos rows of one pos and group each get the same HS codes,
        // documents and containers.
        const QVariantList trimmedKey = {car, ManifestRows::posNumberBind(nopos), r.value(QStringLiteral("kdgrup"))};
        // rowid closes the order, so HS rows under one pos number come out in a fixed sequence.
        pr.hs = all(QStringLiteral("SELECT * FROM %1 WHERE car = ? AND %2 AND kdgrup = ? ORDER BY car, pos, rowid")
                        .arg(hsTable, ManifestRows::posNumberIs(QStringLiteral("pos"), nopos)),
                    trimmedKey);
        pr.documents = all(QStringLiteral("SELECT * FROM %1 WHERE car = ? AND %2 AND kdgrup = ? ORDER BY car, nopos, rowid")
                               .arg(docTable, ManifestRows::posNumberIs(QStringLiteral("nopos"), nopos)),
                           trimmedKey);
        // The containers likewise: a part an older split stored "0001"
        // under the pos "0001 " is of that pos number.
        pr.containers = all(QStringLiteral("SELECT * FROM %1 WHERE car = ? AND %2 AND kdgrup = ? ORDER BY car, nopos, nocont, rowid")
                                .arg(contTable, ManifestRows::posNumberIs(QStringLiteral("nopos"), nopos)),
                            trimmedKey);
        rows << pr;
    }
    return FromRecords(h, rows, inward);
}

// The order of the lines carries meaning, as only containers bear a pos number of their own: Parse
// gives each line after a DTL01 to that pos, and each DES to the HSC before it.
QStringList ManifestTextFile::Lines() const
{
    QStringList out;
    const Header& h = header;
    // The tag and the 1 fill columns 1 to 6, so kdmoang stands at 7, direction at 8 and nmangk at
    // 10 to 49. The three blanks are columns 72 to 74, and MK40 ends the line at 115, the length
    // Parse asks for.
    out << QStringLiteral("HDR011") + pad(h.kdmoang, 1) + pad(h.direction, 2) + pad(h.nmangk, 40) + pad(h.regkapal, 10)
               + pad(h.voyflag, 2) + pad(h.novoy, 10) + QString(3, u' ') + pad(h.pelmuat, 5) + pad(h.pelakhir, 5)
               + pad(h.pelbkr, 5) + pad(h.pelnext, 5) + pad(h.date, 8) + pad(h.time, 6) + pad(h.version, 3)
               + QStringLiteral("MK40");
    for (const Pos& p : pos) {
        // The fixed zeros and blanks hold columns that no field uses: 13 to 16, 19, 80 to 89, 166
        // and 167. Dropping one would shift all that follows. With jnkemas at 243 the line ends at
        // 244.
        out << QStringLiteral("DTL01") + pad(p.kdgrup, 3) + pad(p.nopos, 4) + QStringLiteral("0000") + pad(p.console, 1)
                   + pad(p.except, 1) + u' ' + pad(p.dpelmuat, 5) + pad(p.kpbcmuat, 5) + pad(p.dpelbkr, 5)
                   + pad(p.kpbcbkr, 5) + pad(p.mothervessel, 40) + QString(10, u' ') + pad(p.nobl, 30) + pad(p.tgbl, 8)
                   + pad(p.mnobl, 30) + pad(p.mtgbl, 8) + QString(2, u' ') + pad(p.bruto, 18) + pad(p.volume, 18)
                   + pad(p.cont1, 5) + pad(p.kemas1, 8) + pad(p.mjmlcont, 5) + pad(p.mjmlkemas, 8) + pad(p.cont2, 5)
                   + pad(p.kemas2, 8) + pad(p.jnkemas, 2);
        // The pieces are not padded: a line shorter than the full text width is how Parse knows
        // that a text has ended.
        for (const Text& t : p.texts)
            for (const QString& piece : Pieces(t.text, kTextWidth))
                out << QStringLiteral("DTL02") + t.kind + QStringLiteral("  ") + piece;
        for (const Hs& hs : p.hs) {
            // The code's line comes first, since a DES without an HSC before it is refused on
            // reading. An empty description still gives one DES line.
            out << QStringLiteral("DTL02HSC  ") + hs.code;
            for (const QString& piece : Pieces(hs.description, kTextWidth))
                out << QStringLiteral("DTL02DES  ") + piece;
        }
        for (const Document& d : p.documents)
            // Office, number and date each fill their columns (12, 18 and
            // 24, where the upload reads them), blanks for a missing value.
            out << QStringLiteral("DOK01") + pad(d.kind, 3) + QString(3, u' ') + pad(d.kpbc, 6) + pad(d.number, 6)
                       + pad(d.date, 8);
        // Five blanks at 30 to 34 and two at 38 and 39 keep ukcont at 35 and sealnum at 40; the
        // line ends at 54.
        for (const Container& c : p.containers)
            out << QStringLiteral("CNT01") + pad(c.nopos, 4) + pad(c.nocont, 20) + QString(5, u' ') + pad(c.ukcont, 2)
                       + pad(c.tipecont, 1) + QString(2, u' ') + pad(c.sealnum, 15);
    }
    return out;
}

// The code page has one byte for each character, so a column counted in characters is the same
// column in the file's bytes. Every line ends with CR LF, the last one too, and is checked before
// it is encoded.
QByteArray ManifestTextFile::Bytes() const
{
    QStringEncoder encode("windows-1252");
    QByteArray out;
    for (const QString& line : Lines()) {
        CheckFlatText(line, QStringLiteral("File flat manifest"));
        out += encode(line);
        out += "\r\n";
    }
    return out;
}

void ManifestTextFile::Write(const QString& path) const
{
    // All bytes are made before the file object exists, so a line refused in Bytes leaves whatever
    // stands at the path as it was.
    const QByteArray bytes = Bytes();
    SafeFileWrite file(path);
    // Two failures are told apart: a file that could not be opened is reported with its path and
    // the reason, anything later as a full disk.
    if (!file.writeWhole(bytes))
        throw file.openFailed()
            ? KavError(75, QStringLiteral("File %1 tidak dapat ditulis: %2").arg(QDir::toNativeSeparators(path), file.reason()), kSource)
            : file.diskFull(kSource);
}

// Adds to the name and replaces nothing: "C:/out/A1" gives "C:/out/A1_1.txt", and an extension
// already there stays in the middle.
QString ManifestTextFile::PathFor(const QString& name)
{
    return name + QStringLiteral("_1.txt");
}

// Load runs to its end before Write starts, so a missing manifest or a refused field throws with
// no file made. The path returned is that of a finished file.
QString ManifestTextFile::WriteManifestTextFile(const QString& car, bool inward, const QString& name)
{
    const QString path = PathFor(name);
    Load(car, inward).Write(path);
    return path;
}

// Reads strictly: the first line that is too short, out of order or of an unknown kind throws with
// its number, and no partial result is returned. Fields stay texts as they stood in the file;
// numbers and dates are not checked here.
ManifestTextFile ManifestTextFile::Parse(const QByteArray& bytes, const QString& fileName)
{
    ManifestTextFile f;
    QStringDecoder decode("windows-1252");
    const QString all = decode(bytes);
    // "A\r\nB\r\n" splits into "A\r", "B\r" and an empty rest, which is dropped. An empty line
    // anywhere else stays in the list and is refused below.
    QStringList lines = all.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    LineReader in;
    in.fileName = fileName;
    bool haveHeader = false;
    // The pos that the following lines belong to; null until the first DTL01.
    Pos* pos = nullptr;
    for (const QString& raw : lines) {
        ++in.number;
        // The CR goes before anything is measured, or it would count toward the line's length and
        // end up in the texts.
        in.line = raw.endsWith(u'\r') ? raw.chopped(1) : raw;
        const QString tag = in.line.left(5);
        if (tag == QStringLiteral("HDR01")) {
            if (haveHeader)
                in.fail(QStringLiteral("HDR01 kedua."));
            // The start columns below follow from the widths in Lines: nmangk at 10 with 40
            // characters puts regkapal at 50. Column 6, the blanks at 72 to 74 and the closing
            // mark are not read.
            in.need(115);
            haveHeader = true;
            Header& h = f.header;
            h.kdmoang = in.at(7, 1);
            h.direction = in.at(8, 2);
            h.nmangk = in.at(10, 40);
            h.regkapal = in.at(50, 10);
            h.voyflag = in.at(60, 2);
            h.novoy = in.at(62, 10);
            h.pelmuat = in.at(75, 5);
            h.pelakhir = in.at(80, 5);
            h.pelbkr = in.at(85, 5);
            h.pelnext = in.at(90, 5);
            h.date = in.at(95, 8);
            h.time = in.at(103, 6);
            h.version = in.at(109, 3);
            continue;
        }
        if (!haveHeader)
            in.fail(QStringLiteral("%1 sebelum HDR01.").arg(tag));
        if (tag == QStringLiteral("DTL01")) {
            // 243 plus the two characters of jnkemas make 244, so every column read below is
            // present.
            in.need(244);
            Pos p;
            p.kdgrup = in.at(6, 3);
            p.nopos = in.at(9, 4);
            p.console = in.at(17, 1);
            p.except = in.at(18, 1);
            p.dpelmuat = in.at(20, 5);
            p.kpbcmuat = in.at(25, 5);
            p.dpelbkr = in.at(30, 5);
            p.kpbcbkr = in.at(35, 5);
            p.mothervessel = in.at(40, 40);
            p.nobl = in.at(90, 30);
            p.tgbl = in.at(120, 8);
            p.mnobl = in.at(128, 30);
            p.mtgbl = in.at(158, 8);
            p.bruto = in.at(168, 18);
            p.volume = in.at(186, 18);
            // The counts stay where the file has them, and the swap made in FromRecords is not
            // undone: for a partial pos cont1 is the partial count, with except telling which case
            // it is.
            p.cont1 = in.at(204, 5);
            p.kemas1 = in.at(209, 8);
            p.mjmlcont = in.at(217, 5);
            p.mjmlkemas = in.at(222, 8);
            p.cont2 = in.at(230, 5);
            p.kemas2 = in.at(235, 8);
            p.jnkemas = in.at(243, 2);
            f.pos << p;
            // Adding to the list may move its elements, so the pointer is taken anew after each
            // addition and must not be kept across one.
            pos = &f.pos.last();
            continue;
        }
        if (!pos)
            in.fail(QStringLiteral("%1 sebelum DTL01.").arg(tag));
        if (tag == QStringLiteral("DTL02")) {
            in.need(10);
            const QString kind = in.line.mid(5, 3);
            // Taken with its end blanks, unlike the fields read by at(): a blank at the end of a
            // piece may part two words, and the width test below needs the full length. A text of
            // two and a half widths comes as three lines and is joined; after the short third one,
            // another line of that kind starts a new text.
            const QString text = in.line.mid(10);
            if (kind == QStringLiteral("HSC")) {
                pos->hs << Hs{text, QString()};
            } else if (kind == QStringLiteral("DES")) {
                if (pos->hs.isEmpty())
                    in.fail(QStringLiteral("DES tanpa HSC."));
                // No width test is needed here, because the next HSC line is what ends a
                // description.
                pos->hs.last().description += text;
            } else if (kPosTexts.contains(kind)) {
                // Consecutive lines of one kind carry one text.
                if (!pos->texts.isEmpty() && pos->texts.last().kind == kind && pos->texts.last().text.size() % kTextWidth == 0
                    && !pos->texts.last().text.isEmpty())
                    pos->texts.last().text += text;
                else
                    pos->texts << Text{kind, text};
            } else {
                in.fail(QStringLiteral("jenis DTL02 \"%1\" tidak dikenal.").arg(kind));
            }
        } else if (tag == QStringLiteral("DOK01")) {
            // Only the tag, the kind and the three blanks are required. In a line that ends early,
            // at() gives empty texts for office, number and date.
            in.need(11);
            pos->documents << Document{in.at(6, 3), in.at(12, 6), in.at(18, 6), in.at(24, 8)};
        } else if (tag == QStringLiteral("CNT01")) {
            // Here the full width is required, so a line whose blanks after a short seal number
            // were stripped is refused.
            in.need(54);
            pos->containers << Container{in.at(6, 4), in.at(10, 20), in.at(35, 2), in.at(37, 1), in.at(40, 15)};
        } else {
            // An unknown line is refused rather than skipped, so nothing in the file is lost
            // unnoticed.
            in.fail(QStringLiteral("jenis baris \"%1\" tidak dikenal.").arg(tag));
        }
    }
    // Only a file without any lines gets this far, as any other first line than HDR01 is refused
    // in the loop.
    if (!haveHeader)
        throw KavError(kFlatFieldError, QStringLiteral("File %1 tidak berisi HDR01.").arg(fileName), kSource);
    return f;
}
