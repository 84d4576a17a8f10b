#pragma once
#include "edi/exchange/queuerows.h"
#include "common/data/notice.h"
#include "edi/exchange/translatorrun.h"

#include <QString>

// The bay plan through the translator: write BAPLIE.FLT and queue it, cancel
// a queued one, and the status lines of the communication run. Always the
// script runner "esp" with STDQ.ESP / STDUNQ.ESP of the program folder and
// BAPLIE.FLT directly in the translator folder, whatever the translator kind.
// Nothing is shown here: the queue and the cancel return what the user is to
// see (the system's message boxes), in order, for the window to show.
class BayplanQueue
{
public:
    // Makes BAPLIE.FLT for the bay plan and queues it (QueueBayplan writes
    // it); no header: nothing.
    // `askedOn`, when given, is the fingerprint of MessageRows when the clerk
    // was asked: a bay plan changed, or deleted and stored anew under its
    // number and date, since then is refused and nothing is written.
    [[nodiscard]] static Notices Gen_Bayplan(const QString& noaju, const QString& tgaju, const QString& askedOn = QString());
    // Writes the flat file (writeInput; none: the file as it stands) under
    // the database's write lock and queues it. builtFrom: the fingerprint
    // of MessageRows read before the flat file was made (empty: read now).
    // A bay plan whose rows differ from it under the lock is refused before
    // the file is written; one whose rows differ when the answer is
    // recorded stays READY; the clerk is told.
    [[nodiscard]] static Notices QueueBayplan(const QString& noaju, const QString& tgaju,
                                              const QString& builtFrom = QString(),
                                              const TranslatorRun::WriteInput& writeInput = {});
    // The rows a bay plan message is made from (the header and its cargo).
    static QList<QueueRows::Rows> MessageRows(const QString& noaju, const QString& tgaju);
    // Stores a queue answer on a bay plan still READY; false when it has
    // moved on (or is gone), or when the answer's word is outside the status
    // table (nothing is written). Throws KavError.
    // folder: the translator folder whose translator queued the message
    // (empty: this copy's), recorded with the reference.
    static bool StoreQueued(const QString& noaju, const QString& tgaju, const TranslatorRun::QueueLog& log,
                            const QString& folder = QString());
    [[nodiscard]] static Notices UnqBayplan(const QString& noaju, const QString& tgaju, const QString& snrf);
    // The communication run's status line: the bay plan queued under the
    // reference takes the code of the word, whatever its present status (also
    // back); when none is queued, the first the word changes, else the first.
    // Only that one: an older bay plan under the same reference stays as it
    // is. A line without a reference is passed over.
    // Throws KavError; CommRun::UnknownWord for a word outside the table
    // (nothing written) and CommRun::UnknownReference when no bay plan
    // carries the reference, so that the run keeps and tells the line.
    static void UpdateBayplanStatus(const QString& snrf, const QString& word, const QString& date,
                                    const QString& time);
    // Registers the status update for the communication run's "BAPLIE2B"
    // lines; the lines of one log that name a reference follow the bay plan
    // the first of them moved.
    // Tells the queue journal how a BAPLIE2B answer left by a killed queue
    // run is recorded.
    static void registerQueueRecorder();
    static void registerCommHandler();
};
