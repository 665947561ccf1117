#!/usr/bin/env bash
# Builds everything and runs every test; fails on any failure.
# The tests build in a directory of their own with light optimisation: they
# check behaviour, and such a build compiles about a fifth faster than the
# release build of scripts/run.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
# The map of the code first: it needs no build, so it fails within seconds
# (about 3.5 on eight cores, 7.5 on two) where the build takes minutes.
scripts/check-includes
TESSOCLI_BUILD_DIR=build-tests TESSOCLI_OPTIMIZE=-O1 TESSOCLI_LTO=OFF bash scripts/build.sh
ctest --test-dir build-tests --output-on-failure --parallel "$(nproc)" --timeout 300
