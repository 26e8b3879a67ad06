# orc_gtest(NAME SOURCES... LIBS ...): one GoogleTest executable, registered with CTest.
function(orc_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ORC_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# orc_qtest(NAME SOURCES... LIBS ...): one Qt Test executable for screens, run offscreen.
function(orc_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  target_compile_definitions(${name} PRIVATE ORC_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
                                             ORC_PROGRAM_DIR="${ORC_PROGRAM_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# orc_program(NAME SOURCES... LIBS ... DATA files...): one program of the suite in the program folder,
# with its shipped slot files copied beside it.
function(orc_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;DATA" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  foreach(file IN LISTS ARG_DATA)
    get_filename_component(base ${file} NAME)
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_CURRENT_SOURCE_DIR}/${file} -DDST=${ORC_PROGRAM_DIR}/${base}
              -P ${CMAKE_SOURCE_DIR}/cmake/copy_if_missing.cmake)
  endforeach()
endfunction()
