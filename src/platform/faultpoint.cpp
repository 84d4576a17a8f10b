#include "platform/faultpoint.h"

namespace {
FaultPoint::Handler g_handler = nullptr;
}

void FaultPoint::install(Handler handler)
{
    g_handler = handler;
}

void FaultPoint::hit(const char* name)
{
    if (g_handler)
        g_handler(name);
}
