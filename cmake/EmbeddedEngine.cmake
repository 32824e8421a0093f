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
set(_fbroot ${KORVAN_BIN_DIR}/firebird)
file(MAKE_DIRECTORY ${_fbroot})
file(WRITE ${_fbroot}/firebird.conf.new "# Written by the build: several programs may open one database file.\nServerMode = Classic\n")
file(COPY_FILE ${_fbroot}/firebird.conf.new ${_fbroot}/firebird.conf ONLY_IF_DIFFERENT)
file(REMOVE ${_fbroot}/firebird.conf.new)
foreach(_item plugins lib firebird.msg plugins.conf)
  if(EXISTS ${FIREBIRD_ENGINE_DIR}/${_item} AND NOT EXISTS ${_fbroot}/${_item})
    file(CREATE_LINK ${FIREBIRD_ENGINE_DIR}/${_item} ${_fbroot}/${_item} SYMBOLIC)
  endif()
endforeach()
# The character sets are loaded only from a real file under this folder: a
# link that leads out of it is refused, and WIN1250 would be "not installed".
if(IS_SYMLINK ${_fbroot}/intl)
  file(REMOVE ${_fbroot}/intl)
endif()
file(COPY ${FIREBIRD_ENGINE_DIR}/intl/ DESTINATION ${_fbroot}/intl FOLLOW_SYMLINK_CHAIN)
