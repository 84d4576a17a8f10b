// The manifest file a gateway client leaves in the gateway's outbox (.mcln).
#include "gateway/gatewaymanifestfile.h"
#include "platform/kaverror.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        GatewayManifestFile::Read(bytes, QStringLiteral("C.0.I.mcln"));
    } catch (const KavError&) {
    }
    return 0;
}
