#!/usr/bin/env bash
# Builds the Debian package from a build directory, unpacks it into a scratch
# root and checks the files it holds and its control fields; then checks what
# `cmake --install` puts under a staged (DESTDIR) and a direct prefix.
# Usage: tools/check-package.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
id=org.example.TicTacToe

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The files of an install, relative to its prefix.
expected_files()
{
    printf '%s\n' bin/tictactoe \
        share/applications/$id.desktop \
        share/metainfo/$id.metainfo.xml \
        share/man/man6/tictactoe.6 \
        share/icons/hicolor/scalable/apps/$id.svg
    for size in 256 128 64 48 32 24 16; do
        echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
}

# Compares the files under a root directory with the expected list under a
# prefix in it, plus the files named after the prefix.
check_tree()
{
    local name=$1 root=$2 prefix=${3:+$3/}
    shift 3
    (expected_files; printf '%s\n' "$@") | sed "/^$/d; s|^|$prefix|" | sort >"$work/expected"
    (cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) >"$work/found"
    if ! diff -u "$work/expected" "$work/found" >"$work/diff"; then
        fail "$name: the installed files differ from the expected ones:"
        sed -n '3,$p' "$work/diff"
    fi
    if [ ! -x "$root/${prefix}bin/tictactoe" ]; then
        fail "$name: ${prefix}bin/tictactoe is not executable"
    fi
}

# ---- the Debian package ----

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; exit 1; }
deb=$(echo "$work"/package/*.deb)
[ -f "$deb" ] || { fail "cpack made no package"; cat "$work/cpack.log"; exit 1; }

field()
{
    dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = tictactoe ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
for library in libwxgtk3.2 libwxbase3.2 libstdc++6 libc6; do
    field Depends | grep -q "\b$library\b" || fail "Depends lacks $library: $(field Depends)"
done

dpkg-deb --extract "$deb" "$work/root"
check_tree package "$work/root" usr
file --brief "$work/root/usr/bin/tictactoe" | grep -q ', stripped' \
    || fail "the packaged binary is not stripped"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" \
    || fail "the packaged desktop entry does not validate"
grep -qx "Exec=tictactoe" "$work/root/usr/share/applications/$id.desktop" \
    || fail "the desktop entry does not start the installed binary"
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/$id.metainfo.xml" \
    || fail "the packaged metainfo lacks release $version"

# ---- cmake --install, staged and direct ----

# A staged install writes nothing outside its prefix and leaves the caches
# alone, for a package manager to refresh: neither the staged tree nor the
# live prefix (whose cache folders are made ready here) may get one.
live="$work/live"
mkdir -p "$live/share/icons/hicolor" "$live/share/applications"
DESTDIR="$work/staged" cmake --install "$build" --prefix "$live" >/dev/null
check_tree "staged install" "$work/staged" "${live#/}"
if [ -n "$(find "$live" -type f)" ]; then
    fail "the staged install wrote into the live prefix: $(find "$live" -type f)"
fi

# A direct install refreshes the icon cache and the desktop database.
caches=()
command -v gtk-update-icon-cache >/dev/null && caches+=(share/icons/hicolor/icon-theme.cache)
command -v update-desktop-database >/dev/null && caches+=(share/applications/mimeinfo.cache)
env -u DESTDIR cmake --install "$build" --prefix "$work/direct" >/dev/null
check_tree "direct install" "$work/direct" "" "${caches[@]}"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "$(basename "$deb"): $(dpkg-deb --contents "$deb" | grep -vc '/$') files, Depends: $(field Depends)"
echo "staged and direct installs hold the expected files"
