# Lays the add-on tree out with `cmake --install` and checks it is a simulator folder.
# -DBUILD_DIR=<build tree> -DPREFIX=<empty folder to install into> -DMODULE=<vardon.so|.dll>
# [-DMODULE_FILE=<the very module file the tree must carry, where install copies it as is>]
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(expected
  "Modules/${MODULE}"
  "Config/Vessels/vardon.cfg"
  "Config/Vessels/VardonLauncher.cfg"
  "Config/Vessels/VardonReturner.cfg"
  "Meshes/quellin/vardon.msh"
  "Scenarios/Vardon/default.scn"
  "Scenarios/Vardon/Launch only.scn"
  "Scenarios/Vardon/Catch only.scn"
  "Scenarios/Vardon/Two towers.scn"
  "Doc/vardon-manual.md"
  "Doc/images/rest-overview.png")
foreach(f IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "the installed tree has no ${f}")
  endif()
endforeach()
# Nothing but the simulator's folders at the top, and no build leftovers in them; on Linux
# the tree is the headless kit as well, with the runner, the placement tool and the host.
file(GLOB top RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT top)
set(top_expected "Config;Doc;Meshes;Modules;Scenarios")
if(MODULE STREQUAL "vardon.so")
  set(top_expected "Config;Doc;Meshes;Modules;Scenarios;bin;lib")
endif()
if(NOT top STREQUAL top_expected)
  message(FATAL_ERROR "unexpected top of the tree: ${top}")
endif()
file(GLOB_RECURSE stray RELATIVE "${PREFIX}" "${PREFIX}/*.a" "${PREFIX}/*.lib" "${PREFIX}/*.txt")
if(stray)
  message(FATAL_ERROR "files a pilot does not need: ${stray}")
endif()

# The pilot scripts the scenarios' descriptions name stand beside them.
file(GLOB scenarios "${PREFIX}/Scenarios/Vardon/*.scn")
set(named 0)
foreach(scn IN LISTS scenarios)
  file(READ "${scn}" text)
  string(REGEX MATCHALL "\"[^\"\n]+\\.pilot\"|[A-Za-z0-9_.-]+\\.pilot" scripts "${text}")
  foreach(script IN LISTS scripts)
    string(REPLACE "\"" "" script "${script}")
    math(EXPR named "${named} + 1")
    if(NOT EXISTS "${PREFIX}/Scenarios/Vardon/${script}")
      message(FATAL_ERROR "${scn} names ${script}, which the tree does not have")
    endif()
  endforeach()
endforeach()
if(named EQUAL 0)
  message(FATAL_ERROR "no scenario of the tree names a pilot script")
endif()

if(MODULE_FILE)
  file(SHA256 "${MODULE_FILE}" want)
  file(SHA256 "${PREFIX}/Modules/${MODULE}" have)
  if(NOT want STREQUAL have)
    message(FATAL_ERROR "Modules/${MODULE} is not ${MODULE_FILE}")
  endif()
endif()
