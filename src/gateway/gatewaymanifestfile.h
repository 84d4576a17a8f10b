#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The gateway manifest file "<car>.<n>.<I|O>.mcln": one manifest carried from
// a client to the gateway. HDR01 (239 characters), then per detail row a
// DTL01 line (170), its seven text groups as DTL02 lines of at most 200
// characters of text, a DTL02 HSC and DES pair per HS code of its pos and a
// CNT01 line (37) per container of its pos: every row of a pos is followed by
// all of the pos's HS codes and containers, each marked with the row it
// belongs to. Windows-1252, CR LF after every line. The CAR travels in the
// file's name. Numbers use "." as the decimal point on both sides.
//
// A value longer than its field is refused (KavError 5 naming the manifest
// and field), never cut. A Null long text is written as one blank, an empty
// one as no text, as the gateway has always read them.
struct GatewayManifest
{
    struct Header
    {
        QString kdmoang, nmangk, regkapal, voyflag, novoy, kodeagen, pelmuat, pelbkr, pelakhir, pelnext;
        QString tanggal;  // arrival (inward) or departure (outward) date, "yyyyMMdd" or empty
        QString jam;      // the time, "HHmm" or empty
        QString nobc10, tgbc10, idpguna, npwppguna, namapguna, almtpguna, kdkpbc;
    };
    // An HS row and a container name the detail row they belong to by its
    // sub numbers (empty for the pos's own row): in columns 9-10 of the HSC
    // line (sub-pos) and of the DES line (sub-sub-pos), and in columns 30-33
    // of the CNT01 line. No reader of the older form reads those columns, so
    // both read a file of either form.
    struct Hs
    {
        QString hs, description;
        QString subpos, subsubpos;
    };
    struct Container
    {
        QString nopos, nocont, ukcont, tipecont;
        QString subpos, subsubpos;
    };
    // A recap row has no pos number: its series (DTL01 columns 17-18) and
    // its B/L count (columns 80-89) name and count it. A split pos gives in
    // columns 80-89 the number of its parts, which carry its amounts (blank
    // on a pos that is not split). Readers of the older form read neither
    // place.
    struct Pos
    {
        QString kdgrup, nopos, subpos, subsubpos, serirekap, gjmbl, npecah, dpelmuat, kpbcmuat, dpelbkr, kpbcbkr,
            mothervessel, nobl;
        QString tgbl;  // "yyyyMMdd" or empty
        QString bruto, volume, jmlcont, jmlkemas, jnkemas;  // number texts with "."
        // The long texts; a null QString is a Null column.
        QString nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify, merkkemas;
        QList<Hs> hs;
        QList<Container> containers;
    };
    Header header;
    QList<Pos> pos;
};

class GatewayManifestFile
{
public:
    // The file name of a manifest: car, digit and direction letter.
    static QString FileName(const QString& car, int digit, bool inward);

    // The lines of the file. car names the manifest in error messages.
    static QStringList Lines(const GatewayManifest& manifest, const QString& car);
    static QByteArray Encode(const QStringList& lines);

    // Loads a manifest of the working database (inward or outward table
    // set). Throws KavError when it has no header.
    static GatewayManifest Load(const QString& car, bool inward);
    // Loads, encodes and writes the file under a temporary name renamed into
    // place (an older file of that name is replaced). Throws KavError; the
    // outbox then holds no new file.
    static void WriteGatewayFile(const QString& path, const QString& car, bool inward);

    // Reads a file back. An empty file, a file not opened by HDR01, a short
    // line or an unknown record is refused with KavError 13 naming the file
    // and line.
    static GatewayManifest Read(const QByteArray& bytes, const QString& fileName);

    // Joins the file to the manifest's check (ManifestMessage::FlatFileProblem):
    // a manifest the file cannot hold is refused there, as one the message
    // cannot hold, so that a complete manifest can always be handed on.
    static void registerManifestCheck();

    // A long text cut into DTL02 lines of at most 200 characters.
    static QStringList CutText(const QString& prefix, const QString& text);
};
