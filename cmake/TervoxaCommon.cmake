# Shared build helpers: warnings, sanitizers, library and test declarations.

set(TERVOXA_WARNINGS -Wall -Wextra -Wpedantic)

if(TERVOXA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Adds every folder below DIR (at any depth) that holds a CMakeLists.txt,
# shallow folders first, so each library folder stands alone.
function(tervoxa_add_all_subdirectories DIR)
  file(GLOB_RECURSE _lists CONFIGURE_DEPENDS
       RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/*/CMakeLists.txt)
  list(SORT _lists)
  foreach(_l IN LISTS _lists)
    get_filename_component(_d ${_l} DIRECTORY)
    add_subdirectory(${DIR}/${_d})
  endforeach()
endfunction()

# tervoxa_library(NAME SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# A static library whose headers are included as "<folder under src>/<file>.hpp".
function(tervoxa_library NAME)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${NAME} STATIC ${A_SOURCES})
  target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${NAME} PRIVATE ${TERVOXA_WARNINGS})
  target_link_libraries(${NAME} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
endfunction()

# tervoxa_test(NAME SOURCES ... LIBS ... LABELS ... [TIMEOUT s] [SHARDS n]
#              [ONE_PROCESS_PER_CASE])
# One GoogleTest executable, registered with CTest under LABELS (unit, flow,
# interop, e2e, fuzz) so each kind can run alone with ctest -L.
#
# The executable is one CTest test named NAME: all its cases run in one
# process, which is what makes the sanitizer build affordable (starting an
# instrumented process costs far more than most cases). SHARDS n splits the
# cases into n CTest tests NAME/1 ... NAME/n (GoogleTest's own sharding) so a
# long program can use several cores. TIMEOUT is the time limit of one such
# test. A program whose cases need a fresh process each (fork, signals, global
# toolkit state) says ONE_PROCESS_PER_CASE: each case is then its own CTest
# test, as GoogleTest's discovery registers them.
#
# Labels listed in TERVOXA_SKIP_LABELS (the sanitizer preset: interop;e2e)
# leave the program out of the default build and register no test for it.
#
# Test code keeps line tables only (enough for a failing test's backtrace):
# full debug information of the test templates doubles their compile time.
set(TERVOXA_TEST_OPTIONS $<$<OR:$<CONFIG:Debug>,$<CONFIG:RelWithDebInfo>>:-g1>)
set(TERVOXA_SKIP_LABELS "" CACHE STRING "Test labels whose programs are not built nor registered")

# True (in OUT) when one of LABELS is skipped in this build.
function(tervoxa_labels_skipped OUT)
  set(_skip FALSE)
  foreach(_l IN LISTS ARGN)
    if(_l IN_LIST TERVOXA_SKIP_LABELS)
      set(_skip TRUE)
    endif()
  endforeach()
  set(${OUT} ${_skip} PARENT_SCOPE)
endfunction()

# The headers nearly every test includes, compiled once for all test programs
# (parsing GoogleTest and the standard library was most of a test file's
# compile time). The programs reuse it, so they share its compile options.
function(tervoxa_test_pch)
  if(TARGET tervoxa_test_pch)
    return()
  endif()
  # An executable, not a library: the header must be compiled as the test
  # programs are (position-independent executable code), or they cannot use it.
  set(_src ${PROJECT_BINARY_DIR}/tervoxa_test_pch.cpp)
  if(NOT EXISTS ${_src})
    file(WRITE ${_src} "// Compiles the shared precompiled header of the test programs.\nint main() { return 0; }\n")
  endif()
  add_executable(tervoxa_test_pch ${_src})
  tervoxa_test_common(tervoxa_test_pch)
  target_link_libraries(tervoxa_test_pch PRIVATE GTest::gtest)
  target_precompile_headers(tervoxa_test_pch PRIVATE
    <gtest/gtest.h> <algorithm> <chrono> <filesystem> <fstream> <functional> <map>
    <memory> <optional> <sstream> <string> <vector>)
endfunction()

# What every test program and its shared header are compiled with.
function(tervoxa_test_common TARGET)
  target_include_directories(${TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${TARGET} PRIVATE ${TERVOXA_WARNINGS} ${TERVOXA_TEST_OPTIONS})
  # The folders reach the tests as compile definitions too, for code that
  # runs outside CTest (a test program started by hand).
  target_compile_definitions(${TARGET} PRIVATE
    TERVOXA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TERVOXA_BUILD_DIR="${PROJECT_BINARY_DIR}")
endfunction()

function(tervoxa_test NAME)
  cmake_parse_arguments(A "ONE_PROCESS_PER_CASE" "TIMEOUT;SHARDS" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT A_LABELS)
    set(A_LABELS unit)
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  if(NOT A_SHARDS)
    set(A_SHARDS 1)
  endif()
  # Tests on a real display start their own X server and window manager and
  # time what those do: they run one at a time, away from the busy parallel run.
  set(_serial FALSE)
  if("e2e" IN_LIST A_LABELS)
    set(_serial TRUE)
  endif()
  tervoxa_labels_skipped(_skipped ${A_LABELS})
  if(_skipped)
    add_executable(${NAME} EXCLUDE_FROM_ALL ${A_SOURCES})
  else()
    add_executable(${NAME} ${A_SOURCES})
  endif()
  tervoxa_test_common(${NAME})
  # Qt makes its users position-independent code (-fPIC), which the shared
  # header is not compiled as.
  set(_qt FALSE)
  foreach(_lib IN LISTS A_LIBS)
    if(_lib MATCHES "^Qt6::|_qt$")
      set(_qt TRUE)
    endif()
  endforeach()
  if(NOT _qt)
    tervoxa_test_pch()
    target_precompile_headers(${NAME} REUSE_FROM tervoxa_test_pch)
  endif()
  target_link_libraries(${NAME} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  if(_skipped)
    return()
  endif()
  set(_env "TERVOXA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(A_ONE_PROCESS_PER_CASE)
    gtest_discover_tests(${NAME}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES LABELS "${A_LABELS}" TIMEOUT ${A_TIMEOUT} RUN_SERIAL ${_serial} ENVIRONMENT "${_env}")
    return()
  endif()
  if(A_SHARDS EQUAL 1)
    add_test(NAME ${NAME} COMMAND ${NAME} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${NAME} PROPERTIES
      LABELS "${A_LABELS}" TIMEOUT ${A_TIMEOUT} RUN_SERIAL ${_serial} ENVIRONMENT "${_env}")
    return()
  endif()
  math(EXPR _last "${A_SHARDS} - 1")
  foreach(_i RANGE ${_last})
    math(EXPR _n "${_i} + 1")
    add_test(NAME ${NAME}/${_n} COMMAND ${NAME} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${NAME}/${_n} PROPERTIES
      LABELS "${A_LABELS}" TIMEOUT ${A_TIMEOUT} RUN_SERIAL ${_serial}
      ENVIRONMENT "${_env};GTEST_TOTAL_SHARDS=${A_SHARDS};GTEST_SHARD_INDEX=${_i}")
  endforeach()
endfunction()
