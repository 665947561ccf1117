tessocli_library(NAME tessocli_corvane_backups
  DEPS tessocli_cli tessocli_cli_require tessocli_validate tessocli_config tessocli_atmcfg tessocli_fmtlib
  tessocli_cmdline tessocli_store tessocli_tesseracirra tessocli_corvmgr tessocli_errors)
# The built program against the digest-demanding fake service.
tessocli_test(NAME corvane_backups_test DEPS tessocli_clitest)
if(TARGET corvane_backups_test AND TARGET tessocli)
  add_dependencies(corvane_backups_test tessocli)
endif()
