#include "common/data/listpagecache.h"

void ListPageCache::setRecord(const QSqlRecord& record)
{
    if (m_record.count() == record.count()) {
        bool same = true;
        for (int i = 0; i < record.count() && same; ++i)
            same = m_record.fieldName(i) == record.fieldName(i);
        if (same)
            return;
    }
    m_record = record;
    for (Held& h : m_rows) {
        h.texts.clear();
        h.made = false;
    }
}

void ListPageCache::clear()
{
    m_rows.clear();
    m_unread.clear();
    m_unreadCount = 0;
    m_anchors.clear();
}

void ListPageCache::append(const QList<Row>& rows)
{
    m_rows.reserve(m_rows.size() + rows.size());
    for (const Row& r : rows)
        m_rows << Held{r.key, r.values, {}, false};
    if (!m_unread.isEmpty())
        m_unread.insert(m_unread.size(), rows.size(), false);
}

void ListPageCache::appendUnread(int count)
{
    if (count <= 0)
        return;
    if (m_unread.isEmpty())
        m_unread.fill(false, m_rows.size());
    m_unread.insert(m_unread.size(), count, true);
    m_unreadCount += count;
    m_rows.insert(m_rows.size(), count, Held());
}

void ListPageCache::prependUnread(int count)
{
    if (count <= 0)
        return;
    if (m_unread.isEmpty())
        m_unread.fill(false, m_rows.size());
    m_unread.insert(0, count, true);
    m_unreadCount += count;
    m_rows.insert(0, count, Held());
    QHash<int, QVariantList> moved;
    for (auto it = m_anchors.cbegin(); it != m_anchors.cend(); ++it)
        moved.insert(it.key() + count, it.value());
    m_anchors = moved;
}

void ListPageCache::fill(int row, const Row& read)
{
    if (!isUnread(row))
        return;
    m_rows[row] = Held{read.key, read.values, {}, false};
    m_unread[row] = false;
    if (--m_unreadCount == 0)
        m_unread.clear();
}

void ListPageCache::ensure(int row)
{
    if (!isUnread(row) || !m_reader)
        return;
    // The page of the row, as far as its rows are unread.
    constexpr int kPage = 100;
    int first = row - row % kPage;
    int last = qMin(int(m_unread.size()), first + kPage) - 1;
    while (!m_unread[first])
        ++first;
    while (!m_unread[last])
        --last;
    m_reader(first, last);
}

QString ListPageCache::key(int row)
{
    ensure(row);
    return row >= 0 && row < m_rows.size() ? m_rows[row].key : QString();
}

QStringList ListPageCache::texts(int row)
{
    ensure(row);
    if (row < 0 || row >= m_rows.size() || isUnread(row))
        return {};
    Held& h = m_rows[row];
    if (!h.made) {
        if (m_cells) {
            for (int i = 0; i < h.values.size() && i < m_record.count(); ++i)
                m_record.setValue(i, h.values[i]);
            h.texts = m_cells(m_record);
        }
        h.made = true;
    }
    return h.texts;
}

QString ListPageCache::text(int row, int column) { return texts(row).value(column); }

void ListPageCache::keepEdges(int first, const QList<QVariantList>& values)
{
    if (values.isEmpty())
        return;
    m_anchors.insert(first, values.first());
    m_anchors.insert(first + int(values.size()) - 1, values.last());
}
