# SPDX-License-Identifier: GPL-3.0-or-later
# The companions reach the core through the study alone: a header or source in cli/, explorer/
# or python/ includes the study (study/...), model/parameters.h as a data type, its own
# companion's headers, the display check (display/...) and the generated caldeor_version.h, and
# the system's and libraries' headers in angle brackets; never another header of the core
# (model/..., commands/...) or of the window (ui/..., platform/...), in quotes or in brackets.
#   cmake -DSOURCE=<the source tree> -P companion_includes_test.cmake
set(allowed "^(study/|cli/|explorer/|python/|display/|model/parameters\\.h$|caldeor_version\\.h$)")
set(project_folders "^(model|commands|study|ui|platform|display|cli|explorer|python)/")
set(faults "")
foreach(companion cli explorer python)
  file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/${companion}/*.cpp"
    "${SOURCE}/${companion}/*.h")
  foreach(file IN LISTS files)
    file(STRINGS "${SOURCE}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(header "${CMAKE_MATCH_1}")
        if(NOT header MATCHES "${allowed}")
          string(APPEND faults "\n  ${file}: #include \"${header}\"")
        endif()
      elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
        set(header "${CMAKE_MATCH_1}")
        if(header MATCHES "${project_folders}" AND NOT header MATCHES "${allowed}")
          string(APPEND faults "\n  ${file}: #include <${header}>")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "companions that include past the study (add what they need to study/):"
    "${faults}")
endif()
