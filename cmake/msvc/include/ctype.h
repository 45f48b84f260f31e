// What the C++ library expects of <ctype.h> beyond the Windows C library's header.
#ifndef VARDON_MSVC_CTYPE_H
#define VARDON_MSVC_CTYPE_H

#include_next <ctype.h>

#ifdef __cplusplus
extern "C" {
#endif
_ACRTIMP int __cdecl _islower_l(int, _locale_t);
_ACRTIMP int __cdecl _isupper_l(int, _locale_t);
#ifdef __cplusplus
}
#endif

#endif
