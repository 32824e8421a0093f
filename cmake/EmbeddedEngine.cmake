# The embedded engine's configuration in the program folder (bin/firebird):
# a firebird.conf choosing the mode in which several programs share a database
# file, beside links to the engine's own plugins, character sets and messages.
# The program points the engine here before its first database call.
find_path(FIREBIRD_ENGINE_DIR firebird.msg
  PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/firebird/3.0 /usr/lib/firebird/3.0 /usr/lib64/firebird /opt/firebird
  NO_DEFAULT_PATH)
if(NOT FIREBIRD_ENGINE_DIR)
  message(FATAL_ERROR "The Firebird 3 engine (firebird3.0-server-core) is not installed")
endif()
# Lays out an engine folder at `root` whose firebird.conf holds `conf`.
function(korvan_engine_folder root conf)
  file(MAKE_DIRECTORY ${root})
  file(WRITE ${root}/firebird.conf.new "${conf}")
  file(COPY_FILE ${root}/firebird.conf.new ${root}/firebird.conf ONLY_IF_DIFFERENT)
  file(REMOVE ${root}/firebird.conf.new)
  foreach(_item plugins lib firebird.msg plugins.conf)
    if(EXISTS ${FIREBIRD_ENGINE_DIR}/${_item} AND NOT EXISTS ${root}/${_item})
      file(CREATE_LINK ${FIREBIRD_ENGINE_DIR}/${_item} ${root}/${_item} SYMBOLIC)
    endif()
  endforeach()
  # The character sets are loaded only from a real file under this folder: a
  # link that leads out of it is refused, and WIN1250 would be "not installed".
  if(IS_SYMLINK ${root}/intl)
    file(REMOVE ${root}/intl)
  endif()
  file(COPY ${FIREBIRD_ENGINE_DIR}/intl/ DESTINATION ${root}/intl FOLLOW_SYMLINK_CHAIN)
endfunction()

set(_sdileni "# Written by the build: several programs may open one database file.\nServerMode = Classic\n")
korvan_engine_folder(${KORVAN_BIN_DIR}/firebird "${_sdileni}")
# The tests' engine: the program's, except that a process killed while holding
# locks (which many tests do on purpose) is noticed after one second instead
# of the engine's ten, so the next reader does not wait out each killed writer.
korvan_engine_folder(${CMAKE_BINARY_DIR}/tests/firebird
  "${_sdileni}# Tests only: dead lock owners purged after 1 s.\nDeadlockTimeout = 1\n")
