/*
 * Keeps a paged list's rows as a vector of pointers, a null standing for a row not read yet. A
 * call for a key or for texts passes through ensure, which hands the reader a range of rows to put
 * in with fill; the cell texts are then made once and kept. Rows added unread raise m_unreadCount
 * and fill lowers it.
 */
#include "common/data/listpagecache.h"

#include <algorithm>

void ListPageCache::setRecord(const QSqlRecord& record)
{
    // Only the field names and their order decide whether the texts already made may stay.
    if (m_record.count() == record.count()) {
        bool same = true;
        for (int i = 0; i < record.count() && same; ++i)
            same = m_record.fieldName(i) == record.fieldName(i);
        if (same)
            return;
    }
    m_record = record;
    for (const auto& h : m_rows)
        if (h) {
            h->texts.clear();
            h->made = false;
        }
}

void ListPageCache::clear()
{
    m_rows.clear();
    m_unreadCount = 0;
    m_anchors.clear();
}

void ListPageCache::append(const QList<Row>& rows)
{
    m_rows.reserve(m_rows.size() + size_t(rows.size()));
    for (const Row& r : rows)
        m_rows.push_back(std::make_unique<Held>(Held{r.key, r.values, {}, false}));
}

void ListPageCache::appendUnread(int count)
{
    if (count <= 0)
        return;
    m_rows.resize(m_rows.size() + size_t(count));
    m_unreadCount += count;
}

void ListPageCache::prependUnread(int count)
{
    if (count <= 0)
        return;
    std::vector<std::unique_ptr<Held>> grown(size_t(count) + m_rows.size());
    std::move(m_rows.begin(), m_rows.end(), grown.begin() + count);
    m_rows = std::move(grown);
    m_unreadCount += count;
    // Anchors are keyed by row, so they move with the rows: with 3 rows put above, the anchor of
    // row 5 becomes that of row 8.
    QHash<int, QVariantList> moved;
    for (auto it = m_anchors.cbegin(); it != m_anchors.cend(); ++it)
        moved.insert(it.key() + count, it.value());
    m_anchors = moved;
}

void ListPageCache::fill(int row, const Row& read)
{
    if (!isUnread(row))
        return;
    m_rows[size_t(row)] = std::make_unique<Held>(Held{read.key, read.values, {}, false});
    --m_unreadCount;
}

void ListPageCache::ensure(int row)
{
    if (!isUnread(row) || !m_reader)
        return;
    // The page of the row, as far as its rows are unread.
    constexpr int kPage = 100;
    // With 250 rows, row 230 gives 200 to 249. Both loops below stop at the asked row at the
    // latest, since it is unread itself.
    int first = row - row % kPage;
    int last = qMin(size(), first + kPage) - 1;
    while (!isUnread(first))
        ++first;
    while (!isUnread(last))
        --last;
    m_reader(first, last);
}

QString ListPageCache::key(int row)
{
    ensure(row);
    return keyIfRead(row);
}

QStringList ListPageCache::texts(int row)
{
    ensure(row);
    if (row < 0 || row >= size() || isUnread(row))
        return {};
    Held& h = *m_rows[size_t(row)];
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
    // A single value lands twice on the same row, which does no harm.
    m_anchors.insert(first, values.first());
    m_anchors.insert(first + int(values.size()) - 1, values.last());
}
