tessocli_library(NAME tessocli_cli_config DEPS tessocli_utf8 tessocli_cmdline tessocli_cli_require tessocli_config
  tessocli_validate tessocli_prompt tessocli_cli tessocli_errors tessocli_fmtlib tessocli_store tessocli_tessosh
  tessocli_termsafe tessocli_corvmgr tessocli_tesseracirra)
tessocli_test(NAME cli_config_test DEPS tessocli_cli_config tessocli_testsupport tessocli_clitest
  tessocli_prompt)
# The program tests run the built binary.
if(TARGET cli_config_test AND TARGET tessocli)
  add_dependencies(cli_config_test tessocli)
endif()
