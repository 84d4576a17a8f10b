#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>

// One PPKB document as the flat file carries it: its header row of
// tblHeaderPPKB (column names in lower case), its ten cargo rows of
// tblDetilPPKB (id_rec 1 to 10; the six media lapangan ... tongkang) and the
// berth codes of `lokasi` and `tujuan`, looked up by the caller.
struct PpkbDocument
{
    using CargoRow = std::array<QString, 6>;

    QVariantMap header;
    std::array<CargoRow, 10> cargo;
    QString kodeLokasi;
    QString kodeTujuan;
    // Every code the berth register holds under the name of `lokasi` and of
    // `tujuan`, as read with the document: a name that two berths share does
    // not tell which of them the document means.
    QStringList kodeLokasiTerdaftar;
    QStringList kodeTujuanTerdaftar;

    QString noaju() const;
    // "PPKB ABC-000123": how messages name the document.
    QString label() const;
};

// The PPKB flat file: thirty fixed-width lines per document, each opened by
// its 8-character tag (BRENV001 ... BRMEA003), Windows-1252, CR LF after
// every line. Two variants share the layout:
//   Message   BRMAN98B.FLT for the translator, one document;
//   Transfer  EDIPPKB.FLT (built as TEMP.FLT) for another installation, any
//             number of documents; its envelope carries `allop`, its kind
//             codes differ, its texts are trimmed and its cargo cells keep
//             the stored text ("12.5" gives "0012.5").
//
// One function per record writes its line. Every field is exactly its
// width: a value that does not fit, a number that is not one (or negative)
// and a date or time not in the stored form are refused with KavError
// kFlatFieldError naming the document and the field, so a value is never cut
// and a line never shifts. Empty dates are "00000000", empty times "0000",
// Null numbers 0.
//
// Read() takes a transfer file apart document by document; a damaged
// document is reported with its file and line and does not stop the others.
class PpkbFlatFile
{
public:
    enum class Variant { Message, Transfer };

    // The unit texts (`satuan`) of the cargo rows 1 to 10.
    static const QStringList& UnitTexts();

    // Field formatters. The stored date "dd-mm-yyyy" as yyyymmdd, the stored
    // time "HH:mm" as hhmm; empty text gives zeros. Refused (KavError naming
    // `field`): a text not of that form.
    static QString FlatDate(const QString& text, const QString& field = QString());
    static QString FlatTime(const QString& text, const QString& field = QString());
    // The number rounded half away from zero to decDigits decimals, written
    // as intDigits + decDigits digits without the point. Refused: a negative
    // number, one whose integer part needs more digits, a text that is no
    // number. Null or empty is 0.
    static QString FormatFixedNumber(const QVariant& value, int intDigits, int decDigits,
                                     const QString& field = QString());
    // The text with zeros added on the left to `width` characters; a longer
    // text is refused, not cut.
    static QString PadZero(const QString& text, int width, const QString& field = QString());

    // Columns 29-37 of the envelope: the first three and the last six
    // characters of `noaju`, each padded with blanks ("ABC-000123" gives
    // "ABC000123", "ABC-7" gives "ABCABC-7 "), blanks stored around the
    // number left out. Refused: a number of more than ten characters, or of
    // ten without the hyphen as its fourth.
    static QString NumberField(const QString& noaju, const QString& field = QString());
    // The `noaju` those columns carry, blanks at its end dropped: the inverse
    // of NumberField for every number with its hyphen as the fourth
    // character ("ABCABC-7 " gives "ABC-7").
    static QString NumberOfField(const QString& columns);

    // The message function code of `jnsppkb` (trimmed, any case) in the
    // variant: "9"/"0" DOKUMEN AWAL, "4"/"2" PERUBAHAN, "52"/"3"
    // PERPANJANGAN, "1"/"1" PEMBATALAN; empty text for anything else.
    static QString KindCode(Variant variant, const QString& jnsppkb);
    // "1", "2", "3" for KEDATANGAN, DALAM PELABUHAN, KEBERANGKATAN; else empty.
    static QString MovementCode(const QString& jnsgerak);
    // The words the transfer list and the restore use for those codes.
    static QString KindWord(const QString& jnsppkb);
    static QString MovementWord(const QString& jnsgerak);

    // The records, in file order.
    static QString Envelope(Variant variant, const PpkbDocument& doc, const QString& recipient);
    static QString People(Variant variant, const PpkbDocument& doc);
    static QString References(Variant variant, const PpkbDocument& doc);
    static QStringList Parties(Variant variant, const PpkbDocument& doc);
    static QString Ship(Variant variant, const PpkbDocument& doc);
    static QString Voyage(const PpkbDocument& doc);
    static QString Measures(const PpkbDocument& doc);
    static QStringList Locations(Variant variant, const PpkbDocument& doc);
    static QString Berths(Variant variant, const PpkbDocument& doc);
    static QString Quantities(const PpkbDocument& doc);
    static QString Services(const PpkbDocument& doc);
    static QString Request(Variant variant, const PpkbDocument& doc);
    // BRHAN001 "LDI" or "LLO" and the six BRMEA003 lines of the block.
    static QStringList CargoBlock(Variant variant, const PpkbDocument& doc, bool loading);

    // The thirty lines of one document. Throws KavError.
    static QStringList Lines(Variant variant, const PpkbDocument& doc, const QString& recipient);
    // Windows-1252 with CR LF after every line.
    static QByteArray Encode(const QStringList& lines);

    // A document read back from a transfer file.
    struct ReadDocument
    {
        int line = 0;          // line number of its BRENV001 (0: lines before any)
        PpkbDocument doc;      // header columns as the restore stores them
        QString error;         // empty when the document was read whole
    };
    // The documents of a transfer file in order. A short or malformed line
    // marks its document with "<file>, baris <n>: ..." and the rest of that
    // document is skipped; a document that ends before its last cargo line
    // is marked as incomplete, and so is one with a record left out or given
    // twice (by tag, qualifier and, for a cargo line, medium and block).
    // Lines with other tags, qualifiers or media are passed over.
    static QList<ReadDocument> Read(const QByteArray& bytes, const QString& fileName);
};
