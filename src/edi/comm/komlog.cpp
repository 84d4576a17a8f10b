#include "edi/comm/komlog.h"

#include <QSqlQuery>
#include <QVariant>

#include "arrival/rksp/rksprecord.h"
#include "common/text/vbformat.h"
#include "platform/database.h"

namespace {
// Text columns keep empty text, never Null, as the readers expect.
QVariant text(const QString& s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

QVariant dateValue(const QDate& d)
{
    return d.isValid() ? QVariant(RkspRecord::DbDate(d)) : QVariant(QMetaType(QMetaType::QString));
}
}

qint64 KomLog::AddKomHeader(const QDate& date, const QTime& time)
{
    QSqlQuery q = Database::exec(QStringLiteral("INSERT INTO tblHeaderKom (tgkom, jamkom) VALUES (?, ?)"),
                                 {dateValue(date), time.toString(QStringLiteral("HH:mm:ss"))});
    return q.lastInsertId().toLongLong();
}

KomLog::Entry KomLog::Newest()
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT kom_id, tgkom, jamkom FROM tblHeaderKom "
                                                "WHERE kom_id = (SELECT Max(kom_id) FROM tblHeaderKom)"));
    Entry e;
    if (q.next()) {
        e.id = q.value(0).toLongLong();
        e.date = RkspRecord::ReadDate(q.value(1));
        e.time = q.value(2).toString();
    }
    return e;
}

QString KomLog::DocumentKind(const QString& kddok)
{
    if (kddok == QLatin1String("781"))
        return QStringLiteral("RKSP");
    if (kddok == QLatin1String("957"))
        return QStringLiteral("JKSP");
    return QString();
}

bool KomLog::AddKomDetail(const QString& snrf, const QString& statusWord, const QString& jenis,
                          const QString& nmdok, const QString& noaju, const QDate& tgaju)
{
    QSqlQuery newest = Database::exec(QStringLiteral("SELECT Max(kom_id) FROM tblHeaderKom"));
    if (!newest.next() || newest.value(0).isNull())
        return false;
    const qint64 komId = newest.value(0).toLongLong();

    QString kind = nmdok;
    QString number = noaju;
    QDate date = tgaju;
    if (!snrf.isEmpty()) {
        QSqlQuery h
            = Database::exec(QStringLiteral("SELECT kddok, noaju, tgaju FROM tblHeaderPKK WHERE snrf = ?"), {snrf});
        if (!h.next())
            return false;
        kind = DocumentKind(h.value(0).toString());
        number = h.value(1).toString();
        date = RkspRecord::ReadDate(h.value(2));
    }
    Database::exec(QStringLiteral("INSERT INTO tblDetilKom (kom_id, jenis, nmdok, noaju, tgaju, status) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   {komId, text(jenis), text(kind), text(number), dateValue(date), text(statusWord)});
    return true;
}

QList<KomLog::EntryRow> KomLog::EntryRows()
{
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT DISTINCT kom_id, tgkom, jamkom FROM tblHeaderKom ORDER BY kom_id DESC"));
    QList<EntryRow> rows;
    while (q.next()) {
        EntryRow r;
        r.date = RkspRecord::ReadDate(q.value(1)).toString(QStringLiteral("dd-MM-yyyy"));
        const std::optional<QDateTime> t = q.value(2).toString().trimmed().isEmpty() ? std::nullopt
                                                                                      : ToDateValue(q.value(2));
        r.time = t ? t->time().toString(QStringLiteral("HH:mm")) : QString();
        r.id = q.value(0).toString();
        rows << r;
    }
    return rows;
}

QList<KomLog::LineRow> KomLog::LineRows(qint64 komId)
{
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT jenis, nmdok, noaju, tgaju, status FROM tblDetilKom WHERE kom_id = ?"), {komId});
    QList<LineRow> rows;
    while (q.next()) {
        LineRow r;
        r.direction = q.value(0).toString() == QLatin1String("0") ? QStringLiteral("KIRIM:") : QStringLiteral("TERIMA:");
        r.nmdok = q.value(1).toString();
        r.noaju = q.value(2).toString();
        r.tgaju = RkspRecord::ReadDate(q.value(3)).toString(QStringLiteral("dd-MM-yyyy"));
        const QString status = q.value(4).toString();
        r.status = status.trimmed() == QLatin1String("21") ? QStringLiteral("BC 1.1") : status;
        rows << r;
    }
    return rows;
}
