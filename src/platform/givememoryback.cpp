/*
 * Asks glibc to trim its heap, leaving no spare room on top.
 */
#include "platform/givememoryback.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void GiveMemoryBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
