tessocli_library(NAME tessocli_validate DEPS tessocli_config tessocli_errors fmt::fmt)
tessocli_test(NAME validate_test DEPS tessocli_validate)
