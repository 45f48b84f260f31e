# The lines the DLL saves for a set of tower blocks, under Wine, are byte for byte the ones the
# Linux build saves for them (tests/vardon/persistence checks that build against EXPECTED).
#   cmake -DRUN=wine-run.sh -DPROGRAM=orbiter.exe -DFOLDER=DIR -DLOADED=loaded.txt
#         -DEXPECTED=saved.txt -P SaveLinesCheck.cmake
cmake_policy(VERSION 3.25)
file(COPY_FILE "${LOADED}" "${FOLDER}/loaded.txt")
file(REMOVE "${FOLDER}/saved.txt")
execute_process(COMMAND "${RUN}" "${PROGRAM}" WORKING_DIRECTORY "${FOLDER}"
                OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0 OR NOT EXISTS "${FOLDER}/saved.txt")
  message(FATAL_ERROR "the DLL did not save the blocks:\n${_out}${_err}")
endif()
file(READ "${FOLDER}/saved.txt" _saved)
file(READ "${EXPECTED}" _expected)
if(NOT _saved STREQUAL _expected)
  message(FATAL_ERROR "the DLL saved\n${_saved}\nwhere the Linux build saves\n${_expected}")
endif()
message(STATUS "${_out}the same bytes as the Linux build")
