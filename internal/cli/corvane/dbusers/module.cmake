tessocli_library(NAME tessocli_corvane_dbusers
  DEPS tessocli_cli tessocli_atmcfg tessocli_convert tessocli_cli_require
  tessocli_corvmgr tessocli_cmdline tessocli_store)
# The commands run as the built program against the digest-demanding fake.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_dbusers_test DEPS tessocli_clitest nlohmann_json::nlohmann_json OpenSSL::Crypto)
  add_dependencies(corvane_dbusers_test tessocli)
endif()
