#!/usr/bin/env bash
# Remakes docs/screenshot.png, the picture at the top of the README and in
# the AppStream metainfo: the real game, built in build/, plays a two-player
# game that X wins on a diagonal, on a private virtual display with a small
# window manager (so that the picture has a title bar), and the window is
# captured once the end-of-game message has been closed.
# Usage: tools/screenshot.sh [OUTPUT.png]   (after tools/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/screenshot.png}

if [ "${TICTACTOE_SCREENSHOT_DISPLAY:-}" != private ]; then
    tools/install-deps.sh screenshot
    # Never the user's own display: the clicks below would land on it.
    export TICTACTOE_SCREENSHOT_DISPLAY=private
    exec tools/with-display.sh --window-manager --home "$0" "$@"
fi

export GDK_BACKEND=x11 GTK_THEME=Adwaita NO_AT_BRIDGE=1 GTK_A11Y=none
scratch=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$scratch"' EXIT

build/tictactoe >/dev/null 2>&1 &
pids+=($!)
game=$!

window=
for _ in $(seq 100); do
    window=$(xdotool search --all --onlyvisible --pid "$game" --name '^Tic Tac Toe$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the game window did not open" >&2; exit 1; }
sleep 1 # let the window manager place it and the toolkit paint it

# ---- finding the board on the screen ----

# The board starts dark grey, which nothing else in the window is; so the
# runs of that colour along a column and along a row give the centres of its
# rows and columns, in window coordinates.
import -window "$window" "$scratch/start.png"
runs_of_grey()
{
    # txt: lines read "x,y: (r,g,b)  ..."; $1 picks x or y as the position.
    convert "$scratch/start.png" -crop "$2" +repage txt:- | awk -v axis="$1" -F'[,: ()]+' '
        NR > 1 {
            position = axis == "x" ? $1 : $2
            grey = $3 == 150 && $4 == 150 && $5 == 150
            if (grey && !inside) { start = position; inside = 1 }
            if (!grey && inside) { print int((start + position) / 2); inside = 0 }
        }'
}
eval "$(xdotool getwindowgeometry --shell "$window")"
mapfile -t columns < <(runs_of_grey x "${WIDTH}x1+0+$((HEIGHT - 20))")
mapfile -t rows < <(runs_of_grey y "1x${HEIGHT}+$((WIDTH / 6))+0")
if [ ${#columns[@]} -ne 3 ] || [ ${#rows[@]} -ne 3 ]; then
    echo "could not find the board: columns ${columns[*]}, rows ${rows[*]}" >&2
    exit 1
fi

click()
{
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.3
}
click_cell()
{
    click "${columns[$(($1 % 3))]}" "${rows[$(($1 / 3))]}"
}

# ---- the game ----

# New Game sits above the board's middle column, one row up.
click "${columns[1]}" $((2 * rows[0] - rows[1]))
# X takes cells 0, 4 and 8, O takes 1 and 2: X wins on the diagonal.
for cell in 0 1 4 2 8; do
    click_cell "$cell"
done

# The end-of-game message is the game's other visible top-level window.
message_is_open()
{
    xdotool search --onlyvisible --class '^Tictactoe$' 2>/dev/null | grep -qvx "$window"
}
for _ in $(seq 50); do
    message_is_open && break
    sleep 0.1
done
message_is_open || { echo "no end-of-game message appeared" >&2; exit 1; }
# The window manager has given the message the focus.
xdotool key Return
for _ in $(seq 50); do
    message_is_open || break
    sleep 0.1
done
sleep 0.5

mkdir -p "$(dirname "$output")"
import -window "$window" -frame "$output"
echo "wrote $output"
