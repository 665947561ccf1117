tessocli_library(NAME tessocli_errors DEPS fmt::fmt)
tessocli_test(NAME errors_test DEPS tessocli_errors)
