tessocli_library(NAME tessocli_tesseracirra DEPS tessocli_wire tessocli_http tessocli_config tessocli_version tessocli_errors Boost::url fmt::fmt)
tessocli_test(NAME tesseracirra_test DEPS tessocli_tesseracirra PkgConfig::HTTPLIB)
