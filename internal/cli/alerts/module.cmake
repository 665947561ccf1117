tessocli_library(NAME tessocli_cli_alerts DEPS tessocli_cli tessocli_cli_require tessocli_alerts_settings
  tessocli_store tessocli_tesseracirra tessocli_cmdline tessocli_corvmgr)
# The commands run as the built program against the digest-demanding fake.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME cli_alerts_test DEPS tessocli_cli_alerts tessocli_clitest)
  add_dependencies(cli_alerts_test tessocli)
endif()
