tessocli_library(NAME tessocli_corvane_livemigrations DEPS tessocli_cli
  tessocli_corvmgr tessocli_store tessocli_tesseracirra tessocli_cmdline)
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME corvane_livemigrations_test DEPS tessocli_clitest)
  add_dependencies(corvane_livemigrations_test tessocli)
endif()
