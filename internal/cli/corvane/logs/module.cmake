tessocli_library(NAME tessocli_corvane_logs DEPS tessocli_utf8 tessocli_cli tessocli_cli_require
  tessocli_corvmgr tessocli_errors tessocli_store tessocli_cmdline)
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_logs_test DEPS tessocli_clitest)
  add_dependencies(corvane_logs_test tessocli)
endif()
