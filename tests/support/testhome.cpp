/*
 * Gives a test its own program folder and database, then small SQL helpers that run on the main
 * connection. The folder override lasts as long as the object, so two of these must not overlap in
 * one process.
 */
#include "testhome.h"

#include "common/data/sessioncarryover.h"
#include "common/data/settings.h"
#include "platform/database.h"
#include "platform/programfolder.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

TestHome::TestHome(bool openDatabase)
{
    // Must come first: the working database is a file in the program folder, so its path depends
    // on this override.
    ProgramFolder::setOverride(m_dir.path());
    Database::createFromSchema(Database::workingFile(), Database::defaultPassword());
    if (openDatabase)
        Database::openMain();
}

TestHome::~TestHome()
{
    // Runs before m_dir is destroyed, so the database file is closed when the temporary folder is
    // deleted.
    Database::closeMain();
    ProgramFolder::setOverride(QString());
}

QString TestHome::file(const QString& relative) const
{
    return ProgramFolder::file(relative);
}

QSqlDatabase TestHome::db() const
{
    return Database::main();
}

void TestHome::addSettingsRow(const QString& code)
{
    exec(QStringLiteral("INSERT INTO tblSetting (code,name,address,phone,fax,offcode,software,nomanif,noagenda,noppkb,"
                        "nojksp,nobaybkr,portedinum,korvudir,id) VALUES (?,'PT CONTOH','JL CONTOH 1','021555','-',"
                        "'040300','ABC123','000000','000001','000001','700000','0000000001','PORTEDI','TRENVIK/','JAKARTA')"),
         {code});
}

void TestHome::exec(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q(db());
    q.prepare(sql);
    for (const QVariant& b : binds)
        q.addBindValue(b);
    // qFail marks the test failed but does not by itself end the test function; later statements
    // there still run.
    if (!q.exec())
        QTest::qFail(qPrintable(QStringLiteral("SQL failed: ") + q.lastError().text() + QStringLiteral(" in ") + sql),
                     __FILE__, __LINE__);
}

QVariant TestHome::scalar(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q(db());
    q.prepare(sql);
    for (const QVariant& b : binds)
        q.addBindValue(b);
    if (!q.exec()) {
        QTest::qFail(qPrintable(QStringLiteral("SQL failed: ") + q.lastError().text()), __FILE__, __LINE__);
        return QVariant();
    }
    // Null can mean no row, a NULL column or, above, a failed statement; only the last fails the
    // test.
    return q.next() ? q.value(0) : QVariant();
}

void LogInAs(const QString& agent)
{
    WriteSetting(17, agent);
    SessionCarryOver::instance().var_mKdagen = agent;
}
