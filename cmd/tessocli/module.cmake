add_executable(tessocli ${TESSOCLI_MODULE_DIR}/main.cpp)
target_link_libraries(tessocli PRIVATE tessocli_errors)
