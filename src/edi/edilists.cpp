/*
 * Queries the database for the exchange windows and turns the rows into display text. The two
 * generation lists share one row reader and differ in their table and in the column shown as
 * origin. The console queue starts from the same arrival rows as the cancel window, then appends
 * the other families after checking that their tables exist. Apart from a constant table of status
 * words, nothing is kept between calls, so a list is as fresh as its last call.
 */
#include "edi/edilists.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "arrival/rksprecord.h"
#include "common/regional.h"
#include "edi/komlog.h"
#include "platform/database.h"
#include "platform/kaverror.h"

namespace {
// Finds the column by name, so the SELECT must deliver it under that name; a Null comes back as
// empty text.
QString value(const QSqlQuery& q, const char* column)
{
    return q.value(QString::fromLatin1(column)).toString();
}

// FieldText: the value trimmed, empty for Null.
QString fieldText(const QSqlQuery& q, const char* column)
{
    return value(q, column).trimmed();
}

// An invalid date formats to empty text in Qt, so a date that cannot be shown leaves the cell
// empty.
QString shownDate(const QVariant& v)
{
    return RkspRecord::ReadDate(v).toString(QStringLiteral("dd-MM-yyyy"));
}

// The families of other subsystems come with their own tables; until those
// are in the database the console has nothing of theirs to list.
bool exists(const QString& name)
{
    // SQLite matches table names without regard to case, so the lookup in its catalogue has to do
    // the same. Views count as well as tables.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table', 'view') "
                                                "AND name = ? COLLATE NOCASE"),
                                 {name});
    return q.next() && q.value(0).toInt() > 0;
}

// The flag has to fit the query: with rksp the origin is read from tgtiba and formatted as a date,
// otherwise pelasal is taken as stored.
QList<EdiLists::ReadyRow> ready(const QString& sql, bool rksp)
{
    QSqlQuery q = Database::exec(sql);
    QList<EdiLists::ReadyRow> rows;
    while (q.next()) {
        EdiLists::ReadyRow r;
        r.car = value(q, "car");
        r.noaju = value(q, "noaju");
        r.tgaju = shownDate(q.value(QStringLiteral("tgaju")));
        r.nmkapal = value(q, "nmkapal");
        r.origin = rksp ? shownDate(q.value(QStringLiteral("tgtiba"))) : value(q, "pelasal");
        r.kdkpbc = value(q, "kdkpbc");
        r.kdagen = value(q, "kdagen");
        r.status = value(q, "status") == QLatin1String("01") ? QStringLiteral("READY") : QString();
        rows << r;
    }
    return rows;
}

// The direction letter comes from the document kind: "IN" with "Original" gives "IM Original ".
// The trailing blanks bring the three wordings to the same length of 11 characters after the
// letter; another kodekirim leaves the letter alone.
QString manifestKind(const QString& jndokumen, const QString& kodekirim)
{
    const QString letter = jndokumen.left(1);
    if (kodekirim == QLatin1String("Original"))
        return letter + QStringLiteral("M Original ");
    if (kodekirim == QLatin1String("Perubahan"))
        return letter + QStringLiteral("M Perubahan");
    if (kodekirim == QLatin1String("PecahPos"))
        return letter + QStringLiteral("M PecahPos ");
    return letter;
}
}

QList<EdiLists::ReadyRow> EdiLists::ReadyRksp()
{
    return ready(QStringLiteral("SELECT * FROM RKSP WHERE Status = '01'"), true);
}

QList<EdiLists::ReadyRow> EdiLists::ReadyJksp()
{
    return ready(QStringLiteral("SELECT * FROM HdrJKSP WHERE Status = '01'"), false);
}

QList<EdiLists::QueuedRow> EdiLists::QueuedArrivals()
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM StatusDokumen WHERE Status = '02'"));
    QList<QueuedRow> rows;
    while (q.next()) {
        QueuedRow r;
        r.kind = KomLog::DocumentKind(value(q, "kddok"));
        r.noaju = value(q, "noaju");
        r.tgaju = shownDate(q.value(QStringLiteral("tgaju")));
        r.nmkapal = value(q, "nmkapal");
        r.kdkpbc = value(q, "kdkpbc");
        r.kdagen = value(q, "kdagen");
        r.snrf = value(q, "snrf");
        r.status = value(q, "status") == QLatin1String("02") ? QStringLiteral("QUEUED") : QString();
        rows << r;
    }
    return rows;
}

QString EdiLists::BayplanStatusWord(const QString& code)
{
    static const QHash<QString, QString> words = {
        {QStringLiteral("00"), QStringLiteral("EDIT")},      {QStringLiteral("01"), QStringLiteral("READY")},
        {QStringLiteral("02"), QStringLiteral("QUEUED")},    {QStringLiteral("03"), QStringLiteral("DELIVERED")},
        {QStringLiteral("04"), QStringLiteral("COMPLETED")}, {QStringLiteral("99"), QStringLiteral("ERRORS")},
    };
    // Codes are matched as whole text, so "1" does not find "01"; Queue trims the status before
    // asking.
    return words.value(code);
}

QList<EdiLists::ConsoleRow> EdiLists::Queue()
{
    QList<ConsoleRow> rows;
    for (const QueuedRow& a : QueuedArrivals())
        rows << ConsoleRow{a.kind, a.noaju, a.tgaju, a.nmkapal, a.kdkpbc, a.snrf, a.status};

    // Checked first because SQLite reports an error for a SELECT on a missing table, which would
    // cost the console its other families too.
    if (exists(QStringLiteral("StatusPPKB"))) {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM StatusPPKB WHERE Status = '02'"));
        while (q.next()) {
            rows << ConsoleRow{QStringLiteral("PPKB"), value(q, "noaju"), value(q, "tgentry"), value(q, "nmkapal"),
                               QString(), value(q, "snrf"),
                               value(q, "Status") == QLatin1String("02") ? QStringLiteral("QUEUED") : QString()};
        }
    }

    if (exists(QStringLiteral("tblStatusKom"))) {
        // Carrier names of the manifest headers by direction and car.
        QHash<QString, QString> carriers;
        const struct
        {
            const char* table;
            const char* prefix;
        } headers[] = {{"tblInManHeader", "IN"}, {"tblOutManHeader", "OUT"}};
        // Either header table may be missing on its own; its manifests are then listed without a
        // carrier name.
        for (const auto& h : headers) {
            if (!exists(QString::fromLatin1(h.table)))
                continue;
            QSqlQuery q
                = Database::exec(QStringLiteral("SELECT car, nmangk FROM %1").arg(QString::fromLatin1(h.table)));
            while (q.next()) {
                // Direction and car together form the key, in upper case, because the lookup below
                // builds it the same way from jndokumen and car. The first row found for a key
                // wins.
                const QString key = (QString::fromLatin1(h.prefix) + q.value(0).toString()).toUpper();
                if (!carriers.contains(key))
                    carriers.insert(key, q.value(1).toString());
            }
        }
        QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblStatusKom WHERE trim(Status) = '02'"));
        while (q.next()) {
            const QString car = value(q, "car");
            const QString jn = value(q, "jndokumen");
            // The car carries the date in characters 13 to 20 and the agenda number in the six
            // after them: a car ending in "20240315000042" at those positions gives 15 March 2024
            // and "000042".
            const QDate date = QDate::fromString(car.mid(12, 8), QStringLiteral("yyyyMMdd"));
            const auto carrier = carriers.constFind((jn.trimmed() + car).toUpper());
            rows << ConsoleRow{manifestKind(jn, value(q, "kodekirim")), car.mid(20, 6),
                               date.toString(Regional::current().shortDate),
                               carrier == carriers.constEnd() ? QStringLiteral(" ") : carrier.value() + u' ',
                               value(q, "kdkpbc"), fieldText(q, "snrf"),
                               value(q, "Status") == QLatin1String("02") ? QStringLiteral("QUEUED") : QString()};
        }
    }

    if (exists(QStringLiteral("tblHeaderBayplanBkr"))) {
        QSqlQuery q = Database::exec(QStringLiteral("SELECT noaju, tgaju, nmkapal, kdto, snrf, status "
                                                    "FROM tblHeaderBayplanBkr WHERE status = '02'"));
        while (q.next()) {
            // The date is shown as stored here, without passing through shownDate.
            rows << ConsoleRow{QStringLiteral("Bayplan"), fieldText(q, "noaju"), fieldText(q, "tgaju"),
                               fieldText(q, "nmkapal"), fieldText(q, "kdto"), fieldText(q, "snrf"),
                               BayplanStatusWord(fieldText(q, "status"))};
        }
    }
    return rows;
}
