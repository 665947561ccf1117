tessocli_library(NAME tessocli_address)
tessocli_test(NAME address_test DEPS tessocli_address)
