# Support shared by the tests (and the benchmarks) that run the built program
# or need a directory of their own, and by the fuzzers' scratch directories.
if(TESSOCLI_BUILD_TESTS OR TESSOCLI_BUILD_BENCHMARKS OR TESSOCLI_FUZZ)
  tessocli_library(NAME tessocli_testsupport)
  target_compile_definitions(tessocli_testsupport PRIVATE
    TESSOCLI_PROGRAM="$<TARGET_FILE:tessocli>")
endif()
