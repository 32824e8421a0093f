# The libraries most starts never use (barcodes, PDF reading, archives,
# transfers, XML, workbooks, the cipher of stored secrets) are opened by the program when one of their
# routines is first called (src/platform/knihovny): the program is compiled
# against their headers but not linked with them, and is told the file name
# under which the system's loader finds each. Elsewhere than on x86-64 Linux
# they are linked as usual.
set(_korvan_optional
  ZINT    "${ZINT_LIB}"                    ""
  POPPLER poppler-qt6                      PkgConfig::POPPLER_QT6
  ZIP     zip                              PkgConfig::LIBZIP
  CURL    curl                             PkgConfig::LIBCURL
  XML     xml2                             PkgConfig::LIBXML2
  XLSX    xlsxwriter                       PkgConfig::XLSXWRITER
  CRYPTO  "${OPENSSL_CRYPTO_LIBRARY}"      "")
set(_pkg_dirs ${POPPLER_QT6_LIBRARY_DIRS} ${LIBZIP_LIBRARY_DIRS} ${LIBCURL_LIBRARY_DIRS}
              ${LIBXML2_LIBRARY_DIRS} ${XLSXWRITER_LIBRARY_DIRS})

option(KORVAN_DEFERRED_LIBRARIES "Open the optional libraries on first use" ON)
set(_deferred OFF)
set(_names)
if(KORVAN_DEFERRED_LIBRARIES AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(_deferred ON)
endif()

while(_korvan_optional)
  list(POP_FRONT _korvan_optional _key _lib _target)
  if(_target AND NOT IS_ABSOLUTE "${_lib}")
    find_library(KORVAN_SO_${_key}_FILE NAMES ${_lib} HINTS ${_pkg_dirs} REQUIRED)
    set(_file "${KORVAN_SO_${_key}_FILE}")
  else()
    set(_file "${_lib}")
  endif()
  # The name recorded in the library itself (what a direct link would have
  # put into the program), else the file's own name.
  get_filename_component(_soname "${_file}" NAME)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${_file}" OUTPUT_VARIABLE _dump ERROR_QUIET RESULT_VARIABLE _rc)
  if(_rc EQUAL 0 AND _dump MATCHES "SONAME[ \t]+([^ \t\r\n]+)")
    set(_soname "${CMAKE_MATCH_1}")
  endif()
  list(APPEND _names KORVAN_SO_${_key}="${_soname}")
  if(_deferred AND _target)
    target_include_directories(korvan_core SYSTEM PUBLIC $<TARGET_PROPERTY:${_target},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(korvan_core PUBLIC $<TARGET_PROPERTY:${_target},INTERFACE_COMPILE_OPTIONS>)
  elseif(_deferred)
  elseif(_target)
    target_link_libraries(korvan_core PUBLIC ${_target})
  else()
    target_link_libraries(korvan_core PUBLIC ${_file})
  endif()
endwhile()
# Only the loader's own file is told the names, compiled outside the batches
# so that the rest of the program's compile lines stay as they were.
if(_deferred)
  list(APPEND _names KORVAN_ODLOZENE_KNIHOVNY)
endif()
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/knihovny/odlozene.cpp PROPERTIES
  COMPILE_DEFINITIONS "${_names}" SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)

# The PDF module: the program's use of qpdf (a C++ library, whose classes a
# jump per routine cannot stand in for) behind a small table of routines,
# built beside the program and opened on first use.
add_library(korvan_pdf MODULE ${CMAKE_SOURCE_DIR}/src/platform/knihovny/modul/pdfmodul.cpp)
target_include_directories(korvan_pdf PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(korvan_pdf PRIVATE Qt6::Core PkgConfig::QPDF)
set_target_properties(korvan_pdf PROPERTIES PREFIX "" AUTOMOC OFF UNITY_BUILD OFF
  CXX_VISIBILITY_PRESET hidden LIBRARY_OUTPUT_DIRECTORY ${KORVAN_BIN_DIR})
add_dependencies(korvan_core korvan_pdf)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/knihovny/pdfsoubory.cpp PROPERTIES
  COMPILE_DEFINITIONS "KORVAN_PDF_MODUL_SLOZKA=\"${KORVAN_BIN_DIR}\"" SKIP_UNITY_BUILD_INCLUSION ON)
