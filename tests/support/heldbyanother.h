#pragma once
#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>

#include "platform/database.h"
#include "platform/faultpoint.h"

// Another copy of the program writing to the working database: a second
// connection that holds the write lock (BEGIN IMMEDIATE) until release() or
// its end, so every write of this program meets "database is locked" after
// its busy time-out. take() at once, or takeAt(point) when the run passes a
// fault point for the first time (the middle of a file being applied).
class HeldByAnother
{
public:
    HeldByAnother() { s_current = this; }
    ~HeldByAnother()
    {
        release();
        if (s_current == this) {
            FaultPoint::install(nullptr);
            s_current = nullptr;
        }
    }
    HeldByAnother(const HeldByAnother&) = delete;
    HeldByAnother& operator=(const HeldByAnother&) = delete;

    bool take()
    {
        if (m_held)
            return true;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(Database::main().databaseName());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (!db.open())
            return false;
        QSqlQuery hold(db);
        m_held = hold.exec(QStringLiteral("BEGIN IMMEDIATE"));
        return m_held;
    }
    void takeAt(const char* point)
    {
        m_point = point;
        FaultPoint::install([](const char* name) {
            if (s_current && !s_current->m_point.isEmpty() && s_current->m_point == name) {
                s_current->m_point.clear();
                s_current->take();
            }
        });
    }
    bool held() const { return m_held; }
    void release()
    {
        FaultPoint::install(nullptr);
        m_point.clear();
        if (!QSqlDatabase::contains(name()))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(name(), false);
            if (m_held)
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        m_held = false;
        QSqlDatabase::removeDatabase(name());
    }

private:
    static QString name() { return QStringLiteral("held_by_another_copy"); }
    static inline HeldByAnother* s_current = nullptr;
    QByteArray m_point;
    bool m_held = false;
};
