tessocli_library(NAME tessocli_semver DEPS tessocli_errors tessocli_fmt)
tessocli_test(NAME semver_test DEPS tessocli_semver)
