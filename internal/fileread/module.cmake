# Reading a user-named file only when it is a regular one; small and free of
# the wire module, so the configuration can use it as well as the file loader.
tessocli_library(NAME tessocli_fileread DEPS tessocli_errors tessocli_fmtlib)
