#pragma once
#include <QString>

#include "ppkb/record/ppkbform.h"

// The save of the PPKB entry window: the tests of the entries, the status
// the completeness check decides (EDIT "00" or READY "01"), the header and
// its ten cargo rows (an insert for a new document, an update for an edited
// one) and the ship's cycle code, all in one transaction.
class PpkbSave
{
public:
    enum class Outcome {
        Stopped,   // a test refused or the user chose "Batal": keep the mode and entries
        Cancel,    // the user chose "Tidak": the window cancels (CancelPPKB)
        Saved,     // stored: the window refreshes, locates noaju, locks and shows it
        Refused,   // the stored document may no longer be changed (queued, sent,
                   // decided or deleted since it was shown): nothing is written;
                   // the window locks and shows the stored document
    };
    // The fields of the window a stopped save sends the user back to.
    enum class Field { None, Noaju, NmAgen, Tgjalan };
    struct Result
    {
        Outcome outcome = Outcome::Stopped;
        Field focus = Field::None;  // the box to put the focus in when stopped (unless locked)
        QString noaju;   // the saved key
        QString status;  // "00" or "01"; when refused, the stored code ("" when gone)
    };

    // Shows the save's messages and, for an EDIT save, the status window with
    // the list. An edited document is updated only while its stored status,
    // read in the transaction that writes, still permits editing (EDIT or
    // READY); the status the window showed (form.lblStatus) is not trusted. Throws KavError for a database error (nothing is then
    // written) or a number box that does not hold a number.
    static Result SavePPKB(const PpkbForm& form);

    // The first requested service that lies after the departure, as its
    // message; empty text when none does or the departure is incomplete.
    static QString LateServiceMessage(const PpkbForm& form);
};
