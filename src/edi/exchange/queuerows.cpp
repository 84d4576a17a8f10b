#include "edi/exchange/queuerows.h"

#include "platform/database.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>

QString QueueRows::Fingerprint(const QList<Rows>& rows)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const Rows& r : rows) {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(r.table, r.where), r.binds);
        QStringList seen;
        while (q.next()) {
            const QSqlRecord rec = q.record();
            QStringList cells;
            for (int i = 0; i < rec.count(); ++i) {
                const QVariant v = q.value(i);
                const QString value = v.isNull() ? QStringLiteral("\x01")
                    : v.typeId() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray().toHex())
                                                          : v.toString();
                cells << rec.fieldName(i).toLower() + u'=' + QString::fromLatin1(v.typeName() ? v.typeName() : "")
                        + u':' + value;
            }
            seen << cells.join(u'\x1f');
        }
        std::sort(seen.begin(), seen.end());
        hash.addData((r.table + u'\x1d' + seen.join(u'\x1e') + u'\x1c').toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex());
}

QJsonObject QueueRows::Noted(QJsonObject job, const QList<Rows>& rows)
{
    job.insert(QLatin1String(kKey), Fingerprint(rows));
    return job;
}

bool QueueRows::Unchanged(const QJsonObject& job, const QList<Rows>& rows)
{
    const QString kept = job.value(QLatin1String(kKey)).toString();
    return kept.isEmpty() || kept == Fingerprint(rows);
}

QString QueueRows::ChangedMeanwhile(const QString& snrf)
{
    return QStringLiteral("Pesan sudah masuk antrian translator dengan nomor referensi %1,\r\n"
                          "tetapi dokumen ini diubah selama pesannya dibentuk: pesan itu memuat data sebelum perubahan.\r\n"
                          "Status dokumen tidak diubah. Bentuk EDIFACT lagi, dan batalkan pesan %1 di translator.")
        .arg(snrf);
}
