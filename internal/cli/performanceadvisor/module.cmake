tessocli_library(NAME tessocli_cli_performanceadvisor DEPS tessocli_cli tessocli_cli_require
  tessocli_store tessocli_tesseracirra tessocli_cmdline)
# The commands run as the built program against the digest-demanding fake.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME cli_performanceadvisor_test DEPS tessocli_cli_performanceadvisor tessocli_clitest)
  add_dependencies(cli_performanceadvisor_test tessocli)
endif()
