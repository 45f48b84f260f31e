# Lays the add-on tree out with `cmake --install` and checks it is a simulator folder.
# -DBUILD_DIR=<build tree> -DPREFIX=<empty folder to install into> -DMODULE=<vardon.so|.dll>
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
# Nothing but the simulator's folders at the top, and no build leftovers in them.
file(GLOB top RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT top)
if(NOT top STREQUAL "Config;Doc;Meshes;Modules;Scenarios")
  message(FATAL_ERROR "unexpected top of the tree: ${top}")
endif()
file(GLOB_RECURSE stray RELATIVE "${PREFIX}" "${PREFIX}/*.pilot" "${PREFIX}/*.a" "${PREFIX}/*.lib"
     "${PREFIX}/*.txt")
if(stray)
  message(FATAL_ERROR "files a pilot does not need: ${stray}")
endif()
