# GoogleTest for the Windows cross build: Debian ships its sources, not MinGW
# libraries, so it is built here and offered under the names FindGTest gives.
set(VARDON_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest sources for the cross build")
if(NOT EXISTS "${VARDON_GTEST_SOURCE_DIR}/CMakeLists.txt")
  message(FATAL_ERROR "GoogleTest sources not found in ${VARDON_GTEST_SOURCE_DIR} "
                      "(Debian package googletest; scripts/setup-deps.sh windows installs it)")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# The tests use GoogleTest alone.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
# The runtime is linked statically (toolchain), so gtest uses the static CRT settings too.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
add_subdirectory("${VARDON_GTEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)

foreach(_t gtest gtest_main)
  if(NOT TARGET GTest::${_t})
    add_library(GTest::${_t} ALIAS ${_t})
  endif()
endforeach()
