# cmake -DPROGRAM=path -DFORBIDDEN="libA;libB" -P check_needed_libraries.cmake
# Fails when the program's dynamic section names a library whose name contains one of
# FORBIDDEN: the libraries a program must load only through its service modules, never at
# start-up.
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed OR NOT dynamic MATCHES "NEEDED")
  message(FATAL_ERROR "cannot read the dynamic section of ${PROGRAM}")
endif()
foreach(library IN LISTS FORBIDDEN)
  if(dynamic MATCHES "NEEDED[^\n]*${library}")
    message(FATAL_ERROR "${PROGRAM} links ${library} and loads it at start-up")
  endif()
endforeach()
