tessocli_library(NAME tessocli_cmdline DEPS tessocli_errors fmt::fmt)
