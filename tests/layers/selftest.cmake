# Runs the include check on a small source tree made here and compares what it
# reports with what it must report.
#
#   cmake -DCHECK=<check_includes.cmake> -DWORK=<scratch folder> -P selftest.cmake

cmake_minimum_required(VERSION 3.25)

# ---- The cases: a file, one line of it, and the report that line must give
# ---- (empty: none). Lines go into their file in this order. A CMake list
# ---- holds no semicolon and no unbalanced bracket: "<SEMI>", "<LB>" and "<RB>"
# ---- stand for them.
set(CASES
  "shared/a.cpp|#include \"platform/p.h\"|"
  "shared/a.cpp|#include \"shared/s.h\"|"
  "shared/a.cpp|#include \"payroll/m.h\"|src/shared/a.cpp:3: shared may not include payroll/m.h"
  "shared/a.cpp|// #include \"shell/h.h\"|"
  "shared/a.cpp|int a<LB>2<RB><SEMI> const char* t = \"<LB>\"<SEMI>|"
  "shared/a.cpp|  #  include   \"shell/h.h\"   // the main window|src/shared/a.cpp:6: shared may not include shell/h.h"
  "shared/a.cpp|#include <QtCore/QString>|"
  "shared/a.cpp|#include \"moc_a.cpp\"|"
  "shared/a.cpp|#include <stock/s.h>|src/shared/a.cpp:9: shared may not include stock/s.h"
  "shared/a.cpp|#include \"stock/missing.h\"|src/shared/a.cpp:10: shared may not include stock/missing.h"
  "shared/a.cpp|#include \"transfer/t.h\"|src/shared/a.cpp:11: shared may not include transfer/t.h"
  "books/b.cpp|#include \"reports/r.h\"|"
  "books/b.cpp|#include \"shared/s.h\"|"
  "books/b.cpp|#include \"admin/k.h\"|src/books/b.cpp:3: books may not include admin/k.h"
  "reports/r.h|#include \"books/b.h\"|"
  "payroll/m.h|#include \"admin/k.h\"|"
  "payroll/m.h|#include \"books/b.h\"|"
  "admin/k.h|#include \"payroll/m.h\"|"
  "accounting/u.cpp|#include \"shell/h.h\"|src/accounting/u.cpp:1: accounting may not include shell/h.h"
  "shell/h.h|#include \"accounting/u.h\"|"
  "shell/h.h|#include \"platform/db/q.h\"|"
  "platform/db/q.cpp|#include \"q.h\"|"
  "platform/db/q.cpp|#include \"../p.h\"|"
  "platform/db/q.cpp|#include \"../../shared/s.h\"|src/platform/db/q.cpp:3: platform may not include shared/s.h"
  "platform/p.h|#include \"books/b.h\"|src/platform/p.h:1: platform may not include books/b.h"
  "stock/s.h|#include \"payroll/m.h\"|"
  "newfolder/n.cpp|#include \"platform/p.h\"|src/newfolder: the folder stands in none of the layers"
  "shared/s.h|#include \"newfolder/n.h\"|"
)
# ----

if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "selftest: give -DCHECK=<script> and -DWORK=<folder>")
endif()
set(_src "${WORK}/src")
file(REMOVE_RECURSE "${WORK}")
set(_files "")
set(_expected "")
foreach(_case IN LISTS CASES)
  string(REPLACE "|" ";" _parts "${_case}")
  list(GET _parts 0 _file)
  list(GET _parts 1 _line)
  list(LENGTH _parts _n)
  if(NOT _n EQUAL 3)
    message(FATAL_ERROR "selftest: a case needs three parts: ${_case}")
  endif()
  string(REPLACE "<SEMI>" ";" _line "${_line}")
  string(REPLACE "<LB>" "[" _line "${_line}")
  string(REPLACE "<RB>" "]" _line "${_line}")
  file(APPEND "${_src}/${_file}" "${_line}\n")
  list(GET _parts 2 _report)
  if(_report)
    list(APPEND _expected "${_report}")
  endif()
endforeach()
# headers the cases name but write no line into
foreach(_h accounting/u.h)
  file(APPEND "${_src}/${_h}" "")
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -DSRC_DIR=${_src} -P "${CHECK}"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
string(REPLACE "\n" ";" _all "${_out}${_err}")
set(_reported "")
foreach(_l IN LISTS _all)
  if(_l MATCHES "^src/")
    string(REGEX REPLACE " of tests/layers/.*" "" _l "${_l}")
    list(APPEND _reported "${_l}")
  endif()
endforeach()
list(SORT _expected)
list(SORT _reported)
set(_fail "")
if(_rc EQUAL 0)
  string(APPEND _fail "the check passed a tree with forbidden includes\n")
endif()
foreach(_e IN LISTS _expected)
  if(NOT _e IN_LIST _reported)
    string(APPEND _fail "not reported: ${_e}\n")
  endif()
endforeach()
foreach(_r IN LISTS _reported)
  if(NOT _r IN_LIST _expected)
    string(APPEND _fail "reported wrongly: ${_r}\n")
  endif()
endforeach()
if(_fail)
  message(FATAL_ERROR "${_fail}--- the check said:\n${_out}${_err}")
endif()
list(LENGTH _expected _n)
message(STATUS "selftest: the check reported exactly the ${_n} forbidden includes of the sample tree")
