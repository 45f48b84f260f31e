# Cross build for 32-bit Windows with MinGW-w64, the platform of the simulator's
# vessel modules. Programs built here run under Wine through the emulator script.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(VARDON_MINGW_TRIPLE i686-w64-mingw32)
# The posix thread model gives the full C++ thread library; its winpthread is
# linked statically below like the rest of the runtime.
set(CMAKE_C_COMPILER ${VARDON_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VARDON_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VARDON_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VARDON_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SSE2 arithmetic instead of the x87 unit: doubles round as on every other
# platform of the project, so results match the Linux build step for step.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# The simulator ships no MinGW runtime: every binary carries its own copy of
# libgcc, libstdc++ and winpthread.
set(_vardon_static_runtime "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${_vardon_static_runtime}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_vardon_static_runtime}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${_vardon_static_runtime}")

# Test programs and tools run under Wine, in a prefix of the build folder.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")

# Plain library names (orbiter.dll), set after CMake's own MinGW rules.
set(CMAKE_USER_MAKE_RULES_OVERRIDE "${CMAKE_CURRENT_LIST_DIR}/mingw-i686-rules.cmake")
