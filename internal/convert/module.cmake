tessocli_library(NAME tessocli_convert DEPS tessocli_errors)
tessocli_test(NAME convert_test DEPS tessocli_convert)
