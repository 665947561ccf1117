# fmt compiled into the program instead of linked as a shared library.
add_library(tessocli_fmtlib STATIC ${TESSOCLI_MODULE_DIR}/fmt_compiled.cpp)
