add_executable(tessocli
  ${TESSOCLI_MODULE_DIR}/main.cpp
  ${TESSOCLI_MODULE_DIR}/execute.cpp
  ${TESSOCLI_MODULE_DIR}/init_config.cpp
  ${TESSOCLI_MODULE_DIR}/lazy_curl.cpp)
target_link_libraries(tessocli PRIVATE tessocli_cli_root tessocli_config tessocli_cmdline tessocli_errors
  CURL::libcurl)
# Libraries nothing refers to are left out; with lazy_curl.cpp that includes
# libcurl and its dependencies, which are then loaded on the first request.
target_link_options(tessocli PRIVATE -Wl,--as-needed)
