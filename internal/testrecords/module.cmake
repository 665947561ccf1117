# Records made for tests and benchmarks: small records of every field form, a
# large page of clusters and a large automation document. Never in the program.
if(TESSOCLI_BUILD_TESTS OR TESSOCLI_BUILD_BENCHMARKS)
  tessocli_library(NAME tessocli_testrecords DEPS tessocli_wire tessocli_tesseracirra tessocli_corvmgr)
endif()
