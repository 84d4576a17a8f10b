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

// The packed row: a byte saying how wide the places are, the places of its
// n cells and of their end (n + 1 numbers of 16 bits, or of 32 bits in a
// row of 64 KB or more, from the start of the block), then the cells. A cell
// is its kind (a byte) and what the kind needs:
//   Invalid  nothing: a value of no type
//   Null     the type (16 bits) of a Null value
//   Latin1   the characters, a byte each, when none is above U+00FF
//   Utf16    the characters, two bytes each
//   Plain    the type (16 bits) and the value's 8 bytes: a number or a flag
//   Other    the place (32 bits) of the value among the row's other values
// A text's length follows from the place of the next cell. Nothing is
// aligned: every number is copied out byte by byte.
enum Kind : quint8 { Invalid, Null, Latin1, Utf16, Plain, Other };
constexpr qsizetype kPlainSize = 8;
constexpr int kSmallType = 0xFFFF;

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

const QString& textOf(const QVariant& v)
{
    return *static_cast<const QString*>(v.constData());
}

Kind kindOf(const QVariant& v)
{
    if (!v.isValid())
        return Invalid;
    if (v.isNull())
        return v.typeId() <= kSmallType ? Null : Other;
    if (v.typeId() == QMetaType::QString) {
        for (const QChar c : textOf(v))
            if (c.unicode() > 0xFF)
                return Utf16;
        return Latin1;
    }
    return plain(v) ? Plain : Other;
}

qsizetype cellSize(Kind kind, const QVariant& v)
{
    switch (kind) {
    case Invalid:
        return 1;
    case Null:
        return 1 + 2;
    case Latin1:
        return 1 + textOf(v).size();
    case Utf16:
        return 1 + 2 * textOf(v).size();
    case Plain:
        return 1 + 2 + kPlainSize;
    case Other:
        return 1 + 4;
    }
    return 1;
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

// A cell of a packed row: its kind and where its bytes are.
struct Cell
{
    Kind kind = Invalid;
    const char* at = nullptr;  // after the kind
    qsizetype size = 0;        // bytes after the kind
};

}  // namespace

namespace {
Cell cellOf(const QByteArray& cells, int place)
{
    const char* start = cells.constData();
    qsizetype from = 0, to = 0;
    if (start[0] == 0) {
        from = get<quint16>(start + 1 + 2 * place);
        to = get<quint16>(start + 1 + 2 * (place + 1));
    } else {
        from = get<quint32>(start + 1 + 4 * place);
        to = get<quint32>(start + 1 + 4 * (place + 1));
    }
    return Cell{Kind(quint8(start[from])), start + from + 1, to - from - 1};
}
}  // namespace

void MessageRow::pack(const QVariant* values, int count)
{
    QVarLengthArray<Kind, 64> kinds(count);
    qsizetype cellsSize = 0;
    for (int i = 0; i < count; ++i) {
        kinds[i] = kindOf(values[i]);
        cellsSize += cellSize(kinds[i], values[i]);
    }
    const bool wide = 1 + 2 * (count + 1) + cellsSize > 0xFFFF;
    const qsizetype placeSize = wide ? 4 : 2;
    m_cells = QByteArray(1 + placeSize * (count + 1) + cellsSize, Qt::Uninitialized);
    m_other.clear();
    char* const start = m_cells.data();
    start[0] = wide ? 1 : 0;
    char* places = start + 1;
    char* at = places + placeSize * (count + 1);
    auto place = [&] {
        if (wide)
            put(places, quint32(at - start));
        else
            put(places, quint16(at - start));
    };
    for (int i = 0; i < count; ++i) {
        const QVariant& v = values[i];
        place();
        put(at, quint8(kinds[i]));
        switch (kinds[i]) {
        case Invalid:
            break;
        case Null:
            put(at, quint16(v.typeId()));
            break;
        case Latin1:
            for (const QChar c : textOf(v))
                *at++ = char(c.unicode());
            break;
        case Utf16:
            std::memcpy(at, textOf(v).constData(), 2 * textOf(v).size());
            at += 2 * textOf(v).size();
            break;
        case Plain:
            put(at, quint16(v.typeId()));
            std::memset(at, 0, kPlainSize);
            std::memcpy(at, v.constData(), v.metaType().sizeOf());
            at += kPlainSize;
            break;
        case Other:
            put(at, quint32(m_other.size()));
            m_other << v;
            break;
        }
    }
    place();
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
    if (m_cells.isEmpty())
        return 0;
    const char* start = m_cells.constData();
    const qsizetype first = start[0] == 0 ? get<quint16>(start + 1) : get<quint32>(start + 1);
    return int((first - 1) / (start[0] == 0 ? 2 : 4)) - 1;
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
    const Cell c = cellOf(m_cells, place);
    switch (c.kind) {
    case Null:
        return QVariant(QMetaType(get<quint16>(c.at)));
    case Latin1:
        return QVariant(QString::fromLatin1(c.at, c.size));
    case Utf16: {
        QString s(c.size / 2, Qt::Uninitialized);
        std::memcpy(s.data(), c.at, c.size);
        return QVariant(std::move(s));
    }
    case Plain: {
        alignas(8) char bytes[kPlainSize];
        std::memcpy(bytes, c.at + 2, kPlainSize);
        return QVariant(QMetaType(get<quint16>(c.at)), bytes);
    }
    case Other:
        return m_other.value(get<quint32>(c.at));
    case Invalid:
        break;
    }
    return QVariant();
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
        const Cell c = cellOf(m_cells, place);
        if (c.kind == Latin1) {
            to.append(QLatin1StringView(c.at, c.size));
            return;
        }
    }
    to.append(text(place));
}
