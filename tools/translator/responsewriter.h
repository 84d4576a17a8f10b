#pragma once
#include "queuedmessage.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The records of the authorities' answers, as the response files carry them:
// RESRKSP for arrival documents, RESMANIF for manifests. Each answer opens
// with its own envelope.
class ResponseWriter
{
public:
    // A BC 1.0 for one arrival row: its response document number is the
    // document's office, registration and date followed by the arrival number.
    static QStringList bc10(const QueuedMessage& m, const QString& arrival, const QString& number, const QDateTime& now);
    // The rejection of an arrival document, with its note (70 + 50 characters).
    static QStringList arrivalRejection(const QueuedMessage& m, const QString& note, const QDateTime& now);
    // A manifest answer with its response code; `bc11` is given with the
    // codes that carry a BC 1.1 number.
    static QStringList manifest(const QueuedMessage& m, const QString& code, const QString& bc11, const QString& text,
                                const QDateTime& now);

    static QString pad(const QString& text, int width);
};
