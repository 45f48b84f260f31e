# Cross build of the tower module for the simulator's own Windows builds, 32-bit or 64-bit:
# Microsoft's C++ ABI (mangling, class layout, vtables, calling conventions), with Debian's
# clang and lld. The C library is the system's ucrtbase.dll, declared by Wine's headers; the
# C++ library is libc++'s headers alone (nothing of it is linked); cmake/msvc holds the few
# C-library declarations those headers lack and the pieces of a static runtime the DLL
# carries itself. msvc-i686.cmake and msvc-x86_64.cmake set VARDON_MSVC_ARCH and include this.
set(CMAKE_SYSTEM_NAME Windows)
set(VARDON_RELEASE_DLL ON)

# What the two architectures differ in: the target, the linker's and dlltool's machine names,
# the image's header as llvm-readobj shows it, and the Wine that runs its programs.
if(VARDON_MSVC_ARCH STREQUAL "x86")
  set(CMAKE_SYSTEM_PROCESSOR X86)
  set(VARDON_MSVC_TRIPLE i686-pc-windows-msvc)
  set(VARDON_MSVC_MACHINE x86)
  set(VARDON_DLLTOOL_MACHINE i386)
  set(VARDON_IMAGE_FORMAT "COFF-i386|IMAGE_FILE_MACHINE_I386|Magic: 0x10B")
  set(VARDON_IMAGE_KIND "PE32 i386")
  # The DLL's entry point is stdcall: decorated with its argument bytes.
  set(VARDON_DLL_ENTRY_SYMBOL _DllMainCRTStartup@12)
  # The Wine that runs the checks' programs, and its Debian package.
  set(VARDON_WINE_LOADER /usr/lib/wine/wine)
  set(VARDON_WINE_LOADER_PACKAGE wine32:i386)
  # Wine's inline versions of these clash with clang's built-ins of the same names.
  set(_vardon_builtins
    _InterlockedAnd64 _InterlockedOr64 _InterlockedXor64 _InterlockedIncrement64
    _InterlockedDecrement64 _InterlockedExchangeAdd64 _InterlockedExchange64
    _InterlockedCompareExchangePointer _InterlockedExchangePointer)
elseif(VARDON_MSVC_ARCH STREQUAL "x64")
  set(CMAKE_SYSTEM_PROCESSOR AMD64)
  set(VARDON_MSVC_TRIPLE x86_64-pc-windows-msvc)
  set(VARDON_MSVC_MACHINE x64)
  set(VARDON_DLLTOOL_MACHINE i386:x86-64)
  set(VARDON_IMAGE_FORMAT "COFF-x86-64|IMAGE_FILE_MACHINE_AMD64|Magic: 0x20B")
  set(VARDON_IMAGE_KIND "PE32+ x86-64")
  set(VARDON_DLL_ENTRY_SYMBOL _DllMainCRTStartup)
  set(VARDON_WINE_LOADER /usr/lib/wine/wine64)
  set(VARDON_WINE_LOADER_PACKAGE wine64)
  set(_vardon_builtins _InterlockedCompareExchange128)
else()
  message(FATAL_ERROR "VARDON_MSVC_ARCH is '${VARDON_MSVC_ARCH}', not x86 or x64: "
                      "use cmake/msvc-i686.cmake or cmake/msvc-x86_64.cmake as the toolchain")
endif()

set(_vardon_msvc_missing "")
foreach(_pair CC=clang-14 CXX=clang++-14 LINK=lld-link-14 DLLTOOL=llvm-dlltool-14 NM=llvm-nm-14
              READOBJ=llvm-readobj-14 UNDNAME=llvm-undname-14)
  string(REPLACE "=" ";" _pair "${_pair}")
  list(GET _pair 0 _var)
  list(GET _pair 1 _tool)
  find_program(VARDON_TOOL_${_var} ${_tool})
  if(NOT VARDON_TOOL_${_var})
    list(APPEND _vardon_msvc_missing ${_tool})
  endif()
endforeach()
set(VARDON_LIBCXX_INCLUDE /usr/lib/llvm-14/include/c++/v1)
set(VARDON_WINE_INCLUDE /usr/include/wine/wine)
foreach(_dir "${VARDON_LIBCXX_INCLUDE}" "${VARDON_WINE_INCLUDE}/msvcrt" "${VARDON_WINE_INCLUDE}/windows")
  if(NOT EXISTS "${_dir}")
    list(APPEND _vardon_msvc_missing "${_dir}")
  endif()
endforeach()
if(_vardon_msvc_missing)
  list(JOIN _vardon_msvc_missing ", " _vardon_msvc_missing)
  message(FATAL_ERROR "The Microsoft-ABI build needs ${_vardon_msvc_missing}: "
                      "scripts/setup-deps.sh msvc installs them (the package group msvc)")
endif()

set(CMAKE_C_COMPILER "${VARDON_TOOL_CC}")
set(CMAKE_CXX_COMPILER "${VARDON_TOOL_CXX}")
set(CMAKE_C_COMPILER_TARGET ${VARDON_MSVC_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${VARDON_MSVC_TRIPLE})
set(CMAKE_LINKER "${VARDON_TOOL_LINK}")
set(VARDON_DLLTOOL "${VARDON_TOOL_DLLTOOL}")
set(VARDON_NM "${VARDON_TOOL_NM}")
set(VARDON_READOBJ "${VARDON_TOOL_READOBJ}")
set(VARDON_UNDNAME "${VARDON_TOOL_UNDNAME}")
# Nothing links without the import libraries the build makes; the compiler checks compile only.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# The runtime is chosen below, not by CMake's /MD flags.
set(CMAKE_MSVC_RUNTIME_LIBRARY "")

execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-resource-dir
                OUTPUT_VARIABLE _vardon_clang_resource OUTPUT_STRIP_TRAILING_WHITESPACE)
# Header order matters: each of the first three completes the next with #include_next.
set(_vardon_headers
  -nostdinc
  -isystem "${VARDON_LIBCXX_INCLUDE}"
  -isystem "${_vardon_clang_resource}/include"
  -isystem "${CMAKE_CURRENT_LIST_DIR}/msvc/include"
  -isystem "${VARDON_WINE_INCLUDE}/msvcrt"
  -isystem "${VARDON_WINE_INCLUDE}/windows")
set(_vardon_defines
  -D_LIBCPP_NO_VCRUNTIME -D_LIBCPP_DISABLE_VISIBILITY_ANNOTATIONS -D_LIBCPP_NO_AUTO_LINK
  -D_CRT_SECURE_NO_WARNINGS)
foreach(_b ${_vardon_builtins})
  list(APPEND _vardon_defines "-D${_b}=vardon_wine${_b}")
endforeach()
# No exceptions or RTTI: they need Microsoft's vcruntime, which no system DLL gives. No guards
# on function-local statics (vcruntime again): the simulator calls a module from one thread.
# SSE2 arithmetic, as on the project's other builds.
set(_vardon_code -fms-compatibility-version=19.29 -fno-exceptions -fno-rtti
    -fno-threadsafe-statics -msse2 -mfpmath=sse)
list(JOIN _vardon_headers " " _h)
list(JOIN _vardon_defines " " _d)
list(JOIN _vardon_code " " _c)
set(CMAKE_C_FLAGS_INIT "${_c} ${_d} ${_h}")
set(CMAKE_CXX_FLAGS_INIT "${_c} ${_d} ${_h}")

# lld-link itself, with no default libraries: the build names each import library.
set(_vardon_link "/machine:${VARDON_MSVC_MACHINE} /nodefaultlib /Brepro")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_vardon_link} /subsystem:windows")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${_vardon_link} /subsystem:windows")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${_vardon_link}")
set(CMAKE_USER_MAKE_RULES_OVERRIDE "${CMAKE_CURRENT_LIST_DIR}/msvc-rules.cmake")

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
