#pragma once
#include <QByteArray>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

// The manifest flat text file: one whole manifest as fixed-column records
// that another installation loads through the manifest upload.
//
//   HDR01  the header (115 characters, version mark "V30", "MK40")
//   DTL01  one per pos row (244 characters)
//   DTL02  the pos texts (SNM SNA CNM CNA NNM NNA SMR), then per HS row one
//          HSC line and its DES lines; a text longer than 200 characters
//          goes on over further lines of the same sub-kind
//   DOK01  one per customs document of the pos (31 characters: office,
//          number and date padded to 6, 6 and 8)
//   CNT01  one per container of the pos (54 characters)
//
// Windows-1252, CR LF after every line. The values below are the fields as
// the file holds them (dates as yyyymmdd, weights as 18 digits, counts as
// zero-filled digits or blanks), with the padding blanks on the right
// dropped; FromRecords makes them from database rows and refuses, naming the
// manifest, the pos and the field, every value that does not fit its
// columns, so no field is ever cut or shifted.
class ManifestTextFile
{
public:
    struct Header
    {
        QString kdmoang, direction, nmangk, regkapal, voyflag, novoy;
        QString pelmuat, pelakhir, pelbkr, pelnext;
        QString date;     // yyyymmdd or empty
        QString time;     // HHmm or empty
        QString version = QStringLiteral("V30");
    };
    struct Text
    {
        QString kind;     // SNM, SNA, ... SMR
        QString text;
    };
    struct Hs
    {
        QString code;
        QString description;
    };
    struct Document
    {
        QString kind;     // PEB, SAD, PBB, PKB
        QString kpbc, number, date;
    };
    struct Container
    {
        QString nopos, nocont, ukcont, tipecont, sealnum;
    };
    struct Pos
    {
        QString kdgrup, nopos, console, except;
        QString dpelmuat, kpbcmuat, dpelbkr, kpbcbkr, mothervessel;
        QString nobl, tgbl, mnobl, mtgbl;
        QString bruto, volume;                        // 18 digits each
        QString cont1, kemas1, mjmlcont, mjmlkemas, cont2, kemas2;  // digits or empty
        QString jnkemas;
        QList<Text> texts;
        QList<Hs> hs;
        QList<Document> documents;
        QList<Container> containers;
    };

    Header header;
    QList<Pos> pos;

    // The database rows of one manifest as the file's values. `inward`
    // chooses the header's arrival (else departure) date and time.
    struct PosRows
    {
        QSqlRecord row;
        QList<QSqlRecord> hs, documents, containers;
    };
    static ManifestTextFile FromRecords(const QSqlRecord& header, const QList<PosRows>& rows, bool inward);
    // Reads the manifest `car` from the tables of its direction (inward:
    // tblInMan*, else tblOutMan*). A missing header is refused.
    static ManifestTextFile Load(const QString& car, bool inward);

    QStringList Lines() const;
    QByteArray Bytes() const;
    // Writes the file under a temporary name in its folder and renames it
    // into place, replacing a file of that name. KavError when it cannot.
    void Write(const QString& path) const;

    // The "&Buat Flat" file of a manifest: `name` as the user chose it
    // followed by "_1.txt". Returns the path written. KavError when a value
    // does not fit or the file cannot be written; nothing is left behind.
    static QString WriteManifestTextFile(const QString& car, bool inward, const QString& name);
    // The file WriteManifestTextFile writes for the chosen name.
    static QString PathFor(const QString& name);

    // Parses the bytes of a file; a short, unknown or misplaced line is
    // refused with KavError naming `fileName` and the line.
    static ManifestTextFile Parse(const QByteArray& bytes, const QString& fileName);

    // The lines of a long text: the value trimmed (Null as one blank), CR
    // and LF each made a blank, cut into pieces of `v_batas` characters,
    // each after the prefix `v_tulis2`; at least one line.
    static QStringList txt_rep_batas(const QVariant& rsbts, int v_batas, const QString& v_tulis2);
    // The text txt_rep_batas cuts: without its leading and trailing blanks
    // (U+0020 only), then every LF and CR a blank; Null one blank.
    static QString RepBatasText(const QVariant& value);
    // Pieces of `width` characters (one empty piece for an empty text).
    static QStringList Pieces(const QString& text, int width);

    static constexpr int kTextWidth = 200;
};
