# The tower module for the simulator's 64-bit Windows build (preset release-dll-x64).
set(VARDON_MSVC_ARCH x64)
include("${CMAKE_CURRENT_LIST_DIR}/msvc-toolchain.cmake")
