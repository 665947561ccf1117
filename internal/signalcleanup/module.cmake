# Undoing a half-done file change when the process is stopped by a signal;
# shared by downloads and configuration writes.
tessocli_library(NAME tessocli_signalcleanup)
tessocli_test(NAME signalcleanup_test DEPS tessocli_signalcleanup tessocli_testsupport)
