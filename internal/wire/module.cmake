tessocli_library(NAME tessocli_wire DEPS tessocli_errors tessocli_texttemplate tessocli_utf8 fmt::fmt nlohmann_json::nlohmann_json tessocli_yaml_cpp)
tessocli_test(NAME wire_test DEPS tessocli_wire)
tessocli_benchmark(NAME wire_bench DEPS tessocli_wire tessocli_tesseracirra fmt::fmt)
