# SPDX-License-Identifier: GPL-3.0-or-later
# The release date as the Debian changelog and SOURCE_DATE_EPOCH write it, against GNU date's
# answers for the same days (cmake -P tests/tools/release_dates_test.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/CaldeorReleaseDate.cmake")

# ISO date | changelog date | seconds since 1970 at midnight UTC
set(cases
  "2026-12-22|Tue, 22 Dec 2026 00:00:00 +0000|1797897600"
  "1970-01-01|Thu, 01 Jan 1970 00:00:00 +0000|0"
  "2000-02-29|Tue, 29 Feb 2000 00:00:00 +0000|951782400"
  "2024-03-01|Fri, 01 Mar 2024 00:00:00 +0000|1709251200"
  "1999-12-31|Fri, 31 Dec 1999 00:00:00 +0000|946598400")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 iso)
  list(GET fields 1 expected_changelog)
  list(GET fields 2 expected_epoch)
  caldeor_changelog_date(${iso} changelog)
  caldeor_release_epoch(${iso} epoch)
  if(NOT changelog STREQUAL expected_changelog OR NOT epoch STREQUAL expected_epoch)
    message(SEND_ERROR "${iso}: '${changelog}' and ${epoch}, not '${expected_changelog}' and ${expected_epoch}")
  endif()
endforeach()
