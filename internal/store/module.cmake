tessocli_library(NAME tessocli_store DEPS tessocli_tesseracirra tessocli_corvmgr tessocli_digest tessocli_http tessocli_version tessocli_config tessocli_file)
tessocli_test(NAME store_test DEPS tessocli_store tessocli_clitest OpenSSL::SSL OpenSSL::Crypto PkgConfig::HTTPLIB)
