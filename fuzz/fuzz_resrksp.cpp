// The arrival response file RESRKSP, as the translator's extract leaves it.
#include "arrival/exchange/resrkspfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ResRkspFile::Parsed p = ResRkspFile::parse(bytes, QStringLiteral("RESRKSP.DAT"));
    for (const ArrivalResponse& r : p.responses)
        if (r.line < 1 || r.endLine <= r.line)
            __builtin_trap();
    return 0;
}
