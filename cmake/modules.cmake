# tessocli_library(NAME <target> [DEPS <targets...>])
# Builds every .cpp of the including module directory (tests and benchmarks excluded)
# into a static library. Headers are included as "internal/errors/error.h" etc.
function(tessocli_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${TESSOCLI_MODULE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$|_bench\\.cpp$")
  if(NOT sources)
    # Headers only (or sources not written yet): nothing to compile.
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
endfunction()

# tessocli_test(NAME <target> DEPS <targets...>)
# One test executable from every *_test.cpp of the module directory, registered with ctest.
function(tessocli_test)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  if(NOT TESSOCLI_BUILD_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${TESSOCLI_MODULE_DIR}/*_test.cpp)
  if(NOT sources)
    # No test written yet: a placeholder keeps references to the target valid.
    add_custom_target(${ARG_NAME})
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${ARG_NAME} PRIVATE
    TESSOCLI_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TESSOCLI_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# tessocli_test_timeout(<test> <seconds>)
# A time limit of its own for one test of a module's test program (the others
# get 120 s), for a test whose own work is allowed longer. The test is named
# as ctest lists it ("Suite.Name"); the limit is set once its program's tests
# are discovered, and a name no program has fails the run of ctest.
function(tessocli_test_timeout TEST SECONDS)
  if(NOT TESSOCLI_BUILD_TESTS)
    return()
  endif()
  string(MAKE_C_IDENTIFIER "${TEST}" file_name)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/timeout_${file_name}.cmake)
  file(WRITE ${file} "set_tests_properties([=[${TEST}]=] PROPERTIES TIMEOUT ${SECONDS})\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# tessocli_benchmark(NAME <target> DEPS <targets...>)
# One benchmark executable from every *_bench.cpp of the module directory; never run by ctest.
function(tessocli_benchmark)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  if(NOT TESSOCLI_BUILD_BENCHMARKS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${TESSOCLI_MODULE_DIR}/*_bench.cpp)
  if(NOT sources)
    add_custom_target(${ARG_NAME})
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${ARG_NAME} PRIVATE
    TESSOCLI_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TESSOCLI_BINARY_DIR="${CMAKE_BINARY_DIR}")
endfunction()
