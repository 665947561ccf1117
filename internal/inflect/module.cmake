tessocli_library(NAME tessocli_inflect DEPS tessocli_utf8)
tessocli_test(NAME inflect_test DEPS tessocli_inflect)
