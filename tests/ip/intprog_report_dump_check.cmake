# End-to-end check of INTPROG0's shipped data and report-dump, run by CTest:
#   cmake -DMAKE_SLOT_FILE=... -DREPORT_DUMP=... -DDATA=... -DGOLDENS=... -DWORK=... -P this
# make-slot-file turns the shipped descriptions into Zgh5.dat (the 139 records Form8 writes)
# and Zghs5.dat (the 81 records Form3 writes); report-dump prints, for each results screen,
# exactly the golden report of the worked example it holds.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(entry "Zgh5;17792" "Zghs5;10368")
  list(GET entry 0 name)
  list(GET entry 1 bytes)
  execute_process(COMMAND ${MAKE_SLOT_FILE} ${DATA}/${name}.txt ${WORK}/${name}.dat
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "make-slot-file ${name} failed (${rc}): ${err}")
  endif()
  file(SIZE ${WORK}/${name}.dat size)
  if(NOT size EQUAL bytes)
    message(FATAL_ERROR "${name}.dat holds ${size} bytes, not the ${bytes} its entry screen writes")
  endif()
endforeach()
foreach(case "Zgh5;Form9;form9_worked_example" "Zgh5;Form10;form10_worked_example"
             "Zgh5;Form11;form11_worked_example" "Zghs5;Form4;form4_two_rows"
             "Zghs5;Form5;form5_two_rows")
  list(GET case 0 file)
  list(GET case 1 screen)
  list(GET case 2 golden)
  execute_process(COMMAND ${REPORT_DUMP} INTPROG0 ${screen} ${WORK}/${file}.dat
                  RESULT_VARIABLE rc OUTPUT_FILE ${WORK}/${screen}.txt ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "report-dump INTPROG0 ${screen} failed (${rc}): ${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${screen}.txt ${GOLDENS}/${golden}.txt
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    file(READ ${WORK}/${screen}.txt got)
    message(FATAL_ERROR "report-dump INTPROG0 ${screen} of the shipped ${file}.dat differs from ${golden}.txt:\n${got}")
  endif()
endforeach()
