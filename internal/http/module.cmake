tessocli_library(NAME tessocli_http DEPS tessocli_address tessocli_errors CURL::libcurl OpenSSL::SSL OpenSSL::Crypto tessocli_fmtlib
  tessocli_context)
tessocli_test(NAME http_test DEPS tessocli_http tessocli_errors tessocli_clitest_fakeservice)
