#include "platform/speedtricks.h"

#include <QByteArray>
#include <QtGlobal>

const char* SpeedTricks::switchOf(SpeedTrick trick)
{
    switch (trick) {
    case SpeedTrick::FastPageCompression:
        return "KAV_NO_FAST_PAGE_COMPRESSION";
    case SpeedTrick::KeptMemory:
        return "KAV_NO_KEPT_MEMORY";
    case SpeedTrick::DirectSqliteRows:
        return "KAV_NO_DIRECT_SQLITE_ROWS";
    case SpeedTrick::WorkInParts:
        return "KAV_NO_WORK_IN_PARTS";
    case SpeedTrick::StartAhead:
        return "KAV_NO_START_AHEAD";
    case SpeedTrick::ReadsAtOnce:
        return "KAV_NO_READS_AT_ONCE";
    }
    return "";
}

bool SpeedTricks::isOn(SpeedTrick trick)
{
    const QByteArray off = qgetenv(switchOf(trick));
    return off.isEmpty() || off == "0";
}
