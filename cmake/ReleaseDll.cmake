# The tower module as the simulator's Windows builds load it (toolchain msvc-i686.cmake, preset
# release-dll, or msvc-x86_64.cmake, preset release-dll-x64): Modules/vardon.dll in Microsoft's
# C++ ABI, compiled against the real SDK headers, importing the SDK's functions from
# orbiter.exe, the C library from ucrtbase.dll and the loader calls from kernel32.dll. The same
# sources are also built against the current simulator's headers, into current/Modules. Only
# the module and its checks are built: the stand-in host and its tools need the stand-in's own
# headers.
if(NOT VARDON_REAL_SDK)
  set(VARDON_REAL_SDK "${PROJECT_SOURCE_DIR}/../shared/orbiter-sdk")
endif()
get_filename_component(VARDON_REAL_SDK "${VARDON_REAL_SDK}" ABSOLUTE)
set(VARDON_SDK_INCLUDE "${VARDON_REAL_SDK}/include")
if(NOT EXISTS "${VARDON_SDK_INCLUDE}/Orbitersdk.h")
  message(FATAL_ERROR "No include/Orbitersdk.h in VARDON_REAL_SDK=${VARDON_REAL_SDK}")
endif()
# The current simulator's headers: beside the older ones in the shared SDK, or the include
# folder VARDON_CURRENT_SDK_INCLUDE names.
if(NOT VARDON_CURRENT_SDK_INCLUDE)
  set(VARDON_CURRENT_SDK_INCLUDE "${VARDON_REAL_SDK}/reference/include-current")
endif()
if(NOT EXISTS "${VARDON_CURRENT_SDK_INCLUDE}/Orbitersdk.h")
  message(STATUS "No Orbitersdk.h in ${VARDON_CURRENT_SDK_INCLUDE}: "
                 "the module is built against ${VARDON_SDK_INCLUDE} alone")
  set(VARDON_CURRENT_SDK_INCLUDE "")
endif()

set(_msvc "${PROJECT_SOURCE_DIR}/cmake/msvc")
include("${_msvc}/imports/ImportLibrary.cmake")

# Warnings are errors in our own files; the SDK's headers are not ours to keep warning-free.
set(_warnings -Wall -Wextra -Werror -Wno-ignored-qualifiers)
# Where the module meets the host on 64 bits: no pointer, handle or count cut to 32 bits.
set(_module_warnings -Wshorten-64-to-32 -Wpointer-to-int-cast -Wint-to-pointer-cast)
set(VARDON_DLL_ENTRY "/entry:${VARDON_DLL_ENTRY_SYMBOL}")

add_library(vardon_msvc_runtime OBJECT "${PROJECT_SOURCE_DIR}/cmake/msvc/runtime/DllEntry.cpp"
  "${PROJECT_SOURCE_DIR}/cmake/msvc/runtime/NewDelete.cpp")
target_compile_options(vardon_msvc_runtime PRIVATE ${_warnings})

# The C library's and the loader's import libraries, the same for every build of the module.
set(_imports "${CMAKE_BINARY_DIR}/imports")
vardon_import_lib("${_imports}/ucrtbase.lib" "${_msvc}/imports/ucrtbase.def")
vardon_import_lib("${_imports}/kernel32.lib" "${_msvc}/imports/kernel32.def" STDCALL)
set(VARDON_SYSTEM_IMPORT_LIBS "${_imports}/ucrtbase.lib" "${_imports}/kernel32.lib")
add_custom_target(vardon_system_import_libs DEPENDS ${VARDON_SYSTEM_IMPORT_LIBS})

include("${PROJECT_SOURCE_DIR}/vardon/Sources.cmake")

# vardon_sdk_paths(SDK_INCLUDE OUT): a folder that completes the SDK's include path. The older
# SDK includes "lua\lua.h", which the compiler reads as lua/lua.h, the newer <lua/lua.h>; both
# SDKs' folder is Lua/.
function(vardon_sdk_paths sdk out)
  string(MD5 _key "${sdk}")
  set(_dir "${CMAKE_BINARY_DIR}/sdk-paths/${_key}")
  file(WRITE "${_dir}/lua/lua.h" "#include \"${sdk}/Lua/lua.h\"\n")
  set(${out} "${_dir}" PARENT_SCOPE)
endfunction()

# vardon_release_dll(TARGET SDK_INCLUDE FOLDER): TARGET is FOLDER/Modules/vardon.dll, built
# against the SDK headers in SDK_INCLUDE; what it imports from orbiter.exe is read from its
# objects into FOLDER/imports/orbiter.def. Sets TARGET's properties VARDON_SDK_INCLUDE and
# VARDON_SDK_PATHS for its checks.
function(vardon_release_dll target sdk folder)
  vardon_sdk_paths("${sdk}" _paths)
  add_library(${target}_objects OBJECT ${VARDON_MODULE_SOURCES})
  target_include_directories(${target}_objects PRIVATE "${PROJECT_SOURCE_DIR}/vardon")
  target_include_directories(${target}_objects SYSTEM PRIVATE "${sdk}" "${_paths}")
  target_compile_options(${target}_objects PRIVATE ${_warnings} ${_module_warnings})

  set(_own "${folder}/imports")
  file(GENERATE OUTPUT "${_own}/objects.txt"
       CONTENT "$<JOIN:$<TARGET_OBJECTS:${target}_objects>;$<TARGET_OBJECTS:vardon_msvc_runtime>,\n>\n")
  add_custom_command(
    OUTPUT "${_own}/orbiter.def"
    COMMAND ${CMAKE_COMMAND} "-DNM=${VARDON_NM}" "-DOBJECT_LIST=${_own}/objects.txt"
            "-DOUTPUT=${_own}/orbiter.def" -P "${_msvc}/imports/SimulatorImports.cmake"
    DEPENDS $<TARGET_OBJECTS:${target}_objects> $<TARGET_OBJECTS:vardon_msvc_runtime>
            "${_msvc}/imports/SimulatorImports.cmake"
    COMMENT "Listing what ${target} imports from orbiter.exe"
    VERBATIM)
  vardon_import_lib("${_own}/orbiter.lib" "${_own}/orbiter.def")
  add_custom_target(${target}_import_libs DEPENDS "${_own}/orbiter.lib")
  add_dependencies(${target}_import_libs vardon_system_import_libs)

  add_library(${target} SHARED $<TARGET_OBJECTS:${target}_objects> $<TARGET_OBJECTS:vardon_msvc_runtime>)
  set_target_properties(${target} PROPERTIES
    LINKER_LANGUAGE CXX
    PREFIX ""
    OUTPUT_NAME vardon
    RUNTIME_OUTPUT_DIRECTORY "${folder}/Modules"
    ARCHIVE_OUTPUT_DIRECTORY "${_own}"
    VARDON_SDK_INCLUDE "${sdk}"
    VARDON_SDK_PATHS "${_paths}")
  target_link_options(${target} PRIVATE ${VARDON_DLL_ENTRY})
  target_link_libraries(${target} PRIVATE "${_own}/orbiter.lib" ${VARDON_SYSTEM_IMPORT_LIBS})
  add_dependencies(${target} ${target}_import_libs)
endfunction()

vardon_release_dll(vardon "${VARDON_SDK_INCLUDE}" "${CMAKE_BINARY_DIR}")
install(TARGETS vardon RUNTIME DESTINATION Modules)

option(VARDON_BUILD_TESTS "Build the checks of the DLL" ON)
# The build against the current headers is one of the checks: a build for the zips (the
# windows preset's nested one) makes only the DLL it ships.
if(VARDON_CURRENT_SDK_INCLUDE AND VARDON_BUILD_TESTS)
  vardon_release_dll(vardon_current "${VARDON_CURRENT_SDK_INCLUDE}" "${CMAKE_BINARY_DIR}/current")
endif()
if(VARDON_BUILD_TESTS)
  enable_testing()
  add_subdirectory(tests/windows/msvc)
endif()
