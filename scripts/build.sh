#!/usr/bin/env bash
# Installs the dependencies when missing, then configures and builds into ./build
# (or $TESSOCLI_BUILD_DIR, optimised with $TESSOCLI_OPTIMIZE when it is set, and
# optimised across modules at link time unless $TESSOCLI_LTO is OFF).
# Arguments name the targets to build (all of them when none are given).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=${TESSOCLI_BUILD_DIR:-build}
flags=()
if [ -n "${TESSOCLI_OPTIMIZE:-}" ]; then flags+=("-DCMAKE_CXX_FLAGS_RELEASE=${TESSOCLI_OPTIMIZE} -DNDEBUG"); fi
if [ -n "${TESSOCLI_LTO:-}" ]; then flags+=("-DTESSOCLI_LTO=${TESSOCLI_LTO}"); fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
