#pragma once
#include <QString>

// The status of a queued manifest message as the translator reports it after
// a communication run: the status word of its log line becomes a status code
// in the message's row of tblStatusKom (found by the translator's reference)
// and in its manifest's header.
//
// Below "05" a message follows the latest word, whatever its order ("QUEUED"
// after "COMPLETED" returns it to "02"); codes "05" and above (a rejection,
// the BC 1.1 answer and the other customs responses) are final.
class ManifestResponseStatus
{
public:
    // The code of a status word (blanks at both ends removed, compared with
    // its case): QUEUED "02", SENT and DELIVERED "03", COMPLETED "04",
    // TRANSLATED "06", ERROR and ERRORS "99"; empty for any other word.
    static QString StatusCode(const QString& word);

    enum class Outcome { NoRow, Final, Unchanged, UnknownWord, Updated };

    // Writes the code of the word, the date and the time (stored as given)
    // into the first tblStatusKom row with that reference, and the code into
    // the header of its manifest (inward for jndokumen "IN", else outward)
    // unless the header holds a final code of its own (a rejection, "05" and
    // above), in one transaction. A word outside the table writes nothing (an empty
    // status is no status) and is noted in the diagnostic log. Throws KavError.
    static Outcome UpdateManifestStatus(const QString& snrf, const QString& word, const QString& date,
                                        const QString& time);
};
