# Builds SYST.FDB, DATA.FDB, REAL.FDB and their backups syst.fbk, data.fbk, real.fbk
# into the program folder from the SQL in db/<kind>/ (order.txt gives the order;
# tables that live in two databases come from db/common/),
# and copies the upgrade scripts of db/updatedb/ beside them; the code-list
# templates of db/vzory/ go into the same folder updatedb/, where the program
# looks for them; the report template files of db/tisksest/ go into tisksest/,
# the guide's chapters of docs/ into kapitoly/.
set(_templates)
foreach(kind syst data real prenos)
  file(GLOB _sql CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/db/${kind}/*.sql ${CMAKE_SOURCE_DIR}/db/${kind}/order.txt
       ${CMAKE_SOURCE_DIR}/db/${kind}/grants.txt ${CMAKE_SOURCE_DIR}/db/common/*.sql)
  # the rights' scripts a template shares with the upgrades
  if(EXISTS ${CMAKE_SOURCE_DIR}/db/${kind}/grants.txt)
    file(STRINGS ${CMAKE_SOURCE_DIR}/db/${kind}/grants.txt _prava REGEX "^[^#]")
    foreach(_f ${_prava})
      string(STRIP "${_f}" _f)
      list(APPEND _sql ${CMAKE_SOURCE_DIR}/db/${kind}/${_f})
    endforeach()
  endif()
  # the upgrade scripts a template applies as they are
  if(EXISTS ${CMAKE_SOURCE_DIR}/db/${kind}/order.txt)
    file(STRINGS ${CMAKE_SOURCE_DIR}/db/${kind}/order.txt _skripty REGEX "^ *\\.\\./updatedb/")
    foreach(_f ${_skripty})
      string(STRIP "${_f}" _f)
      list(APPEND _sql ${CMAKE_SOURCE_DIR}/db/${kind}/${_f})
    endforeach()
  endif()
  string(TOUPPER ${kind} _KIND)
  add_custom_command(
    OUTPUT ${KORVAN_BIN_DIR}/${_KIND}.FDB ${KORVAN_BIN_DIR}/${kind}.fbk
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/make-template ${kind} ${CMAKE_SOURCE_DIR}/db/${kind} ${KORVAN_BIN_DIR}
    DEPENDS ${_sql} ${CMAKE_SOURCE_DIR}/scripts/make-template
    COMMENT "Template database ${_KIND}.FDB"
    VERBATIM)
  list(APPEND _templates ${KORVAN_BIN_DIR}/${_KIND}.FDB ${KORVAN_BIN_DIR}/${kind}.fbk)
endforeach()
file(GLOB_RECURSE _upd CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/db/updatedb/*)
add_custom_command(
  OUTPUT ${KORVAN_BIN_DIR}/updatedb.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/db/updatedb ${KORVAN_BIN_DIR}/updatedb
  COMMAND ${CMAKE_COMMAND} -E touch ${KORVAN_BIN_DIR}/updatedb.stamp
  DEPENDS ${_upd}
  VERBATIM)
file(GLOB _vzory CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/db/vzory/*.sql)
add_custom_command(
  OUTPUT ${KORVAN_BIN_DIR}/vzory.stamp
  COMMAND ${CMAKE_COMMAND} -E copy ${_vzory} ${KORVAN_BIN_DIR}/updatedb/
  COMMAND ${CMAKE_COMMAND} -E touch ${KORVAN_BIN_DIR}/vzory.stamp
  DEPENDS ${_vzory} ${KORVAN_BIN_DIR}/updatedb.stamp
  VERBATIM)
# The report template files, from which the program fills its report catalogue.
file(GLOB _tisksest CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/db/tisksest/*)
add_custom_command(
  OUTPUT ${KORVAN_BIN_DIR}/tisksest.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/db/tisksest ${KORVAN_BIN_DIR}/tisksest
  COMMAND ${CMAKE_COMMAND} -E touch ${KORVAN_BIN_DIR}/tisksest.stamp
  DEPENDS ${_tisksest}
  VERBATIM)
# The chapters of the user guide, which the window "Dokumentace" reads into the
# system database the first time a chapter is empty, and their pictures.
file(GLOB _kapitoly CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.md ${CMAKE_SOURCE_DIR}/docs/*.png)
add_custom_command(
  OUTPUT ${KORVAN_BIN_DIR}/kapitoly.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVAN_BIN_DIR}/kapitoly
  COMMAND ${CMAKE_COMMAND} -E copy ${_kapitoly} ${KORVAN_BIN_DIR}/kapitoly/
  COMMAND ${CMAKE_COMMAND} -E touch ${KORVAN_BIN_DIR}/kapitoly.stamp
  DEPENDS ${_kapitoly}
  VERBATIM)
# The description of the version's changes ("Nápověda → Popis změn ve verzi").
add_custom_command(
  OUTPUT ${KORVAN_BIN_DIR}/qx_popis.md
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/db/napoveda/qx_popis.md ${KORVAN_BIN_DIR}/qx_popis.md
  DEPENDS ${CMAKE_SOURCE_DIR}/db/napoveda/qx_popis.md
  VERBATIM)
add_custom_target(templates ALL DEPENDS ${_templates} ${KORVAN_BIN_DIR}/updatedb.stamp ${KORVAN_BIN_DIR}/vzory.stamp
                  ${KORVAN_BIN_DIR}/tisksest.stamp ${KORVAN_BIN_DIR}/kapitoly.stamp ${KORVAN_BIN_DIR}/qx_popis.md)
