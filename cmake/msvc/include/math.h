// What the C++ library expects of <math.h> beyond the Windows C library's header: on this
// target long double is double, so the long double functions are the double ones.
#ifndef VARDON_MSVC_MATH_H
#define VARDON_MSVC_MATH_H

#include_next <math.h>

#ifdef __cplusplus
extern "C" {
#endif

// The wrappers below call the double versions of nan, fma, erfc and nexttoward, so these must be
// declared ahead of them.
_ACRTIMP double __cdecl nan(const char *);
_ACRTIMP float __cdecl nanf(const char *);
_ACRTIMP double __cdecl fma(double, double, double);
_ACRTIMP float __cdecl fmaf(float, float, float);
_ACRTIMP double __cdecl erfc(double);
_ACRTIMP float __cdecl erfcf(float);
_ACRTIMP double __cdecl nexttoward(double, long double);
_ACRTIMP float __cdecl nexttowardf(float, long double);

// Pastes an l onto the name: VARDON_LD1(acos) defines acosl, which returns acos((double)x). The
// cast loses nothing where the two types share one format, and it picks the double function even
// if long double overloads are in view. Being static, each translation unit has its own copy and
// none clash at link time.
#define VARDON_LD1(name)                                                                           \
    static inline long double name##l(long double x)                                               \
    {                                                                                              \
        return name((double)x);                                                                    \
    }
#define VARDON_LD2(name)                                                                           \
    static inline long double name##l(long double x, long double y)                                \
    {                                                                                              \
        return name((double)x, (double)y);                                                         \
    }

// A name whose l form the wrapped header already defines must stay off this list, as a second
// definition would not compile.
VARDON_LD1(acos)
VARDON_LD1(acosh)
VARDON_LD1(asin)
VARDON_LD1(asinh)
VARDON_LD1(atan)
VARDON_LD1(atanh)
VARDON_LD1(cbrt)
VARDON_LD1(ceil)
VARDON_LD1(cos)
VARDON_LD1(cosh)
VARDON_LD1(erf)
VARDON_LD1(erfc)
VARDON_LD1(exp)
VARDON_LD1(exp2)
VARDON_LD1(expm1)
VARDON_LD1(fabs)
VARDON_LD1(floor)
VARDON_LD1(lgamma)
VARDON_LD1(log)
VARDON_LD1(log10)
VARDON_LD1(log1p)
VARDON_LD1(log2)
VARDON_LD1(logb)
VARDON_LD1(nearbyint)
VARDON_LD1(rint)
VARDON_LD1(round)
VARDON_LD1(sin)
VARDON_LD1(sinh)
VARDON_LD1(sqrt)
VARDON_LD1(tan)
VARDON_LD1(tanh)
VARDON_LD1(tgamma)
VARDON_LD1(trunc)
VARDON_LD2(atan2)
VARDON_LD2(copysign)
VARDON_LD2(fdim)
VARDON_LD2(fmax)
VARDON_LD2(fmin)
VARDON_LD2(fmod)
VARDON_LD2(hypot)
VARDON_LD2(nextafter)
VARDON_LD2(nexttoward)
VARDON_LD2(pow)
VARDON_LD2(remainder)

#undef VARDON_LD1
#undef VARDON_LD2

static inline long double fmal(long double x, long double y, long double z)
{
    // Passed on whole because fma rounds once; x * y + z could round twice.
    return fma((double)x, (double)y, (double)z);
}
static inline long double frexpl(long double x, int *e)
{
    return frexp((double)x, e);
}
static inline long double ldexpl(long double x, int e)
{
    return ldexp((double)x, e);
}
static inline long double scalbnl(long double x, int e)
{
    return scalbn((double)x, e);
}
static inline long double scalblnl(long double x, long e)
{
    // Windows keeps long at 32 bits, so this exponent reaches no further than the int of scalbnl.
    return scalbln((double)x, e);
}
static inline int ilogbl(long double x)
{
    return ilogb((double)x);
}
static inline long lrintl(long double x)
{
    // Rounds by the current rounding mode, by default halves to even: 2.5 gives 2, where lroundl
    // gives 3.
    return lrint((double)x);
}
static inline long lroundl(long double x)
{
    return lround((double)x);
}
static inline long long llrintl(long double x)
{
    // The 64-bit result holds values that overflow the 32-bit long of lrintl.
    return llrint((double)x);
}
static inline long long llroundl(long double x)
{
    return llround((double)x);
}
static inline long double nanl(const char *tag)
{
    return nan(tag);
}
static inline long double remquol(long double x, long double y, int *q)
{
    // For 7 and 2 the quotient 3.5 rounds to the even 4, so the remainder is -1.
    return remquo((double)x, (double)y, q);
}
static inline long double modfl(long double x, long double *ip)
{
    // modf wants a double pointer, and long double stays a distinct type despite its equal format,
    // so the whole part passes through a local. For -2.75, *ip gets -2 and -0.75 is returned.
    double whole;
    double frac = modf((double)x, &whole);
    *ip = whole;
    return frac;
}

#ifdef __cplusplus
}
#endif

#endif
