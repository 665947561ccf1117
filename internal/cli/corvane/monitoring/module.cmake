tessocli_library(NAME tessocli_corvane_monitoring DEPS tessocli_cli tessocli_atmcfg tessocli_cli_require tessocli_store
  tessocli_cmdline)
# The commands run as the built program against the digest-demanding fake.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_monitoring_test DEPS tessocli_clitest)
  add_dependencies(corvane_monitoring_test tessocli)
endif()
