# Fails when any C++ source under the project's rooms differs from its clang-format form.
set(_rooms host vardon sim meshgen tests bench fuzz)
set(_files)
foreach(_room ${_rooms})
  file(GLOB_RECURSE _found "${ROOT}/${_room}/*.cpp" "${ROOT}/${_room}/*.h")
  list(APPEND _files ${_found})
endforeach()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${_files}
                RESULT_VARIABLE _rc ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "Not formatted with .clang-format:\n${_err}")
endif()
