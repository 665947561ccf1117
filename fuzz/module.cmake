# The fuzz targets (one per parser of outside input, rows of targets.h) as a
# library; the test suite runs each over its seeds and a few thousand
# mutations (fuzz_test). With TESSOCLI_FUZZ every target also becomes a
# fuzzer binary fuzz_NAME; `cmake --build <dir> --target fuzzers` builds them.
set(TESSOCLI_FUZZ_SOURCES
  ${TESSOCLI_MODULE_DIR}/require.cpp
  ${TESSOCLI_MODULE_DIR}/records.cpp
  ${TESSOCLI_MODULE_DIR}/texttemplate_fuzz.cpp
  ${TESSOCLI_MODULE_DIR}/jsonpath_fuzz.cpp
  ${TESSOCLI_MODULE_DIR}/iregexp_fuzz.cpp
  ${TESSOCLI_MODULE_DIR}/digest_fuzz.cpp
  ${TESSOCLI_MODULE_DIR}/wirejson_fuzz.cpp
  ${TESSOCLI_MODULE_DIR}/config_fuzz.cpp
  ${TESSOCLI_MODULE_DIR}/description_fuzz.cpp
  ${TESSOCLI_MODULE_DIR}/address_fuzz.cpp)
add_library(tessocli_fuzz STATIC ${TESSOCLI_FUZZ_SOURCES})
target_include_directories(tessocli_fuzz PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(tessocli_fuzz PUBLIC
  tessocli_texttemplate tessocli_jsonpath tessocli_digest tessocli_wire tessocli_file
  tessocli_config tessocli_tesseracirra tessocli_corvmgr tessocli_address tessocli_testsupport)
# Only the fuzzers and their test link this library.
set_target_properties(tessocli_fuzz PROPERTIES EXCLUDE_FROM_ALL ON)

if(TESSOCLI_BUILD_TESTS)
  add_executable(fuzz_test ${TESSOCLI_MODULE_DIR}/fuzz_test.cpp)
  target_link_libraries(fuzz_test PRIVATE tessocli_fuzz GTest::gtest_main)
  target_compile_definitions(fuzz_test PRIVATE TESSOCLI_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(fuzz_test DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endif()

if(TESSOCLI_FUZZ)
  add_custom_target(fuzzers)
  file(READ ${TESSOCLI_MODULE_DIR}/targets.h targets_header)
  string(REGEX MATCHALL "X\\(Fuzz[A-Za-z]+, \"[a-z]+\"\\)" target_rows "${targets_header}")
  foreach(row IN LISTS target_rows)
    string(REGEX REPLACE "X\\((Fuzz[A-Za-z]+), \"([a-z]+)\"\\)" "\\1;\\2" parts "${row}")
    list(GET parts 0 function)
    list(GET parts 1 name)
    add_executable(fuzz_${name} ${TESSOCLI_MODULE_DIR}/engine_main.cpp ${TESSOCLI_EDGE_COVERAGE_SOURCE})
    target_compile_definitions(fuzz_${name} PRIVATE TESSOCLI_FUZZ_FUNCTION=${function})
    target_link_libraries(fuzz_${name} PRIVATE tessocli_fuzz tessocli_fuzz_engine)
    add_dependencies(fuzzers fuzz_${name})
  endforeach()
endif()
