tessocli_library(NAME tessocli_config DEPS tessocli_errors fmt::fmt tessocli_tomlplusplus)
tessocli_test(NAME config_test DEPS tessocli_config)
