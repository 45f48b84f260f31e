# vardon_import_lib(LIB DEF [STDCALL]) makes the import library LIB from the .def file DEF for
# the build's architecture. A STDCALL .def names each function as 32-bit Windows decorates it
# (GetProcAddress@8): there dlltool keeps the decoration for the linker and drops it from the
# name looked up in the DLL; 64-bit Windows has one calling convention and no decoration, so
# the library is made from a copy of the list without it.
function(vardon_import_lib lib def)
  set(_source "${def}")
  set(_kill "")
  if(ARGN)
    if(VARDON_MSVC_ARCH STREQUAL "x86")
      set(_kill -k)
    else()
      set(_source "${lib}.def")
      file(READ "${def}" _text)
      string(REGEX REPLACE "@[0-9]+" "" _text "${_text}")
      file(GENERATE OUTPUT "${_source}" CONTENT "${_text}")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${def}")
    endif()
  endif()
  get_filename_component(_name "${lib}" NAME)
  add_custom_command(
    OUTPUT "${lib}"
    COMMAND "${VARDON_DLLTOOL}" -m ${VARDON_DLLTOOL_MACHINE} ${_kill} -d "${_source}" -l "${lib}"
    DEPENDS "${def}" "${_source}"
    COMMENT "Making the import library ${_name}"
    VERBATIM)
endfunction()
