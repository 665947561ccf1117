# Test support: the one fake service (on its own, so that the benchmarks can
# use it too), and for the end-to-end tests of the commands a runner for the
# built binary, an in-process runner of a command tree and the table form of a case.
if(TESSOCLI_BUILD_TESTS OR TESSOCLI_BUILD_BENCHMARKS)
  add_library(tessocli_clitest_fakeservice STATIC ${TESSOCLI_MODULE_DIR}/fake_service.cpp)
  target_include_directories(tessocli_clitest_fakeservice PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tessocli_clitest_fakeservice PUBLIC PkgConfig::HTTPLIB OpenSSL::Crypto Threads::Threads)
endif()
if(TESSOCLI_BUILD_TESTS)
  file(GLOB clitest_sources CONFIGURE_DEPENDS ${TESSOCLI_MODULE_DIR}/*.cpp)
  list(REMOVE_ITEM clitest_sources ${TESSOCLI_MODULE_DIR}/fake_service.cpp)
  add_library(tessocli_clitest STATIC ${clitest_sources})
  target_include_directories(tessocli_clitest PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tessocli_clitest PUBLIC tessocli_clitest_fakeservice tessocli_testsupport tessocli_cmdline GTest::gtest)
endif()
