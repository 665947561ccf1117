tessocli_library(NAME tessocli_cli_root
  DEPS tessocli_cmdline tessocli_version tessocli_cli_config tessocli_cli_cirra tessocli_cli_corvane
       tessocli_cli_ambrel tessocli_cli_iam tessocli_cli tessocli_config tessocli_semver tessocli_tessosh tessocli_fmt)
tessocli_test(NAME root_test DEPS tessocli_cli_root tessocli_require tessocli_clitest tessocli_testsupport)
if(TARGET root_test AND TESSOCLI_BUILD_TESTS)
  add_dependencies(root_test tessocli)
endif()
# Whole runs of the built program: start-up, requests beside curl's, and peak
# memory on large answers and files.
tessocli_benchmark(NAME startup_bench DEPS tessocli_tesseracirra tessocli_fmt tessocli_fake_service
  tessocli_testsupport OpenSSL::Crypto)
if(TARGET startup_bench AND TESSOCLI_BUILD_BENCHMARKS)
  add_dependencies(startup_bench tessocli)
endif()
