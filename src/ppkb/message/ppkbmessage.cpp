#include "ppkb/message/ppkbmessage.h"

#include "common/data/documentcodes.h"
#include "common/data/notice.h"
#include "common/text/flatfields.h"
#include "common/data/settings.h"
#include "arrival/exchange/arrivalflatfile.h"
#include "ppkb/message/ppkbqueue.h"
#include "edi/exchange/queuejournal.h"
#include "edi/exchange/translatorrun.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlQuery>
#include <QSqlRecord>

std::optional<PpkbDocument> PpkbMessage::Load(const QString& noaju)
{
    QSqlQuery h = Database::exec(QStringLiteral("SELECT * FROM tblHeaderPPKB WHERE noaju = ?"), {noaju});
    if (!h.next())
        return std::nullopt;
    PpkbDocument doc;
    const QSqlRecord rec = h.record();
    for (int i = 0; i < rec.count(); ++i)
        doc.header.insert(rec.fieldName(i).toLower(), h.value(i));
    QSqlQuery d = Database::exec(QStringLiteral("SELECT id_rec, lapangan, gudang, truck, pipa, conveyor, tongkang "
                                                "FROM tblDetilPPKB WHERE noaju = ?"),
                                 {noaju});
    bool found[10] = {};
    while (d.next()) {
        const int id = d.value(0).toInt();
        if (id < 1 || id > 10)
            continue;
        found[id - 1] = true;
        for (int m = 0; m < 6; ++m)
            doc.cargo[id - 1][m] = d.value(m + 1).isNull() ? QString() : d.value(m + 1).toString();
    }
    // A document without all its cargo rows would go out with made-up zeros.
    for (int id = 1; id <= 10; ++id)
        if (!found[id - 1])
            throw KavError(kFlatFieldError,
                           QStringLiteral("%1: baris muatan %2 (%3) tidak ada di database.")
                               .arg(doc.label())
                               .arg(id)
                               .arg(PpkbFlatFile::UnitTexts().at(id - 1)),
                           QStringLiteral("Flat file PPKB"));
    doc.kodeLokasi = GetKodeTambat(doc.header.value(QStringLiteral("lokasi")).toString(), &doc.kodeLokasiTerdaftar);
    doc.kodeTujuan = GetKodeTambat(doc.header.value(QStringLiteral("tujuan")).toString(), &doc.kodeTujuanTerdaftar);
    return doc;
}

QString PpkbMessage::GetKodeTambat(const QString& name, QStringList* registered)
{
    QStringList codes;
    if (!name.isEmpty()) {
        QSqlQuery q = Database::exec(
            QStringLiteral("SELECT kd_tambat FROM tblTambat WHERE nm_tambat = ? ORDER BY kd_tambat"), {name});
        // Blanks an older database stored around a code are no part of it:
        // the port gets the code in its own columns.
        while (q.next())
            codes << (q.value(0).isNull() ? QString() : q.value(0).toString().trimmed());
    }
    if (registered)
        *registered = codes;
    return codes.value(0);
}

QString PpkbMessage::GetNamaTambat(const QString& code)
{
    if (code.isEmpty())
        return QString();
    // The berth of the code as this installation stores it, blanks stored
    // around the code aside; of two, the one stored as the code stands.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT nm_tambat FROM tblTambat "
                                                "WHERE trim(kd_tambat) = trim(?) COLLATE NOCASE "
                                                "ORDER BY kd_tambat = ? DESC, rowid LIMIT 1"),
                                 {code, code});
    return q.next() && !q.value(0).isNull() ? q.value(0).toString() : QString();
}

QString PpkbMessage::FlatFilePath()
{
    return TranslatorRun::FolderFile(QStringLiteral("BRMAN98B.FLT"));
}

Notices PpkbMessage::MakePpkbFlatFile(const QString& noaju, const QString& askedOn)
{
    QString builtFrom;
    QString path;
    QByteArray bytes;
    try {
        // What a killed queue run left is recorded before the status is read.
        QueueJournal::RecordLeftover();
        // The rows as the message is made from them, read before it.
        builtFrom = QueueRows::Fingerprint(PpkbQueue::MessageRows(noaju));
        const Notice gone =
            Notice::mbox(QStringLiteral("Data sudah tidak ada di Database."), MBoxIcon::Warning, QStringLiteral("Informasi"));
        // Only the document the clerk was asked about goes out; one deleted
        // since is told as gone, not as changed.
        if (!askedOn.isEmpty() && askedOn != builtFrom) {
            QSqlQuery held = Database::exec(QStringLiteral("SELECT 1 FROM tblHeaderPPKB WHERE noaju = ?"), {noaju});
            return {held.next() ? Notice::mbox(QueueRows::ChangedSinceAsked(), MBoxIcon::Warning, QStringLiteral("Informasi"))
                                : gone};
        }
        const std::optional<PpkbDocument> doc = Load(noaju);
        if (!doc)
            return {gone};
        // The list that offered the document may be older than its status.
        const QString status = doc->header.value(QStringLiteral("status")).toString().trimmed();
        if (status != DocStatus::Ready)
            return {PpkbQueue::NotInStatus(status, QString(DocStatus::Ready), QStringLiteral("Bentuk EDIFACT dibatalkan."))};
        // The message goes to the port by its EDI number: without it the
        // message is refused, as a manifest without its partner's number.
        const QString portEdiNumber = ReadSetting(14);
        if (portEdiNumber.trimmed().isEmpty())
            return {Notice::mbox(QStringLiteral("EDI Number Pelabuhan belum direkam.\r\n"
                                                "Isi EDINumber di menu Setting > Setting, lalu ulangi."),
                                 MBoxIcon::Information, QStringLiteral("Informasi"))};
        // Every field is checked before the file is touched; the queue
        // writes it under the database's write lock.
        bytes = PpkbFlatFile::Encode(PpkbFlatFile::Lines(PpkbFlatFile::Variant::Message, *doc, portEdiNumber));
        path = FlatFilePath();
    } catch (const KavError& e) {
        // A refused field or a failing statement: the file stays as it was
        // and nothing is queued.
        return {Notice::flatFileError(e, QStringLiteral("MakePpkbFlatFile"))};
    }
    return PpkbQueue::QueueBerman(noaju, builtFrom, [&]() -> Notices {
        try {
            ArrivalFlatFile::WriteFile(path, bytes, false);
        } catch (const KavError& e) {
            // An unwritable folder: the file stays as it was and nothing is
            // queued.
            return {Notice::flatFileError(e, QStringLiteral("MakePpkbFlatFile"))};
        }
        return {};
    });
}
