#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every
# test. Each test that needs a display gets a private one of its own from
# ctest (tools/with-display.sh), never the user's: the screen tests move the
# pointer and read the screen, which a real desktop would disturb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
tools/build.sh -DBUILD_TESTING=ON -DTICTACTOE_REQUIRE_TEST_TOOLS=ON
# The run must leave no files outside the tree and no process running. Most
# tests spend their time waiting for the program they drive, so twice as many
# run at once as there are cores.
tools/check-leftovers.sh ctest --test-dir build --output-on-failure --no-tests=error \
    --parallel "$((2 * $(nproc)))" "$@"
