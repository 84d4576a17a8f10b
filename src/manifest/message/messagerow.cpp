#include "manifest/message/messagerow.h"

#include <QHash>
#include <QSqlQuery>

// The column names of one statement and the places names were found at.
struct MessageRow::Columns
{
    QStringList names;
    // By the address of the name asked for (the writers ask by literal),
    // checked against the name at that place before it is used.
    mutable QHash<const char*, int> places;

    int find(const char* column) const
    {
        const QLatin1StringView name(column);
        const auto known = places.constFind(column);
        if (known != places.constEnd() && *known >= 0 && names[*known].compare(name, Qt::CaseInsensitive) == 0)
            return *known;
        int at = -1;
        for (int i = 0; i < names.size(); ++i) {
            if (names[i].compare(name, Qt::CaseInsensitive) == 0) {
                at = i;
                break;
            }
        }
        places.insert(column, at);
        return at;
    }

    static std::shared_ptr<const Columns> of(const QSqlRecord& record)
    {
        auto c = std::make_shared<Columns>();
        c->names.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            c->names << record.fieldName(i);
        return c;
    }
};

MessageRow::MessageRow(const QSqlRecord& record) : m_columns(Columns::of(record))
{
    m_values.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        m_values << record.value(i);
}

QList<MessageRow> MessageRow::ReadAll(QSqlQuery& query)
{
    QList<MessageRow> rows;
    Reader reader(query);
    MessageRow row;
    while (reader.next(row))
        rows << std::move(row);
    return rows;
}

bool MessageRow::Reader::next(MessageRow& row)
{
    if (!m_query.next())
        return false;
    if (!m_columns)
        m_columns = Columns::of(m_query.record());
    const int n = int(m_columns->names.size());
    QList<QVariant> values;
    values.reserve(n);
    for (int i = 0; i < n; ++i)
        values << m_query.value(i);
    row.m_columns = m_columns;
    row.m_values = std::move(values);
    return true;
}

int MessageRow::indexOf(const char* column) const
{
    return m_columns ? m_columns->find(column) : -1;
}

QVariant MessageRow::value(const char* column) const
{
    return value(indexOf(column));
}

QVariant MessageRow::value(int place) const
{
    return place >= 0 && place < m_values.size() ? m_values[place] : QVariant();
}

QString MessageRow::text(const char* column) const
{
    return text(indexOf(column));
}

QString MessageRow::text(int place) const
{
    const QVariant v = value(place);
    return v.isNull() ? QString() : v.toString();
}
