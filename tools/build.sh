#!/usr/bin/env bash
# Configures and builds the game (and its tests) in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
