tessocli_library(NAME tessocli_require DEPS tessocli_cmdline tessocli_validate fmt::fmt)
tessocli_test(NAME require_test DEPS tessocli_require)
