# SPDX-License-Identifier: GPL-3.0-or-later

# Sets year, month and day (without leading zeros) and day2 (two digits) from a YYYY-MM-DD date.
macro(caldeor_split_iso_date iso)
  if(NOT "${iso}" MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "release date '${iso}' is not YYYY-MM-DD")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(day2 ${CMAKE_MATCH_3})
  string(REGEX REPLACE "^0" "" month "${CMAKE_MATCH_2}")
  string(REGEX REPLACE "^0" "" day "${day2}")
endmacro()

# caldeor_changelog_date(ISO OUT): the release date as a Debian changelog writes it:
#   caldeor_changelog_date(2026-12-22 d) -> d = "Tue, 22 Dec 2026 00:00:00 +0000".
function(caldeor_changelog_date iso out)
  caldeor_split_iso_date(${iso})
  # Sakamoto's day of the week, 0 for Sunday.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${year} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET days ${weekday} dayname)
  list(GET months ${index} monthname)
  set(${out} "${dayname}, ${day2} ${monthname} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# caldeor_release_epoch(ISO OUT): midnight UTC of the release date in seconds since 1970, for
# tools that date their output from SOURCE_DATE_EPOCH:
#   caldeor_release_epoch(2026-12-22 e) -> e = 1797897600.
function(caldeor_release_epoch iso out)
  caldeor_split_iso_date(${iso})
  set(y ${year})
  # Days from the civil date, counting years from March so that the leap day comes last.
  if(month LESS 3)
    math(EXPR y "${y} - 1")
    math(EXPR shifted "${month} + 9")
  else()
    math(EXPR shifted "${month} - 3")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doy "(153 * ${shifted} + 2) / 5 + ${day} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  math(EXPR seconds "${days} * 86400")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()
