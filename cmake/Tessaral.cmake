# tessaral_test(NAME SOURCES... LIBS lib... [LOCK name] [SERIAL]): one GoogleTest executable registered with
# ctest. Tests run with TESSARAL_SYSDIR pointing into the build tree, so no test touches a real home directory.
# LOCK keeps the executable's tests from running at the same time as each other (they share a file); SERIAL
# runs each of them alone, with no other test beside it (they drive a real display server against the clock).
function(tessaral_test name)
  cmake_parse_arguments(T "SERIAL" "LOCK" "SOURCES;LIBS" ${ARGN})
  set(lock)
  if(T_LOCK)
    set(lock RESOURCE_LOCK ${T_LOCK})
  endif()
  if(T_SERIAL)
    list(APPEND lock RUN_SERIAL TRUE)
  endif()
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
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
endfunction()

# tessaral_library(NAME KIND [DEPS...] [PRIVATE DEPS...]): the library of the current folder, from its *.cpp
# files (main.cpp excepted). KIND is STATIC or OBJECT. The libraries named first are public: the library's
# headers include theirs. Those after PRIVATE serve its own sources alone and stay out of its users'
# compile lines (the platform's third-party libraries).
function(tessaral_library name kind)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${TESSARAL_EXTRA_SOURCES})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} ${kind} ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# tessaral_resource_table(NAME SCRIPT): rescomp compiles the resource script SCRIPT (of the current source
# folder) and its pictures into a resource table, the object library NAME. An object library is linked
# directly into each executable that needs it: the kernel refers to the table weakly, which would not pull it
# out of a static library.
function(tessaral_resource_table name script)
  set(table ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  add_custom_command(
    OUTPUT ${table}
    COMMAND rescomp ${CMAKE_CURRENT_SOURCE_DIR}/${script} -o ${table} --depfile ${table}.d
    DEPENDS rescomp ${CMAKE_CURRENT_SOURCE_DIR}/${script}
    DEPFILE ${table}.d
    COMMENT "Compiling the resource script ${script}"
    VERBATIM)
  add_library(${name} OBJECT ${table})
endfunction()
