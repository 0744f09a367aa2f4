# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for WebAssembly (wasm32) with Debian's emscripten. The programs are .js files with
# their wasm inside, run by Node.js with the host's files: node build/cross/wasm/cli/caldeor-cli.js
# ARGS. ctest runs them the same way. The long double here is IEEE binary128 in software, so the
# software arithmetic builds, over GMP and MPFR built for wasm32 (scripts/wasm-libs).
#   cmake -S . -B build/cross/wasm -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-wasm32-emscripten.cmake
#     -DCALDEOR_WASM_PREFIX="<scripts/wasm-libs' prefix>;<a prefix with CLI11, nlohmann-json and
#     GoogleTest built for wasm32>"
# Emscripten's linker runs Node.js programs that load Debian's node modules: it needs
# NODE_PATH=/usr/share/nodejs in the environment of cmake --build.

# Plain node: the programs carry their wasm, so emscripten 3.1.6's loader never reaches for
# fetch(), which Node 20 has and which cannot read a file path.
find_program(CALDEOR_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CALDEOR_NODE}")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Emscripten's own tree and the prefixes given: the host's /usr/include would shadow emscripten's
# C library headers, so CLI11 and nlohmann-json come through a prefix of their own too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CALDEOR_WASM_PREFIX)
if(CALDEOR_WASM_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${CALDEOR_WASM_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH ${CALDEOR_WASM_PREFIX})
endif()
# pkg-config would offer the host's libraries; wasm32's come from the prefixes alone.
set(caldeor_wasm_pkgconfig "")
foreach(prefix IN LISTS CALDEOR_WASM_PREFIX)
  list(APPEND caldeor_wasm_pkgconfig "${prefix}/lib/pkgconfig")
endforeach()
list(JOIN caldeor_wasm_pkgconfig ":" caldeor_wasm_pkgconfig)
set(ENV{PKG_CONFIG_LIBDIR} "${caldeor_wasm_pkgconfig}")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# GSL for wasm32 only where its prefix is given (GSL_ROOT_DIR, also in CALDEOR_WASM_PREFIX; the
# web's core has it from scripts/cross-gsl wasm); otherwise the programs are built without their
# fit.
if(NOT GSL_ROOT_DIR)
  set(CMAKE_DISABLE_FIND_PACKAGE_GSL ON)
endif()

# No threads: emscripten 3.1.6 loses wasm exceptions thrown on a thread, and with threads would
# need JavaScript's exceptions, which are slower. std::thread then fails to start, and the study
# and the CLI do their work on the calling thread.
set(CMAKE_C_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
# The program's wasm in its .js file, the host's files as they are, memory that grows, and main's
# status as the process's exit status.
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-fwasm-exceptions -sSINGLE_FILE=1 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1")
