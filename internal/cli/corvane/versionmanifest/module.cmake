tessocli_library(NAME tessocli_corvane_versionmanifest DEPS tessocli_cli tessocli_cli_require tessocli_store
  tessocli_corvmgr tessocli_config tessocli_tesseracirra tessocli_cmdline)
# The command runs as the built program against the digest-demanding fake and
# a plain site of manifests.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_versionmanifest_test DEPS tessocli_clitest)
  add_dependencies(corvane_versionmanifest_test tessocli)
endif()
