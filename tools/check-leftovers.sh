#!/usr/bin/env bash
# Runs a command (a test run) and fails when it leaves files outside the
# tree or processes running; otherwise exits as the command did.
#
# The command gets a TMPDIR of its own, which must be empty when it ends. In
# $HOME and its cache, config and data folders every new entry counts. In
# the shared temporary folders (/tmp, /var/tmp, /dev/shm), where the other
# programs of a machine write too, only what the tests' tools make counts:
# entries named after the game, lintian's, Wine's and D-Bus's, and the lock
# or socket of an X display whose server has gone. A process counts when it
# still runs with this run's mark in its environment.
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

# Whether an X display's lock or socket is left by a server that has gone.
stale_display()
{
    local number=${1##*/}
    number=${number#.X}
    number=${number#X}
    number=${number%-lock}
    local lock=/tmp/.X$number-lock pid
    [ -e "$lock" ] || return 0
    pid=$(tr -d ' ' <"$lock" 2>/dev/null)
    ! kill -0 "$pid" 2>/dev/null
}

made_by_tests()
{
    local path=$1
    [ -e "$path" ] || [ -L "$path" ] || return 1 # gone meanwhile
    case ${path##*/} in
        *tictactoe* | mldbm-* | wine-* | .wine-* | dbus-*) return 0 ;;
        .X*-lock) stale_display "$path" ;;
        X[0-9]*) [[ $path == /tmp/.X11-unix/* ]] && stale_display "$path" ;;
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

leftovers=()
while IFS= read -r path; do
    leftovers+=("$path")
done < <(find "$scratch/tmp" -mindepth 1 -maxdepth 1 2>/dev/null
    home_entries | comm -13 "$scratch/home.before" -
    shared_entries | comm -13 "$scratch/shared.before" - | while IFS= read -r path; do
        if made_by_tests "$path"; then echo "$path"; fi
    done)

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
