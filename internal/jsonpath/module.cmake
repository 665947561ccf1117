tessocli_library(NAME tessocli_jsonpath DEPS tessocli_errors tessocli_utf8 nlohmann_json::nlohmann_json fmt::fmt)
tessocli_test(NAME jsonpath_test DEPS tessocli_jsonpath)
tessocli_benchmark(NAME jsonpath_bench DEPS tessocli_jsonpath)
