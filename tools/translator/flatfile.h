#pragma once
#include "queuedmessage.h"

#include <QByteArray>
#include <QString>

// The flat files the translator accepts: one document of one message
// (DOKRKSP, DOKMANIF, BERMAN, BAPLIE2B), opened by its envelope record, every
// line a known record of its layout's length and ended by CR LF. A file that
// breaks this is refused with an error number, as the translator could not
// turn it into a message.
class FlatFile
{
public:
    struct Result
    {
        int status = 0;        // 0, or the error number (StatusCode)
        QString reason;        // what is wrong, for the status file and stderr
        QueuedMessage message; // document, office, ... when accepted
    };

    static bool isKnownMessage(const QString& message);
    static Result check(const QByteArray& bytes, const QString& message);
};
