#!/usr/bin/env bash
# Runs a command on a private virtual display with a window manager, so that
# windows become active and take keyboard input as they do on a desktop.
set -euo pipefail
dir=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$dir"' EXIT
mkfifo "$dir/display" "$dir/ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
read -r number <"$dir/display"
export DISPLAY=":$number" HOME="$dir"
openbox --startup "sh -c 'echo >$dir/ready'" >/dev/null 2>&1 &
read -r _ <"$dir/ready"
"$@"
