// The status files the gateway leaves for its clients (.Manrps, .rksprps):
// every line read both ways.
#include "gateway/statusfile.h"
#include "platform/kaverror.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    int n = 0;
    for (const QString& line : text.split(u'\n')) {
        ++n;
        try {
            GatewayStatus::ReadManifestLine(line, QStringLiteral("0.Manrps"), n);
        } catch (const KavError&) {
        }
        try {
            GatewayStatus::ReadRkspLine(line, QStringLiteral("0.rksprps"), n);
        } catch (const KavError&) {
        }
    }
    return 0;
}
