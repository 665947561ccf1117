# Test support for the end-to-end tests of the cirra commands: a fake service that
# demands digest authentication and a runner for the built binary.
if(TESSOCLI_BUILD_TESTS)
  tessocli_library(NAME tessocli_cirratest
    DEPS tessocli_testsupport PkgConfig::HTTPLIB OpenSSL::Crypto Threads::Threads)
  tessocli_test(NAME cirra_e2e_test DEPS tessocli_cirratest)
  add_dependencies(cirra_e2e_test tessocli)
endif()
