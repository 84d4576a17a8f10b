/*
 * Keeps messages and answers as files in subfolders of the translator folder. A message is a pair
 * of files named by its snrf, the flat file (.FLT) and the record (.msg), and the record alone
 * decides whether it counts as queued or sent. It goes from queue to sent, while answers go from
 * answers to answers/taken. The object itself holds only the folder's path, so separate runs share
 * everything through the disk. prepare() has to come before anything is stored, as it makes the
 * folders.
 */
#include "messagestore.h"

#include "keyvaluefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
const QLatin1String kQueue("queue");
const QLatin1String kSent("sent");
const QLatin1String kAnswers("answers");
// Lies inside the answers folder, but answers() lists only the files directly in that folder, so
// taken ones do not come back.
const QLatin1String kTaken("answers/taken");
const QLatin1String kStateName("trenvik.state");

// The target is removed first because QFile::rename() does not replace an existing file.
bool moveFile(const QString& from, const QString& to, QString* error)
{
    QFile::remove(to);
    if (QFile::rename(from, to))
        return true;
    if (error)
        *error = QStringLiteral("cannot move %1 to %2").arg(from, to);
    return false;
}
}

MessageStore::MessageStore(const QString& translatorFolder)
    : m_folder(translatorFolder)
{
}

QString MessageStore::path(const QString& sub, const QString& name) const
{
    return QDir(m_folder).filePath(sub + QLatin1Char('/') + name);
}

bool MessageStore::prepare(QString* error)
{
    for (const QString& sub : {QString(kQueue), QString(kSent), QString(kAnswers), QString(kTaken)}) {
        if (!QDir(m_folder).mkpath(sub)) {
            if (error)
                *error = QStringLiteral("cannot make the folder %1").arg(QDir(m_folder).filePath(sub));
            return false;
        }
    }
    return true;
}

// Hands out an eight-digit reference and stores the number after it, so that the next run goes on
// from there.
QString MessageStore::newSnrf(const QDateTime& now)
{
    const QString statePath = QDir(m_folder).filePath(kStateName);
    QMap<QString, QString> state = KeyValueFile::read(statePath);
    bool ok = false;
    qint64 n = state.value(QStringLiteral("snrf.next")).toLongLong(&ok);
    if (!ok || n <= 0) {
        // A fresh translator folder starts from the minutes since 2020, so a
        // reinstalled translator does not hand out references that documents
        // in the database still carry.
        const QDateTime epoch(QDate(2020, 1, 1), QTime(0, 0));
        // At midnight on 2 January 2020 this gives 86400 / 60 = 1440, handed out as "00001440".
        // The lower bound of 1 covers a clock set before 2020.
        n = std::max<qint64>(1, epoch.secsTo(now) / 60);
    }
    QString snrf;
    do {
        // The remainder keeps the reference at eight digits: 100000005 becomes "00000005". Numbers
        // can thus come round again, so the loop passes over those still present in queue or sent.
        snrf = QStringLiteral("%1").arg(n % 100000000, 8, 10, QLatin1Char('0'));
        ++n;
    } while (QFileInfo::exists(path(kQueue, snrf + QLatin1String(".msg")))
             || QFileInfo::exists(path(kSent, snrf + QLatin1String(".msg"))));
    state.insert(QStringLiteral("snrf.next"), QString::number(n));
    KeyValueFile::write(statePath, state);
    return snrf;
}

bool MessageStore::addQueued(const QueuedMessage& m, const QByteArray& flatFile, QString* error)
{
    QFile f(path(kQueue, m.snrf + QLatin1String(".FLT")));
    // A write that stores fewer bytes than given counts as a failure too.
    if (!f.open(QIODevice::WriteOnly) || f.write(flatFile) != flatFile.size()) {
        if (error)
            *error = QStringLiteral("cannot keep the flat file in %1").arg(f.fileName());
        return false;
    }
    f.close();
    // The record last: a message counts as queued only once it is complete.
    return KeyValueFile::write(path(kQueue, m.snrf + QLatin1String(".msg")), m.toValues(), error);
}

std::optional<QueuedMessage> MessageStore::queued(const QString& snrf) const
{
    // The reference becomes part of a file name, and a separator in it would lead to another
    // folder.
    if (snrf.isEmpty() || snrf.contains(QLatin1Char('/')) || snrf.contains(QLatin1Char('\\')))
        return std::nullopt;
    const QString p = path(kQueue, snrf + QLatin1String(".msg"));
    if (!QFileInfo::exists(p))
        return std::nullopt;
    return QueuedMessage::fromValues(KeyValueFile::read(p));
}

bool MessageStore::isSent(const QString& snrf) const
{
    if (snrf.isEmpty() || snrf.contains(QLatin1Char('/')) || snrf.contains(QLatin1Char('\\')))
        return false;
    return QFileInfo::exists(path(kSent, snrf + QLatin1String(".msg")));
}

bool MessageStore::removeQueued(const QString& snrf, QString* error)
{
    // The reverse of addQueued(): the record goes first, and from then on the message is no longer
    // queued. A flat file that is already missing does not make the call fail.
    if (!QFile::remove(path(kQueue, snrf + QLatin1String(".msg")))) {
        if (error)
            *error = QStringLiteral("cannot take message %1 out of the queue").arg(snrf);
        return false;
    }
    QFile::remove(path(kQueue, snrf + QLatin1String(".FLT")));
    return true;
}

QList<QueuedMessage> MessageStore::allQueued() const
{
    QList<QueuedMessage> list;
    const QStringList files = QDir(QDir(m_folder).filePath(kQueue)).entryList({QStringLiteral("*.msg")}, QDir::Files);
    for (const QString& f : files)
        list.append(QueuedMessage::fromValues(KeyValueFile::read(path(kQueue, f))));
    // Oldest first; messages queued at the same time are ordered by reference, so the result is
    // the same on each call.
    std::sort(list.begin(), list.end(), [](const QueuedMessage& a, const QueuedMessage& b) {
        return a.queued != b.queued ? a.queued < b.queued : a.snrf < b.snrf;
    });
    return list;
}

bool MessageStore::moveToSent(const QueuedMessage& m, QString* error)
{
    // The record moves last. If the flat file cannot be moved, && stops there and the message
    // stays queued.
    return moveFile(path(kQueue, m.snrf + QLatin1String(".FLT")), path(kSent, m.snrf + QLatin1String(".FLT")), error)
        && moveFile(path(kQueue, m.snrf + QLatin1String(".msg")), path(kSent, m.snrf + QLatin1String(".msg")), error);
}

bool MessageStore::addAnswer(const Answer& a, QString* error)
{
    QMap<QString, QString> v{
        {QStringLiteral("snrf"), a.snrf},
        {QStringLiteral("target"), a.target},
        {QStringLiteral("partner"), a.partner},
        {QStringLiteral("document"), a.document},
    };
    // Padded to four digits because the map sorts its keys as text: "record0002" comes before
    // "record0010", whereas "record10" would come before "record2". Records keep their order up to
    // index 9999.
    for (int i = 0; i < a.records.size(); ++i)
        v.insert(QStringLiteral("record%1").arg(i, 4, 10, QLatin1Char('0')), a.records.at(i));
    return KeyValueFile::write(path(kAnswers, a.snrf + QLatin1String(".ans")), v, error);
}

QList<MessageStore::Answer> MessageStore::answers(const QString& target) const
{
    QList<Answer> list;
    const QStringList files = QDir(QDir(m_folder).filePath(kAnswers)).entryList({QStringLiteral("*.ans")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        const QMap<QString, QString> v = KeyValueFile::read(path(kAnswers, f));
        // The target is known only after reading the file, so every waiting answer is opened, also
        // those for others.
        if (v.value(QStringLiteral("target")).compare(target, Qt::CaseInsensitive) != 0)
            continue;
        Answer a;
        a.snrf = v.value(QStringLiteral("snrf"));
        a.target = v.value(QStringLiteral("target"));
        a.partner = v.value(QStringLiteral("partner"));
        a.document = v.value(QStringLiteral("document"));
        // Relies on the map's key order to bring the records back in sequence; no other key
        // written by addAnswer() begins with "record".
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            if (it.key().startsWith(QLatin1String("record")))
                a.records.append(it.value());
        }
        list.append(a);
    }
    return list;
}

// Once moved, the answer is no longer returned by answers(), but its file is kept.
bool MessageStore::markTaken(const Answer& a, QString* error)
{
    return moveFile(path(kAnswers, a.snrf + QLatin1String(".ans")), path(kTaken, a.snrf + QLatin1String(".ans")), error);
}
