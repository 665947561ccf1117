tessocli_library(NAME tessocli_cmdline DEPS tessocli_errors fmt::fmt)
tessocli_test(NAME cmdline_test DEPS tessocli_cmdline)
