# The tower module for the simulator's 32-bit Windows build (preset release-dll).
set(VARDON_MSVC_ARCH x86)
include("${CMAKE_CURRENT_LIST_DIR}/msvc-toolchain.cmake")
