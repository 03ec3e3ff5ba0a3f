# tessaral_test(NAME SOURCES... LIBS lib... [LOCK name]): one GoogleTest executable registered with ctest.
# Tests run with TESSARAL_SYSDIR pointing into the build tree, so no test touches a real home directory.
# LOCK keeps the executable's tests from running at the same time as each other (they share a file).
function(tessaral_test name)
  cmake_parse_arguments(T "" "LOCK" "SOURCES;LIBS" ${ARGN})
  set(lock)
  if(T_LOCK)
    set(lock RESOURCE_LOCK ${T_LOCK})
  endif()
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "TESSARAL_SYSDIR=${CMAKE_CURRENT_BINARY_DIR}/sysdir-${name}" ${lock}
    DISCOVERY_TIMEOUT 60)
endfunction()

# tessaral_benchmark(NAME SOURCES... LIBS lib...): one Google Benchmark executable, run by bench/run.sh.
function(tessaral_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES} ${B_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# tessaral_library(NAME KIND [DEPS...]): the library of the current folder, from its *.cpp files (main.cpp
# excepted). KIND is STATIC or OBJECT. A folder without sources yet gives an interface library, so that the
# libraries above it link all the same.
function(tessaral_library name kind)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${TESSARAL_EXTRA_SOURCES})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} ${kind} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
