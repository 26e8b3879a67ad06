# orc_family_library(NAME LIBS ...): every .cpp directly in this folder forms the family's
# Qt-free method library, except the worked examples (*_examples.cpp), which form NAME_examples
# for the tests (compiled once, not in every test that reads them) and for a screen that shows a
# worked example; every subfolder with a
# CMakeLists.txt (a program's screens) joins too, outside the default build when ORC_SCREENS
# is OFF (a library there that a test links is still built).
function(orc_family_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB examples CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_examples.cpp)
  if(examples)
    list(REMOVE_ITEM sources ${examples})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC orc_core ${ARG_LIBS})
  endif()
  if(examples)
    add_library(${name}_examples STATIC ${examples})
    target_link_libraries(${name}_examples PUBLIC ${name})
  endif()
  file(GLOB subdirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(sub IN LISTS subdirs)
    if(IS_DIRECTORY ${sub} AND EXISTS ${sub}/CMakeLists.txt)
      if(ORC_SCREENS)
        add_subdirectory(${sub})
      else()
        add_subdirectory(${sub} EXCLUDE_FROM_ALL)
      endif()
    endif()
  endforeach()
endfunction()

# orc_family_tests(LIBS ... QLIBS ... [SHARDS n]): the family's tests (tests/<family>) as two
# executables: every *_test.cpp here joins <family>_tests (GoogleTest, linked with LIBS), every
# *_qtest.cpp joins <family>_qtests (Qt Test, linked with QLIBS). SHARDS splits the GoogleTest
# executable into n CTest entries. Extra links or definitions go on the two targets by name.
function(orc_family_tests)
  cmake_parse_arguments(ARG "" "SHARDS" "LIBS;QLIBS" ${ARGN})
  get_filename_component(family ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB gtests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(gtests)
    orc_gtest(${family}_tests SOURCES ${gtests} LIBS ${ARG_LIBS} SHARDS ${ARG_SHARDS})
  endif()
  file(GLOB qtests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_qtest.cpp)
  if(qtests)
    orc_qtest(${family}_qtests SOURCES ${qtests} LIBS ${ARG_QLIBS})
  endif()
endfunction()
