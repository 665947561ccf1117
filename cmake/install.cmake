# `cmake --install <build> --prefix DIR`: the program into DIR/bin and its
# completion scripts where bash, zsh and fish look for them under DIR/share.
# The built program writes the scripts each time it is linked, so they match
# its commands and are there whatever built it (scripts/run.sh builds only the
# program). A program built for another processor runs under
# CMAKE_CROSSCOMPILING_EMULATOR; without one, no completion script is written.
include(GNUInstallDirs)

install(TARGETS tessocli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(STATUS "No completion scripts: the program cannot run here without CMAKE_CROSSCOMPILING_EMULATOR")
  return()
endif()
# The emulator and its arguments, as one word of the command.
string(REPLACE ";" "|" emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")

# shell|file name|directory under share/
set(TESSOCLI_COMPLETIONS
  "bash|tessocli|bash-completion/completions"
  "zsh|_tessocli|zsh/site-functions"
  "fish|tessocli.fish|fish/vendor_completions.d")
foreach(completion IN LISTS TESSOCLI_COMPLETIONS)
  string(REPLACE "|" ";" completion "${completion}")
  list(GET completion 0 shell)
  list(GET completion 1 name)
  list(GET completion 2 directory)
  set(script ${CMAKE_BINARY_DIR}/completions/${shell}/${name})
  add_custom_command(TARGET tessocli POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:tessocli> "-DEMULATOR=${emulator}" -DSHELL_NAME=${shell}
            -DOUTPUT=${script}
            -P ${CMAKE_SOURCE_DIR}/cmake/write_completion.cmake
    VERBATIM)
  install(FILES ${script} DESTINATION ${CMAKE_INSTALL_DATADIR}/${directory})
endforeach()

if(TESSOCLI_BUILD_TESTS)
  add_test(NAME install_test
    COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/install_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
endif()
