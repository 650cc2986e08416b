#!/usr/bin/env bash
# Starts the game with arbitrary arguments and checks that its window opens
# and that it prints nothing at all, not even a toolkit warning.
set -u
program=$1
output=$(mktemp)
trap 'rm -f "$output"' EXIT

"$program" --help -x "no such file.txt" --version >"$output" 2>&1 &
pid=$!
# Other tests' windows come and go on the same display, which can make one
# search fail; so it is repeated.
found=false
for _ in $(seq 100); do
    if xdotool search --all --onlyvisible --pid "$pid" --name '^Tic Tac Toe$' >/dev/null 2>&1; then
        found=true
        break
    fi
    sleep 0.1
done
if ! $found; then
    echo "the game window did not open"
    kill "$pid" 2>/dev/null
    exit 1
fi
sleep 1 # let it paint and settle, when warnings would come
kill "$pid"
wait "$pid" 2>/dev/null
if [ -s "$output" ]; then
    echo "the game printed:"
    cat "$output"
    exit 1
fi
echo "window opened, nothing printed"
