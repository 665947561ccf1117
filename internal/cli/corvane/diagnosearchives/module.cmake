tessocli_library(NAME tessocli_corvane_diagnosearchives DEPS tessocli_cli
  tessocli_cmdline tessocli_corvmgr tessocli_store)
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_diagnosearchives_test DEPS tessocli_clitest)
  add_dependencies(corvane_diagnosearchives_test tessocli)
endif()
