#pragma once
#include <QList>
#include <QSet>
#include <QString>

#include "common/data/notice.h"
#include "ppkb/record/ppkbform.h"

// The save of the PPKB entry window: the tests of the entries, the status
// the completeness check decides (EDIT "00" or READY "01"), the header and
// its ten cargo rows (an insert for a new document, an update for an edited
// one) and the ship's cycle code, all in one transaction.
class PpkbSave
{
public:
    enum class Outcome {
        Stopped,   // a test refused, or the save stopped to ask IncompleteQuestion():
                   // keep the mode and entries
        Saved,     // stored: the window refreshes, locates noaju, locks and shows it
        Refused,   // the stored document may no longer be changed (queued, sent,
                   // decided or deleted since it was shown): nothing is written;
                   // the window locks and shows the stored document
    };
    // The fields of the window a stopped save sends the user back to.
    enum class Field { None, Noaju, NmAgen, Tgjalan };
    // Whether an incomplete document is saved: Ask stops the save before
    // anything is written (the result says incomplete) so the window can ask
    // IncompleteQuestion(); Keep saves it in EDIT (the user's "Ya").
    enum class Incomplete { Ask, Keep };
    struct Result
    {
        Outcome outcome = Outcome::Stopped;
        bool incomplete = false;    // stopped to ask IncompleteQuestion(); nothing written
        Field focus = Field::None;  // the box to put the focus in when stopped (unless locked)
        QString noaju;   // the saved key
        QString status;  // "00" or "01"; when refused, the stored code ("" when gone)
        Notices notices;  // what the window shows, in order: a refusal, or the
                          // status window with the list of an EDIT save
    };

    // The save: the tests of the entries, the completeness check, and the
    // write. Shows nothing: its messages are in the result. An edited
    // document is updated only while its stored status, read in the
    // transaction that writes, still permits editing (EDIT or READY); the
    // status the window showed (form.lblStatus) is not trusted. Throws
    // KavError for a database error (nothing is then written) or a number
    // box that does not hold a number.
    static Result SavePPKB(const PpkbForm& form, Incomplete incomplete = Incomplete::Ask);
    // "Data PPKB belum lengkap. Anda tetap ingin menyimpannya ?" (Ya, Tidak,
    // Batal; Enter answers Ya). "Tidak" cancels the entry, "Batal" keeps it.
    static Notice IncompleteQuestion();

    // The refusal of a new document whose number is held already.
    static QString TakenNumberMessage(const QString& noaju);
    // The refusal of a new document whose ship another document took since
    // the kind was chosen.
    static QString TakenShipMessage(const QString& nmkapal);
    // The date columns the completeness check rewrote into dd-mm-yyyy form
    // (a valid date shown in another form): a save stores them rewritten.
    // Whether the stored document noaju still holds what the window showed
    // (form.shownRow): every header column but those the status road writes
    // (status, its reference and send moment) and the follow-up mark, and
    // every cargo cell. True when nothing was shown. Read in the caller's
    // transaction.
    static bool StillAsShown(const QString& noaju, const QVariantMap& shown);
    static QSet<QString> RewrittenDates(const PpkbForm& shown, const PpkbForm& checked);
    // The date boxes the completeness check puts into dd-mm-yyyy form when
    // they hold a valid date of another form, each with its column.
    struct CheckedDate
    {
        QString PpkbForm::*box;
        const char* column;
    };
    static const QList<CheckedDate>& CheckedDates();

    // The first requested service that lies after the departure, as its
    // message; empty text when none does or the departure is incomplete.
    static QString LateServiceMessage(const PpkbForm& form);
};
