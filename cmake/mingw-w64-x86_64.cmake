# Cross build for 64-bit Windows with Debian's MinGW-w64 (POSIX threads
# flavour, package g++-mingw-w64-x86-64-posix).
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ttt_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ttt_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ttt_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${ttt_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ttt_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
