# Checks that every include of the source tree points to the including folder's
# own layer or a layer below it.
#
#   cmake -DSRC_DIR=<path to src> -P check_includes.cmake
#
# Prints one line per forbidden include,
#   src/shared/x.cpp:12: shared may not include payroll/tm001.h
# and fails when there is any. A folder of the source tree that stands in none
# of the layers of the table below fails as well: a new folder gets its place
# in the table first.

cmake_minimum_required(VERSION 3.25)

# ---- The layers, lowest first. A folder may include its own layer and the
# ---- layers below; the folders of one layer may include each other.
set(LAYER_0 platform)
set(LAYER_1 shared)
set(LAYER_2 books reports)
set(LAYER_3 documents)
set(LAYER_4 addresses accounting stock payroll assets production admin setup transfer)
set(LAYER_5 shell)
set(LAYER_COUNT 6)
# ----

if(NOT SRC_DIR)
  message(FATAL_ERROR "check_includes: give the source tree with -DSRC_DIR=<path>")
endif()
get_filename_component(SRC_DIR "${SRC_DIR}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SRC_DIR}")
  message(FATAL_ERROR "check_includes: ${SRC_DIR} is not a folder")
endif()
get_filename_component(_root "${SRC_DIR}" DIRECTORY)

math(EXPR _last "${LAYER_COUNT} - 1")
foreach(_i RANGE ${_last})
  foreach(_folder IN LISTS LAYER_${_i})
    set(_rank_${_folder} ${_i})
  endforeach()
endforeach()

set(_faults 0)
set(_report "")

# The folder of the source tree that holds a path (empty outside the tree).
function(_folder_of path out)
  file(RELATIVE_PATH _rel "${SRC_DIR}" "${path}")
  if(_rel MATCHES "^\\.\\./" OR NOT _rel MATCHES "/")
    set(${out} "" PARENT_SCOPE)
  else()
    string(REGEX REPLACE "/.*" "" _f "${_rel}")
    set(${out} "${_f}" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB _folders LIST_DIRECTORIES true RELATIVE "${SRC_DIR}" "${SRC_DIR}/*")
foreach(_f IN LISTS _folders)
  if(IS_DIRECTORY "${SRC_DIR}/${_f}" AND NOT DEFINED _rank_${_f})
    string(APPEND _report "src/${_f}: the folder stands in none of the layers of tests/layers/check_includes.cmake\n")
    math(EXPR _faults "${_faults} + 1")
  endif()
endforeach()

file(GLOB_RECURSE _files LIST_DIRECTORIES false
  "${SRC_DIR}/*.cpp" "${SRC_DIR}/*.h" "${SRC_DIR}/*.hpp" "${SRC_DIR}/*.cc" "${SRC_DIR}/*.cxx"
  "${SRC_DIR}/*.hh" "${SRC_DIR}/*.inl" "${SRC_DIR}/*.ipp")
list(SORT _files)

# An include at the start of a line; the text is scanned from match to match
# (not split into a list of lines, which brackets and semicolons would upset).
set(_include_re "(^|\n)[ \t]*#[ \t]*include[ \t]*([\"<])([^\">\n]+)[\">]")
foreach(_file IN LISTS _files)
  _folder_of("${_file}" _from)
  if(NOT _from OR NOT DEFINED _rank_${_from})
    continue()   # a file directly in src/, or a folder reported above
  endif()
  file(READ "${_file}" _text)
  get_filename_component(_dir "${_file}" DIRECTORY)
  file(RELATIVE_PATH _shown "${_root}" "${_file}")
  set(_line 1)
  while(_text MATCHES "${_include_re}")
    set(_match "${CMAKE_MATCH_0}")
    set(_form "${CMAKE_MATCH_2}")
    set(_inc "${CMAKE_MATCH_3}")
    # the line number: the newlines before this include, counted on from the last one
    string(FIND "${_text}" "${_match}" _pos)
    string(SUBSTRING "${_text}" 0 ${_pos} _before)
    string(APPEND _before "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "\n" _nl "${_before}")
    list(LENGTH _nl _n)
    math(EXPR _line "${_line} + ${_n}")
    string(LENGTH "${_match}" _len)
    math(EXPR _pos "${_pos} + ${_len}")
    string(SUBSTRING "${_text}" ${_pos} -1 _text)

    # resolved as the compiler does: beside the including file (quoted form
    # only), then from the source root
    set(_target "")
    if(_form STREQUAL "\"" AND EXISTS "${_dir}/${_inc}")
      get_filename_component(_target "${_dir}/${_inc}" ABSOLUTE)
    elseif(EXISTS "${SRC_DIR}/${_inc}")
      get_filename_component(_target "${SRC_DIR}/${_inc}" ABSOLUTE)
    else()
      # a header named after a folder of the tree that is not there (yet)
      string(REGEX REPLACE "/.*" "" _first "${_inc}")
      if(_inc MATCHES "/" AND (IS_DIRECTORY "${SRC_DIR}/${_first}" OR DEFINED _rank_${_first}))
        set(_target "${SRC_DIR}/${_inc}")
      endif()
    endif()
    if(NOT _target)
      continue()   # a system or generated header
    endif()
    _folder_of("${_target}" _to)
    if(NOT _to)
      continue()
    endif()
    file(RELATIVE_PATH _what "${SRC_DIR}" "${_target}")
    if(NOT DEFINED _rank_${_to})
      continue()   # its folder is reported above
    endif()
    if(_rank_${_to} GREATER _rank_${_from})
      string(APPEND _report "${_shown}:${_line}: ${_from} may not include ${_what}\n")
      math(EXPR _faults "${_faults} + 1")
    endif()
  endwhile()
endforeach()

list(LENGTH _files _count)
if(_faults GREATER 0)
  message("${_report}")
  message(FATAL_ERROR "check_includes: ${_faults} forbidden include(s) in ${_count} files")
endif()
message(STATUS "check_includes: ${_count} files, every include keeps to the layers")
