tessocli_library(NAME tessocli_spinner DEPS tessocli_signalcleanup Threads::Threads)
tessocli_test(NAME spinner_test DEPS tessocli_spinner)
