#!/usr/bin/env bash
# Retakes the README's pictures from the real programs, each on a private
# virtual display: docs/screenshot.png, a two-player game on Linux that X has
# won on the diagonal (taken by tests/readme/picture.py, whose check among
# the tests fails once the picture no longer shows what the program shows),
# and the Windows build's docs/windows-first-view.png, windows-game-won.png
# and windows-about.png, which its test under Wine takes
# (tools/windows-test.sh). Builds what is needed first.
#
#   tools/screenshot.sh            every picture
#   tools/screenshot.sh linux      docs/screenshot.png only
#   tools/screenshot.sh windows    the Windows build's only
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-all}
case "$which" in
    all | linux | windows) ;;
    *)
        echo "usage: tools/screenshot.sh [linux|windows]" >&2
        exit 2
        ;;
esac

if [ "$which" != windows ]; then
    tools/install-deps.sh screenshot
    BUILD_TARGET=tictactoe tools/build.sh
    # Debian's python3 is the one with the GObject and Xlib bindings; the
    # picture is taken with the desktop of the tests from outside (tests/outside).
    PYTHONPATH=tests PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 tests/readme/picture.py take \
        build/tictactoe docs/screenshot.png
    echo "wrote docs/screenshot.png"
fi
if [ "$which" != linux ]; then
    WINDOWS_SCREENSHOTS=docs tools/windows-test.sh
    echo "wrote docs/windows-first-view.png, docs/windows-game-won.png, docs/windows-about.png"
fi
