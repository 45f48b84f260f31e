// What the C++ library expects of <time.h> beyond the Windows C library's header.
#ifndef VARDON_MSVC_TIME_H
#define VARDON_MSVC_TIME_H

#include_next <time.h>

#ifndef _TIMESPEC_DEFINED
#define _TIMESPEC_DEFINED
struct timespec {
    time_t tv_sec;
    long tv_nsec;
};
#endif

#endif
