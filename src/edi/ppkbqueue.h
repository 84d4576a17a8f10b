#pragma once
#include <QString>

// Queueing a PPKB message (BRMAN98B.FLT in the translator folder, always
// through the script runner) and cancelling it, and what that does to the
// document's row in tblHeaderPPKB: queued, the status of the log's word and
// the reference snrf; cancelled, back to READY ("01") without reference.
// Errors of the database reach the caller as KavError.
class PpkbQueue
{
public:
    static void QueueBerman(const QString& noaju);
    // Returns whether one document row took the status (false for a word
    // outside the status table). Throws KavError.
    static bool UpdateStatusPPKB(const QString& noaju, const QString& word, const QString& snrf);
    static void Unq_BERMAN(const QString& snrf);
    // Throws KavError.
    static void ResetPpkbQueue(const QString& snrf);
};
