# The cancellable context handed from the root command to every store and
# request (a header alone).
tessocli_library(NAME tessocli_context DEPS tessocli_errors)
