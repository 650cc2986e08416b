#!/usr/bin/env bash
# Plays a whole game from the keyboard against the real program, on a display
# with a window manager (run it through with-window-manager.sh): New Game from
# the Game menu, five marks with Tab, Space and Enter that win for X, the real
# end-of-game message box answered with Enter, then Exit from the menu.
set -u
program=$1
"$program" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

# Waits up to ten seconds for a command to succeed; fails the test otherwise.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "FAILED: $what"
    exit 1
}
window_active() { [ "$(xdotool getactivewindow)" = "$(xdotool search --onlyvisible --name "$1")" ]; }
no_window() { ! xdotool search --onlyvisible --name "$1"; }
# An open menu is one more visible window of the program.
menu_open() { [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -ge 2 ]; }
menu_closed() { [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -le 1 ]; }
choose() {
    # A window that has just opened may not take keys yet: the first Alt+G
    # is repeated until the menu opens.
    for _ in 1 2 3 4 5; do
        xdotool key alt+g
        for _ in $(seq 10); do
            menu_open && break 2
            sleep 0.1
        done
    done
    wait_for "Alt+G opens the Game menu" menu_open
    xdotool key "$1"
    wait_for "the mnemonic $1 chooses an item and closes the menu" menu_closed
}

wait_for "the game window opens and is active" window_active '^Tic Tac Toe$'
choose n
# The focus starts on New Game; Tab leads on to the board, cell by cell:
# X on 0, O on 1, X on 4, O on 5, X on 8.
xdotool key Tab space Tab Return Tab Tab Tab space Tab Return Tab Tab Tab space
wait_for "the winning mark opens the message box" window_active '^TicTacToe$'
xdotool key Return
wait_for "Enter closes the message box" no_window '^TicTacToe$'
wait_for "the game window is active again" window_active '^Tic Tac Toe$'
choose x
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAILED: Exit from the menu does not end the program"
    exit 1
fi
wait "$pid"
status=$?
echo "keyboard-only game played to a win; message answered with Enter; exit status $status"
exit "$status"
