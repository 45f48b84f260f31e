# Options shared by every target of the project.
add_library(vardon_options INTERFACE)
target_compile_features(vardon_options INTERFACE cxx_std_17)
if(MSVC)
  target_compile_options(vardon_options INTERFACE /W4 /WX)
else()
  # The simulator's API returns const-qualified handles (const OBJHANDLE GetHandle()).
  target_compile_options(vardon_options INTERFACE -Wall -Wextra -Werror -Wno-ignored-qualifiers)
  if(NOT WIN32)
    # Nothing replaces the host's or the module's own functions at load time, so calls
    # inside each library may go straight to them (and be inlined) instead of through the
    # symbol table: the host's API is on every step's path.
    target_compile_options(vardon_options INTERFACE -fno-semantic-interposition)
  endif()
endif()

option(VARDON_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VARDON_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_san})
  add_link_options(-fsanitize=address,undefined)
endif()

# The simulator folder laid out by the build: the host, the tests and the runner
# use it as their working folder, as the simulator uses its own.
set(VARDON_SIM_ROOT "${CMAKE_BINARY_DIR}/simroot" CACHE INTERNAL "")
file(MAKE_DIRECTORY "${VARDON_SIM_ROOT}/Modules" "${VARDON_SIM_ROOT}/Config/Vessels"
     "${VARDON_SIM_ROOT}/Meshes" "${VARDON_SIM_ROOT}/Scenarios")

# Puts a vessel module into simroot/Modules under its plain name (vardon.so, vardon.dll).
function(vardon_module_output target name)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY "${VARDON_SIM_ROOT}/Modules"
    RUNTIME_OUTPUT_DIRECTORY "${VARDON_SIM_ROOT}/Modules")
endfunction()
