# The suite's programs, read from programs.manifest (its head says the form of a row).
#
# orc_read_manifest(FILE) sets, in the caller's scope:
#   ORC_PROGRAMS                       the programs' names, in the manifest's order
#   ORC_P_<NAME>_KIND/_FOLDER/_TITLE   the program line's fields
#   ORC_P_<NAME>_SCREENS/_FIRST        the screens line (shell and edition programs)
#   ORC_P_<NAME>_LIBRARY/_DATA         what it links and the files copied beside it
#   ORC_P_<NAME>_HEADER                its screens header (shell and edition programs)
#   ORC_P_<NAME>_CONTROL/_FILE         the launcher's button and the file it names
#   ORC_P_<NAME>_PAGES                 FUNCTION|HEADER entries
#   ORC_P_<NAME>_EXAMPLES              example ids; for each id ORC_E_<id>_KIND (slot, boxes,
#                                      workbook), _DESCRIPTION, _FILE, _RECORDS, _RELATIONS,
#                                      _WALK (ENTRY|OK|SOLVE, empty fields for the shell's own)
#                                      and _GOLDENS (SCREEN|REPORT entries)
#   ORC_P_<NAME>_LARGEST               the ids of its largest problems, with the same fields
#                                      (KIND slot or workbook, no goldens)
# A faulty line stops the configuration, naming the line.
macro(orc_read_manifest file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} _orc_lines ENCODING UTF-8)
  set(ORC_PROGRAMS)
  set(_orc_program)
  set(_orc_example)
  set(_orc_line_number 0)
  foreach(_orc_line IN LISTS _orc_lines)
    math(EXPR _orc_line_number "${_orc_line_number} + 1")
    string(STRIP "${_orc_line}" _orc_line)
    if(_orc_line STREQUAL "" OR _orc_line MATCHES "^#")
      continue()
    endif()
    separate_arguments(_orc_words UNIX_COMMAND "${_orc_line}")
    list(POP_FRONT _orc_words _orc_key)
    list(LENGTH _orc_words _orc_count)
    if(_orc_key STREQUAL "program")
      if(NOT _orc_count EQUAL 4)
        message(FATAL_ERROR "${file}:${_orc_line_number}: program NAME KIND FOLDER TITLE")
      endif()
      list(GET _orc_words 0 _orc_program)
      list(GET _orc_words 1 ORC_P_${_orc_program}_KIND)
      list(GET _orc_words 2 ORC_P_${_orc_program}_FOLDER)
      list(GET _orc_words 3 ORC_P_${_orc_program}_TITLE)
      if(NOT ORC_P_${_orc_program}_KIND MATCHES "^(shell|edition|own)$")
        message(FATAL_ERROR "${file}:${_orc_line_number}: the kind is shell, edition or own")
      endif()
      if(_orc_program IN_LIST ORC_PROGRAMS)
        message(FATAL_ERROR "${file}:${_orc_line_number}: ${_orc_program} is listed twice")
      endif()
      list(APPEND ORC_PROGRAMS ${_orc_program})
      string(TOLOWER ${_orc_program} _orc_lower)
      set(ORC_P_${_orc_program}_LIBRARY orc_${_orc_lower}_screens)
      # The screens header of a shell program or edition: <folder>/<folder's name>_screens.h.
      get_filename_component(_orc_stem ${ORC_P_${_orc_program}_FOLDER} NAME)
      set(ORC_P_${_orc_program}_HEADER ${ORC_P_${_orc_program}_FOLDER}/${_orc_stem}_screens.h)
      foreach(_orc_field SCREENS FIRST DATA CONTROL FILE PAGES EXAMPLES LARGEST)
        set(ORC_P_${_orc_program}_${_orc_field})
      endforeach()
      set(_orc_example)
    elseif(NOT _orc_program)
      message(FATAL_ERROR "${file}:${_orc_line_number}: a ${_orc_key} line before any program")
    elseif(_orc_key STREQUAL "screens" AND _orc_count EQUAL 2)
      list(GET _orc_words 0 ORC_P_${_orc_program}_SCREENS)
      list(GET _orc_words 1 ORC_P_${_orc_program}_FIRST)
    elseif(_orc_key STREQUAL "library" AND _orc_count EQUAL 1)
      set(ORC_P_${_orc_program}_LIBRARY ${_orc_words})
    elseif(_orc_key STREQUAL "data" AND _orc_count EQUAL 1)
      list(APPEND ORC_P_${_orc_program}_DATA ${_orc_words})
    elseif(_orc_key STREQUAL "launcher" AND _orc_count EQUAL 2)
      list(GET _orc_words 0 ORC_P_${_orc_program}_CONTROL)
      list(GET _orc_words 1 ORC_P_${_orc_program}_FILE)
    elseif(_orc_key STREQUAL "pages" AND _orc_count EQUAL 2)
      list(JOIN _orc_words "|" _orc_entry)
      list(APPEND ORC_P_${_orc_program}_PAGES "${_orc_entry}")
    elseif(_orc_key MATCHES "^(slot|boxes|workbook|largest)$")
      list(LENGTH ORC_P_${_orc_program}_EXAMPLES _orc_index)
      list(LENGTH ORC_P_${_orc_program}_LARGEST _orc_largest_index)
      math(EXPR _orc_index "${_orc_index} + ${_orc_largest_index}")
      set(_orc_example ${_orc_program}_${_orc_index})
      if(_orc_key STREQUAL "largest")
        list(APPEND ORC_P_${_orc_program}_LARGEST ${_orc_example})
      else()
        list(APPEND ORC_P_${_orc_program}_EXAMPLES ${_orc_example})
      endif()
      # A largest problem is stored as its program's examples are: a shell program's as a slot
      # file, an edition's as a workbook, which it names.
      set(_orc_form ${_orc_key})
      if(_orc_key STREQUAL "largest" AND ORC_P_${_orc_program}_KIND STREQUAL "shell")
        set(_orc_form slot)
      elseif(_orc_key STREQUAL "largest" AND ORC_P_${_orc_program}_KIND STREQUAL "edition")
        set(_orc_form workbook)
      endif()
      set(ORC_E_${_orc_example}_KIND ${_orc_form})
      set(ORC_E_${_orc_example}_FILE "")
      set(ORC_E_${_orc_example}_RECORDS 0)
      set(ORC_E_${_orc_example}_RELATIONS false)
      set(ORC_E_${_orc_example}_GOLDENS)
      set(ORC_E_${_orc_example}_WALK "||")
      if(_orc_form STREQUAL "slot" AND (_orc_count EQUAL 3 OR _orc_count EQUAL 4))
        list(GET _orc_words 0 ORC_E_${_orc_example}_DESCRIPTION)
        list(GET _orc_words 1 ORC_E_${_orc_example}_FILE)
        list(GET _orc_words 2 ORC_E_${_orc_example}_RECORDS)
        if(_orc_count EQUAL 4)
          list(GET _orc_words 3 _orc_flag)
          if(NOT _orc_flag STREQUAL "relations")
            message(FATAL_ERROR "${file}:${_orc_line_number}: the last word may only be relations")
          endif()
          set(ORC_E_${_orc_example}_RELATIONS true)
        endif()
      elseif(_orc_key STREQUAL "boxes" AND _orc_count EQUAL 2)
        list(GET _orc_words 0 ORC_E_${_orc_example}_DESCRIPTION)
        list(GET _orc_words 1 ORC_E_${_orc_example}_RECORDS)
      elseif(_orc_key STREQUAL "workbook" AND _orc_count EQUAL 1)
        set(ORC_E_${_orc_example}_DESCRIPTION ${_orc_words})
      elseif(_orc_key STREQUAL "largest" AND _orc_form STREQUAL "workbook" AND _orc_count EQUAL 2)
        list(GET _orc_words 0 ORC_E_${_orc_example}_DESCRIPTION)
        list(GET _orc_words 1 ORC_E_${_orc_example}_FILE)
      else()
        message(FATAL_ERROR "${file}:${_orc_line_number}: a ${_orc_key} line of the wrong form")
      endif()
      if(NOT ORC_E_${_orc_example}_RECORDS MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${file}:${_orc_line_number}: RECORDS is a whole number")
      endif()
    elseif(_orc_key STREQUAL "walk" AND _orc_count EQUAL 3)
      if(NOT _orc_example)
        message(FATAL_ERROR "${file}:${_orc_line_number}: a walk line before any example")
      endif()
      list(JOIN _orc_words "|" ORC_E_${_orc_example}_WALK)
    elseif(_orc_key STREQUAL "golden" AND _orc_count EQUAL 2)
      if(NOT _orc_example)
        message(FATAL_ERROR "${file}:${_orc_line_number}: a golden line before any example")
      endif()
      if(_orc_example IN_LIST ORC_P_${_orc_program}_LARGEST)
        message(FATAL_ERROR "${file}:${_orc_line_number}: a largest problem has no golden report")
      endif()
      list(JOIN _orc_words "|" _orc_entry)
      list(APPEND ORC_E_${_orc_example}_GOLDENS "${_orc_entry}")
    else()
      message(FATAL_ERROR "${file}:${_orc_line_number}: not a manifest line: ${_orc_line}")
    endif()
  endforeach()
endmacro()

# Writes TEXT to FILE only when it differs, so an unchanged manifest rebuilds nothing.
function(_orc_write_if_changed file text)
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
endfunction()

# Writes OUT: a C++ file that includes HEADER and INCLUDES and defines, in NAMESPACE,
# `const std::vector<TYPE>& FUNCTION()` returning the table ROWS (initialiser lines).
function(_orc_write_table out header includes namespace type function rows)
  _orc_write_if_changed(${out} "// Made by CMake from programs.manifest: edit that file, not this one.
#include \"${header}\"

${includes}
namespace ${namespace} {

const std::vector<${type}>& ${function}() {
  static const std::vector<${type}> table = {
${rows}  };
  return table;
}

}  // namespace ${namespace}
")
endfunction()

# Appends to the text ARRAYS the C++ array NAME of TYPE holding ROWS, and sets SPAN to the
# name to refer to it by ("{}" and no array where ROWS is empty).
# (The parameters' names differ from the caller's variables, which they would hide.)
function(_orc_named_array arrays_var span_var type name rows)
  if(rows STREQUAL "")
    set(${span_var} "{}" PARENT_SCOPE)
    return()
  endif()
  set(${arrays_var} "${${arrays_var}}const ${type} ${name}[] = {\n${rows}};\n" PARENT_SCOPE)
  set(${span_var} ${name} PARENT_SCOPE)
endfunction()

function(_orc_cxx_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Sets OUT to the C++ enumerator of ENUM that a manifest kind names: slot is ExampleKind::kSlot,
# edition ProgramKind::kEdition (the reader lets only the enumerators' kinds through).
function(_orc_enumerator out enum kind)
  string(SUBSTRING ${kind} 0 1 first)
  string(SUBSTRING ${kind} 1 -1 rest)
  string(TOUPPER ${first} first)
  set(${out} ${enum}::k${first}${rest} PARENT_SCOPE)
endfunction()

# Appends to the text ARRAYS the golden arrays of the examples IDS of program `name` (the
# caller's) and sets ROWS to their initialiser lines. A shipped example's description is in
# the program's folder, a screen's boxes and a largest problem are beside the tests.
function(_orc_example_rows _arrays_var _rows_var _ids)
  set(_arrays "${${_arrays_var}}")
  set(_rows "")
  foreach(id IN LISTS _ids)
    set(goldens "")
    foreach(entry IN LISTS ORC_E_${id}_GOLDENS)
      string(REPLACE "|" ";" pair "${entry}")
      list(GET pair 0 screen)
      list(GET pair 1 report)
      if(report STREQUAL "-")
        set(report "")
      else()
        set(report "tests/${report}")
      endif()
      string(APPEND goldens "    {\"${screen}\", \"${report}\"},\n")
    endforeach()
    _orc_named_array(_arrays goldens_span Golden k${id}Goldens "${goldens}")
    set(kind ${ORC_E_${id}_KIND})
    if(kind STREQUAL "boxes" OR id IN_LIST ORC_P_${name}_LARGEST)
      set(description "tests/${ORC_E_${id}_DESCRIPTION}")
    else()
      set(description "src/${ORC_P_${name}_FOLDER}/${ORC_E_${id}_DESCRIPTION}")
    endif()
    _orc_enumerator(kind_value ExampleKind ${kind})
    string(REPLACE "|" ";" walk "${ORC_E_${id}_WALK}")
    list(GET walk 0 walk_entry)
    list(GET walk 1 walk_ok)
    list(GET walk 2 walk_solve)
    string(APPEND _rows "    {${kind_value}, \"${description}\", \"${ORC_E_${id}_FILE}\", "
                        "${ORC_E_${id}_RECORDS}, ${ORC_E_${id}_RELATIONS}, ${goldens_span}, "
                        "{\"${walk_entry}\", \"${walk_ok}\", \"${walk_solve}\"}},\n")
  endforeach()
  set(${_arrays_var} "${_arrays}" PARENT_SCOPE)
  set(${_rows_var} "${_rows}" PARENT_SCOPE)
endfunction()

# The manifest as C++ data (core/program_manifest.h), compiled into TARGET.
function(orc_generate_manifest_data target)
  set(arrays "")
  set(rows "")
  foreach(name IN LISTS ORC_PROGRAMS)
    _orc_example_rows(arrays examples "${ORC_P_${name}_EXAMPLES}")
    _orc_example_rows(arrays largest "${ORC_P_${name}_LARGEST}")
    _orc_named_array(arrays examples_span Example k${name}Examples "${examples}")
    _orc_named_array(arrays largest_span Example k${name}Largest "${largest}")
    _orc_enumerator(kind_value ProgramKind ${ORC_P_${name}_KIND})
    _orc_cxx_string(title "${ORC_P_${name}_TITLE}")
    string(APPEND rows "    {\"${name}\", ${kind_value}, \"src/${ORC_P_${name}_FOLDER}\", ${title}, "
                       "\"${ORC_P_${name}_CONTROL}\", \"${ORC_P_${name}_FILE}\", ${examples_span}, "
                       "${largest_span}},\n")
  endforeach()
  set(text "// Made by CMake from programs.manifest: edit that file, not this one.
#include \"core/program_manifest.h\"

namespace core::manifest {
namespace {

${arrays}
const Program kPrograms[] = {
${rows}};

}  // namespace

std::span<const Program> Programs() { return kPrograms; }

}  // namespace core::manifest
")
  set(out ${CMAKE_BINARY_DIR}/generated/program_manifest_data.cpp)
  _orc_write_if_changed(${out} "${text}")
  target_sources(${target} PRIVATE ${out})
endfunction()

# The results pages of every listed program, for report-dump's table (tools/report_dump): the
# pages of slot files, and the editions' pages of workbooks.
function(orc_generate_manifest_pages target)
  set(includes "")
  set(rows "")
  set(workbook_rows "")
  foreach(name IN LISTS ORC_PROGRAMS)
    foreach(entry IN LISTS ORC_P_${name}_PAGES)
      string(REPLACE "|" ";" pair "${entry}")
      list(GET pair 0 function)
      list(GET pair 1 header)
      string(APPEND includes "#include \"${header}\"\n")
      if(ORC_P_${name}_KIND STREQUAL "edition")
        string(APPEND workbook_rows "    {\"${name}\", &${function}},\n")
      else()
        string(APPEND rows "    {\"${name}\", &${function}},\n")
      endif()
    endforeach()
  endforeach()
  set(out ${CMAKE_BINARY_DIR}/generated/manifest_pages.cpp)
  _orc_write_table(${out} manifest_pages.h "${includes}" report_dump ManifestPages
                   PagesOfListedPrograms "${rows}")
  set(workbook_out ${CMAKE_BINARY_DIR}/generated/manifest_workbook_pages.cpp)
  _orc_write_table(${workbook_out} manifest_pages.h "${includes}" report_dump
                   ManifestWorkbookPages WorkbookPagesOfListedPrograms "${workbook_rows}")
  target_sources(${target} PRIVATE ${out} ${workbook_out})
endfunction()

# The call that adds program NAME's screens to `program`, into CALL_VAR, and the include it
# needs beyond the screens header, into INCLUDE_VAR ("" for a shell program): an edition's
# screens also take the workbook application APP (a C++ expression).
function(_orc_screens_call name app call_var include_var)
  if(ORC_P_${name}_KIND STREQUAL "edition")
    set(${call_var} "${ORC_P_${name}_SCREENS}(program, ${app})" PARENT_SCOPE)
    set(${include_var} "#include \"spreadsheet/edition_screens/edition_screens.h\"" PARENT_SCOPE)
  else()
    set(${call_var} "${ORC_P_${name}_SCREENS}(program)" PARENT_SCOPE)
    set(${include_var} "" PARENT_SCOPE)
  endif()
endfunction()

# The screens of every shell program and edition, for the screen tests that walk every
# program (tests/support/program_screens.h): a library TARGET linking each one's screens.
function(orc_generate_program_screens target)
  set(includes "")
  set(edition_include "")
  set(rows "")
  set(libraries "")
  foreach(name IN LISTS ORC_PROGRAMS)
    if(ORC_P_${name}_KIND STREQUAL "own")
      continue()
    endif()
    string(APPEND includes "#include \"${ORC_P_${name}_HEADER}\"\n")
    _orc_screens_call(${name} "std::move(app)" call include)
    if(include)
      set(edition_include "${include}\n")
    endif()
    string(APPEND rows "      {\"${name}\",\n"
                       "       [](shell::ShellProgram& program, std::shared_ptr<sheet::WorkbookApp> app) {\n"
                       "         (void)app;\n"
                       "         ${call};\n"
                       "       },\n"
                       "       ${ORC_P_${name}_FIRST}},\n")
    list(APPEND libraries ${ORC_P_${name}_LIBRARY})
  endforeach()
  set(out ${CMAKE_BINARY_DIR}/generated/program_screens.cpp)
  _orc_write_table(${out} support/program_screens.h "${includes}${edition_include}"
                   program_screens ProgramScreens AllProgramScreens "${rows}")
  add_library(${target} STATIC ${out})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PUBLIC orc_shell ${libraries})
endfunction()

# Every listed program in the program folder, with its data files and shipped slot files.
# A shell program's or an edition's main is made from cmake/program_main.cpp.in; an own
# program's is its folder's main.cpp. Without ORC_SCREENS the programs are made only when a
# test asks for them.
function(orc_make_programs)
  foreach(name IN LISTS ORC_PROGRAMS)
    set(folder ${CMAKE_SOURCE_DIR}/src/${ORC_P_${name}_FOLDER})
    if(ORC_P_${name}_KIND STREQUAL "own")
      set(main ${folder}/main.cpp)
    else()
      set(PROGRAM ${name})
      set(TITLE ${ORC_P_${name}_TITLE})
      set(SCREENS_HEADER ${ORC_P_${name}_HEADER})
      _orc_screens_call(${name} "spreadsheet::ui::ProgramWorkbookApp()" SCREENS_CALL EXTRA_INCLUDE)
      set(FIRST_SCREEN ${ORC_P_${name}_FIRST})
      set(main ${CMAKE_BINARY_DIR}/generated/programs/${name}_main.cpp)
      configure_file(${CMAKE_SOURCE_DIR}/cmake/program_main.cpp.in ${main} @ONLY)
    endif()
    add_executable(${name} ${main})
    if(NOT ORC_SCREENS)
      set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    target_link_libraries(${name} PRIVATE ${ORC_P_${name}_LIBRARY})
    foreach(file IN LISTS ORC_P_${name}_DATA)
      set(copy)
      orc_copy_if_missing_command(copy ${folder}/${file} ${file})
      add_custom_command(TARGET ${name} POST_BUILD ${copy})
    endforeach()
    foreach(id IN LISTS ORC_P_${name}_EXAMPLES)
      if(ORC_E_${id}_KIND STREQUAL "slot")
        orc_ship_slot_file(${name} ${folder}/${ORC_E_${id}_DESCRIPTION} ${ORC_E_${id}_FILE})
      endif()
    endforeach()
  endforeach()
endfunction()
