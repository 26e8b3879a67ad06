# A shipped slot file dumps as its golden report, run by CTest:
#   cmake -DMAKE_SLOT_FILE=... -DREPORT_DUMP=... -DPROGRAM=... -DDESCRIPTION=... -DGOLDEN=...
#         -DWORK=... -P this
# make-slot-file turns the description into the slot file the program ships, it holds the
# 21 records (2688 bytes) that the entry screen writes, and report-dump PROGRAM Form4 prints
# exactly the golden report for it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(dat ${WORK}/slot5.dat)

execute_process(COMMAND ${MAKE_SLOT_FILE} ${DESCRIPTION} ${dat} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make-slot-file failed (${rc}): ${err}")
endif()
file(SIZE ${dat} size)
if(NOT size EQUAL 2688)
  message(FATAL_ERROR "${DESCRIPTION} makes ${size} bytes, not the 21 records (2688 bytes) the entry screen writes")
endif()

execute_process(COMMAND ${REPORT_DUMP} ${PROGRAM} Form4 ${dat}
                RESULT_VARIABLE rc OUTPUT_FILE ${WORK}/dump.txt ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "report-dump failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/dump.txt ${GOLDEN} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  file(READ ${WORK}/dump.txt got)
  message(FATAL_ERROR "report-dump of ${DESCRIPTION} differs from ${GOLDEN}:\n${got}")
endif()
