# Read after CMake's own platform rules (CMAKE_USER_MAKE_RULES_OVERRIDE of the
# MinGW toolchain): libraries carry plain Windows names, orbiter.dll and not
# liborbiter.dll, as modules and the simulator know them.
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")
set(CMAKE_IMPORT_LIBRARY_PREFIX "")
