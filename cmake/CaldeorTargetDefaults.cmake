# SPDX-License-Identifier: GPL-3.0-or-later
# caldeor_target_defaults(target): the warnings and floating-point rules every target shares.
# The program's results are fixed to the last bit, so the compiler may never fuse or reorder
# floating-point operations.
function(caldeor_target_defaults target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wformat=2
    -Wformat-security -Wnon-virtual-dtor -Wold-style-cast
    -ffp-contract=off -fno-fast-math)
  if(CALDEOR_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CALDEOR_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(CALDEOR_FUZZ)
    # Coverage for libFuzzer in every library; the fuzz targets add the fuzzer's own main.
    target_compile_options(${target} PRIVATE
      -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
