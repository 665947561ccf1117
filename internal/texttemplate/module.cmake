tessocli_library(NAME tessocli_texttemplate DEPS tessocli_errors fmt::fmt)
