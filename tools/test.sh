#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test
# (on a virtual display when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
tools/build.sh -DTICTACTOE_TESTS=ON
export GDK_BACKEND=x11 GTK_THEME=Adwaita NO_AT_BRIDGE=1
tools/with-display.sh ctest --test-dir build --output-on-failure --parallel "$(nproc)" "$@"
