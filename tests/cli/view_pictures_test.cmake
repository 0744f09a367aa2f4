# SPDX-License-Identifier: GPL-3.0-or-later
# docs/view.md's pictures are what caldeor-cli view draws now: each command of the page's list,
# run in a scratch folder, gives the committed file byte for byte.
#   cmake -DCLI=caldeor-cli -DPAGE=docs/view.md -DWORK=folder -P view_pictures_test.cmake
file(STRINGS "${PAGE}" lines REGEX "^    caldeor-cli view .* --image view-[a-z-]+\\.png ")
list(LENGTH lines count)
if(count EQUAL 0)
  message(FATAL_ERROR "no picture commands in ${PAGE}")
endif()
get_filename_component(docs "${PAGE}" DIRECTORY)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  separate_arguments(arguments UNIX_COMMAND "${line}")
  list(POP_FRONT arguments)
  string(REGEX REPLACE ".* --image (view-[a-z-]+\\.png) .*" "\\1" picture "${line}")
  execute_process(COMMAND "${CLI}" ${arguments} WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${line}: status ${status}: ${errors}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/${picture}"
    "${docs}/${picture}" RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${picture} differs from what caldeor-cli view draws now: ${line}")
  endif()
  message(STATUS "${picture}: as drawn")
endforeach()
