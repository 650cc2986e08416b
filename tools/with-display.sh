#!/usr/bin/env bash
# Runs a command on the current display, or on a private virtual one when
# DISPLAY is not set.
set -euo pipefail
if [ -n "${DISPLAY:-}" ]; then
    exec "$@"
fi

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
