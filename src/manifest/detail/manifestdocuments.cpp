#include "manifest/detail/manifestdocuments.h"

#include <QSqlQuery>
#include <QVariant>

#include "common/text/vbformat.h"
#include "platform/database.h"

namespace {
QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The pos by its whole key; sub numbers stored as Null and as empty text
// are the same.
const char* const kPos = "car = ? AND kdgrup = ? AND nopos = ? AND ifnull(subpos, '') = ifnull(?, '') "
                         "AND ifnull(subsubpos, '') = ifnull(?, '')";
const char* const kDocument = " AND ifnull(dokkode, '') = ? AND ifnull(dokno, '') = ? AND ifnull(dokkpbc, '') = ?";

QVariantList posBinds(const ManifestPosKey& k) { return {k.car, k.kdgrup, k.nopos, k.subpos, k.subsubpos}; }
QVariantList documentBinds(const ManifestDocument& d) { return {d.dokkode, d.dokno, d.dokkpbc}; }
}

QList<ManifestDocument> ManifestDocuments::list(const ManifestTables& t, const ManifestPosKey& pos)
{
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT dokkode, dokno, doktg, dokkpbc FROM %1 WHERE %2").arg(t.tblDokumen, QLatin1String(kPos)),
        posBinds(pos));
    QList<ManifestDocument> out;
    while (q.next())
        out.append({text(q.value(0)), text(q.value(1)), text(q.value(2)), text(q.value(3))});
    return out;
}

bool ManifestDocuments::statusAllowsChange(const ManifestTables& t, const QString& car)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(t.tblHeader), {car});
    if (!q.next())
        return false;
    const QString status = text(q.value(0));
    return status == QLatin1String("00") || status == QLatin1String("01");
}

void ManifestDocuments::add(const ManifestTables& t, const ManifestPosKey& pos, const ManifestDocument& d)
{
    Database::exec(QStringLiteral("INSERT INTO %1 (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno, doktg, dokkpbc) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(t.tblDokumen),
                   posBinds(pos) + QVariantList{d.dokkode, d.dokno, d.doktg, d.dokkpbc});
}

bool ManifestDocuments::change(const ManifestTables& t, const ManifestPosKey& pos, const ManifestDocument& was,
                               const ManifestDocument& d)
{
    QSqlQuery q = Database::exec(
        QStringLiteral("UPDATE %1 SET dokkode = ?, dokno = ?, doktg = ?, dokkpbc = ? WHERE %2%3")
            .arg(t.tblDokumen, QLatin1String(kPos), QLatin1String(kDocument)),
        QVariantList{d.dokkode, d.dokno, d.doktg, d.dokkpbc} + posBinds(pos) + documentBinds(was));
    return q.numRowsAffected() > 0;
}

bool ManifestDocuments::remove(const ManifestTables& t, const ManifestPosKey& pos, const ManifestDocument& d)
{
    QSqlQuery q = Database::exec(
        QStringLiteral("DELETE FROM %1 WHERE %2%3").arg(t.tblDokumen, QLatin1String(kPos), QLatin1String(kDocument)),
        posBinds(pos) + documentBinds(d));
    return q.numRowsAffected() > 0;
}

QList<QPair<QString, QString>> ManifestDocuments::kinds()
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT KdRec, Uraian FROM tblTabel WHERE KdTab = ?"), {QStringLiteral("04")});
    QList<QPair<QString, QString>> out;
    while (q.next())
        out.append({text(q.value(0)).trimmed(), text(q.value(1))});
    return out;
}

QString ManifestDocuments::kindDescription(const QString& kind)
{
    const QString k = kind.trimmed() == QLatin1String("5") ? QStringLiteral("3") : kind;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT Uraian FROM tblTabel WHERE KdTab = ? AND KdRec = ?"),
                                 {QStringLiteral("04"), k});
    return q.next() ? text(q.value(0)) : QString();
}

QString ManifestDocuments::documentNumber(const QString& t) { return (QStringLiteral("000000") + t).right(6); }

ManifestDocuments::DateCheck ManifestDocuments::checkDate(QString& text, const QDate& today)
{
    if (text.trimmed().isEmpty())
        return DateCheck::Blank;
    const QString t = text.trimmed();
    if (t.size() != 8 || !(Val(t) > 0) || Val(t.mid(2, 2)) > 12)
        return DateCheck::WronglyWritten;
    bool digits = true;
    for (QChar c : t)
        digits = digits && c.isDigit();
    const QDate d = digits ? QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt()) : QDate();
    if (!d.isValid())
        return DateCheck::NotInCalendar;
    if (d > today) {
        text.clear();
        return DateCheck::Future;
    }
    text = d.toString(QStringLiteral("dd/MM/yyyy"));
    return DateCheck::Accepted;
}
