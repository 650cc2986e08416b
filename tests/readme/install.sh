#!/usr/bin/env bash
# Installs the game as the README tells, from a build directory of its own
# configured with -DCMAKE_INSTALL_BINDIR=bin typed as the README writes it
# (without a type, from another directory than the prefix): the program must
# land in bin/ under the prefix, staged and direct, with the desktop entry
# starting it there. Then the uninstall must take away all that the install
# added, the desktop caches it wrote included, and nothing that was there
# before: not another program's files, nor the caches it found, which it
# refreshes instead.
# Usage: install.sh SOURCE_DIR PROGRAM   (PROGRAM: the built tictactoe to install)
set -euo pipefail
source=$(cd "$1" && pwd)
program=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Only the manual page and the changelog are built: the program is the one
# the suite built, which the install takes from the build directory.
cmake -S "$source" -B build -DBUILD_TESTING=OFF -DCMAKE_INSTALL_BINDIR=bin >build.log 2>&1 \
    || { cat build.log; exit 1; }
cmake --build build --target tictactoe_compressed_docs >>build.log 2>&1 \
    || { cat build.log; exit 1; }
cp "$program" build/tictactoe

# The files under a directory, one path a line, relative to it.
tree()
{
    (cd "$1" && find . -mindepth 1 | sort)
}

check_entry()
{
    local name=$1 entry=$2 exec=$3
    grep -qx "Exec=$exec" "$entry" \
        || fail "$name: the desktop entry does not start $exec: $(grep '^Exec=' "$entry")"
}

# ---- staged: everything under DESTDIR and the prefix, the program in bin/ ----

DESTDIR="$work/stage" cmake --install build --prefix /opt/t >install.log 2>&1 \
    || { cat install.log; exit 1; }
[ -x stage/opt/t/bin/tictactoe ] || fail "staged: no bin/tictactoe under the prefix"
outside=$(tree stage | grep -v -e '^\./opt$' -e '^\./opt/t$' -e '^\./opt/t/' || true)
[ -z "$outside" ] || fail "staged: files outside the prefix:" $outside
check_entry staged stage/opt/t/share/applications/tictactoe.desktop /opt/t/bin/tictactoe

# ---- direct: the same, and the uninstall leaves no trace of it ----

cmake --install build --prefix "$work/direct" >install.log 2>&1 || { cat install.log; exit 1; }
[ -x direct/bin/tictactoe ] || fail "direct: no bin/tictactoe under the prefix"
[ ! -e direct/games ] || fail "direct: games/ made although bin/ was asked for"
[ ! -e bin ] || fail "direct: bin/ made in the directory cmake ran in"
check_entry direct direct/share/applications/tictactoe.desktop "$work/direct/bin/tictactoe"
# Twice, as someone who installs again after a change: the second install
# finds the caches that the first one wrote.
cmake --install build --prefix "$work/direct" >install.log 2>&1 || { cat install.log; exit 1; }
cmake --build build --target uninstall >uninstall.log 2>&1 || { cat uninstall.log; exit 1; }
if [ -e direct ]; then
    fail "direct: the uninstall left behind:" $(tree direct)
fi

# ---- into a prefix that other programs use ----

# Another program's icon and desktop entry, with the caches made for them.
home=$work/home
mkdir -p "$home/share/icons/hicolor/48x48/apps" "$home/share/applications" "$home/games"
cp "$source/data/icons/hicolor/48x48/apps/org.example.TicTacToe.png" \
    "$home/share/icons/hicolor/48x48/apps/other.png"
sed 's/^Exec=.*/Exec=other/; s/^Icon=.*/Icon=other/' \
    "$source/data/tictactoe.desktop.in" >"$home/share/applications/other.desktop"
caches=()
if command -v gtk-update-icon-cache >/dev/null; then
    gtk-update-icon-cache --quiet --ignore-theme-index "$home/share/icons/hicolor"
    caches+=(share/icons/hicolor/icon-theme.cache)
fi
if command -v update-desktop-database >/dev/null; then
    update-desktop-database --quiet "$home/share/applications"
    caches+=(share/applications/mimeinfo.cache)
fi
tree "$home" >before

cmake --install build --prefix "$home" >install.log 2>&1 || { cat install.log; exit 1; }
icon_cache=$home/share/icons/hicolor/icon-theme.cache
if [ -f "$icon_cache" ] && ! grep -q org.example.TicTacToe "$icon_cache"; then
    fail "the install did not refresh the icon cache"
fi
cmake --build build --target uninstall >uninstall.log 2>&1 || { cat uninstall.log; exit 1; }
tree "$home" >after
if ! diff -u before after >diff; then
    fail "the uninstall did not restore the prefix as it was:"
    sed -n '3,$p' diff
fi
if [ -f "$icon_cache" ] && grep -q org.example.TicTacToe "$icon_cache"; then
    fail "the icon cache still lists the game's icon after the uninstall"
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "bin/ typed as the README writes it stays inside the prefix; the uninstall removes" \
    "what the install added (the caches ${caches[*]} included) and nothing else"
