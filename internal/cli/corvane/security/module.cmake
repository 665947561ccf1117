tessocli_library(NAME tessocli_corvane_security DEPS tessocli_cli tessocli_atmcfg tessocli_cli_require
  tessocli_cmdline)
# The commands run as the built program against the digest-demanding fake.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_security_test DEPS tessocli_clitest nlohmann_json::nlohmann_json)
  add_dependencies(corvane_security_test tessocli)
endif()
