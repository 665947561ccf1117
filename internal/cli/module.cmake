tessocli_library(NAME tessocli_cli DEPS tessocli_errors tessocli_inflect tessocli_semver
  tessocli_config tessocli_validate tessocli_prompt tessocli_cmdline tessocli_tesseracirra fmt::fmt)
tessocli_test(NAME cli_test DEPS tessocli_cli)
