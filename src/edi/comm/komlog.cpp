/*
 * Writes and reads the communication log: a run's entry in tblHeaderKom and the lines under it in
 * tblDetilKom. A line takes the highest kom_id as its parent, so the entry has to be added before
 * the lines of its run. Single lines and those of a Writer share one insert text and one builder
 * of its values. The row readers turn the stored dates, times and codes into the texts the log
 * window shows.
 */
#include "edi/comm/komlog.h"
#include "common/data/documentcodes.h"
#include "common/text/storedtext.h"
#include "common/data/storedreference.h"

#include <QSqlQuery>
#include <QVariant>

#include "common/text/vbformat.h"
#include "platform/database.h"

namespace {
const QString kInsertLine = QStringLiteral("INSERT INTO tblDetilKom (kom_id, jenis, nmdok, noaju, tgaju, status) "
                                           "VALUES (?, ?, ?, ?, ?, ?)");

// The values stand in the order of the columns in kInsertLine, which binds them by position; a
// column added or moved there has to change here too.
QVariantList lineValues(qint64 komId, const QString& jenis, const QString& kind, const QString& number,
                        const QDate& date, const QString& statusWord)
{
    return {komId, TextOrEmpty(jenis), TextOrEmpty(kind), TextOrEmpty(number), StoredDateValue(date), TextOrEmpty(statusWord)};
}
}

// The time is stored as text with two digits for each part, such as "09:05:07", and EntryRows
// parses it back. The id returned comes from the insert itself, so no second query is needed.
qint64 KomLog::AddKomHeader(const QDate& date, const QTime& time)
{
    QSqlQuery q = Database::exec(QStringLiteral("INSERT INTO tblHeaderKom (tgkom, jamkom) VALUES (?, ?)"),
                                 {StoredDateValue(date), time.toString(QStringLiteral("HH:mm:ss"))});
    return q.lastInsertId().toLongLong();
}

KomLog::Entry KomLog::Newest()
{
    // On an empty table Max gives NULL, which equals no kom_id, so no row comes back and the entry
    // keeps its id of 0.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT kom_id, tgkom, jamkom FROM tblHeaderKom "
                                                "WHERE kom_id = (SELECT Max(kom_id) FROM tblHeaderKom)"));
    Entry e;
    if (q.next()) {
        e.id = q.value(0).toLongLong();
        e.date = ReadStoredDate(q.value(1));
        e.time = q.value(2).toString();
    }
    return e;
}

QString KomLog::DocumentKind(const QString& kddok)
{
    if (kddok == DocumentCode::Rksp)
        return QStringLiteral("RKSP");
    if (kddok == DocumentCode::Jksp)
        return QStringLiteral("JKSP");
    // Other codes give an empty text and no error, so AddKomDetail still writes its line, with an
    // empty kind.
    return QString();
}

bool KomLog::AddKomDetail(const QString& snrf, const QString& statusWord, const QString& jenis,
                          const QString& nmdok, const QString& noaju, const QDate& tgaju)
{
    QSqlQuery newest = Database::exec(QStringLiteral("SELECT Max(kom_id) FROM tblHeaderKom"));
    // Max over an empty table still returns one row, holding NULL, so next() alone would not tell
    // that there is no entry.
    if (!newest.next() || newest.value(0).isNull())
        return false;
    const qint64 komId = newest.value(0).toLongLong();

    QString kind = nmdok;
    QString number = noaju;
    QDate date = tgaju;
    // The header is looked up before the insert, so an unknown snrf returns false with nothing
    // written. Only the first matching header is read.
    if (!snrf.isEmpty()) {
        QSqlQuery h
            = Database::exec(QStringLiteral("SELECT kddok, noaju, tgaju FROM tblHeaderPKK WHERE %1").arg(StoredReference::Is()), {snrf});
        if (!h.next())
            return false;
        kind = DocumentKind(h.value(0).toString());
        number = h.value(1).toString();
        date = ReadStoredDate(h.value(2));
    }
    Database::exec(kInsertLine, lineValues(komId, jenis, kind, number, date, statusWord));
    return true;
}

std::optional<QVariantList> KomLog::Writer::values(const QString& jenis, const QString& nmdok, const QString& noaju,
                                                   const QDate& tgaju, const QString& statusWord)
{
    // The lookup's result is kept even when it is 0. A Writer first used before the run's entry
    // exists goes on refusing lines after one is added, and one used across two runs stays with
    // the first run's entry.
    if (!m_komId) {
        QSqlQuery newest = Database::exec(QStringLiteral("SELECT Max(kom_id) FROM tblHeaderKom"));
        m_komId = newest.next() && !newest.value(0).isNull() ? newest.value(0).toLongLong() : 0;
    }
    if (*m_komId == 0)
        return std::nullopt;
    return lineValues(*m_komId, jenis, nmdok, noaju, tgaju, statusWord);
}

bool KomLog::Writer::add(const QString& jenis, const QString& nmdok, const QString& noaju, const QDate& tgaju,
                         const QString& statusWord)
{
    const std::optional<QVariantList> v = values(jenis, nmdok, noaju, tgaju, statusWord);
    if (!v)
        return false;
    // The statement is prepared only when there is a line to write, then run again with new values
    // for each later one.
    if (!m_insert)
        m_insert.emplace(kInsertLine);
    m_insert->run(*v);
    return true;
}

QList<KomLog::EntryRow> KomLog::EntryRows()
{
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT DISTINCT kom_id, tgkom, jamkom FROM tblHeaderKom ORDER BY kom_id DESC"));
    QList<EntryRow> rows;
    while (q.next()) {
        EntryRow r;
        r.date = ReadStoredDate(q.value(1)).toString(QStringLiteral("dd-MM-yyyy"));
        // A blank jamkom is not parsed at all, and one that cannot be parsed also leaves the time
        // empty; "09:05:07" shows as "09:05".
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
        // Only the exact text "0" counts as sent; an empty or unknown jenis is shown as received.
        r.direction = q.value(0).toString() == QLatin1String("0") ? QStringLiteral("KIRIM:") : QStringLiteral("TERIMA:");
        r.nmdok = q.value(1).toString();
        r.noaju = q.value(2).toString();
        r.tgaju = ReadStoredDate(q.value(3)).toString(QStringLiteral("dd-MM-yyyy"));
        const QString status = q.value(4).toString();
        // Blanks around the code are ignored for the comparison only; another status is shown with
        // its blanks as stored.
        r.status = status.trimmed() == DocStatus::ManifestBc11 ? QStringLiteral("BC 1.1") : status;
        rows << r;
    }
    return rows;
}
