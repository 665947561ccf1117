add_executable(tessocli
  ${TESSOCLI_MODULE_DIR}/main.cpp
  ${TESSOCLI_MODULE_DIR}/execute.cpp
  ${TESSOCLI_MODULE_DIR}/init_config.cpp)
target_link_libraries(tessocli PRIVATE tessocli_cli_root tessocli_config tessocli_cmdline tessocli_errors)
