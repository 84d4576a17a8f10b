#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class ReadOnlyPlainFile;
struct sqlite3;

// The rows of a statement on the working database read straight through
// SQLite's own interface on cnMain's connection (in a part of
// ReadsAtOnce::Run, on the part's own). Qt's driver makes a
// QString and a QVariant of every value of a row before the caller sees it;
// a reader that packs the rows of its own (a manifest message reads some
// 5,000 rows for a thousand pos) takes each value here as SQLite holds it
// and copies it once. The values are those Qt's driver reads: a whole
// number a qint64, a real a double, a text the same characters, a blob its
// bytes. KAV_NO_DIRECT_SQLITE_ROWS turns it off (speedtricks.h): open()
// then gives nothing and the caller reads through Qt.
class DirectSqliteRows
{
public:
    enum class Type { Integer, Real, Text, Blob, Null };

    // The statement prepared on cnMain's connection and run with `binds`
    // (bound as Qt's driver binds them: a null text is Null). nullptr when
    // the trick is off, when the connection is not SQLite's, or when the
    // statement does not prepare: the caller runs it the usual way, which
    // reports its error as every read does. Throws KavError when the values
    // cannot be bound, and in a part of reads at once when the statement
    // does not prepare.
    static std::unique_ptr<DirectSqliteRows> open(const QString& sql, const QVariantList& binds);
    // SQLite's own connection under cnMain; nullptr when cnMain is not open
    // or not SQLite's.
    static sqlite3* MainConnection();
    ~DirectSqliteRows();
    DirectSqliteRows(const DirectSqliteRows&) = delete;
    DirectSqliteRows& operator=(const DirectSqliteRows&) = delete;

    // The names of the result's columns.
    const QStringList& columns() const;
    // Steps to the next row: false after the last one, when the statement
    // is ended so that it holds nothing open. Throws KavError when a row
    // cannot be read: a result is never cut short without a word.
    bool next();

    // Of the current row's column:
    Type type(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    // A text as SQLite's UTF-8, valid until the next row or a read of the
    // same column by text().
    QByteArrayView utf8(int column) const;
    // A text as Qt's driver reads it (SQLite's UTF-16).
    QString text(int column) const;
    QByteArray blob(int column) const;

private:
    DirectSqliteRows();
    struct Statement;
    std::unique_ptr<Statement> m_statement;
};
