# End-to-end check of LINPROG0's shipped data and report-dump, run by CTest:
#   cmake -DMAKE_SLOT_FILE=... -DREPORT_DUMP=... -DDESCRIPTION=... -DGOLDENS=... -DWORK=... -P this
# make-slot-file turns the shipped description of gh5.dat into a slot file of the 139 records
# the entry screen writes, and report-dump prints, for each of the four results screens,
# exactly the golden report of the worked example.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(dat ${WORK}/gh5.dat)
execute_process(COMMAND ${MAKE_SLOT_FILE} ${DESCRIPTION} ${dat} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make-slot-file failed (${rc}): ${err}")
endif()
file(SIZE ${dat} size)
if(NOT size EQUAL 17792)
  message(FATAL_ERROR "gh5.dat holds ${size} bytes, not the 139 records (17792 bytes) the entry screen writes")
endif()
foreach(pair "Form9;tableau_worked_example" "Form12;display_worked_example"
             "Form4;bigm_worked_example" "Form5;corrected_worked_example")
  list(GET pair 0 screen)
  list(GET pair 1 golden)
  execute_process(COMMAND ${REPORT_DUMP} LINPROG0 ${screen} ${dat}
                  RESULT_VARIABLE rc OUTPUT_FILE ${WORK}/${screen}.txt ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "report-dump LINPROG0 ${screen} failed (${rc}): ${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${screen}.txt ${GOLDENS}/${golden}.txt
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    file(READ ${WORK}/${screen}.txt got)
    message(FATAL_ERROR "report-dump LINPROG0 ${screen} of the shipped gh5.dat differs from ${golden}.txt:\n${got}")
  endif()
endforeach()
