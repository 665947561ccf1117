# Support shared by the tests that run the built program.
if(TESSOCLI_BUILD_TESTS)
  tessocli_library(NAME tessocli_testsupport)
  target_compile_definitions(tessocli_testsupport PRIVATE
    TESSOCLI_PROGRAM="$<TARGET_FILE:tessocli>")
endif()
