/*
 * Checks aircraft entries and stores, changes, deletes and reads them as rows of tblKapal.
 * insertChecked and updateChecked put their test and their write into one Transaction and commit
 * only after the write. updateChecked and removeShown address a row by its id and pass along what
 * the window showed, whereas update and remove go by agent and register and compare nothing else.
 */
#include "reference/rules/aircraftrules.h"

#include "platform/database.h"
#include "reference/rules/refsql.h"


// The first failing test returns. e.agentName must be filled by the caller, as it is not looked up
// here. For a change no database test runs; updateChecked covers a move to another agent.
QString AircraftRules::check(const AircraftEntry& e, bool isNew)
{
    if (e.kdagen.trimmed().isEmpty())
        return QStringLiteral("Kode perusahaan sodravemi belum diisi.");
    if (e.agentName.isEmpty())
        return QStringLiteral("Kode agen perusahaan tidak terdaftar.");
    if (e.regkapal.trimmed().isEmpty())
        return QStringLiteral("Kode register pesawat belum diisi.");
    if (e.nmkapal.trimmed().isEmpty())
        return QStringLiteral("Nama pesawat belum diisi.");
    if (e.pemilikkapal.trimmed().isEmpty())
        return QStringLiteral("Nama Handling Agen belum diisi.");
    // The agent is not part of this test, so the same three values under another agent refuse the
    // entry too. agentHolds below catches the same agent and register under a different name.
    if (isNew
        && RefSql::exists(QStringLiteral("SELECT regkapal FROM tblKapal WHERE regkapal = ? AND nmkapal = ? AND pemilikkapal = ?"),
                          {e.regkapal, e.nmkapal, e.pemilikkapal}))
        return QStringLiteral("Data ini sudah ada.");
    if (isNew && agentHolds(e.kdagen, e.regkapal))
        return agentHoldsText();
    return QString();
}

// Without exceptRow the id compared is -1, which ordinary rows do not have, so none is left out. A
// Null there would make the comparison Null and no row would ever match.
bool AircraftRules::agentHolds(const QString& kdagen, const QString& regkapal, std::optional<qint64> exceptRow)
{
    // A second aircraft of one agent and registration could not be told
    // apart from the first by the statements that name the two. An agent
    // code or register another installation stored with blanks around it is
    // the same agent's same aircraft.
    return RefSql::exists(QStringLiteral("SELECT regkapal FROM tblKapal WHERE trim(kdagen) = ? COLLATE NOCASE "
                                         "AND trim(regkapal) = ? COLLATE NOCASE AND rowid <> ?"),
                          {kdagen.trimmed(), regkapal.trimmed(), exceptRow ? QVariant(*exceptRow) : QVariant(-1)});
}

QString AircraftRules::agentHoldsText()
{
    return QStringLiteral("Agen ini sudah mempunyai pesawat dengan nomor register tersebut.");
}

// The fixed values stand between the placeholders: flag and pemilikkapal come after the four
// zeros, and the bound list follows that order.
void AircraftRules::insert(const AircraftEntry& e)
{
    // The ship-only columns get what an aircraft has none of; jnskapal keeps its default.
    RefSql::write(QStringLiteral("INSERT INTO tblKapal (kdagen, regkapal, nmkapal, grtkapal, loakapal, haluan, buritan, flag, "
                                 "pemilikkapal, dwtkapal, stskapal, jnsplyr, stsplyr, isfree) "
                                 "VALUES (?,?,?,0,0,0,0,?,?,0,' ',' ',' ',' ')"),
                  {e.kdagen, e.regkapal, e.nmkapal, e.flag, e.pemilikkapal});
}

QString AircraftRules::insertChecked(const AircraftEntry& e)
{
    Transaction tx;
    const QString refused = check(e, true);
    if (!refused.isEmpty())
        return refused;
    insert(e);
    tx.commit();
    return QString();
}

// An empty optional means the agent already holds the register and nothing was written; otherwise
// the result is that of the bound write.
std::optional<BoundRowResult> AircraftRules::updateChecked(qint64 row, const QVariantMap& shown,
                                                           const QVariantMap& changes, const AircraftEntry& e,
                                                           bool movedAgent)
{
    Transaction tx;
    // The row itself is excepted because agentHolds trims the codes: a change from "A1 " to "A1"
    // would otherwise find this same aircraft.
    if (movedAgent && agentHolds(e.kdagen, e.regkapal, row))
        return std::nullopt;
    const BoundRowResult result = WriteBoundRow({QStringLiteral("tblKapal"), QStringLiteral("rowid = ?"), {row}, shown, changes});
    // Any other result goes back to the caller without a commit.
    if (result == BoundRowResult::Written)
        tx.commit();
    return result;
}

// The original agent and register select the row, since the update may change both columns.
int AircraftRules::update(const QString& originalKdagen, const QString& originalRegkapal, const AircraftEntry& e)
{
    // The aircraft rows of the agent and register number.
    return RefSql::write(QStringLiteral("UPDATE tblKapal SET kdagen = ?, regkapal = ?, nmkapal = ?, pemilikkapal = ?, flag = ? "
                                        "WHERE kdagen = ? AND regkapal = ?"),
                         {e.kdagen, e.regkapal, e.nmkapal, e.pemilikkapal, e.flag, originalKdagen, originalRegkapal});
}

int AircraftRules::remove(const QString& kdagen, const QString& regkapal)
{
    // The aircraft rows of the agent and register number.
    return RefSql::write(QStringLiteral("DELETE FROM tblKapal WHERE kdagen = ? AND regkapal = ?"), {kdagen, regkapal});
}

BoundRowResult AircraftRules::removeShown(qint64 row, const QVariantMap& shown)
{
    return DeleteBoundRow({QStringLiteral("tblKapal"), QStringLiteral("rowid = ?"), {row}, shown, {}});
}

QVariantMap AircraftRules::rowAt(qint64 row)
{
    return RefSql::firstRow(QStringLiteral("SELECT kdagen, regkapal, nmkapal, pemilikkapal, flag FROM tblKapal WHERE rowid = ?"),
                            {row});
}

// The name comparison yields 1 or 0, so descending order puts rows of that name first and the
// highest rowid first among equals. With rows 4 "ALFA" and 9 "BETA", "alfa" gives row 4 and an
// unknown name row 9.
QVariantMap AircraftRules::row(const QString& regkapal, const QString& nmkapal, qint64* rowId)
{
    // The list shows the name without its padding blanks.
    QVariantMap out = RefSql::firstRow(QStringLiteral("SELECT kdagen, regkapal, nmkapal, pemilikkapal, flag, rowid FROM tblKapal "
                                                      "WHERE regkapal = ? ORDER BY trim(nmkapal) = ? COLLATE NOCASE DESC, rowid DESC LIMIT 1"),
                                       {regkapal, nmkapal.trimmed()});
    // Taken out of the map so that it holds the same five columns as rowAt. When no row was found
    // the id is invalid and *rowId keeps its old value.
    const QVariant id = out.take(QStringLiteral("rowid"));
    if (rowId && id.isValid())
        *rowId = id.toLongLong();
    return out;
}
