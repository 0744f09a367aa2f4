# SPDX-License-Identifier: GPL-3.0-or-later
# lupdate over the explorer's sources into a fresh .ts, then check_translations.py against it:
#   cmake -DLUPDATE=... -DPYTHON=... -DSOURCES=dir -DFRESH=file.ts -DCHECK=script -DTS="a.ts;b.ts"
file(GLOB sources "${SOURCES}/*.cpp" "${SOURCES}/*.h")
file(REMOVE "${FRESH}")
execute_process(COMMAND "${LUPDATE}" -silent -no-obsolete -locations none ${sources} -ts "${FRESH}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${status}")
endif()
execute_process(COMMAND "${PYTHON}" "${CHECK}" --sources "${FRESH}" ${TS} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the translations are not complete")
endif()
