# What keeps a cold build cheap in CPU time, so that the whole suite and its
# tests still build within CI's time on a small machine as the code grows.
# Every setting here changes how the code is compiled and linked, never what
# it does.

# ccache, also for the sources compiled with a precompiled header: without
# these sloppiness settings ccache passes every such compile through uncached.
find_program(CCACHE_PROGRAM ccache)
find_program(ENV_PROGRAM env)
if(CCACHE_PROGRAM AND ENV_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ENV_PROGRAM} CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
elseif(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Unity builds: the sources of a target are compiled in batches, so the Qt and
# library headers are read once per batch rather than once per file.
# -DKORVAN_UNITY_BUILD=OFF compiles file by file (to check that every file
# includes what it uses).
option(KORVAN_UNITY_BUILD "Compile the sources of each target in batches" ON)
set(KORVAN_UNITY_BATCH 16 CACHE STRING "Sources per batch of a unity build")
# The test programs are one per folder and mostly small, so a batch of 16 would
# split a folder's tests into two or three batches that each read the same
# fixtures and the headers of the code under test again; a test folder is
# batched whole up to this size.
set(KORVAN_TEST_UNITY_BATCH 40 CACHE STRING "Sources per batch of a test program's unity build")
if(KORVAN_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${KORVAN_UNITY_BATCH})
endif()

# In a batch every source is an included file, for which GCC warns about
# classes with members of file-local types; that holds only for real headers.
if(KORVAN_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()

# Sources compiled on their own, outside every batch: a file whose file-local
# names (anonymous namespace, static functions, using-directives) clash with
# another file of its folder. By file name, so that an entry follows its file
# when it moves to another folder.
set(KORVAN_UNITY_ALONE
  selhani_test.cpp      # RealityTest, as in reality_test.cpp
  texts_test.cpp        # c(), as in rounding_test.cpp
  startsafety_test.cpp  # zapis(), as in formh01_test.cpp
  formu61.cpp           # using namespace uzaverky: Vysledek, as in zustatky.cpp
  formu61_mrizky.cpp    # the same
)

# Batches that never mix folders: the sources of each folder of the target
# (with its subfolders), in path order, in batches of KORVAN_UNITY_BATCH. Files of one folder share
# their layer's headers, and file-local helpers of different folders (which
# often carry the same names) never meet in one batch.
function(korvan_unity_by_folder target)
  if(NOT KORVAN_UNITY_BUILD)
    return()
  endif()
  # An optional second argument: the sources per batch (KORVAN_UNITY_BATCH).
  set(_size ${KORVAN_UNITY_BATCH})
  if(ARGC GREATER 1)
    set(_size ${ARGV1})
  endif()
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  set(_cpp "")
  foreach(_s IN LISTS _sources)
    if(_s MATCHES "\\.(cpp|cc|cxx)$")
      get_filename_component(_abs "${_s}" ABSOLUTE BASE_DIR "${_dir}")
      list(APPEND _cpp "${_abs}")
    endif()
  endforeach()
  list(SORT _cpp)
  set(_folder "")
  set(_count 0)
  set(_batch 0)
  foreach(_s IN LISTS _cpp)
    file(RELATIVE_PATH _rel "${CMAKE_SOURCE_DIR}" "${_s}")
    get_filename_component(_name "${_s}" NAME)
    if(_name IN_LIST KORVAN_UNITY_ALONE)
      continue()
    endif()
    get_filename_component(_f "${_rel}" DIRECTORY)
    # The subfolders of a folder (src/shared/context, src/shared/text …) batch
    # with it: they are one layer's concerns split for the reader, and a batch
    # each would read the common headers once per small subfolder.
    string(REGEX MATCH "^[^/]+/[^/]+" _top "${_f}")
    if(_top)
      set(_f "${_top}")
    endif()
    if(NOT _f STREQUAL _folder OR _count EQUAL _size)
      set(_folder "${_f}")
      set(_count 0)
      math(EXPR _batch "${_batch} + 1")
    endif()
    math(EXPR _count "${_count} + 1")
    string(MAKE_C_IDENTIFIER "${_f}_${_batch}" _group)
    set_property(SOURCE "${_s}" TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${_group}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# Line tables and function names only: backtraces, debuggers and profilers
# still name every function, file and line; the locations of variables, the
# costliest part of debug information at -O2, are left out.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()

# The cheapest linker at hand: mold (scripts/install-deps installs it), else lld
# or gold; the system's default otherwise.
include(CheckLinkerFlag)
foreach(_ld mold lld gold)
  check_linker_flag(CXX "-fuse-ld=${_ld}" KORVAN_HAVE_LD_${_ld})
  if(KORVAN_HAVE_LD_${_ld})
    add_link_options(-fuse-ld=${_ld})
    if(_ld STREQUAL "mold")
      # mold otherwise finishes in a process of its own that the build does
      # not wait for, and its time is counted nowhere
      add_link_options(-Wl,--no-fork)
    endif()
    break()
  endif()
endforeach()

# Each of the hundred test and benchmark programs carries the line tables of
# the whole library: kept compressed, a build tree needs a third of the disk
# (debuggers read them so as they are).
check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" KORVAN_HAVE_LD_COMPRESS)
if(KORVAN_HAVE_LD_COMPRESS)
  add_link_options($<$<CONFIG:RelWithDebInfo,Debug>:-Wl,--compress-debug-sections=zlib>)
endif()

# A program that borrows a precompiled header (REUSE_FROM) compiles its
# AUTOMOC collection file with it too, and loading the header costs seconds
# even when the file is empty, as it is for every test and benchmark program
# (their few moc outputs are included by their own sources). The collection
# file is compiled without it: its moc outputs include what they need.
function(korvan_moc_without_pch target)
  get_target_property(_dir ${target} BINARY_DIR)
  set_property(SOURCE "${_dir}/${target}_autogen/mocs_compilation.cpp" TARGET_DIRECTORY ${target}
               PROPERTY SKIP_PRECOMPILE_HEADERS ON)
endfunction()
