#!/usr/bin/env bash
# Builds the Windows program (tools/windows-build.sh) and plays it under Wine
# on a private virtual display (tests/outside/windows/windows_test.py); arguments go
# to the test, e.g. About or FirstView.test_every_text_in_its_font. With
# WINDOWS_SCREENSHOTS=DIR the test leaves its screenshots in DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/windows-build.sh
tools/install-deps.sh windows-test
exe=${BUILD_DIR:-build-windows}/tictactoe.exe
# Debian's python3 is the one with the Xlib bindings; the test starts its own
# display, so the user's is never clicked on.
exec env -u DISPLAY PYTHONPATH="$PWD/tests" PYTHONDONTWRITEBYTECODE=1 \
    /usr/bin/python3 -m outside.windows.windows_test "$exe" "$@"
