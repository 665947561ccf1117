tessocli_library(NAME tessocli_corvane_metrics DEPS tessocli_cli tessocli_cli_require tessocli_store
  tessocli_tesseracirra tessocli_cmdline)
# The commands run as the built program against the digest-demanding fake.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_metrics_test DEPS tessocli_clitest)
  add_dependencies(corvane_metrics_test tessocli)
endif()
