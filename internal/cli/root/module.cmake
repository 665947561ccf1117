tessocli_library(NAME tessocli_cli_root
  DEPS tessocli_cmdline tessocli_version tessocli_cli_config tessocli_cli_cirra tessocli_cli_corvane
       tessocli_cli_ambrel tessocli_cli_iam tessocli_cli tessocli_config tessocli_semver tessocli_tessosh tessocli_fmtlib
       tessocli_http nlohmann_json::nlohmann_json Threads::Threads tessocli_context tessocli_errors tessocli_signalcleanup)
# Where the update notice looks for the latest release and where its hint sends
# the user; placeholders until the program is published.
set(TESSOCLI_RELEASE_API_URL "https://api.example.com" CACHE STRING "Release-lookup service of the update notice")
set(TESSOCLI_RELEASE_REPOSITORY "example-owner/tessocli" CACHE STRING "Repository (owner/name) whose latest release the update notice reads")
set(TESSOCLI_INSTALL_URL "https://example.com/tessocli/install" CACHE STRING "Installation instructions named by the update notice")
# Only this file sees the settings, so changing one rebuilds it alone.
set_source_files_properties(${TESSOCLI_MODULE_DIR}/release_settings.cpp PROPERTIES
  SKIP_UNITY_BUILD_INCLUSION ON
  COMPILE_DEFINITIONS "TESSOCLI_RELEASE_API_URL=\"${TESSOCLI_RELEASE_API_URL}\";TESSOCLI_RELEASE_REPOSITORY=\"${TESSOCLI_RELEASE_REPOSITORY}\";TESSOCLI_INSTALL_URL=\"${TESSOCLI_INSTALL_URL}\"")
tessocli_test(NAME cli_root_test DEPS tessocli_cli_root tessocli_cli_require tessocli_clitest tessocli_testsupport tessocli_cmdline
  tessocli_cli_ambrel tessocli_cli_cirra tessocli_cli_corvane tessocli_cli_iam tessocli_config)
if(TARGET cli_root_test AND TESSOCLI_BUILD_TESTS)
  add_dependencies(cli_root_test tessocli)
  if(TESSOCLI_LAZY_LINK)
    target_compile_definitions(cli_root_test PRIVATE TESSOCLI_LAZY_LINK=1)
  endif()
endif()
# Whole runs of the built program: start-up, requests beside curl's, and peak
# memory on large answers and files.
tessocli_benchmark(NAME cli_root_bench DEPS tessocli_tesseracirra tessocli_fmtlib tessocli_clitest_fakeservice
  tessocli_testsupport OpenSSL::Crypto tessocli_testrecords)
if(TARGET cli_root_bench AND TESSOCLI_BUILD_BENCHMARKS)
  add_dependencies(cli_root_bench tessocli)
endif()
