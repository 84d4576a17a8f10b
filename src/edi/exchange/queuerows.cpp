/*
 * Turns the database rows behind a message into one SHA-1 text, and later tells whether the same
 * rows still give that text. Noted stores the text in a job and Unchanged computes it again
 * through Fingerprint, so both calls need the same selections in the same order. Nothing is kept
 * between calls. The last three functions only word what the clerk reads when the comparison
 * fails.
 */
#include "edi/exchange/queuerows.h"

#include "platform/database.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>

namespace {
// Eight bytes in the machine's own byte order, whatever the size of qsizetype. Put before
// variable-length data it marks where a value ends: the cells "ab", "c" and "a", "bc" would
// otherwise hash alike.
void addCount(QCryptographicHash& hash, qsizetype n)
{
    const qint64 v = n;
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&v), sizeof v));
}

// One cell: its storage type (Null apart) and its value's bytes.
void addCell(QCryptographicHash& hash, const QVariant& v)
{
    // A Null hashes as type 0 with nothing after it, so it differs from an empty text, which adds
    // its own type and a length of 0.
    const int type = v.isNull() ? 0 : v.typeId();
    addCount(hash, type);
    if (type == 0)
        return;
    if (type == QMetaType::QString) {
        const QString text = v.toString();
        // The length counts UTF-16 units, not bytes: "AB" adds 2 and then four bytes.
        addCount(hash, text.size());
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype(sizeof(QChar))));
        return;
    }
    const QByteArray bytes = type == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
    addCount(hash, bytes.size());
    hash.addData(bytes);
}
}

QString QueueRows::Fingerprint(const QList<Rows>& rows)
{
    QCryptographicHash all(QCryptographicHash::Sha1);
    QCryptographicHash row(QCryptographicHash::Sha1);
    for (const Rows& r : rows) {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(r.table, r.where), r.binds);
        // Taken before the first row is read, so the column names enter the hash even when the
        // selection is empty.
        const QSqlRecord columns = q.record();
        const int count = columns.count();
        // Each row's own digest; the digests sorted, so that the order the
        // rows come in does not count.
        QList<QByteArray> seen;
        while (Database::next(q)) {
            row.reset();
            for (int i = 0; i < count; ++i)
                addCell(row, q.value(i));
            seen << row.result();
        }
        // Equal digests stay in the list, so two identical rows do not pass for one.
        std::sort(seen.begin(), seen.end());
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << columns.fieldName(i).toLower();
        // Table and column names count too: a column added or renamed changes the fingerprint even
        // with no rows, while a change of case in a column name does not.
        all.addData((r.table + u'\x1d' + names.join(u'\x1f') + u'\x1c').toUtf8());
        addCount(all, seen.size());
        for (const QByteArray& digest : std::as_const(seen))
            all.addData(digest);
    }
    // Always 40 hex digits, even for an empty list of selections, so a computed fingerprint is
    // never mistaken for the empty text that Unchanged accepts.
    return QString::fromLatin1(all.result().toHex());
}

QJsonObject QueueRows::Noted(QJsonObject job, const QList<Rows>& rows)
{
    job.insert(QLatin1String(kKey), Fingerprint(rows));
    return job;
}

bool QueueRows::Unchanged(const QJsonObject& job, const QList<Rows>& rows)
{
    // A missing key, or a value that is not a string, gives an empty text here and so counts as
    // unchanged.
    return Unchanged(job.value(QLatin1String(kKey)).toString(), rows);
}

bool QueueRows::Unchanged(const QString& fingerprint, const QList<Rows>& rows)
{
    // An empty fingerprint answers before the database is read.
    return fingerprint.isEmpty() || fingerprint == Fingerprint(rows);
}

QString QueueRows::ChangedMeanwhile(const QString& snrf)
{
    return QStringLiteral("Pesan sudah masuk antrian translator dengan nomor referensi %1,\r\n"
                          "tetapi dokumen ini diubah selama pesannya dibentuk: pesan itu memuat data sebelum perubahan.\r\n"
                          "Status dokumen tidak diubah. Bentuk EDIFACT lagi, dan batalkan pesan %1 di translator.")
        .arg(snrf);
}

QString QueueRows::ChangedBeforeQueue()
{
    return QStringLiteral("Dokumen ini diubah selama pesannya dibentuk: pesan itu memuat data sebelum perubahan.\r\n"
                          "Pesan tidak dimasukkan ke antrian translator dan status dokumen tidak diubah. "
                          "Bentuk EDIFACT lagi.");
}

QString QueueRows::ChangedSinceAsked()
{
    return QStringLiteral("Dokumen ini diubah di tempat lain selama pertanyaan kirim terbuka.\r\n"
                          "Pesan tidak dibentuk dan status dokumen tidak diubah. "
                          "Periksa dokumennya, lalu Bentuk EDIFACT lagi.");
}
