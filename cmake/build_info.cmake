# Build values baked into the binary: never read from a file at run time. The
# source revision is read at every build instead (internal/version).
string(TOLOWER "${CMAKE_SYSTEM_NAME}" TESSOCLI_OS)
set(TESSOCLI_ARCH "${CMAKE_SYSTEM_PROCESSOR}")
if(TESSOCLI_ARCH STREQUAL "x86_64")
  set(TESSOCLI_ARCH "amd64")
elseif(TESSOCLI_ARCH STREQUAL "aarch64")
  set(TESSOCLI_ARCH "arm64")
endif()
set(TESSOCLI_TOOLCHAIN "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
set(TESSOCLI_COMPILER "${CMAKE_CXX_COMPILER_ID}")
