#pragma once
#include <QString>

// Queueing a PPKB message (BRMAN98B.FLT in the translator folder, always
// through the script runner) and cancelling it, and what that does to the
// document's row in tblHeaderPPKB: queued, the status of the log's word and
// the reference snrf; cancelled, back to READY ("01") without reference.
//
// Both go by the stored status: only a READY document takes the queue's
// answer and only QUEUED documents are put back to READY; a document that
// moved on meanwhile keeps its status. A status word outside the status
// table is a failure that changes nothing. Every change is announced to the
// open windows through DocumentEvents (family Family()).
// Errors of the database reach the caller as KavError.
class PpkbQueue
{
public:
    // The DocumentEvents family of the PPKB documents.
    static const QString& Family();

    // Tells the queue journal how a BERMAN answer left by a killed queue run
    // is recorded.
    static void registerQueueRecorder();

    static void QueueBerman(const QString& noaju);
    // Returns whether one READY document row took the status (false for a
    // word outside the status table). Throws KavError.
    static bool UpdateStatusPPKB(const QString& noaju, const QString& word, const QString& snrf);
    // Refuses an empty reference; runs the cancel with the reference as its
    // own argument.
    static void Unq_BERMAN(const QString& snrf);
    // Throws KavError.
    static void ResetPpkbQueue(const QString& snrf);

    // "Status dokumen : <word>" + "Dokumen ini tidak berstatus <wanted> lagi."
    // + the action's last line, as an information box; for a stored status
    // that is gone (empty) "Data sudah tidak ada di Database.".
    static void ShowNotInStatus(const QString& stored, const QString& wanted, const QString& action);
};
