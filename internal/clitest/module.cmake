# Test support for the end-to-end tests of the commands: a fake service that
# demands digest authentication, a runner for the built binary and the table
# form of a case.
if(TESSOCLI_BUILD_TESTS)
  tessocli_library(NAME tessocli_clitest
    DEPS tessocli_testsupport PkgConfig::HTTPLIB OpenSSL::Crypto Threads::Threads GTest::gtest)
endif()
