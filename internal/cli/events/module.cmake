tessocli_library(NAME tessocli_cli_events DEPS tessocli_cli tessocli_cli_require
  tessocli_cmdline tessocli_tesseracirra tessocli_store)
# The commands run as the built program against the digest-demanding fake.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME cli_events_test DEPS tessocli_cli_events tessocli_clitest)
  add_dependencies(cli_events_test tessocli)
endif()
