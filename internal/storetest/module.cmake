# Test support around the store: stores of any service pointed at the fake
# service, the key that makes a whole store, and a watch command run in
# process over a stand-in store.
if(TESSOCLI_BUILD_TESTS)
  tessocli_library(NAME tessocli_storetest DEPS tessocli_store tessocli_cli tessocli_clitest_fakeservice
    tessocli_cmdline tessocli_config tessocli_errors)
endif()
