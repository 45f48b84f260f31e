/* A stand-in graphics client: only the presence of its entry points matters to a module. */
#ifdef _WIN32
#define CLIENT_EXPORT __declspec(dllexport)
#else
#define CLIENT_EXPORT __attribute__((visibility("default")))
#endif

#ifdef CLIENT_WITH_ID
CLIENT_EXPORT int gcClientID(void)
{
    return 1;
}
#endif

CLIENT_EXPORT int gcSketchpadVersion(void)
{
    return 2;
}
