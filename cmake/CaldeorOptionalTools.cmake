# SPDX-License-Identifier: GPL-3.0-or-later
# The parts of the build that need a tool beyond the build packages. A part whose tool is
# missing is switched off for this configuration with a line that says so, so that a plain
# "cmake -S . -B build" works with the build packages alone; CALDEOR_REQUIRE_OPTIONAL_TOOLS
# (the test command's presets set it) makes a missing tool an error instead.
option(CALDEOR_REQUIRE_OPTIONAL_TOOLS
  "Stop when a part that is switched on lacks its tool, rather than switching it off" OFF)

# caldeor_switch_off_without(<option> <missing tools, empty when none>)
macro(caldeor_switch_off_without option missing)
  if(${option} AND NOT "${missing}" STREQUAL "")
    if(CALDEOR_REQUIRE_OPTIONAL_TOOLS)
      message(FATAL_ERROR "${option} needs ${missing}, which was not found")
    endif()
    message(STATUS "${missing} not found: ${option} is switched off")
    # A normal variable over the cached option: once the tool is installed, the next
    # configuration finds it and the part is on again.
    set(${option} OFF)
  endif()
endmacro()

if(CALDEOR_BUILD_BENCHMARKS)
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    caldeor_switch_off_without(CALDEOR_BUILD_BENCHMARKS "Google Benchmark (libbenchmark-dev)")
  endif()
endif()

# The package is made with the window; its checks are tests.
if(CALDEOR_CHECK_PACKAGE AND CALDEOR_BUILD_UI AND CALDEOR_BUILD_TESTS)
  set(caldeor_missing_tools)
  find_program(CALDEOR_DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(CALDEOR_APPSTREAMCLI appstreamcli)
  find_program(CALDEOR_DPKG_DEB dpkg-deb)
  find_program(CALDEOR_LINTIAN lintian)
  foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI DPKG_DEB LINTIAN)
    if(NOT CALDEOR_${tool})
      string(TOLOWER "${tool}" name)
      string(REPLACE "_" "-" name "${name}")
      list(APPEND caldeor_missing_tools ${name})
    endif()
  endforeach()
  list(JOIN caldeor_missing_tools ", " caldeor_missing_tools)
  caldeor_switch_off_without(CALDEOR_CHECK_PACKAGE "${caldeor_missing_tools}")
endif()

# The screen reader's view: a virtual display, a D-Bus session, the accessibility bus and its
# Python bindings.
if(CALDEOR_CHECK_ACCESSIBILITY AND CALDEOR_BUILD_UI AND CALDEOR_BUILD_EXPLORER AND
   CALDEOR_BUILD_TESTS AND UNIX)
  set(caldeor_missing_tools)
  find_program(CALDEOR_XVFB Xvfb)
  find_program(CALDEOR_DBUS_RUN_SESSION dbus-run-session)
  find_program(CALDEOR_ATSPI_BUS_LAUNCHER at-spi-bus-launcher PATHS /usr/libexec /usr/lib/at-spi2-core)
  foreach(tool XVFB DBUS_RUN_SESSION ATSPI_BUS_LAUNCHER)
    if(NOT CALDEOR_${tool})
      list(APPEND caldeor_missing_tools ${tool})
    endif()
  endforeach()
  execute_process(COMMAND /usr/bin/python3 -c "import pyatspi" RESULT_VARIABLE caldeor_pyatspi
    OUTPUT_QUIET ERROR_QUIET)
  if(NOT caldeor_pyatspi EQUAL 0)
    list(APPEND caldeor_missing_tools python3-pyatspi)
  endif()
  caldeor_switch_off_without(CALDEOR_CHECK_ACCESSIBILITY "${caldeor_missing_tools}")
endif()
