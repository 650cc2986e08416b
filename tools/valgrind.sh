#!/usr/bin/env bash
# Plays many games of each mode and opens many About boxes under valgrind's
# memcheck, then fails if any block that this program allocated itself is
# definitely lost. The toolkit's known reports, none of them the game's, are
# suppressed (tools/valgrind.supp says why each is), so that memcheck's
# ERROR SUMMARY is about the game's code; blocks that the toolkit's libraries
# lose on their own beyond those are counted and shown apart, but do not
# fail the run.
#
#   tools/valgrind.sh            200 games of each mode, 50 About boxes
#   GAMES=20 ABOUTS=5 tools/valgrind.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
tools/install-deps.sh valgrind
tools/build.sh -DBUILD_TESTING=ON >/dev/null

log=build/valgrind.log
export GDK_BACKEND=x11 GTK_THEME=Adwaita NO_AT_BRIDGE=1
# GLib's own allocator hands out pieces of large blocks, which hides their
# owners from memcheck; plain malloc keeps every block visible.
export G_SLICE=always-malloc G_DEBUG=gc-friendly
export TICTACTOE_GAMES=${GAMES:-200} TICTACTOE_ABOUTS=${ABOUTS:-50}
tools/with-display.sh valgrind --tool=memcheck --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite --num-callers=40 \
    --fullpath-after= --suppressions=tools/valgrind.supp --log-file="$log" \
    build/tests/game_tests --gtest_filter='ManyGames.*'

echo "memcheck's summary ($log):"
sed -n '/LEAK SUMMARY/,/suppressed:/p; /ERROR SUMMARY/p' "$log" | sed 's/^==[0-9]*== //'
echo "(\"suppressed\": the toolkit's own known reports, which tools/valgrind.supp lists"
echo "with the reason for each; the blocks \"indirectly lost\" hang from those. The ERROR"
echo "SUMMARY counts the rest, which is about the game's code and its use of the toolkit.)"

awk -v root="$PWD" -f tools/valgrind-lost-blocks.awk "$log"
