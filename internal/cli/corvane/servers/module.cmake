tessocli_library(NAME tessocli_corvane_servers DEPS tessocli_cli tessocli_cli_require tessocli_store
  tessocli_corvmgr tessocli_cmdline)
# The commands run as the built program against the digest-demanding fake.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_servers_test DEPS tessocli_clitest)
  add_dependencies(corvane_servers_test tessocli)
endif()
