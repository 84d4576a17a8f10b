#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/database.h"

#include <memory>

// The one way to keep a statement prepared. Preparing costs about as much as
// running a short statement, and for an INSERT of a wide table as much as
// storing the few rows of a short file, so every statement a task runs again
// (a setting, the next pos number, a savepoint, the insert of each row of a
// load) is prepared once for its connection and found again by its text.
//
// A KeptStatement takes the connection's statement for as long as it lives
// and runs it as often as its user needs: once for a lookup, once a row for
// a load. When it goes the statement is finished, so no read stays open
// between uses, and stays prepared for the next user. A use reached again
// from within its own use gets a statement of its own. A connection closed
// and opened again (a new driver) gets its statements prepared again.
//
// Values go by place ("?"), one for each "?" of the statement.
class KeptStatement
{
public:
    explicit KeptStatement(const QString& sql, const QSqlDatabase& db = Database::main());
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;

    // Binds the values (by place) and runs
    // the statement; the query stands before its first row, the result of
    // the run before is finished. Throws KavError as Database::exec does.
    QSqlQuery& run(const QVariantList& values = {});

    // An INSERT into the table of one value for each column, in their order.
    static QString insertInto(const QString& table, const QStringList& columns);

    // Runs a statement without result rows (BEGIN, a savepoint), kept as
    // above: the transaction's own steps, so no fault point of a statement.
    // False, with the error, when it fails.
    static bool control(const QString& sql, QSqlError* error = nullptr, const QSqlDatabase& db = Database::main());

    // Forgets every kept statement: cnMain closes or opens again.
    static void forgetAll();

    struct Kept;

private:
    std::shared_ptr<Kept> m_kept;
};
