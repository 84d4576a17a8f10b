#include "manifest/message/manifestmessageselection.h"

#include <QVariant>

#include "manifest/record/manifestrows.h"

namespace {
// The words of the chosen entry: split at every single blank, so two blanks
// in a row give an empty word. A last sub number that names no part ("00" as
// an older installation stores a pos never split) is no word: the entry of a
// plain pos so stored names the pos alone, that of a sub-pos the sub-pos with
// its parts, as when the number is stored empty. A number stored with blanks
// in it splits the entry into other words than its four fields, and the text
// no longer tells them apart: the chosen line's own row tells them, as
// stored.
QStringList words(const ManifestMessageSelection::Choice& choice)
{
    const QString t = choice.posDipilih.trimmed();
    QStringList w = t.isEmpty() ? QStringList() : t.split(u' ');
    if (choice.chosen && choice.chosen->key.size() == 4) {
        w = choice.chosen->key;
        // A number the row holds as Null is an empty word, as in the text.
        for (QString& word : w)
            if (word.isNull())
                word = QStringLiteral("");
    }
    while (w.size() > 2 && PlainPos::noPart(w.last()))
        w.removeLast();
    return w;
}

// A field of a pos-list entry: the entry joins group, pos, sub-pos and
// sub-sub-pos by single blanks, whatever their lengths (a pos number of an
// older database need not be four characters, a group three).
QString field(const QString& entry, int n)
{
    return entry.section(u' ', n, n);
}

const QString kOrder = QStringLiteral(" ORDER BY car, kdgrup, nopos, subpos, subsubpos, rowid");
}

QString ManifestMessageSelection::DetailQuery(const QString& detailTable, const QString& car, const Choice& choice,
                                              QVariantList* binds)
{
    const QString select = QStringLiteral("SELECT * FROM %1 WHERE car = ?").arg(detailTable);
    *binds = {car};
    if (choice.kind == QLatin1String("Perubahan")) {
        const QString entry =
            choice.current >= 0 && choice.current < choice.posList.size() ? choice.posList[choice.current].text : QString();
        const QVariant group = choice.currentKey.size() >= 2
                                   ? (choice.currentKey[0].isNull() ? QVariant(QStringLiteral("")) : choice.currentKey[0])
                                   : QVariant(field(entry, 0));
        const QVariant nopos = choice.currentKey.size() >= 2 ? choice.currentKey[1] : QVariant(field(entry, 1));
        *binds << group << ManifestRows::posNumberBind(nopos);
        // A Null group is listed as an empty one. The pos and its parts by
        // their number, whatever blanks were stored around it: a part an
        // older split stored "0003" under the pos "0003 " is of the change.
        return select + QStringLiteral(" AND ifnull(kdgrup, '') = ? AND ")
               + ManifestRows::posNumberIs(QStringLiteral("nopos"), nopos) + kOrder;
    }
    if (choice.kind == QLatin1String("PecahPos")) {
        const QStringList w = words(choice);
        QString sql = select;
        if (w.size() == 3 || w.size() == 4) {
            sql += QStringLiteral(" AND ifnull(subpos, '') = ?");
            *binds << w[2];
        }
        if (w.size() == 4) {
            sql += QStringLiteral(" AND ifnull(subsubpos, '') = ?");
            *binds << w[3];
        }
        return sql + kOrder;
    }
    // Plain pos and recap rows, no part of a split pos: sub numbers stored
    // Null, blank or "00" name no part, as the pos lists take them (the parts
    // a split gives a pos stored with "00" are its sub-sub-pos).
    return select + QStringLiteral(" AND ") + PlainPos::condition() + kOrder;
}

bool ManifestMessageSelection::IsPosSelected(const Choice& choice, const MessageRow& row)
{
    if (choice.kind == QLatin1String("PecahPos")) {
        // The chosen pos of the chosen group: pos numbers start again in
        // every group, and another group's pos of the same number and part
        // is no part of this split.
        const QStringList w = words(choice);
        if (choice.posList.isEmpty() || w.size() < 3 || row.text("nopos") != w[1]
            || row.text("kdgrup").trimmed().compare(w[0].trimmed(), Qt::CaseInsensitive) != 0)
            return false;
        // A part (a sub-sub-pos, or a part of a pos stored with its sub-pos
        // "00", empty or blank) is the row of the chosen line: of two rows
        // alike, the one chosen.
        if (w.size() == 4 && choice.chosen && choice.chosen->rowId.isValid() && !choice.chosen->rowId.isNull())
            return row.text("id") == choice.chosen->rowId.toString();
        return true;
    }
    if (choice.kind == QLatin1String("Perubahan")) {
        if (!choice.rowIds.isEmpty())
            return choice.rowIds.contains(row.text("id"));
        const QString key = RowKey(row);
        for (const PosEntry& e : choice.posList) {
            if (e.selected && e.text.trimmed() == key)
                return true;
        }
        return false;
    }
    return true;
}

bool ManifestMessageSelection::IsGroupSelected(const Choice& choice, const QString& group)
{
    if (choice.kind != QLatin1String("Perubahan") && choice.kind != QLatin1String("PecahPos"))
        return true;
    const QString g = group.trimmed();
    for (const PosEntry& e : choice.posList) {
        if (e.selected && field(e.text, 0) == g)
            return true;
        if (choice.kind == QLatin1String("PecahPos") && !e.selected)
            return true;
    }
    return false;
}

QString ManifestMessageSelection::RowKey(const MessageRow& row)
{
    return EntryText(row).trimmed();
}

QString ManifestMessageSelection::EntryText(const MessageRow& row)
{
    return row.text("kdgrup") + u' ' + row.text("nopos") + u' ' + row.text("subpos") + u' ' + row.text("subsubpos");
}
