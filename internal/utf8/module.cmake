tessocli_library(NAME tessocli_utf8)
tessocli_test(NAME utf8_test DEPS tessocli_utf8)
