# The tower module as the simulator's Windows build loads it (toolchain msvc-i686.cmake,
# preset release-dll): Modules/vardon.dll in Microsoft's C++ ABI, compiled against the real
# SDK headers, importing the SDK's functions from orbiter.exe, the C library from
# ucrtbase.dll and the loader calls from kernel32.dll. Only the module and its checks are
# built: the stand-in host and its tools need the stand-in's own headers.
if(NOT VARDON_REAL_SDK)
  set(VARDON_REAL_SDK "${PROJECT_SOURCE_DIR}/../shared/orbiter-sdk")
endif()
get_filename_component(VARDON_REAL_SDK "${VARDON_REAL_SDK}" ABSOLUTE)
set(VARDON_SDK_INCLUDE "${VARDON_REAL_SDK}/include")
if(NOT EXISTS "${VARDON_SDK_INCLUDE}/Orbitersdk.h")
  message(FATAL_ERROR "No include/Orbitersdk.h in VARDON_REAL_SDK=${VARDON_REAL_SDK}")
endif()

set(_msvc "${PROJECT_SOURCE_DIR}/cmake/msvc")
# The SDK includes "lua\lua.h", which the compiler reads as lua/lua.h; the SDK's folder is Lua/.
set(_sdk_paths "${CMAKE_BINARY_DIR}/sdk-paths")
file(WRITE "${_sdk_paths}/lua/lua.h" "#include \"${VARDON_SDK_INCLUDE}/Lua/lua.h\"\n")

# Warnings are errors in our own files; the SDK's headers are not ours to keep warning-free.
set(_warnings -Wall -Wextra -Werror -Wno-ignored-qualifiers)

include("${PROJECT_SOURCE_DIR}/vardon/Sources.cmake")
add_library(vardon_module_objects OBJECT ${VARDON_MODULE_SOURCES})
target_include_directories(vardon_module_objects PRIVATE "${PROJECT_SOURCE_DIR}/vardon")
target_include_directories(vardon_module_objects SYSTEM PRIVATE "${VARDON_SDK_INCLUDE}" "${_sdk_paths}")
target_compile_options(vardon_module_objects PRIVATE ${_warnings})

add_library(vardon_msvc_runtime OBJECT "${PROJECT_SOURCE_DIR}/cmake/msvc/runtime/DllEntry.cpp"
  "${PROJECT_SOURCE_DIR}/cmake/msvc/runtime/NewDelete.cpp")
target_compile_options(vardon_msvc_runtime PRIVATE ${_warnings})

# Import libraries, made from .def files. The simulator's: from the names the objects use.
set(_imports "${CMAKE_BINARY_DIR}/imports")
file(GENERATE OUTPUT "${_imports}/objects.txt"
     CONTENT "$<JOIN:$<TARGET_OBJECTS:vardon_module_objects>;$<TARGET_OBJECTS:vardon_msvc_runtime>,\n>\n")
add_custom_command(
  OUTPUT "${_imports}/orbiter.def"
  COMMAND ${CMAKE_COMMAND} "-DNM=${VARDON_NM}" "-DOBJECT_LIST=${_imports}/objects.txt"
          "-DOUTPUT=${_imports}/orbiter.def" -P "${_msvc}/imports/SimulatorImports.cmake"
  DEPENDS $<TARGET_OBJECTS:vardon_module_objects> $<TARGET_OBJECTS:vardon_msvc_runtime>
          "${_msvc}/imports/SimulatorImports.cmake"
  COMMENT "Listing what the module imports from orbiter.exe"
  VERBATIM)
# vardon_import_lib(NAME DEF [KILL_AT]) makes ${_imports}/NAME.lib.
function(vardon_import_lib name def)
  set(_kill "")
  if(ARGN)
    set(_kill -k)
  endif()
  add_custom_command(
    OUTPUT "${_imports}/${name}.lib"
    COMMAND "${VARDON_DLLTOOL}" -m i386 ${_kill} -d "${def}" -l "${_imports}/${name}.lib"
    DEPENDS "${def}"
    COMMENT "Making the import library of ${name}"
    VERBATIM)
endfunction()
vardon_import_lib(orbiter "${_imports}/orbiter.def")
vardon_import_lib(ucrtbase "${_msvc}/imports/ucrtbase.def")
vardon_import_lib(kernel32 "${_msvc}/imports/kernel32.def" KILL_AT)
set(VARDON_IMPORT_LIBS "${_imports}/orbiter.lib" "${_imports}/ucrtbase.lib" "${_imports}/kernel32.lib")
add_custom_target(vardon_import_libs DEPENDS ${VARDON_IMPORT_LIBS})

add_library(vardon SHARED $<TARGET_OBJECTS:vardon_module_objects> $<TARGET_OBJECTS:vardon_msvc_runtime>)
set_target_properties(vardon PROPERTIES
  LINKER_LANGUAGE CXX
  PREFIX ""
  OUTPUT_NAME vardon
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/Modules"
  ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/imports")
target_link_options(vardon PRIVATE /entry:_DllMainCRTStartup@12)
target_link_libraries(vardon PRIVATE ${VARDON_IMPORT_LIBS})
add_dependencies(vardon vardon_import_libs)
install(TARGETS vardon RUNTIME DESTINATION Modules)

option(VARDON_BUILD_TESTS "Build the checks of the DLL" ON)
if(VARDON_BUILD_TESTS)
  enable_testing()
  add_subdirectory(tests/windows/msvc)
endif()
