#pragma once
#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>

#include <functional>
#include <sqlite3.h>

#include "platform/database.h"

// Another copy of the program writing between two reads of one action: a
// second connection to the working database runs `change` (its own
// transaction) as the main connection begins the first statement whose text
// holds `marker`. Link the test with SQLite::SQLite3.
class OtherCopyMeanwhile
{
public:
    OtherCopyMeanwhile(QByteArray marker, std::function<bool(QSqlDatabase&)> change)
        : m_marker(std::move(marker)), m_change(std::move(change))
    {
        m_other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        m_other.setDatabaseName(Database::main().databaseName());
        m_other.open();
        m_handle = *static_cast<sqlite3* const*>(Database::main().driver()->handle().data());
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, &OtherCopyMeanwhile::trace, this);
    }
    ~OtherCopyMeanwhile()
    {
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
        m_other.close();
        m_other = QSqlDatabase();
        QSqlDatabase::removeDatabase(kName);
    }
    OtherCopyMeanwhile(const OtherCopyMeanwhile&) = delete;
    OtherCopyMeanwhile& operator=(const OtherCopyMeanwhile&) = delete;

    // The change ran and was committed.
    bool done() const { return m_done && m_ok; }

private:
    static int trace(unsigned, void* context, void*, void* sql)
    {
        auto* self = static_cast<OtherCopyMeanwhile*>(context);
        if (self->m_done || !QByteArray(static_cast<const char*>(sql)).contains(self->m_marker))
            return 0;
        self->m_done = true;
        self->m_ok = self->m_other.transaction() && self->m_change(self->m_other) && self->m_other.commit();
        return 0;
    }

    static constexpr const char* kName = "otherCopyMeanwhile";
    QByteArray m_marker;
    std::function<bool(QSqlDatabase&)> m_change;
    QSqlDatabase m_other;
    sqlite3* m_handle = nullptr;
    bool m_done = false;
    bool m_ok = false;
};
