#!/usr/bin/env bash
# Runs a command (a test run) and fails when it leaves files outside the
# tree or processes running; otherwise exits as the command did.
#
# The command gets a TMPDIR of its own, which must be empty when it ends:
# whatever the tests and their tools make in TMPDIR is caught there exactly.
# In $HOME and its cache, config and data folders every new entry counts. In
# the shared temporary folders (/tmp, /var/tmp, /dev/shm), where the other
# programs of a machine write too (the same tests of another checkout among
# them), only what cannot go to TMPDIR counts: the lock or socket of an X
# display whose server has gone. A process counts when it still runs with
# this run's mark in its environment.
# Usage: tools/check-leftovers.sh COMMAND [ARGUMENTS...]
set -uo pipefail
me=check-leftovers.sh
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tictactoe-leftovers.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Open to every user, as /tmp is: a test may run a program as another.
mkdir -m 1777 "$scratch/tmp"
chmod 711 "$scratch"

home_entries()
{
    local dir
    for dir in "$HOME" "$HOME/.cache" "$HOME/.config" "$HOME/.local" "$HOME/.local/share" \
        "$HOME/.local/state"; do
        [ -d "$dir" ] && find "$dir" -mindepth 1 -maxdepth 1
    done 2>/dev/null | sort
}

shared_entries()
{
    find /tmp /var/tmp /dev/shm /tmp/.X11-unix -mindepth 1 -maxdepth 1 2>/dev/null | sort
}

# Whether an X display's lock or socket is left by a server that has gone:
# the lock names a process that has ended; nothing listens on the socket
# (a server started with -displayfd keeps no lock).
left_by_a_display()
{
    local path=$1 pid
    [ -e "$path" ] || return 1 # gone meanwhile
    case $path in
        /tmp/.X*-lock)
            pid=$(tr -d ' ' <"$path" 2>/dev/null)
            ! kill -0 "$pid" 2>/dev/null
            ;;
        /tmp/.X11-unix/X[0-9]*)
            command -v python3 >/dev/null || return 1
            ! python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).connect(sys.argv[1])' \
                "$path" 2>/dev/null
            ;;
        *) return 1 ;;
    esac
}

home_entries >"$scratch/home.before"
shared_entries >"$scratch/shared.before"

export TICTACTOE_TEST_RUN=$scratch
TMPDIR=$scratch/tmp "$@"
status=$?
# The programs that look for leftovers must not carry the mark themselves.
unset TICTACTOE_TEST_RUN

# A display of another program that is just ending may still have its socket
# for a moment: what looks left behind is looked at again after a while.
dead_displays()
{
    local path
    while IFS= read -r path; do
        if left_by_a_display "$path"; then echo "$path"; fi
    done
}
shared_entries | comm -13 "$scratch/shared.before" - | dead_displays >"$scratch/dead"
if [ -s "$scratch/dead" ]; then
    sleep 3
    dead_displays <"$scratch/dead" >"$scratch/still-dead"
    mv "$scratch/still-dead" "$scratch/dead"
fi

leftovers=()
while IFS= read -r path; do
    leftovers+=("$path")
done < <(find "$scratch/tmp" -mindepth 1 -maxdepth 1 2>/dev/null
    home_entries | comm -13 "$scratch/home.before" -
    cat "$scratch/dead")

# A process that ends as the run does is given five seconds to go.
marked_processes()
{
    grep -lzs -F "TICTACTOE_TEST_RUN=$scratch" /proc/[0-9]*/environ \
        | sed 's|^/proc/\([0-9]*\)/environ$|\1|' || true
}
for _ in $(seq 50); do
    processes=$(marked_processes)
    [ -z "$processes" ] && break
    sleep 0.1
done

if [ ${#leftovers[@]} -gt 0 ] || [ -n "$processes" ]; then
    echo "$me: the run left behind:" >&2
    for path in "${leftovers[@]}"; do
        echo "    $path" >&2
    done
    for pid in $processes; do
        echo "    process $pid: $(tr '\0' ' ' </proc/"$pid"/cmdline 2>/dev/null)" >&2
    done
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
