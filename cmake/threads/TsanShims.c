// Clang 19 instruments the copying of memory with calls that GCC's thread sanitizer runtime does not have. Its own
// memcpy, memmove and memset are watched, so these hand the work on to them. Built without instrumentation, so that the
// calls below are not turned back into these.
#include <string.h>

void* __tsan_memcpy(void* to, const void* from, size_t size)
{
    return memcpy(to, from, size);
}

void* __tsan_memmove(void* to, const void* from, size_t size)
{
    return memmove(to, from, size);
}

void* __tsan_memset(void* to, int value, size_t size)
{
    return memset(to, value, size);
}
