#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "common/data/notice.h"
#include "edi/exchange/queuerows.h"
#include "edi/exchange/translatorrun.h"

// Queueing an RKSP or JKSP message through the translator and cancelling it,
// and what the translator's answer does to the document (tblHeaderPKK).
//
// QueueRksp writes DOKRKSP.FLT (the bytes ArrivalMessage made) under the
// database's write lock, runs the translator's queue on it and, when the translator says "0" and its log names the
// message, stores the status of the log's word ("QUEUED" gives "02"), the
// reference snrf and the send date and time. "Bentuk EDIFACT sukses." is
// shown only when that was stored; a queued message whose status could not
// be stored is reported with its reference. A failure leaves the document
// as it was.
//
// Unq_VESREP cancels the queued message of a reference and puts its
// document back to READY ("01") with an empty reference, send date and time.
//
// Both go by the stored status, not by the list that offered the document:
// only a READY document is queued and only a QUEUED one cancelled; any
// other is refused with its status named. Every change is announced to the
// open entry windows through DocumentEvents.
//
// Neither shows anything: each returns what the user is to see (the refusal,
// the failure, the success), in order, for the window that asked to show.

// How one queue run reports, chosen by whoever starts it.
struct ArrivalQueueRun
{
    // The gateway's unattended cycle: no refusal, failure or success box
    // (its run says what was not queued). A missing translator script of
    // kind 2 and an unknown partner are still told.
    bool silent = false;
    // The gateway's timed run: an RKSP that is gone by the time its message
    // is made is not told either.
    bool unattended = false;
    // Called as the message of each RKSP is begun: the window lets its
    // events through there. None: no pause.
    std::function<void()> progress;
    // Set to true when this run's message was queued and its status stored:
    // a document another copy of the program queued meanwhile leaves it
    // false. None: not told.
    bool* handedOn = nullptr;
    // The fingerprint of the document's rows (MessageRows) when the clerk
    // was asked to send it: a document changed, or deleted and stored anew
    // under its key, since then is refused before its message is made.
    // Empty: not compared.
    QString askedOn;
    // The hand-over to the gateway (GatewayHandOver::HandedOn) past which
    // the clerk chose to send the RKSP from here; once its status is
    // stored, the hand-over is forgotten. None: not asked, and a document
    // handed over is refused.
    std::optional<QString> passedHandOver;
};

class ArrivalQueue
{
public:

    // tblPartner.edinumber of the document's customs office; empty when the
    // document or the partner is missing. Throws KavError.
    static QString GetPartnerEdiNumber(const QString& car);
    // The partner's local name (tblPartner.nmlokal) of the document car;
    // empty when none. Throws KavError.
    static QString PartnerOfCar(const QString& car);

    // Tells the queue journal how a DOKRKSP answer left by a killed queue run
    // is recorded.
    static void registerQueueRecorder();

    // The rows an RKSP or JKSP message is made from (the header and its
    // arrival rows).
    static QList<QueueRows::Rows> MessageRows(const QString& car);

    // Writes the flat file of this car (writeInput; none: the file as it
    // stands) under the write lock and queues it. builtFrom: the
    // fingerprint of MessageRows read before the file was made (empty:
    // read now); a document whose rows differ from it under the lock is
    // refused before the file is written, and one whose rows differ when
    // the answer is recorded stays READY; the clerk is told.
    [[nodiscard]] static Notices QueueRksp(const QString& car, const ArrivalQueueRun& run = {},
                                           const QString& builtFrom = QString(),
                                           const TranslatorRun::WriteInput& writeInput = {});
    // Stores the queue's result. Returns whether one document row took it
    // (false for a word outside the status table, a car that is gone or a
    // database error, which is added to notices, or written to the error log
    // when there are none to add to).
    // folder: the translator folder whose translator queued the message
    // (empty: this copy's), recorded with the reference.
    static bool UpdateStatus(const QString& car, const QString& word, const QString& snrf, const QString& tgkirim,
                             const QString& jamkirim, Notices* notices = nullptr, const QString& folder = QString());

    // chosenCar: the document the clerk chose for the reference (the cancel
    // window's line); another document queued under the same reference (its
    // message made by another copy's translator) is left as it is. Empty:
    // the document that carries the reference.
    [[nodiscard]] static Notices Unq_VESREP(const QString& snrf, const QString& chosenCar = QString());
    // Back to READY, the one document car; returns the documents put back
    // (none when the document left QUEUED meanwhile). Throws KavError.
    static int ResetRkspQueue(const QString& snrf, const QString& car);
};
