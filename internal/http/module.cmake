tessocli_library(NAME tessocli_http DEPS tessocli_address tessocli_errors CURL::libcurl OpenSSL::SSL OpenSSL::Crypto Boost::url tessocli_fmt
  tessocli_context)
tessocli_test(NAME http_test DEPS tessocli_http tessocli_fake_service)
