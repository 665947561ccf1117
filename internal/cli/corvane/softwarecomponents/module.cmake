tessocli_library(NAME tessocli_corvane_softwarecomponents DEPS tessocli_cli tessocli_cli_require tessocli_store
  tessocli_corvmgr tessocli_cmdline)
# The command runs as the built program against the digest-demanding fake.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_softwarecomponents_test DEPS tessocli_clitest)
  add_dependencies(corvane_softwarecomponents_test tessocli)
endif()
