#!/usr/bin/env bash
# Starts the game and checks that its window's class (WM_CLASS, which the
# toolkit derives from the program's name) is the StartupWMClass of the
# desktop entry: that is how a shell matches the window to the entry's icon.
set -u
program=$1
desktop_file=$2

expected=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
if [ -z "$expected" ]; then
    echo "$desktop_file has no StartupWMClass"
    exit 1
fi

"$program" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT
window=
for _ in $(seq 100); do
    window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Tic Tac Toe$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "the game window did not open"
    exit 1
fi

# WM_CLASS(STRING) = "instance", "Class"
wm_class=$(xprop -id "$window" WM_CLASS)
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
echo "window: $wm_class; desktop entry: StartupWMClass=$expected"
[ "$class" = "$expected" ]
