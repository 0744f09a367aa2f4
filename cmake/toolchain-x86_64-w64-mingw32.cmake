# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with MinGW-w64 (the POSIX thread model, for std::thread);
# ctest runs the programs under wine64. MinGW's long double is the x87 type, so the native
# arithmetic builds here.
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake
#     -DCALDEOR_MINGW_PREFIX=<a prefix with GoogleTest built for MinGW, CLI11, nlohmann-json>
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Only MinGW's own tree and the prefix given: the host's /usr/include would shadow MinGW's C
# library headers.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CALDEOR_MINGW_PREFIX)
if(CALDEOR_MINGW_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${CALDEOR_MINGW_PREFIX}")
  list(APPEND CMAKE_PREFIX_PATH "${CALDEOR_MINGW_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config would offer the host's libraries; MinGW's come from the prefix alone.
set(ENV{PKG_CONFIG_LIBDIR} "${CALDEOR_MINGW_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Static programs need none of MinGW's DLLs beside them under wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# wine keeps its state in the build tree and stays quiet; console programs need no display.
set(CALDEOR_WINEPREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH "The wine prefix the tests run in")
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CALDEOR_WINEPREFIX} WINEDEBUG=-all
  /usr/lib/wine/wine64)
