tessocli_library(NAME tessocli_address DEPS Boost::url)
tessocli_test(NAME address_test DEPS tessocli_address)
