tessocli_library(NAME tessocli_search DEPS tessocli_corvmgr)
tessocli_test(NAME search_test DEPS tessocli_search)
