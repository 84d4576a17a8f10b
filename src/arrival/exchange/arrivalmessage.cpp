#include "arrival/exchange/arrivalmessage.h"

#include "common/data/documentcodes.h"
#include "common/data/notice.h"
#include "arrival/rksp/rksprecord.h"
#include "common/text/flatfields.h"
#include "common/data/settings.h"
#include "arrival/exchange/arrivaldocument.h"
#include "arrival/exchange/arrivalflatfile.h"
#include "arrival/exchange/arrivalqueue.h"
#include "edi/exchange/gatewayhandover.h"
#include "edi/exchange/queuerows.h"
#include "edi/exchange/translatorrun.h"
#include "platform/kaverror.h"
#include "platform/programfolder.h"

#include <optional>


namespace {
Notice notFound()
{
    return Notice::mbox(QStringLiteral("Data ini tidak dapat diproses.\r\nIdentitas data pengguna telah berubah."), MBoxIcon::Warning,
                        QStringLiteral("Informasi"));
}

Notice changedSinceAsked()
{
    return Notice::mbox(QueueRows::ChangedSinceAsked(), MBoxIcon::Warning, QStringLiteral("Informasi"));
}

// Makes the message of the document and queues it (the queue writes the
// file), adding what the user is to see to notices; a file that cannot be
// written is told as `where`'s. Throws KavError.
void writeAndQueue(ArrivalFlatFile::Variant variant, const ArrivalDocument& doc, const QString& builtFrom,
                   const ArrivalQueueRun& run, const QString& where, Notices& notices)
{
    QString path;
    std::optional<QByteArray> bytes;
    // Every field is checked before the file is touched. Throws KavError.
    const auto make = [&] {
        path = ArrivalMessage::FlatFilePath(TranslatorRun::Kind(notices));
        if (path.isEmpty())
            throw KavError(5,
                           QStringLiteral("Jenis translator (konfigurasi 004) \"%1\" tidak dikenal.").arg(TranslatorKindFlag(notices)),
                           QStringLiteral("Kavrindolo"));
        const QString recipient = ArrivalQueue::GetPartnerEdiNumber(doc.car);
        bytes = ArrivalFlatFile::Encode(ArrivalFlatFile::Lines(variant, doc, ArrivalFlatFile::Options::FromConfig(recipient)));
    };
    // The queue writes the file under the database's write lock.
    const auto write = [&]() -> Notices {
        try {
            if (!bytes)
                make();
            ArrivalFlatFile::WriteFile(path, *bytes, false);
        } catch (const KavError& e) {
            return {Notice::flatFileError(e, where)};
        }
        return {};
    };
    // A document no longer READY (changed, queued or sent since it was listed)
    // or handed to the gateway (waiting in its outbox, or taken by it and not
    // yet answered) leaves the translator's input file as it is; the queue
    // refuses it and says why. Should it be READY and free again by then
    // (another copy of the program cancelled its message), its own message is
    // made there: the translator never takes the file as another document
    // left it.
    if (RkspRecord::StoredStatus(doc.car).value_or(QString()).trimmed() != QString(DocStatus::Ready) || RkspRecord::WaitingAtGateway(doc.car)
        || GatewayHandOver::Blocks(doc.car, GatewayHandOver::Kind::Rksp, run.passedHandOver)) {
        notices << ArrivalQueue::QueueRksp(doc.car, run, builtFrom, write);
        return;
    }
    make();
    notices << ArrivalQueue::QueueRksp(doc.car, run, builtFrom, write);
}
}

QString ArrivalMessage::FlatFilePath(int kind)
{
    const QString folder = TranslatorRun::Folder();
    if (kind == 1)
        return Paths::findNoCase(folder, QStringLiteral("ipdata/DOKRKSP.FLT"));
    if (kind == 2)
        return Paths::findNoCase(folder, QStringLiteral("DOKRKSP.FLT"));
    return QString();
}

Notices ArrivalMessage::Gen_Rksp(const QString& car, const ArrivalQueueRun& run)
{
    if (run.progress)
        run.progress();
    Notices notices;
    try {
        // The rows as the message is made from them, read before it.
        const QString builtFrom = QueueRows::Fingerprint(ArrivalQueue::MessageRows(car));
        const std::optional<ArrivalDocument> doc = ArrivalDocument::Load(car, ArrivalDocument::Source::Rksp);
        // A document deleted while the clerk was asked is told as missing,
        // not as changed.
        if (!doc) {
            if (!run.unattended)
                notices << notFound();
        } else if (!run.askedOn.isEmpty() && run.askedOn != builtFrom) {
            // Only the document the clerk was asked about goes out.
            return {changedSinceAsked()};
        } else {
            writeAndQueue(ArrivalFlatFile::Variant::RkspMessage, *doc, builtFrom, run,
                          QStringLiteral("Gen_Rksp at modKorvu"), notices);
        }
    } catch (const KavError& e) {
        notices << Notice::flatFileError(e, QStringLiteral("Gen_Rksp at modKorvu"));
    }
    return notices;
}

Notices ArrivalMessage::Gen_Jksp(const QString& car, const QString& askedOn)
{
    Notices notices;
    try {
        const QString builtFrom = QueueRows::Fingerprint(ArrivalQueue::MessageRows(car));
        const std::optional<ArrivalDocument> doc = ArrivalDocument::Load(car, ArrivalDocument::Source::Jksp);
        if (!doc)
            return {notFound()};
        if (!askedOn.isEmpty() && askedOn != builtFrom)
            return {changedSinceAsked()};
        writeAndQueue(ArrivalFlatFile::Variant::JkspMessage, *doc, builtFrom, ArrivalQueueRun{},
                      QStringLiteral("Gen_Jksp at modKorvu"), notices);
    } catch (const KavError& e) {
        notices << Notice::flatFileError(e, QStringLiteral("Gen_Jksp at modKorvu"));
    }
    return notices;
}
