/*
 * Reads a whole query result into memory and moves a cursor over it, so that moving, searching and
 * filtering need no further query. m_all holds the rows read, m_rows those the filter left, and
 * m_original the values that Update compares with and takes keys from. m_pos indexes both m_rows
 * and m_original, so these two must keep the same length and order. setValue changes m_rows alone
 * until Update writes the differences. setTable has to come before Update, Delete or AddNew, which
 * otherwise throw.
 */
#include "common/recordset.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlField>
#include <QSqlQuery>

Recordset::Recordset(QSqlDatabase db, const QString& sql, const QVariantList& binds)
    : m_db(db), m_sql(sql), m_binds(binds)
{
    load();
}

void Recordset::load()
{
    // The query runs before any member changes, so if it throws, the old rows and position remain.
    QSqlQuery q = Database::exec(m_db, m_sql, m_binds);
    // The columns are kept apart from the rows, so that field names resolve even when the result
    // is empty.
    m_shape = q.record();
    m_all.clear();
    while (q.next())
        m_all.append(q.record());
    m_rows = m_all;
    m_original = m_rows;
    m_pos = m_rows.isEmpty() ? -1 : 0;
}

void Recordset::setTable(const QString& table, const QStringList& keyColumns)
{
    m_table = table;
    m_keys = keyColumns;
}

void Recordset::Requery()
{
    // The key must be read before load() replaces the rows. Without key columns, or with the
    // cursor off the rows, it stays empty and the first row from load() stands, as it also does
    // when the key is no longer found.
    QVariantList key;
    if (!BOF() && !EOF_())
        for (const QString& k : m_keys)
            key << value(k);
    load();
    if (!key.isEmpty()) {
        for (int i = 0; i < m_rows.size(); ++i) {
            bool same = true;
            for (int k = 0; k < m_keys.size() && same; ++k)
                same = m_rows[i].value(fieldIndex(m_keys[k])) == key[k];
            if (same) {
                m_pos = i;
                return;
            }
        }
    }
}

void Recordset::setAbsolutePosition(int pos)
{
    // Both ends are allowed: -1 is before the first row, the row count is past the last. With 3
    // rows, 10 becomes 3, which is EOF.
    m_pos = qBound(-1, pos, int(m_rows.size()));
}

void Recordset::MoveFirst() { m_pos = m_rows.isEmpty() ? -1 : 0; }
void Recordset::MoveLast() { m_pos = m_rows.isEmpty() ? -1 : int(m_rows.size()) - 1; }
void Recordset::MoveNext()
{
    if (m_pos < m_rows.size())
        ++m_pos;
}
void Recordset::MovePrevious()
{
    if (m_pos >= 0)
        --m_pos;
}

void Recordset::Navigate(int button)
{
    switch (button) {
    case 0: MoveFirst(); break;
    case 1:
        MovePrevious();
        if (BOF())
            MoveFirst();
        break;
    case 2:
        MoveNext();
        if (EOF_())
            MoveLast();
        break;
    default: MoveLast(); break;
    }
}

bool Recordset::Find(const std::function<bool(const Recordset&)>& pred, bool fromStart)
{
    // The current row is tested too, so to find the next match the caller must move on first. A
    // cursor before the first row starts at 0.
    int start = fromStart ? 0 : qMax(0, m_pos);
    for (int i = start; i < m_rows.size(); ++i) {
        // The cursor moves before the test because the predicate reads the row through this
        // object.
        m_pos = i;
        if (pred(*this))
            return true;
    }
    m_pos = int(m_rows.size());
    return false;
}

bool Recordset::FindValue(const QString& column, const QVariant& v, bool fromStart)
{
    // An unknown column leaves the cursor where it was, unlike a failed search, which ends at EOF.
    const int idx = fieldIndex(column);
    if (idx < 0)
        return false;
    const QString want = v.toString();
    return Find(
        [idx, &want](const Recordset& rs) {
            // A null field reads as empty text, so it matches a blank search value. Leading blanks
            // still count.
            QString have = rs.record().value(idx).toString();
            while (have.endsWith(u' '))
                have.chop(1);
            QString w = want;
            while (w.endsWith(u' '))
                w.chop(1);
            return have.compare(w, Qt::CaseInsensitive) == 0;
        },
        fromStart);
}

void Recordset::Filter(const std::function<bool(const Recordset&)>& pred)
{
    if (!pred) {
        m_rows = m_all;
    } else {
        QList<QSqlRecord> keep;
        // The predicate gets a one-row recordset with the same columns, so it can read fields by
        // name while this cursor stays put. The loop starts from m_all, so a new filter replaces
        // the previous one instead of narrowing it.
        Recordset probe;
        probe.m_shape = m_shape;
        for (const QSqlRecord& r : m_all) {
            probe.m_rows = {r};
            probe.m_pos = 0;
            if (pred(probe))
                keep.append(r);
        }
        m_rows = keep;
    }
    m_original = m_rows;
    m_pos = m_rows.isEmpty() ? -1 : 0;
}

int Recordset::fieldIndex(const QString& column) const
{
    for (int i = 0; i < m_shape.count(); ++i)
        if (m_shape.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList Recordset::fieldNames() const
{
    QStringList out;
    for (int i = 0; i < m_shape.count(); ++i)
        out << m_shape.fieldName(i);
    return out;
}

const QSqlRecord& Recordset::record() const
{
    // Gives the returned reference something to refer to when there is no current row. Otherwise
    // it points into m_rows and lasts only until that list changes.
    static const QSqlRecord empty;
    if (m_pos < 0 || m_pos >= m_rows.size())
        return empty;
    return m_rows[m_pos];
}

QVariant Recordset::value(const QString& column) const
{
    const int idx = fieldIndex(column);
    if (idx < 0)
        throw KavError(3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal: ") + column,
                       QStringLiteral("Recordset"));
    if (m_pos < 0 || m_pos >= m_rows.size())
        throw KavError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."),
                       QStringLiteral("Recordset"));
    return m_rows[m_pos].value(idx);
}

QString Recordset::text(const QString& column) const
{
    const QVariant v = value(column);
    return v.isNull() ? QString(QStringLiteral("")) : v.toString();
}

QVariant Recordset::value(int index) const
{
    if (m_pos < 0 || m_pos >= m_rows.size())
        throw KavError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."),
                       QStringLiteral("Recordset"));
    return m_rows[m_pos].value(index);
}

void Recordset::setValue(const QString& column, const QVariant& v)
{
    const int idx = fieldIndex(column);
    if (idx < 0 || m_pos < 0 || m_pos >= m_rows.size())
        throw KavError(3265, QStringLiteral("Item cannot be found: ") + column, QStringLiteral("Recordset"));
    m_rows[m_pos].setValue(idx, v);
}

void Recordset::Update()
{
    if (m_table.isEmpty() || m_keys.isEmpty() || m_pos < 0 || m_pos >= m_rows.size())
        throw KavError(3251, QStringLiteral("Operation is not supported for this type of object."), QStringLiteral("Recordset"));
    const QSqlRecord& now = m_rows[m_pos];
    const QSqlRecord& was = m_original[m_pos];
    QStringList sets;
    QVariantList binds;
    for (int i = 0; i < now.count(); ++i) {
        // Null is compared separately, because a null and an empty text can compare equal and the
        // change would be missed.
        if (now.value(i) != was.value(i) || now.value(i).isNull() != was.value(i).isNull()) {
            sets << now.fieldName(i) + QStringLiteral(" = ?");
            binds << now.value(i);
        }
    }
    if (sets.isEmpty())
        return;
    QStringList where;
    for (const QString& k : m_keys) {
        where << k + QStringLiteral(" = ?");
        // The old key value finds the stored row even when the key itself was edited: 7 changed to
        // 9 sets 9 where the key is 7. These values follow those of SET, in the order of the
        // question marks.
        binds << was.value(fieldIndex(k));
    }
    Database::exec(m_db,
                   QStringLiteral("UPDATE ") + m_table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
                       + QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")),
                   binds);
    // Done after the statement, so if it throws, the row still counts as changed and Update can be
    // tried again.
    m_original[m_pos] = now;
}

void Recordset::Delete()
{
    if (m_table.isEmpty() || m_keys.isEmpty() || m_pos < 0 || m_pos >= m_rows.size())
        throw KavError(3251, QStringLiteral("Operation is not supported for this type of object."), QStringLiteral("Recordset"));
    QStringList where;
    QVariantList binds;
    for (const QString& k : m_keys) {
        where << k + QStringLiteral(" = ?");
        binds << m_original[m_pos].value(fieldIndex(k));
    }
    Database::exec(m_db,
                   QStringLiteral("DELETE FROM ") + m_table + QStringLiteral(" WHERE ")
                       + where.join(QStringLiteral(" AND ")),
                   binds);
    const QSqlRecord gone = m_rows[m_pos];
    m_all.removeOne(gone);
    m_rows.removeAt(m_pos);
    m_original.removeAt(m_pos);
    // The next row has moved up under the cursor. After deleting the last row the cursor steps
    // back, and to -1 when none remain.
    if (m_pos >= m_rows.size())
        m_pos = int(m_rows.size()) - 1;
}

void Recordset::AddNew(const QVariantMap& values)
{
    if (m_table.isEmpty())
        throw KavError(3251, QStringLiteral("Operation is not supported for this type of object."), QStringLiteral("Recordset"));
    QStringList cols, marks;
    QVariantList binds;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        cols << it.key();
        marks << QStringLiteral("?");
        binds << it.value();
    }
    Database::exec(m_db,
                   QStringLiteral("INSERT INTO ") + m_table + QStringLiteral(" (") + cols.join(u',')
                       + QStringLiteral(") VALUES (") + marks.join(u',') + u')',
                   binds);
    // The row in memory is built from the given values, with null for other columns. What the
    // database fills in itself appears after Requery.
    QSqlRecord r = m_shape;
    for (int i = 0; i < r.count(); ++i) {
        r.setValue(i, QVariant());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (it.key().compare(r.fieldName(i), Qt::CaseInsensitive) == 0)
                r.setValue(i, it.value());
    }
    m_all.append(r);
    m_rows.append(r);
    m_original.append(r);
    m_pos = int(m_rows.size()) - 1;
}
