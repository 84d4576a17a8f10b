#include "manifest/message/messagerow.h"

#include <QHash>
#include <QSqlQuery>

#include <cstring>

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
        if (known != places.constEnd() && *known >= 0
            && (names[*known] == name || names[*known].compare(name, Qt::CaseInsensitive) == 0))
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

namespace {

// The packed row: the places of its n cells and of their end (n + 1
// numbers of 32 bits, from the start of the block), then the cells. A cell
// is its kind (16 bits) and what the kind needs:
//   Invalid  nothing: a value of no type
//   Null     the type (32 bits) of a Null value
//   Text     the characters (UTF-16), as many as the cell has room for
//   Plain    the type (32 bits) and the value's 8 bytes: a number or a flag
//   Other    the place (32 bits) of the value among the row's other values
// Every cell has an even length, so a text's characters start on an even
// place of the block.
enum Kind : quint16 { Invalid, Null, Text, Plain, Other };
constexpr qsizetype kPlace = sizeof(quint32);
constexpr qsizetype kKind = sizeof(quint16);
constexpr qsizetype kPlainSize = 8;

bool plain(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return v.metaType().sizeOf() <= kPlainSize;
    default:
        return false;
    }
}

Kind kindOf(const QVariant& v)
{
    if (!v.isValid())
        return Invalid;
    if (v.isNull())
        return Null;
    if (v.typeId() == QMetaType::QString)
        return Text;
    return plain(v) ? Plain : Other;
}

qsizetype cellSize(const QVariant& v)
{
    switch (kindOf(v)) {
    case Invalid:
        return kKind;
    case Text:
        return kKind + 2 * static_cast<const QString*>(v.constData())->size();
    case Plain:
        return kKind + 4 + kPlainSize;
    case Null:
    case Other:
        return kKind + 4;
    }
    return kKind;
}

template <class T>
void put(char*& at, const T& value)
{
    std::memcpy(at, &value, sizeof(T));
    at += sizeof(T);
}

template <class T>
T get(const char* at)
{
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

}  // namespace

void MessageRow::pack(const QVariant* values, int count)
{
    qsizetype size = kPlace * (count + 1);
    for (int i = 0; i < count; ++i)
        size += cellSize(values[i]);
    m_cells = QByteArray(size, Qt::Uninitialized);
    m_other.clear();
    char* const start = m_cells.data();
    char* places = start;
    char* at = start + kPlace * (count + 1);
    for (int i = 0; i < count; ++i) {
        const QVariant& v = values[i];
        put(places, quint32(at - start));
        const Kind kind = kindOf(v);
        put(at, quint16(kind));
        switch (kind) {
        case Invalid:
            break;
        case Null:
            put(at, qint32(v.typeId()));
            break;
        case Text: {
            const QString& s = *static_cast<const QString*>(v.constData());
            std::memcpy(at, s.constData(), 2 * s.size());
            at += 2 * s.size();
            break;
        }
        case Plain:
            put(at, qint32(v.typeId()));
            std::memset(at, 0, kPlainSize);
            std::memcpy(at, v.constData(), v.metaType().sizeOf());
            at += kPlainSize;
            break;
        case Other:
            put(at, qint32(m_other.size()));
            m_other << v;
            break;
        }
    }
    put(places, quint32(at - start));
}

MessageRow::MessageRow(const QSqlRecord& record) : m_columns(Columns::of(record))
{
    QVarLengthArray<QVariant, 64> values(record.count());
    for (int i = 0; i < record.count(); ++i)
        values[i] = record.value(i);
    pack(values.constData(), int(values.size()));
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
    m_values.resize(n);
    for (int i = 0; i < n; ++i)
        m_values[i] = m_query.value(i);
    row.m_columns = m_columns;
    row.pack(m_values.constData(), n);
    return true;
}

int MessageRow::count() const
{
    return m_cells.isEmpty() ? 0 : int(get<quint32>(m_cells.constData()) / kPlace) - 1;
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
    if (place < 0 || place >= count())
        return QVariant();
    const char* start = m_cells.constData();
    const quint32 from = get<quint32>(start + kPlace * place);
    const quint32 to = get<quint32>(start + kPlace * (place + 1));
    const char* at = start + from + kKind;
    switch (get<quint16>(start + from)) {
    case Null:
        return QVariant(QMetaType(get<qint32>(at)));
    case Text: {
        const qsizetype length = (qsizetype(to) - qsizetype(from) - kKind) / 2;
        QString s(length, Qt::Uninitialized);
        std::memcpy(s.data(), at, 2 * length);
        return QVariant(std::move(s));
    }
    case Plain: {
        alignas(8) char bytes[kPlainSize];
        std::memcpy(bytes, at + 4, kPlainSize);
        return QVariant(QMetaType(get<qint32>(at)), bytes);
    }
    case Other:
        return m_other.value(get<qint32>(at));
    default:
        return QVariant();
    }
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
    if (place >= 0 && place < count()) {
        const char* start = m_cells.constData();
        const quint32 from = get<quint32>(start + kPlace * place);
        if (get<quint16>(start + from) == Text) {
            const qsizetype length = (qsizetype(get<quint32>(start + kPlace * (place + 1))) - qsizetype(from) - kKind) / 2;
            const qsizetype at = to.size();
            to.resize(at + length);
            std::memcpy(to.data() + at, start + from + kKind, 2 * length);
            return;
        }
    }
    to.append(text(place));
}
