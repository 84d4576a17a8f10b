/*
 * Runs one statement and hands out its rows value by value from SQLite's own handle. open() picks
 * the connection, prepares and binds; the caller then loops on next() and asks the getters for
 * columns of the row it stands on. Stepping goes through the prepared statement and the values
 * through its raw handle, so the getters hold good only after next() gave true.
 */
#include "platform/directsqliterows.h"

#include "platform/database.h"
#include "platform/kaverror.h"
#include "platform/plaindatabase.h"
#include "platform/readsatonce.h"
#include "platform/speedtricks.h"

#include <QSqlDriver>
#include <sqlite3.h>

struct DirectSqliteRows::Statement
{
    // Must outlive every use of handle, which is only a pointer taken from it.
    std::unique_ptr<ReadOnlyPlainFile::Statement> prepared;
    sqlite3_stmt* handle = nullptr;
};

DirectSqliteRows::DirectSqliteRows() : m_statement(std::make_unique<Statement>()) {}

// Defined here because the unique_ptr needs the complete Statement to delete it.
DirectSqliteRows::~DirectSqliteRows() = default;

sqlite3* DirectSqliteRows::MainConnection()
{
    const QSqlDatabase db = Database::main();
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    // The type name is compared before the cast, since another driver's handle holds another type.
    // data() points at the stored pointer, hence the dereference.
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(handle.data())
                                                                           : nullptr;
}

std::unique_ptr<DirectSqliteRows> DirectSqliteRows::open(const QString& sql, const QVariantList& binds)
{
    // A part of reads run at once reads on its own connection, where no
    // read through Qt can stand in: its errors are its own.
    sqlite3* connection = ReadsAtOnce::ConnectionOfThisThread();
    // Asked before the speed trick, so turning the trick off does not stop a part of reads at
    // once.
    const bool beside = connection != nullptr;
    if (!beside) {
        if (!SpeedTricks::isOn(SpeedTrick::DirectSqliteRows))
            return nullptr;
        connection = MainConnection();
        if (!connection)
            return nullptr;
    }
    std::unique_ptr<DirectSqliteRows> rows(new DirectSqliteRows);
    try {
        rows->m_statement->prepared = std::make_unique<ReadOnlyPlainFile::Statement>(connection, sql);
    } catch (const KavError&) {
        if (beside)
            throw;
        // The usual read reports the statement's error.
        return nullptr;
    }
    // Outside the try, so a value that cannot be bound throws on either connection instead of
    // giving nullptr.
    rows->m_statement->prepared->run(binds);
    rows->m_statement->handle = rows->m_statement->prepared->handle();
    return rows;
}

const QStringList& DirectSqliteRows::columns() const
{
    return m_statement->prepared->columns();
}

bool DirectSqliteRows::next()
{
    if (m_statement->prepared->next())
        return true;
    m_statement->prepared->finish();
    return false;
}

DirectSqliteRows::Type DirectSqliteRows::type(int column) const
{
    // Ask for the type before a getter converts the value: after a conversion SQLite no longer
    // defines its answer.
    switch (sqlite3_column_type(m_statement->handle, column)) {
    case SQLITE_INTEGER:
        return Type::Integer;
    case SQLITE_FLOAT:
        return Type::Real;
    case SQLITE_NULL:
        return Type::Null;
    case SQLITE_BLOB:
        return Type::Blob;
    default:
        return Type::Text;
    }
}

qint64 DirectSqliteRows::integer(int column) const
{
    return sqlite3_column_int64(m_statement->handle, column);
}

double DirectSqliteRows::real(int column) const
{
    return sqlite3_column_double(m_statement->handle, column);
}

QByteArrayView DirectSqliteRows::utf8(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement->handle, column));
    // The length is asked after the text, because fetching the text may convert the value and the
    // count must be that of the UTF-8 bytes.
    const int n = sqlite3_column_bytes(m_statement->handle, column);
    return bytes ? QByteArrayView(bytes, n) : QByteArrayView("", 0);
}

QString DirectSqliteRows::text(int column) const
{
    // The count is in bytes, so 10 bytes make 5 QChars. A Null gives a null QString here, while
    // utf8() gives an empty view that is not null.
    return QString(static_cast<const QChar*>(sqlite3_column_text16(m_statement->handle, column)),
                   sqlite3_column_bytes16(m_statement->handle, column) / qsizetype(sizeof(QChar)));
}

QByteArray DirectSqliteRows::blob(int column) const
{
    // SQLite gives a null pointer for an empty blob as for a Null; only type() tells them apart.
    return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement->handle, column)),
                      sqlite3_column_bytes(m_statement->handle, column));
}
