// Types, key codes and oapi* functions of the stand-in simulator.
// Written for this project from the published names and signatures only.
#ifndef ORBITERAPI_H
#define ORBITERAPI_H

#include <cmath>
#include <cstddef>
#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#else
// The names windows.h would supply, with the same widths: DWORD stays 32 bits here, where unsigned
// long may have 64.
typedef std::uint32_t DWORD;
typedef unsigned int UINT;
typedef std::uint16_t WORD;
typedef void *HINSTANCE;
#endif

// Functions and classes of the host: exported from the host library (built with
// OAPI_IMPLEMENTATION), imported by modules.
#ifdef _WIN32
#define DLLEXPORT __declspec(dllexport)
#define DLLIMPORT __declspec(dllimport)
// extern "C" keeps the plain function name in the library's symbol table, so a callback can be
// found by name.
#define DLLCLBK extern "C" __declspec(dllexport)
#else
// Both visible: a module built with hidden visibility must still reach the host's symbols.
#define DLLEXPORT __attribute__((visibility("default")))
#define DLLIMPORT __attribute__((visibility("default")))
#define DLLCLBK extern "C" __attribute__((visibility("default")))
#endif
#ifdef OAPI_IMPLEMENTATION
// The macro must be defined before this header is included when building the host; otherwise
// Windows would treat the host's own functions as imports.
#define OAPIFUNC DLLEXPORT
#else
#define OAPIFUNC DLLIMPORT
#endif

// The handles are all void *, so the compiler accepts one kind in place of another; callers must
// keep them apart themselves.
typedef void *OBJHANDLE;
typedef void *ATTACHMENTHANDLE;
typedef void *FILEHANDLE;
typedef void *VISHANDLE;
typedef void *SURFHANDLE;
typedef void *MESHHANDLE;
typedef void *PSTREAM_HANDLE;
typedef void *ANIMATIONCOMPONENT_HANDLE;

// data and x, y, z share the same storage: data[0] is x, data[2] is z. There is no constructor, so
// a local one holds garbage until it is set.
typedef union {
    double data[3];
    struct {
        double x, y, z;
    };
} VECTOR3;

// Stored row by row: the element in row r and column c, counted from 0, is data[3 * r + c], so m21
// is data[3].
typedef union {
    double data[9];
    struct {
        double m11, m12, m13, m21, m22, m23, m31, m32, m33;
    };
} MATRIX3;

typedef struct {
    float r, g, b, a;
} COLOUR4;

enum REFFRAME { FRAME_GLOBAL = 0, FRAME_LOCAL = 1, FRAME_REFLOCAL = 2, FRAME_HORIZON = 3 };

const double PI = 3.14159265358979323846;
const double PI05 = 1.57079632679489661923;
const double PI2 = 6.28318530717958647693;
// Degrees to radians, and back.
const double RAD = PI / 180.0;
const double DEG = 180.0 / PI;

// An angle brought into -pi ... pi, and into 0 ... 2 pi [rad].
inline double normangle(double angle)
{
    // fmod keeps the sign of angle and gives a value between -2 pi and 2 pi, so one shift by a
    // full turn is enough. 270 degrees becomes -90; pi itself becomes -pi, so the upper end is not
    // returned.
    const double a = std::fmod(angle, PI2);
    if (a >= PI)
        return a - PI2;
    return a < -PI ? a + PI2 : a;
}
inline double posangle(double angle)
{
    // -90 degrees becomes 270. A tiny negative remainder such as -1e-20 is lost in the addition
    // and gives 2 pi itself, so code that uses the result to pick a sector must allow for the
    // upper end.
    const double a = std::fmod(angle, PI2);
    return a >= 0.0 ? a : a + PI2;
}

// Vector and matrix helpers a module may use.
inline VECTOR3 _V(double x, double y, double z)
{
    VECTOR3 v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}
inline void veccpy(VECTOR3 &a, const VECTOR3 &b)
{
    a = b;
}
inline VECTOR3 operator+(const VECTOR3 &a, const VECTOR3 &b)
{
    return _V(a.x + b.x, a.y + b.y, a.z + b.z);
}
inline VECTOR3 operator-(const VECTOR3 &a, const VECTOR3 &b)
{
    return _V(a.x - b.x, a.y - b.y, a.z - b.z);
}
inline VECTOR3 operator*(const VECTOR3 &a, const double f)
{
    return _V(a.x * f, a.y * f, a.z * f);
}
// No test for zero: f = 0 gives infinities, or NaN where the component is zero too.
inline VECTOR3 operator/(const VECTOR3 &a, const double f)
{
    return _V(a.x / f, a.y / f, a.z / f);
}
inline VECTOR3 &operator+=(VECTOR3 &a, const VECTOR3 &b)
{
    return a = a + b;
}
inline VECTOR3 &operator-=(VECTOR3 &a, const VECTOR3 &b)
{
    return a = a - b;
}
inline VECTOR3 &operator*=(VECTOR3 &a, const double f)
{
    return a = a * f;
}
inline VECTOR3 &operator/=(VECTOR3 &a, const double f)
{
    return a = a / f;
}
inline VECTOR3 operator-(const VECTOR3 &a)
{
    return _V(-a.x, -a.y, -a.z);
}
inline double dotp(const VECTOR3 &a, const VECTOR3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order matters, as swapping a and b flips the sign: (1, 0, 0) and (0, 1, 0) give (0, 0, 1).
// Parallel vectors give zero, which must not be passed on to unit().
inline VECTOR3 crossp(const VECTOR3 &a, const VECTOR3 &b)
{
    return _V(a.y * b.z - b.y * a.z, a.z * b.x - b.z * a.x, a.x * b.y - b.x * a.y);
}
// Enough for comparing lengths without a square root; the limit must then be squared too.
inline double length2(const VECTOR3 &a)
{
    return dotp(a, a);
}
inline double length(const VECTOR3 &a)
{
    return std::sqrt(length2(a));
}
inline double dist(const VECTOR3 &a, const VECTOR3 &b)
{
    return length(a - b);
}
// Undefined for a zero vector, as in the simulator.
inline void normalise(VECTOR3 &a)
{
    // The length is computed and passed by value before a component changes, so all three are
    // divided by the same number.
    a /= length(a);
}
// Like normalise() but leaves a alone; a zero vector gives NaN in all components.
inline VECTOR3 unit(const VECTOR3 &a)
{
    return a / length(a);
}
inline MATRIX3 _M(double m11, double m12, double m13, double m21, double m22, double m23,
                  double m31, double m32, double m33)
{
    MATRIX3 m;
    m.m11 = m11, m.m12 = m12, m.m13 = m13;
    m.m21 = m21, m.m22 = m22, m.m23 = m23;
    m.m31 = m31, m.m32 = m32, m.m33 = m33;
    return m;
}
inline MATRIX3 identity()
{
    return _M(1, 0, 0, 0, 1, 0, 0, 0, 1);
}
// a supplies the rows and b the columns: row r, column c holds a[r] * b[c], so swapping them
// transposes the result.
inline MATRIX3 outerp(const VECTOR3 &a, const VECTOR3 &b)
{
    return _M(a.x * b.x, a.x * b.y, a.x * b.z, a.y * b.x, a.y * b.y, a.y * b.z, a.z * b.x,
              a.z * b.y, a.z * b.z);
}
// Element-wise with a scalar.
inline MATRIX3 operator+(const MATRIX3 &A, double s)
{
    // Adds s to all nine elements, not just the diagonal; A + 1 is not A plus the identity.
    MATRIX3 m = A;
    for (double &e : m.data)
        e += s;
    return m;
}
inline MATRIX3 operator-(const MATRIX3 &A, double s)
{
    return A + -s;
}
inline MATRIX3 &operator*=(MATRIX3 &A, double s)
{
    for (double &e : A.data)
        e *= s;
    return A;
}
inline MATRIX3 &operator/=(MATRIX3 &A, double s)
{
    for (double &e : A.data)
        e /= s;
    return A;
}
inline MATRIX3 operator*(const MATRIX3 &A, double s)
{
    MATRIX3 m = A;
    return m *= s;
}
inline MATRIX3 operator/(const MATRIX3 &A, double s)
{
    MATRIX3 m = A;
    return m /= s;
}
// Matrix times column vector, and the transposed matrix times it.
inline VECTOR3 mul(const MATRIX3 &A, const VECTOR3 &b)
{
    return _V(A.m11 * b.x + A.m12 * b.y + A.m13 * b.z, A.m21 * b.x + A.m22 * b.y + A.m23 * b.z,
              A.m31 * b.x + A.m32 * b.y + A.m33 * b.z);
}
// For a rotation matrix the transpose is the inverse, so tmul(R, mul(R, v)) gives v back, up to
// rounding, without inverting R.
inline VECTOR3 tmul(const MATRIX3 &A, const VECTOR3 &b)
{
    return _V(A.m11 * b.x + A.m21 * b.y + A.m31 * b.z, A.m12 * b.x + A.m22 * b.y + A.m32 * b.z,
              A.m13 * b.x + A.m23 * b.y + A.m33 * b.z);
}
// Applied to a vector, B acts first: mul(mul(A, B), v) equals mul(A, mul(B, v)). The result is
// built in a separate matrix, so m = mul(m, B) works.
inline MATRIX3 mul(const MATRIX3 &A, const MATRIX3 &B)
{
    MATRIX3 m;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m.data[3 * r + c] = A.data[3 * r] * B.data[c] + A.data[3 * r + 1] * B.data[3 + c] +
                                A.data[3 * r + 2] * B.data[6 + c];
    return m;
}
// Rotation by angle [rad] about a unit axis.
inline MATRIX3 rotm(const VECTOR3 &axis, double angle)
{
    // A quarter turn about (0, 0, 1) has c = 0, s = 1, k = 1, which makes the first column (0, 1,
    // 0): mul() then takes x to y. An axis that is not of unit length gives a matrix that also
    // scales or skews.
    const double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    const double x = axis.x, y = axis.y, z = axis.z;
    return _M(k * x * x + c, k * x * y - z * s, k * x * z + y * s, k * x * y + z * s, k * y * y + c,
              k * y * z - x * s, k * x * z - y * s, k * y * z + x * s, k * z * z + c);
}

// Plain data without defaults: members left out of a brace list become zero, while a plain local
// holds garbage. The member order is part of the interface, since brace lists and built modules
// depend on it.
typedef struct {
    VECTOR3 pos;
    double stiffness, damping, mu, mu_lng;
} TOUCHDOWNVTX;

// The same holds here. The enumerators are scoped to the struct, so a module writes
// PARTICLESTREAMSPEC::EMISSIVE.
struct PARTICLESTREAMSPEC {
    DWORD flags;
    double srcsize, srcrate, v0, srcspread, lifetime, growthrate, atmslowdown;
    enum LTYPE { EMISSIVE, DIFFUSE } ltype;
    enum LEVELMAP { LVL_FLAT, LVL_LIN, LVL_SQRT, LVL_PLIN, LVL_PSQRT } levelmap;
    double lmin, lmax;
    enum ATMSMAP { ATM_FLAT, ATM_PLIN, ATM_PLOG } atmsmap;
    double amin, amax;
    SURFHANDLE tex;
};

#define BEACONSHAPE_COMPACT 0
#define BEACONSHAPE_DIFFUSE 1
#define BEACONSHAPE_STAR 2

struct BEACONLIGHTSPEC {
    DWORD shape;
    // pos and col point at the caller's vectors, and copying the spec copies just the pointers;
    // the vectors must live as long as the spec is in use.
    VECTOR3 *pos;
    VECTOR3 *col;
    double size, falloff, period, duration, tofs;
    bool active;
};

typedef struct {
    int W, H;
    int CX, CY;
    double Scale;
    int Markersize;
} HUDPAINTSPEC;

#define HUD_NONE 0
#define HUD_ORBIT 1
#define HUD_SURFACE 2
#define HUD_DOCKING 3

// Bit flags to be combined and tested with &: ALWAYS is 0x01 | 0x02 = 0x03, and NEVER has no bit
// set, so no test finds it.
#define MESHVIS_NEVER 0x00
#define MESHVIS_EXTERNAL 0x01
#define MESHVIS_COCKPIT 0x02
#define MESHVIS_ALWAYS (MESHVIS_EXTERNAL | MESHVIS_COCKPIT)

// Transforms of mesh groups for animation components; the module owns these objects. No virtual
// destructor: each is deleted as its own kind.
class MGROUP_TRANSFORM
{
public:
    enum TYPE { NULLTRANSFORM, ROTATE, TRANSLATE, SCALE };
    MGROUP_TRANSFORM() : mesh(0), grp(0), ngrp(0) {}
    // Keeps the pointer to the group list without copying it, so the array of _ngrp numbers must
    // outlive the transform. A local array in the function that sets up an animation would dangle.
    MGROUP_TRANSFORM(UINT _mesh, UINT *_grp, UINT _ngrp) : mesh(_mesh), grp(_grp), ngrp(_ngrp) {}
    // Tells which derived class an object is, so that code holding a base pointer can cast to the
    // right one before reading its members. A new kind needs its own TYPE value and override.
    virtual TYPE Type() const { return NULLTRANSFORM; }
    UINT mesh;
    UINT *grp;
    UINT ngrp;
};

class MGROUP_ROTATE : public MGROUP_TRANSFORM
{
public:
    // Unlike the group list, the vectors are copied, so temporaries such as _V(0, 1, 0) may be
    // passed.
    MGROUP_ROTATE(UINT _mesh, UINT *_grp, UINT _ngrp, const VECTOR3 &_ref, const VECTOR3 &_axis,
                  float _angle)
        : MGROUP_TRANSFORM(_mesh, _grp, _ngrp), ref(_ref), axis(_axis), angle(_angle)
    {
    }
    TYPE Type() const override { return ROTATE; }
    VECTOR3 ref;
    VECTOR3 axis;
    float angle;
};

class MGROUP_TRANSLATE : public MGROUP_TRANSFORM
{
public:
    MGROUP_TRANSLATE(UINT _mesh, UINT *_grp, UINT _ngrp, const VECTOR3 &_shift)
        : MGROUP_TRANSFORM(_mesh, _grp, _ngrp), shift(_shift)
    {
    }
    TYPE Type() const override { return TRANSLATE; }
    VECTOR3 shift;
};

class MGROUP_SCALE : public MGROUP_TRANSFORM
{
public:
    MGROUP_SCALE(UINT _mesh, UINT *_grp, UINT _ngrp, const VECTOR3 &_ref, const VECTOR3 &_scale)
        : MGROUP_TRANSFORM(_mesh, _grp, _ngrp), ref(_ref), scale(_scale)
    {
    }
    TYPE Type() const override { return SCALE; }
    // Scaling needs a fixed point as well as factors: ref is kept here as for a rotation, while a
    // translation has none.
    VECTOR3 ref;
    VECTOR3 scale;
};

// A light source attached to a vessel. The host creates the concrete lights.
class OAPIFUNC LightEmitter
{
public:
    LightEmitter();
    void Activate(bool act);
    bool IsActive() const;

protected:
    bool active;
};

// Keyboard scan codes (DirectInput numbering).
#define OAPI_KEY_ESCAPE 0x01
// The codes follow the places of the keys, with 0 after 9: digits 1 to 9 are the digit plus 1, but
// 0 is 0x0B and needs its own case.
#define OAPI_KEY_1 0x02
#define OAPI_KEY_2 0x03
#define OAPI_KEY_3 0x04
#define OAPI_KEY_4 0x05
#define OAPI_KEY_5 0x06
#define OAPI_KEY_6 0x07
#define OAPI_KEY_7 0x08
#define OAPI_KEY_8 0x09
#define OAPI_KEY_9 0x0A
#define OAPI_KEY_0 0x0B
#define OAPI_KEY_MINUS 0x0C
#define OAPI_KEY_EQUALS 0x0D
#define OAPI_KEY_BACK 0x0E
#define OAPI_KEY_TAB 0x0F
// Letters run along the keyboard rows, not the alphabet, so a range test from A to Z does not
// work; A is 0x1E and Z is 0x2C.
#define OAPI_KEY_Q 0x10
#define OAPI_KEY_W 0x11
#define OAPI_KEY_E 0x12
#define OAPI_KEY_R 0x13
#define OAPI_KEY_T 0x14
#define OAPI_KEY_Y 0x15
#define OAPI_KEY_U 0x16
#define OAPI_KEY_I 0x17
#define OAPI_KEY_O 0x18
#define OAPI_KEY_P 0x19
#define OAPI_KEY_LBRACKET 0x1A
#define OAPI_KEY_RBRACKET 0x1B
#define OAPI_KEY_RETURN 0x1C
#define OAPI_KEY_LCONTROL 0x1D
#define OAPI_KEY_A 0x1E
#define OAPI_KEY_S 0x1F
#define OAPI_KEY_D 0x20
#define OAPI_KEY_F 0x21
#define OAPI_KEY_G 0x22
#define OAPI_KEY_H 0x23
#define OAPI_KEY_J 0x24
#define OAPI_KEY_K 0x25
#define OAPI_KEY_L 0x26
#define OAPI_KEY_SEMICOLON 0x27
#define OAPI_KEY_APOSTROPHE 0x28
#define OAPI_KEY_GRAVE 0x29
#define OAPI_KEY_LSHIFT 0x2A
#define OAPI_KEY_BACKSLASH 0x2B
#define OAPI_KEY_Z 0x2C
#define OAPI_KEY_X 0x2D
#define OAPI_KEY_C 0x2E
#define OAPI_KEY_V 0x2F
#define OAPI_KEY_B 0x30
#define OAPI_KEY_N 0x31
#define OAPI_KEY_M 0x32
#define OAPI_KEY_COMMA 0x33
#define OAPI_KEY_PERIOD 0x34
#define OAPI_KEY_SLASH 0x35
#define OAPI_KEY_RSHIFT 0x36
#define OAPI_KEY_MULTIPLY 0x37
#define OAPI_KEY_LALT 0x38
#define OAPI_KEY_SPACE 0x39
#define OAPI_KEY_CAPITAL 0x3A
#define OAPI_KEY_F1 0x3B
#define OAPI_KEY_F2 0x3C
#define OAPI_KEY_F3 0x3D
#define OAPI_KEY_F4 0x3E
#define OAPI_KEY_F5 0x3F
#define OAPI_KEY_F6 0x40
#define OAPI_KEY_F7 0x41
#define OAPI_KEY_F8 0x42
#define OAPI_KEY_F9 0x43
#define OAPI_KEY_F10 0x44
#define OAPI_KEY_NUMLOCK 0x45
#define OAPI_KEY_SCROLL 0x46
// The keypad runs in rows from the top, 7 8 9, 4 5 6, 1 2 3, with subtract and add between them,
// so the digit cannot be had by subtraction.
#define OAPI_KEY_NUMPAD7 0x47
#define OAPI_KEY_NUMPAD8 0x48
#define OAPI_KEY_NUMPAD9 0x49
#define OAPI_KEY_SUBTRACT 0x4A
#define OAPI_KEY_NUMPAD4 0x4B
#define OAPI_KEY_NUMPAD5 0x4C
#define OAPI_KEY_NUMPAD6 0x4D
#define OAPI_KEY_ADD 0x4E
#define OAPI_KEY_NUMPAD1 0x4F
#define OAPI_KEY_NUMPAD2 0x50
#define OAPI_KEY_NUMPAD3 0x51
#define OAPI_KEY_NUMPAD0 0x52
#define OAPI_KEY_DECIMAL 0x53
#define OAPI_KEY_OEM_102 0x56
#define OAPI_KEY_F11 0x57
#define OAPI_KEY_F12 0x58
// From here on the codes are above 0x7F: 0x9C is 0x80 plus the 0x1C of RETURN. Held in a signed
// char they turn negative, so keep key codes in an unsigned or wider type before indexing the
// keyboard state.
#define OAPI_KEY_NUMPADENTER 0x9C
#define OAPI_KEY_RCONTROL 0x9D
#define OAPI_KEY_DIVIDE 0xB5
#define OAPI_KEY_SYSRQ 0xB7
#define OAPI_KEY_RALT 0xB8
#define OAPI_KEY_PAUSE 0xC5
#define OAPI_KEY_HOME 0xC7
#define OAPI_KEY_UP 0xC8
#define OAPI_KEY_PRIOR 0xC9
#define OAPI_KEY_LEFT 0xCB
#define OAPI_KEY_RIGHT 0xCD
#define OAPI_KEY_END 0xCF
#define OAPI_KEY_DOWN 0xD0
#define OAPI_KEY_NEXT 0xD1
#define OAPI_KEY_INSERT 0xD2
#define OAPI_KEY_DELETE 0xD3

// A key is held when bit 0x80 of its byte in the 256-byte keyboard state is set.
#define KEYDOWN(buf, key) ((buf)[key] & 0x80)
// Clears the whole byte, so whoever reads the same buffer later sees the key as up; the buffer
// must be writable.
#define RESETKEY(buf, key) ((buf)[key] = 0)
#define KEYMOD_LSHIFT(buf) (KEYDOWN(buf, OAPI_KEY_LSHIFT))
#define KEYMOD_RSHIFT(buf) (KEYDOWN(buf, OAPI_KEY_RSHIFT))
// The one-sided tests give 0 or 0x80, while this one gives false or true because of ||. Test them
// for zero, never against 1.
#define KEYMOD_SHIFT(buf) (KEYMOD_LSHIFT(buf) || KEYMOD_RSHIFT(buf))
#define KEYMOD_LCONTROL(buf) (KEYDOWN(buf, OAPI_KEY_LCONTROL))
#define KEYMOD_RCONTROL(buf) (KEYDOWN(buf, OAPI_KEY_RCONTROL))
#define KEYMOD_CONTROL(buf) (KEYMOD_LCONTROL(buf) || KEYMOD_RCONTROL(buf))
#define KEYMOD_LALT(buf) (KEYDOWN(buf, OAPI_KEY_LALT))
#define KEYMOD_RALT(buf) (KEYDOWN(buf, OAPI_KEY_RALT))
#define KEYMOD_ALT(buf) (KEYMOD_LALT(buf) || KEYMOD_RALT(buf))

// The text parameters here are plain char *, so a string literal needs a cast or a writable copy.
OAPIFUNC SURFHANDLE oapiRegisterParticleTexture(char *name);
OAPIFUNC double oapiGetMass(OBJHANDLE hObj);
OAPIFUNC OBJHANDLE oapiGetObjectByName(char *name);
OAPIFUNC DWORD oapiGetVesselCount();
// Indices run from 0 to oapiGetVesselCount() - 1. Deleting a vessel changes the count, so read it
// again after oapiDeleteVessel().
OAPIFUNC OBJHANDLE oapiGetVesselByIndex(int index);
// Declared by name only, which is enough for the pointer returned below; using its members needs
// the full class.
class VESSEL;
OAPIFUNC VESSEL *oapiGetVesselInterface(OBJHANDLE hVessel);
OAPIFUNC OBJHANDLE oapiGetFocusObject();
OAPIFUNC bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE hAlternativeCameraTarget = 0);
OAPIFUNC double oapiGetTimeAcceleration();
OAPIFUNC double oapiRand();
// Clbk is a plain function pointer and cannot carry a capture, so context goes through usrdata.
// The box is answered after this call returns, so usrdata must not point at a local variable.
OAPIFUNC void oapiOpenInputBox(char *title, bool (*Clbk)(void *, char *, void *), char *buf = 0,
                               int vislen = 20, void *usrdata = 0);
OAPIFUNC void oapiWriteLog(char *line);
// line is a reference to the caller's pointer: the call sets it to the text instead of filling a
// buffer of the caller's. Copy what is to be kept before asking for the next line.
OAPIFUNC bool oapiReadScenario_nextline(FILEHANDLE scn, char *&line);
OAPIFUNC void oapiWriteScenario_string(FILEHANDLE scn, char *item, char *string);

#endif
