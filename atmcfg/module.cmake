# Edits of a management-server project's automation configuration document in
# memory, and the credentials written into it.
tessocli_library(NAME tessocli_atmcfg DEPS tessocli_corvmgr tessocli_randgen OpenSSL::Crypto PkgConfig::LIBIDN
  tessocli_errors tessocli_wire)
tessocli_test(NAME atmcfg_test DEPS tessocli_atmcfg tessocli_testrecords tessocli_corvmgr tessocli_wire)
tessocli_benchmark(NAME atmcfg_bench DEPS tessocli_atmcfg tessocli_testrecords)
