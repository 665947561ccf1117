tessocli_library(NAME tessocli_corvane_featurepolicies DEPS tessocli_cli tessocli_cli_require
  tessocli_cmdline tessocli_corvmgr tessocli_store)
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_featurepolicies_test DEPS tessocli_clitest)
  add_dependencies(corvane_featurepolicies_test tessocli)
endif()
