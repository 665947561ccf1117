tessocli_library(NAME tessocli_corvane_agents DEPS tessocli_cli tessocli_cli_require
  tessocli_cmdline tessocli_corvmgr tessocli_store)
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_agents_test DEPS tessocli_clitest)
  add_dependencies(corvane_agents_test tessocli)
endif()
