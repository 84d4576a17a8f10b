/*
 * Carries out one run from the arguments to the result files. The constructor sorts the arguments
 * and fixes the time, which every log line and answer of the run then shares. exec chooses the
 * action, takes the folder lock, prepares the store and calls one of four run methods, whose
 * Outcome it writes out as log and status file. The runs meet in the MessageStore: queue adds a
 * message, cancel removes one, connect answers the waiting ones and moves them to sent, and
 * extract writes the stored answers to a response file and marks them taken.
 */
#include "translatorrun.h"

#include "ansifile.h"
#include "authorities.h"
#include "flatfile.h"
#include "messagestore.h"
#include "responsewriter.h"
#include "runclock.h"
#include "statuscode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTextStream>

namespace {
// The response names extract accepts. They must match the targets connect gives its answers, or
// stored answers could not be fetched.
const QStringList kTargets{QStringLiteral("RESRKSP"), QStringLiteral("RESMANIF")};

QString clean(QString text, QChar separator)
{
    // A field must not carry the separator of its log line.
    return text.replace(separator, QLatin1Char(',')).trimmed();
}

QString dateText(const QDateTime& t)
{
    return t.toString(QStringLiteral("dd/MM/yyyy"));
}

// Backslashes are turned first because QFileInfo does not split at them on every platform.
// "scripts\stdq.cmd" gives STDQ; just the last suffix is dropped, so "a.b.cmd" gives A.B.
QString upperBase(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(p).completeBaseName().toUpper();
}
}

TranslatorRun::TranslatorRun(const QString& folder, const QString& program, const QStringList& arguments)
    : m_folder(folder)
    , m_args(arguments)
    , m_now(RunClock::now())
{
    // Argument 0 is the script, so "-p" can stand only at index 1. Either "-p" or the program name
    // esp makes the run kind 1, and m_rest starts after whichever of the two leading arguments are
    // present: script, -p, F, D, M leaves F, D, M.
    const bool dashP = m_args.size() > 1 && m_args.at(1).compare(QLatin1String("-p"), Qt::CaseInsensitive) == 0;
    m_kind = dashP || QFileInfo(program).completeBaseName().compare(QLatin1String("esp"), Qt::CaseInsensitive) == 0 ? 1 : 2;
    m_rest = m_args.mid(dashP ? 2 : 1);
}

// The outcome has no log lines, so a failed run writes a log without entries next to its status
// and reason.
TranslatorRun::Outcome TranslatorRun::failure(int status, const QString& reason)
{
    Outcome o;
    o.status = QString::number(status);
    o.reason = reason;
    return o;
}

TranslatorRun::Action TranslatorRun::actionOf(const QString& scriptPath, const QString& baseName) const
{
    // The script says what it does ("RUN QUEUE"); the name decides for a
    // script without such a line.
    QFile f(scriptPath);
    if (f.open(QIODevice::ReadOnly)) {
        const QStringList lines = AnsiFile::decode(f.readAll()).split(QLatin1Char('\n'));
        for (const QString& l : lines) {
            // simplified() trims the line and collapses inner blanks, a trailing carriage return
            // included, so "  run   queue" is found as well. A line holding just RUN has one word
            // and is passed over.
            const QStringList words = l.simplified().split(QLatin1Char(' '));
            if (words.size() >= 2 && words.at(0).compare(QLatin1String("RUN"), Qt::CaseInsensitive) == 0) {
                const QString w = words.at(1).toUpper();
                if (w == QLatin1String("QUEUE"))
                    return Action::Queue;
                if (w == QLatin1String("UNQUEUE"))
                    return Action::Cancel;
                if (w == QLatin1String("CONNECT"))
                    return Action::Connect;
                if (w == QLatin1String("EXTRACT"))
                    return Action::Extract;
                // The first RUN line settles the matter. A word not known here does not fall back
                // to the script's name, and later lines are not looked at.
                return Action::Unknown;
            }
        }
    }
    // Reached when the script has no RUN line or cannot be opened. The comparison can be exact
    // because exec passes the name in upper case.
    if (baseName == QLatin1String("STDQ"))
        return Action::Queue;
    if (baseName == QLatin1String("STDUNQ"))
        return Action::Cancel;
    if (baseName == QLatin1String("CONNECT") || baseName == QLatin1String("STDCOM"))
        return Action::Connect;
    if (baseName == QLatin1String("STDXTRAC"))
        return Action::Extract;
    return Action::Unknown;
}

int TranslatorRun::exec()
{
    // The result paths are fixed before anything can fail, so a missing script or a busy folder
    // still gets its status file. They are in upper case however the script was typed: stdq.cmd
    // leads to STDQ.STA.
    const QString base = upperBase(m_args.value(0));
    const QString statusPath = QDir(m_folder).filePath(base + QLatin1String(".STA"));
    const QString logPath = QDir(m_folder).filePath(base + QLatin1String(".LOG"));
    const QString scriptPath = AnsiFile::resolveNoCase(m_folder, m_args.value(0));

    Outcome outcome;
    bool writeResults = true;
    // The lock lives until exec returns, so the log and status file are still written under it
    // once it is taken. A lock file older than 60 seconds counts as left over from a dead run.
    QLockFile lock(QDir(m_folder).filePath(QStringLiteral("trenvik.lck")));
    lock.setStaleLockTime(60000);
    if (!QFileInfo(scriptPath).isFile()) {
        outcome = failure(StatusCode::ScriptMissing, QStringLiteral("script or command file not found: %1").arg(m_args.value(0)));
    } else if (!lock.tryLock(30000)) {
        outcome = failure(StatusCode::TranslatorFolder, QStringLiteral("the translator folder is in use by another run"));
    } else {
        const Action action = actionOf(scriptPath, base);
        Authorities authorities(m_folder);
        MessageStore store(m_folder);
        QString message;
        QString run;
        // The message name is picked out here just to look up a forced failure; the run methods
        // parse and check the arguments themselves. value() returns an empty string for an index
        // out of range, negative ones included, so a short command line gets through to their
        // error messages.
        switch (action) {
        case Action::Queue:
            run = QStringLiteral("queue");
            message = m_rest.value(m_rest.size() - 1).trimmed();
            break;
        case Action::Cancel:
            run = QStringLiteral("cancel");
            // With a reference the name is last but one; with an empty reference it is last, as in
            // cancel().
            message = FlatFile::isKnownMessage(m_rest.value(m_rest.size() - 1)) ? m_rest.value(m_rest.size() - 1)
                                                                                 : m_rest.value(m_rest.size() - 2);
            break;
        case Action::Connect:
            run = QStringLiteral("connect");
            break;
        case Action::Extract:
            run = QStringLiteral("extract");
            // Kind 1 puts the response name last, kind 2 puts it second with the partner after it.
            message = m_kind == 1 ? m_rest.value(m_rest.size() - 1) : m_rest.value(1);
            break;
        case Action::Unknown:
            break;
        }
        const std::optional<QString> forced = run.isEmpty() ? std::nullopt : authorities.takeFailure(run, message.toUpper());
        QString error;
        // The forced value "none" plays a translator that leaves no result files: the caller gets
        // the text on stderr and exit code 1.
        if (forced && forced->compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
            writeResults = false;
            outcome = failure(StatusCode::TranslatorFolder, QStringLiteral("forced: no status file"));
        } else if (forced) {
            // Any other forced value becomes the status as it stands. The run itself is skipped,
            // so the queue and the answers stay as they were.
            outcome.status = *forced;
            outcome.reason = QStringLiteral("forced by authorities.ini");
        } else if (action == Action::Unknown) {
            // Checked before the store is prepared, so a script without a known run does not touch
            // the queue folders.
            outcome = failure(StatusCode::CommandLine, QStringLiteral("the script %1 names no run the translator knows").arg(m_args.value(0)));
        } else if (!store.prepare(&error)) {
            outcome = failure(StatusCode::TranslatorFolder, error);
        } else if (action == Action::Queue) {
            outcome = queue(store);
        } else if (action == Action::Cancel) {
            outcome = cancel(store);
        } else if (action == Action::Connect) {
            outcome = connect(store, authorities);
        } else {
            outcome = extract(store);
        }
    }

    if (outcome.status != QLatin1String("0"))
        QTextStream(stderr) << "Trenvik: " << outcome.status << ' ' << outcome.reason << '\n';
    if (!writeResults)
        return 1;
    // The log first: a reader who finds the status file finds the log whole.
    QString error;
    // If the log cannot be written, the outcome is replaced, so the status file does not report
    // success for a run whose log is missing.
    if (!AnsiFile::writeAtomic(logPath, AnsiFile::lines(outcome.log), &error)) {
        QTextStream(stderr) << "Trenvik: " << error << '\n';
        outcome = failure(StatusCode::TranslatorFolder, error);
    }
    // The code is the first line; a reason, if there is one, is the second.
    QStringList status{outcome.status};
    if (!outcome.reason.isEmpty())
        status << outcome.reason;
    // Without a status file, the exit code and stderr are what is left to report the failure.
    if (!AnsiFile::writeAtomic(statusPath, AnsiFile::lines(status), &error)) {
        QTextStream(stderr) << "Trenvik: " << error << '\n';
        return 1;
    }
    return outcome.status == QLatin1String("0") ? 0 : 1;
}

TranslatorRun::Outcome TranslatorRun::queue(MessageStore& store)
{
    // Kind 1: flat file, description, message name. Kind 2: flat file,
    // trading partner, description, message name.
    if (m_rest.size() < 2)
        return failure(StatusCode::CommandLine, QStringLiteral("the queue run needs a flat file and a message name"));
    const QString message = m_rest.last().trimmed().toUpper();
    if (!FlatFile::isKnownMessage(message))
        return failure(StatusCode::UnknownMessage, QStringLiteral("unknown message name \"%1\"").arg(m_rest.last()));
    QString partner;
    // Takes the arguments between the flat file and the message name. For kind 2, the arguments F,
    // P, NEW, CAR, DOKMANIF give P, NEW, CAR; P is then taken off as partner and the description
    // becomes "NEW CAR". With two arguments the list is empty.
    QStringList description = m_rest.mid(1, m_rest.size() - 2);
    if (m_kind == 2 && !description.isEmpty())
        partner = description.takeFirst();

    const QString flatPath = AnsiFile::resolveNoCase(m_folder, m_rest.first());
    QFile f(flatPath);
    if (!QFileInfo(flatPath).isFile() || !f.open(QIODevice::ReadOnly))
        return failure(StatusCode::FlatFileMissing, QStringLiteral("flat file not found: %1").arg(m_rest.first()));
    const QByteArray bytes = f.readAll();
    // The check also yields the message's fields, which are completed below with what the command
    // line and the clock tell.
    const FlatFile::Result checked = FlatFile::check(bytes, message);
    if (checked.status != 0)
        return failure(checked.status, QStringLiteral("%1: %2").arg(m_rest.first(), checked.reason));

    QueuedMessage m = checked.message;
    // The reference is drawn after the check, so a rejected flat file uses none up.
    m.snrf = store.newSnrf(m_now);
    m.partner = partner.trimmed();
    m.description = description.join(QLatin1Char(' '));
    m.kind = m_kind;
    m.queued = m_now;
    QString error;
    if (!store.addQueued(m, bytes, &error))
        return failure(StatusCode::TranslatorFolder, error);

    Outcome o;
    const QString word = QStringLiteral("QUEUED");
    // Each form of the line has its own field order and separator. The kind 2 line goes through
    // logLine, so a semicolon in the partner's name cannot add a field.
    if (m_kind == 2) {
        o.log << logLine({message, m.snrf, m.partner, word, dateText(m_now),
                          QStringLiteral("at ") + m_now.toString(QStringLiteral("HH:mm:ss"))});
    } else if (message == QLatin1String("BERMAN") || message == QLatin1String("BAPLIE2B")) {
        // Date, time, reference, message and the word as the rest of the line.
        o.log << QStringList{dateText(m_now), m_now.toString(QStringLiteral("HH:mm")), m.snrf, message, word}.join(QLatin1Char(' '));
    } else {
        // Date, time, reference, message, direction and the word: six fields.
        o.log << QStringList{dateText(m_now), m_now.toString(QStringLiteral("HH:mm")), m.snrf, message,
                             QStringLiteral("OUT"), word}.join(QLatin1Char(' '));
    }
    return o;
}

TranslatorRun::Outcome TranslatorRun::cancel(MessageStore& store)
{
    // Partner (or sender), message name and reference; an empty reference
    // leaves the message name last.
    if (m_rest.isEmpty())
        return failure(StatusCode::CommandLine, QStringLiteral("the cancel run needs a message name and a reference"));
    QString message;
    QString snrf;
    QStringList partner;
    // A known message name in last place means the reference was empty. The arguments P, DOKRKSP,
    // 123 go the other way: reference 123, message DOKRKSP, partner P.
    if (FlatFile::isKnownMessage(m_rest.last())) {
        message = m_rest.last();
        partner = m_rest.mid(0, m_rest.size() - 1);
    } else {
        snrf = m_rest.last().trimmed();
        message = m_rest.value(m_rest.size() - 2);
        // With a single argument the length would be -1, which mid() takes as "to the end", and
        // the reference would show up as partner as well. The message name is then empty and is
        // refused below.
        partner = m_rest.mid(0, qMax(0, int(m_rest.size()) - 2));
    }
    message = message.trimmed().toUpper();
    if (!FlatFile::isKnownMessage(message))
        return failure(StatusCode::UnknownMessage, QStringLiteral("unknown message name \"%1\"").arg(message));

    const std::optional<QueuedMessage> m = store.queued(snrf);
    if (!m) {
        // Asked once the queue has no such message, to tell one that left too early to be
        // cancelled from a reference that is unknown.
        if (store.isSent(snrf))
            return failure(StatusCode::AlreadySent, QStringLiteral("message %1 has been sent already").arg(snrf));
        return failure(StatusCode::UnknownReference, QStringLiteral("no queued message with the reference \"%1\"").arg(snrf));
    }
    // Compared before anything is removed, so a reference given with the wrong message name leaves
    // the queued message in place.
    if (m->message.compare(message, Qt::CaseInsensitive) != 0)
        return failure(StatusCode::OtherMessage,
                       QStringLiteral("message %1 is a %2 message, not %3").arg(snrf, m->message, message));
    QString error;
    if (!store.removeQueued(snrf, &error))
        return failure(StatusCode::TranslatorFolder, error);

    Outcome o;
    if (m_kind == 2) {
        o.log << logLine({message, snrf, partner.join(QLatin1Char(' ')), QStringLiteral("UNQUEUED"), dateText(m_now),
                          QStringLiteral("at ") + m_now.toString(QStringLiteral("HH:mm:ss"))});
    } else {
        // The reference stands between the first and the second blank.
        o.log << QStringList{dateText(m_now), snrf, message, m_now.toString(QStringLiteral("HH:mm")), QStringLiteral("UNQUEUED")}
                     .join(QLatin1Char(' '));
    }
    return o;
}

TranslatorRun::Outcome TranslatorRun::connect(MessageStore& store, Authorities& authorities)
{
    Outcome o;
    // allQueued() returns a list of its own, so moving messages to sent inside the loop does not
    // disturb the iteration.
    for (const QueuedMessage& m : store.allQueued()) {
        const Authorities::Answer answer = authorities.answerFor(m.family, m.message, m.document);
        // Every message logs these two words. With the verdict None nothing is added and no answer
        // is stored, yet the message still moves to sent.
        QStringList words{QStringLiteral("SENT"), QStringLiteral("DELIVERED")};
        MessageStore::Answer response;
        response.snrf = m.snrf;
        response.partner = m.partner;
        response.document = m.document;
        const bool accepted = answer.verdict == Authorities::Verdict::Accept;
        // The default text gives a rejection without a note something to say; accepted messages do
        // not use it.
        const QString note = answer.note.isEmpty() ? QStringLiteral("DOKUMEN DITOLAK") : answer.note;

        if (answer.verdict != Authorities::Verdict::None) {
            if (m.family == QLatin1String("RKSP") || m.family == QLatin1String("JKSP")) {
                response.target = QStringLiteral("RESRKSP");
                if (accepted) {
                    // One BC 1.0 for every arrival row of the document.
                    const QStringList arrivals = m.arrivals.isEmpty() ? QStringList{QString()} : m.arrivals;
                    // Each arrival takes a number and five records of its own, so three arrivals
                    // use three numbers and give 15 records. A document without arrivals goes
                    // round once with an empty arrival, and its response number is then the
                    // document alone.
                    for (const QString& arrival : arrivals)
                        response.records << ResponseWriter::bc10(m, arrival, authorities.takeNumber(QStringLiteral("bc10")), m_now);
                } else {
                    response.records = ResponseWriter::arrivalRejection(m, note, m_now);
                }
            } else if (m.family == QLatin1String("MANIFEST")) {
                response.target = QStringLiteral("RESMANIF");
                const bool out = m.direction == QLatin1String("OUT");
                QString code;
                QString number;
                QString text;
                // Tested first because its codes do not depend on the direction.
                if (m.function == QLatin1String("PecahPos")) {
                    code = accepted ? QStringLiteral("23") : QStringLiteral("24");
                    text = accepted ? QStringLiteral("PECAH POS DISETUJUI") : note;
                } else if (!accepted) {
                    code = out ? QStringLiteral("48") : QStringLiteral("47");
                    text = note;
                } else if (m.function == QLatin1String("Perubahan")) {
                    code = out ? QStringLiteral("32") : QStringLiteral("22");
                    text = QStringLiteral("PERUBAHAN DITERIMA");
                } else {
                    // The one case that draws a BC 1.1 number. In the others the number stays
                    // empty and ResponseWriter::manifest leaves its record out: an accepted
                    // original coming in gets code 21 with a number, an accepted Perubahan going
                    // out gets 32 without.
                    code = out ? QStringLiteral("31") : QStringLiteral("21");
                    number = authorities.takeNumber(QStringLiteral("bc11"));
                    text = QStringLiteral("MANIFEST DITERIMA");
                }
                response.records = ResponseWriter::manifest(m, code, number, text, m_now);
            } else if (m.family == QLatin1String("PPKB")) {
                // The port's answer to a PPKB comes as a status word.
                words << (accepted ? QStringLiteral("COMPLETED") : QStringLiteral("TRANSLATED"));
            } else {
                // Bay plans end here, and like PPKB they are answered by the word in the log, with
                // no records to extract.
                words << (accepted ? QStringLiteral("COMPLETED") : QStringLiteral("ERRORS"));
            }
        }

        QString error;
        // The answer is stored before the message leaves the queue. If storing fails, the message
        // is still waiting and a later run can answer it.
        if (!response.records.isEmpty() && !store.addAnswer(response, &error))
            return failure(StatusCode::TranslatorFolder, error);
        if (!store.moveToSent(m, &error))
            return failure(StatusCode::TranslatorFolder, error);
        // One line for each word, so an accepted PPKB logs three: SENT, DELIVERED and COMPLETED.
        for (const QString& w : words)
            o.log << eventLine(m, w);
    }
    return o;
}

TranslatorRun::Outcome TranslatorRun::extract(MessageStore& store)
{
    // Kind 1: (network), response file, response name. Kind 2: response
    // file, response name, trading partner.
    QString file;
    QString target;
    QString partner;
    // Kind 1 counts from the end because the network argument may be absent: N, F, RESRKSP and F,
    // RESRKSP both give F and RESRKSP. Kind 2 counts from the front, as a partner name of several
    // words may follow.
    if (m_kind == 1 && m_rest.size() >= 2) {
        file = m_rest.at(m_rest.size() - 2);
        target = m_rest.last();
    } else if (m_kind == 2 && m_rest.size() >= 2) {
        file = m_rest.at(0);
        target = m_rest.at(1);
        partner = m_rest.mid(2).join(QLatin1Char(' ')).trimmed();
    } else {
        return failure(StatusCode::CommandLine, QStringLiteral("the extract run needs a response file and its name"));
    }
    target = target.trimmed().toUpper();
    if (!kTargets.contains(target))
        return failure(StatusCode::UnknownMessage, QStringLiteral("unknown response name \"%1\"").arg(target));

    QList<MessageStore::Answer> answers;
    for (const MessageStore::Answer& a : store.answers(target)) {
        // An empty partner on either side matches, so a kind 1 run, which names none, takes all
        // answers for the target. An answer stored without a partner goes to whoever asks first.
        if (partner.isEmpty() || a.partner.isEmpty() || a.partner.compare(partner, Qt::CaseInsensitive) == 0)
            answers.append(a);
    }
    Outcome o;
    // Having nothing to extract is a success: status 0, no log lines, and an existing response
    // file is left as it is.
    if (answers.isEmpty())
        return o; // no file: nothing arrived for this partner

    // Answers the system has not read yet stay in the file, before the new
    // ones; blank lines are dropped so the file never opens blank.
    // Response files lie in the translator folder, whatever the name says.
    const QString name = QFileInfo(QString(file).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    // The name is empty when the argument is empty or ends in a slash; "in\resp.txt" gives
    // resp.txt.
    if (name.isEmpty())
        return failure(StatusCode::CommandLine, QStringLiteral("the extract run needs a response file name"));
    QString path = AnsiFile::findNoCase(m_folder, name);
    // With no match in the folder, the file is created under the name as typed.
    if (path.isEmpty())
        path = QDir(m_folder).filePath(name);
    QStringList lines;
    QFile old(path);
    // A file that does not exist yet simply contributes no lines.
    if (old.open(QIODevice::ReadOnly)) {
        for (QString l : AnsiFile::decode(old.readAll()).split(QLatin1Char('\n'))) {
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
            // Trimming serves the test alone. The line is kept with its trailing blanks, since
            // they pad the fixed-width fields.
            if (!l.trimmed().isEmpty())
                lines << l;
        }
        // Closed before the same path is written again, because Windows does not let a file be
        // replaced while it is open in this way.
        old.close();
    }
    for (const MessageStore::Answer& a : answers)
        lines << a.records;
    QString error;
    // Written before any answer is marked taken. If it fails, the answers are still waiting for
    // the next extract run.
    if (!AnsiFile::writeAtomic(path, AnsiFile::lines(lines), &error))
        return failure(StatusCode::TranslatorFolder, error);
    for (const MessageStore::Answer& a : answers) {
        store.markTaken(a, &error);
        // One line for each answer, however many records it put in the file.
        if (m_kind == 2)
            o.log << logLine({target, a.snrf, a.partner, QStringLiteral("EXTRACTED"), dateText(m_now),
                              QStringLiteral("at ") + m_now.toString(QStringLiteral("HH:mm:ss"))});
        else
            o.log << QStringList{dateText(m_now), m_now.toString(QStringLiteral("HH:mm")), a.snrf, target, QStringLiteral("EXTRACTED")}
                         .join(QLatin1Char(' '));
    }
    return o;
}

// Each field is cleaned before joining, so the number of semicolons depends on the number of
// fields alone: "A;B" and "C" give "A,B;C".
QString TranslatorRun::logLine(const QStringList& fields) const
{
    QStringList cleaned;
    for (const QString& f : fields)
        cleaned << clean(f, QLatin1Char(';'));
    return cleaned.join(QLatin1Char(';'));
}

// The line's form follows the kind of this run, not the kind the message was queued with. The kind
// 1 line fills its six places in one arg() call, so a "%1" inside a partner's name is not expanded
// again, and clean() takes out backslashes that would look like a field border.
QString TranslatorRun::eventLine(const QueuedMessage& m, const QString& word) const
{
    if (m_kind == 2) {
        // The time ends in hundredths of a second, cut and not rounded: 457 ms gives ".45" and 50
        // ms gives ".05".
        const QString time = m_now.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('.')
            + QStringLiteral("%1").arg(m_now.time().msec() / 10, 2, 10, QLatin1Char('0'));
        // A message queued without a partner is logged under its envelope's recipient.
        const QString partner = m.partner.isEmpty() ? m.recipient : m.partner;
        return logLine({partner, m.snrf, m.message, dateText(m_now), time, word});
    }
    // The fields stand between the first and the second backslash.
    return QStringLiteral("TRENVIK\\OUT %1 %2 %3 %4 %5\\%6")
        .arg(m.snrf, m.message, dateText(m_now), m_now.toString(QStringLiteral("HH:mm:ss")), word,
             clean(m.partner.isEmpty() ? m.recipient : m.partner, QLatin1Char('\\')));
}
