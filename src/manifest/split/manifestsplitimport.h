#pragma once
#include "common/data/liststatement.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The split of a registered inward pos from a file (after BC 1.1): every pos
// record of the file becomes one new row one level below the chosen pos (a
// plain pos gets sub-pos, a sub-pos gets sub-sub-pos; a sub-sub-pos is not
// split further), numbered on from the highest number in use below it, with
// the HS codes and containers that follow the record in the file. The
// chosen pos's npecah rises by the rows added, and the split is logged in
// pecah.log in the program folder.
//
// The whole file is read before anything is written; the rows and the new
// npecah are stored in one transaction, in which the chosen pos and the
// numbers in use are read, so a refusal or a failure leaves the database as
// it was.
namespace ManifestSplitImport {

struct ChosenPos
{
    QString car;
    QString kdgrup;
    // The pos's key as PosKey forms it: 4 characters for a plain pos, 6 for
    // a sub-pos, 8 for a sub-sub-pos.
    QString key;
    // The B/L number the pos list showed for it, and its row key (0 when
    // not known): the split goes on only while the pos of that key is
    // still that row and holds that B/L.
    QString nobl;
    qint64 id = 0;
    // The pos's numbers as the list showed them, stored (nopos empty: they
    // are read from key). A sub number typed in the entry window is stored
    // as typed ("2"), a pos number may be shorter than four: the level
    // follows from the sub numbers that name a part, not from the key's
    // length.
    QString nopos;
    QString subpos;
    QString subsubpos;
};

enum class Outcome {
    Done,
    CannotSplit,   // no pos chosen, or a sub-sub-pos
    FileError,     // the file cannot be opened or read, or a line is malformed
    NoPosRecords,  // the file has no DTL01 record
    OtherGroup,    // a pos record of another group than the chosen pos's
    NotRegistered, // the manifest is not (or no longer) complete with a BC 1.1 number
    NoPos,         // the chosen pos is not stored in the manifest
    Changed,       // the pos of that key holds another B/L than the one chosen (renumbered)
    TooMany,       // the new numbers would pass 99
    Repeated,      // a B/L of the file already split off this pos (the same file again)
    RepeatedInFile,  // a B/L given twice in the file
    Kept,          // its message is on its way ("02", "03", "04") or its file waits at the gateway
};

struct Result
{
    Outcome outcome = Outcome::Done;
    QString message;      // the refusal's text (empty for Done)
    int added = 0;        // rows added
    QStringList lastKey;  // key values of the last new row: nopos, [subpos,] number
    QString logError;     // pecah.log could not be written (the rows are stored)
};

// The message of "cannot split" (shown with the information icon).
QString cannotSplitMessage();

// The key of a listed pos row: nopos, then the sub numbers that name a part
// (a sub number stored blank or "00" names none, PlainPos), so that a plain
// pos and a sub-pos are split as such however their empty numbers are
// stored; a sub-sub-pos keeps both numbers as stored.
QString PosKey(const QString& nopos, const QString& subpos, const QString& subsubpos);

// Splits the chosen pos by the file at path. `now` is the time the log
// record names. Throws KavError on a database failure (nothing is stored).
Result SplitPosFromFile(const ChosenPos& chosen, const QString& path, const QDateTime& now = QDateTime::currentDateTime());

// The record pecah.log gets for a split: five lines, each ending CR LF, the
// first followed by one more line feed.
QByteArray LogRecord(const QString& car, const QStringList& lastKey, const QDateTime& now);

// The statements of the split window's lists. Values typed by the user are
// bound.
using Statement = ListStatement;
// The complete inward manifests with a BC 1.1 number, narrowed by the vessel
// name and the BC 1.1 number when they are not blank; ordered by agenda
// number (byAgenda) or by car.
Statement ManifestList(const QString& vesselName, const QString& bc11, bool byAgenda);
// The pos rows of a manifest, every group, ordered by nopos, subpos,
// subsubpos. Columns kdgrup, nobl, nopos, subpos, subsubpos (empty for Null).
Statement PosList(const QString& car);
// The condition (for SqlListModel::findRow over PosList) that finds a row
// whose texts, joined as the search reads them, hold the text exactly
// (letter case counts). One bound value: the text.
QString PosSearchCondition();
// The first column of the manifest list: "dd-mm-yyyy | agenda" of a car.
QString ManifestItemText(const QString& car);
}
