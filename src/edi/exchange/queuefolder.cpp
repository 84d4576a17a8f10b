/*
 * Remembers which translator folder queued each document's message, and tells whether that folder
 * is another copy's. Folders are compared as plain text, so both the stored value and this copy's
 * own go through Of. Elsewhere looks up one document, while FolderColumn puts the lookup into a
 * larger statement whose result goes to IsElsewhere.
 */
#include "edi/exchange/queuefolder.h"

#include "common/data/storedreference.h"
#include "edi/exchange/translatorrun.h"
#include "platform/database.h"

#include <QDir>
#include <QSqlQuery>

namespace QueueFolder {

QString Of(const QString& folder)
{
    // Removes doubled separators and "." or ".." steps, but leaves letter case and relative paths
    // alone: "a/../trans/" becomes "trans".
    return QDir::cleanPath(folder);
}

QString This()
{
    return Of(TranslatorRun::Folder());
}

void Record(const char* family, const QString& document, const QString& snrf, const QString& folder)
{
    // One row per document: the queue recorded last is the one that stands.
    Database::exec(QStringLiteral("INSERT OR REPLACE INTO tblAntrianTranslator (jenis, dokumen, snrf, folder) "
                                  "VALUES (?, ?, ?, ?)"),
                   {QString::fromLatin1(family), document, snrf, folder.isEmpty() ? This() : Of(folder)});
}

// Removes the row whatever reference it holds, whereas Elsewhere also matches the reference.
void Forget(const char* family, const QString& document)
{
    Database::exec(QStringLiteral("DELETE FROM tblAntrianTranslator WHERE jenis = ? AND dokumen = ?"),
                   {QString::fromLatin1(family), document});
}

std::optional<QString> Elsewhere(const char* family, const QString& document, const QString& snrf)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT folder FROM tblAntrianTranslator WHERE jenis = ? AND dokumen = ? "
                                                "AND %1").arg(StoredReference::Is()),
                                 {QString::fromLatin1(family), document, snrf});
    if (!q.next() || !IsElsewhere(q.value(0).toString()))
        return std::nullopt;
    return q.value(0).toString();
}

QString FolderColumn(const char* family, const QString& documentColumn, const QString& snrfColumn)
{
    // The family and the column names become part of the SQL text, not bound values, so pass only
    // constants without quotes.
    return QStringLiteral("ifnull((SELECT t.folder FROM tblAntrianTranslator AS t WHERE t.jenis = '%1' "
                          "AND t.dokumen = %2 AND trim(t.snrf) = trim(%3) COLLATE NOCASE), '')")
        .arg(QLatin1String(family), documentColumn, snrfColumn);
}

QString ManifestMessageKey(const QString& direction, const QString& car, const QString& snrf)
{
    return StoredReference::Key(direction) + u'|' + StoredReference::Key(car) + u'|' + StoredReference::Key(snrf);
}

QString ManifestMessageKeyColumn(const QString& alias)
{
    // Must give the same text as ManifestMessageKey: ' in', 'abc1 ' and '7' give 'IN|ABC1|7'. A
    // NULL column makes the whole key NULL, which equals no document.
    return QStringLiteral("upper(trim(%1.jndokumen)) || '|' || upper(trim(%1.car)) || '|' || upper(trim(%1.snrf))").arg(alias);
}

bool IsElsewhere(const QString& recorded)
{
    // Empty means no folder was recorded, which counts as not elsewhere.
    return !recorded.isEmpty() && recorded != This();
}

QString CancelRefusal(const QString& folder, const QString& closing)
{
    // The closing line is appended after arg, so a percent sign in it stays as written.
    return QStringLiteral("Pesan EDIFACT dokumen ini diantrikan oleh translator lain (folder %1),\r\n"
                          "bukan oleh translator program ini. Batalkan dari program yang memakai folder translator itu.")
               .arg(QDir::toNativeSeparators(folder))
        + QStringLiteral("\r\n") + closing;
}

}  // namespace QueueFolder
