# End-to-end check of the shipped DYNPROG data and the report-dump tool, run by CTest with the
# variables of ../support/shipped_slot_check.cmake:
# 1. the shipped DT5.dat dumps as the worked example's golden report (the shared check);
# 2. an unknown program, an unknown screen, a missing file and a wrong argument list each
#    exit with code 2 and a message on stderr, and the missing file is not created;
# 3. make-slot-file refuses a malformed description;
# 4. a slot file without write permission dumps the same report. Run as root, report-dump
#    is started without the capabilities that let root write anyway (setpriv), so the
#    permission binds it as it binds any user.
include(${CMAKE_CURRENT_LIST_DIR}/../support/shipped_slot_check.cmake)
set(dat ${SLOT_FILE})

function(expect_refusal what)
  execute_process(COMMAND ${REPORT_DUMP} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR err STREQUAL "" OR NOT out STREQUAL "")
    message(FATAL_ERROR "${what}: exit ${rc}, stdout '${out}', stderr '${err}' (want exit 2, a message, no report)")
  endif()
endfunction()
expect_refusal("unknown program" NOPROG Form4 ${dat})
expect_refusal("unknown screen" DYNPROG Form9 ${dat})
expect_refusal("missing file" DYNPROG Form4 ${WORK}/DT1.dat)
if(EXISTS ${WORK}/DT1.dat)
  message(FATAL_ERROR "report-dump created the missing slot file")
endif()
expect_refusal("a folder for a file" DYNPROG Form4 ${WORK})
expect_refusal("too few arguments" DYNPROG Form4)

# make-slot-file refuses a line that is not five fields and a record that does not fit in
# 128 bytes, and leaves no file behind.
file(WRITE ${WORK}/short.txt "3||title|0\n")
file(WRITE ${WORK}/long.txt "3||一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十|0|3\n")
foreach(bad short long)
  execute_process(COMMAND ${MAKE_SLOT_FILE} ${WORK}/${bad}.txt ${WORK}/${bad}.dat
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(rc EQUAL 0 OR err STREQUAL "" OR EXISTS ${WORK}/${bad}.dat)
    message(FATAL_ERROR "make-slot-file accepted ${bad}.txt (exit ${rc}, '${err}')")
  endif()
endforeach()

# A read-only copy of the shipped file dumps as the file itself does.
file(COPY ${dat} DESTINATION ${WORK}/read_only)
get_filename_component(datName ${dat} NAME)
set(readOnlyDat ${WORK}/read_only/${datName})
file(CHMOD ${readOnlyDat} FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
set(run)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  find_program(SETPRIV setpriv REQUIRED)
  set(run ${SETPRIV} --inh-caps=-all --bounding-set=-dac_override,-dac_read_search --)
  # The permission must bind, or this check proves nothing.
  execute_process(COMMAND ${run} sh -c "exec 3>>'${readOnlyDat}'" RESULT_VARIABLE writable
                  ERROR_QUIET)
  if(writable EQUAL 0)
    message(FATAL_ERROR "a read-only file can still be written here; the check proves nothing")
  endif()
endif()
execute_process(COMMAND ${REPORT_DUMP} DYNPROG Form4 ${dat} OUTPUT_VARIABLE writableReport)
execute_process(COMMAND ${run} ${REPORT_DUMP} DYNPROG Form4 ${readOnlyDat}
                RESULT_VARIABLE rc OUTPUT_VARIABLE readOnlyReport ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT readOnlyReport STREQUAL writableReport)
  message(FATAL_ERROR "report-dump on a read-only file: exit ${rc}, '${err}'")
endif()
file(CHMOD ${readOnlyDat} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
