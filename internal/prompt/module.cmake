tessocli_library(NAME tessocli_prompt DEPS tessocli_config tessocli_errors fmt::fmt)
tessocli_test(NAME prompt_test DEPS tessocli_prompt tessocli_validate)
