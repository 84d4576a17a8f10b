#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// A pos split file as the split after BC 1.1 reads it: a file of the
// manifest text file family (HDR01, DTL01, DTL02, DOK01, CNT01), whose every
// DTL01 record becomes one new sub-pos with the DTL02 texts, HS codes and
// CNT01 containers that follow it.
//
// Two layouts of the DTL01 record are read, chosen by the version mark in
// columns 109-111 of the HDR01 line, upper-cased, as the manifest upload
// chooses them:
//   Wide    "V21", "V22", "V23", "V30": the browse list's own text file
//           (B/L number 90-119, date 120-127, weight and volume 168-203 as
//           14 + 4 digits, own counts at 204-216, or at 230-242 for a
//           partial shipment marked "E" in column 18, package kind 243-244).
//   Narrow  any other mark, a blank one, or no HDR01 line: the gateway's
//           client file and the V31 file (B/L number 90-109, date 110-117,
//           weight 120-137, volume 138-155, counts 156-168, kind 169-170).
// DTL02 and CNT01 are the same in both. HDR01 and DOK01 lines, blank lines
// and lines with any other tag are passed over.
//
// Values are kept as the split stores them: fields trimmed of blanks, a blank
// field one blank " ", the B/L date as dd/mm/yyyy, numbers as plain decimal
// text ("1250.5", "12", "0"). The reader neither asks nor writes anything; a
// line it cannot read is refused with KavError naming the file and the line,
// and so is a file cut short (its last line without a line end). A pos with
// fewer container lines than its count is read as it stands, wherever it is.
class ManifestSplitFile
{
public:
    enum class Layout { Narrow, Wide };

    struct Hs
    {
        QString code;         // at most 12 characters
        QString description;  // " text\n" per DES line, "||" as line feeds, then trimmed of blanks
    };
    struct Container
    {
        QString nocont, ukcont, tipecont;
    };
    struct Pos
    {
        int line = 0;  // of its DTL01 record, from 1
        QString kdgrup;
        QString dpelmuat, kpbcmuat, dpelbkr, kpbcbkr, mothervessel;
        QString nobl, tgbl;
        QString bruto, volume, jmlcont, jmlkemas, jnkemas;
        // Names with their addresses after a line feed; an address read
        // makes its column one blank, else it stays empty.
        QString nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify;
        QString merkkemas;  // each SMR text and a line feed, then one blank
        QList<Hs> hs;
        QList<Container> containers;
    };

    Layout layout = Layout::Narrow;
    QString version;  // the HDR01 mark as read, upper-cased (empty without HDR01)
    QList<Pos> pos;

    static ManifestSplitFile Parse(const QByteArray& bytes, const QString& fileName);
    // Reads the file at path; KavError when it cannot be opened or read.
    static ManifestSplitFile Read(const QString& path);

    // The leading decimal number of a text as plain decimal text: blanks are
    // passed over, a sign, digits and one "." are read up to the first other
    // character; no digits give "0". Exact: no binary rounding.
    static QString LeadingNumber(const QString& text);
};
