#pragma once
#include "testhome.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// Another copy of the program in a process of its own (OTHER_COPY, the
// helper tests/support/othercopy.cpp, defined by the test's target): a
// program folder of its own whose zov.mdb is a link to the test's working
// database, so the two copies share the database file and nothing else
// (settings file, lock file, translator folder). run() makes one library
// call there and waits; hold() begins a write transaction there and keeps it
// until release().
#ifdef OTHER_COPY
class OtherCopyProcess
{
public:
    explicit OtherCopyProcess(const TestHome& home)
    {
        QFile::link(home.file(QStringLiteral("zov.mdb")), m_folder.filePath(QStringLiteral("zov.mdb")));
        const QString ini = home.file(QStringLiteral("zov.ini"));
        if (QFile::exists(ini))
            QFile::copy(ini, m_folder.filePath(QStringLiteral("zov.ini")));
    }
    ~OtherCopyProcess() { release(false); }
    OtherCopyProcess(const OtherCopyProcess&) = delete;
    OtherCopyProcess& operator=(const OtherCopyProcess&) = delete;

    QString folder() const { return m_folder.path(); }

    // Exit code of the action (0 done, 1 refused: see error()).
    int run(const QStringList& action)
    {
        QProcess p;
        p.start(QStringLiteral(OTHER_COPY), QStringList{m_folder.path()} + action);
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        m_error = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QString error() const { return m_error; }

    // The header column written in a transaction the other copy keeps open.
    // With ms, the other copy commits by itself that many milliseconds
    // after "held".
    bool hold(const QString& dir, const QString& car, const QString& assignment, int ms = 0)
    {
        return startHold({QStringLiteral("hold"), dir, car, assignment}, ms);
    }
    // Another copy's print under way: its scratch table emptied and one row
    // ("column=value") written, held as by hold().
    bool holdScratch(const QString& table, const QString& assignment, int ms = 0)
    {
        return startHold({QStringLiteral("hold-scratch"), table, assignment}, ms);
    }
    // A write transaction on a JKSP header ("column=value"), held as by hold().
    bool holdJksp(const QString& car, const QString& assignment, int ms = 0)
    {
        return startHold({QStringLiteral("hold-jksp"), car, assignment}, ms);
    }
    // The same on the PPKB header of that number.
    bool holdPpkb(const QString& noaju, const QString& assignment, int ms = 0)
    {
        return startHold({QStringLiteral("ppkb-hold"), noaju, assignment}, ms);
    }
    // Ends the held transaction, committed or rolled back; true when the
    // other copy ended cleanly.
    bool release(bool commit)
    {
        if (m_hold.state() == QProcess::NotRunning && m_hold.exitStatus() != QProcess::NormalExit)
            return false;
        if (m_hold.state() != QProcess::NotRunning) {
            m_hold.write(commit ? "commit\n" : "rollback\n");
            m_hold.closeWriteChannel();
        }
        m_hold.waitForFinished(30000);
        return m_hold.exitStatus() == QProcess::NormalExit && m_hold.exitCode() == 0;
    }

    // The other copy killed while it holds its write (no rollback of its own).
    void kill()
    {
        m_hold.kill();
        m_hold.waitForFinished(30000);
    }

private:
    bool startHold(const QStringList& action, int ms)
    {
        QStringList args = QStringList{m_folder.path()} + action;
        if (ms > 0)
            args << QString::number(ms);
        m_hold.start(QStringLiteral(OTHER_COPY), args);
        while (m_hold.state() != QProcess::NotRunning && !m_hold.canReadLine())
            m_hold.waitForReadyRead(200);
        return m_hold.readLine().trimmed() == "held";
    }

    QTemporaryDir m_folder;
    QProcess m_hold;
    QString m_error;
};
#endif
