# fmt compiled into the program instead of linked as a shared library.
add_library(tessocli_fmt STATIC ${TESSOCLI_MODULE_DIR}/fmt_compiled.cpp)
