// The vessel list the port's web server sends (tblMasKapal.txt).
#include "reference/rules/vessellist.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The result is dropped: this call only has to survive arbitrary bytes.
    VesselList::completeLines(bytes);
    for (const QString& line : VesselList::lines(bytes)) {
        if (VesselList::isSkipped(line))
            continue;
        VesselRecord r;
        // Only a line that converts is held to the limits: a regkapal of 4 passes, one of 5 traps,
        // and so does an nmkapal of 36.
        if (VesselList::toRecord(line, &r) && (r.regkapal.size() > 4 || r.nmkapal.size() > 35))
            __builtin_trap();
    }
    return 0;
}
