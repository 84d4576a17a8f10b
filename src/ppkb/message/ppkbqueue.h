#pragma once
#include <QString>

#include "common/data/notice.h"
#include "edi/exchange/queuerows.h"
#include "edi/exchange/translatorrun.h"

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
// Neither shows anything: each returns what the user is to see, in order,
// for the window that asked to show (a database error among them).
class PpkbQueue
{
public:
    // The DocumentEvents family of the PPKB documents.
    static const QString& Family();

    // Tells the queue journal how a BERMAN answer left by a killed queue run
    // is recorded.
    static void registerQueueRecorder();

    // Writes the flat file (writeInput; none: the file as it stands) under
    // the database's write lock and queues it. builtFrom: the fingerprint
    // of MessageRows read before the flat file was made (empty: read now).
    // A document whose rows differ from it under the lock is refused before
    // the file is written; one whose rows differ when the answer is
    // recorded stays READY; the clerk is told.
    [[nodiscard]] static Notices QueueBerman(const QString& noaju, const QString& builtFrom = QString(),
                                             const TranslatorRun::WriteInput& writeInput = {});
    // The rows a PPKB message is made from (the header and its cargo rows).
    static QList<QueueRows::Rows> MessageRows(const QString& noaju);
    // Returns whether one READY document row took the status (false for a
    // word outside the status table). Throws KavError.
    // folder: the translator folder whose translator queued the message
    // (empty: this copy's), recorded with the reference.
    static bool UpdateStatusPPKB(const QString& noaju, const QString& word, const QString& snrf,
                                 const QString& folder = QString());
    // Refuses an empty reference; runs the cancel with the reference as its
    // own argument. chosenNoaju: the document the clerk chose for the
    // reference (the cancel window's line); another document queued under
    // the same reference (another copy's translator numbered its message so)
    // is left as it is. Empty: the documents that carry the reference.
    [[nodiscard]] static Notices Unq_BERMAN(const QString& snrf, const QString& chosenNoaju = QString());
    // Returns the documents put back to READY (none when they left QUEUED
    // meanwhile): the document noaju (as stored) only, or every one queued
    // under the reference when noaju is empty. Throws KavError.
    static int ResetPpkbQueue(const QString& snrf, const QString& noaju = QString());

    // "Status dokumen : <word>" + "Dokumen ini tidak berstatus <wanted> lagi."
    // + the action's last line, as an information box; for a stored status
    // that is gone (empty) "Data sudah tidak ada di Database.".
    static Notice NotInStatus(const QString& stored, const QString& wanted, const QString& action);
};
