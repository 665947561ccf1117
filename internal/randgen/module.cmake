tessocli_library(NAME tessocli_randgen DEPS tessocli_errors)
tessocli_test(NAME randgen_test DEPS tessocli_randgen)
