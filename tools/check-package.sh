#!/usr/bin/env bash
# Builds the Debian package from a build directory, unpacks it into a scratch
# root and checks the files it holds, its control fields and what lintian
# says of it; then checks what `cmake --install` puts under a staged (DESTDIR)
# and a direct prefix. It builds nothing: the package is made from what the
# build directory holds, so that it can run beside tests that use the program.
# Usage: tools/check-package.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
id=org.example.TicTacToe
entry=tictactoe.desktop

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
    printf '%s\n' games/tictactoe \
        share/applications/$entry \
        share/metainfo/$id.metainfo.xml \
        share/man/man6/tictactoe.6.gz \
        share/doc/tictactoe/copyright \
        share/doc/tictactoe/changelog.gz \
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
    if [ ! -x "$root/${prefix}games/tictactoe" ]; then
        fail "$name: ${prefix}games/tictactoe is not executable"
    fi
}

# The desktop entry of an install under a root must be valid and start the
# program by the full path it has once installed (the root left out).
check_entry()
{
    local name=$1 root=$2 prefix=$3
    local file=$root$prefix/share/applications/$entry
    desktop-file-validate "$file" || fail "$name: the desktop entry does not validate"
    grep -qx "Exec=$prefix/games/tictactoe" "$file" \
        || fail "$name: the desktop entry does not start $prefix/games/tictactoe:" \
            "$(grep '^Exec=' "$file")"
}

# ---- the Debian package ----

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
# cpack would first build the project's targets anew, as its own install step
# does: the package is made of a staged install instead.
DESTDIR="$work/package-root" cmake --install "$build" --prefix /usr --strip >/dev/null
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" \
    -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$work/package-root;." \
    >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(echo "$work"/package/*.deb)
[ -f "$deb" ] || { fail "cpack made no package"; cat "$work/cpack.log"; exit 1; }

field()
{
    dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = tictactoe ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
for library in libwxgtk3.2 libwxbase3.2 libstdc++6 libc6 librsvg2-common; do
    field Depends | grep -q "\b$library\b" || fail "Depends lacks $library: $(field Depends)"
done

dpkg-deb --extract "$deb" "$work/root"
check_tree package "$work/root" usr
file --brief "$work/root/usr/games/tictactoe" | grep -q ', stripped' \
    || fail "the packaged binary is not stripped"
check_entry package "$work/root" /usr
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/$id.metainfo.xml" \
    || fail "the packaged metainfo lacks release $version"
grep -q "<launchable type=\"desktop-id\">$entry</launchable>" \
    "$work/root/usr/share/metainfo/$id.metainfo.xml" \
    || fail "the packaged metainfo does not launch $entry"

# Debian's own checks of a package, with its default profile. Run as root it
# adds a notice of its own, which is not about the package.
if ! TMPDIR=$work lintian "$deb" >"$work/lintian.log" 2>&1; then
    fail "lintian failed on the package"
fi
if grep -v '^running with root privileges is not recommended!$' "$work/lintian.log"; then
    fail "lintian has findings on the package (above)"
fi

# ---- cmake --install, staged and direct ----

# A staged install writes nothing outside its prefix and leaves the caches
# alone, for a package manager to refresh: neither the staged tree nor the
# live prefix (whose cache folders are made ready here) may get one.
live="$work/live"
mkdir -p "$live/share/icons/hicolor" "$live/share/applications"
DESTDIR="$work/staged" cmake --install "$build" --prefix "$live" >/dev/null
check_tree "staged install" "$work/staged" "${live#/}"
check_entry "staged install" "$work/staged" "$live"
if [ -n "$(find "$live" -type f)" ]; then
    fail "the staged install wrote into the live prefix: $(find "$live" -type f)"
fi

# A direct install refreshes the icon cache and the desktop database.
caches=()
command -v gtk-update-icon-cache >/dev/null && caches+=(share/icons/hicolor/icon-theme.cache)
command -v update-desktop-database >/dev/null && caches+=(share/applications/mimeinfo.cache)
env -u DESTDIR cmake --install "$build" --prefix "$work/direct" >/dev/null
check_tree "direct install" "$work/direct" "" "${caches[@]}"
check_entry "direct install" "" "$work/direct"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "$(basename "$deb"): $(dpkg-deb --contents "$deb" | grep -vc '/$') files, Depends: $(field Depends)"
echo "staged and direct installs hold the expected files"
