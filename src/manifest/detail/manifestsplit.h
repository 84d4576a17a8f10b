#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

#include "manifest/record/manifestmode.h"
#include "manifest/record/manifestrows.h"

// Splitting a registered pos into sub-pos: n skeleton rows that carry the
// pos's numbers, B/L date and ports, "-" for names and goods and 0 for the
// quantities, and the pos's npecah set to n. A pos that is not a sub-pos gets
// sub-pos "01" to n; a sub-pos (its sub-pos number given, "00" too) gets
// sub-sub-pos "01" to n under its own sub-pos number.
namespace ManifestSplit {

enum class Outcome {
    Done,
    NotAnswered,   // the manifest has no BC 1.1 answer yet (by its stored status)
    NoPos,         // the pos is not stored
    AlreadySplit,  // its npecah is above 0
    SubSubPos,     // a sub-sub-pos cannot be split further
    NumbersTaken,  // rows with the new numbers exist already
    AtGateway,     // its file waits at the gateway (ManifestChange::WaitingAtGateway)
    PosTwice,      // another row is the same pos (same numbers; a plain pos stored "" or "00")
};

// The message that refuses a split ("" for Done).
QString message(Outcome outcome);

// The status words at which a manifest has had no customs answer yet.
bool statusAllowsSplit(const QString& statusWord);

// The answer to "how many parts": Silent ends without a message (Cancel,
// empty, not a number, outside the whole-number range, 0), OutOfRange gives
// "Isian valid : 1 - 99 ", Valid sets n (1 to 99). A fractional answer is
// rounded to the nearest whole number, halves to even.
enum class Answer { Silent, OutOfRange, Valid };
Answer readCount(const QString& answer, int* n);

// The sub numbers (subpos, subsubpos; Null as empty text) in use under a
// pos number: those of its rows and of the containers, HS codes and
// documents stored under it, which an older database may have left without
// their part's row (a part made under that number would take them as its
// own). One pair per stored row, as stored: callers compare them trimmed,
// so a number stored with blanks around it counts as the same number.
QList<std::pair<QString, QString>> subNumbersInUse(const ManifestTables& tables, const QString& car, const QString& kdgrup,
                                                    const QString& nopos);

// k as two digits ("01" to "99").
QString partNumber(int k);

// Splits the pos into n parts, reading the pos, its npecah and the
// manifest's status in the same transaction that writes the parts and the
// npecah: either every row is written or none. Throws KavError on a
// database failure (nothing is written then). With the row id of the pos
// shown (rowId), that row is the one split and counted, by its id.
Outcome split(const ManifestTables& tables, const ManifestPosKey& pos, int n, const QVariant& rowId = QVariant());
}
