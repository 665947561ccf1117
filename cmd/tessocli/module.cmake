# The entries of lazy_functions.S are written for x86-64 only.
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  message(FATAL_ERROR "tessocli is built for x86-64 only (cmd/tessocli/lazy_functions.S), not ${CMAKE_SYSTEM_PROCESSOR}")
endif()
add_executable(tessocli
  ${TESSOCLI_MODULE_DIR}/main.cpp
  ${TESSOCLI_MODULE_DIR}/execute.cpp
  ${TESSOCLI_MODULE_DIR}/init_config.cpp
  ${TESSOCLI_MODULE_DIR}/lazy_functions.cpp
  ${TESSOCLI_MODULE_DIR}/lazy_functions.S)
target_link_libraries(tessocli PRIVATE tessocli_cli_root tessocli_config tessocli_cmdline tessocli_errors
  tessocli_standardout tessocli_context)
# libcurl is linked in whole, and the libraries it and the program call
# (TLS, compression, IDN, HTTP/2, SSH, LDAP, Kerberos) are reached through the
# entries of lazy_functions.S, which open each on its first call. So a start
# loads no shared library but the C library, and a plain HTTP request opens
# only the few it calls instead of libcurl's thirty-odd. The modules'
# own links to the shared libraries stay for the tests; libraries nothing
# refers to are left out, so the program does not load them. The C++ runtime
# is linked in.
target_link_options(tessocli PRIVATE
  "SHELL:-Wl,--whole-archive ${TESSOCLI_CURL_ARCHIVE} -Wl,--no-whole-archive"
  -Wl,--as-needed -static-libstdc++ -static-libgcc)
# The program exports no symbol (see exports.map).
target_link_options(tessocli PRIVATE -Wl,--version-script=${TESSOCLI_MODULE_DIR}/exports.map)
set_property(TARGET tessocli APPEND PROPERTY LINK_DEPENDS ${TESSOCLI_MODULE_DIR}/exports.map)
# Sections nothing refers to are dropped.
target_link_options(tessocli PRIVATE -Wl,--gc-sections $<$<BOOL:${TESSOCLI_LINK_OPTIMISED}>:-flto=auto>)
# Most of what the loader does at every start is relocating the program's own
# twenty thousand pointers; packed, they take a fraction of the time. Only the
# default linker packs them, so the program links with it where it can; where
# it cannot, the gold linker folds functions whose code is identical instead.
set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd)
check_linker_flag(CXX -Wl,-z,pack-relative-relocs TESSOCLI_HAVE_PACKED_RELOCATIONS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(TESSOCLI_HAVE_PACKED_RELOCATIONS)
  target_link_options(tessocli PRIVATE -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
elseif(TESSOCLI_HAVE_GOLD)
  target_link_options(tessocli PRIVATE -Wl,--icf=safe)
endif()
if(TESSOCLI_BUILD_TESTS)
  # What the program exports and which shared libraries it loads at start.
  add_test(NAME program_exports_test
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-exports $<TARGET_FILE:tessocli>)
endif()
