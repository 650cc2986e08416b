#!/usr/bin/env bash
# The display launcher, when what it starts does not come up, says what failed
# within its time limit, exits with an error without running the command, and
# leaves nothing behind: no process and no scratch directory. Two cases: a
# window manager that starts but never becomes ready (it hangs), and one that
# is not installed.
set -euo pipefail
launcher=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run_launcher NAME PATH: runs the launcher with that PATH and a limit of one
# second per step, asking for a window manager and a command that must never
# run; its output goes to $work/NAME.out.
run_launcher()
{
    local name=$1 path=$2 status=0
    mkdir -p "$work/$name.tmp"
    PATH=$path TMPDIR=$work/$name.tmp TICTACTOE_DISPLAY_WAIT=1 timeout 20 \
        "$launcher" --window-manager touch "$work/$name.ran" >"$work/$name.out" 2>&1 || status=$?
    echo "$status"
}

# expect_clean_failure NAME STATUS MESSAGE
expect_clean_failure()
{
    local name=$1 status=$2 message=$3
    [ "$status" -eq 1 ] || fail "$name: exit status $status, not 1: $(cat "$work/$name.out")"
    grep -qF "$message" "$work/$name.out" || fail "$name: no \"$message\" in: $(cat "$work/$name.out")"
    [ ! -e "$work/$name.ran" ] || fail "$name: the command ran"
    [ -z "$(ls -A "$work/$name.tmp")" ] || fail "$name: left $(ls -A "$work/$name.tmp")"
}

# A window manager that never names itself on the root window.
mkdir "$work/hanging"
printf '#!/bin/sh\necho $$ >"%s"\nexec sleep 600\n' "$work/hanging.pid" >"$work/hanging/openbox"
chmod +x "$work/hanging/openbox"
status=$(run_launcher hanging "$work/hanging:$PATH")
expect_clean_failure hanging "$status" "openbox did not start within 1 s"
if [ ! -s "$work/hanging.pid" ]; then
    fail "hanging: the window manager was never started"
elif kill -0 "$(cat "$work/hanging.pid")" 2>/dev/null; then
    kill "$(cat "$work/hanging.pid")"
    fail "hanging: the window manager is still running"
fi

# No window manager at all: every program on the PATH but openbox.
mkdir "$work/bin"
IFS=: read -ra directories <<<"$PATH"
shopt -s nullglob # a directory of the PATH may be empty or missing
for directory in "${directories[@]}"; do
    for program in "$directory"/*; do
        name=${program##*/}
        [ "$name" = openbox ] || [ -e "$work/bin/$name" ] || [ -L "$work/bin/$name" ] \
            || ln -s "$program" "$work/bin/$name"
    done
done
shopt -u nullglob
status=$(run_launcher missing "$work/bin")
expect_clean_failure missing "$status" "openbox is not on the PATH (Debian package openbox)"

[ "$failures" -eq 0 ] || exit 1
echo "the launcher failed cleanly in both cases"
