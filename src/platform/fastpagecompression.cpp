#include "platform/fastpagecompression.h"

#include "platform/speedtricks.h"

#include <dlfcn.h>
#include <zlib.h>

namespace {
thread_local int t_fastScopes = 0;
}

// zlib's own deflateInit_ is deflateInit2_ with its defaults (deflate,
// a 32 KB window, memory level 8, the default strategy); this one differs
// only in the level, and only inside a FastPageCompression.
extern "C" __attribute__((visibility("default"))) int deflateInit_(z_streamp strm, int level, const char* version,
                                                                   int stream_size)
{
    if (t_fastScopes > 0 && level == Z_DEFAULT_COMPRESSION)
        level = Z_BEST_SPEED;
    return deflateInit2_(strm, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, stream_size);
}

FastPageCompression::FastPageCompression() : m_fast(SpeedTricks::isOn(SpeedTrick::FastPageCompression))
{
    if (m_fast)
        ++t_fastScopes;
}

FastPageCompression::~FastPageCompression()
{
    if (m_fast)
        --t_fastScopes;
}

bool FastPageCompression::isActive()
{
    // What the loader hands a library that asks for deflateInit_ (Qt's).
    return dlsym(RTLD_DEFAULT, "deflateInit_") == reinterpret_cast<void*>(&deflateInit_);
}
