// A stand-in graphics client: only the presence of its gcAPI entry points matters to
// modules, none is meant to be called for real.
#ifdef _WIN32
#define GC_EXPORT extern "C" __declspec(dllexport)
#else
#define GC_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// Which client this is, as gcClientID reports it (set per library by the build).
#ifndef GC_CLIENT_ID
#define GC_CLIENT_ID 0
#endif

#ifndef GC_WITHOUT_CLIENT_ID
GC_EXPORT int gcClientID()
{
    return GC_CLIENT_ID;
}
#endif
GC_EXPORT int gcSketchpadVersion()
{
    return 0;
}
GC_EXPORT void *gcGetSurfaceAttribs()
{
    return nullptr;
}
GC_EXPORT void *gcConvertSurface()
{
    return nullptr;
}
GC_EXPORT void *gcMeshMaterial()
{
    return nullptr;
}
