tessocli_library(NAME tessocli_cli_automation
  DEPS tessocli_cli tessocli_require tessocli_file tessocli_corvmgr tessocli_store tessocli_config)
# The in-process commands against a fake store, and the built program against
# the digest-demanding fake service.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME cli_automation_test DEPS tessocli_cli_automation tessocli_clitest)
  add_dependencies(cli_automation_test tessocli)
endif()
