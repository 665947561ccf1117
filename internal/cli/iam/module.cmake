tessocli_library(NAME tessocli_cli_iam DEPS tessocli_cmdline tessocli_config tessocli_validate tessocli_iam_organizations tessocli_iam_projects tessocli_iam_teams tessocli_iam_users tessocli_iam_globalapikeys tessocli_iam_globalaccesslists
  tessocli_cli)
# The commands run as the built program against the digest-demanding fake.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME cli_iam_test DEPS tessocli_clitest)
  add_dependencies(cli_iam_test tessocli)
endif()
