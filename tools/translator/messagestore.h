#pragma once
#include "queuedmessage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The translator's own queue, in its folder: queue/ holds the messages
// waiting for a communication run (their flat file and a record of them),
// sent/ the messages sent, answers/ the authorities' answers waiting to be
// extracted and answers/taken/ those extracted. Only the translator touches
// these folders.
class MessageStore
{
public:
    struct Answer
    {
        QString snrf;
        QString target;   // RESRKSP or RESMANIF
        QString partner;  // the trading partner the message went to
        QString document;
        QStringList records;
    };

    explicit MessageStore(const QString& translatorFolder);

    bool prepare(QString* error);
    // A reference no message had before; counted on from the last one.
    QString newSnrf(const QDateTime& now);

    bool addQueued(const QueuedMessage& m, const QByteArray& flatFile, QString* error);
    std::optional<QueuedMessage> queued(const QString& snrf) const;
    bool isSent(const QString& snrf) const;
    bool removeQueued(const QString& snrf, QString* error);
    // The waiting messages, oldest first.
    QList<QueuedMessage> allQueued() const;
    bool moveToSent(const QueuedMessage& m, QString* error);

    bool addAnswer(const Answer& a, QString* error);
    // The waiting answers for one response file, oldest first.
    QList<Answer> answers(const QString& target) const;
    bool markTaken(const Answer& a, QString* error);

private:
    QString m_folder;
    QString path(const QString& sub, const QString& name) const;
};
