# The program comes in two links of the same objects. The lazy link (x86-64,
# the default there) takes libcurl in whole and reaches the libraries it and
# the program call (TLS, compression, IDN, HTTP/2, SSH, LDAP, Kerberos) through
# the entries of lazy_functions.S, which open each on its first call: a start
# loads no shared library but the C library, its math library and the loader,
# and a request opens only the few it needs instead of libcurl's thirty-odd.
# The ordinary link (every other processor, or TESSOCLI_LAZY_LINK=OFF) loads
# libcurl and its libraries at start, as shared libraries, so their updates
# reach the program without a rebuild.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(TESSOCLI_LAZY_LINK_DEFAULT ON)
else()
  set(TESSOCLI_LAZY_LINK_DEFAULT OFF)
endif()
option(TESSOCLI_LAZY_LINK "Link libcurl into the program and open its libraries on first use (x86-64 only)"
  ${TESSOCLI_LAZY_LINK_DEFAULT})
if(TESSOCLI_LAZY_LINK AND NOT TESSOCLI_LAZY_LINK_DEFAULT)
  message(FATAL_ERROR "TESSOCLI_LAZY_LINK: the entries of cmd/tessocli/lazy_functions.S are written for x86-64 only, "
    "not ${CMAKE_SYSTEM_PROCESSOR}; configure with -DTESSOCLI_LAZY_LINK=OFF")
endif()

add_library(tessocli_cmd_tessocli_main OBJECT
  ${TESSOCLI_MODULE_DIR}/main.cpp
  ${TESSOCLI_MODULE_DIR}/execute.cpp
  ${TESSOCLI_MODULE_DIR}/init_config.cpp)
target_link_libraries(tessocli_cmd_tessocli_main PUBLIC tessocli_cli_root tessocli_config tessocli_cmdline tessocli_errors
  tessocli_standardout tessocli_context)
# A linker that cannot pack them for the processor (arm64's in Debian 12)
# takes the flag and says it ignores it.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
check_cxx_source_compiles("int main() {}" TESSOCLI_HAVE_PACKED_RELOCATIONS FAIL_REGEX "pack-relative-relocs ignored")
unset(CMAKE_REQUIRED_LINK_OPTIONS)

# A link of the program's objects and those of the object libraries named
# after the target. Libraries nothing refers to are left out, and the C++
# runtime is linked in. The program exports no symbol (see exports.map), and
# sections nothing refers to are dropped.
function(tessocli_link_program target)
  set(objects $<TARGET_OBJECTS:tessocli_cmd_tessocli_main>)
  get_target_property(libraries tessocli_cmd_tessocli_main INTERFACE_LINK_LIBRARIES)
  foreach(part IN LISTS ARGN)
    list(APPEND objects $<TARGET_OBJECTS:${part}>)
    get_target_property(more ${part} INTERFACE_LINK_LIBRARIES)
    if(more)
      list(APPEND libraries ${more})
    endif()
  endforeach()
  add_executable(${target} ${objects})
  target_link_libraries(${target} PRIVATE ${libraries})
  target_link_options(${target} PRIVATE -Wl,--as-needed -static-libstdc++ -static-libgcc
    -Wl,--version-script=${TESSOCLI_MODULE_DIR}/exports.map
    -Wl,--gc-sections $<$<BOOL:${TESSOCLI_LINK_OPTIMISED}>:-flto=auto>)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${TESSOCLI_MODULE_DIR}/exports.map)
  # Most of what the loader does at every start is relocating the program's own
  # twenty thousand pointers; packed, they take a fraction of the time. Only the
  # default linker packs them, so the program links with it where it can; where
  # it cannot, the gold linker folds functions whose code is identical instead.
  if(TESSOCLI_HAVE_PACKED_RELOCATIONS)
    target_link_options(${target} PRIVATE -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
  elseif(TESSOCLI_HAVE_GOLD)
    target_link_options(${target} PRIVATE -Wl,--icf=safe)
  endif()
endfunction()

if(NOT TESSOCLI_LAZY_LINK)
  tessocli_link_program(tessocli)
  return()
endif()

# The lazy link: libcurl's archive (the tests use the shared library), the
# entries (the assembler is for them alone) and their binder, and the table of
# the entries (scripts/lazy-functions), derived from the installed libraries
# each time the archives it reads change: every function the program's
# archives and libcurl's call that a shared library defines.
enable_language(ASM)
find_library(TESSOCLI_CURL_ARCHIVE NAMES libcurl.a REQUIRED)
add_library(tessocli_cmd_tessocli_binder OBJECT ${TESSOCLI_MODULE_DIR}/lazy_functions.cpp)
target_link_libraries(tessocli_cmd_tessocli_binder PUBLIC tessocli_http tessocli_signalcleanup tessocli_errors
  tessocli_fmtlib)
add_library(tessocli_cmd_tessocli_entries OBJECT ${TESSOCLI_MODULE_DIR}/lazy_functions.S
  ${CMAKE_BINARY_DIR}/cmd/tessocli/lazy_functions.inc)
target_include_directories(tessocli_cmd_tessocli_entries PRIVATE ${CMAKE_BINARY_DIR})
set_source_files_properties(${TESSOCLI_MODULE_DIR}/lazy_functions.S PROPERTIES
  OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/cmd/tessocli/lazy_functions.inc)
tessocli_link_program(tessocli tessocli_cmd_tessocli_binder tessocli_cmd_tessocli_entries)
target_link_options(tessocli PRIVATE "SHELL:-Wl,--whole-archive ${TESSOCLI_CURL_ARCHIVE} -Wl,--no-whole-archive")
include(${TESSOCLI_MODULE_DIR}/lazy_functions.cmake)
# Once every module has declared its libraries.
cmake_language(DEFER CALL tessocli_derive_lazy_functions ${CMAKE_BINARY_DIR}/cmd/tessocli/lazy_functions.inc
  tessocli_cmd_tessocli_binder tessocli_cmd_tessocli_main)
if(TESSOCLI_BUILD_TESTS)
  # The ordinary link of the same objects, built and run by the tests too so
  # that it keeps working where it is not the program.
  tessocli_link_program(tessocli_ordinary)
  # What the program exports and which shared libraries it loads at start.
  add_test(NAME program_exports_test
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-exports $<TARGET_FILE:tessocli> ${TESSOCLI_START_LIBRARIES})
  # The derivation of the table, on archives of its own: some thirty
  # derivations, which on two cores shared with other work took up to three
  # minutes, so it gets twice the usual 300 s.
  add_test(NAME lazy_functions_test
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/lazy-functions-test ${CMAKE_CXX_COMPILER} ${TESSOCLI_CURL_SHARED}
            ${OPENSSL_SSL_LIBRARY} ${OPENSSL_CRYPTO_LIBRARY} ${TESSOCLI_RUNTIME_LIBRARIES})
  set_tests_properties(lazy_functions_test PROPERTIES TIMEOUT 600)
endif()
