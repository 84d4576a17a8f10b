#include "ppkb/record/ppkbqueries.h"

#include "common/data/recordset.h"
#include "platform/database.h"

#include <QSqlQuery>

namespace {
QList<QSqlRecord> everyPpkbRow(QSqlQuery q)
{
    QList<QSqlRecord> rows;
    while (q.next())
        rows << q.record();
    return rows;
}
}

namespace PpkbQueries {

KeyStatement rowKeys(bool all, const QString& agent)
{
    // The agent's documents also where another installation or an older
    // database stored its code with blanks around it or in other letters.
    if (all)
        return {QStringLiteral("SELECT noaju FROM tblHeaderPPKB"), {}};
    return {QStringLiteral("SELECT noaju FROM tblHeaderPPKB WHERE trim(kdagen) = ? COLLATE NOCASE"), {agent.trimmed()}};
}

Recordset rowSet(bool all, const QString& agent)
{
    const KeyStatement keys = rowKeys(all, agent);
    return Recordset::keyedFromEnd(Database::main(), keys.sql + QStringLiteral(" ORDER BY noaju"), keys.binds,
                                   keys.sql + QStringLiteral(" ORDER BY noaju DESC LIMIT ?"),
                                   QStringLiteral("SELECT * FROM tblHeaderPPKB WHERE noaju = ?"));
}

bool documentExists(const QString& noaju)
{
    // Cargo rows left without their header hold the number too: a new
    // document's rows could not be written under it. A number another
    // installation or an older database stored with blanks around it is
    // the same number: a second document under it would be sent twice.
    return Database::exec(QStringLiteral("SELECT 1 FROM tblHeaderPPKB WHERE trim(noaju) = trim(?) COLLATE NOCASE "
                                         "UNION ALL SELECT 1 FROM tblDetilPPKB WHERE trim(noaju) = trim(?) COLLATE NOCASE"),
                          {noaju, noaju})
        .next();
}

QSet<QString> heldNumbers()
{
    // Read in one pass: a counter set back far below the numbers stored
    // would otherwise read the tables once for every number passed over.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT substr(trim(noaju), -6) FROM tblHeaderPPKB "
                                                "UNION SELECT substr(trim(noaju), -6) FROM tblDetilPPKB"));
    QSet<QString> held;
    while (q.next())
        held.insert(q.value(0).toString());
    return held;
}

std::optional<FollowUpState> followUpState(const QString& noaju)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT allop, followup FROM tblHeaderPPKB WHERE noaju = ?"), {noaju});
    if (!q.next())
        return std::nullopt;
    return FollowUpState{q.value(0).isNull() ? QString() : q.value(0).toString().trimmed(),
                         !q.value(1).isNull() && q.value(1).toLongLong() != 0};
}

QString followUpOf(const QString& noaju, const QString& portNumber, const QString& except)
{
    const QString port = portNumber.trimmed();
    // No exception: every other document may be the follow-up (a Null would match none).
    const QString other = except.isNull() ? QStringLiteral("") : except;
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT noaju FROM tblHeaderPPKB WHERE noaju <> ? AND noaju <> ? AND ("
                       "trim(noajuasal) = trim(?) COLLATE NOCASE "
                       "OR (? <> '' AND trim(noeksppkb) = ? COLLATE NOCASE AND ifnull(noajuasal, '') = '')) "
                       "ORDER BY noaju"),
        {noaju, other, noaju, port, port});
    return q.next() ? q.value(0).toString() : QString();
}

QString portNumberOf(const QString& noaju)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT noppkb FROM tblHeaderPPKB WHERE noaju = ?"), {noaju});
    return q.next() && !q.value(0).isNull() ? q.value(0).toString().trimmed() : QString();
}

std::optional<QString> storedStatus(const QString& noaju)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM tblHeaderPPKB WHERE noaju = ?"), {noaju});
    if (!q.next())
        return std::nullopt;
    return q.value(0).isNull() ? QString() : q.value(0).toString();
}

std::optional<QSqlRecord> storedHeader(const QString& noaju)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblHeaderPPKB WHERE noaju = ?"), {noaju});
    if (!q.next())
        return std::nullopt;
    return q.record();
}

std::optional<QSqlRecord> shipByRegister(const QString& regkapal, const QString& agent, qint64 row)
{
    // The row chosen, else the register stored with blanks around it or in
    // other letters, the agent's own ship first.
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT * FROM tblKapal WHERE trim(regkapal) = trim(?) COLLATE NOCASE "
                       "ORDER BY rowid = ? DESC, trim(kdagen) = ? COLLATE NOCASE DESC, rowid LIMIT 1"),
        {regkapal, row, agent.trimmed()});
    if (!q.next())
        return std::nullopt;
    return q.record();
}

QList<QSqlRecord> arrivalRows(const QString& car)
{
    return everyPpkbRow(Database::exec(
        QStringLiteral("SELECT haluan, buritan, kdagen, pelasal, pelnext, nobc, tgbc, tgtiba, jamtiba, tgjalan, "
                       "jamjalan, tblDetilPKK.nodatang FROM tblDetilPKK INNER JOIN tblHeaderPKK ON tblDetilPKK.car = tblHeaderPKK.car "
                       "WHERE tblDetilPKK.car = ?"),
        {car}));
}

QList<QSqlRecord> detailRows(const QString& noaju)
{
    return everyPpkbRow(Database::exec(QStringLiteral("SELECT * FROM tblDetilPPKB WHERE noaju = ?"), {noaju}));
}

QList<QSqlRecord> freeShips()
{
    // Every agent's free ships and ships between movements.
    return everyPpkbRow(Database::exec(QStringLiteral("SELECT nmkapal, regkapal, rowid FROM tblKapal WHERE isfree IN "
                                                      "('00', '02', '10', '18') ORDER BY nmkapal")));
}

bool shipTaken(const QString& regkapal)
{
    // Every ship row of the register, as the save sets them all.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT count(*), count(CASE WHEN isfree IN ('00', '02', '10', '18') "
                                                "THEN 1 END) FROM tblKapal WHERE trim(regkapal) = trim(?) COLLATE NOCASE"),
                                 {regkapal});
    q.next();
    return q.value(0).toLongLong() > 0 && q.value(1).toLongLong() == 0;
}
}
