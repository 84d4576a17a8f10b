#include "manifest/detail/manifestdocuments.h"

#include "common/data/documentcodes.h"
#include <QSqlQuery>
#include <QVariant>

#include "common/text/storedtext.h"
#include "common/text/vbformat.h"
#include "manifest/detail/poskeymatch.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestfields.h"
#include "manifest/record/manifestqueries.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/onerow.h"

namespace {
// The rows of the pos shown (its key as the entry window hands it, without
// blanks): under its numbers without the blanks around them, as this window
// stores them, and as stored where an older database or another
// installation wrote them beside a pos "0002 ". A number of blanks only is
// matched as stored (ManifestRows::posNumberIs).
QString documentPosWhere(const ManifestPosKey& pos)
{
    return QStringLiteral("car = ? AND kdgrup = ? AND ") + ManifestRows::posNumberIs(QStringLiteral("nopos"), pos.nopos)
           + QStringLiteral(" AND trim(ifnull(subpos, '')) = ifnull(?, '') COLLATE NOCASE "
                            "AND trim(ifnull(subsubpos, '')) = ifnull(?, '') COLLATE NOCASE");
}
QVariantList documentPosBinds(const ManifestPosKey& pos)
{
    return {pos.car, pos.kdgrup, ManifestRows::posNumberBind(pos.nopos), pos.subpos.trimmed(), pos.subsubpos.trimmed()};
}

// Throws kErrRefused when the manifest of the pos takes no change of its
// documents now; called inside the write's transaction.
void refuseUnlessChangeable(const ManifestTables& t, const QString& car)
{
    const QString refusal = ManifestDocuments::changeRefusal(t, car);
    if (!refusal.isEmpty())
        throw KavError(ManifestDocuments::kErrRefused, refusal, QStringLiteral("ManifestDocuments"));
}

// One row of the pos, by its key, or nothing: false when the row is gone
// (or moved to another pos).
// The document row still the line shown: its kind and number as listed. A
// line deleted elsewhere can leave its key to the next document added.
constexpr const char* kAsShown = "ifnull(dokkode, '') = ? AND ifnull(dokno, '') = ?";
QVariantList shownBinds(const ManifestDocument& d) { return {TextOrEmpty(d.dokkode), TextOrEmpty(d.dokno)}; }
// A listed value as stored: Null where the row held Null.
QVariant storedValue(const QString& listed) { return listed.isNull() ? QVariant() : QVariant(listed); }

// Throws OneRow::kErrNotOneRow (posGoneText) unless the pos shown still
// stands as shown; called inside the write's transaction.
void refuseUnlessPosShown(const ManifestTables& t, const ManifestPosKey& pos, const QString& bl, const QVariant& rowId)
{
    if (!ManifestDocuments::posStillShown(t, pos, bl, rowId))
        throw KavError(OneRow::kErrNotOneRow, ManifestDocuments::posGoneText(pos, bl.trimmed()),
                       QStringLiteral("ManifestDocuments"));
}

// Throws kErrUnknownOffice when the office written is a code tblKPBC does
// not hold; called inside the write's transaction.
void refuseUnknownOffice(const QString& office)
{
    const QString refusal = ManifestFields::typedCodeRefusal(QStringLiteral("dokkpbc"), office);
    if (!refusal.isEmpty())
        throw KavError(ManifestDocuments::kErrUnknownOffice, refusal, QStringLiteral("ManifestDocuments"));
}

}

QList<ManifestDocument> ManifestDocuments::list(const ManifestTables& t, const ManifestPosKey& pos)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT dokkode, dokno, doktg, dokkpbc, id FROM %1 WHERE %2 ORDER BY id")
                                     .arg(t.tblDokumen, documentPosWhere(pos)),
                                 documentPosBinds(pos));
    QList<ManifestDocument> out;
    while (q.next())
        out.append({TextOrNull(q.value(0)), TextOrNull(q.value(1)), TextOrNull(q.value(2)), TextOrNull(q.value(3)),
                    q.value(4).toLongLong()});
    return out;
}

QString ManifestDocuments::changeRefusal(const ManifestTables& t, const QString& car)
{
    const QString refusal = QStringLiteral("Maaf Data tidak dapat diubah");
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(t.tblHeader), {car});
    if (!q.next())
        return refusal;
    const QString status = TextOrNull(q.value(0));
    if (status != DocStatus::Edit && status != DocStatus::Ready)
        return refusal;
    // Handed to the gateway: the file holds the documents it was made from.
    if (ManifestChange::WaitingAtGateway(car.trimmed(), ManifestTables::isInwardHeader(t.tblHeader)))
        return ManifestChange::AtGatewayRefusal(refusal);
    return QString();
}

std::optional<QString> ManifestDocuments::storedBl(const ManifestTables& t, const ManifestPosKey& pos)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT nobl FROM %1 WHERE %2").arg(t.tblDetil, documentPosWhere(pos)),
                                 documentPosBinds(pos));
    if (!q.next())
        return std::nullopt;
    return TextOrNull(q.value(0)).trimmed();
}

QString ManifestDocuments::posGoneText(const ManifestPosKey& pos, const QString& bl)
{
    return QStringLiteral("Pos %1 (B/L %2) sudah tidak ada atau sudah diubah di tempat lain. "
                          "Tidak ada yang disimpan; tampilkan ulang datanya lalu ulangi.")
        .arg(pos.nopos, bl);
}

bool ManifestDocuments::posStillShown(const ManifestTables& t, const ManifestPosKey& pos, const QString& bl,
                                      const QVariant& rowId)
{
    if (rowId.isValid() && !rowId.isNull())
        return ManifestQueries::posRowStillShown(t, rowId, pos, bl);
    const std::optional<QString> stored = storedBl(t, pos);
    return stored && *stored == bl.trimmed();
}

void ManifestDocuments::add(const ManifestTables& t, const ManifestPosKey& pos, const QString& bl, const ManifestDocument& d,
                            const QVariant& rowId)
{
    Transaction tx;
    refuseUnlessChangeable(t, pos.car);
    // The pos deleted or renumbered since it was shown: the document would
    // stand under no pos, or under another B/L.
    refuseUnlessPosShown(t, pos, bl, rowId);
    refuseUnknownOffice(d.dokkpbc);
    Database::exec(QStringLiteral("INSERT INTO %1 (car, kdgrup, nopos, subpos, subsubpos, dokkode, dokno, doktg, dokkpbc) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(t.tblDokumen),
                   PosKeyMatch::binds(pos) + QVariantList{d.dokkode, d.dokno, d.doktg, d.dokkpbc});
    tx.commit();
}

BoundRowResult ManifestDocuments::change(const ManifestTables& t, const ManifestPosKey& pos, const QString& bl,
                                        const QVariant& rowId, const ManifestDocument& was, const ManifestDocument& d)
{
    Transaction tx;
    refuseUnlessChangeable(t, pos.car);
    refuseUnlessPosShown(t, pos, bl, rowId);
    // An office typed in this change (a stored one left untouched stays).
    if (!SameStoredValue(storedValue(was.dokkpbc), storedValue(d.dokkpbc)))
        refuseUnknownOffice(d.dokkpbc);
    // The document by its key, kind and number as listed; its date and
    // office still as listed too, or another installation's change of them
    // would be overwritten with what the list showed. Only what differs from
    // the listed document is written.
    BoundRowWrite write;
    write.table = t.tblDokumen;
    write.where = QStringLiteral("id = ? AND %1 AND %2").arg(documentPosWhere(pos), QLatin1String(kAsShown));
    write.whereBinds = QVariantList{was.id} + documentPosBinds(pos) + shownBinds(was);
    const std::pair<const char*, std::pair<QString, QString>> columns[] = {
        {"dokkode", {was.dokkode, d.dokkode}},
        {"dokno", {was.dokno, d.dokno}},
        {"doktg", {was.doktg, d.doktg}},
        {"dokkpbc", {was.dokkpbc, d.dokkpbc}}};
    for (const auto& [column, values] : columns) {
        const QString name = QString::fromLatin1(column);
        write.shown.insert(name, storedValue(values.first));
        if (!SameStoredValue(storedValue(values.first), storedValue(values.second)))
            write.changes.insert(name, values.second);
    }
    const BoundRowResult result = WriteBoundRow(write);
    if (result == BoundRowResult::Written)
        tx.commit();
    return result;
}

BoundRowResult ManifestDocuments::remove(const ManifestTables& t, const ManifestPosKey& pos, const QString& bl,
                                         const QVariant& rowId, const ManifestDocument& d)
{
    Transaction tx;
    refuseUnlessChangeable(t, pos.car);
    refuseUnlessPosShown(t, pos, bl, rowId);
    // The document by its key, kind and number as listed (another document
    // stored under its freed key is not it: Gone), while its date and office
    // still read as listed (another program may have changed them since:
    // ChangedElsewhere).
    BoundRowWrite row;
    row.table = t.tblDokumen;
    row.where = QStringLiteral("id = ? AND %1 AND %2").arg(documentPosWhere(pos), QLatin1String(kAsShown));
    row.whereBinds = QVariantList{d.id} + documentPosBinds(pos) + shownBinds(d);
    row.shown = {{QStringLiteral("doktg"), storedValue(d.doktg)}, {QStringLiteral("dokkpbc"), storedValue(d.dokkpbc)}};
    const BoundRowResult result = DeleteBoundRow(row);
    if (result == BoundRowResult::Written)
        tx.commit();
    return result;
}

QList<QPair<QString, QString>> ManifestDocuments::kinds()
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT KdRec, Uraian FROM tblTabel WHERE KdTab = ?"), {QStringLiteral("04")});
    QList<QPair<QString, QString>> out;
    while (q.next())
        out.append({TextOrNull(q.value(0)).trimmed(), TextOrNull(q.value(1))});
    return out;
}

QString ManifestDocuments::kindDescription(const QString& kind)
{
    const QString k = kind.trimmed() == QLatin1String("5") ? QStringLiteral("3") : kind;
    QSqlQuery q = Database::exec(QStringLiteral("SELECT Uraian FROM tblTabel WHERE KdTab = ? AND KdRec = ?"),
                                 {QStringLiteral("04"), k});
    return q.next() ? TextOrNull(q.value(0)) : QString();
}

QString ManifestDocuments::documentNumber(const QString& t)
{
    // A stored number longer than six stays whole.
    return t.size() >= 6 ? t : (QStringLiteral("000000") + t).right(6);
}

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
