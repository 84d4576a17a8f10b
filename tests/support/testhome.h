#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A fresh program folder for one test: a temporary folder made the program
// folder, with a new working database from the delivered schema, opened as
// cnMain. Everything goes when the object does.
class TestHome
{
public:
    explicit TestHome(bool openDatabase = true);
    ~TestHome();
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const;
    QSqlDatabase db() const;
    // Inserts the settings row the identity window would write, agent "AG01".
    void addSettingsRow(const QString& code = QStringLiteral("AG1"));
    // Runs one statement with bound values; fails the test on error.
    void exec(const QString& sql, const QVariantList& binds = {});
    // The first column of the first row of a query (Null when none).
    QVariant scalar(const QString& sql, const QVariantList& binds = {});

private:
    QTemporaryDir m_dir;
};

// As a login in this program leaves it: the agent written as setting 17 and
// kept as this program's logged-in agent.
void LogInAs(const QString& agent);
