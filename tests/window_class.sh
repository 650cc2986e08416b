#!/usr/bin/env bash
# Starts the game and checks its window's WM_CLASS, which the toolkit derives
# from the program's name, against the desktop entry: the instance is the
# entry's id (its file name) and the class is its StartupWMClass. Shells match
# a window to its entry, and so to the entry's name and icon, by either.
set -u
program=$1
desktop_file=$2

expected=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
entry_id=$(basename "$desktop_file" .desktop)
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
instance=$(sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "[^"]*"$/\1/p' <<<"$wm_class")
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
echo "window: $wm_class; desktop entry: $entry_id.desktop, StartupWMClass=$expected"
[ "$instance" = "$entry_id" ] && [ "$class" = "$expected" ]
