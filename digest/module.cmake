tessocli_library(NAME tessocli_digest DEPS tessocli_http OpenSSL::Crypto Boost::url tessocli_fmt
  tessocli_errors)
tessocli_test(NAME digest_test DEPS tessocli_digest tessocli_fake_service tessocli_http)
tessocli_benchmark(NAME digest_bench DEPS tessocli_digest tessocli_fake_service tessocli_http)
