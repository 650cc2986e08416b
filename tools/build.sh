#!/usr/bin/env bash
# Configures and builds the game (and its tests) in build/, or in the
# directory named by BUILD_DIR; BUILD_TARGET=NAME builds only that target.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
