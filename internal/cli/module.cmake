tessocli_library(NAME tessocli_cli DEPS tessocli_errors tessocli_inflect tessocli_semver
  tessocli_config tessocli_validate tessocli_prompt tessocli_cmdline tessocli_spinner tessocli_store tessocli_tesseracirra
  tessocli_wire tessocli_jsonwriter tessocli_jsonpathwriter tessocli_templatewriter tessocli_termsafe tessocli_standardout
  tessocli_signalcleanup tessocli_fmtlib tessocli_corvmgr tessocli_fileread tessocli_context)
tessocli_test(NAME cli_test DEPS tessocli_cli tessocli_cli_require tessocli_clitest tessocli_testsupport
  tessocli_corvmgr tessocli_config tessocli_tesseracirra tessocli_store tessocli_prompt tessocli_cmdline
  tessocli_wire tessocli_spinner)
# The refused-command test gives commands to the compiler the program is built
# with; its compiles share a budget of 480 s, which its limit holds.
if(TARGET cli_test)
  target_compile_definitions(cli_test PRIVATE TESSOCLI_CXX_COMPILER="${CMAKE_CXX_COMPILER}")
  tessocli_test_timeout(RefusedCommands.TheCommandCompilesUntilOneMistakeIsMade 600)
endif()
# The output program test runs the built binary.
if(TARGET cli_test AND TARGET tessocli)
  add_dependencies(cli_test tessocli)
endif()
