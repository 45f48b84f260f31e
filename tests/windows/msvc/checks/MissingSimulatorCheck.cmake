# Without orbiter.exe beside it, loading the DLL fails, and the one module the loader reports
# missing is orbiter.exe: everything else it needs comes with Windows.
#   cmake -DRUN=wine-run.sh -DPROGRAM=probe.exe -DFOLDER=DIR -P MissingSimulatorCheck.cmake
cmake_policy(VERSION 3.25)
set(ENV{WINEDEBUG} "err+module")
execute_process(COMMAND "${RUN}" "${PROGRAM}" WORKING_DIRECTORY "${FOLDER}"
                OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc)
message(STATUS "${_out}")
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "the load did not fail with error 126 (module not found):\n${_out}${_err}")
endif()
string(REGEX MATCHALL "Library [^ ]+ \\(which is needed by[^\n]*not found" _missing "${_err}")
set(_names "")
foreach(_m ${_missing})
  string(REGEX MATCH "^Library ([^ ]+)" _n "${_m}")
  list(APPEND _names "${CMAKE_MATCH_1}")
endforeach()
list(REMOVE_DUPLICATES _names)
string(TOLOWER "${_names}" _lower)
if(NOT _lower STREQUAL "orbiter.exe")
  message(FATAL_ERROR "the loader reports missing '${_names}', not just orbiter.exe:\n${_err}")
endif()
message(STATUS "only orbiter.exe is missing")
