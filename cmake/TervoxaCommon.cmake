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

# tervoxa_test(NAME SOURCES ... LIBS ... LABELS ... [TIMEOUT s])
# One GoogleTest executable; its cases are registered with CTest under LABELS
# (unit, flow, interop, e2e, fuzz) so each kind can run alone with ctest -L.
# Test code keeps line tables only (enough for a failing test's backtrace):
# full debug information of the test templates doubles their compile time.
set(TERVOXA_TEST_OPTIONS $<$<OR:$<CONFIG:Debug>,$<CONFIG:RelWithDebInfo>>:-g1>)

function(tervoxa_test NAME)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT A_LABELS)
    set(A_LABELS unit)
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  # Tests on a real display start their own X server and window manager and
  # time what those do: they run one at a time, away from the busy parallel run.
  set(_serial FALSE)
  if("e2e" IN_LIST A_LABELS)
    set(_serial TRUE)
  endif()
  add_executable(${NAME} ${A_SOURCES})
  target_include_directories(${NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${NAME} PRIVATE ${TERVOXA_WARNINGS} ${TERVOXA_TEST_OPTIONS})
  target_link_libraries(${NAME} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  gtest_discover_tests(${NAME}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS "${A_LABELS}" TIMEOUT ${A_TIMEOUT} RUN_SERIAL ${_serial}
               ENVIRONMENT "TERVOXA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  # The discovered tests' properties cannot carry a list, so the folders also
  # reach the tests as compile definitions.
  target_compile_definitions(${NAME} PRIVATE
    TERVOXA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TERVOXA_BUILD_DIR="${PROJECT_BINARY_DIR}")
endfunction()
