#!/usr/bin/env bash
# Builds the game and the windows it is measured against, and measures them
# side by side, interleaved, on a private virtual display with no window
# manager: start-up to the window mapped and to its first complete paint,
# memory and CPU once idle, start-up instructions under callgrind, and the
# delays from a click to the human's mark and to the computer's answer.
# Prints medians, their ratios and the targets met or missed; figures, not
# pass or fail.
#
# The game is compared with the same window built twice more: with the same
# controls of the same toolkit, the plain way (bench/same_controls.cpp), and
# with GTK alone (bench/plain_gtk.cpp), the least this window can cost, the
# floor. Each must show the game's first view pixel for pixel; the script
# checks that and says so. The least window of the toolkit with a menu, a
# check box and nine buttons (bench/toolkit_floor.cpp) is counted once.
#
# The display is kept as a desktop keeps its own for a whole session: an X
# server that resets when its last client leaves also drops what the first
# GTK program stored on the root window for the next ones (the OpenGL visuals
# GDK would otherwise probe again, some 157 M instructions, Mesa loaded at
# every start). Start-up instructions on a display that has just started,
# as the first program of a session meets it, are counted apart.
#
# Usage: tools/benchmark.sh [ROUNDS]   (default 15; callgrind runs: BENCH_CALLGRIND_RUNS, 3)
# Each round starts every program three times for the start-up times, once of
# them with the idle and click measurements.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-15}
callgrind_runs=${BENCH_CALLGRIND_RUNS:-3}

tools/install-deps.sh bench
cmake -S . -B build-bench -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --parallel "$(nproc)" \
    --target tictactoe bench_same_controls bench_plain_gtk bench_toolkit_floor bench_probe \
    bench_same_default_titles bench_same_no_lines >/dev/null

probe=build-bench/bench/bench_probe
declare -A program=(
    [game]=build-bench/tictactoe
    [same]=build-bench/bench/bench_same_controls
    [plain]=build-bench/bench/bench_plain_gtk
    [floor]=build-bench/bench/bench_toolkit_floor
    [same_default_titles]=build-bench/bench/bench_same_default_titles
    [same_no_lines]=build-bench/bench/bench_same_no_lines
)
names=(game same plain)

work=$(mktemp -d)
launchers=()
trap 'kill "${launchers[@]}" 2>/dev/null; wait; rm -rf "$work"' EXIT

# start_display NAME [OPTIONS...]: a private display of tools/with-display.sh
# (its options: --reset, --home ...), kept until this script ends; its
# settings are in $work/NAME.env, one NAME=value per line.
start_display()
{
    local name=$1 hold=$work/$1.hold fd
    shift
    mkfifo "$hold"
    tools/with-display.sh "$@" --print-environment <"$hold" >"$work/$name.env" &
    launchers+=($!)
    # Held open for writing, the pipe keeps the launcher's display running.
    exec {fd}>"$hold"
    until grep -q '^$' "$work/$name.env"; do
        kill -0 "${launchers[-1]}" 2>/dev/null || { echo "benchmark: no display" >&2; exit 1; }
        sleep 0.05
    done
}

# use_display NAME: takes that display's settings into the environment.
use_display()
{
    local line
    while IFS= read -r line && [ -n "$line" ]; do
        export "${line?}"
    done <"$work/$1.env"
}

# A fixed theme, no animations (the launcher's --home), no accessibility bus
# and a private home, so that every run draws the same pixels with the same
# work.
start_display desktop --home
use_display desktop
export GDK_BACKEND=x11 GTK_THEME=Adwaita NO_AT_BRIDGE=1
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS

measure() # NAME [PROBE OPTIONS...]: one run, its figures appended to NAME's file
{
    local name=$1
    shift
    "$probe" "$@" -- "${program[$name]}" >>"$work/$name.runs"
}

echo "Warm-up run of each program..."
for name in "${names[@]}"; do
    "$probe" --idle 0 --shot "$work/$name.ppm" -- "${program[$name]}" >/dev/null
done
# first_view NAME: whether NAME's first view is the game's, pixel for pixel
first_view()
{
    if cmp -s "$work/game.ppm" "$work/$1.ppm"; then echo identical; else echo DIFFERENT; fi
}
same_pixels=$(first_view same)
plain_pixels=$(first_view plain)

echo "$rounds interleaved rounds (about $((rounds * 30)) s)..."
for round in $(seq "$rounds"); do
    measure game --play
    measure same
    measure plain
    # The quick runs take turns at going first, so that no program always
    # follows the same one.
    for turn in 0 1 2 3 4 5; do
        measure "${names[(turn + round) % 3]}" --idle 0
    done
done

count_instructions() # NAME RUN [KEY]: the count appended to NAME's file as KEY (ir)
{
    local out=$work/$1.$2.callgrind
    # Killed once its window has been still for 3 s: an idle program runs no
    # instructions, so the count stops at the first idle moment.
    "$probe" --idle 0 --settle 3000 -- valgrind --tool=callgrind \
        --callgrind-out-file="$out" "${program[$1]}" >/dev/null 2>&1
    echo "${3:-ir}=$(sed -n 's/^summary: //p' "$out")" >>"$work/$1.runs"
}

echo "$callgrind_runs interleaved runs of each under callgrind" \
    "(about $((callgrind_runs * 45 + 45)) s)..."
for run in $(seq "$callgrind_runs"); do
    for name in "${names[@]}"; do
        count_instructions "$name" "$run"
    done
done
# The toolkit's least window, and what parts of the window cost; instruction
# counts repeat, so one run each.
count_instructions floor 1
count_instructions same_default_titles 1
count_instructions same_no_lines 1

# The first program on a new display: this one resets whenever the program
# has left it, so every run meets it as it was at its start.
echo "Once each under callgrind on a display that has just started (about 60 s)..."
desktop_display=$DISPLAY
start_display just_started --reset
DISPLAY=$(sed -n 's/^DISPLAY=//p' "$work/just_started.env")
for name in "${names[@]}"; do
    count_instructions "$name" new_display new_display_ir
done
DISPLAY=$desktop_display

# value NAME KEY [median|max]: the median (or maximum) of KEY over NAME's runs
value()
{
    tr ' ' '\n' <"$work/$1.runs" | sed -n "s/^$2=//p" | sort -g | awk -v how="${3:-median}" '
        { v[NR] = $1 }
        END {
            if (NR == 0) { print "-"; exit }
            if (how == "max") print v[NR]
            else if (NR % 2) print v[(NR + 1) / 2]
            else print (v[NR / 2] + v[NR / 2 + 1]) / 2
        }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

row() # LABEL KEY SCALE FORMAT
{
    local label=$1 key=$2 scale=$3 format=$4 g s p
    g=$(value game "$key")
    s=$(value same "$key")
    p=$(value plain "$key")
    awk -v l="$label" -v g="$g" -v s="$s" -v p="$p" -v k="$scale" -v fmt="$format" 'BEGIN {
        printf "%-34s" fmt fmt fmt "  %9.3f  %9.3f\n", l, g / k, s / k, p / k, g / s, g / p }'
}

echo
echo "Medians of $((rounds * 3)) runs ($callgrind_runs under callgrind, $rounds for idle figures)"
echo "on a display that keeps its cache, as a desktop does (one run on a display just started);"
echo "the game, the same-controls frame and the same window in plain GTK, the floor:"
printf "%-34s%12s%12s%12s  %9s  %9s\n" "" game same plain game/same game/plain
row "window mapped (ms)" map_ms 1 "%12.1f"
row "first complete paint (ms)" paint_ms 1 "%12.1f"
row "start-up instructions (millions)" ir 1000000 "%12.1f"
row "  on a display just started" new_display_ir 1000000 "%12.1f"
row "RSS once idle (MiB)" rss_kb 1024 "%12.1f"
row "PSS once idle (MiB)" pss_kb 1024 "%12.1f"
printf "%-34s%12s%12s%12s\n" "idle CPU over 5 s (ticks, max)" \
    "$(value game idle_ticks max)" "$(value same idle_ticks max)" "$(value plain idle_ticks max)"
printf "%-34s%12s%12s%12s\n" "wake-ups while idle (max)" "$(value game idle_wakeups max)" \
    "$(value same idle_wakeups max)" "$(value plain idle_wakeups max)"

echo "first view, checked pixel for pixel against the game's: same-controls frame" \
    "$same_pixels, plain-GTK window $plain_pixels"
millions() { awk -v v="$(value "$1" ir)" 'BEGIN { printf "%.1f", v / 1e6 }'; }
echo "start-up instructions (millions, one run each): the toolkit's least window with a menu,"
echo "a check box and nine buttons $(millions floor); the same-controls frame with the title block"
echo "in the default font $(millions same_default_titles), without the score and player lines" \
    "$(millions same_no_lines)"

echo
echo "Game, from the release of a click to the screen (median / worst of $rounds):"
printf "%-34s%12s / %s ms\n" "human's mark, two players" \
    "$(value game human_2p_ms)" "$(value game human_2p_ms max)"
printf "%-34s%12s / %s ms\n" "human's mark, against computer" \
    "$(value game human_ms)" "$(value game human_ms max)"
printf "%-34s%12s / %s ms\n" "computer's answer" \
    "$(value game computer_ms)" "$(value game computer_ms max)"

echo
echo "Targets:"
check() # DESCRIPTION FIGURES CONDITION-IN-AWK
{
    if awk "BEGIN { exit !($3) }"; then
        printf "  met      %s%s\n" "$1" "${2:+ $2}"
    else
        printf "  MISSED   %s%s\n" "$1" "${2:+ $2}"
    fi
}
game=$(value game ir)
# A window that does not show the game's first view is no measure of it.
unlike() { [ "$1" = identical ] || echo " (first view DIFFERENT: not the same window)"; }
check "start-up instructions: game <= 1.20 x the plain-GTK window" \
    "($(ratio "$game" "$(value plain ir)")$(unlike "$plain_pixels"))" \
    "$game <= 1.20 * $(value plain ir)"
check "start-up instructions: game <= 1.00 x the same-controls frame" \
    "($(ratio "$game" "$(value same ir)")$(unlike "$same_pixels"))" \
    "$game <= 1.00 * $(value same ir)"
check "idle CPU exactly 0 ticks in every run" "" "$(value game idle_ticks max) == 0"
check "human's mark within 50 ms (median)" "" \
    "$(value game human_ms) <= 50 && $(value game human_2p_ms) <= 50"
check "computer's answer 300..325 ms (median)" "" \
    "$(value game computer_ms) >= 300 && $(value game computer_ms) <= 325"
