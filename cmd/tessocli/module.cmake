add_executable(tessocli
  ${TESSOCLI_MODULE_DIR}/main.cpp
  ${TESSOCLI_MODULE_DIR}/execute.cpp
  ${TESSOCLI_MODULE_DIR}/init_config.cpp
  ${TESSOCLI_MODULE_DIR}/lazy_curl.cpp
  ${TESSOCLI_MODULE_DIR}/lazy_idn.cpp
  ${TESSOCLI_MODULE_DIR}/lazy_openssl.cpp)
target_link_libraries(tessocli PRIVATE tessocli_cli_root tessocli_config tessocli_cmdline tessocli_errors
  tessocli_standardout
  CURL::libcurl OpenSSL::SSL OpenSSL::Crypto tessocli_context)
# Libraries nothing refers to are left out; with the stand-ins of lazy_*.cpp
# that includes libcurl, OpenSSL and libidn, which are then opened on first use. The C++
# runtime is linked in, so a start loads no shared library but the C library.
target_link_options(tessocli PRIVATE -Wl,--as-needed -static-libstdc++ -static-libgcc)
# Sections nothing refers to are dropped, and on the gold linker functions
# whose code is identical and whose address is never compared are folded.
target_link_options(tessocli PRIVATE -Wl,--gc-sections
  $<$<BOOL:${TESSOCLI_HAVE_GOLD}>:-Wl,--icf=safe>
  $<$<BOOL:${TESSOCLI_LINK_OPTIMISED}>:-flto=auto>)
