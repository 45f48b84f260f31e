# Builds only the tower module, against the simulator's own SDK, with MSVC on
# Windows: -DVARDON_REAL_SDK=<simulator folder>/Orbitersdk. The stand-in host, the
# tests and the tools need the stand-in and are left out.
# The path first, a wrong one being the likelier mistake. Indented: CMake prints the message
# as the one line it is instead of wrapping it.
if(NOT EXISTS "${VARDON_REAL_SDK}/include/Orbitersdk.h")
  message(FATAL_ERROR " VARDON_REAL_SDK=${VARDON_REAL_SDK}: expected the simulator's Orbitersdk folder there, with include/Orbitersdk.h")
endif()
set(VARDON_REAL_SDK_LIBS "orbiter;Orbitersdk" CACHE STRING
    "Libraries of VARDON_REAL_SDK/lib the module links")
foreach(_lib IN LISTS VARDON_REAL_SDK_LIBS)
  if(NOT EXISTS "${VARDON_REAL_SDK}/lib/${_lib}.lib")
    message(FATAL_ERROR " VARDON_REAL_SDK=${VARDON_REAL_SDK}: expected lib/${_lib}.lib there")
  endif()
endforeach()
if(NOT MSVC)
  message(FATAL_ERROR "VARDON_REAL_SDK builds with MSVC (Visual Studio, generator platform Win32 or x64)")
endif()
# The SDK's libraries are of its simulator's build, Win32 for a 32-bit simulator and x64 for a
# 64-bit one: the linker tells a platform that does not match them.

include("${PROJECT_SOURCE_DIR}/vardon/Sources.cmake")
add_library(vardon MODULE ${VARDON_MODULE_SOURCES})
target_include_directories(vardon PRIVATE "${PROJECT_SOURCE_DIR}/vardon" "${VARDON_REAL_SDK}/include")
target_link_directories(vardon PRIVATE "${VARDON_REAL_SDK}/lib")
target_link_libraries(vardon PRIVATE ${VARDON_REAL_SDK_LIBS})
target_compile_features(vardon PRIVATE cxx_std_17)
# Warnings shown, not fatal: the SDK's own headers are not ours to keep warning-free.
# The standard C text functions the module uses are fine as it uses them.
target_compile_options(vardon PRIVATE /W4)
target_compile_definitions(vardon PRIVATE _CRT_SECURE_NO_WARNINGS)
# The C++ runtime inside the DLL: a pilot's machine need not have the redistributable.
set_target_properties(vardon PROPERTIES
  PREFIX ""
  OUTPUT_NAME vardon
  MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>"
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/Modules"
  LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/Modules")
install(TARGETS vardon RUNTIME DESTINATION Modules LIBRARY DESTINATION Modules)
