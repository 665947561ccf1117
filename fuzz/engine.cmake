# The fuzzing build (TESSOCLI_FUZZ): everything compiled with the address and
# undefined-behaviour checkers and with GCC's coverage hooks, and the fuzz
# targets linked to the libFuzzer engine of the installed clang runtime. The
# program needs GCC (its standard library's std::expected is beyond clang 14),
# so the engine counts GCC's basic-block calls itself (edge_coverage.cpp);
# the engine's own, deprecated, handler of those calls is made weak so that
# ours wins. Use a build directory of its own.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "TESSOCLI_FUZZ needs GCC")
endif()
file(GLOB TESSOCLI_LIBFUZZER_CANDIDATES
  /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a)
list(SORT TESSOCLI_LIBFUZZER_CANDIDATES)
list(POP_BACK TESSOCLI_LIBFUZZER_CANDIDATES TESSOCLI_LIBFUZZER_ARCHIVE)
if(NOT TESSOCLI_LIBFUZZER_ARCHIVE)
  message(FATAL_ERROR "TESSOCLI_FUZZ needs libFuzzer: apt-get install libclang-rt-14-dev")
endif()
find_program(TESSOCLI_OBJCOPY objcopy REQUIRED)
set(TESSOCLI_LIBFUZZER_WEAK ${CMAKE_BINARY_DIR}/libfuzzer_engine.a)
add_custom_command(OUTPUT ${TESSOCLI_LIBFUZZER_WEAK}
  COMMAND ${TESSOCLI_OBJCOPY} --weaken-symbol=__sanitizer_cov_trace_pc
          ${TESSOCLI_LIBFUZZER_ARCHIVE} ${TESSOCLI_LIBFUZZER_WEAK}
  DEPENDS ${TESSOCLI_LIBFUZZER_ARCHIVE})
add_custom_target(tessocli_libfuzzer_weak DEPENDS ${TESSOCLI_LIBFUZZER_WEAK})

add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
                    -fsanitize-coverage=trace-pc,trace-cmp)
add_link_options(-fsanitize=address,undefined)

# Every program of this build (tests, the command) finds the coverage counters
# that the instrumented code calls in this archive; a fuzzer compiles them in
# itself, ahead of the engine's weak handler, and gets the engine.
set(TESSOCLI_EDGE_COVERAGE_SOURCE ${CMAKE_SOURCE_DIR}/fuzz/edge_coverage.cpp)
add_library(tessocli_edge_coverage STATIC ${TESSOCLI_EDGE_COVERAGE_SOURCE})
link_libraries(tessocli_edge_coverage)
add_library(tessocli_fuzz_engine INTERFACE)
add_dependencies(tessocli_fuzz_engine tessocli_libfuzzer_weak)
target_link_libraries(tessocli_fuzz_engine INTERFACE ${TESSOCLI_LIBFUZZER_WEAK} Threads::Threads ${CMAKE_DL_LIBS})
