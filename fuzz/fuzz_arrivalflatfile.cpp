// The arrival-document flat file in the diskette form, as the loader reads it.
#include "arrival/exchange/arrivalflatfile.h"
#include "platform/kaverror.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte once chose the ship-name layout; the corpus still carries it.
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    try {
        ArrivalFlatFile::Read(bytes, QStringLiteral("TEMP.FLT"));
    } catch (const KavError&) {
        // A malformed file is refused with a message: that is the expected way out.
    }
    return 0;
}
