# SPDX-License-Identifier: GPL-3.0-or-later
# lupdate over the explorer's sources into a fresh .ts, then check_translations.py against it:
#   cmake -DLUPDATE=... -DPYTHON=... -DSOURCES=dir -DFRESH=file.ts -DCHECK=script -DTS="a.ts;b.ts"
# -I the source top, so that lupdate reads each class where its header declares it, in its
# namespace, and files its tr() texts under the class's full name as moc gives it at run time.
file(GLOB sources "${SOURCES}/*.cpp" "${SOURCES}/*.h")
get_filename_component(top "${SOURCES}" DIRECTORY)
file(REMOVE "${FRESH}")
execute_process(COMMAND "${LUPDATE}" -silent -no-obsolete -locations none -I "${top}" ${sources} -ts "${FRESH}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${status}")
endif()
execute_process(COMMAND "${PYTHON}" "${CHECK}" --sources "${FRESH}" ${TS} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the translations are not complete")
endif()
