tessocli_library(NAME tessocli_corvane_admin DEPS tessocli_cli tessocli_cli_require tessocli_fmtlib
  tessocli_cmdline tessocli_corvmgr tessocli_store)
# The built program against the digest-demanding fake service.
tessocli_test(NAME corvane_admin_test DEPS tessocli_clitest)
if(TARGET corvane_admin_test AND TARGET tessocli)
  add_dependencies(corvane_admin_test tessocli)
endif()
