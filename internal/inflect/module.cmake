tessocli_library(NAME tessocli_inflect DEPS)
tessocli_test(NAME inflect_test DEPS tessocli_inflect)
