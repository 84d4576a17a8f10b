#pragma once
#include <QList>
#include <QString>

// The message status rows of the manifests (tblStatusKom with the status
// word of list "01") as the document status window lists them, and the
// cancel of a queued manifest message through the translator.
//
// The cancel works on the row's own data, never on text read back from a
// list line: the translator is asked once to take the message with the row's
// reference out of its queue; when it reports success the row with that
// reference is deleted, provided it is still queued ("02"), and the header of
// its manifest goes back to READY ("01") only when exactly that one row went
// and the header itself stands at "02" (a change message of a registered
// manifest leaves its BC 1.1 status alone).
class ManifestResponseCancel
{
public:
    struct StatusRow
    {
        QString snrf;
        QString car;
        QString kodekirim;
        QString jndokumen;
        QString kdkpbc;
        QString tgproses;
        QString jamproses;
        QString status;
        QString uraian;  // the status word
    };

    // Every row with a status word, ordered by tgproses and jamproses; only
    // the rows at "02" in the cancel mode. Throws KavError.
    static QList<StatusRow> StatusRows(bool cancelMode);
    // The list line: "IM "/"OM ", the kind in nine, the agenda number, the
    // CAR's date, the office, the reference in ten, tgproses, ",", the time
    // "hh:mm", three blanks and the status word.
    static QString Line(const StatusRow& row);

    // The checks before a cancel, each with its message; false when one fails.
    static bool CheckCancelReady(const StatusRow& row);
    // Cancels the row's message: checks, the translator's cancel run, the
    // removal. Shows its own messages. Returns whether the row was removed.
    static bool CancelMessage(const StatusRow& row);
    // Deletes the queued row by its reference and resets the header (see
    // above); returns the number of rows deleted. Throws KavError.
    static int RemoveQueuedStatus(const StatusRow& row);
};
