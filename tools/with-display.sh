#!/usr/bin/env bash
# Runs a command on a private virtual display, never on the user's own: the
# tests move the pointer and read the screen, which a real desktop would
# disturb and be disturbed by.
set -euo pipefail
unset WAYLAND_DISPLAY

fifo=$(mktemp -u)
mkfifo "$fifo"
# -noreset: many tests come and go on this display, and a server that reset
# whenever its last client left would turn away one connecting just then.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$fifo"' EXIT
read -r number <"$fifo"
export DISPLAY=":$number"
"$@"
