/*
 * Writes PPKB documents as records of fixed columns and reads the transfer form back. Lines joins
 * one document's records from the builder methods, in an order Read depends on, and Encode turns
 * them into bytes. Variant selects the translator file or the transfer file, whose kind codes,
 * trimming and cargo cells differ. Writing stops with a refusal at an unfit value, while Read
 * notes a fault on its document and goes on at the next envelope. A column moved in a builder must
 * move in Read and its table of lengths too.
 */
#include "ppkb/message/ppkbflatfile.h"

#include "common/text/textclean.h"
#include "common/text/flatfields.h"
#include "common/text/vbformat.h"
#include "platform/ansi.h"
#include "platform/kaverror.h"
#include "ppkb/record/ppkbberths.h"
#include "ppkb/record/ppkbcodes.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

using Variant = PpkbFlatFile::Variant;

namespace {

// Gives the refusals of this file one exit that does not return, so the callers need no value to
// hand back after it.
[[noreturn]] void refuse(const QString& text)
{
    RefuseFlatField(text);
}

QString label(const PpkbDocument& doc, const QString& field)
{
    return doc.label() + QStringLiteral(", ") + field;
}

// The public formatting methods can be called with an empty field name; the message then still has
// a subject.
QString fieldName(const QString& field)
{
    return field.isEmpty() ? QStringLiteral("Isi field") : field;
}

// A column that is missing from the header and one that is Null both come back as an empty string,
// so the builders treat them alike: blanks for a text, zeros for a date or a time.
QString value(const PpkbDocument& doc, const char* column)
{
    const QVariant v = doc.header.value(QString::fromLatin1(column));
    return v.isNull() ? QString() : v.toString();
}

// A line break inside a stored text would split the record in two, and the reader would refuse the
// document. Each break character becomes one blank, so the length stays the same: a CR and LF pair
// leaves two blanks.
QString oneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// A text field, padded with blanks and cut to its width. The translator
// file carries the stored text as it stands, the transfer file trims it
// first.
QString text(Variant variant, const QString& stored, int width, const PpkbDocument& doc, const QString& field)
{
    // The breaks are replaced before the trimming, so a break at the end of a stored text goes
    // with the other outer blanks in the transfer file.
    const QString v = oneLine(stored);
    return PadRight(variant == Variant::Transfer ? TrimBlanks(v) : v, width, label(doc, field));
}

// The field name serves only the error text; the column name is what selects the value. The same
// holds for the date, time and number helpers below.
QString column(Variant variant, const PpkbDocument& doc, const char* col, int width, const QString& field)
{
    return text(variant, value(doc, col), width, doc, field);
}

QString date(const PpkbDocument& doc, const char* col, const QString& field)
{
    return PpkbFlatFile::FlatDate(value(doc, col), label(doc, field));
}

QString time(const PpkbDocument& doc, const char* col, const QString& field)
{
    return PpkbFlatFile::FlatTime(value(doc, col), label(doc, field));
}

// The digits before and after the point are given apart because the record has no point: the width
// in the line is their sum, and the reader must split it at the same place.
QString fixed(const PpkbDocument& doc, const char* col, int intDigits, int decDigits, const QString& field)
{
    return PpkbFlatFile::FormatFixedNumber(doc.header.value(QString::fromLatin1(col)), intDigits, decDigits,
                                           label(doc, field));
}

// A whole number zero-filled to its width (the pictures "#0000", "000", ...).
QString whole(const PpkbDocument& doc, const char* col, int width, const QString& field)
{
    return fixed(doc, col, width, 0, field);
}

// The caller checks the length first, since a position past the end would be read out of range.
// isDigit also accepts the digits of other scripts, so anything above 127 is turned away as well.
bool digitsAt(QStringView s, std::initializer_list<int> positions)
{
    for (int p : positions)
        if (!s[p].isDigit() || s[p].unicode() > 127)
            return false;
    return true;
}

// The position in this list is the column of doc.cargo, the place of the medium's line in a block,
// and the index into kMediaColumns. Read also takes the last name, index 5, in the loading block
// as the end of the document, so a new medium or another order changes the file format.
const QStringList kMediaNames = {"LAPANGAN", "GUDANG", "TRUCK", "PIPA", "CONVEYOR", "TONGKANG"};
const QStringList kMediaColumns = {"lapangan", "gudang", "truck", "pipa", "conveyor", "tongkang"};

// Cargo rows of a block: the unloading units, then the hatches.
constexpr int kUnloadRows[] = {1, 2, 3, 4, 9};
// The rows count from 1, so doc.cargo is reached with the row less one. Writer and reader walk the
// same lists: the fifth cell of an unloading line is row 9, that of a loading line row 10.
constexpr int kLoadRows[] = {5, 6, 7, 8, 10};

// --- reading ----------------------------------------------------------------

class BadLine
{
public:
    // Becomes the error of the document being read; Read catches it, so it does not leave this
    // file.
    QString text;
};

// Ends the reading of the current document from any depth of the field readers, with the file and
// line named for the clerk.
[[noreturn]] void bad(const QString& fileName, int lineNo, const QString& what)
{
    throw BadLine{QStringLiteral("%1, baris %2: %3").arg(fileName).arg(lineNo).arg(what)};
}

// Reads the fields of one record. Start columns count from 1, so the first field behind an eight
// letter tag starts at 9. It holds only a view of the line and a reference to the file name, and
// must not outlive either.
struct LineReader
{
    QStringView line;
    const QString& fileName;
    int lineNo;

    // Past the line's end a field is Null; cut short by it, shorter.
    QString raw(int start, int width) const { return line.mid(start - 1, width).toString(); }
    QString trimmed(int start, int width) const { return line.mid(start - 1, width).trimmed().toString(); }

    // A count: digits (blanks around them allowed); a fraction is rounded to
    // the even neighbour.
    qint64 whole(int start, int width, const char* name) const
    {
        // Blanks alone are refused here, as at least one digit is asked for; they do not count as
        // zero. With the usual rounding mode "2.5" gives 2 and "3.5" gives 4.
        const QStringView s = line.mid(start - 1, width).trimmed();
        if (!isNumber(s, false))
            bad(fileName, lineNo, QStringLiteral("%1 \"%2\" bukan angka.").arg(QLatin1String(name), raw(start, width)));
        return qint64(std::nearbyint(s.toDouble()));
    }

    // Integer digits at start, decimals at start + intDigits.
    double decimal(int start, int intDigits, int decDigits, const char* name) const
    {
        // No trimming here: a blank among the digits is refused, because the place of each digit
        // decides its value. With three and two digits "12050" is split into "120" and "50" and
        // gives 120.5.
        const QStringView s = line.mid(start - 1, intDigits + decDigits);
        for (const QChar c : s)
            if (c < u'0' || c > u'9')
                bad(fileName, lineNo, QStringLiteral("%1 \"%2\" bukan angka.").arg(QLatin1String(name), s));
        QString number;
        number.reserve(s.size() + 1);
        number.append(s.left(intDigits)).append(u'.').append(s.mid(intDigits));
        return number.toDouble();
    }

    QString date(int start, const char* name) const
    {
        // The reverse of FlatDate: "20240305" gives "05-03-2024". Only the digits are checked, not
        // whether the calendar has such a day. Eight zeros are how the writer puts an empty date,
        // so they come back empty.
        const QStringView s = line.mid(start - 1, 8);
        if (s.size() != 8 || !digitsAt(s, {0, 1, 2, 3, 4, 5, 6, 7}))
            bad(fileName, lineNo, QStringLiteral("%1 \"%2\" bukan tanggal.").arg(QLatin1String(name), s));
        if (s == QLatin1String("00000000"))
            return QString();
        QString d;
        d.reserve(10);
        d.append(s.mid(6, 2)).append(u'-').append(s.mid(4, 2)).append(u'-').append(s.left(4));
        return d;
    }

    // A time of zeros beside an empty date is no time at all.
    QString time(int start, const QString& pairedDate, const char* name) const
    {
        // The reverse of FlatTime: "0830" gives "08:30". Zeros are ambiguous on their own, since
        // the writer uses them for an empty time and for midnight, so the date beside them
        // decides: with a date they give "00:00".
        const QStringView s = line.mid(start - 1, 4);
        if (s.size() != 4 || !digitsAt(s, {0, 1, 2, 3}))
            bad(fileName, lineNo, QStringLiteral("%1 \"%2\" bukan jam.").arg(QLatin1String(name), s));
        if (s == QLatin1String("0000") && pairedDate.isEmpty())
            return QString();
        QString t;
        t.reserve(5);
        t.append(s.left(2)).append(u':').append(s.mid(2, 2));
        return t;
    }

    // Digits (at least one before the point when `leadingDigitsOptional` is
    // false), then optionally a point and more digits, and nothing else.
    static bool isNumber(QStringView s, bool leadingDigitsOptional)
    {
        auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
        qsizetype i = 0;
        while (i < s.size() && digit(s[i]))
            ++i;
        if (i == 0 && !leadingDigitsOptional)
            return false;
        if (i < s.size() && s[i] == u'.')
            for (++i; i < s.size() && digit(s[i]);)
                ++i;
        return i == s.size();
    }

    // A cargo cell as the number it holds, leading zeros dropped: "000007"
    // gives "7", "0012.5" gives "12.5".
    QString cell(int start, const char* name) const
    {
        const QStringView s = line.mid(start - 1, 6).trimmed();
        // With the leading digits optional a lone point would pass isNumber, so it is refused by
        // name. An empty cell is refused as well: the writer puts zeros there, so blanks mean a
        // damaged line.
        if (s.isEmpty() || s == QLatin1String(".") || !isNumber(s, true))
            bad(fileName, lineNo, QStringLiteral("%1 \"%2\" bukan angka.").arg(QLatin1String(name), raw(start, 6)));
        QString v = s.toString();
        // The last digit before a point or the end is kept: "000000" gives "0" and "0000.5" gives
        // "0.5". A cell that starts with the point gets its zero back below, so ".5" gives "0.5"
        // too.
        while (v.size() > 1 && v[0] == u'0' && v[1] != u'.')
            v.remove(0, 1);
        if (v.startsWith(u'.'))
            v.prepend(u'0');
        return v;
    }
};

// A record of a document as the clerk is told of it: its tag, with the
// qualifier or medium (and block) that tells the records of one tag apart;
// empty for BRENV001, which opens the document, and for a record passed
// over (another qualifier or medium).
QString recordName(QStringView tag, QStringView line, bool unloading)
{
    // The names made here are the ones Read compares with its list of required records, so their
    // spelling has to match that list letter for letter, the single blank before the qualifier
    // included.
    const QString q = line.mid(8, 3).trimmed().toString();
    if (tag == QLatin1String("BRNAD001"))
        return QStringList{"CG", "CN", "TR"}.contains(q) ? QStringLiteral("BRNAD001 ") + q : QString();
    if (tag == QLatin1String("BRLOC001"))
        return QStringList{"125", "61", "92"}.contains(q) ? QStringLiteral("BRLOC001 ") + q : QString();
    if (tag == QLatin1String("BRHAN001"))
        return QStringList{"LDI", "LLO"}.contains(q) ? QStringLiteral("BRHAN001 ") + q : QString();
    if (tag == QLatin1String("BRMEA003")) {
        // The medium stands in columns 12 to 21. Each medium comes once in the unloading block and
        // once in the loading block, so without the block in the name the second TRUCK line would
        // be taken for a repeat.
        const QString medium = line.mid(11, 10).trimmed().toString();
        return kMediaNames.contains(medium)
            ? QStringLiteral("BRMEA003 ") + medium + (unloading ? QStringLiteral(" (bongkar)") : QStringLiteral(" (muat)"))
            : QString();
    }
    return tag == QLatin1String("BRENV001") ? QString() : tag.toString();
}

}  // namespace

QString PpkbDocument::noaju() const
{
    return header.value(QStringLiteral("noaju")).toString();
}

// Opens the refusal texts, so that in a run of several documents the clerk sees which one to
// correct.
QString PpkbDocument::label() const
{
    return QStringLiteral("PPKB ") + noaju();
}

const QStringList& PpkbFlatFile::UnitTexts() { return PpkbCodes::CargoUnits(); }

// Turns a stored "05-03-2024" into "20240305", and an empty date into eight zeros. The digits are
// checked by position, the separators and the calendar are not, so "05/03/2024" gives the same
// field.
QString PpkbFlatFile::FlatDate(const QString& stored, const QString& field)
{
    const QString s = stored.trimmed();
    if (s.isEmpty())
        return QStringLiteral("00000000");
    if (s.size() != 10 || !digitsAt(s, {0, 1, 3, 4, 6, 7, 8, 9}))
        refuse(QStringLiteral("%1 bukan tanggal yang sah: \"%2\".").arg(fieldName(field), s));
    return s.mid(6, 4) + s.mid(3, 2) + s.left(2);
}

// Turns "08:30" into "0830", and an empty time into four zeros. The hour and minute are checked as
// digits only, not for their range.
QString PpkbFlatFile::FlatTime(const QString& stored, const QString& field)
{
    const QString s = stored.trimmed();
    if (s.isEmpty())
        return QStringLiteral("0000");
    if (s.size() != 5 || !digitsAt(s, {0, 1, 3, 4}))
        refuse(QStringLiteral("%1 bukan jam yang sah: \"%2\".").arg(fieldName(field), s));
    return s.left(2) + s.mid(3, 2);
}

QString PpkbFlatFile::FormatFixedNumber(const QVariant& v, int intDigits, int decDigits, const QString& field)
{
    return FlatDecimal(NumberText(v), intDigits, decDigits, field);
}

// Fills from the left and keeps a point as it stands: "12.5" at width 6 gives "0012.5". A text
// that is too long is refused, since cutting it would send another number.
QString PpkbFlatFile::PadZero(const QString& t, int width, const QString& field)
{
    if (t.size() > width)
        refuse(QStringLiteral("%1 terlalu besar: \"%2\", maksimal %3 karakter.").arg(fieldName(field), t).arg(width));
    return QString(width - t.size(), u'0') + t;
}

// Packs a document number into nine columns: "ABC-000123" gives "ABC000123". NumberOfField undoes
// this and has to be changed together with it.
QString PpkbFlatFile::NumberField(const QString& stored, const QString& field)
{
    // Blanks another installation or an older database stored around the
    // number are no part of it: the document goes out under its number.
    const QString noaju = stored.trimmed();
    // The number is the agent code, "-" and six digits: its first three and
    // last six characters leave out the hyphen. A longer number would lose
    // more than the hyphen, another number in its place.
    if (noaju.size() > 10 || (noaju.size() == 10 && noaju[3] != u'-'))
        refuse(QStringLiteral("%1 bukan nomor aju yang sah (kode agen, \"-\", enam digit): \"%2\".").arg(field, noaju));
    // Checked before the padding, so the message is about the number as the document has it.
    CheckFlatText(noaju, field);
    // A shorter one ("ABC-7") fills both pieces with blanks, so the fields
    // behind it keep their columns.
    return noaju.left(3).leftJustified(3, u' ') + noaju.right(6).leftJustified(6, u' ');
}

// Undoes NumberField. "ABC000123" has no hyphen in its second piece and gives "ABC-000123". The
// short "ABC-7" was written as "ABCABC-7 ": the hyphen is found at 3 in the second piece, "-7 " is
// joined to "ABC", and the trailing blank is dropped.
QString PpkbFlatFile::NumberOfField(const QString& columns)
{
    // The pieces overlap for a number shorter than nine characters: the
    // second then holds the hyphen, and the number is the agent code joined
    // to it from the hyphen on. Otherwise the hyphen goes back between them.
    const QString agent = columns.left(3);
    const QString serial = columns.mid(3, 6);
    const qsizetype hyphen = serial.indexOf(u'-');
    QString noaju = hyphen < 0 ? agent + u'-' + serial : agent + serial.mid(hyphen);
    while (noaju.endsWith(u' '))
        noaju.chop(1);
    return noaju;
}

// The two files number the kinds differently: "Perubahan" is 4 for the translator and 2 in the
// transfer file. The transfer codes are also positions in the word lists of KindWord and Read, so
// the three must stay in step. Letter case and outer blanks do not matter; an unknown kind gives
// an empty code and does not stop the run.
QString PpkbFlatFile::KindCode(Variant variant, const QString& jnsppkb)
{
    const QString k = jnsppkb.trimmed().toUpper();
    const bool message = variant == Variant::Message;
    if (k == QLatin1String("DOKUMEN AWAL"))
        return message ? QStringLiteral("9") : QStringLiteral("0");
    if (k == QLatin1String("PERUBAHAN"))
        return message ? QStringLiteral("4") : QStringLiteral("2");
    if (k == QLatin1String("PERPANJANGAN"))
        return message ? QStringLiteral("52") : QStringLiteral("3");
    if (k == QLatin1String("PEMBATALAN"))
        return QStringLiteral("1");
    return QString();
}

// Both files use the same codes. They count from 1, so MovementWord takes one off to find the
// word, while Read finds the position of the digit in "123". An unknown movement gives an empty
// code, which leaves a blank in the record.
QString PpkbFlatFile::MovementCode(const QString& jnsgerak)
{
    const QString m = jnsgerak.trimmed().toUpper();
    if (m == QLatin1String("KEDATANGAN"))
        return QStringLiteral("1");
    if (m == QLatin1String("DALAM PELABUHAN"))
        return QStringLiteral("2");
    if (m == QLatin1String("KEBERANGKATAN"))
        return QStringLiteral("3");
    return QString();
}

// Brings a stored kind to its usual spelling by way of the transfer code: " PERUBAHAN" gives code
// 2 and so "Perubahan". An unknown kind gives an empty text.
QString PpkbFlatFile::KindWord(const QString& jnsppkb)
{
    static const QStringList words = {"Dokumen Awal", "Pembatalan", "Perubahan", "Perpanjangan"};
    const QString code = KindCode(Variant::Transfer, jnsppkb);
    return code.isEmpty() ? QString() : words.at(code.toInt());
}

QString PpkbFlatFile::MovementWord(const QString& jnsgerak)
{
    static const QStringList words = {"Kedatangan", "Dalam Pelabuhan", "Keberangkatan"};
    const QString code = MovementCode(jnsgerak);
    return code.isEmpty() ? QString() : words.at(code.toInt() - 1);
}

// Opens a document. The transfer line has 70 columns, the length Read asks for; the translator's
// has 68, as it goes without the allop field. That field stands last, so the columns before it are
// the same in both.
QString PpkbFlatFile::Envelope(Variant variant, const PpkbDocument& doc, const QString& recipient)
{
    QString line = QStringLiteral("BRENV001") + text(variant, recipient, 20, doc, QStringLiteral("EDI number pelabuhan"))
        + NumberField(doc.noaju(), doc.label() + QStringLiteral(", nomor aju"))
        + text(Variant::Message, KindCode(variant, value(doc, "jnsppkb")), 3, doc, QStringLiteral("jenis PPKB"))
        + date(doc, "tgentry", QStringLiteral("tanggal entry")) + time(doc, "jamentry", QStringLiteral("jam entry"))
        + date(doc, "tgrksp", QStringLiteral("tanggal BC 1.0")) + date(doc, "tgrtkop", QStringLiteral("tanggal RPK-OP"));
    if (variant == Variant::Transfer)
        line += column(variant, doc, "allop", 2, QStringLiteral("kode siklus (allop)"));
    return line;
}

// The record does not depend on the variant; the parameter is left unnamed. Counts of 3, 6 and 6
// digits behind the tag make 23 columns.
QString PpkbFlatFile::People(Variant, const PpkbDocument& doc)
{
    return QStringLiteral("BRFTX001") + whole(doc, "jmlabk", 3, QStringLiteral("jumlah ABK"))
        + whole(doc, "jmlembar", 6, QStringLiteral("jumlah embarkasi"))
        + whole(doc, "jmldebar", 6, QStringLiteral("jumlah debarkasi"));
}

QString PpkbFlatFile::References(Variant variant, const PpkbDocument& doc)
{
    // The translator takes an initial document's earlier number as blank.
    const bool initial = variant == Variant::Message && KindCode(variant, value(doc, "jnsppkb")) == QLatin1String("9");
    // The blanks for an initial document keep the record at 35 columns. The transfer file carries
    // the stored earlier number whatever the kind, so a restore does not lose it.
    return QStringLiteral("BRRFF001") + column(variant, doc, "norksp", 10, QStringLiteral("nomor BC 1.0"))
        + column(variant, doc, "nortkop", 11, QStringLiteral("nomor RPK-OP"))
        + (initial ? QString(6, u' ') : column(variant, doc, "noeksppkb", 6, QStringLiteral("nomor PPKB sebelumnya")));
}

// One record for each party. The qualifier takes three columns, blank included, so the values
// start at column 12. The first record runs to column 111, the two others to 31, and Read picks
// the length to ask for by the qualifier.
QStringList PpkbFlatFile::Parties(Variant variant, const PpkbDocument& doc)
{
    return {QStringLiteral("BRNAD001CG ") + column(variant, doc, "nmagen", 20, QStringLiteral("nama agen"))
                + column(variant, doc, "accagen", 6, QStringLiteral("account agen"))
                + column(variant, doc, "almagen", 25, QStringLiteral("alamat agen"))
                + column(variant, doc, "pemberitahu", 25, QStringLiteral("pemberitahu"))
                + column(variant, doc, "tlpagen", 12, QStringLiteral("telepon agen"))
                + column(variant, doc, "faxagen", 12, QStringLiteral("fax agen")),
            QStringLiteral("BRNAD001CN ") + column(variant, doc, "owner", 20, QStringLiteral("pemilik kapal")),
            QStringLiteral("BRNAD001TR ") + column(variant, doc, "pbm", 20, QStringLiteral("PBM"))};
}

// Only short codes and the ship's name, 37 columns in all. The reader finds each by its column, so
// a width changed here shifts the fields behind it.
QString PpkbFlatFile::Ship(Variant variant, const PpkbDocument& doc)
{
    return QStringLiteral("BRTDT001") + column(variant, doc, "jnsplyr", 1, QStringLiteral("jenis pelayaran"))
        + column(variant, doc, "stsplyr", 1, QStringLiteral("status pelayaran"))
        + column(variant, doc, "jnskapal", 2, QStringLiteral("jenis kapal"))
        + column(variant, doc, "regkapal", 4, QStringLiteral("nomor register kapal"))
        + column(variant, doc, "nmkapal", 17, QStringLiteral("nama kapal"))
        + column(variant, doc, "flagvoy", 2, QStringLiteral("bendera"))
        + column(variant, doc, "stskapal", 2, QStringLiteral("status kapal"));
}

// Each date is followed by its own time. The reader relies on the pairing to tell a missing time
// from midnight.
QString PpkbFlatFile::Voyage(const PpkbDocument& doc)
{
    return QStringLiteral("BRDTM001") + date(doc, "tgtiba", QStringLiteral("tanggal tiba"))
        + time(doc, "jamtiba", QStringLiteral("jam tiba")) + date(doc, "tgjalan", QStringLiteral("tanggal berangkat"))
        + time(doc, "jamjalan", QStringLiteral("jam berangkat"));
}

// The first three measures take five columns each and the two tonnages eight, so they start at 9,
// 14, 19, 24 and 32. The decimals are always two and carry no point in the line.
QString PpkbFlatFile::Measures(const PpkbDocument& doc)
{
    return QStringLiteral("BRMEA001") + fixed(doc, "loakapal", 3, 2, QStringLiteral("LOA"))
        + fixed(doc, "haluan", 3, 2, QStringLiteral("draft depan")) + fixed(doc, "buritan", 3, 2, QStringLiteral("draft belakang"))
        + fixed(doc, "gtkapal", 6, 2, QStringLiteral("GT")) + fixed(doc, "dwtkapal", 6, 2, QStringLiteral("DWT"));
}

// The two ports start at column 12. The ship's position record leaves those five columns blank and
// puts its text at column 17, where the reader looks for it.
QStringList PpkbFlatFile::Locations(Variant variant, const PpkbDocument& doc)
{
    return {QStringLiteral("BRLOC001125") + column(variant, doc, "pelasal", 5, QStringLiteral("pelabuhan asal")),
            QStringLiteral("BRLOC00161 ") + column(variant, doc, "peltujuan", 5, QStringLiteral("pelabuhan tujuan")),
            QStringLiteral("BRLOC00192 ") + QString(5, u' ')
                + column(variant, doc, "poskapal", 17, QStringLiteral("posisi kapal"))};
}

QString PpkbFlatFile::Berths(Variant variant, const PpkbDocument& doc)
{
    // Between installations the sea, which needs no berth row, travels as
    // its own text: the restore gives it back as it was, whatever berths
    // either installation registered.
    auto code = [&](const char* column, const QString& berthCode, const QStringList& registered, const QString& field) {
        const QString name = doc.header.value(QLatin1String(column)).toString();
        // Asked before the register is looked at, so a berth registered under the sea's name
        // cannot stop or change a transfer.
        if (variant == Variant::Transfer && name == PpkbBerths::SeaPosition())
            return PpkbBerths::SeaPosition();
        // Two berths of one name in the register: the document holds only
        // the name, so either code could be the berth the clerk picked, and
        // the port would be sent the first. Refused, naming the codes, until
        // the register names them apart.
        if (registered.size() > 1)
            RefuseFlatField(QStringLiteral("%1: tambatan \"%2\" terdaftar dengan lebih dari satu kode (%3).")
                                .arg(label(doc, field), name, registered.join(QStringLiteral(", "))));
        // A berth renamed or deleted in the register after the document was
        // checked would reach the port as a blank berth code, and the other
        // installation would restore the document READY without its berth:
        // both files are refused, naming the berth, until the document names
        // one again.
        if (berthCode.isEmpty() && !name.trimmed().isEmpty() && name != PpkbBerths::SeaPosition())
            RefuseFlatField(QStringLiteral("%1: tambatan \"%2\" tidak terdaftar di tabel tambatan.")
                                .arg(label(doc, field), name));
        // For the translator the sea may come here with an empty code, and so may a document that
        // names no berth; the field is then seventeen blanks and not a refusal.
        return berthCode;
    };
    return QStringLiteral("BRTSR00138 ")
        + text(variant, code("lokasi", doc.kodeLokasi, doc.kodeLokasiTerdaftar, QStringLiteral("kode tambatan lokasi")),
               17, doc, QStringLiteral("kode tambatan lokasi"))
        + text(variant, code("tujuan", doc.kodeTujuan, doc.kodeTujuanTerdaftar, QStringLiteral("kode tambatan tujuan")),
               17, doc, QStringLiteral("kode tambatan tujuan"));
}

// The metre marks go by kind, not by berth: the start at the location and at the destination, then
// the end at each, in columns 25, 29, 33 and 37. Pairing them by berth would swap two values on
// the other side without an error.
QString PpkbFlatFile::Quantities(const PpkbDocument& doc)
{
    return QStringLiteral("BRMEA002") + fixed(doc, "jmlbkr", 6, 2, QStringLiteral("jumlah bongkar"))
        + fixed(doc, "jmlmuat", 6, 2, QStringLiteral("jumlah muat"))
        + whole(doc, "kdawal1", 4, QStringLiteral("meter awal lokasi"))
        + whole(doc, "kdawal2", 4, QStringLiteral("meter awal tujuan"))
        + whole(doc, "kdakhir1", 4, QStringLiteral("meter akhir lokasi"))
        + whole(doc, "kdakhir2", 4, QStringLiteral("meter akhir tujuan"))
        + whole(doc, "volair", 6, QStringLiteral("volume air")) + whole(doc, "sop", 6, QStringLiteral("SOP"));
}

// Seven services, each a date and a time, twelve columns a pair. The order of the table is the
// file format and must equal that of the table in Read, which finds the pairs by position only.
// The third text of an entry is used in refusals alone.
QString PpkbFlatFile::Services(const PpkbDocument& doc)
{
    static const struct
    {
        const char* date;
        const char* time;
        const char* name;
    } kPairs[] = {{"tglabuh", "jamlabuh", "labuh"},         {"tgtambat1", "jamtambat1", "tambat mulai"},
                  {"tgtambat2", "jamtambat2", "tambat selesai"}, {"tgpandu", "jampandu", "pandu"},
                  {"tgtunda", "jamtunda", "tunda"},         {"tgtelepon", "jamtelepon", "telepon"},
                  {"tgair", "jamair", "air"}};
    QString line = QStringLiteral("BRDTM002");
    for (const auto& p : kPairs) {
        const QString name = QString::fromLatin1(p.name);
        line += date(doc, p.date, QStringLiteral("tanggal ") + name) + time(doc, p.time, QStringLiteral("jam ") + name);
    }
    return line;
}

QString PpkbFlatFile::Request(Variant variant, const PpkbDocument& doc)
{
    // Only the value "1" gives dollars; anything else, a blank included, gives rupiah. Both
    // amounts carry the same currency, and Read steps over the two currency fields.
    const QString currency = value(doc, "jnsplyr") == QLatin1String("1") ? QStringLiteral("USD") : QStringLiteral("IDR");
    return QStringLiteral("BRPOC001") + text(Variant::Message, MovementCode(value(doc, "jnsgerak")), 1, doc, QStringLiteral("jenis gerakan"))
        + column(variant, doc, "stsbarang", 1, QStringLiteral("status barang"))
        + column(variant, doc, "jnsbkr", 10, QStringLiteral("jenis barang bongkar"))
        + column(variant, doc, "jnsmuat", 2, QStringLiteral("jenis barang muat"))
        + column(variant, doc, "satair", 1, QStringLiteral("media air")) + currency
        + fixed(doc, "uperair", 9, 3, QStringLiteral("uper air")) + currency
        + fixed(doc, "uperkapal", 9, 3, QStringLiteral("uper kapal"))
        + column(variant, doc, "kepil", 1, QStringLiteral("kepil"))
        + column(variant, doc, "keterangan", 25, QStringLiteral("keterangan"))
        + column(variant, doc, "catatan", 35, QStringLiteral("catatan"));
}

// Builds seven lines: the block's heading and one line for each medium with five cells of six
// columns. A medium without cargo gets its line too, since Read refuses a document that lacks one.
QStringList PpkbFlatFile::CargoBlock(Variant variant, const PpkbDocument& doc, bool loading)
{
    QStringList lines{QStringLiteral("BRHAN001") + (loading ? QStringLiteral("LLO") : QStringLiteral("LDI"))};
    const int* rows = loading ? kLoadRows : kUnloadRows;
    for (int m = 0; m < 6; ++m) {
        // The prefix takes eleven columns and the medium ten, so the cells start at column 22.
        QString line = QStringLiteral("BRMEA0039  ") + text(Variant::Message, kMediaNames[m], 10, doc, QStringLiteral("media"));
        for (int r = 0; r < 5; ++r) {
            const QString cell = doc.cargo[rows[r] - 1][m].trimmed();
            const QString field = label(doc, QStringLiteral("%1 %2 baris %3")
                                                 .arg(loading ? QStringLiteral("muat") : QStringLiteral("bongkar"),
                                                      kMediaColumns[m].toUpper())
                                                 .arg(rows[r]));
            if (variant == Variant::Message) {
                line += FlatDecimal(cell, 6, 0, field);
            } else {
                // The stored number as it stands (a fraction keeps its point),
                // after the check that it is one.
                FlatDecimal(cell, 6, 4, field);
                line += PadZero(cell, 6, field);
            }
        }
        lines << line;
    }
    return lines;
}

// Gives the 30 lines of one document: sixteen header records and two blocks of seven. Read needs
// the envelope first, the request as the last header record and the loading block at the end. A
// refusal in any builder leaves the caller with no lines of this document.
QStringList PpkbFlatFile::Lines(Variant variant, const PpkbDocument& doc, const QString& recipient)
{
    QStringList lines;
    lines << Envelope(variant, doc, recipient) << People(variant, doc) << References(variant, doc)
          << Parties(variant, doc) << Ship(variant, doc) << Voyage(doc) << Measures(doc) << Locations(variant, doc)
          << Berths(variant, doc) << Quantities(doc) << Services(doc) << Request(variant, doc)
          << CargoBlock(variant, doc, false) << CargoBlock(variant, doc, true);
    return lines;
}

// The last line gets its CR and LF too, so the bytes of several documents can be put one behind
// the other.
QByteArray PpkbFlatFile::Encode(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += Ansi::encode(l) + "\r\n";
    return out;
}

// Returns the documents in file order, the damaged ones included. A document with an error text
// may be filled in part only, so the caller has to look at the error before using the values.
// Expects the transfer layout.
QList<PpkbFlatFile::ReadDocument> PpkbFlatFile::Read(const QByteArray& bytes, const QString& fileName)
{
    // Keeps the decoded text alive for the whole method; the lines below are views into it.
    const QString all = Ansi::decode(bytes);
    // The lines as views of the text: a file of many documents is not
    // copied line by line.
    QList<QStringView> lines = QStringView(all).split(u'\n');
    // The break at the end of the last line leaves an empty piece behind the split, which is not a
    // line of the file.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    // The records, their shortest lengths (0: by their qualifier) and a bit
    // for each in `seen`.
    static const QStringList known = {"BRENV001", "BRFTX001", "BRRFF001", "BRNAD001", "BRTDT001", "BRDTM001",
                                      "BRMEA001", "BRLOC001", "BRTSR001", "BRMEA002", "BRDTM002", "BRPOC001",
                                      "BRHAN001", "BRMEA003"};
    // Stands in the order of the tags above, and the bits in `seen` follow the same order. The
    // envelope's 70 is the tag's 8 and fields of 20, 9, 3, 8, 4, 8, 8 and 2.
    static constexpr int lengths[] = {70, 23, 35, 0, 37, 32, 39, 0, 45, 52, 92, 114, 11, 51};
    auto bit = [](QLatin1String tag) { return 1u << known.indexOf(tag); };

    QList<ReadDocument> docs;
    // Set anew after each append: the list may move its elements when it grows, and an older
    // pointer would then point nowhere.
    ReadDocument* cur = nullptr;
    bool skipping = false;     // the current document is damaged: wait for the next envelope
    bool unloading = true;     // the block the BRMEA003 lines belong to
    // Set by the last medium of the loading block; a document that ends without it is reported as
    // incomplete.
    bool complete = false;
    // Set by BRPOC001, once the header has been checked for missing records; from then on only
    // cargo records may follow.
    bool headerDone = false;
    quint32 seen = 0;          // header records of the current document
    QSet<QString> given;       // its records by recordName: none may come twice

    // Run when the next envelope comes and once more after the last line. An error noted earlier
    // stays, as it names the first cause; being incomplete only follows from it.
    auto close = [&](int lineNo) {
        if (cur && cur->error.isEmpty() && !complete)
            cur->error = QStringLiteral("%1, baris %2: dokumen %3 tidak lengkap (berhenti sebelum baris %4).")
                             .arg(fileName)
                             .arg(cur->line)
                             .arg(cur->doc.noaju())
                             .arg(lineNo);
    };

    for (int i = 0; i < lines.size(); ++i) {
        const int n = i + 1;
        QStringView line = lines[i];
        // Only the LF splits the text, so files with CR and LF and files with LF alone are both
        // read.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // The tag in either letters: a "brmea003" passed over as a line of
        // another kind would lose its numbers while the restore said it was
        // done.
        const QString tagText = line.left(8).toString().toUpper();
        const QStringView tag = tagText;
        const qsizetype kind = known.indexOf(tag);
        if (kind < 0) {
            // A record cut to the first letters of its tag is a line cut
            // short, not a line of another kind: passed over, its numbers
            // would be missing from the document.
            if (IsCutTag(line.toString().toUpper(), known)) {
                // Before the first envelope, or once a document is damaged or complete, a cut tag
                // has no record to spoil and is passed over.
                if (cur && !skipping && !complete) {
                    cur->error = QStringLiteral("%1, baris %2: baris terpotong, file tidak lengkap.").arg(fileName).arg(n);
                    skipping = true;
                }
                continue;
            }
            // The rest of a line broken in two holds no tag: passed over, it
            // would be missing from the record above it (or, an envelope
            // broken inside its tag, its records would be taken for the
            // document before it). It refuses the document it stands in;
            // before the first document no record can lose it.
            if (cur && !skipping && IsRestOfBrokenLine(line, 8)) {
                cur->error = QStringLiteral("%1, baris %2 terpotong: baris %3 bukan data PPKB melainkan sambungannya.")
                                 .arg(fileName)
                                 .arg(n - 1)
                                 .arg(n);
                skipping = true;
            }
            // Lines of other kinds are let through without an error.
            continue;
        }
        if (tag == QLatin1String("BRENV001")) {
            // Must come before the append, while `cur` is still the document that ends here.
            close(n);
            // Every document starts from nothing: no value of the one before
            // it stands in for a record it lacks.
            docs.append(ReadDocument());
            cur = &docs.last();
            cur->line = n;
            // The cells start as the text "0", not empty, the same form LineReader::cell gives for
            // a cell of zeros.
            for (auto& row : cur->doc.cargo)
                row.fill(QStringLiteral("0"));
            skipping = false;
            unloading = true;
            complete = false;
            headerDone = false;
            seen = 0;
            given.clear();
        } else if (!cur) {
            // A file that starts in the middle still yields an entry, so the clerk is told of it.
            // As `cur` is set from now on, the records up to the next envelope are skipped and do
            // not add an entry each.
            docs.append(ReadDocument());
            cur = &docs.last();
            cur->line = n;
            cur->error = QStringLiteral("%1, baris %2: record %3 sebelum BRENV001.").arg(fileName).arg(n).arg(tag);
            skipping = true;
            continue;
        }
        if (skipping)
            continue;
        // When an envelope is lost, the next document's records arrive here. Without this check
        // its cargo lines could go into the document just finished; that one is refused as well,
        // since where it ends is no longer certain.
        if (complete) {
            cur->error = QStringLiteral("%1, baris %2: record %3 sesudah akhir dokumen.").arg(fileName).arg(n).arg(tag);
            skipping = true;
            continue;
        }
        QVariantMap& h = cur->doc.header;
        const LineReader r{line, fileName, n};
        try {
            // Checked before any field is read, so the readers below find their columns present.
            // Trailing blanks count: a line whose end was trimmed away is refused even if the lost
            // fields were blank.
            int need = lengths[kind];
            if (tag == QLatin1String("BRNAD001"))
                need = line.mid(8, 3).trimmed() == QLatin1String("CG") ? 111 : 31;
            else if (tag == QLatin1String("BRLOC001"))
                need = line.mid(8, 3).trimmed() == QLatin1String("92") ? 33 : 16;
            if (line.size() < need)
                bad(fileName, n,
                    QStringLiteral("record %1 terlalu pendek (%2 karakter, seharusnya %3).").arg(tag).arg(line.size()).arg(need));
            // The header's completeness is judged at BRPOC001, so a header record behind it would
            // escape that check.
            if (headerDone && tag != QLatin1String("BRHAN001") && tag != QLatin1String("BRMEA003"))
                bad(fileName, n, QStringLiteral("record %1 sesudah BRPOC001.").arg(tag));
            // Notes the tag only. A party or location record with an unknown qualifier sets its
            // bit too, which is why those are looked up in `given` by name.
            seen |= 1u << kind;
            // A record given twice would replace the first one's values.
            if (const QString name = recordName(tag, line, unloading); !name.isEmpty()) {
                if (given.contains(name))
                    bad(fileName, n, QStringLiteral("record %1 dua kali dalam dokumen %2.").arg(name, h.value(QStringLiteral("noaju")).toString()));
                given.insert(name);
            }

            if (tag == QLatin1String("BRENV001")) {
                // Taken untrimmed, because NumberOfField divides the number by columns.
                const QString noaju = NumberOfField(r.raw(29, 9));
                // At least the three letter agent code, the hyphen and one more character. The
                // length is tested first, so that position 3 exists.
                if (noaju.size() < 5 || noaju[3] != u'-')
                    bad(fileName, n, QStringLiteral("nomor aju \"%1\" tidak sah.").arg(r.raw(29, 9)));
                h.insert(QStringLiteral("noaju"), noaju);
                h.insert(QStringLiteral("kdagen"), noaju.left(3));
                static const QStringList kinds = {"Dokumen Awal", "Pembatalan", "Perubahan", "Perpanjangan"};
                const QString kind = r.trimmed(38, 3);
                // The length test matters: an empty text would be found at position 0 and turn a
                // blank kind into "Dokumen Awal", and "12" would be found at 1. Other codes leave
                // the kind empty and do not damage the document.
                const int k = kind.size() == 1 ? QStringLiteral("0123").indexOf(kind) : -1;
                h.insert(QStringLiteral("jnsppkb"), k < 0 ? QString() : kinds.at(k));
                h.insert(QStringLiteral("tgentry"), r.date(41, "tanggal entry"));
                // The date has to be in the header already, because a time of zeros is judged by
                // it. The same order holds for the arrival and departure below.
                h.insert(QStringLiteral("jamentry"), r.time(49, h.value(QStringLiteral("tgentry")).toString(), "jam entry"));
                h.insert(QStringLiteral("tgrksp"), r.date(53, "tanggal BC 1.0"));
                h.insert(QStringLiteral("tgrtkop"), r.date(61, "tanggal RPK-OP"));
                h.insert(QStringLiteral("allop"), r.trimmed(69, 2));
            } else if (tag == QLatin1String("BRFTX001")) {
                h.insert(QStringLiteral("jmlabk"), r.whole(9, 3, "jumlah ABK"));
                h.insert(QStringLiteral("jmlembar"), r.whole(12, 6, "jumlah embarkasi"));
                h.insert(QStringLiteral("jmldebar"), r.whole(18, 6, "jumlah debarkasi"));
            } else if (tag == QLatin1String("BRRFF001")) {
                h.insert(QStringLiteral("norksp"), r.trimmed(9, 10));
                h.insert(QStringLiteral("nortkop"), r.trimmed(19, 11));
                h.insert(QStringLiteral("noeksppkb"), r.trimmed(30, 6));
            } else if (tag == QLatin1String("BRNAD001")) {
                // Another qualifier than the three is passed over without an error; whether the
                // three came is checked at BRPOC001.
                const QString q = r.trimmed(9, 3);
                if (q == QLatin1String("CG")) {
                    h.insert(QStringLiteral("nmagen"), r.trimmed(12, 20));
                    h.insert(QStringLiteral("accagen"), r.trimmed(32, 6));
                    h.insert(QStringLiteral("almagen"), r.trimmed(38, 25));
                    h.insert(QStringLiteral("pemberitahu"), r.trimmed(63, 25));
                    h.insert(QStringLiteral("tlpagen"), r.trimmed(88, 12));
                    h.insert(QStringLiteral("faxagen"), r.trimmed(100, 12));
                } else if (q == QLatin1String("CN")) {
                    h.insert(QStringLiteral("owner"), r.trimmed(12, 20));
                } else if (q == QLatin1String("TR")) {
                    h.insert(QStringLiteral("pbm"), r.trimmed(12, 20));
                }
            } else if (tag == QLatin1String("BRTDT001")) {
                h.insert(QStringLiteral("jnsplyr"), r.trimmed(9, 1));
                h.insert(QStringLiteral("stsplyr"), r.trimmed(10, 1));
                h.insert(QStringLiteral("jnskapal"), r.trimmed(11, 2));
                h.insert(QStringLiteral("regkapal"), r.trimmed(13, 4));
                h.insert(QStringLiteral("nmkapal"), r.trimmed(17, 17));
                h.insert(QStringLiteral("flagvoy"), r.trimmed(34, 2));
                h.insert(QStringLiteral("stskapal"), r.trimmed(36, 2));
            } else if (tag == QLatin1String("BRDTM001")) {
                h.insert(QStringLiteral("tgtiba"), r.date(9, "tanggal tiba"));
                h.insert(QStringLiteral("jamtiba"), r.time(17, h.value(QStringLiteral("tgtiba")).toString(), "jam tiba"));
                h.insert(QStringLiteral("tgjalan"), r.date(21, "tanggal berangkat"));
                h.insert(QStringLiteral("jamjalan"), r.time(29, h.value(QStringLiteral("tgjalan")).toString(), "jam berangkat"));
            } else if (tag == QLatin1String("BRMEA001")) {
                h.insert(QStringLiteral("loakapal"), r.decimal(9, 3, 2, "LOA"));
                h.insert(QStringLiteral("haluan"), r.decimal(14, 3, 2, "draft depan"));
                h.insert(QStringLiteral("buritan"), r.decimal(19, 3, 2, "draft belakang"));
                h.insert(QStringLiteral("gtkapal"), r.decimal(24, 6, 2, "GT"));
                h.insert(QStringLiteral("dwtkapal"), r.decimal(32, 6, 2, "DWT"));
            } else if (tag == QLatin1String("BRLOC001")) {
                const QString q = r.trimmed(9, 3);
                if (q == QLatin1String("125"))
                    h.insert(QStringLiteral("pelasal"), r.trimmed(12, 5));
                else if (q == QLatin1String("61"))
                    h.insert(QStringLiteral("peltujuan"), r.trimmed(12, 5));
                else if (q == QLatin1String("92"))
                    h.insert(QStringLiteral("poskapal"), r.trimmed(17, 17));
            } else if (tag == QLatin1String("BRTSR001")) {
                // The berths arrive as codes and are kept beside the header; the names in "lokasi"
                // and "tujuan" are not filled here.
                cur->doc.kodeLokasi = r.trimmed(12, 17);
                cur->doc.kodeTujuan = r.trimmed(29, 17);
            } else if (tag == QLatin1String("BRMEA002")) {
                h.insert(QStringLiteral("jmlbkr"), r.decimal(9, 6, 2, "jumlah bongkar"));
                h.insert(QStringLiteral("jmlmuat"), r.decimal(17, 6, 2, "jumlah muat"));
                h.insert(QStringLiteral("kdawal1"), r.whole(25, 4, "meter awal lokasi"));
                h.insert(QStringLiteral("kdawal2"), r.whole(29, 4, "meter awal tujuan"));
                h.insert(QStringLiteral("kdakhir1"), r.whole(33, 4, "meter akhir lokasi"));
                h.insert(QStringLiteral("kdakhir2"), r.whole(37, 4, "meter akhir tujuan"));
                h.insert(QStringLiteral("volair"), r.whole(41, 6, "volume air"));
                h.insert(QStringLiteral("sop"), r.whole(47, 6, "SOP"));
            } else if (tag == QLatin1String("BRDTM002")) {
                static const char* const kPairs[][2] = {{"tglabuh", "jamlabuh"},   {"tgtambat1", "jamtambat1"},
                                                        {"tgtambat2", "jamtambat2"}, {"tgpandu", "jampandu"},
                                                        {"tgtunda", "jamtunda"},   {"tgtelepon", "jamtelepon"},
                                                        {"tgair", "jamair"}};
                for (int p = 0; p < 7; ++p) {
                    // Pair 3, the pilot's, has its date at 9 + 36 = 45 and its time at 53. The
                    // date just read is handed on so that zeros beside an empty date stay empty.
                    const QString d = r.date(9 + 12 * p, kPairs[p][0]);
                    h.insert(QString::fromLatin1(kPairs[p][0]), d);
                    h.insert(QString::fromLatin1(kPairs[p][1]), r.time(17 + 12 * p, d, kPairs[p][1]));
                }
            } else if (tag == QLatin1String("BRPOC001")) {
                static const QStringList moves = {"Kedatangan", "Dalam Pelabuhan", "Keberangkatan"};
                // One column, so the position found is the index of the word. A blank or another
                // character is not found and leaves the movement empty.
                const int m = QStringLiteral("123").indexOf(r.raw(9, 1));
                h.insert(QStringLiteral("jnsgerak"), m < 0 ? QString() : moves.at(m));
                h.insert(QStringLiteral("stsbarang"), r.trimmed(10, 1));
                h.insert(QStringLiteral("jnsbkr"), r.trimmed(11, 10));
                h.insert(QStringLiteral("jnsmuat"), r.trimmed(21, 2));
                h.insert(QStringLiteral("satair"), r.trimmed(23, 1));
                // The currencies in columns 24 to 26 and 39 to 41 are stepped over. Each amount
                // has nine digits before the point and three behind it.
                h.insert(QStringLiteral("uperair"), r.decimal(27, 9, 3, "uper air"));
                h.insert(QStringLiteral("uperkapal"), r.decimal(42, 9, 3, "uper kapal"));
                h.insert(QStringLiteral("kepil"), r.trimmed(54, 1));
                h.insert(QStringLiteral("keterangan"), r.trimmed(55, 25));
                h.insert(QStringLiteral("catatan"), r.trimmed(80, 35));
                // The numbers and dates of a record left out cannot be made up.
                for (const char* need : {"BRFTX001", "BRRFF001", "BRTDT001", "BRDTM001", "BRMEA001", "BRTSR001",
                                         "BRMEA002", "BRDTM002"})
                    if (!(seen & bit(QLatin1String(need))))
                        bad(fileName, n, QStringLiteral("record %1 dokumen %2 tidak ada.").arg(QLatin1String(need), h.value(QStringLiteral("noaju")).toString()));
                // Nor can the texts of one: they would arrive blank.
                for (const char* need : {"BRNAD001 CG", "BRNAD001 CN", "BRNAD001 TR", "BRLOC001 125", "BRLOC001 61", "BRLOC001 92"})
                    if (!given.contains(QLatin1String(need)))
                        bad(fileName, n, QStringLiteral("record %1 dokumen %2 tidak ada.").arg(QLatin1String(need), h.value(QStringLiteral("noaju")).toString()));
                // Reached only when the checks above found the header whole.
                headerDone = true;
            } else if (tag == QLatin1String("BRHAN001")) {
                if (!headerDone)
                    bad(fileName, n, QStringLiteral("BRHAN001 sebelum BRPOC001."));
                // LDI opens the unloading block; any other qualifier makes the lines that follow
                // count as loading.
                unloading = r.raw(9, 3) == QLatin1String("LDI");
            } else if (tag == QLatin1String("BRMEA003")) {
                if (!headerDone)
                    bad(fileName, n, QStringLiteral("BRMEA003 sebelum BRPOC001."));
                const int m = kMediaNames.indexOf(r.trimmed(12, 10));
                if (m < 0)
                    continue;
                // The cells start at 22, 28, 34, 40 and 46. For the TRUCK line of the unloading
                // block the last cell goes to row 9, which is cargo[8][2].
                const int* rows = unloading ? kUnloadRows : kLoadRows;
                for (int k = 0; k < 5; ++k)
                    cur->doc.cargo[rows[k] - 1][m] = r.cell(22 + 6 * k, "jumlah");
                // The barge line of the loading block ends the document, so it must come last; the
                // order of the other media within a block does not matter. Both blocks are then
                // checked, twelve lines in all.
                if (!unloading && m == 5) {
                    complete = true;
                    // A medium's line left out would arrive as zeros.
                    for (const bool block : {true, false})
                        for (const QString& medium : kMediaNames)
                            if (const QString name = recordName(tag, QStringLiteral("BRMEA0039  ") + medium, block);
                                !given.contains(name))
                                bad(fileName, n, QStringLiteral("record %1 dokumen %2 tidak ada.").arg(name, h.value(QStringLiteral("noaju")).toString()));
                }
            }
        } catch (const BadLine& e) {
            // Only this document is lost: its first fault is kept, its other lines are skipped,
            // and reading goes on at the next envelope.
            cur->error = e.text;
            skipping = true;
        }
    }
    // No envelope follows the last document, so it is closed here, with the line after the end as
    // the place where it stopped.
    close(int(lines.size()) + 1);
    return docs;
}
