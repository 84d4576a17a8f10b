#include "manifest/message/messagerow.h"

#include "platform/database.h"
#include "platform/kaverror.h"

#include <QHash>
#include <QSqlQuery>

#include <atomic>
#include <cstring>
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
enum class CellKind : quint8 { Invalid, Null, Latin1, Utf16, Plain, Other };
constexpr qsizetype kCellPlainSize = 8;
constexpr int kCellSmallType = 0xFFFF;

bool plainCell(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return v.metaType().sizeOf() <= kCellPlainSize;
    default:
        return false;
    }
}

const QString& cellText(const QVariant& v)
{
    return *static_cast<const QString*>(v.constData());
}

CellKind cellKindOf(const QVariant& v)
{
    if (!v.isValid())
        return CellKind::Invalid;
    if (v.isNull())
        return v.typeId() <= kCellSmallType ? CellKind::Null : CellKind::Other;
    if (v.typeId() == QMetaType::QString) {
        for (const QChar c : cellText(v))
            if (c.unicode() > 0xFF)
                return CellKind::Utf16;
        return CellKind::Latin1;
    }
    return plainCell(v) ? CellKind::Plain : CellKind::Other;
}

qsizetype cellBytes(CellKind kind, const QVariant& v)
{
    switch (kind) {
    case CellKind::Invalid:
        return 1;
    case CellKind::Null:
        return 1 + 2;
    case CellKind::Latin1:
        return 1 + cellText(v).size();
    case CellKind::Utf16:
        return 1 + 2 * cellText(v).size();
    case CellKind::Plain:
        return 1 + 2 + kCellPlainSize;
    case CellKind::Other:
        return 1 + 4;
    }
    return 1;
}

template <class T>
void putCell(char*& at, const T& value)
{
    std::memcpy(at, &value, sizeof(T));
    at += sizeof(T);
}

template <class T>
T getCell(const char* at)
{
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

// A cell of a packed row: its kind and where its bytes are.
struct PackedCell
{
    CellKind kind = CellKind::Invalid;
    const char* at = nullptr;  // after the kind
    qsizetype size = 0;        // bytes after the kind
};

PackedCell packedCell(const QByteArray& cells, int place)
{
    const char* start = cells.constData();
    qsizetype from = 0, to = 0;
    if (start[0] == 0) {
        from = getCell<quint16>(start + 1 + 2 * place);
        to = getCell<quint16>(start + 1 + 2 * (place + 1));
    } else {
        from = getCell<quint32>(start + 1 + 4 * place);
        to = getCell<quint32>(start + 1 + 4 * (place + 1));
    }
    return PackedCell{CellKind(quint8(start[from])), start + from + 1, to - from - 1};
}
// A packed row of `count` cells of the kinds given, whose bytes after
// their kinds come to `cellsSize` with the kinds: the width byte, the
// places, then each cell's kind and what writeCell(i, at) writes after it.
template <class WriteCell>
QByteArray packedRow(const CellKind* kinds, int count, qsizetype cellsSize, WriteCell writeCell)
{
    const bool wide = 1 + 2 * (count + 1) + cellsSize > 0xFFFF;
    const qsizetype placeSize = wide ? 4 : 2;
    QByteArray row(1 + placeSize * (count + 1) + cellsSize, Qt::Uninitialized);
    char* const start = row.data();
    start[0] = wide ? 1 : 0;
    char* places = start + 1;
    char* at = places + placeSize * (count + 1);
    auto place = [&] {
        if (wide)
            putCell(places, quint32(at - start));
        else
            putCell(places, quint16(at - start));
    };
    for (int i = 0; i < count; ++i) {
        place();
        putCell(at, quint8(kinds[i]));
        writeCell(i, at);
    }
    place();
    return row;
}
}  // namespace

void MessageRow::pack(const QVariant* values, int count)
{
    QVarLengthArray<CellKind, 64> kinds(count);
    qsizetype cellsSize = 0;
    for (int i = 0; i < count; ++i) {
        kinds[i] = cellKindOf(values[i]);
        cellsSize += cellBytes(kinds[i], values[i]);
    }
    m_other.clear();
    m_cells = packedRow(kinds.constData(), count, cellsSize, [&](int i, char*& at) {
        const QVariant& v = values[i];
        switch (kinds[i]) {
        case CellKind::Invalid:
            break;
        case CellKind::Null:
            putCell(at, quint16(v.typeId()));
            break;
        case CellKind::Latin1:
            for (const QChar c : cellText(v))
                *at++ = char(c.unicode());
            break;
        case CellKind::Utf16:
            std::memcpy(at, cellText(v).constData(), 2 * cellText(v).size());
            at += 2 * cellText(v).size();
            break;
        case CellKind::Plain:
            putCell(at, quint16(v.typeId()));
            std::memset(at, 0, kCellPlainSize);
            std::memcpy(at, v.constData(), v.metaType().sizeOf());
            at += kCellPlainSize;
            break;
        case CellKind::Other:
            putCell(at, quint32(m_other.size()));
            m_other << v;
            break;
        }
    });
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
    const qsizetype first = start[0] == 0 ? getCell<quint16>(start + 1) : getCell<quint32>(start + 1);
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
    const PackedCell c = packedCell(m_cells, place);
    switch (c.kind) {
    case CellKind::Null:
        return QVariant(QMetaType(getCell<quint16>(c.at)));
    case CellKind::Latin1:
        return QVariant(QString::fromLatin1(c.at, c.size));
    case CellKind::Utf16: {
        QString s(c.size / 2, Qt::Uninitialized);
        std::memcpy(s.data(), c.at, c.size);
        return QVariant(std::move(s));
    }
    case CellKind::Plain: {
        alignas(8) char bytes[kCellPlainSize];
        std::memcpy(bytes, c.at + 2, kCellPlainSize);
        return QVariant(QMetaType(getCell<quint16>(c.at)), bytes);
    }
    case CellKind::Other:
        return m_other.value(getCell<quint32>(c.at));
    case CellKind::Invalid:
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
        const PackedCell c = packedCell(m_cells, place);
        if (c.kind == CellKind::Latin1) {
            to.append(QLatin1StringView(c.at, c.size));
            return;
        }
    }
    to.append(text(place));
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
