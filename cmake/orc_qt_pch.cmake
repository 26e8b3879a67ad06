# Precompiled Qt headers. Reading the Qt Widgets headers is most of a screen source's compile
# time. One small target, orc_qt_pch, precompiles the Qt headers the screens and their tests
# use, with exactly the Qt definitions and flags that orc_platform (the layer every screen
# stands on) passes on; every target that compiles against orc_platform reuses that header
# instead of reading Qt again. A precompiled header is used only where the macros it was made
# with are defined the same way, so the maker carries no definition of its own (GCC reports a
# header it cannot use with -Winvalid-pch).
set(ORC_QT_PCH_HEADERS
  <QApplication> <QLabel> <QLineEdit> <QPainter> <QPixmap> <QPushButton> <QString>
  <QStringList> <QWidget> <functional> <memory> <string> <vector>)

# True in RESULT when TARGET reaches orc_platform through its own or its dependencies' public
# links (where the Qt definitions come from).
function(_orc_compiles_against_platform target result)
  set(queue ${target})
  set(seen)
  while(queue)
    list(POP_FRONT queue item)
    if(item STREQUAL "orc_platform")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${item} OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(imported ${item} IMPORTED)
    if(imported)
      continue()
    endif()
    set(links)
    if(item STREQUAL target)
      get_target_property(links ${item} LINK_LIBRARIES)
    else()
      get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(link IN LISTS links)
      # $<LINK_ONLY:...> is a private link of a static library: no compile flags come through.
      if(link AND NOT link MATCHES "^\\$<")
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

# Every target in DIR and below that compiles against orc_platform, in TARGETS_VAR.
function(_orc_platform_users dir targets_var)
  set(found)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
      _orc_compiles_against_platform(${target} uses)
      if(uses)
        list(APPEND found ${target})
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _orc_platform_users(${sub} below)
    list(APPEND found ${below})
  endforeach()
  set(${targets_var} ${found} PARENT_SCOPE)
endfunction()

# GCC writes a different .gch in every build, so ccache, which hashes it, could no longer share
# a screen source's object between build folders: with a compiler launcher set the Qt headers
# are read as before, unless ORC_QT_PCH says otherwise.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(_orc_qt_pch_default OFF)
else()
  set(_orc_qt_pch_default ON)
endif()
option(ORC_QT_PCH "Precompile the Qt headers once for every target that uses Qt Widgets"
       ${_orc_qt_pch_default})

# Called once every folder has been read.
function(orc_share_qt_pch)
  if(NOT ORC_QT_PCH OR NOT TARGET orc_platform)
    return()
  endif()
  _orc_platform_users(${CMAKE_SOURCE_DIR} users)
  set(source ${CMAKE_BINARY_DIR}/orc_qt_pch.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Makes the precompiled Qt header (see orc_qt_pch.cmake).\n")
  add_library(orc_qt_pch OBJECT ${source})
  target_link_libraries(orc_qt_pch PRIVATE Qt6::Widgets Qt6::PrintSupport)
  target_precompile_headers(orc_qt_pch PRIVATE ${ORC_QT_PCH_HEADERS})
  foreach(target IN LISTS users)
    target_precompile_headers(${target} REUSE_FROM orc_qt_pch)
  endforeach()
endfunction()
