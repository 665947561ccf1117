tessocli_library(NAME tessocli_file DEPS tessocli_wire tessocli_errors tessocli_fmt)
tessocli_test(NAME file_test DEPS tessocli_file)
