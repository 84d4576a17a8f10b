/*
 * Walks and edits the rows of a query with a cursor, m_pos, where -1 stands before the first row
 * and the number of rows stands past the last. A plain set reads its rows at once; a keyed set
 * reads keys into one flat list and fetches a row by its key when rowAt is asked for it. A keyed
 * set opened from its end may hold only some last or first keys, until a call needs the rest and
 * goes through allKeys. setTable has to come before Update, Delete and AddNew, which write
 * straight to the table it names.
 */
#include "common/data/recordset.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QSqlField>
#include <QSqlQuery>

namespace {
// How many rows a keyed set keeps once read; past it the rows are read again.
constexpr int kCachedRows = 256;
// How many of its last keys a set opened from its end reads first.
constexpr int kLastKeys = 64;

[[noreturn]] void noCurrentRow()
{
    throw KavError::runtime(3021, QString(), QStringLiteral("Recordset"));
}

// Trailing blanks and case do not count, so "ab " equals "AB"; a leading blank still makes a
// difference.
bool sameText(QString have, QString want)
{
    while (have.endsWith(u' '))
        have.chop(1);
    while (want.endsWith(u' '))
        want.chop(1);
    return have.compare(want, Qt::CaseInsensitive) == 0;
}
}

Recordset::Recordset(QSqlDatabase db, const QString& sql, const QVariantList& binds)
    : m_connection(db.connectionName()), m_sql(sql), m_binds(binds)
{
    load();
}

// rowSql must take one bound value for each column of keySql, in the same order, because a row is
// fetched by binding its key as it stands.
Recordset Recordset::keyed(QSqlDatabase db, const QString& keySql, const QVariantList& keyBinds,
                           const QString& rowSql)
{
    Recordset rs;
    rs.m_connection = db.connectionName();
    rs.m_keyed = true;
    rs.m_sql = keySql;
    rs.m_binds = keyBinds;
    rs.m_rowSql = rowSql;
    rs.loadKeys();
    return rs;
}

// lastKeysSql takes the values of keySql and after them the number of keys wanted, and must give
// the keys last first. keySql must also be able to take a LIMIT at its end, which loadFirstKeys
// adds.
Recordset Recordset::keyedFromEnd(QSqlDatabase db, const QString& keySql, const QVariantList& keyBinds,
                                  const QString& lastKeysSql, const QString& rowSql)
{
    Recordset rs;
    rs.m_connection = db.connectionName();
    rs.m_keyed = true;
    rs.m_sql = keySql;
    rs.m_binds = keyBinds;
    rs.m_rowSql = rowSql;
    rs.m_lastSql = lastKeysSql;
    rs.loadLastKeys();
    return rs;
}

// The connection is kept by name and looked up at each use; false keeps Qt from opening it if it
// is closed.
QSqlDatabase Recordset::database() const { return QSqlDatabase::database(m_connection, false); }

void Recordset::load()
{
    if (m_keyed) {
        loadKeys();
        return;
    }
    QSqlQuery q = Database::exec(database(), m_sql, m_binds);
    // Taken from the query itself, not from a row, so an empty result still has its column names.
    m_shape = q.record();
    m_all.clear();
    while (Database::next(q, database()))
        m_all.append(q.record());
    m_rows.clear();
    m_rows.reserve(m_all.size());
    // Each row starts as two equal copies: setValue changes the first, and Update compares it with
    // the second to find what to write.
    for (const QSqlRecord& r : m_all)
        m_rows.append(Row{r, r});
    m_pos = m_rows.isEmpty() ? -1 : 0;
}

void Recordset::loadKeys()
{
    QSqlQuery q = Database::exec(database(), m_sql, m_binds);
    const QSqlRecord keyShape = q.record();
    m_keyWidth = keyShape.count();
    m_keyColumns.clear();
    for (int i = 0; i < m_keyWidth; ++i)
        m_keyColumns << keyShape.fieldName(i);
    m_allKeys.clear();
    while (Database::next(q, database()))
        for (int i = 0; i < m_keyWidth; ++i)
            m_allKeys.append(q.value(i));
    m_keys = m_allKeys;
    m_cache.clear();
    m_lastOnly = false;
    m_firstOnly = false;
    // A later load keeps the shape it has, so reading the keys again costs no extra statement.
    if (m_shape.isEmpty()) {
        // The shape of a row: the row statement with keys that match nothing.
        QVariantList none;
        for (int i = 0; i < m_keyWidth; ++i)
            none << QVariant();
        m_shape = Database::exec(database(), m_rowSql, none).record();
    }
    m_pos = count() == 0 ? -1 : 0;
}

void Recordset::loadLastKeys()
{
    QVariantList binds = m_binds;
    binds << kLastKeys;
    QSqlQuery q = Database::exec(database(), m_lastSql, binds);
    const QSqlRecord keyShape = q.record();
    m_keyWidth = keyShape.count();
    m_keyColumns.clear();
    for (int i = 0; i < m_keyWidth; ++i)
        m_keyColumns << keyShape.fieldName(i);
    // Read last first: put back in the set's order.
    QList<QVariantList> rows;
    while (Database::next(q, database())) {
        QVariantList key;
        for (int i = 0; i < m_keyWidth; ++i)
            key << q.value(i);
        rows.prepend(key);
    }
    m_keys.clear();
    for (const QVariantList& key : rows)
        m_keys << key;
    m_cache.clear();
    // Fewer than asked for: these are every key.
    m_lastOnly = rows.size() >= kLastKeys;
    m_firstOnly = false;
    // Left empty while only a part is held, so whatever works on m_allKeys has to call allKeys
    // first.
    m_allKeys = m_lastOnly ? QVariantList() : m_keys;
    if (m_shape.isEmpty()) {
        QVariantList none;
        for (int i = 0; i < m_keyWidth; ++i)
            none << QVariant();
        m_shape = Database::exec(database(), m_rowSql, none).record();
    }
    // This is the first of the keys held, which may lie far down the whole set; MoveLast puts the
    // cursor on the last row.
    m_pos = held() == 0 ? -1 : 0;
}

// Relies on m_keyWidth from an earlier load, as it does not read the key's columns itself. It
// drops the cached rows, so its callers check hasUnwritten first.
void Recordset::loadFirstKeys()
{
    QVariantList binds = m_binds;
    binds << kLastKeys;
    QSqlQuery q = Database::exec(database(), m_sql + QStringLiteral(" LIMIT ?"), binds);
    QVariantList keys;
    int rows = 0;
    while (Database::next(q, database())) {
        for (int i = 0; i < m_keyWidth; ++i)
            keys << q.value(i);
        ++rows;
    }
    m_keys = keys;
    m_cache.clear();
    m_lastOnly = false;
    m_firstOnly = rows >= kLastKeys;
    m_allKeys = m_firstOnly ? QVariantList() : m_keys;
    m_pos = held() == 0 ? -1 : 0;
}

bool Recordset::hasUnwritten() const
{
    for (const Row& r : m_cache)
        if (r.now != r.was)
            return true;
    return false;
}

// Makes a partly held keyed set whole and does nothing otherwise. The positions may shift under
// it, m_pos included, so a caller reads m_pos only after this call.
void Recordset::allKeys() const
{
    if (m_lastOnly || m_firstOnly)
        const_cast<Recordset*>(this)->readAllKeys();
}

void Recordset::readAllKeys()
{
    struct Read
    {
        int pos;
        QVariantList key;
        Row row;
    };
    // Everything tied to the old positions is taken down before loadKeys, which clears the cache
    // and puts the cursor back to the start.
    const int had = held();
    const int pos = m_pos;
    const bool fromStart = m_firstOnly;
    const QVariantList current = pos >= 0 && pos < had ? keyAt(pos) : QVariantList();
    QList<Read> read;
    for (auto it = m_cache.cbegin(); it != m_cache.cend(); ++it)
        read.append({it.key(), keyAt(it.key()), it.value()});
    loadKeys();
    // The last keys were the last of every key (the first keys the first),
    // unless rows came or went meanwhile: then a key is looked for.
    const int offset = fromStart ? 0 : held() - had;
    // Tries the shifted position first, so the search through all keys runs only for a key that is
    // not where it was expected; -1 means it is gone.
    auto place = [&](int was, const QVariantList& key) {
        if (was + offset >= 0 && was + offset < held() && keyAt(was + offset) == key)
            return was + offset;
        for (int i = held() - 1; i >= 0; --i)
            if (keyAt(i) == key)
                return i;
        return -1;
    };
    for (const Read& r : std::as_const(read)) {
        const int at = place(r.pos, r.key);
        if (at >= 0)
            m_cache.insert(at, r.row);
    }
    // A cursor past the last row stays past it. One on a row follows that row's key, and goes to
    // the first row if the key is gone.
    if (pos >= had)
        m_pos = held();
    else if (!current.isEmpty())
        m_pos = qMax(0, place(pos, current));
    else
        m_pos = held() == 0 ? -1 : 0;
}

// The keys lie one after another without separators: with two key columns, the key of row 3 is
// entries 6 and 7.
QVariantList Recordset::keyAt(int pos) const
{
    return m_keys.mid(qsizetype(pos) * m_keyWidth, m_keyWidth);
}

// Throws when the position has no row. For a keyed set the reference points into the cache, so it
// must not be held across a call that may fetch another row.
Recordset::Row& Recordset::rowAt(int pos) const
{
    if (pos < 0 || pos >= held())
        noCurrentRow();
    if (!m_keyed)
        return m_rows[pos];
    auto it = m_cache.find(pos);
    if (it != m_cache.end())
        return *it;
    // A full cache drops all its unchanged rows at once, not just the oldest. Rows with changes
    // are kept whatever their number, so the cache can grow past the limit.
    if (m_cache.size() >= kCachedRows) {
        // Rows with changes not yet written stay.
        for (auto c = m_cache.begin(); c != m_cache.end();)
            c = c->now == c->was ? m_cache.erase(c) : std::next(c);
    }
    QSqlQuery q = Database::exec(database(), m_rowSql, keyAt(pos));
    QSqlRecord r = m_shape;
    if (Database::next(q, database())) {
        r = q.record();
    } else {
        // Deleted meanwhile by another window: an empty row keeps the cursor's
        // place and shows nothing.
        for (int i = 0; i < r.count(); ++i)
            r.setValue(i, QVariant());
    }
    return *m_cache.insert(pos, Row{r, r});
}

// The names go into the statements as text, not as bound values, so they must come from the
// program's code. Each key column must also be a field of the rows, as its value is taken from
// there.
void Recordset::setTable(const QString& table, const QStringList& keyColumns)
{
    m_table = table;
    m_writeKeys = keyColumns;
}

// True means the cursor is back on the row it stood on. False means that row was not looked for or
// not found, and when the set was read again the cursor is where the load left it, on the first
// row if there is one.
bool Recordset::Requery()
{
    // An empty set made without a query (a window whose first read failed)
    // has nothing to read again, and no connection to read it on.
    if (m_sql.isEmpty())
        return false;
    // What tells a row apart, in order of choice: the set's own key, then the write keys, then
    // m_identity. With none of them the place cannot be found again.
    const QStringList keys = m_keyed                  ? m_keyColumns
                             : !m_writeKeys.isEmpty() ? m_writeKeys
                             : !m_identity.isEmpty()  ? QStringList{m_identity}
                                                      : QStringList();
    // Read before the load, which replaces the rows these values come from.
    QVariantList key;
    if (!BOF() && !EOF_())
        for (const QString& k : keys)
            key << value(k);
    load();
    if (key.isEmpty())
        return false;
    if (m_keyed) {
        for (int i = 0; i < count(); ++i)
            if (keyAt(i) == key) {
                m_pos = i;
                return true;
            }
        return false;
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        bool same = true;
        for (int k = 0; k < keys.size() && same; ++k)
            same = m_rows[i].now.value(fieldIndex(keys[k])) == key[k];
        if (same) {
            m_pos = i;
            return true;
        }
    }
    return false;
}

// True only if the row still exists and its order columns have kept their values, so that its
// place in the set still holds. Changes to it not yet written are lost, because the cached row is
// dropped and read anew.
bool Recordset::RereadCurrent(const QStringList& orderColumns)
{
    if (!m_keyed || m_pos < 0 || m_pos >= held())
        return false;
    // These come from the cached row, so they are taken before it is removed.
    QVariantList before;
    for (const QString& c : orderColumns)
        before << value(c);
    m_cache.remove(m_pos);
    QSqlQuery q = Database::exec(database(), m_rowSql, keyAt(m_pos));
    if (!Database::next(q, database()))
        return false;
    const QSqlRecord r = q.record();
    m_cache.insert(m_pos, Row{r, r});
    for (int i = 0; i < orderColumns.size(); ++i)
        if (value(orderColumns[i]) != before[i])
            return false;
    return true;
}

// The row count itself is allowed and stands past the last row: with 10 rows, 50 becomes 10 and -7
// becomes -1.
void Recordset::setAbsolutePosition(int pos) { m_pos = qBound(-1, pos, count()); }

void Recordset::MoveFirst()
{
    // From the last keys: the first keys, not every key, unless a row
    // read holds changes not yet written.
    if (m_lastOnly && !m_lastSql.isEmpty() && !hasUnwritten()) {
        loadFirstKeys();
        return;
    }
    m_pos = count() == 0 ? -1 : 0;
}

void Recordset::MoveLast()
{
    if (m_firstOnly) {
        // Jumps from the first keys to the last without reading those between. With unwritten
        // changes all keys are read instead, since that way carries the cached rows over.
        if (!hasUnwritten()) {
            loadLastKeys();
            m_pos = held() - 1;
            return;
        }
        allKeys();
    }
    m_pos = held() == 0 ? -1 : held() - 1;
}

void Recordset::MoveNext()
{
    // On the last of 64 first keys there may be more to come, so the rest is read before the step;
    // otherwise the cursor would seem to leave the set at 64.
    if (m_firstOnly && m_pos + 1 >= held())
        allKeys();
    if (m_pos < held())
        ++m_pos;
}

void Recordset::MovePrevious()
{
    // The first of the last keys is seldom the first of the set. Reading all keys moves the cursor
    // with its row, say from 0 to 936, and the step then leads to 935.
    if (m_pos == 0 && m_lastOnly)
        allKeys();
    if (m_pos >= 0)
        --m_pos;
}

void Recordset::Navigate(int button)
{
    switch (button) {
    case 0: MoveFirst(); break;
    case 1:
        // A step off either end is turned back to the nearest row, so the buttons leave the cursor
        // outside only when the set is empty.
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
    allKeys();
    // Without fromStart the current row is tested too, so a search for the next match has to move
    // on by one first. A miss leaves the cursor past the last row.
    const int start = fromStart ? 0 : qMax(0, m_pos);
    for (int i = start; i < count(); ++i) {
        m_pos = i;
        if (pred(*this))
            return true;
    }
    m_pos = count();
    return false;
}

// Tries the cheapest source first: the last keys held, then the first keys, then every key, and at
// the end the rows themselves if the column is not part of the key.
bool Recordset::FindValue(const QString& column, const QVariant& v, bool fromStart)
{
    const QString want = v.toString();
    if (m_lastOnly && fromStart && !m_keyColumns.isEmpty() && m_keyColumns[0].compare(column, Qt::CaseInsensitive) == 0) {
        // Rows of one first key value stand together: found after the first
        // of the last keys, it is the first such row of all.
        for (int i = 1; i < held(); ++i)
            if (sameText(m_keys[qsizetype(i) * m_keyWidth].toString(), want)) {
                if (sameText(m_keys[qsizetype(i - 1) * m_keyWidth].toString(), want))
                    break;
                m_pos = i;
                return true;
            }
    }
    // Not taken with unwritten changes, since loading the first keys drops the cached rows.
    if (m_keyed && fromStart && (m_lastOnly || m_firstOnly) && !hasUnwritten()) {
        // A key of the first rows is found among the first keys.
        int k = -1;
        for (int i = 0; i < m_keyColumns.size(); ++i)
            if (m_keyColumns[i].compare(column, Qt::CaseInsensitive) == 0)
                k = i;
        if (k >= 0) {
            if (m_lastOnly)
                loadFirstKeys();
            for (int i = 0; i < held(); ++i)
                if (sameText(m_keys[qsizetype(i) * m_keyWidth + k].toString(), want)) {
                    m_pos = i;
                    return true;
                }
        }
    }
    allKeys();
    if (m_keyed) {
        int k = -1;
        for (int i = 0; i < m_keyColumns.size(); ++i)
            if (m_keyColumns[i].compare(column, Qt::CaseInsensitive) == 0)
                k = i;
        // A key column is compared in the key list alone, without fetching a single row.
        if (k >= 0) {
            for (int i = fromStart ? 0 : qMax(0, m_pos); i < count(); ++i) {
                if (sameText(m_keys[qsizetype(i) * m_keyWidth + k].toString(), want)) {
                    m_pos = i;
                    return true;
                }
            }
            m_pos = count();
            return false;
        }
    }
    // Here each row tested may cost a keyed set one statement. An unknown column gives false
    // without sending the cursor past the end.
    const int idx = fieldIndex(column);
    if (idx < 0)
        return false;
    return Find([idx, &want](const Recordset& rs) { return sameText(rs.record().value(idx).toString(), want); },
                fromStart);
}

// Each call starts again from the whole set, so a new filter replaces the last one and does not
// narrow it; an empty function lifts it.
void Recordset::Filter(const std::function<bool(const Recordset&)>& pred)
{
    allKeys();
    if (m_keyed) {
        if (!pred) {
            m_keys = m_allKeys;
        } else {
            QVariantList keep;
            m_keys = m_allKeys;
            // The cache goes by position, and positions mean other rows once the key list changes,
            // so it is cleared before the test and again after it.
            m_cache.clear();
            for (int i = 0; i < count(); ++i) {
                m_pos = i;
                if (pred(*this))
                    keep << keyAt(i);
            }
            m_keys = keep;
        }
        m_cache.clear();
        m_pos = count() == 0 ? -1 : 0;
        return;
    }
    m_rows.clear();
    if (!pred) {
        for (const QSqlRecord& r : m_all)
            m_rows.append(Row{r, r});
    } else {
        // A set of one row that lets pred read a candidate through the usual calls while m_rows is
        // being rebuilt.
        Recordset probe;
        probe.m_shape = m_shape;
        for (const QSqlRecord& r : m_all) {
            probe.m_rows = {Row{r, r}};
            probe.m_pos = 0;
            if (pred(probe))
                m_rows.append(Row{r, r});
        }
    }
    m_pos = m_rows.isEmpty() ? -1 : 0;
}

// Case does not count, and the first of two fields with the same name wins. Gives -1 for an
// unknown column.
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

// Off the rows this gives an empty record where value throws; the record is static so that the
// reference stays valid.
const QSqlRecord& Recordset::record() const
{
    static const QSqlRecord empty;
    if (m_pos < 0 || m_pos >= held())
        return empty;
    return rowAt(m_pos).now;
}

QVariant Recordset::value(const QString& column) const
{
    const int idx = fieldIndex(column);
    if (idx < 0)
        throw KavError::runtime(3265, column, QStringLiteral("Recordset"));
    return rowAt(m_pos).now.value(idx);
}

// Null becomes an empty text that is not a null QString.
QString Recordset::text(const QString& column) const
{
    const QVariant v = value(column);
    return v.isNull() ? QString(QStringLiteral("")) : v.toString();
}

QVariant Recordset::value(int index) const { return rowAt(m_pos).now.value(index); }

// Changes the row in memory only; the table gets it with Update.
void Recordset::setValue(const QString& column, const QVariant& v)
{
    const int idx = fieldIndex(column);
    if (idx < 0 || m_pos < 0 || m_pos >= held())
        throw KavError::runtime(3265, column, QStringLiteral("Recordset"));
    rowAt(m_pos).now.setValue(idx, v);
}

void Recordset::Update()
{
    if (m_table.isEmpty() || m_writeKeys.isEmpty() || m_pos < 0 || m_pos >= held())
        throw KavError::runtime(3251, QString(), QStringLiteral("Recordset"));
    Row& row = rowAt(m_pos);
    QStringList sets;
    QVariantList binds;
    for (int i = 0; i < row.now.count(); ++i) {
        // An empty text and a Null can compare as equal, so a change from one to the other is
        // caught by isNull.
        if (row.now.value(i) != row.was.value(i) || row.now.value(i).isNull() != row.was.value(i).isNull()) {
            sets << row.now.fieldName(i) + QStringLiteral(" = ?");
            binds << row.now.value(i);
        }
    }
    if (sets.isEmpty())
        return;
    QStringList where;
    for (const QString& k : m_writeKeys) {
        where << k + QStringLiteral(" = ?");
        // The value before the change, so a row whose key itself was edited from A1 to A2 is still
        // looked for under A1.
        binds << row.was.value(fieldIndex(k));
    }
    // The row the cursor stands on, by the write keys the recordset was given.
    Database::exec(database(),
                   QStringLiteral("UPDATE ") + m_table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
                       + QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")),
                   binds);
    // Comes after the statement, so that if it throws, the row still counts as changed and Update
    // can be called again.
    row.was = row.now;
    if (m_keyed) {
        // A changed key column moves the key the set holds.
        for (int k = 0; k < m_keyWidth; ++k) {
            const int idx = fieldIndex(m_keyColumns[k]);
            if (idx >= 0)
                m_keys[qsizetype(m_pos) * m_keyWidth + k] = row.now.value(idx);
        }
    }
}

void Recordset::removeAt(int pos)
{
    if (m_keyed) {
        // Copied before the removal, and looked for by value in m_allKeys, because under a filter
        // the same row has another position there.
        const QVariantList gone = keyAt(pos);
        m_keys.remove(qsizetype(pos) * m_keyWidth, m_keyWidth);
        for (qsizetype i = 0; i + m_keyWidth <= m_allKeys.size(); i += m_keyWidth)
            if (m_allKeys.mid(i, m_keyWidth) == gone) {
                m_allKeys.remove(i, m_keyWidth);
                break;
            }
        // Positions after the row moved up by one.
        QHash<int, Row> kept;
        for (auto it = m_cache.cbegin(); it != m_cache.cend(); ++it)
            if (it.key() != pos)
                kept.insert(it.key() > pos ? it.key() - 1 : it.key(), it.value());
        m_cache = kept;
        return;
    }
    const QSqlRecord gone = m_rows[pos].now;
    m_all.removeOne(gone);
    m_rows.removeAt(pos);
}

void Recordset::Delete()
{
    // Has to come before m_pos is used, as it can move the cursor.
    allKeys();
    if (m_table.isEmpty() || m_writeKeys.isEmpty() || m_pos < 0 || m_pos >= count())
        throw KavError::runtime(3251, QString(), QStringLiteral("Recordset"));
    const Row& row = rowAt(m_pos);
    QStringList where;
    QVariantList binds;
    for (const QString& k : m_writeKeys) {
        where << k + QStringLiteral(" = ?");
        binds << row.was.value(fieldIndex(k));
    }
    // The row the cursor stands on, by the write keys the recordset was given.
    Database::exec(database(),
                   QStringLiteral("DELETE FROM ") + m_table + QStringLiteral(" WHERE ")
                       + where.join(QStringLiteral(" AND ")),
                   binds);
    removeAt(m_pos);
    // The cursor now stands on the row that followed. If the last of 5 rows went, it steps back
    // from 4 to 3, and an emptied set gives -1.
    if (m_pos >= count())
        m_pos = count() - 1;
}

// Inserts at once, with no Update needed. The map's keys go into the statement as column names,
// its values are bound.
void Recordset::AddNew(const QVariantMap& values)
{
    allKeys();
    if (m_table.isEmpty())
        throw KavError::runtime(3251, QString(), QStringLiteral("Recordset"));
    QStringList cols, marks;
    QVariantList binds;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        cols << it.key();
        marks << QStringLiteral("?");
        binds << it.value();
    }
    Database::exec(database(),
                   QStringLiteral("INSERT INTO ") + m_table + QStringLiteral(" (") + cols.join(u',')
                       + QStringLiteral(") VALUES (") + marks.join(u',') + u')',
                   binds);
    // Built from the values given and not read back, so a column the database fills by itself
    // shows Null here until the row is read again.
    QSqlRecord r = m_shape;
    for (int i = 0; i < r.count(); ++i) {
        r.setValue(i, QVariant());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (it.key().compare(r.fieldName(i), Qt::CaseInsensitive) == 0)
                r.setValue(i, it.value());
    }
    if (m_keyed) {
        QVariantList key;
        for (const QString& k : m_keyColumns)
            key << r.value(fieldIndex(k));
        // The new row goes to the end whatever the set's order or filter, and keeps that place
        // until the keys are loaded again.
        m_keys << key;
        m_allKeys << key;
        m_pos = count() - 1;
        m_cache.insert(m_pos, Row{r, r});
        return;
    }
    m_all.append(r);
    m_rows.append(Row{r, r});
    m_pos = int(m_rows.size()) - 1;
}
