tessocli_library(NAME tessocli_tessosh DEPS tessocli_errors)
tessocli_test(NAME tessosh_test DEPS tessocli_tessosh)
