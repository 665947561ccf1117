# A toolchain file for building on another machine for arm64 Linux with
# Debian's cross compiler (g++-aarch64-linux-gnu) and the arm64 -dev packages
# (dpkg --add-architecture arm64); README.md gives the whole recipe, packages
# and yaml-cpp's archive included:
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake ...
# The program is linked the ordinary way there. With qemu-user installed, the
# built program runs under it, which writes the completion scripts and runs
# the tests.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "")
find_program(TESSOCLI_QEMU_AARCH64 qemu-aarch64)
if(TESSOCLI_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TESSOCLI_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
endif()
# Headers and libraries of the target only; programs (cmake, bash) of the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
