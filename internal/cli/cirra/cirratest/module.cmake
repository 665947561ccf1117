# Test support for the end-to-end tests of the cirra commands: a fake service that
# demands digest authentication and a runner for the built binary.
if(TESSOCLI_BUILD_TESTS)
  tessocli_library(NAME tessocli_cirratest
    DEPS PkgConfig::HTTPLIB OpenSSL::Crypto Threads::Threads)
  target_compile_definitions(tessocli_cirratest PRIVATE
    TESSOCLI_E2E_BINARY="$<TARGET_FILE:tessocli>")
  tessocli_test(NAME cirra_e2e_test DEPS tessocli_cirratest)
  add_dependencies(cirra_e2e_test tessocli)
endif()
