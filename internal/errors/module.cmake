tessocli_library(NAME tessocli_errors DEPS tessocli_utf8 tessocli_fmtlib)
tessocli_test(NAME errors_test DEPS tessocli_errors)
