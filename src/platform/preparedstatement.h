#pragma once
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "platform/database.h"

#include <memory>
#include <optional>

class MainStatement;

// One statement prepared once and run again and again with other values (a
// statement of each line of a long run): preparing costs about as much as
// running a short statement. Failures are reported as Database::exec reports
// them. Reads forward only; the result of a run is finished by the next run.
class PreparedStatement
{
public:
    explicit PreparedStatement(const QString& sql, QSqlDatabase db = Database::main());
    // One of cnMain's kept statements (MainStatement), held while this one
    // lives: a task that runs again does not prepare it again.
    struct Kept
    {
    };
    PreparedStatement(const QString& sql, Kept);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;
    // Binds the values and runs it; the query stands on its first row's
    // place. Throws KavError.
    QSqlQuery& run(const QVariantList& binds = {});

private:
    QSqlQuery m_query;
    std::unique_ptr<MainStatement> m_held;
    QSqlQuery* m_active = &m_query;
    QString m_sql;
};

// A statement of the working connection (cnMain) kept prepared from its
// first use until the connection closes, found again by its text: for the
// statements a task runs once each time it runs (the next pos number, a
// setting, a header's totals, a savepoint), which were otherwise prepared
// again every time. Each use binds the values and runs the statement (the
// query stands on its first row's place); it is finished when the
// MainStatement goes, so no read stays open between uses. A text still in
// use (a caller reached again from within its own use) gets a statement of
// its own for the inner use. Throws KavError as Database::exec does.
class MainStatement
{
public:
    explicit MainStatement(const QString& sql, const QVariantList& binds = {});
    // Takes the statement without running it (PreparedStatement's Kept).
    struct Held
    {
    };
    MainStatement(const QString& sql, Held);
    ~MainStatement();
    MainStatement(const MainStatement&) = delete;
    MainStatement& operator=(const MainStatement&) = delete;
    QSqlQuery& query() { return *m_query; }
    QSqlQuery* operator->() { return m_query; }
    // Forgets every kept statement: cnMain closes or opens again.
    static void forgetAll();
    // Runs a statement without result rows on cnMain (BEGIN, a savepoint),
    // kept as above; the transaction's own steps, so no fault point of a
    // statement. False, with the error, when it fails.
    static bool control(const QString& sql, QSqlError* error = nullptr);

    struct Kept;

private:
    MainStatement() = default;
    QSqlQuery& take(const QString& sql);
    std::shared_ptr<Kept> m_kept;
    std::optional<QSqlQuery> m_own;
    QSqlQuery* m_query = nullptr;
};
