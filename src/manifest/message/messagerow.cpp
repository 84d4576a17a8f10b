#include "manifest/message/messagerow.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QHash>
#include <QSqlQuery>

#include <atomic>
#include <optional>
#include <utility>

namespace {
// Column places kept by a thread before it lets them all go.
constexpr qsizetype kKeptPlaces = 4096;
std::atomic<quint64> columnsMade{0};
}  // namespace

// The column names of one statement.
struct MessageRow::Columns
{
    QStringList names;
    // This statement's number among all the program read, never reused.
    const quint64 number = ++columnsMade;

    // The place of a column, without regard to case. The place a name was
    // found at is kept by the statement's number and the address of the
    // name asked for (the writers ask by literal), and checked against the
    // name at that place before it is used. The places are kept by thread,
    // so that a row may be read on any thread.
    int find(const char* column) const
    {
        using Key = std::pair<quint64, const char*>;
        thread_local QHash<Key, int> places;
        const QLatin1StringView name(column);
        const Key key(number, column);
        const auto known = places.constFind(key);
        if (known != places.constEnd() && *known >= 0 && *known < names.size()
            && (names[*known] == name || names[*known].compare(name, Qt::CaseInsensitive) == 0))
            return *known;
        int at = -1;
        for (int i = 0; i < names.size(); ++i) {
            if (names[i].compare(name, Qt::CaseInsensitive) == 0) {
                at = i;
                break;
            }
        }
        // The places of statements long gone are let go.
        if (places.size() >= kKeptPlaces)
            places.clear();
        places.insert(key, at);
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
    row.m_columns = m_columns;
    row.m_values.clear();
    row.m_values.reserve(n);
    for (int i = 0; i < n; ++i)
        row.m_values << m_query.value(i);
    return true;
}

int MessageRow::count() const
{
    return int(m_values.size());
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
    return m_values.value(place);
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

void MessageRow::appendText(int place, QString& to) const
{
    if (place < 0 || place >= count())
        return;
    const QVariant& v = m_values.at(place);
    if (v.typeId() == QMetaType::QString)
        to.append(*static_cast<const QString*>(v.constData()));
    else if (!v.isNull())
        to.append(v.toString());
}

struct MessageRow::StatementReader::Source
{
    QSqlQuery query;
    std::optional<Reader> reader;
};

MessageRow::StatementReader::StatementReader(const QString& sql, const QVariantList& binds)
    : m_source(std::make_unique<Source>(Source{Database::exec(sql, binds), std::nullopt}))
{
    m_source->reader.emplace(m_source->query);
}

MessageRow::StatementReader::~StatementReader() = default;

bool MessageRow::StatementReader::next(MessageRow& row)
{
    return m_source->reader->next(row);
}

QList<MessageRow> MessageRow::ReadAll(const QString& sql, const QVariantList& binds)
{
    QList<MessageRow> rows;
    StatementReader reader(sql, binds);
    MessageRow row;
    while (reader.next(row))
        rows << std::move(row);
    return rows;
}
