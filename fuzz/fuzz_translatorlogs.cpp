// The translator's log files: the communication log of both kinds, the
// queue logs and the cancel log.
#include "edi/comm/commrun.h"
#include "edi/exchange/translatorrun.h"
#include "platform/ansi.h"
#include "platform/kaverror.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList lines = Ansi::decode(bytes).split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    for (int i = 0; i < lines.size(); ++i) {
        CommRun::ParseLogLine(1, lines[i], i + 1);
        CommRun::ParseLogLine(2, lines[i], i + 1);
    }
    CommRun::StatusValue(lines.value(0));
    for (int kind : {1, 2}) {
        try {
            TranslatorRun::ParseArrivalQueueLog(kind, lines, QStringLiteral("STDQ.LOG"));
        } catch (const KavError&) {
        }
    }
    // A log that lacks fields is refused with a message naming it.
    try {
        TranslatorRun::ParsePpkbQueueLog(lines);
    } catch (const KavError&) {
    }
    try {
        TranslatorRun::ParseCancelLog(lines);
    } catch (const KavError&) {
    }
    return 0;
}
