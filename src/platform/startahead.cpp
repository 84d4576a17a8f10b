/*
 * On Linux, calls FcInit through a symbol lookup at run time; elsewhere it does nothing.
 */
#include "platform/startahead.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#endif

void StartAheadWork::readFontConfiguration()
{
#if defined(Q_OS_LINUX)
    using FcInit = int (*)();
    if (auto init = reinterpret_cast<FcInit>(dlsym(RTLD_DEFAULT, "FcInit")))
        init();
#endif
}
