tessocli_library(NAME tessocli_cli_corvane_backups
  DEPS tessocli_cli tessocli_require tessocli_validate tessocli_config tessocli_atmcfg tessocli_fmt)
# The commands run as the built program against the digest-demanding fake.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_backups_e2e_test DEPS tessocli_clitest)
  add_dependencies(corvane_backups_e2e_test tessocli)
endif()
