#include "arrival/lists/bc10import.h"

#include "common/data/documentevents.h"
#include "platform/database.h"
#include "platform/plaindatabase.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <optional>

namespace {
const char kConnection[] = "cnPindahBC10";

// A status code as the number that orders the statuses ("05" is 5, "99" is
// 99); none for an empty or non-numeric code.
std::optional<int> statusNumber(const QString& code)
{
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Statuses only move forward: an older installation's status is taken when
// it is further on than the one stored here, or when this one is empty or
// unknown. A document never goes back (a BC 1.0 or delivered one to EDIT or
// READY, an answered one to QUEUED).
bool movesForward(const QString& own, const QString& older)
{
    const std::optional<int> ownNumber = statusNumber(own);
    if (!ownNumber)
        return true;
    const std::optional<int> olderNumber = statusNumber(older);
    return olderNumber && *olderNumber > *ownNumber;
}

struct Header
{
    QString car;
    QVariant status;
};

struct Arrival
{
    QVariant nodatang;
    QVariant nobc;
    QVariant tgbc;
};

// Values enter as text: a Null becomes empty text (not a bound Null), and
// a text the older file holds as bytes is that text.
QString textOf(const QVariant& v)
{
    const QString t = PlainDatabase::storedValue(v).toString();
    return t.isNull() ? QString(QLatin1String("")) : t;
}
}

QString Bc10Import::olderDatabasePath(const QString& folderText)
{
    const QString name = QStringLiteral("Zov.mdb");
    QString folder = folderText;
    folder.replace(u'\\', u'/');
    if (folder.isEmpty())
        return Paths::findNoCase(QDir::currentPath(), name);
    if (folder.endsWith(u'/'))
        return Paths::findNoCase(folder, name);
    return folder + name;
}

Bc10Import::Result Bc10Import::run(const QString& olderFile, const std::function<void(int, int)>& progress,
                                   const std::function<bool(const QStringList&)>& held)
{
    Result result;
    QList<Header> headers;
    QHash<QString, QList<Arrival>> arrivals;
    {
        const QString name = QString::fromLatin1(kConnection);
        const auto remove = qScopeGuard([name] { QSqlDatabase::removeDatabase(name); });
        {
            QSqlDatabase older = Database::openFile(olderFile, name);
            const auto close = qScopeGuard([&older] { older.close(); });
            QSqlQuery count = Database::exec(older, QStringLiteral("SELECT COUNT(*) FROM tblHeaderPKK"));
            if (!count.next() || count.value(0).toInt() <= 0)
                return result;
            QSqlQuery h = Database::exec(
                older, QStringLiteral("SELECT car, status FROM tblHeaderPKK ORDER BY tgaju, kdagen, noaju"));
            while (h.next())
                headers << Header{textOf(h.value(0)), h.value(1)};
            // Only the arrivals that carry a BC 1.0 date travel.
            QSqlQuery d = Database::exec(
                older, QStringLiteral("SELECT car, nodatang, nobc, tgbc FROM tblDetilPKK WHERE tgbc IS NOT NULL"));
            while (d.next())
                arrivals[textOf(d.value(0)).trimmed().toUpper()] << Arrival{PlainDatabase::storedValue(d.value(1)), d.value(2),
                                                                   d.value(3)};
        }
    }

    if (held) {
        QStringList cars;
        for (const Header& h : std::as_const(headers))
            cars << h.car;
        if (held(cars)) {
            result.refused = true;
            return result;
        }
    }
    result.headers = int(headers.size());
    if (progress)
        progress(0, result.headers);
    QSqlDatabase own = Database::main();
    Transaction transaction(own);
    int done = 0;
    for (const Header& h : headers) {
        // The document here, also when one of the two databases stored its
        // car with blanks around it or in another case (the one stored
        // exactly so first); it keeps its car as stored here.
        QSqlQuery ownStatus = Database::exec(own, QStringLiteral("SELECT status, car FROM tblHeaderPKK "
                                                                 "WHERE trim(car) = trim(?) COLLATE NOCASE "
                                                                 "ORDER BY car = ? COLLATE BINARY DESC, rowid LIMIT 1"),
                                             {h.car, h.car});
        if (ownStatus.next()) {
            ++result.documents;
            const QString ownCar = ownStatus.value(1).toString();
            if (movesForward(ownStatus.value(0).toString(), textOf(h.status)))
                Database::exec(own, QStringLiteral("UPDATE tblHeaderPKK SET status = ? WHERE car = ?"),
                               {textOf(h.status), ownCar});
            ownStatus.finish();
            // Numbers fill arrivals that have none; a number stored here is
            // never replaced, nor emptied by an older arrival without one.
            for (const Arrival& a : arrivals.value(h.car.trimmed().toUpper())) {
                if (textOf(a.nobc).trimmed().isEmpty())
                    continue;
                QSqlQuery ud = Database::exec(
                    own,
                    // The arrival rows of the document here with that arrival number, blanks around it aside.
                    QStringLiteral("UPDATE tblDetilPKK SET nobc = ?, tgbc = ? WHERE car = ? "
                                   "AND trim(nodatang) = trim(?) COLLATE NOCASE AND trim(ifnull(nobc, '')) = ''"),
                    {textOf(a.nobc), textOf(a.tgbc), ownCar, a.nodatang});
                result.arrivals += ud.numRowsAffected() > 0 ? 1 : 0;
            }
        }
        if (progress)
            progress(++done, result.headers);
    }
    transaction.commit();
    // Statuses and numbers changed under any open entry window.
    if (result.documents > 0)
        DocumentEvents::notify(DocumentEvents::arrival());
    return result;
}
