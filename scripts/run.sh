#!/usr/bin/env bash
# Builds tessocli and runs it with the given arguments (its help when none are given).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh tessocli >&2
if [ $# -eq 0 ]; then set -- --help; fi
exec ./build/tessocli "$@"
