tessocli_library(NAME tessocli_corvmgr DEPS tessocli_tesseracirra)
tessocli_test(NAME corvmgr_test DEPS tessocli_corvmgr PkgConfig::HTTPLIB)
