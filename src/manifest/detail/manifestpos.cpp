#include "manifest/detail/manifestpos.h"

#include "common/data/documentcodes.h"
#include "common/text/datetimehelpers.h"
#include "common/text/vbformat.h"
#include "edi/exchange/queuerows.h"
#include "manifest/detail/headertotals.h"
#include "manifest/record/manifestchange.h"
#include "manifest/record/manifestfields.h"
#include "manifest/record/manifestdisplay.h"
#include "manifest/record/manifestgroups.h"
#include "manifest/record/manifestsave.h"
#include "manifest/record/manifeststatus.h"
#include "platform/database.h"
#include "platform/keptstatement.h"
#include "platform/onerow.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace {
const char* const kKeyMatch =
    "car = ? AND kdgrup = ? AND nopos = ? AND trim(ifnull(subpos, '')) = ifnull(?, '') COLLATE NOCASE "
    "AND trim(ifnull(subsubpos, '')) = ifnull(?, '') COLLATE NOCASE";

QVariantList keyBinds(const ManifestPosKey& k)
{
    return {k.car, k.kdgrup, k.nopos, k.subpos.trimmed(), k.subsubpos.trimmed()};
}

QString blankAs(const QString& text, const QString& replacement)
{
    return text.trimmed().isEmpty() ? replacement : text;
}

// A text the page left empty is stored as empty text, never as Null.
QVariant notNull(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        return QStringLiteral("");
    return v;
}

QString quoted(const QString& column) { return u'"' + column + u'"'; }

// The value of a pos number made of digits only; nullopt for any other text.
std::optional<int> posNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return t.toInt();
}

QString fourDigits(int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); }

// The stored status word of a manifest, nullopt when it has no header.
std::optional<QString> storedStatus(const ManifestTables& t, const QString& car, QVariant* code = nullptr)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM %1 WHERE car = ?").arg(t.tblHeader), {car});
    if (!q.next())
        return std::nullopt;
    if (code)
        *code = q.value(0);
    return ManifestStatusBoxText(q.value(0));
}

bool rowExists(const ManifestTables& t, const QString& match, const QVariantList& binds)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(t.tblDetil, match), binds);
    return q.next() && q.value(0).toLongLong() > 0;
}

bool rowExists(const ManifestTables& t, const ManifestPosKey& key)
{
    return rowExists(t, QLatin1String(kKeyMatch), keyBinds(key));
}

// Copies the stored pos row into the history table with the day and the
// user, once: the row's flagubah "1" says it has been copied.
void copyToHistory(const ManifestTables& t, const QString& match, const QVariantList& matchBinds, const QString& user,
                   const QDate& today)
{
    QSqlQuery flag = Database::exec(
        QStringLiteral("SELECT flagubah FROM %1 WHERE %2").arg(t.tblDetil, match), matchBinds);
    if (!flag.next() || !flag.value(0).toString().trimmed().isEmpty())
        return;
    flag.finish();
    // The one row of the pos key (OneRow refuses otherwise).
    OneRow::exec(QStringLiteral("UPDATE %1 SET gjmbl = ifnull(gjmbl, 0), npecah = ifnull(npecah, 0) WHERE %2")
                       .arg(t.tblDetil, match),
                   matchBinds);
    const QSqlRecord live = Database::main().record(t.tblDetil);
    const QSqlRecord his = Database::main().record(t.v_tblhisDetil);
    // Every column by its name; a missing text is copied as one blank (a
    // number column keeps its Null: a blank is no number).
    QStringList columns, values;
    for (int i = 0; i < live.count(); ++i) {
        const int at = his.indexOf(live.fieldName(i));
        if (at < 0)
            continue;
        const QString column = quoted(live.fieldName(i));
        columns << column;
        values << (his.field(at).metaType().id() == QMetaType::QString ? QStringLiteral("ifnull(%1, ' ')").arg(column)
                                                                        : column);
    }
    QVariantList binds{ManifestPos::historyDate(today), user};
    binds += matchBinds;
    Database::exec(QStringLiteral("INSERT INTO %1 (%2, \"Date\", \"user\") SELECT %3, ?, ? FROM %4 WHERE %5")
                       .arg(t.v_tblhisDetil, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                            t.tblDetil, match),
                   binds);
    // The one row of the pos key (OneRow refuses otherwise).
    OneRow::exec(QStringLiteral("UPDATE %1 SET flagubah = '1' WHERE %2").arg(t.tblDetil, match),
                   matchBinds);
}

// Moves every pos number of the group above `deleted` one down, in one
// table. The numbers are compared by value ("0100" above "0099") and moved
// in ascending order, so no moved number meets a row that has not moved yet.
void closeUp(const QString& table, const QString& column, const QString& car, const QString& kdgrup, int deleted)
{
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT DISTINCT %2 FROM %1 WHERE car = ? AND kdgrup = ? AND %2 IS NOT NULL AND %2 <> ''")
            .arg(table, column),
        {car, kdgrup});
    QList<QPair<int, QString>> later;
    while (q.next()) {
        const QString text = q.value(0).toString();
        if (const auto n = posNumber(text); n && *n > deleted)
            later.append({*n, text});
    }
    q.finish();
    std::sort(later.begin(), later.end());
    for (const auto& [n, text] : later)
        // The rows of one pos number of the group (the pos and its parts) move down one.
        Database::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE car = ? AND kdgrup = ? AND %2 = ?").arg(table, column),
                       {fourDigits(n - 1), car, kdgrup, text});
}

// The rows a delete of the pos of key takes, per table: a pos (no sub pos
// number) with every part of it; a part with its own parts; a part of a part
// alone. Each with what hangs from it in the HS, container and document rows.
QList<QueueRows::Rows> rowsDeletedWith(const ManifestTables& t, const ManifestPosKey& key)
{
    const struct { QString table; QString column; } tables[] = {
        {t.tblDetil, QStringLiteral("nopos")},
        {t.tblhs, QStringLiteral("pos")},
        {t.tblContainer, QStringLiteral("nopos")},
        {t.tblDokumen, QStringLiteral("nopos")},
    };
    const QString subpos = key.subpos.trimmed();
    const QString subsubpos = key.subsubpos.trimmed();
    QString part;
    QVariantList binds{key.car, key.kdgrup, ManifestRows::posNumberBind(key.nopos)};
    if (Val(subpos) != 0 || Val(subsubpos) != 0) {
        part = QStringLiteral(" AND trim(ifnull(subpos, '')) = ifnull(?, '') COLLATE NOCASE");
        binds << subpos;
        if (Val(subsubpos) != 0) {
            part += QStringLiteral(" AND trim(ifnull(subsubpos, '')) = ifnull(?, '') COLLATE NOCASE");
            binds << subsubpos;
        }
    }
    QList<QueueRows::Rows> rows;
    for (const auto& [table, column] : tables)
        rows.append({table, QStringLiteral("car = ? AND kdgrup = ? AND ") + ManifestRows::posNumberIs(column, key.nopos) + part, binds});
    return rows;
}
}

QString ManifestPos::RowsDeletedWith(const ManifestTables& t, const ManifestPosKey& key)
{
    return QueueRows::Fingerprint(rowsDeletedWith(t, key));
}

QString ManifestPos::historyDate(const QDate& day) { return day.toString(QStringLiteral("ddMMyyyy")); }

QString ManifestPos::dateText(const QString& box, const QDate& today)
{
    if (box.trimmed().isEmpty())
        return today.toString(QStringLiteral("dd/MM/yyyy"));
    // A day of the calendar only: a month that names none (00, 13) is no
    // January, as the header's dates are read.
    bool ok = false;
    const QString stored = ManifestSave::storedDate(box, &ok);
    // The field rules keep the box to dates; anything else stays as typed.
    return ok ? stored : box;
}

QVariantMap ManifestPos::columns(const PosEntry& e, ManifestDirection direction, const QDate& today)
{
    QVariantMap c;
    c.insert(QStringLiteral("mothervessel"), blankAs(e.mothervessel, QStringLiteral("-")));
    c.insert(QStringLiteral("nobl"), e.nobl);
    c.insert(QStringLiteral("tgbl"), dateText(e.tgbl, today));
    if (direction == ManifestDirection::Outward) {
        c.insert(QStringLiteral("nodokasal"), e.nodokasal);
        c.insert(QStringLiteral("tgdokasal"), e.tgdokasal);
    }
    c.insert(QStringLiteral("dpelmuat"), e.dpelmuat);
    c.insert(QStringLiteral("kpbcbkr"), e.kpbcbkr);
    c.insert(QStringLiteral("kpbcmuat"), e.kpbcmuat);
    c.insert(QStringLiteral("dpelbkr"), blankAs(e.dpelbkr, QStringLiteral(" ")));
    // The shipper's name keeps its blanks; the other party texts lose them.
    c.insert(QStringLiteral("nmshipper"), blankAs(e.nmshipper, QStringLiteral(" ")));
    c.insert(QStringLiteral("alshipper"), blankAs(e.alshipper.trimmed(), QStringLiteral(" ")));
    c.insert(QStringLiteral("nmconsg"), blankAs(e.nmconsg.trimmed(), QStringLiteral(" ")));
    c.insert(QStringLiteral("alconsg"), blankAs(e.alconsg.trimmed(), QStringLiteral(" ")));
    c.insert(QStringLiteral("nmnotify"), blankAs(e.nmnotify.trimmed(), QStringLiteral(" ")));
    c.insert(QStringLiteral("alnotify"), blankAs(e.alnotify.trimmed(), QStringLiteral(" ")));
    c.insert(QStringLiteral("urbrg"), blankAs(e.urbrg.trimmed(), QStringLiteral("-")));
    c.insert(QStringLiteral("console"), e.console ? QStringLiteral("C") : QStringLiteral("-"));
    c.insert(QStringLiteral("except"), e.partial ? QStringLiteral("E") : QStringLiteral("-"));
    c.insert(QStringLiteral("pjmlkemas"), ParseNumber(e.partialG));
    c.insert(QStringLiteral("pjnskemas"), e.partial ? e.pjnskemas : QString());
    c.insert(QStringLiteral("pjmlcont"), ParseNumber(e.partialC));
    c.insert(QStringLiteral("mjmlcont"), ParseNumber(e.mjmlcont));
    c.insert(QStringLiteral("mjmlkemas"), e.mjmlkemas.isEmpty() ? 0.0 : ParseNumber(e.mjmlkemas));
    c.insert(QStringLiteral("mjnskemas"), e.mjnskemas);
    c.insert(QStringLiteral("mnobl"), e.mnobl);
    c.insert(QStringLiteral("mtgbl"), dateText(e.mtgbl, today));
    // Counts and amounts are read with their thousands separators, as the
    // pos display writes them ("1,234" is 1234, never 1).
    c.insert(QStringLiteral("jmlkemas"), ParseNumber(e.partial ? e.partialTot : e.jmlkemas));
    c.insert(QStringLiteral("jmlcont"), ParseNumber(e.partial ? e.partialCTot : e.jmlcont));
    c.insert(QStringLiteral("jnkemas"), (e.partial ? e.pjnskemas : e.jnkemas).toUpper());
    c.insert(QStringLiteral("merkkemas"), blankAs(e.merkkemas.trimmed(), QStringLiteral("-")));
    c.insert(QStringLiteral("bruto"), ParseNumber(e.bruto));
    c.insert(QStringLiteral("volume"), ParseNumber(e.volume));
    return c;
}

ManifestPos::NextNumber ManifestPos::GetNextNoPos(const ManifestTables& t, const QString& car, const QString& kdgrup)
{
    // The greatest pos number by value, over the numbers made of digits: a
    // stray text among them never hides the numbers in use. The containers,
    // HS codes and documents of a pos hold its number too: those an older
    // database left without their pos row would become the new pos's own.
    KeptStatement lookup(QStringLiteral("SELECT nopos FROM %1 WHERE car = ? AND kdgrup = ? "
                                        "UNION SELECT nopos FROM %2 WHERE car = ? AND kdgrup = ? "
                                        "UNION SELECT pos FROM %3 WHERE car = ? AND kdgrup = ? "
                                        "UNION SELECT nopos FROM %4 WHERE car = ? AND kdgrup = ? AND ifnull(serirekap, '') = ''")
                             .arg(t.tblDetil, t.tblContainer, t.tblhs, t.tblDokumen));
    QSqlQuery& q = lookup.run({car, kdgrup, car, kdgrup, car, kdgrup, car, kdgrup});
    int greatest = 0;
    while (q.next())
        if (const auto n = posNumber(q.value(0).toString()))
            greatest = std::max(greatest, *n);
    if (greatest >= 9999)
        return {QString(), QStringLiteral("Nomor Pos sudah mencapai 9999, pos baru tidak bisa ditambahkan pada kelompok ini")};
    return {fourDigits(greatest + 1), QString()};
}

QString ManifestPos::SavePos(const SaveRequest& r)
{
    const ManifestTables t = ManifestTables::of(r.direction);
    const ManifestPosKey& key = r.key;
    // A change names the row by its own key as well when the window holds
    // it: two rows alike in the pos key are two pos rows, and the change is
    // meant for the one on show.
    QString match = QLatin1String(kKeyMatch);
    QVariantList matchBinds = keyBinds(key);
    if (!r.adding && r.rowId.isValid() && !r.rowId.isNull()) {
        match += QStringLiteral(" AND rowid = ?");
        matchBinds << r.rowId;
    }
    Transaction tx;
    QVariant code;
    const auto word = storedStatus(t, key.car, &code);
    if (!word)
        return QStringLiteral("Data Header Manifest tidak ada");
    // The stored status decides, as it does for the toolbar's "Ubah": a
    // manifest being prepared takes new and changed pos; one that takes a
    // change (ManifestChange) takes changed pos, a part of a split pos in
    // any state but while a message is queued or being sent.
    const bool preparing = word->isEmpty() || *word == QLatin1String("EDIT") || *word == QLatin1String("READY");
    // A part is numbered on either level: the parts of a pos whose sub
    // number is "00" carry their number in subsubpos.
    const bool changeable = ManifestChange::Changeable(code, Val(key.subpos) != 0 || Val(key.subsubpos) != 0);
    if (r.adding ? !preparing : !changeable)
        return QStringLiteral("Data Tidak Bisa Diubah");
    // Handed to the gateway and not yet taken: the gateway sends the pos it
    // took, so none is added or changed under it.
    if (ManifestChange::WaitingAtGateway(key.car.trimmed(), ManifestTables::isInwardHeader(t.tblHeader)))
        return ManifestChange::AtGatewayRefusal(QStringLiteral("Data Tidak Bisa Diubah"));
    for (auto it = r.columns.cbegin(); it != r.columns.cend(); ++it)
        if (r.typed.contains(it.key()))
            if (const QString refusal = ManifestFields::typedCodeRefusal(it.key(), it.value().toString());
                !refusal.isEmpty())
                return refusal;
    if (r.adding) {
        const auto n = posNumber(key.nopos);
        if (!n || key.nopos.trimmed().size() != 4 || *n < 1)
            return QStringLiteral("Nomor Pos harus empat angka, 0001 sampai 9999");
        if (key.kdgrup.trimmed().isEmpty())
            return QStringLiteral("Kelompok Pos belum dipilih");
        // A number stored with blanks around it (" 0005", another
        // installation's) is that number, taken all the same.
        if (rowExists(t, ManifestRows::posKeyIs(key), ManifestRows::posKeyBinds(key)))
            return QStringLiteral("Nomor Pos ") + key.nopos + QStringLiteral(" sudah ada");
    } else {
        if (!rowExists(t, match, matchBinds))
            return QStringLiteral("Data Pos tidak ada, mungkin sudah dihapus");
        // Nothing to write (nothing edited): no history copy either.
        if (code.toString() == DocStatus::ManifestBc11 && !r.columns.isEmpty())
            copyToHistory(t, match, matchBinds, r.user, r.today);
    }

    QStringList names;
    QVariantList values;
    for (auto it = r.columns.cbegin(); it != r.columns.cend(); ++it) {
        names << quoted(it.key());
        values << notNull(it.value());
    }
    if (r.adding) {
        names << QStringLiteral("car") << QStringLiteral("kdgrup") << QStringLiteral("nopos") << QStringLiteral("subpos")
              << QStringLiteral("subsubpos") << QStringLiteral("npecah");
        values << key.car << key.kdgrup << key.nopos << notNull(key.subpos) << notNull(key.subsubpos) << 0;
        QStringList marks;
        for (int i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        Database::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(t.tblDetil, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                       values);
        Database::exec(QStringLiteral("UPDATE %1 SET nihil = 0 WHERE car = ?").arg(t.tblHeader), {key.car});
    } else if (!r.columns.isEmpty()) {
        QStringList sets;
        for (const QString& n : names)
            sets << n + QStringLiteral(" = ?");
        values += matchBinds;
        // The one row of the pos key (OneRow refuses otherwise).
        OneRow::exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(t.tblDetil, sets.join(QStringLiteral(", ")), match),
                     values);
    }
    const QString flag = ManifestGroups::flagColumn(key.kdgrup, r.direction);
    if (!flag.isEmpty())
        Database::exec(QStringLiteral("UPDATE %1 SET %2 = -1 WHERE car = ?").arg(t.tblHeader, flag), {key.car});
    if (r.adding || !r.columns.isEmpty())
        ManifestChange::BackToEditWhenReady(t.tblHeader, key.car);
    HeaderTotals::SumHeaderTotals(t, key.car);
    tx.commit();
    return QString();
}

ManifestPos::DeleteResult ManifestPos::DelPos(const ManifestTables& t, const ManifestPosKey& key, const QVariant& rowId,
                                              const std::optional<QString>& rowsSeen)
{
    Transaction tx;
    const auto word = storedStatus(t, key.car);
    if (!word)
        return DeleteResult::Missing;
    if (*word != QLatin1String("EDIT") && *word != QLatin1String("READY"))
        return DeleteResult::Refused;
    if (ManifestChange::WaitingAtGateway(key.car, ManifestTables::isInwardHeader(t.tblHeader)))
        return DeleteResult::AtGateway;
    if (!rowExists(t, key))
        return DeleteResult::Missing;
    // A part, HS, container or document row of the pos stored, changed or
    // deleted meanwhile in another copy is not deleted with it unseen.
    const QList<QueueRows::Rows> deletedWith = rowsDeletedWith(t, key);
    if (rowsSeen && QueueRows::Fingerprint(deletedWith) != *rowsSeen)
        return DeleteResult::ChangedElsewhere;
    // Of two rows alike in the pos key, the one chosen goes alone: the
    // other stays the pos, with what hangs on its number, and no number moves.
    // A plain pos is alike another plain pos of its number whether their sub
    // numbers are stored empty or "00": both are that number's pos.
    // Pos numbers compare as the delete takes them (ManifestRows::posNumberIs).
    const bool plain = PlainPos::isPlain(key.subpos, key.subsubpos);
    const QString alike = QStringLiteral("car = ? AND kdgrup = ? AND ") + ManifestRows::posNumberIs(QStringLiteral("nopos"), key.nopos)
        + QStringLiteral(" AND ") + (plain ? PlainPos::condition()
                 : QStringLiteral("trim(ifnull(subpos, '')) = ifnull(?, '') COLLATE NOCASE "
                                  "AND trim(ifnull(subsubpos, '')) = ifnull(?, '') COLLATE NOCASE"));
    QVariantList alikeBinds{key.car, key.kdgrup, ManifestRows::posNumberBind(key.nopos)};
    if (!plain)
        alikeBinds << key.subpos.trimmed() << key.subsubpos.trimmed();
    if (rowId.isValid() && !rowId.isNull()
        && rowExists(t, alike + QStringLiteral(" AND rowid <> ?"), alikeBinds << rowId)) {
        OneRow::exec(QStringLiteral("DELETE FROM %1 WHERE %2 AND rowid = ?").arg(t.tblDetil, QLatin1String(kKeyMatch)),
                     keyBinds(key) << rowId);
        ManifestChange::BackToEditWhenReady(t.tblHeader, key.car);
        HeaderTotals::SumHeaderTotals(t, key.car);
        tx.commit();
        return DeleteResult::Deleted;
    }

    // The rows of the pos as rowsDeletedWith names them: a pos with its parts,
    // a part with its own parts, a part of a part alone, with what hangs from them.
    for (const QueueRows::Rows& rows : deletedWith)
        Database::exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(rows.table, rows.where), rows.binds);
    const QString subpos = key.subpos.trimmed();
    const QString subsubpos = key.subsubpos.trimmed();
    if (Val(subpos) == 0 && Val(subsubpos) == 0) {
        // A whole pos: the later pos close up.
        const struct { QString table; QString column; } tables[] = {
            {t.tblDetil, QStringLiteral("nopos")},
            {t.tblhs, QStringLiteral("pos")},
            {t.tblContainer, QStringLiteral("nopos")},
            {t.tblDokumen, QStringLiteral("nopos")},
        };
        if (const auto deleted = posNumber(key.nopos))
            for (const auto& [table, column] : tables)
                closeUp(table, column, key.car, key.kdgrup, *deleted);
    } else if (Val(subsubpos) == 0) {
        // A part; its parent counts one part less.
        // The parent pos row of the part.
        // Its pos number compares as the delete takes it: a part stored
        // "0002 " is a part of pos 0002.
        Database::exec(QStringLiteral("UPDATE %1 SET npecah = npecah - 1 WHERE car = ? AND kdgrup = ? AND %2 "
                                      "AND CAST(trim(ifnull(subpos, '')) AS INTEGER) = 0 "
                                      "AND CAST(trim(ifnull(subsubpos, '')) AS INTEGER) = 0 AND npecah > 0")
                           .arg(t.tblDetil, ManifestRows::posNumberIs(QStringLiteral("nopos"), key.nopos)),
                       {key.car, key.kdgrup, ManifestRows::posNumberBind(key.nopos)});
    } else {
        // A part of a part; the part it came from counts one less.
        // The part row the part of a part came from.
        Database::exec(QStringLiteral("UPDATE %1 SET npecah = npecah - 1 WHERE car = ? AND kdgrup = ? AND %2 "
                                      "AND trim(ifnull(subpos, '')) = ifnull(?, '') COLLATE NOCASE "
                                      "AND CAST(trim(ifnull(subsubpos, '')) AS INTEGER) = 0 AND npecah > 0")
                           .arg(t.tblDetil, ManifestRows::posNumberIs(QStringLiteral("nopos"), key.nopos)),
                       {key.car, key.kdgrup, ManifestRows::posNumberBind(key.nopos), subpos});
    }
    // The group's last pos row takes the header's flag of the group with it,
    // in the same transaction.
    if (!Database::exec(QStringLiteral("SELECT 1 FROM %1 WHERE car = ? AND kdgrup = ? LIMIT 1").arg(t.tblDetil),
                        {key.car, key.kdgrup})
             .next()) {
        const ManifestDirection direction = t.tblHeader.compare(ManifestTables::of(ManifestDirection::Inward).tblHeader,
                                                                Qt::CaseInsensitive)
                                                    == 0
                                                ? ManifestDirection::Inward
                                                : ManifestDirection::Outward;
        const QString flag = ManifestGroups::flagColumn(key.kdgrup, direction);
        if (!flag.isEmpty())
            Database::exec(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE car = ?").arg(t.tblHeader, flag), {key.car});
    }
    ManifestChange::BackToEditWhenReady(t.tblHeader, key.car);
    HeaderTotals::SumHeaderTotals(t, key.car);
    tx.commit();
    return DeleteResult::Deleted;
}
