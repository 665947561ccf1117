tessocli_library(NAME tessocli_cli DEPS tessocli_errors tessocli_inflect tessocli_semver fmt::fmt)
tessocli_test(NAME cli_test DEPS tessocli_cli)
