/*
 * Turns a trick into the name of its environment variable and reads that variable afresh on every
 * call, with no answer cached.
 */
#include "platform/speedtricks.h"

#include <QByteArray>
#include <QtGlobal>

const char* SpeedTricks::switchOf(SpeedTrick trick)
{
    switch (trick) {
    case SpeedTrick::WorkInParts:
        return "KAV_NO_WORK_IN_PARTS";
    case SpeedTrick::JournalInMemory:
        return "KAV_NO_JOURNAL_IN_MEMORY";
    }
    return "";
}

bool SpeedTricks::isOn(SpeedTrick trick)
{
    const QByteArray off = qgetenv(switchOf(trick));
    return off.isEmpty() || off == "0";
}
