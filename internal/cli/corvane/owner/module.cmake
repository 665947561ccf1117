tessocli_library(NAME tessocli_corvane_owner DEPS tessocli_cli tessocli_cli_require tessocli_store tessocli_prompt
  tessocli_corvmgr tessocli_config tessocli_cmdline)
# The command runs as the built program against a plain site.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_owner_test DEPS tessocli_clitest)
  add_dependencies(corvane_owner_test tessocli)
endif()
