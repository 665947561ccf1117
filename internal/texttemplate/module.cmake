tessocli_library(NAME tessocli_texttemplate DEPS tessocli_errors fmt::fmt nlohmann_json::nlohmann_json)
tessocli_test(NAME texttemplate_test DEPS tessocli_texttemplate tessocli_tabwriter)
