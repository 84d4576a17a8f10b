#pragma once
#include <QString>

#include "arrival/exchange/arrivalqueue.h"
#include "common/data/notice.h"

// "Bentuk EDIFACT" of an RKSP or a JKSP: writes the document as the
// translator's flat file DOKRKSP.FLT (ipdata/ below the translator folder
// for translator kind 1, the translator folder itself for kind 2), replacing
// the one before, and queues it at once (ArrivalQueue::QueueRksp, which
// writes the file under the database's write lock right before the
// translator reads it), records the document's status and reference and
// tells the user.
//
// A document that cannot be written (a field that does not fit, a folder
// that cannot be written) is reported and not queued; the file is written
// under a temporary name and renamed, so it is never left half-written.
// Nothing is shown here: each returns what the user is to see, in order.
class ArrivalMessage
{
public:
    // The RKSP of this car with its first arrival row, queued as run says.
    // While the gateway's silent flag is set a missing RKSP shows nothing;
    // the flag is cleared at the end.
    [[nodiscard]] static Notices Gen_Rksp(const QString& car, const ArrivalQueueRun& run = {});
    // The JKSP of this car with all its arrival rows.
    // `askedOn` as ArrivalQueueRun::askedOn.
    [[nodiscard]] static Notices Gen_Jksp(const QString& car, const QString& askedOn = QString());
    // Where the flat file goes for a translator kind (1 or 2); empty for
    // another kind.
    static QString FlatFilePath(int kind);
};
