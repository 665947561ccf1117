# End-to-end checks of what the built program does at its edges: what it lets
# a server print on the terminal, what an interrupted download leaves behind,
# how a run ends when memory runs out, and whom it trusts over TLS; and of
# rules that hold across every command family: how an answer without a record
# prints, and how letters change case; and of both links of the program (the
# ordinary one, and what the lazy one does when a library cannot be opened).
if(TESSOCLI_BUILD_TESTS)
  tessocli_test(NAME e2e_test DEPS tessocli_clitest tessocli_testsupport
    OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
  if(TARGET e2e_test)
    add_dependencies(e2e_test tessocli)
    if(TESSOCLI_LAZY_LINK)
      add_dependencies(e2e_test tessocli_ordinary)
      target_compile_definitions(e2e_test PRIVATE TESSOCLI_LAZY_LINK=1
        TESSOCLI_ORDINARY_PROGRAM="$<TARGET_FILE:tessocli_ordinary>")
    else()
      target_compile_definitions(e2e_test PRIVATE TESSOCLI_ORDINARY_PROGRAM="$<TARGET_FILE:tessocli>")
    endif()
  endif()
endif()
