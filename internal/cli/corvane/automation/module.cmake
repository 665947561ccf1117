tessocli_library(NAME tessocli_corvane_automation
  DEPS tessocli_cli tessocli_cli_require tessocli_file tessocli_corvmgr tessocli_store tessocli_config)
# The in-process commands against a fake store, and the built program against
# the digest-demanding fake service.
tessocli_test(NAME corvane_automation_test DEPS tessocli_corvane_automation tessocli_clitest tessocli_testsupport
  tessocli_corvmgr tessocli_cli tessocli_cmdline tessocli_config tessocli_store)
if(TARGET corvane_automation_test AND TARGET tessocli)
  add_dependencies(corvane_automation_test tessocli)
endif()
