# End-to-end checks of what the built program does at its edges: what it lets
# a server print on the terminal, what an interrupted download leaves behind,
# how a run ends when memory runs out, and whom it trusts over TLS; and of
# rules that hold across every command family: how an answer without a record
# prints, and how letters change case.
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME e2e_test DEPS tessocli_clitest tessocli_testsupport
    OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
  if(TARGET e2e_test)
    add_dependencies(e2e_test tessocli)
  endif()
endif()
