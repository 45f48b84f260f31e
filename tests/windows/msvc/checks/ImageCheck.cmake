# The DLL as the simulator's loader sees it: a DLL of the simulator's architecture (a PE32 i386
# image for the 32-bit simulator, PE32+ x86-64 for the 64-bit one) that exports exactly the
# four functions the simulator looks up, by their plain names, and imports from nothing but
# the simulator, the C runtime and kernel32.
#   cmake -DREADOBJ=llvm-readobj -DDLL=vardon.dll -DFORMAT="COFF-i386|...|Magic: 0x10B"
#         -DKIND="PE32 i386" -P ImageCheck.cmake
# FORMAT lists, split by |, what llvm-readobj's file headers must show.
cmake_policy(VERSION 3.25)
execute_process(COMMAND "${READOBJ}" --file-headers --coff-exports --coff-imports "${DLL}"
                OUTPUT_VARIABLE _dump RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${READOBJ} cannot read ${DLL}")
endif()
set(_faults "")
string(REPLACE "|" ";" _format "${FORMAT}")
foreach(_want ${_format} "IMAGE_FILE_DLL")
  string(FIND "${_dump}" "${_want}" _at)
  if(_at LESS 0)
    list(APPEND _faults "no '${_want}' (not a ${KIND} DLL)")
  endif()
endforeach()

# Exports: "Export {" blocks with a Name line each; imports: "Import {" blocks naming the DLL.
string(REGEX MATCHALL "Export {[^}]*}" _exports "${_dump}")
set(_export_names "")
foreach(_e ${_exports})
  string(REGEX MATCH "Name: ([^\n]*)" _m "${_e}")
  if(CMAKE_MATCH_1)
    list(APPEND _export_names "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(SORT _export_names)
set(_expected GetModuleVersion ModuleDate ovcExit ovcInit)
if(NOT _export_names STREQUAL _expected)
  list(APPEND _faults "exports '${_export_names}', not exactly '${_expected}'")
endif()

string(REGEX MATCHALL "Import {\n *Name: [^\n]*" _imports "${_dump}")
set(_import_dlls "")
foreach(_i ${_imports})
  string(REGEX MATCH "Name: ([^\n]*)" _m "${_i}")
  list(APPEND _import_dlls "${CMAKE_MATCH_1}")
endforeach()
set(_allowed orbiter.exe ucrtbase.dll kernel32.dll)
foreach(_d ${_import_dlls})
  if(NOT _d IN_LIST _allowed)
    list(APPEND _faults "imports from ${_d}")
  endif()
endforeach()
if(NOT "orbiter.exe" IN_LIST _import_dlls)
  list(APPEND _faults "imports nothing from orbiter.exe")
endif()

if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "${DLL}:\n  ${_text}")
endif()
message(STATUS "${DLL}: ${KIND} DLL, exports ${_export_names}, imports from ${_import_dlls}")
