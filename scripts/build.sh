#!/usr/bin/env bash
# Installs the dependencies when missing, then configures and builds into ./build.
# Arguments name the targets to build (all of them when none are given).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
