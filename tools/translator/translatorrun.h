#pragma once
#include "queuedmessage.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class Authorities;
class MessageStore;

// One run of the translator, as the system starts it: a script (kind 1, the
// script runner `esp`, arguments after "-p") or a command file (kind 2,
// `Trenvik`) and the arguments of the run, in the translator folder as
// current folder. The run leaves a status file and a log file named after
// the script (STDQ.STA, STDQ.LOG, ...) in that folder.
class TranslatorRun
{
public:
    // `program` is the name the translator was started under.
    TranslatorRun(const QString& folder, const QString& program, const QStringList& arguments);
    // Runs and returns the process's exit code (0 when the status is 0).
    int exec();

private:
    enum class Action { Queue, Cancel, Connect, Extract, Unknown };
    struct Outcome
    {
        QString status = QStringLiteral("0");
        QString reason;
        QStringList log;
    };

    QString m_folder;
    QStringList m_args;
    int m_kind = 2;
    QStringList m_rest; // the arguments after the script (and "-p")
    QDateTime m_now;

    Action actionOf(const QString& scriptPath, const QString& baseName) const;
    Outcome queue(MessageStore& store);
    Outcome cancel(MessageStore& store);
    Outcome connect(MessageStore& store, Authorities& authorities);
    Outcome extract(MessageStore& store);
    QString logLine(const QStringList& fields) const;
    QString eventLine(const QueuedMessage& m, const QString& word) const;
    static Outcome failure(int status, const QString& reason);
};
