#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "tools/play.sh: no display (DISPLAY is not set): the game needs a graphical desktop." >&2
    exit 1
fi
tools/install-deps.sh
# Only the game is built; the tests stay as configured, built by default.
BUILD_TARGET=tictactoe tools/build.sh
exec build/tictactoe
