# A shipped slot file dumps as its golden reports, run by CTest:
#   cmake -DMAKE_SLOT_FILE=... -DREPORT_DUMP=... -DPROGRAM=... -DDESCRIPTION=... -DRECORDS=...
#         -DGOLDENS=... -DCASES=Screen:golden,... -DWORK=... -P this
# 1. make-slot-file turns the readable DESCRIPTION into <its name>.dat in WORK;
# 2. the file holds the RECORDS records (128 bytes each) that the entry screen writes;
# 3. for each case "Screen:golden", report-dump PROGRAM Screen prints exactly GOLDENS/golden.txt.
# A script that includes this one finds the slot file in SLOT_FILE.
foreach(required MAKE_SLOT_FILE REPORT_DUMP PROGRAM DESCRIPTION RECORDS GOLDENS CASES WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "shipped_slot_check.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(stem ${DESCRIPTION} NAME_WE)
set(SLOT_FILE ${WORK}/${stem}.dat)

execute_process(COMMAND ${MAKE_SLOT_FILE} ${DESCRIPTION} ${SLOT_FILE}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make-slot-file ${DESCRIPTION} failed (${rc}): ${err}")
endif()
file(SIZE ${SLOT_FILE} size)
math(EXPR bytes "${RECORDS} * 128")
if(NOT size EQUAL bytes)
  message(FATAL_ERROR "${DESCRIPTION} makes ${size} bytes, not the ${RECORDS} records (${bytes} bytes) the entry screen writes")
endif()

string(REPLACE "," ";" cases "${CASES}")
foreach(case IN LISTS cases)
  string(REPLACE ":" ";" parts "${case}")
  list(GET parts 0 screen)
  list(GET parts 1 golden)
  execute_process(COMMAND ${REPORT_DUMP} ${PROGRAM} ${screen} ${SLOT_FILE}
                  RESULT_VARIABLE rc OUTPUT_FILE ${WORK}/${screen}.txt ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "report-dump ${PROGRAM} ${screen} failed (${rc}): ${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${screen}.txt ${GOLDENS}/${golden}.txt
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    file(READ ${WORK}/${screen}.txt got)
    message(FATAL_ERROR "report-dump ${PROGRAM} ${screen} of ${DESCRIPTION} differs from ${golden}.txt:\n${got}")
  endif()
endforeach()
