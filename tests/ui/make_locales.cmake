# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the locales the window's locale tests run under into LOCALES_DIR (used as LOCPATH), so
# they need no locale installed system-wide. A locale that cannot be built is left out, and the
# test that needs it says so and skips.
#   cmake -DLOCALES_DIR=... -DSOURCE_DIR=... -P make_locales.cmake
find_program(LOCALEDEF localedef PATHS /usr/bin /usr/sbin)
if(NOT LOCALEDEF)
  message(STATUS "localedef not found: the locale tests will skip")
  return()
endif()
file(MAKE_DIRECTORY "${LOCALES_DIR}")
foreach(source_and_name
    "de_DE;de_DE.UTF-8" "ar_SA;ar_SA.UTF-8" "${SOURCE_DIR}/locales/caldeor_comma;caldeor_comma.UTF-8")
  list(GET source_and_name 0 source)
  list(GET source_and_name 1 name)
  if(EXISTS "${LOCALES_DIR}/${name}/LC_NUMERIC")
    continue()
  endif()
  execute_process(COMMAND "${LOCALEDEF}" -i "${source}" -f UTF-8 "${LOCALES_DIR}/${name}"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT EXISTS "${LOCALES_DIR}/${name}/LC_NUMERIC")
    message(STATUS "could not build the locale ${name} (${status}): ${errors}")
  endif()
endforeach()
