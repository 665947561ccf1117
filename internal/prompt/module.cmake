tessocli_library(NAME tessocli_prompt DEPS tessocli_utf8 tessocli_config tessocli_errors tessocli_fmtlib tessocli_termsafe
  tessocli_signalcleanup)
tessocli_test(NAME prompt_test DEPS tessocli_prompt tessocli_validate tessocli_clitest tessocli_testsupport)
if(TARGET prompt_test AND TESSOCLI_BUILD_TESTS)
  add_dependencies(prompt_test tessocli)  # runs the built program on a terminal
endif()
