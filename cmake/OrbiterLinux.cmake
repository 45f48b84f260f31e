# The tower module built against the real simulator core's Linux port, and installed with the
# add-on tree into that simulator folder (VARDON_ORBITER_LINUX, made by the port's build.sh;
# scripts/realcore.sh makes one in build/realcore). The acceptance suite in tests/realcore
# flies it there.
set(_port "${VARDON_ORBITER_LINUX}")
foreach(_need Orbiter Orbitersdk/include/Orbitersdk.h Orbitersdk/lib/libOrbitersdk.a)
  if(NOT EXISTS "${_port}/${_need}")
    message(FATAL_ERROR "VARDON_ORBITER_LINUX=${_port}: no ${_need} there (a simulator folder "
                        "installed by the Linux port's build.sh is expected)")
  endif()
endforeach()

include("${PROJECT_SOURCE_DIR}/vardon/Sources.cmake")
add_library(vardon_linux_port MODULE ${VARDON_MODULE_SOURCES})
target_include_directories(vardon_linux_port PRIVATE "${PROJECT_SOURCE_DIR}/vardon")
# The port's headers are not ours to keep free of warnings.
target_include_directories(vardon_linux_port SYSTEM PRIVATE "${_port}/Orbitersdk/include")
# The API binds to the simulator's executable when the module loads: no import library, and
# undefined symbols are allowed. The port builds its own modules without unique symbols so that
# unloading really unloads them.
target_link_libraries(vardon_linux_port PRIVATE "${_port}/Orbitersdk/lib/libOrbitersdk.a"
                                                vardon_options ${CMAKE_DL_LIBS})
target_compile_options(vardon_linux_port PRIVATE -fno-gnu-unique)
set_target_properties(vardon_linux_port PROPERTIES
  PREFIX "lib"
  OUTPUT_NAME vardon
  LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/realcore"
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)

# The add-on tree, the module and the scripts the acceptance suite plays, laid into the
# simulator folder on every build (cheap, and a rebuilt core starts from a fresh folder).
set(VARDON_REALCORE_MODULE "${_port}/Modules/libvardon.so" CACHE INTERNAL "")
add_custom_target(realcore_install ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE:vardon_linux_port>" "${VARDON_REALCORE_MODULE}"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/addon/Config" "${_port}/Config"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/addon/Scenarios" "${_port}/Scenarios"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${_port}/Meshes/quellin"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${VARDON_MESH_FILE}" ${VARDON_VESSEL_MESH_FILES} "${_port}/Meshes/quellin"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/sim/lua" "${_port}/Script"
  DEPENDS vardon_linux_port tower_mesh
  COMMENT "Installing the tower into the simulator folder ${_port}"
  VERBATIM)
