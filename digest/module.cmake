tessocli_library(NAME tessocli_digest DEPS tessocli_http OpenSSL::Crypto Boost::url tessocli_fmtlib
  tessocli_errors)
tessocli_test(NAME digest_test DEPS tessocli_digest tessocli_clitest_fakeservice tessocli_http)
tessocli_benchmark(NAME digest_bench DEPS tessocli_digest tessocli_clitest_fakeservice tessocli_http)
