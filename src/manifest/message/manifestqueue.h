#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

#include "common/data/notice.h"
#include "edi/exchange/queuerows.h"
#include "edi/exchange/translatorrun.h"

// Queueing a manifest message through the translator, the message status
// rows (tblStatusKom) and cancelling a queued message.
//
// QueueManifestMessage writes DOKMANIF.FLT (the bytes ManifestMessage::Build
// made) under the database's write lock and runs the translator's queue on
// it. The status file and the log of an
// earlier run are deleted first, so a stale answer is never read as this
// run's. When the translator says "0" and its log names the reference
// (snrf) of the message, RecordQueuedManifest writes, in one transaction,
// the message's status row with status "02" and the reference, and sets the
// manifest header's status to "02"; then "Pembentukan Edifact / Add Queued
// berhasil" is shown. An "Original" message keeps one row per manifest and
// direction (queued again, its row is overwritten); a change ("Perubahan")
// or pos split ("PecahPos") adds a row each time. The stored row is read
// again in the transaction that writes it: an "Original" row that is QUEUED
// under another reference (queued meanwhile by another run) is never
// overwritten, so no message in the translator's queue loses its row.
//
// A translator that cannot be started, a status other than "0", or a log
// that names no reference changes nothing and is reported. While the
// gateway's unattended run queues (Message::unattended), the success and
// failure boxes are left out, and a message whose log names a reference is
// recorded even when the status file reports a failure (the translator has
// it in its queue).
//
// CancelManifest takes a queued message out of the translator's queue by
// its reference (with a translator kind other than 1 or 2 there is no queue
// and no run); on success its status row goes, provided it is still queued,
// and the manifest header goes back from "02" to READY ("01"), or to its BC
// 1.1 status ("21" inward, "31" outward) when it has its BC 1.1 number,
// unless another message of the manifest is still queued. A header at
// another status keeps it.
class ManifestQueue
{
public:
    // What the queue records of the message just built.
    struct Message
    {
        QString car;
        QString kdkpbc;       // the manifest's customs office
        QString partnerName;  // tblPartner.nmlokal of that office (kind 2 command)
        QString date;         // build date "dd/MM/yyyy"
        QString time;         // build time "HHmm"
        QString direction;    // "IN" or "OUT"
        QString kind;         // "Original", "Perubahan" or "PecahPos"
        // Which part of the manifest a change or pos split carries (its
        // function and the pos lines chosen); empty for a first sending.
        // Noted with the run, so that the message a run cut short queued
        // is told from another message of the same manifest.
        QString part;
        bool group09i = false;
        bool unattended = false;  // the gateway's unattended run: no box told
        // The fingerprint of MessageRows read before the message was made
        // (empty: read when it is queued). A manifest whose rows differ
        // from it when the answer is recorded is not recorded as queued
        // under that message, and the clerk is told.
        QString rows;
        // The hand-over to the gateway the clerk chose to send past
        // (ManifestMessage::Request::passedHandOver); none: not asked.
        std::optional<QString> passedHandOver;
    };

    // The rows a manifest message is made from: the header, pos, HS,
    // document and container rows of the car.
    static QList<QueueRows::Rows> MessageRows(const QString& car, const QString& direction);

    // What a queue or a cancel did, and what the user is to see of it.
    struct Outcome
    {
        bool done = false;  // the message was recorded as queued, or cancelled
        Notices notices;
    };

    // Tells the queue journal how a DOKMANIF answer left by a killed queue
    // run is recorded.
    static void registerQueueRecorder();

    // done: the message was recorded as queued. writeInput writes the flat
    // file under the lock, after the rows are read again (none: the file as
    // it stands).
    [[nodiscard]] static Outcome QueueManifestMessage(const Message& message,
                                                      const TranslatorRun::WriteInput& writeInput = {});
    // The reference named by the last non-empty log line: kind 1 the third
    // blank-separated word (the fourth when the third is empty), kind 2 the
    // second ";" field. Empty when none.
    static QString ReadQueueSnrf(int kind, const QStringList& lines);
    // Writes the status row and the header status in one transaction.
    // Not done (and the notices say why) when nothing was recorded.
    [[nodiscard]] static Outcome RecordQueuedManifest(const Message& message, const QString& snrf);
    // What StoreQueuedManifest did.
    enum class Stored
    {
        Recorded,         // the row and the header status were written
        AlreadyRecorded,  // the manifest holds a row of that reference already
        StillQueued,      // its "Original" row is QUEUED under another reference
    };
    // The same without a word to the user. Throws KavError.
    // folder: the translator folder whose translator queued the message
    // (empty: this copy's), recorded with the reference.
    static Stored StoreQueuedManifest(const Message& message, const QString& snrf, const QString& folder = QString());
    // The reference of the stored status row of a manifest and direction
    // that a first sending ("Original") would take over, while that row is
    // QUEUED; a null text when it is not queued (an empty one when the
    // header is QUEUED without a row). Throws KavError.
    static QString QueuedOriginal(const QString& car, const QString& direction);
    // The status of that stored row, with its status word when the status
    // table names it ("04 COMPLETED"), when a first sending may not take it
    // over: the message went on past the queue (sent, completed, answered,
    // in error). A null text when there is no row, or its message was
    // rejected ("05") or is ready ("01") to be sent. Throws KavError.
    static QString SentOriginal(const QString& car, const QString& direction);

    // Cancels the queued message of a reference, the status row of the
    // manifest (car) and direction ("IN" or "OUT") chosen; done on success.
    // Another manifest's row under the same reference (the gateway's
    // translator and this installation's number apart) keeps its row and
    // its header. Refused, with nothing cancelled, without a settings row
    // ("Seting Aplikasi belum ada") or with an empty translator folder
    // setting ("Seting direktory KORVU tidak benar"). beforeRun is called
    // just before the translator starts (the caller closes its progress
    // window there). With chosenRow (the status row's rowid, as the status
    // list keys its line) only that row and the rows alike it in every column
    // the line shows are cancelled: two installations' messages of one
    // manifest can hold one reference, and the other stays queued.
    [[nodiscard]] static Outcome CancelManifest(const QString& snrf, const QString& car, const QString& direction,
                                                const std::function<void()>& beforeRun = {},
                                                const QVariant& chosenRow = {});
    // The checks before a cancel of a message of the customs office named.
    // Every check is made and each that fails is told, in this order: no
    // partner of the office ("Data Nomor Edi Dokumen tidak ada", Abort, Retry
    // and Ignore), no settings row or an empty translator folder setting, the
    // cancel script or command file of a translator of kind 1 or 2 missing,
    // and an empty partner name, also the missing partner's ("Data Edinumber
    // Trading Partner tidak ditemukan"), each added to notices. Gives the
    // partner's name and the script found; true when every check passed.
    // Throws KavError.
    static bool CheckCancelReady(const QString& kdkpbc, QString* partner, QString* script, Notices& notices);

    //   kind 1: esp <STDQ.ESP> -p ipdata/DOKMANIF.FLT "DOKUMEN MANIFEST" DOKMANIF
    //   kind 2: Trenvik <STDQ.EXT> <folder>DOKMANIF.FLT "<partner>" "DOKUMEN MANIFEST" DOKMANIF
    static TranslatorRun::Command QueueCommand(int kind, const QString& script, const QString& folder,
                                               const QString& partner);
    //   kind 1: esp <STDUNQ.ESP> -p "<partner>" DOKMANIF <snrf>
    //   kind 2: Trenvik <STDUNQ.EXT> "<partner>" DOKMANIF <snrf>
    static TranslatorRun::Command CancelCommand(int kind, const QString& script, const QString& partner,
                                                const QString& snrf);
};
