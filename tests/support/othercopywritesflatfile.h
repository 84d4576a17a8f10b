#pragma once
#include <QByteArray>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>

#include <sqlite3.h>

#include "platform/database.h"

// Another copy of the program that shares this one's translator folder (the
// folder is a setting of the common database) and writes its own message
// into the translator's input file whenever this copy is about to take the
// database's write lock (each "BEGIN IMMEDIATE" of the main connection):
// the other copy can write then, and not while this copy holds the lock.
// A translator that reads this copy's message shows that the file was
// written under the lock. Link the test with SQLite::SQLite3.
//
// The stand-in translator script written by seeingEsp() copies the file it
// is given (its third argument, relative to the translator folder) to
// SEEN.FLT, so that the test reads what the translator read.
class OtherCopyWritesFlatFile
{
public:
    OtherCopyWritesFlatFile(QString path, QByteArray bytes) : m_path(std::move(path)), m_bytes(std::move(bytes))
    {
        m_handle = *static_cast<sqlite3* const*>(Database::main().driver()->handle().data());
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, &OtherCopyWritesFlatFile::trace, this);
    }
    ~OtherCopyWritesFlatFile() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }
    OtherCopyWritesFlatFile(const OtherCopyWritesFlatFile&) = delete;
    OtherCopyWritesFlatFile& operator=(const OtherCopyWritesFlatFile&) = delete;

    // How often the other copy wrote.
    int writes() const { return m_writes; }

    // A stand-in esp that keeps the file it was given as SEEN.FLT, then
    // answers "0" and the log line given (printf text).
    static QByteArray seeingEsp(const QByteArray& log)
    {
        return "#!/bin/sh\ncp \"$3\" SEEN.FLT\nbase=$(basename \"$1\" | sed 's/\\.[^.]*$//')\n"
               "printf '0\\r\\n' > \"$base.STA\"\nprintf '"
            + log + "\\r\\n' > \"$base.LOG\"\n";
    }

private:
    static int trace(unsigned, void* context, void*, void* sql)
    {
        auto* self = static_cast<OtherCopyWritesFlatFile*>(context);
        if (!QByteArray(static_cast<const char*>(sql)).startsWith("BEGIN IMMEDIATE"))
            return 0;
        QFile f(self->m_path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(self->m_bytes) == self->m_bytes.size())
            ++self->m_writes;
        return 0;
    }

    QString m_path;
    QByteArray m_bytes;
    sqlite3* m_handle = nullptr;
    int m_writes = 0;
};
