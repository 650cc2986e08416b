#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test
# on a private virtual display, never the user's own: the screen tests move
# the pointer and read the screen, which a real desktop would disturb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
tools/build.sh -DBUILD_TESTING=ON
export GDK_BACKEND=x11 GTK_THEME=Adwaita NO_AT_BRIDGE=1
tools/with-display.sh \
    ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
