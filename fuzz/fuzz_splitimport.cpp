// The pos split file a split after BC 1.1 reads (the gateway's client file,
// the V31 file or the browse list's own text file).
#include "manifest/split/manifestsplitimportfile.h"
#include "platform/kaverror.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const ManifestSplitFile f = ManifestSplitFile::Parse(bytes, QStringLiteral("pecah.txt"));
        for (const ManifestSplitFile::Pos& p : f.pos)
            for (const ManifestSplitFile::Hs& hs : p.hs)
                if (hs.code.size() > 12)
                    __builtin_trap();
    } catch (const KavError&) {
        // A line the reader cannot read is refused with a message.
    }
    return 0;
}
