# Read after CMake's platform rules for the Microsoft-ABI build: link with lld-link directly,
# with nothing but the flags and libraries the build gives.
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "")
set(CMAKE_C_STANDARD_LIBRARIES_INIT "")
set(CMAKE_CXX_CREATE_SHARED_LIBRARY
    "<CMAKE_LINKER> /nologo /dll <LINK_FLAGS> /out:<TARGET> /implib:<TARGET_IMPLIB> <OBJECTS> <LINK_LIBRARIES>")
set(CMAKE_CXX_CREATE_SHARED_MODULE "${CMAKE_CXX_CREATE_SHARED_LIBRARY}")
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_LINKER> /nologo <LINK_FLAGS> /out:<TARGET> <OBJECTS> <LINK_LIBRARIES>")
# A program's subsystem is the program's own choice (its link options).
set(CMAKE_CXX_CREATE_CONSOLE_EXE "")
set(CMAKE_CXX_CREATE_WIN32_EXE "")
