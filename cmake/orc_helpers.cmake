# Test executables. Each family (tests/<family>) builds ONE GoogleTest executable and ONE
# Qt Test executable (orc_family_tests in orc_family.cmake); these helpers make them.


# orc_gtest(NAME SOURCES... LIBS ... [SHARDS n] [TIMEOUT s] [ENVIRONMENT VAR=value...]): one
# GoogleTest executable, registered with CTest as one entry, or as n entries that each run a
# share of its cases (so ctest -j runs the shares side by side). TIMEOUT sets each entry's time
# limit in place of ctest's --timeout (an entry that needs a real office, say); ENVIRONMENT
# adds to each entry's environment.
function(orc_gtest name)
  cmake_parse_arguments(ARG "" "SHARDS;TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                                           POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} orc_slot_test_support GTest::gtest GTest::gtest_main)
  # Shared test support: #include "support/..."
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE ORC_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  _orc_test_compile(${name} gtest)
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name})
    _orc_gtest_entry(${name} "QT_QPA_PLATFORM=offscreen")
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}_${index} COMMAND ${name})
    _orc_gtest_entry(${name}_${index}
      "QT_QPA_PLATFORM=offscreen;GTEST_SHARD_INDEX=${index};GTEST_TOTAL_SHARDS=${ARG_SHARDS}")
  endforeach()
endfunction()

# The environment and time limit of one of orc_gtest's entries (its caller's ARG_ values).
macro(_orc_gtest_entry entry environment)
  set(_orc_environment ${environment} ${ARG_ENVIRONMENT})
  set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${_orc_environment}")
  if(ARG_TIMEOUT)
    set_tests_properties(${entry} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
endmacro()

# Test sources compile without optimisation: the code under test lives in the libraries, built
# with the build's own flags, and a test source compiles in about half the time at -O0. The
# headers nearly every source of a kind of test (gtest, qtest) includes are parsed once for all
# executables of that kind: orc_test_headers(KIND LIBS... HEADERS...) makes orc_KIND_headers,
# whose one empty source builds the precompiled HEADERS with that kind's options, and
# _orc_test_compile(TARGET KIND) has a test executable reuse it. A precompiled header serves
# only a compilation with the same options and the same macros its headers test (the compiler
# warns of one it cannot use): hence position-independent code throughout, as the Qt libraries
# ask of their users; and the Qt Test macros that differ from executable to executable are
# undefined: the per-folder QT_TESTCASE_BUILDDIR and _SOURCEDIR (for QFINDTESTDATA; the tests
# read their files from ORC_TEST_DATA_DIR) and QT_NETWORK_LIB (Qt Test's printing of network
# types, which no test uses; the launcher's tests link Qt Network through Qt Multimedia).
set(_orc_gtest_options -O0 -fPIC -Winvalid-pch)
set(_orc_qtest_options -O0 -fPIC -Winvalid-pch -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR
                       -UQT_NETWORK_LIB)

function(orc_test_headers kind)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
  add_library(orc_${kind}_headers OBJECT ${CMAKE_SOURCE_DIR}/tests/support/precompiled_headers.cpp)
  target_link_libraries(orc_${kind}_headers PRIVATE ${ARG_LIBS})
  target_compile_options(orc_${kind}_headers PRIVATE ${_orc_${kind}_options})
  target_precompile_headers(orc_${kind}_headers PRIVATE ${ARG_HEADERS})
endfunction()

# orc_optimised_test_sources(SOURCES...): test sources whose own code computes much (a plain
# reference engine that a method is checked against on its largest admitted case) compile
# optimised, at -O1, without the precompiled header (made for unoptimised sources). Call it
# in the folder that makes their executable.
function(orc_optimised_test_sources)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -O1 SKIP_PRECOMPILE_HEADERS ON)
endfunction()

function(_orc_test_compile name kind)
  target_compile_options(${name} PRIVATE ${_orc_${kind}_options})
  target_precompile_headers(${name} REUSE_FROM orc_${kind}_headers)
endfunction()

# orc_qtest(NAME SOURCES... LIBS ...): one Qt Test executable for screens, run offscreen.
# Each source registers its test classes with ORC_QTEST_REGISTER (support/qtest_registry.h);
# the shared main runs them all, or the one named first on the command line. Each class is
# its own CTest entry ("NAME.Class"), so ctest -j runs them side by side. Not made when
# ORC_SCREENS is OFF.
function(orc_qtest name)
  if(NOT ORC_SCREENS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                                           POSITION_INDEPENDENT_CODE ON AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} orc_qtest_main Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE ORC_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
                                             ORC_PROGRAM_DIR="${ORC_PROGRAM_DIR}")
  _orc_test_compile(${name} qtest)
  foreach(src IN LISTS ARG_SOURCES)
    file(STRINGS ${src} registrations REGEX "^ORC_QTEST_REGISTER\\(")
    foreach(line IN LISTS registrations)
      string(REGEX REPLACE "^ORC_QTEST_REGISTER\\(([A-Za-z0-9_]+)\\).*" "\\1" class "${line}")
      add_test(NAME ${name}.${class} COMMAND ${name} ${class})
      set_tests_properties(${name}.${class} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endforeach()
  endforeach()
endfunction()

# orc_module(NAME SOURCES...): a module loaded at its first use (core/shared_module.h): the
# shared library NAME.so in the program folder, as the programs look for it ("orc_print_module.so").
function(orc_module name)
  add_library(${name} MODULE ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${ORC_PROGRAM_DIR})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
endfunction()

# orc_copy_if_missing_command(VAR SOURCE NAME): appends to the list VAR the command that
# copies SOURCE into the program folder as NAME only when no file of that name is there, so a
# file the user has saved there is never overwritten.
function(orc_copy_if_missing_command var source name)
  set(${var} ${${var}} COMMAND ${CMAKE_COMMAND} -DSRC=${source} -DDST=${ORC_PROGRAM_DIR}/${name}
      -P ${CMAKE_SOURCE_DIR}/cmake/copy_if_missing.cmake PARENT_SCOPE)
endfunction()

# orc_ship_slot_file(PROGRAM DESCRIPTION NAME): a shipped slot file. make-slot-file turns the
# readable DESCRIPTION (a full path, or relative to this folder; one record per line, see
# tools/make_slot_file/main.cpp) into NAME in the build tree, and every build copies it into
# the program folder only when the program folder has no file of that name, so a file the
# user has saved there is never overwritten. Building PROGRAM also ships its files.
function(orc_ship_slot_file program description name)
  get_filename_component(source ${description} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(staged ${CMAKE_CURRENT_BINARY_DIR}/shipped/${name})
  add_custom_command(OUTPUT ${staged}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/shipped
    COMMAND make-slot-file ${source} ${staged}
    DEPENDS make-slot-file ${source}
    COMMENT "Making the slot file ${name}"
    VERBATIM)
  set(ship ship_${program}_${name})
  set(copy)
  orc_copy_if_missing_command(copy ${staged} ${name})
  add_custom_target(${ship} ALL ${copy} DEPENDS ${staged} VERBATIM)
  _orc_ship_later(${program} ${ship})
endfunction()

# Building `program` also runs the target `ship`. The program target may be defined after
# the call: they are linked once every CMakeLists.txt is read.
function(_orc_ship_later program ship)
  cmake_language(EVAL CODE "
    cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL _orc_ship_with \"${program}\" \"${ship}\")")
endfunction()

function(_orc_ship_with program ship)
  if(TARGET ${program})
    add_dependencies(${program} ${ship})
  endif()
endfunction()

# orc_ship_example_workbooks(): every spreadsheet edition's example workbooks, from the sheet
# descriptions in its folder's data/ (src/spreadsheet/<edition>/data/<NAME>.txt, see
# spreadsheet/workbook/sheet_description.h): where the Calc layer is built, make-workbooks
# writes them all as Excel 97 files <NAME>.XLS with one soffice start; without it the
# descriptions themselves are shipped (the editions then solve from them). Like slot files,
# each is copied into the program folder only when no file of that name is there, and
# building the edition (the folder's name in capitals) ships them.
function(orc_ship_example_workbooks)
  file(GLOB descriptions CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/data/*.txt)
  if(NOT descriptions)
    return()
  endif()
  # Workbooks are made where the Calc layer is built and an office is there to run.
  set(make_workbooks OFF)
  if(TARGET orc_calc_module AND EXISTS ${ORC_LO_FOLDER}/program/soffice.bin)
    set(make_workbooks ON)
  endif()
  set(staged_folder ${CMAKE_CURRENT_BINARY_DIR}/example_workbooks)
  set(pairs)
  set(staged)
  set(programs)
  foreach(description IN LISTS descriptions)
    get_filename_component(name ${description} NAME_WE)
    get_filename_component(data ${description} DIRECTORY)
    get_filename_component(edition ${data} DIRECTORY)
    get_filename_component(edition ${edition} NAME)
    string(TOUPPER ${edition} program)
    list(APPEND programs ${program})
    if(make_workbooks)
      list(APPEND pairs ${description} ${staged_folder}/${name}.XLS)
      list(APPEND staged ${staged_folder}/${name}.XLS)
    else()
      list(APPEND staged ${description})
    endif()
  endforeach()
  if(make_workbooks)
    # The office's own libraries keep allocations until it ends: no leak report in a
    # sanitizer build.
    add_custom_command(OUTPUT ${staged}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${staged_folder}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              $<TARGET_FILE:make-workbooks> ${CMAKE_BINARY_DIR}/calc-profile ${pairs}
      DEPENDS make-workbooks ${descriptions}
      COMMENT "Making the example workbooks through LibreOffice Calc"
      VERBATIM)
  endif()
  set(copies)
  foreach(file IN LISTS staged)
    get_filename_component(base ${file} NAME)
    orc_copy_if_missing_command(copies ${file} ${base})
  endforeach()
  add_custom_target(ship_example_workbooks ALL ${copies} DEPENDS ${staged} VERBATIM)
  list(REMOVE_DUPLICATES programs)
  foreach(program IN LISTS programs)
    _orc_ship_later(${program} ship_example_workbooks)
  endforeach()
endfunction()
