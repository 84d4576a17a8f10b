#include "manifest/detail/manifesths.h"

#include <QSqlQuery>
#include <QVariant>

#include "manifest/record/manifeststatus.h"
#include "platform/database.h"

namespace {
QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

const char* const kPos = "car = ? AND kdgrup = ? AND pos = ? AND ifnull(subpos, '') = ifnull(?, '') "
                         "AND ifnull(subsubpos, '') = ifnull(?, '')";
QVariantList posBinds(const ManifestPosKey& k) { return {k.car, k.kdgrup, k.nopos, k.subpos, k.subsubpos}; }
}

QList<HsLine> ManifestHs::masterList()
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT hs, Description FROM tbl_hs ORDER BY hs"));
    QList<HsLine> out;
    while (q.next())
        out.append({text(q.value(0)), text(q.value(1))});
    return out;
}

QString ManifestHs::masterDescription(const QString& code, bool* found)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT Description FROM tbl_hs WHERE hs = ?"), {code});
    const bool there = q.next();
    if (found)
        *found = there;
    return there ? text(q.value(0)) : QString();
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
        Database::exec(QStringLiteral("UPDATE tbl_hs SET hs = ?, Description = ? WHERE hs = ?"), {code, description, code});
    else
        Database::exec(QStringLiteral("INSERT INTO tbl_hs (hs, Description) VALUES (?, ?)"), {code, description});
    tx.commit();
}

void ManifestHs::deleteMaster(const QString& code)
{
    Database::exec(QStringLiteral("DELETE FROM tbl_hs WHERE hs = ?"), {code});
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
    return q.next() ? GetStatusManifest(text(q.value(0))) : QString();
}

QList<HsLine> ManifestHs::posList(const ManifestTables& t, const ManifestPosKey& pos)
{
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT hs, description FROM %1 WHERE %2 ORDER BY hs").arg(t.tblhs, QLatin1String(kPos)),
        posBinds(pos));
    QList<HsLine> out;
    while (q.next())
        out.append({text(q.value(0)), text(q.value(1))});
    return out;
}

ManifestHs::SaveOutcome ManifestHs::save(const ManifestTables& t, const ManifestPosKey& pos, const QString& typedCode,
                                         const QString& typedDescription)
{
    const QString code = typedCode.trimmed();
    const QString description = oneLine(typedDescription);
    if (code.isEmpty() || description.isEmpty())
        return SaveOutcome::Empty;
    Transaction tx;
    const QVariantList key = posBinds(pos) + QVariantList{code};
    QSqlQuery listed = Database::exec(
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND hs = ?").arg(t.tblhs, QLatin1String(kPos)), key);
    if (listed.next()) {
        listed.finish();
        Database::exec(QStringLiteral("UPDATE %1 SET description = ? WHERE %2 AND hs = ?").arg(t.tblhs, QLatin1String(kPos)),
                       QVariantList{description} + key);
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

int ManifestHs::remove(const ManifestTables& t, const ManifestPosKey& pos, const QString& code)
{
    QSqlQuery q = Database::exec(
        QStringLiteral("DELETE FROM %1 WHERE %2 AND hs = ?").arg(t.tblhs, QLatin1String(kPos)),
        posBinds(pos) + QVariantList{code.trimmed()});
    return q.numRowsAffected();
}
