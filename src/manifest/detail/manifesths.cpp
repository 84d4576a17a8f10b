#include "manifest/detail/manifesths.h"

#include <QSqlQuery>
#include <QVariant>

#include "common/text/storedtext.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifeststatus.h"
#include "common/data/boundrow.h"
#include "platform/database.h"
#include "platform/onerow.h"

namespace {
// The HS rows a pos reaches: its own and, for a pos whose sub-pos number is
// blank, those of all its sub-pos (likewise for the sub-sub-pos number).
// This window stores them under the pos number without the blanks around
// it; an older database stored them under a pos's number as stored
// ("0002 "): both are the pos's.
ManifestQuery reach(const ManifestPosKey& k)
{
    ManifestQuery q;
    q.sql = QStringLiteral("car = ? AND kdgrup = ? AND ") + ManifestRows::posNumberIs(QStringLiteral("pos"), k.nopos.trimmed());
    q.binds = {k.car, k.kdgrup.trimmed(), ManifestRows::posNumberBind(k.nopos.trimmed())};
    // The sub numbers likewise, blanks around them aside: another
    // installation stores a sub-pos "01 ".
    if (!k.subpos.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND trim(ifnull(subpos, '')) = ? COLLATE NOCASE");
        q.binds << k.subpos.trimmed();
    }
    if (!k.subsubpos.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND trim(ifnull(subsubpos, '')) = ? COLLATE NOCASE");
        q.binds << k.subsubpos.trimmed();
    }
    return q;
}
}

QString ManifestHs::masterDescription(const QString& code, bool* found)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT Description FROM tbl_hs WHERE hs = ?"), {code});
    const bool there = q.next();
    if (found)
        *found = there;
    return there ? TextOrNull(q.value(0)) : QString();
}

bool ManifestHs::masterExists(const QString& code)
{
    bool found = false;
    masterDescription(code, &found);
    return found;
}

void ManifestHs::saveMaster(const QString& code, const QString& description)
{
    Transaction tx;
    if (masterExists(code))
        // The first row of the code, as the list shows it first: a second
        // row an older database holds for the code keeps its description.
        OneRow::exec(QStringLiteral("UPDATE tbl_hs SET hs = ?, Description = ? WHERE rowid = "
                                    "(SELECT min(rowid) FROM tbl_hs WHERE hs = ?)"),
                     {code, description, code});
    else
        Database::exec(QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES (?, ?)"), {code, description});
    tx.commit();
}

BoundRowResult ManifestHs::deleteMasterShown(qint64 rowid, const QString& code, const QString& shownDescription)
{
    Transaction t;
    // The row of the line chosen, while it still reads as the list showed
    // it: another program may have changed its description, or deleted it
    // and stored it anew, while the question was open.
    QSqlQuery q = Database::exec(QStringLiteral("SELECT hs, Description FROM tbl_hs WHERE rowid = ?"), {rowid});
    if (!q.next())
        return BoundRowResult::Gone;
    auto text = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    const bool asShown = text(q.value(0)) == code && text(q.value(1)) == shownDescription;
    q.finish();
    if (!asShown)
        return BoundRowResult::ChangedElsewhere;
    // The one row chosen: a second row of the code is another line.
    OneRow::exec(QStringLiteral("DELETE FROM tbl_hs WHERE rowid = ?"), {rowid});
    t.commit();
    return BoundRowResult::Written;
}

QVariantMap ManifestHs::masterRow(qint64 rowid)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT hs, Description FROM tbl_hs WHERE rowid = ?"), {rowid});
    if (!q.next())
        return {};
    return {{QStringLiteral("hs"), q.value(0)}, {QStringLiteral("Description"), q.value(1)}};
}

QString ManifestHs::changeMasterDescription(qint64 rowid, const QVariantMap& shown, const QString& description)
{
    BoundRowWrite write;
    write.table = QStringLiteral("tbl_hs");
    // The master row shown, by its place in the table: of two rows of one
    // code, the one double-clicked.
    write.where = QStringLiteral("rowid = ?");
    write.whereBinds = {rowid};
    write.shown = shown;
    write.changes = {{QStringLiteral("Description"), description}};
    Transaction tx;
    const BoundRowResult result = WriteBoundRow(write);
    if (result != BoundRowResult::Written)
        return QStringLiteral("Kode HS ini sudah tidak ada atau telah diubah di tempat lain sejak ditampilkan; tidak "
                              "disimpan.\r\nKlik ganda kode itu lagi pada daftar, lalu ubah.");
    tx.commit();
    return QString();
}

QString ManifestHs::oneLine(const QString& description)
{
    QString d = description;
    d.replace(u'\r', u' ');
    d.replace(u'\n', u' ');
    return d.trimmed();
}

bool ManifestHs::addAllowed(const QString& word)
{
    return word == QLatin1String("READY") || word == QLatin1String("EDIT");
}

bool ManifestHs::removeAllowed(const QString& word) { return addAllowed(word) || word == QLatin1String("BC 1.1"); }

QString ManifestHs::statusWord(const ManifestTables& t, const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(t.tblHeader), {car});
    return q.next() ? GetStatusManifest(TextOrNull(q.value(0))) : QString();
}

QList<HsLine> ManifestHs::posList(const ManifestTables& t, const ManifestPosKey& pos)
{
    const ManifestQuery r = reach(pos);
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT hs, description, id FROM %1 WHERE %2 ORDER BY hs, id").arg(t.tblhs, r.sql), r.binds);
    QList<HsLine> out;
    while (q.next())
        out.append({TextOrNull(q.value(0)), TextOrNull(q.value(1)), q.value(2).toLongLong(),
                    {{QStringLiteral("hs"), q.value(0)}, {QStringLiteral("description"), q.value(1)}}});
    return out;
}

namespace {
// Every row of the code in the pos and its sub-pos gets the description,
// row by row by its key; a code stored with blanks around it is the code.
void changeCode(const ManifestTables& t, const ManifestPosKey& pos, const QString& code, const QString& description,
                qint64 done = 0)
{
    QList<qint64> ids;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT id FROM %1 WHERE car = ? AND %2 AND kdgrup = ? "
                                                "AND trim(ifnull(hs, '')) = ? COLLATE NOCASE")
                                     .arg(t.tblhs, ManifestRows::posNumberIs(QStringLiteral("pos"), pos.nopos.trimmed())),
                                 {pos.car, ManifestRows::posNumberBind(pos.nopos.trimmed()), pos.kdgrup.trimmed(), code});
    while (q.next())
        ids << q.value(0).toLongLong();
    q.finish();
    for (qint64 id : ids)
        if (id != done)
            OneRow::exec(QStringLiteral("UPDATE %1 SET description = ? WHERE id = ?").arg(t.tblhs), {description, id});
}
}

ManifestHs::SaveOutcome ManifestHs::save(const ManifestTables& t, const ManifestPosKey& pos, const QString& typedCode,
                                         const QString& typedDescription)
{
    const QString code = typedCode.trimmed();
    const QString description = oneLine(typedDescription);
    if (code.isEmpty() || description.isEmpty())
        return SaveOutcome::Empty;
    Transaction tx;
    // Queued or sent: the message holds the codes it was built from.
    if (ManifestChange::MessageOnItsWay(t.tblHeader, pos.car))
        return SaveOutcome::StatusRefused;
    // Listed: the pos's list holds exactly this code.
    const ManifestQuery r = reach(pos);
    // A code another installation stored with blanks around it (" 0901 ")
    // is the code typed.
    QSqlQuery listed = Database::exec(QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND trim(ifnull(hs, '')) = ? COLLATE NOCASE")
                                          .arg(t.tblhs, r.sql),
                                      r.binds + QVariantList{code});
    if (listed.next()) {
        listed.finish();
        // A code's description is one for the whole pos: the change reaches
        // the code in the pos and in every sub-pos that carries it.
        changeCode(t, pos, code, description);
        tx.commit();
        return SaveOutcome::Changed;
    }
    if (!addAllowed(statusWord(t, pos.car)))
        return SaveOutcome::StatusRefused;
    Database::exec(QStringLiteral("INSERT INTO %1 (car, kdgrup, pos, subpos, subsubpos, hs, description) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)")
                       .arg(t.tblhs),
                   {pos.car, pos.kdgrup, pos.nopos.trimmed(), pos.subpos.trimmed(), pos.subsubpos.trimmed(), code,
                    description});
    tx.commit();
    return SaveOutcome::Added;
}

ManifestHs::ChangeOutcome ManifestHs::changeShown(const ManifestTables& t, const ManifestPosKey& pos,
                                                  const HsLine& shown, const QString& typedDescription)
{
    const QString description = oneLine(typedDescription);
    Transaction tx;
    if (ManifestChange::MessageOnItsWay(t.tblHeader, pos.car))
        return ChangeOutcome::StatusRefused;
    // The line's row while it is still a row of the pos: a row deleted
    // elsewhere can leave its key to the next row added, of another pos or
    // manifest, with the same code and the master's description.
    const ManifestQuery r = reach(pos);
    BoundRowWrite write;
    write.table = t.tblhs;
    write.where = QStringLiteral("id = ? AND ") + r.sql;
    write.whereBinds = QVariantList{shown.id} + r.binds;
    write.shown = shown.stored;
    write.changes = {{QStringLiteral("description"), description}};
    switch (WriteBoundRow(write)) {
    case BoundRowResult::Gone:
        return ChangeOutcome::Gone;
    case BoundRowResult::ChangedElsewhere:
        return ChangeOutcome::ChangedElsewhere;
    case BoundRowResult::Written:
        break;
    }
    changeCode(t, pos, shown.hs.trimmed(), description, shown.id);
    tx.commit();
    return ChangeOutcome::Changed;
}

BoundRowResult ManifestHs::removeRow(const ManifestTables& t, const ManifestPosKey& pos, const HsLine& line)
{
    Transaction tx;
    // The line's row while it is still the line shown: of the pos, with the
    // code and description shown. A row deleted elsewhere can leave its key
    // to the next row added, of another pos or manifest; a description
    // changed elsewhere since is another's work the clerk did not see.
    const ManifestQuery r = reach(pos);
    BoundRowWrite row;
    row.table = t.tblhs;
    row.where = QStringLiteral("id = ? AND ") + r.sql;
    row.whereBinds = QVariantList{line.id} + r.binds;
    row.shown = {{QStringLiteral("hs"), line.stored.value(QStringLiteral("hs"))},
                 {QStringLiteral("description"), line.stored.value(QStringLiteral("description"))}};
    const BoundRowResult result = DeleteBoundRow(row);
    if (result != BoundRowResult::Written)
        return result;
    // A READY manifest was checked with goods descriptions; without its last
    // HS row it is no longer complete.
    if (!Database::exec(QStringLiteral("SELECT 1 FROM %1 WHERE car = ? LIMIT 1").arg(t.tblhs), {pos.car}).next())
        ManifestChange::BackToEditWhenReady(t.tblHeader, pos.car);
    tx.commit();
    return result;
}
